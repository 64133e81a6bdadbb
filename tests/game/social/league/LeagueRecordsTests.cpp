/*
 * Builds club, chat, weekly chest and opening-window records from small hand-written JSON objects
 * and checks the fields that come out, with no window or scene involved. The two reading helpers
 * differ on purpose: a club that cannot be read fails the test at once, while an unreadable
 * message comes back as an empty pointer for the test to judge. The chat and chest tests keep one
 * record through several calls, so their later checks rest on what the earlier calls left in it.
 * The last test sets the clock itself, so its dates do not depend on the day it runs.
 */
#include "game/social/league/LeagueSystem.h"

#include <gmock/gmock.h>

namespace {

// EXPECT_TRUE is used because the ASSERT macros need a function that returns void. A refused
// object is reported with its JSON, but the caller still gets the pointer and goes on to use it.
Shared<LeagueData> ReadLeague(const Json& object) {
    Shared<LeagueData> league;
    EXPECT_TRUE(LeagueSystem::ParseOneLeagueData(object, league)) << object.Dump();
    return league;
}

// The parser's answer is dropped here: a test that hands in an unreadable object checks that the
// returned pointer is still empty.
Shared<LeagueChatMessageBase> ReadMessage(const Json& object) {
    Shared<LeagueChatMessageBase> message;
    LeagueSystem::ParseOneLeagueChatMessage(object, message);
    return message;
}

// The uid serves as the name too, so the order of members can be read from uids alone.
Json Member(const char* uid, int power, int star) {
    return Json::Object({{"uid", uid}, {"name", uid}, {"power", power}, {"star", star}});
}

} // namespace

TEST(LeagueRecords, LanguageCodesReadBothWays) {
    using L = LeagueLanguageType;
    const struct {
        L type;
        const char* code;
    } codes[] = {{L::None, "en"}, {L::en, "en"}, {L::pt_BR, "pt-BR"}, {L::zh_TW, "zh-TW"}, {L::ko, "ko"}};
    for (const auto& [type, code] : codes)
        EXPECT_EQ(LeagueData::ConvertLanguageTypeToCode(type), code);
    // Reading takes the hyphen and the underscore alike but is strict about the rest: an empty,
    // unknown or numeric code falls back to en. Writing gives the hyphen form, and None is written
    // as "en", so None does not survive a round trip.
    const struct {
        const char* code;
        L type;
    } reads[] = {{"pt-BR", L::pt_BR}, {"pt_BR", L::pt_BR}, {"", L::en}, {"EN", L::en}, {"xx", L::en}, {"7", L::en}};
    for (const auto& [code, type] : reads)
        EXPECT_EQ(LeagueData::ConvertCodeToLanguageType(code), type) << code;
}

// c leads with 250 power. a, b and e tie at 100, where b's 9 stars put it first; a and e tie on
// stars as well, and the greater uid goes first, so e stands before a.
TEST(LeagueRecords, MembersRankByPowerThenStarsThenUidAndAddUp) {
    const auto league = ReadLeague(Json::Object({{"league_id", "c1"},
                                                 {"members", Json::Object({{"a", Member("a", 100, 3)},
                                                                           {"b", Member("b", 100, 9)},
                                                                           {"c", Member("c", 250, 0)},
                                                                           {"d", Member("d", -1, 2)},
                                                                           {"e", Member("e", 100, 3)}})}}));
    std::vector<std::string> order;
    for (const auto& member : *league->membersList) {
        // The list built so far has as many entries as there are members ahead of this one, so
        // numIndex must be the place counted from 0.
        EXPECT_EQ(member->numIndex, Lists::Count(order));
        order.push_back(member->uid);
    }
    EXPECT_THAT(order, testing::ElementsAre("c", "b", "e", "a", "d"));
    // 100 + 100 + 250 + 100 gives 550: d's power of -1 takes nothing off the total, though it
    // still ranks d last. d's stars do count: 3 + 9 + 0 + 2 + 3 = 17.
    EXPECT_EQ(league->TotalPower, 550);
    EXPECT_EQ(league->TotalStar, 17);
}

