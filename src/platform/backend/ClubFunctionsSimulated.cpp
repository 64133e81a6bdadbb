// The simulated clubs of the stand-in server and what their members do: founding them, the gifts and lines they
// post in the chat as time goes by, and the console's words that steer them.

#include "platform/backend/ClubFunctions.h"

#include "platform/backend/ClubFunctionsShared.h"

namespace Platform {
using namespace ClubFunctionsShared;

// --- Simulated clubs ---

void ClubFunctions::MakeSimulatedClubs() {
    Database& db = m_server.backend;
    // One simulated club in the table is enough to skip the founding, so later edits to the
    // content file do not reach a backend that already has its clubs.
    if (db.Find("SELECT id FROM clubs WHERE simulated = 1"))
        return;
    const Json content = Json::Parse(Assets::Read(kClubsFile));
    const Population& population = m_server.population;
    std::set<int> taken;
    int index = 0;
    for (const Json& club : content["clubs"].Items()) {
        // Counted before a club can be skipped, so its id and its draw follow its place in the
        // content file and not the number of clubs made so far.
        ++index;
        const int limit = club["limit"].AsInt(0);
        const int size = std::clamp(club["size"].AsInt(10), 1, kMostMembers);
        const std::string index_text = std::to_string(index);
        // A player fits with at least a quarter of the club's limit in power, in whole numbers (a
        // limit of 90 asks for 22), and only if no earlier club drew them, which keeps a simulated
        // player in one club.
        const auto fits = [&](const SimulatedPlayer& player) {
            return player.power >= limit / 4 && !taken.contains(Parse::Int(player.id.substr(4)).value_or(-1));
        };
        const std::vector<int> drawn = population.Draw({"clubs", index_text}, size, fits);
        if (drawn.empty())
            continue;
        taken.insert(drawn.begin(), drawn.end());
        const std::string id = Format("club_{0}", index);
        const std::string name = club["name"].AsString();
        // The first player drawn becomes the leader. The fallback type must keep the spelling that
        // IsClubType accepts.
        db.Run("INSERT INTO clubs (id, name, name_key, flag, type, description, language, min_power, visible, leader, "
               "daily_message, created, changed, banned_all, banned_chat, simulated) "
               "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, 0, 1)",
               {id, name, Lower(name), club["flag"].AsString(), club["type"].AsString("noraml"),
                club["description"].AsString(), club["language"].AsString("en"), limit,
                club["visibility"].AsBool(true) ? 1 : 0, population.At(drawn[0]).id, club["daily_message"].AsString(),
                kFoundedMs, kFoundedMs});
        // The leader is among those drawn and so gets a member row like the others.
        for (const int member : drawn)
            db.Run("INSERT INTO club_members VALUES (?, ?, ?)", {id, population.At(member).id, kFoundedMs});
    }
}

// --- What simulated members do ---

void ClubFunctions::PostGift(const std::string& clubId, const std::string& senderId, int64_t when, int monthly) {
    PostAs(clubId, senderId, "reward", when,
           Json::Object({{"claim_max_count", kGiftClaims}, {"reward", kGiftReward}, {"monthly", monthly}}));
}

// Catches up on what the simulated members owe the caller's club: each line or gift has a fixed
// due time, and the ones that are due and not yet noted in club_posted are posted with that time,
// not the present one. Running it again posts nothing twice.
void ClubFunctions::PostDueLines() {
    Database& db = m_server.backend;
    const std::string& me = Caller();
    const std::string clubId = ClubOf(me);
    if (clubId.empty())
        return;
    std::vector<std::string> speakers;
    for (const std::string& member : Members(clubId)) {
        if (Population::IsSimulated(member))
            speakers.push_back(member);
    }
    if (speakers.empty())
        return;
    const Json content = Json::Parse(Assets::Read(kChatLinesFile));
    const std::optional<Club> club = FindClub(clubId);
    const Json& byLanguage = content["lines"];
    const Json& lines = byLanguage.Has(club->language) ? byLanguage[club->language] : byLanguage["en"];
    const int64_t joined = JoinedAt(clubId, me);
    const int64_t now = NowMs();
    const auto posted = [&](const std::string& line) {
        return db.Find("SELECT line FROM club_posted WHERE club = ? AND uid = ? AND line = ?", {clubId, me, line})
            .has_value();
    };
    int index = 0;
    // The offsets count from the caller's joining: one of 90 is due a minute and a half after it.
    // The index rises even for a line that is skipped, so "line2" is the third offset at each
    // call.
    for (const Json& offset : content["offsets_seconds"].Items()) {
        const std::string line = Format("line{0}", index++);
        const int64_t when = joined + offset.AsInt64() * 1000;
        if (when > now || posted(line) || lines.Size() == 0)
            continue;
        // Seeded by club, player and line, so the draw depends on these and on the lists drawn
        // from, not on when the poll happens to run.
        RandomSource random = m_server.population.Random({"club-line", clubId, me, line});
        const std::string& speaker = speakers[random.Range(0, Lists::Count(speakers))];
        PostAs(clubId, speaker, "text", when,
               Json::Object({{"content", lines[random.Range(0, lines.Size())].AsString()}}));
        // Noted in the same transaction as the post (see Poll), since this row is what keeps the
        // next poll from posting the line again.
        db.Run("INSERT INTO club_posted VALUES (?, ?, ?)", {clubId, me, line});
    }
    // One gift a month, a fixed while after the player has been in the club for a day of that month.
    const DateTime today = DateTime::UtcNow();
    // The key holds year and month, as in "gift202405" for May 2024, so the same month of another
    // year counts anew.
    const std::string month = Format("gift{0}", today.Year() * 100 + today.Month());
    // With the fallback of 3600 seconds, a player who joined on 10 May at 09:00 has May's gift due
    // at 10:00 that day, and June's at midnight UTC on 1 June, when the month's start is the later
    // of the two.
    const int64_t giftAt = std::max(joined + content["gift_after_seconds"].AsInt64(3600) * 1000,
                                    DateTime(today.Year(), today.Month(), 1).ToUnixTimeMilliseconds());
    if (giftAt <= now && !posted(month)) {
        RandomSource random = m_server.population.Random({"club-gift", clubId, month});
        PostGift(clubId, speakers[random.Range(0, Lists::Count(speakers))], giftAt, today.Month());
        db.Run("INSERT INTO club_posted VALUES (?, ?, ?)", {clubId, me, month});
    }
}

void ClubFunctions::Poll() {
    if (!m_server.accounts.IsSignedIn())
        return;
    m_server.backend.Transaction([&] {
        // The clubs come first, because the lines need a club and its members to be there.
        MakeSimulatedClubs();
        PostDueLines();
    });
}

bool ClubFunctions::Steer(const std::vector<std::string>& words) {
    // False means that the words are not for the clubs; once the first word is "club", a wrong
    // verb or a wrong number of words throws instead.
    if (words.size() < 2 || words[0] != "club")
        return false;
    const std::string& verb = words[1];
    m_server.backend.Transaction([&] {
        const std::string clubId = ClubOf(Caller());
        if (clubId.empty())
            throw Error("sdk club: the player is in no club");
        Database& db = m_server.backend;
        if (verb == "mute" && words.size() == 3) {
            // Text that is no number counts as 0 minutes, which gives a mute that ends at once.
            // The widening to 64 bits comes before the multiplication, so a large number of
            // minutes does not overflow an int.
            const int minutes = Parse::Int(words[2]).value_or(0);
            db.Run("REPLACE INTO club_bans VALUES (?, ?, 'chat', ?)",
                   {Caller(), clubId, NowMs() + int64_t{minutes} * 60'000});
            TellEveryone(clubId);
        } else if (verb == "kick" && words.size() == 2) {
            // The row goes before Members is read, so the caller cannot be picked as the next
            // leader. The update changes the leader only if the caller was it, and a club left
            // empty keeps its row as it is.
            db.Run("DELETE FROM club_members WHERE club = ? AND uid = ?", {clubId, Caller()});
            if (const std::vector<std::string> left = Members(clubId); !left.empty())
                db.Run("UPDATE clubs SET leader = ? WHERE id = ? AND leader = ?", {left[0], clubId, Caller()});
            PostAs(clubId, Caller(), "exit", NowMs());
            TellEveryone(clubId);
        } else if (verb == "promote" && words.size() == 2) {
            db.Run("UPDATE clubs SET leader = ? WHERE id = ?", {Caller(), clubId});
            TellEveryone(clubId);
        } else if (verb == "gift" && words.size() == 2) {
            // The leader is only the fallback for a club where the caller is the sole member;
            // otherwise the first other member sends the gift.
            std::string sender = FindClub(clubId)->leader;
            for (const std::string& member : Members(clubId)) {
                if (member != Caller()) {
                    sender = member;
                    break;
                }
            }
            PostGift(clubId, sender, NowMs(), DateTime::UtcNow().Month());
        } else {
            throw Error("sdk club takes: mute MINUTES | kick | promote | gift");
        }
    });
    return true;
}

// The league event's schedule "event_salon_config": the event of the row, with its notice, start, end and close.
// The results are shown until the close, a minute before the next period starts. The current week's dates come
// last, since the game keeps the last dates it reads; the event's own document is the row's template.
void CalendarKind_salon(const CalendarRow& row, const CalendarWindow& current, const CalendarWindow& next,
                        const Json& templateJson, CalendarServing& serving) {
    // The distance between two starts is taken as the length of every period, and the windows
    // before and after are worked out by shifting with it.
    const TimeSpan period = next.start - current.start;
    const auto dates = [&](const CalendarWindow& window) {
        return Json::Object({{"notice", SortableUtc(window.notice)},
                             {"start", SortableUtc(window.start)},
                             {"end", SortableUtc(window.end)},
                             {"close", SortableUtc(window.start + period - TimeSpan::FromMinutes(1))}});
    };
    CalendarWindow shown = current;
    CalendarWindow previous = current;
    previous.start = current.start - period;
    previous.notice = current.notice - period;
    previous.end = current.end - period;
    // From the end of the previous event until a minute before the current start, the previous one
    // stays on show. With weekly starts on Monday 00:00 and ends on Sunday 12:00, that is Sunday
    // from 12:00 until 23:59.
    if (serving.now >= previous.end && serving.now < previous.start + period - TimeSpan::FromMinutes(1))
        shown = previous;
    // Counted from the window on show, so while the previous event's results are up, this one is
    // the current window.
    CalendarWindow after = shown;
    after.start = shown.start + period;
    after.notice = shown.notice + period;
    after.end = shown.end + period;
    Json entry = Json::Object(
        {{"event_id", row.id}, {"open_version", "1.0.0"}, {"dates", Json::Array({dates(after), dates(shown)})}});
    serving.documents.Set("event_salon_config", Json::Object({{"salon_event", Json::Array({entry})}}));
    serving.documents.Set(row.id, templateJson);
}

} // namespace Platform
