/*
 * Formats count-downs, turns dates into their saved text and back, computes flight curves and
 * parses the reward strings of the tables. The functions keep no state; the date test and the
 * remaining time both read the clock through Now. The three reward parsers differ in strictness:
 * the single reward refuses malformed text, while the list and the pool skip a bad entry and go on
 * with the next.
 */
#include "game/minigame/engine/ExtensionTool.h"

#include "game/core/time/TimerSystem.h"
#include "game/minigame/engine/VorivItemData.h"
#include "game/minigame/engine/VorivRewardItem.h"

namespace {

// Searches for a sign only from the time separator on, so the dashes of an ISO date do not count:
// "2025-03-07" names no offset, "2025-03-07T04:05:09+02:00" does.
bool NamesAnOffset(std::string_view text) {
    if (text.ends_with('Z') || text.ends_with('z'))
        return true;
    const size_t time = text.find_first_of("Tt ");
    return time != std::string_view::npos && text.find_first_of("+-", time) != std::string_view::npos;
}

} // namespace

namespace MiniGame::VorivTwo {

std::string ExtensionTool::GetCountDownString(TimeSpan timeSpan) {
    if (timeSpan.TotalSeconds() < 0)
        return "0s";
    // At most the two largest units are shown and the rest is cut off, not rounded: 1 day, 5 hours
    // and 59 minutes give "1d5h".
    if (timeSpan.Days() >= 1)
        return Format("{0}d{1}h", timeSpan.Days(), timeSpan.Hours());
    if (timeSpan.Hours() >= 1)
        return Format("{0}h{1}m", timeSpan.Hours(), timeSpan.Minutes());
    if (timeSpan.Minutes() >= 1)
        return Format("{0}m{1}s", timeSpan.Minutes(), timeSpan.Seconds());
    if (timeSpan.Seconds() >= 1)
        return Format("{0}s", timeSpan.Seconds());
    return "0s";
}

std::string ExtensionTool::GetString(const OrderedMap<std::string, Json>& dict, const std::string& key) {
    const Json* value = dict.Find(key);
    if (!value || value->IsNull())
        return {};
    // A string gives its bare text without quotes, and other kinds give their JSON form, so the
    // number 5 reads "5". A null value has already been treated like a missing key.
    return value->IsString() ? value->AsString() : value->Dump();
}

DateTimeOffset ExtensionTool::Now() {
    return Oxa::TimerSystem::UtcNow();
}

bool ExtensionTool::IsDateSmallerThanNow(DateTimeOffset date) {
    return date <= Now();
}

TimeSpan ExtensionTool::RemainTime(DateTimeOffset date) {
    return date - Now();
}

std::string ExtensionTool::SavedDateText(DateTimeOffset date) {
    return date.ToString();
}

std::optional<DateTimeOffset> ExtensionTool::TryParseSavedDate(std::string_view text) {
    if (text.empty())
        return std::nullopt;
    if (NamesAnOffset(text)) {
        const std::optional<DateTimeOffset> parsed = DateTimeOffset::TryParse(text);
        // The named offset is taken out here: 04:00 at +02:00 becomes 02:00 UTC.
        return parsed ? std::optional(parsed->ToUniversalTime()) : std::nullopt;
    }
    const std::optional<DateTime> clock = DateTime::TryParse(text);
    return clock ? std::optional(DateTimeOffset(*clock, TimeSpan::Zero())) : std::nullopt;
}

Vec2 DoAnimTools::Bezier(Vec2 p0, Vec2 p1, Vec2 p2, float t) {
    const float u = 1 - t;
    return p0 * (u * u) + p1 * (2 * t * u) + p2 * (t * t);
}

Vec3 DoAnimTools::Parabola(Vec3 start, Vec3 end, float height, float t) {
    Vec3 point = Vec3::Lerp(start, end, t);
    // The lift is 0 at both ends and exactly height at t = 0.5, since 4 · (0.5 − 0.25) = 1. It
    // uses the unclamped t, so past the end the point sinks: t = 1.5 gives −3 · height.
    point.y += 4 * height * (t - t * t);
    return point;
}

Vec2 DoAnimTools::Parabola(Vec2 start, Vec2 end, float height, float t) {
    Vec2 point = Vec2::Lerp(start, end, t);
    point.y += 4 * height * (t - t * t);
    return point;
}

bool ExtensionTool::TryParseVorivRewardItemList2(const std::string& rewardStr,
                                                 std::optional<std::vector<VorivRewardItem>>& list) {
    list.reset();
    if (rewardStr.empty())
        return false;
    const std::vector<std::string> entries = Text::Split(rewardStr, ',');
    if (entries.empty())
        return false;
    // The list exists from here on, so text whose entries are all skipped still yields true and an
    // empty list.
    list.emplace();
    for (const std::string& entry : entries) {
        const std::vector<std::string> parts = Text::Split(entry, ':');
        if (parts.size() != 2 || parts[0].empty() || parts[1].empty())
            continue;
        if (const std::optional<int> count = Parse::Int(parts[1]))
            list->push_back(VorivRewardItem(parts[0], *count, ""));
    }
    return true;
}

bool ExtensionTool::TryParseVorivRewardItem(const std::string& rewardStr, VorivRewardItem& rewardItem) {
    // Reset before parsing, so a failure cannot leave the caller's earlier reward in place.
    rewardItem = VorivRewardItem();
    const std::vector<std::string> parts = Text::Split(rewardStr, ',');
    if (parts.size() != 2 || parts[0].empty() || parts[1].empty())
        return false;
    const std::optional<int> count = Parse::Int(parts[1]);
    if (!count)
        return false;
    rewardItem = VorivRewardItem(parts[0], *count, "");
    return true;
}

bool ExtensionTool::TryParseVorivRewardItemPool(const std::string& poolID, const std::string& rewardListStr,
                                                Shared<VorivRewardItemPool>& rewardItemPool) {
    rewardItemPool = MakeShared<VorivRewardItemPool>(poolID);
    if (rewardListStr.empty())
        return false;
    for (const std::string& entry : Text::Split(rewardListStr, ';')) {
        const std::vector<std::string> parts = Text::Split(entry, ',');
        if (parts.size() != 2)
            continue;
        if (const std::optional<int> weight = Parse::Int(parts[1]))
            rewardItemPool->TryAddVorivRewardItem(MakeShared<VorivRewardItemWithWidget>(
                VorivRewardItemWithWidget{VorivRewardItem(parts[0], 1, ""), *weight}));
    }
    return true;
}

void GridImageCornerUtil::SetGridImageCorner(Ref<Image> /*image*/, VorivGridPos /*position*/) {}

} // namespace MiniGame::VorivTwo