// The club's power and stars are 32-bit totals of what each member's camp says: members whose numbers add up past them
// give the most they hold, never a total that wraps below 0.
TEST(LeagueRecords, AClubsTotalsStopAtTheMostTheyHold) {
    const auto league =
        ReadLeague(Json::Object({{"league_id", "c1"},
                                 {"members", Json::Object({{"liar", Member("liar", 2147483647, 2147483647)},
                                                           {"b", Member("b", 100, 9)},
                                                           {"c", Member("c", 250, 0)}})}}));
    EXPECT_EQ(league->TotalPower, 2147483647);
    EXPECT_EQ(league->TotalStar, 2147483647);
}

TEST(LeagueRecords, ALeagueObjectReadsEachKeyInItsOwnForm) {
    const auto league =
        ReadLeague(Json::Object({{"league_id", "c1"},
                                 {"flag", "12"},
                                 {"type", "hard"},
                                 {"language", "zh_CN"},
                                 {"limit_min_power", "300"},
                                 {"visibility", "TRUE"},
                                 {"change_timestamp", "1800000000123"},
                                 {"leader", Json::Object({{"leader_uid", "n1"}, {"leader_name", "Mo"}})}}));
    EXPECT_EQ(league->leagueFlag, "AllianceFlag12");
    EXPECT_EQ(league->leagueType, LeagueType::Hard);
    EXPECT_EQ(league->leagueLanguageType, LeagueLanguageType::zh_CN);
    // 300 is kept as a count of its own under Other, whereas the 500 read further down has a named
    // limit, Min500.
    EXPECT_EQ(league->minPowerLimitType, LeagueMinPowerLimitType::Other);
    EXPECT_EQ(league->minPowerLimitCount, 300);
    EXPECT_TRUE(league->visibility);
    EXPECT_EQ(league->changeTime.ToUnixTimeMilliseconds(), 1800000000123);
    EXPECT_TRUE(league->leaderInfo->isLeader);
    EXPECT_EQ(league->leaderInfo->uid, "n1");
    // Without a "members" key the list stays a null pointer, not an empty list, so code that walks
    // it must check it first. The totals are 0 then.
    EXPECT_FALSE(league->membersList);
    EXPECT_EQ(league->TotalPower, 0);

    // Both spellings, "noraml" and "normal", give the same type. Matching minds the case, so
    // "Easy" is not "easy" and falls back to Noraml like an empty text does.
    const struct {
        Json type;
        LeagueType read;
    } types[] = {{"noraml", LeagueType::Noraml},
                 {"normal", LeagueType::Noraml},
                 {"easy", LeagueType::Easy},
                 {"Easy", LeagueType::Noraml},
                 {"", LeagueType::Noraml}};
    for (const auto& [type, read] : types)
        EXPECT_EQ(ReadLeague(Json::Object({{"league_id", "c"}, {"type", type}}))->leagueType, read) << type.Dump();
    // Odd values do not make the whole club unreadable; each falls back on its own. A limit that
    // is no number means no limit, and a visibility of the number 1 reads as false, where the text
    // "TRUE" above reads as true.
    const auto odd = ReadLeague(Json::Object({{"league_id", "c"}, {"limit_min_power", "abc"}, {"visibility", 1}}));
    EXPECT_EQ(odd->minPowerLimitType, LeagueMinPowerLimitType::NoLimit);
    EXPECT_EQ(odd->minPowerLimitCount, 0);
    EXPECT_FALSE(odd->visibility);
    EXPECT_EQ(ReadLeague(Json::Object({{"league_id", "c"}, {"limit_min_power", 500}}))->minPowerLimitType,
              LeagueMinPowerLimitType::Min500);

    // Two things do refuse a club outright: a missing league_id, and members given as an array
    // instead of an object keyed by uid.
    Shared<LeagueData> none;
    EXPECT_FALSE(LeagueSystem::ParseOneLeagueData(Json::Object({{"league_name", "x"}}), none));
    EXPECT_FALSE(
        LeagueSystem::ParseOneLeagueData(Json::Object({{"league_id", "c"}, {"members", Json::Array()}}), none));
}

