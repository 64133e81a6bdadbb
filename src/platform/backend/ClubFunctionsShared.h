// What the club functions' files share: the documents they read, the limits they keep, the small helpers that
// clean and read a request's values, and the club's row as read from the backend.
#pragma once

#include "platform/backend/ClubFunctions.h"

#include "base/Format.h"
#include "platform/Database.h"
#include "platform/backend/Accounts.h"
#include "platform/backend/Calendar.h"
#include "platform/backend/Documents.h"
#include "platform/backend/Population.h"

#include <limits>

namespace Platform {
namespace ClubFunctionsShared {

constexpr const char* kClubsFile = "remote/social/clubs.json";
constexpr const char* kChestFile = "remote/social/league_chest.json";
constexpr const char* kChatLinesFile = "remote/social/chat_lines.json";
constexpr const char* kWeekValuesFile = "remote/values/league.json";
constexpr const char* kChatPrefix = "chats/";
constexpr int kLongestName = 24;
constexpr int kLongestText = 200;
constexpr int kPointsToCollect = 50;
constexpr int kGiftClaims = 10;
constexpr const char* kGiftReward = "gold,50";
constexpr int kGiftsClaimedInAMonth = 3;
// The game sends a member's texts at least half a second apart, by its own reading of the server's clock, which it
// takes once a frame; the server takes them a frame's time sooner than that.
constexpr int64_t kTextSpacingMs = 500;
constexpr int64_t kTextSpacingLeewayMs = 100;
// When the simulated clubs were founded; their members joined then.
constexpr int64_t kFoundedMs = 1'700'000'000'000;
// A league event runs from its start (in its id) to Sunday noon of that week.
const TimeSpan kEventLength = TimeSpan::FromHours(6 * 24 + 12);
// How long after a week or an event has ended the points that a game gathered in its last minute are still taken:
// the game sends them when its timer for the end fires.
const TimeSpan kLateSend = TimeSpan::FromHours(1);

// What the server takes from one member's running totals. A creation gives at most 17 chest points (the most creature
// power, 100, over 6, rounded up) and the game sends its total at most once a minute: a creation a second through that
// minute is about 1000. A week takes 3000, above the 2500 or so of the keenest simulated member and three times the
// 1000 of a member at the chest's pace of 6 an hour, so that no one member fills the chest's 20500 for the club.
constexpr int64_t kChestPointsInACall = 1000;
constexpr int64_t kChestPointsInAWeek = 3000;
// A league event's merge gives at most 990 points below level 7 as a wish target (55, times 18), and a coin goes into
// the wish well at most every half a second; an event takes about ten times the 2100 of a member's own last tier, and
// ten times the coins that a keen simulated member drops into the well.
constexpr int64_t kEventPointsInACall = 5000;
constexpr int64_t kEventPointsInAnEvent = 20000;
constexpr int64_t kEventCoinsInACall = 100;
constexpr int64_t kEventCoinsInAnEvent = 1000;

// A running total as the game sends it: a whole number from 0 within its 32 bits, or none for anything else, such as
// a total sent as text. An absent one is 0.
inline std::optional<int64_t> SentTotal(const Json& parameters, std::string_view key) {
    const Json& value = parameters[key];
    if (value.IsNull())
        return 0;
    if (!value.IsInteger() || value.AsInt64(-1) < 0 || value.AsInt64(0) > std::numeric_limits<int>::max())
        return std::nullopt;
    return value.AsInt64();
}

// What a member's total becomes: the larger of the stored and the sent, the sent raised by at most `inACall` over the
// stored, and the whole by at most `inAll` with what `elsewhere` already holds of the same week or event.
inline int64_t TakenTotal(int64_t stored, int64_t sent, int64_t elsewhere, int64_t inACall, int64_t inAll) {
    const int64_t most = std::max<int64_t>(0, inAll - elsewhere);
    return std::max(stored, std::min({sent, stored + inACall, most}));
}

using FunctionsTable = FunctionTable<ClubFunctions>;

inline int64_t NowMs() {
    return DateTime::UtcNow().ToUnixTimeMilliseconds();
}

inline std::string Flag(bool value) {
    return value ? "true" : "false";
}

inline std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

// For a LIKE pattern that takes the text as it stands.
inline std::string EscapeLike(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        if (c == '%' || c == '_' || c == '\\')
            escaped += '\\';
        escaped += c;
    }
    return escaped;
}

inline bool IsClubType(const std::string& type) {
    return type == "noraml" || type == "easy" || type == "hard";
}

inline int ParameterInt(const Json& parameters, std::string_view key, int fallback) {
    const Json& value = parameters[key];
    return value.IsNull() ? fallback : Parse::Int(value.AsString()).value_or(value.AsInt(fallback));
}

inline std::string CleanText(const Json& value, int longest) {
    std::string text = Text::Trim(value.AsString());
    if (Lists::Count(text) > longest * 4)
        throw Error("INVALID_ARGUMENT");
    return text;
}

// A club's name as it is kept, or empty for one that is blank or longer than the game's name box takes.
inline std::string ClubName(const Json& value) {
    const std::string name = CleanText(value, kLongestName);
    return Text::Length(name) > kLongestName ? std::string() : name;
}

// A week id "yyMMdd" is the UTC date of its start.
inline std::string WeekId(DateTime start) {
    return start.ToString("yyMMdd");
}

inline std::optional<DateTime> WeekStart(const std::string& weekId) {
    if (weekId.size() != 6)
        return std::nullopt;
    return DateTime::TryParseExact("20" + weekId, "yyyyMMdd");
}

// The week that is open now, by the repeating window of the remote value "league_weekly_chest".
struct WeekWindow {
    DateTime start;
    DateTime end;
    int cycleDays = 0;
};

inline std::optional<WeekWindow> OpenWeek(DateTime now) {
    const Json values = Json::Parse(Assets::TryRead(kWeekValuesFile).value_or("{}"));
    const Json& configured = values["league_weekly_chest"];
    const Json config = configured.IsString() ? Json::Parse(configured.AsString()) : configured;
    for (const Json& window : config["date"].Items()) {
        const std::optional<DateTime> start = DateTime::TryParse(window["start"].AsString());
        const std::optional<DateTime> end = DateTime::TryParse(window["end"].AsString());
        const int cycle = window["cycle"].AsInt(0);
        if (!start || !end || *end <= *start)
            continue;
        WeekWindow week{start->ToUniversalTime(), end->ToUniversalTime(), cycle};
        if (week.start <= now && cycle > 0) {
            const int64_t steps = (now - week.start).Ticks() / TimeSpan::FromDays(cycle).Ticks();
            week.start += TimeSpan::FromDays(static_cast<double>(steps * cycle));
            week.end += TimeSpan::FromDays(static_cast<double>(steps * cycle));
        }
        if (week.start <= now && now < week.end)
            return week;
    }
    return std::nullopt;
}

// Whether a week takes points now: the open one, or the one that has just ended.
inline bool TakesChestPoints(const std::string& weekId, DateTime now) {
    for (const DateTime at : {now, now - kLateSend})
        if (const std::optional<WeekWindow> week = OpenWeek(at); week && WeekId(week->start) == weekId)
            return true;
    return false;
}

inline Json ChestContent() {
    return Json::Parse(Assets::Read(kChestFile));
}

} // namespace ClubFunctionsShared

struct ClubFunctions::Club {
    std::string id;
    std::string name;
    std::string flag;
    std::string type;
    std::string description;
    std::string language;
    int minPower = 0;
    bool visible = true;
    std::string leader;
    std::string dailyMessage;
    int64_t created = 0;
    int64_t changed = 0;
    bool bannedAll = false;
    bool bannedChat = false;
};

} // namespace Platform