TEST(LeagueRecords, ChatMessagesReadByKindWithTheirTimesAndGifts) {
    const auto text = ReadMessage(
        Json::Object({{"type", "text"}, {"_id", "m1"}, {"timestamp", "1800000000"}, {"content", "hi"}, {"uid", "u"}}));
    ASSERT_TRUE(text.As<LeagueChatMessage_Text>());
    EXPECT_EQ(text.As<LeagueChatMessage_Text>()->chatTextContext, "hi");
    EXPECT_EQ(text->speaker->uid, "u");
    // The unit of a timestamp follows from its length: 1800000000 has ten digits and is read as
    // seconds, 1800000000000 has thirteen and is read as milliseconds, so both name the same
    // instant. The eleven digits of the exit message fit neither, and its time stays at the
    // default while the message itself is still read.
    const auto sameInstant =
        ReadMessage(Json::Object({{"type", "join"}, {"_id", "m2"}, {"timestamp", "1800000000000"}}));
    EXPECT_EQ(sameInstant->sendTime.UtcTicks(), text->sendTime.UtcTicks());
    EXPECT_EQ(sameInstant->chatType, LeagueChatMessageType::Join);
    EXPECT_EQ(ReadMessage(Json::Object({{"type", "exit"}, {"timestamp", "18000000000"}}))->sendTime, DateTimeOffset());

    // A null reward stands for a gift without the key, which gives the default of 50 gold. A
    // reward that is present but lacks a readable count, such as "gems" or "gems,five", gives an
    // empty reward and not that default.
    const struct {
        Json reward;
        GiftReward read;
    } rewards[] = {{Json(), {"gold", 50}}, {"gems,5", {"gems", 5}}, {"gems", {}}, {"gems,five", {}}};
    for (const auto& [reward, read] : rewards) {
        Json gift = Json::Object({{"type", "reward"}, {"_id", "g"}});
        if (!reward.IsNull())
            gift.Set("reward", reward);
        EXPECT_EQ(ReadMessage(gift).As<LeagueChatMessage_GiftReward>()->chatGiftReward, read) << reward.Dump();
    }
    // Each key under "claimed" counts as one claim whether its value is a number or a text, so a,
    // b and c make 3. The gift then has no claims left, even though monthly reads 10.
    const auto claimed =
        ReadMessage(Json::Object({{"type", "reward"},
                                  {"claim_max_count", 0},
                                  {"claimed", Json::Object({{"a", 1}, {"b", 2}, {"c", "638000000000000000"}})}}))
            .As<LeagueChatMessage_GiftReward>();
    EXPECT_EQ(claimed->claimCount, 3);
    EXPECT_EQ(claimed->monthly, 10);
    EXPECT_FALSE(claimed->IsGiftRewardClaimedCountNotMax());

    // A message is refused when its type is missing or unknown, or when "claimed" is an array
    // instead of an object.
    for (const Json& unreadable : {Json::Object({{"_id", "x"}}), Json::Object({{"type", "poll"}}),
                                   Json::Object({{"type", "reward"}, {"claimed", Json::Array()}})})
        EXPECT_FALSE(ReadMessage(unreadable)) << unreadable.Dump();
}

TEST(LeagueRecords, TheChatKeepsItsMessagesInOrderAndReplacesAKnownIdInPlace) {
    LeagueChatData chat;
    // Makes a gift message with as many claims as asked, under the keys p0, p1 and so on, so that
    // two copies with the same id can be told apart by claimCount.
    const auto message = [](const char* id, const char* seconds, int claims) {
        Json claimed = Json::Object();
        for (int i = 0; i < claims; ++i)
            claimed.Set(Format("p{0}", i), 1);
        return ReadMessage(
            Json::Object({{"type", "reward"}, {"_id", id}, {"timestamp", seconds}, {"claimed", claimed}}));
    };
    // Messages sort by time and then by id: c is 50 seconds earlier and goes first, and a goes
    // before b at the same second although b was added first. d differs from the accepted ones
    // only in its nine-digit timestamp, and is turned away.
    EXPECT_TRUE(chat.TryAddChatMessage(message("b", "1800000100", 0)));
    EXPECT_TRUE(chat.TryAddChatMessage(message("a", "1800000100", 0)));
    EXPECT_TRUE(chat.TryAddChatMessage(message("c", "1800000050", 0)));
    EXPECT_FALSE(chat.TryAddChatMessage(message("d", "180000005", 0)));
    std::vector<std::string> ids;
    for (const auto& stored : *chat.ChatMessageList)
        ids.push_back(stored->messageID);
    EXPECT_THAT(ids, testing::ElementsAre("c", "a", "b"));

    // A claimed copy replaces the stored one in the list as well, so the chat does not offer it again.
    EXPECT_FALSE(chat.TryAddChatMessage(message("a", "1800000100", 4)));
    // List and dictionary are two ways to the same messages, so a replacement has to reach both.
    // TryAddChatMessage answers false for it because no message was added, and the size stays 3.
    EXPECT_EQ((*chat.ChatMessageList)[1].As<LeagueChatMessage_GiftReward>()->claimCount, 4);
    EXPECT_EQ((*chat.ChatMessageDict->Find("a")).As<LeagueChatMessage_GiftReward>()->claimCount, 4);
    EXPECT_EQ(chat.ChatMessageList->size(), 3u);
}

TEST(LeagueRecords, NamesKeepToLettersDigitsAndPunctuation) {
    // Symbols such as +, $ and the emoji are refused, while the hyphen and accented letters pass.
    // Pieces of a web address are refused as well, but ".com" only in lower case, so "club.COM" is
    // valid. A name of blanks alone is not.
    const struct {
        const char* name;
        bool valid;
    } names[] = {{"Moss-Lanterns", true}, {"A+B", false},    {"www.club", false}, {"club.com", false},
                 {"club.COM", true},      {"  ", false},     {"Cash$", false},    {"Sakura Nest", true},
                 {"a://b", false},        {"Tea 🍵", false}, {"Étoile", true}};
    for (const auto& [name, valid] : names) {
        std::string text = name;
        EXPECT_EQ(LeagueSystem::IsValidLeagueName(text), valid) << name;
    }
}

TEST(LeagueRecords, AWeekRecordNeedsACompleteWeekAndCountsEveryMember) {
    LeagueWeeklyChestData week;
    // The levels begin at 50 points and the player's uid is "me". Every call reads into the same
    // week, so each check below also depends on the calls before it.
    const auto read = [&](const Json& object) {
        return week.InitLeagueWeeklyChestData(object.Dump(), {50, 100}, {}, "me", DateTimeOffset());
    };
    EXPECT_TRUE(
        read(Json::Object({{"chest_collected", "false"},
                           {"weekly_chest", Json::Object({{"league_id", "c1"},
                                                          {"week_id", "240101"},
                                                          {"members", Json::Object({{"x", 30}, {"y", 19}})}})}})));
    // 30 + 19 gives 49, one point short of the first level, so the chest stays locked. The player
    // is not among the members and has 0 points.
    EXPECT_EQ(week.WeeklyChestPoints_LeagueTotal, 49);
    EXPECT_EQ(week.WeeklyChestPoints_Myself, 0);
    // The week id is the start date as two digits each of year, month and day: 240101 is midnight
    // UTC on 1 January 2024.
    EXPECT_EQ(week.StartDate.UtcDateTime().ToString("yyyy-MM-dd HH:mm"), "2024-01-01 00:00");
    EXPECT_FALSE(week.IsUnlockLeagueWeeklyChest());
    // The player's 50 points reach the first level by themselves, so this update unlocks the chest
    // whatever becomes of the 49 from before.
    EXPECT_TRUE(week.UpdateLeagueWeeklyChestMemberstData(
        Json::Object(
            {{"weekly_chest",
              Json::Object({{"league_id", "c1"}, {"week_id", "240101"}, {"members", Json::Object({{"me", 50}})}})}})
            .Dump()));
    EXPECT_TRUE(week.IsUnlockLeagueWeeklyChest());
    EXPECT_FALSE(week.UpdateLeagueWeeklyChestMemberstData(
        Json::Object({{"weekly_chest", Json::Object({{"league_id", "c2"}, {"week_id", "240101"}})}}).Dump()));
    // A week id of seven digits is refused, and the week that was unlocked a moment ago no longer
    // counts as unlocked.
    EXPECT_FALSE(read(Json::Object({{"weekly_chest", Json::Object({{"league_id", "c1"}, {"week_id", "2401011"}})}})));
    EXPECT_FALSE(week.IsUnlockLeagueWeeklyChest());
}

// The club's total is a 32-bit number: members whose points add up past it give the most it holds, never a total that
// wraps below the chest's first level.
TEST(LeagueRecords, AWeeksTotalStopsAtTheMostItHolds) {
    struct Case {
        Json members;
        int total;
    };
    // The first two sums, 2147484974 and 4000000005, stop at the highest int, and -4000000000
    // stops at the lowest. That one is written as -2147483647 - 1 because 2147483648 does not fit
    // in an int before the minus applies. In the last case the two extremes cancel out and leave
    // exactly 9.
    const Case cases[] = {
        {Json::Object({{"liar", 2147483647}, {"me", 1327}}), 2147483647},
        {Json::Object({{"a", 2000000000}, {"b", 2000000000}, {"me", 5}}), 2147483647},
        {Json::Object({{"a", -2000000000}, {"b", -2000000000}}), -2147483647 - 1},
        {Json::Object({{"a", 2147483647}, {"b", -2147483647}, {"me", 9}}), 9},
    };
    for (const Case& c : cases) {
        LeagueWeeklyChestData week;
        ASSERT_TRUE(week.InitLeagueWeeklyChestData(
            Json::Object(
                {{"weekly_chest", Json::Object({{"league_id", "c1"}, {"week_id", "240101"}, {"members", c.members}})}})
                .Dump(),
            {300, 1200}, {}, "me", DateTimeOffset()))
            << c.members.Dump();
        EXPECT_EQ(week.WeeklyChestPoints_LeagueTotal, c.total) << c.members.Dump();
    }
}

TEST(LeagueRecords, AWeeklyWindowStepsToTheRepetitionThatHoldsNow) {
    DateTime now = DateTime(2026, 12, 29, 4, 0, 0, DateTimeKind::Utc);
    WallClock::SetSource([&] { return now; });
    // The window repeats every 7 days from Monday 1 January 2024. 156 repetitions, or 1092 days,
    // lead to 28 December 2026, the one that holds the 29th; the next begins on 4 January 2027, in
    // a new year.
    ActivityOpenInfoItem weekly("2024-01-01T00:00:00Z", "2024-01-08T00:00:00Z", 7, true);
    weekly.RefreshDate();
    EXPECT_TRUE(weekly.IsOpen);
    EXPECT_EQ(ActivityOpenInfo::ConvertDateToID(weekly.StartDate), "261228");
    EXPECT_EQ(weekly.NextRefreshDate.UtcDateTime().ToString("yyyy-MM-dd"), "2027-01-04");

    // With a cycle of 0 the window does not repeat: once past it stays closed, and its next
    // refresh is put at the greatest date there is.
    ActivityOpenInfoItem once("2024-01-01T00:00:00Z", "2024-01-08T00:00:00Z", 0, true);
    once.RefreshDate();
    EXPECT_FALSE(once.IsOpen);
    EXPECT_EQ(once.NextRefreshDate, DateTimeOffset::MaxValue());

    // An entry without an end makes the whole text unreadable, while a negative cycle is accepted
    // and read as 0, that is, no repetition.
    EXPECT_FALSE(ActivityOpenInfo::ToInfo(R"([{"start": "2024-01-01"}])", true));
    EXPECT_EQ(ActivityOpenInfo::ToInfo(R"([{"start": "2024-01-01", "end": "2024-01-02", "cycle": -3}])", true)
                  ->OpenInfo[0]
                  .cycleDate,
              0);
}
