/*
 * Covers timed events from their definitions and schedules to the player's records, offers, gacha
 * and leaderboard. The first tests feed plain records and fixed times to the parsing and date
 * rules and need no running game. The LiveEventRecords tests run in a game: they put records in
 * through a test door or let SaveEventData make them, set the current definition, and then follow
 * points, rewards and panels as time is played. Much of the state is static (the current
 * definition, the offer, the currencies, the newbie windows), so tests set what they depend on
 * first and several clear it at the end.
 */
#include "game/backend/documents/LevelDocuments.h"
#include "game/core/time/TimeSystem.h"
#include "game/economy/currency/Currencies.h"
#include "game/events/live/Event_Active.h"
#include "game/events/live/ZoCurrencyManager.h"
#include "game/events/live/ZoEventManager.h"
#include "game/events/live/ZoGachaManager.h"
#include "game/events/live/ZoTimedEventOfferManager.h"
#include "game/events/live/panels/Component_Kivo_ModalEventTimedOffer.h"
#include "game/events/live/panels/LiveEventRewardWidgets.h"
#include "game/events/live/panels/UI_Activity_MoonRank.h"
#include "game/persistence/records/player/SaveData_Event.h"
#include "game/persistence/records/player/SaveData_EventCheats.h"
#include "game/persistence/records/player/SaveData_EventList.h"
#include "game/persistence/records/player/SaveData_PlayerData.h"
#include "game/persistence/service/CampKeys.h"
#include "game/persistence/service/ZoSaveLoad.h"
#include "game/persistence/stores/MMUtils.h"
#include "game/ui/framework/UIManager.h"
#include "game/world/definitions/MatchObjectDefinition.h"
#include "game/world/loot/LootBundle.h"
#include "game/world/objects/DrawnObject.h"
#include "platform/DesktopSdk.h"
#include "support/GameFixture.h"
#include "support/LoadedRecordTestDoor.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

// Builds an event with one tier for each threshold, each rewarding a single Wood_2. The thresholds
// are running totals, not sizes, and the times are Unix seconds; tests that do not look at dates
// pass 0 for both.
LiveEventRO EventRecord(const std::vector<int>& thresholds, int64_t start, int64_t end) {
    LiveEventRO record;
    record.ID = "event_test";
    record.Name = "Script/Event_Harvest_Name";
    record.CustomData = R"({"level_name":"Level_Event_Moon","event_type":"event_test"})";
    record.StartDateTimestamp = start;
    record.EndDateTimestamp = end;
    for (int threshold : thresholds)
        record.RewardData.Tiers.emplace_back(threshold, "Wood_2", 1);
    return record;
}

EventOpenInfo Entry(const std::vector<EventOpenTime>& dates) {
    EventOpenInfo entry;
    entry.event_id = "event_test";
    entry.dates = dates;
    return entry;
}

// The text must parse, as the result is used without a check. The kind is set to UTC so that no
// local time zone shifts the moment.
DateTime At(const char* text) {
    return DateTime::SpecifyKind(*DateTime::TryParse(text), DateTimeKind::Utc);
}

} // namespace

TEST(LiveEventDefinition, ProgressStandsInTheTierItHasNotPassed) {
    // The thresholds 10, 30 and 60 make tiers of 10, 20 and 30 points. With 59 points two tiers
    // are passed, and the third stands at 59 - 30 = 29 of 30. Beyond the end the progress stays at
    // the last tier, full, however many points there are.
    const ZoEventDefinition event(EventRecord({10, 30, 60}, 0, 0));
    struct Case {
        int points;
        int level;
        int progress;
        int size;
    };
    // The last tier is complete only past its threshold; the others as soon as they reach it.
    for (const Case& test : {Case{0, 0, 0, 10}, Case{9, 0, 9, 10}, Case{10, 1, 0, 20}, Case{59, 2, 29, 30},
                             Case{60, 2, 30, 30}, Case{61, 3, 30, 30}, Case{500, 3, 30, 30}}) {
        SCOPED_TRACE(test.points);
        const ZoEventProgress progress = event.GetEventProgress(test.points);
        EXPECT_EQ(progress.level, test.level);
        EXPECT_EQ(progress.progressInCurrentTier, test.progress);
        EXPECT_EQ(progress.pointsInCurrentTier, test.size);
    }
    EXPECT_EQ(event.GetRewardTiers()[2].pointsInTier, 30);
    // An index past the last tier gives an empty result instead of failing, and an event without
    // tiers stays at level 0.
    EXPECT_FALSE(event.GetRewardTierAtIndex(3));
    EXPECT_EQ(ZoEventDefinition(EventRecord({}, 0, 0)).GetEventProgress(5).level, 0);
}

TEST(LiveEventDefinition, ThePeriodsKeyNamesTheEndsUtcDate) {
    // The date in the key comes from the end of the period, so two periods of one event get
    // different keys. Without an end there is no key at all.
    const int64_t end = At("2027-01-03 00:00:00").ToUnixTimeSeconds();
    EXPECT_EQ(ZoEventDefinition(EventRecord({10}, 0, end)).GetPeriodsNumberKey(), "event_test_20270103");
    EXPECT_EQ(ZoEventDefinition(EventRecord({10}, 0, 0)).GetPeriodsNumberKey(), "");
}

TEST(LiveEventDefinition, CustomDataKeepsItsDefaultsAndRenamesOldPackages) {
    const ZoEventCustomData data = ZoEventCustomData::Parse(R"({"asset_bundles":["a.assetbundle","b"]})");
    // Fields missing from the custom data take these defaults.
    EXPECT_EQ(data.event_currency, 1100);
    EXPECT_EQ(data.gacha_unlock_threshold, 40);
    LiveEventRO record = EventRecord({}, 0, 0);
    record.CustomData = R"({"asset_bundles":["moon.assetbundle","sky"]})";
    // The old file ending is replaced when the names are asked for, and a name without it passes
    // unchanged.
    EXPECT_EQ(ZoEventDefinition(record).GetAssetBundleNames(), (std::vector<std::string>{"moon.bin", "sky"}));
    // Text that is no JSON and JSON that is no object are both refused by throwing, so a caller
    // has to be ready for that.
    EXPECT_ANY_THROW(ZoEventCustomData::Parse("not json"));
    EXPECT_ANY_THROW(ZoEventCustomData::Parse("[1]"));
}

TEST(EventSchedule, WindowsShowStrictlyBetweenNoticeAndEnd) {
    // The fields are notice, start, end and the days between repeats, where 0 means that the
    // window does not repeat. Without a notice the window shows from its start instead.
    const EventOpenTime once{"2027-01-03 00:00:00Z", "2027-01-04 00:00:00Z", "2027-01-10 00:00:00Z", 0};
    const EventOpenTime noNotice{"", "2027-01-04 00:00:00Z", "2027-01-10 00:00:00Z", 0};
    struct Case {
        EventOpenTime window;
        const char* now;
        bool shows;
    };
    for (const Case& test :
         {Case{once, "2027-01-03 00:00:00", false}, Case{once, "2027-01-03 00:00:01", true},
          Case{once, "2027-01-09 23:59:59", true}, Case{once, "2027-01-10 00:00:00", false},
          Case{noNotice, "2027-01-03 12:00:00", false}, Case{noNotice, "2027-01-04 00:00:01", true}}) {
        SCOPED_TRACE(test.now);
        EXPECT_EQ(Entry({test.window}).InShowingTime(At(test.now)), test.shows);
    }
}

TEST(EventSchedule, ARepeatingWindowMovesToTheCurrentCycle) {
    // The window repeats every 14 days. Ten cycles are 140 days, which takes the start from 28
    // December to 17 May and the end from 3 January to 23 May.
    const EventOpenTime weekly{"2026-12-27 00:00:00", "2026-12-28 00:00:00", "2027-01-03 00:00:00", 14};
    EventOpenInfo entry = Entry({weekly});
    // Ten cycles on, within that cycle's notice and end.
    ASSERT_TRUE(entry.InShowingTime(At("2027-05-17 12:00:00")));
    // InShowingTime writes the moved window back into the entry, so the opening times read
    // afterwards are those of the current cycle. That is why the entry cannot be const.
    EXPECT_EQ(entry.dates[0].OpenStartTime(), At("2027-05-17 00:00:00"));
    EXPECT_EQ(entry.dates[0].OpenEndTime(), At("2027-05-23 00:00:00"));
    // Between one cycle's end and the next notice it is not showing, and a later window is still looked at.
    const EventOpenTime later{"", "2027-01-05 00:00:00Z", "2027-01-06 00:00:00Z", 0};
    // The first cycle ended on 3 January and the next notice comes on 10 January, so 4 January
    // falls in the gap.
    EXPECT_FALSE(Entry({weekly}).InShowingTime(At("2027-01-04 12:00:00")));
    EXPECT_TRUE(Entry({weekly, later}).InShowingTime(At("2027-01-05 12:00:00")));
    // A repeating window without a notice stops the entry.
    const EventOpenTime silent{"", "2026-12-28 00:00:00", "2027-01-03 00:00:00", 14};
    EXPECT_FALSE(Entry({silent, later}).InShowingTime(At("2027-01-05 12:00:00")));
}

TEST(EventSchedule, AnEntryWithoutDatesHasNoWindows) {
    const EventOpenInfo entry = EventOpenInfo::Parse(*Json::TryParse(R"({"event_id":"x","active":true})"));
    EXPECT_TRUE(entry.dates.empty());
    EXPECT_TRUE(entry.active);
    // The entry is copied because InShowingTime may change the one it is called on.
    EXPECT_FALSE(EventOpenInfo(entry).InShowingTime(At("2027-01-05 12:00:00")));
}

TEST(NewbieEvents, AWindowIsReadOnlyWhenAllThreeTimesParse) {
    // All three start at the minimum, so a refused text can be seen to leave them untouched.
    DateTimeOffset notice = DateTimeOffset::MinValue();
    DateTimeOffset start = notice;
    DateTimeOffset end = notice;
    // Refused are an empty text, missing fields, a time that is no number, a negative one and text
    // that is no JSON. Numbers written as strings are accepted further down, and the start may
    // equal the notice.
    for (const char* text : {"", "{}", R"({"Notice":1,"Start":2})", R"({"Notice":1,"Start":"x","End":3})",
                             R"({"Notice":-1,"Start":2,"End":3})", "not json"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(ZoEventManager::ParseFreshmanWindow(text, notice, start, end));
        EXPECT_EQ(start, DateTimeOffset::MinValue());
    }
    ASSERT_TRUE(ZoEventManager::ParseFreshmanWindow(R"({"Notice":"10","Start":10,"End":"20"})", notice, start, end));
    // The numbers are read as ticks, not as seconds.
    EXPECT_EQ(end.UtcTicks(), 20);
}

TEST(NewbieEvents, TheSleepingEventShowsFromElevenToTwentyFivePower) {
    // Both bounds belong to the range: 11 and 25 show the event, 10 and 26 do not.
    for (const auto [power, shows] : {std::pair(10, false), {11, true}, {25, true}, {26, false}}) {
        ZoEventManager::LevelHomeTumlinsPower = power;
        EXPECT_EQ(ZoEventManager::CanFreshmanEventsShowIcon(), shows) << power;
    }
}

// The cloud's word on a camp's power is that camp's: the next world's new camp has none until it grows its own, so that
// its newbie events open at their own time.
TEST(NewbieEvents, TheCloudsPowerOfACampGoesWithItsWorld) {
    Level_Home::server_homeTumlinsPower = 100;
    ZoEventManager::StartNewGame();
    // Starting a game leaves the cloud's value alone, so it can arrive before the game starts. It
    // is the end of the world that has to clear it.
    ASSERT_EQ(ZoEventManager::GetHomeTumlinsPowerByServerData(), 100);
    Engine::EndWorld();
    ZoEventManager::StartNewGame();
    EXPECT_EQ(ZoEventManager::GetHomeTumlinsPowerByServerData(), 0);
}

TEST(EventGacha, AWeightedDrawTakesTheFirstEntryThatReachesIt) {
    const std::vector<LiveEventGachaEntryRO> entries{{"A", 5, 1}, {"B", 10, 2}, {"C", 5, 3}};
    // 20 in all: a draw of 0 to 5 is A's, 6 to 15 B's, 16 to 20 C's; the random value may be exactly 1.
    for (const auto [random, expected] :
         {std::pair(0.0f, "A"), {0.25f, "A"}, {0.3f, "B"}, {0.75f, "B"}, {0.8f, "C"}, {1.0f, "C"}}) {
        EXPECT_EQ(ZoGachaManager::GetRewardsFromGachaEntries(entries, random).first, expected) << random;
    }
    // With nothing to draw from, the result is an empty name and a count of 0, not an error.
    EXPECT_EQ(ZoGachaManager::GetRewardsFromGachaEntries({}, 0.5f), (std::pair<std::string, int>{"", 0}));
}

TEST(EventGacha, CurrencyIsPaidFromTheMapsLastAmountFirst) {
    // The two maps hold the same pairs, set in opposite order, and the result follows that order.
    // With 100 last, 250 is paid as two A, and the remaining 50 as five B; with 10 last, B takes
    // all of it in 25 pieces and nothing is left for A.
    OrderedMap<int, std::string> ascending;
    ascending.Set(10, "B");
    ascending.Set(100, "A");
    OrderedMap<int, std::string> descending;
    descending.Set(100, "A");
    descending.Set(10, "B");
    EXPECT_EQ(ZoGachaManager::GetCurrencyRewards(ascending, 250),
              (std::vector<std::string>{"A", "A", "B", "B", "B", "B", "B"}));
    EXPECT_EQ(ZoGachaManager::GetCurrencyRewards(descending, 250), std::vector<std::string>(25, "B"));
    EXPECT_TRUE(ZoGachaManager::GetCurrencyRewards({}, 250).empty());
}

namespace {

class LiveEventRecords : public GameTest {
protected:
    LiveEventRecords() { Play("skip-tutorial"); }

    // Builds the record of an event that ended two hours ago. Thresholds go up in tens, so 10
    // tiers with 3 reached means thresholds from 10 to 100 and 30 points.
    static Shared<SaveData_Event> Ended(int tiers, int reached) {
        const auto record = MakeShared<SaveData_Event>("Level_Event_Moon", "event_ended");
        record->m_timeOfEventEnd = (TimeSystem::ServerUtcNow() - TimeSpan::FromHours(2)).ToUnixTimeSeconds();
        for (int i = 0; i < tiers; ++i) {
            record->m_rewardIds.push_back("Wood_2");
            record->m_rewardProgressThresholds.push_back(10 * (i + 1));
        }
        SaveData_EventCheats::SetPoints(*record, 10 * reached);
        return record;
    }

    // Replaces the game's event records with these by way of loading. An empty list clears them,
    // so that SaveEventData then has to make a new record instead of updating one left from
    // earlier.
    static void UseRecords(const std::vector<Shared<SaveData_Event>>& records) {
        SaveData_PlayerData data;
        SaveData_EventList::Hand(data, records);
        LoadedRecordTestDoor::LoadEvents(data);
    }
};

} // namespace

TEST_F(LiveEventRecords, TheEndOffersWaitForFourTiers) {
    const auto few = Ended(10, 3);
    const auto some = Ended(10, 6);
    const auto all = Ended(10, 10);
    UseRecords({few, some, all});
    // Three tiers: both offers are marked seen at once. Six: the upsell comes back until its panel marks it.
    EXPECT_EQ(ZoEventManager::ShouldShowUpSellPopup(), some);
    EXPECT_EQ(ZoEventManager::ShouldShowUpSellPopup(), some);
    EXPECT_TRUE(few->m_hasUserSeenEventUpSellPopup);
    // Stands in for the panel, which sets this flag when it is shown.
    some->m_hasUserSeenEventUpSellPopup = true;
    // Every tier done: no upsell, but the double reward.
    EXPECT_EQ(ZoEventManager::ShouldShowUpSellPopup(), nullptr);
    EXPECT_TRUE(all->m_hasUserSeenEventUpSellPopup);
    // The records are looked at in their order and the first that qualifies is returned, so the
    // fully done one has its turn only after the one before it is marked.
    EXPECT_EQ(ZoEventManager::ShouldShowEventDoublePopup(), some);
    some->m_hasUserSeenDoubleOffer = true;
    EXPECT_EQ(ZoEventManager::ShouldShowEventDoublePopup(), all);
    EXPECT_TRUE(few->m_hasUserSeenDoubleOffer);
}

// The points of each pickup add to the record's points, past one tier and the next.
TEST_F(LiveEventRecords, EachPickupAddsItsPointsToTheRecord) {
    UseRecords({});
    const int64_t now = TimeSystem::ServerUtcNow().ToUnixTimeSeconds();
    const LiveEventRO event = EventRecord({10, 20}, now - 3600, now + 3600);
    ZoEventManager::eventDefinition = MakeShared<ZoEventDefinition>(event);
    ZoEventManager::SaveEventData(event, ZoEventCustomData::Parse(event.CustomData), ZoEventManager::eventDefinition);
    const Shared<SaveData_Event> record = ZoEventManager::GetEventSaveDataForCurrentEvent();
    ASSERT_TRUE(record);
    // Each pair is the points granted and the total expected: 7 more crosses the first threshold
    // at 10, 0 changes nothing, and 14 more crosses the second at 20.
    for (const auto& [points, total] : {std::pair{4, 4}, {7, 11}, {0, 11}, {14, 25}}) {
        ZoEventManager::RecieveEventCurrency(points, {});
        EXPECT_EQ(record->EventProgress(), total) << points;
        // Each grant is saved as it is made: the saved player data holds the points.
        const auto saved = ZoSaveLoad::LoadPlayerData(false);
        ASSERT_TRUE(saved);
        ASSERT_EQ(saved->eventsData().size(), 1u);
        EXPECT_EQ(saved->eventsData()[0]->EventProgress(), total) << points;
    }
    // With 25 points both tiers are reached, and the index stands past the last of them.
    EXPECT_EQ(ZoEventManager::ReachedTierIndex(*record), 2);
}

TEST_F(LiveEventRecords, ARecordIsRenewedOnlyByANewPeriod) {
    UseRecords({});
    const int64_t now = TimeSystem::ServerUtcNow().ToUnixTimeSeconds();
    const LiveEventRO first = EventRecord({10, 20}, now - 3600, now + 3600);
    ZoEventManager::eventDefinition = MakeShared<ZoEventDefinition>(first);
    ZoEventManager::SaveEventData(first, ZoEventCustomData::Parse(first.CustomData), ZoEventManager::eventDefinition);
    // SaveEventData updates this same object from here on, which is why the handle is taken once
    // and read throughout.
    const Shared<SaveData_Event> record = ZoEventManager::GetEventSaveDataForCurrentEvent();
    ASSERT_TRUE(record);
    SaveData_EventCheats::SetPoints(*record, 15);
    record->m_hasTeaserBeenShown = true;

    // The same period again, ending later: only its end and name change.
    LiveEventRO longer = first;
    // The start is unchanged and lies before the stored end, so this counts as the same period,
    // prolonged.
    longer.EndDateTimestamp += 3600;
    longer.Name = "Script/Event_MiniMoon_Name";
    ZoEventManager::SaveEventData(longer, ZoEventCustomData::Parse(longer.CustomData), ZoEventManager::eventDefinition);
    EXPECT_EQ(record->EventProgress(), 15);
    EXPECT_EQ(record->m_timeOfEventEnd, longer.EndDateTimestamp);
    EXPECT_EQ(record->m_eventName, "Script/Event_MiniMoon_Name");

    // A period that starts at the stored end is a new one: the record starts over, once in the list.
    MMUtils::SetBool("MM_EventRankTipShow", true);
    const LiveEventRO next = EventRecord({5}, longer.EndDateTimestamp, longer.EndDateTimestamp + 7200);
    ZoEventManager::SaveEventData(next, ZoEventCustomData::Parse(next.CustomData), ZoEventManager::eventDefinition);
    EXPECT_EQ(record->EventProgress(), 0);
    EXPECT_FALSE(record->m_hasTeaserBeenShown);
    EXPECT_EQ(record->m_rewardProgressThresholds, std::vector<int>{5});
    // The old record is reused, so the list does not grow with each period.
    EXPECT_EQ(ZoEventManager::UserEventData().size(), 1u);
    EXPECT_FALSE(MMUtils::HasKey("MM_EventRankTipShow"));
}

TEST_F(LiveEventRecords, TheMiniSwapMovesTwoNamesAlongTheList) {
    Play(R"(sdk remote eventmini_tumlin "[\"a\",\"b\",\"c\"]")");
    const Ref<Event_Active> schedule = Event_Active::Instance();
    // The chosen names and the count of swaps are both kept between runs, so all of it is cleared
    // to start from the head of the list.
    schedule->ResetMiniTumlinReplaceData();
    CampKeys::DeleteKey(Event_Active::SaveID_LastMiniEventName);
    CampKeys::DeleteKey(Event_Active::SaveID_MiniReplaceTimes);
    std::vector<std::string> swaps;
    // Each new event takes the next two names and wraps round: a and b, then c and a, then b and
    // c, then a and b again. The repeated mini1 keeps its pair.
    for (const char* id : {"mini1", "mini1", "mini2", "mini3", "mini4"}) {
        ASSERT_TRUE(schedule->IsCanReplaceMiniTumlinReward() && schedule->TryRefrehMiniTumlinReward(id)) << id;
        // The second version of the fields wins: its item replaces the plain one, and its number
        // is written to buy_num.
        Json row = *Json::TryParse(R"({"buy_item":"x","buy_item_v2":"Tumlin1,1;Tumlin2,1","buy_num_v2":3})");
        schedule->ApplyMiniSwap(row);
        swaps.push_back(row["buy_item"].ToString());
        EXPECT_EQ(row["buy_num"].AsInt(), 3);
    }
    // Only the first placeholder of a row is replaced.
    EXPECT_EQ(swaps, (std::vector<std::string>{"a,1;Tumlin2,1", "a,1;Tumlin2,1", "c,1;Tumlin2,1", "b,1;Tumlin2,1",
                                               "a,1;Tumlin2,1"}));
    // Tumlin2 stands for the second name of the current pair, which is b after mini4.
    Json second = *Json::TryParse(R"({"buy_item":"Tumlin2,2"})");
    schedule->ApplyMiniSwap(second);
    EXPECT_EQ(second["buy_item"].ToString(), "b,2");
}

TEST(EventLeaderboard, TitlesAndFloorsRestartAtTheBrackets) {
    std::vector<int> titled;
    std::string floors;
    // Positions are counted from 0 and ranks from 1. Titles are asked for only within the ranks
    // shown, while the floors go on past them.
    for (int position = 0; position < 34; ++position) {
        if (position < UIPanel_Activity_MoonRank::kRanksShown && UIPanel_Activity_MoonRank::TitleBefore(position))
            titled.push_back(position + 1);
        floors += UIPanel_Activity_MoonRank::NormalFloor(position) ? '1' : '2';
    }
    // Ranks 1 to 3 each stand under a title of their own, and then come the brackets that begin at
    // 4, 11 and 21.
    EXPECT_EQ(titled, (std::vector<int>{1, 2, 3, 4, 11, 21}));
    // Ranks 1 to 34; beyond 30 odd ranks take the first floor.
    EXPECT_EQ(floors, "1111212121"
                      "1212121212"
                      "1212121212"
                      "1212");
    // A picture's name comes with the entry, so one that is empty or holds dots, slashes or spaces
    // is turned down.
    for (const auto [name, plain] :
         {std::pair("Profile_picture_3", true), {"", false}, {"../x", false}, {"a/b", false}, {"pic ture", false}}) {
        EXPECT_EQ(UI_Activity_MoonRank_Body::IsPlainPictureName(name), plain) << name;
    }
}

TEST_F(LiveEventRecords, TheLeaderboardShowsThirtyRanksAndEveryEntryBeyond) {
    // Without players the board still has its 30 rows, all empty; with 32 it grows by two beyond
    // them. The six titles stay the same in both cases.
    for (const int players : {0, 32}) {
        std::vector<Activity_Rank_PlayerData> entries;
        for (int i = 0; i < players; ++i)
            entries.push_back({i, Concat("p", i), "Profile_picture_1", Concat("P", i), "1", 0});
        UIManager::Instance()->ShowUI(
            MakeShared<UIPanelData_Activity_MoonRank>("", entries, std::vector<Activity_Rank_Reward>{}));
        Play("wait 1");
        const Ref<UIPanel_Activity_MoonRank> panel = Scenes::FindComponent<UIPanel_Activity_MoonRank>();
        ASSERT_TRUE(panel);
        EXPECT_EQ(panel->rankTitleItemList.size(), 6u);
        ASSERT_EQ(panel->rankBodyItemList.size(), players == 0 ? 30u : 32u);
        EXPECT_EQ(panel->rankBodyItemList[0]->medal->Object()->IsActiveSelf(), true);
        EXPECT_EQ(panel->rankBodyItemList[29]->isEmpty, players == 0);
        EXPECT_EQ(panel->rankBodyItemList[3]->positionLabel->GetText(), "4");
        // The first panel has to be gone before the next round, since the panel is looked up by
        // type and the old one could be found instead.
        UIManager::Instance()->CloseAllUI(false, false);
        Play("wait 0.5");
    }
}

TEST_F(LiveEventRecords, TheRetiredDoubleOfferKeepsItsPricesAndDoublesThreeTiers) {
    const Ref<SceneObject> holder = SceneObject::CreateInactive("RetiredModal", {});
    const Ref<Component_Kivo_ModalLiveEvent_DoubleItems> modal =
        holder->AddComponent<Component_Kivo_ModalLiveEvent_DoubleItems>();
    std::vector<int> costs;
    // The price depends on the panel's own count of spins, so that field serves as the loop's
    // counter. After the opening price it doubles from 20 and stops at 320.
    for (modal->spinCount = 0; modal->spinCount < 8; ++modal->spinCount)
        costs.push_back(modal->GetNextPurchaseCost());
    EXPECT_EQ(costs, (std::vector<int>{170, 20, 40, 80, 160, 320, 320, 320}));
    modal->_tierSegments = {10, 20, 30};
    // The segments are sizes that are summed up: two tiers need 10 + 20 = 30, and a tier past the
    // end gives the whole 60.
    EXPECT_EQ(modal->GetTotalResourceUntilTier(2), 30);
    EXPECT_EQ(modal->GetTotalResourceUntilTier(5), 60);
    // The vector has an entry for each tier reached, but at most three of them are doubled: 7
    // reached give 3.
    for (const auto [reached, doubled] : {std::pair(0, 0), {2, 2}, {7, 3}}) {
        modal->levelReached = reached;
        modal->GenerateDoublingVector();
        EXPECT_EQ(modal->doublingVector.size(), static_cast<size_t>(reached));
        EXPECT_EQ(modal->GetCurrentObjectIndices().size(), static_cast<size_t>(doubled));
    }
    // A place outside the list is held to its nearest end, the first header or the last.
    EXPECT_EQ(Component_Kivo_CompetitionWelcomeRewardItem::HeaderTerm(-1), "Script/Competition_Dec_2017_Tier_Diamond");
    EXPECT_EQ(Component_Kivo_CompetitionWelcomeRewardItem::HeaderTerm(9), "Script/Competition_Dec_2017_Tier_Bronze");
    DestroyImmediate(holder);
}

// Three slots spun one after another stop one after another, the first after 1.2 to 1.3 seconds and each next 0.2
// seconds later; they spin blurred and settle sharp, on the doubled half with the glow for a target of 0. A spin
// started while one runs replaces it, and a slot taken away while it spins calls nothing.
TEST_F(LiveEventRecords, SlotsSpinBlurredAndStopInTurnOnTheirHalf) {
    using Slot = Component_Kivo_LiveEvent_RewardDisc_Slot;
    const UiNode row = UiNode(UIManager::Instance()->popupRootTran).Row("Slots");
    std::vector<Ref<Slot>> slots;
    for (int i = 0; i < 4; ++i)
        slots.push_back(AddPart<Slot>(row, Concat("Slot", i)));
    Play("wait 0.1");
    for (const Ref<Slot>& slot : slots) {
        EXPECT_FALSE(slot->FrameGlow->IsActiveSelf());
        // A slot at rest stands at half a turn, which shows the lower half without the glow.
        EXPECT_EQ(slot->wheel, 0.5f);
        EXPECT_NEAR(slot->ShownFrom(), 0.5f, 1e-4f);
        EXPECT_TRUE(slot->IsSharp());
    }

    // A value of -1 means not stopped yet, so a slot that never calls back fails the lower bound
    // below.
    std::vector<float> stopped(4, -1);
    // The clock moves on only after each step has been played, so a recorded time can be up to
    // 0.05 early. The bounds below allow for that step, and the upper one also for the random 0.1.
    float clock = 0;
    const std::vector<int> targets = {1, 0, 2, 0};
    for (int i = 0; i < 3; ++i)
        slots[i]->SpinTheWheel(targets[i], [&stopped, &clock, i] { stopped[i] = clock; }, i);
    // Counts calls from the spin that is about to be replaced; it has to stay at 0.
    int firstSpins = 0;
    slots[3]->SpinTheWheel(0, [&firstSpins] { ++firstSpins; }, 0);
    for (; clock < 2.5f; clock += 0.05f) {
        Play("wait 0.05");
        // The clock is a sum of floats, so it is compared with a tolerance that only one step can
        // meet.
        if (std::abs(clock - 0.15f) < 0.01f) {
            for (const Ref<Slot>& slot : slots)
                EXPECT_FALSE(slot->IsSharp());
            // Early in the turn, as the wheel starts fast. The fourth slot is spun again then.
            slots[3]->SpinTheWheel(0, [&stopped, &clock] { stopped[3] = clock; }, 0);
        }
    }
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_GE(stopped[i], Slot::SpinSeconds(i) - 0.05f);
        EXPECT_LE(stopped[i], Slot::SpinSeconds(i) + 0.1f + 0.05f);
        EXPECT_TRUE(slots[i]->IsSharp());
        // Five whole turns, and half a turn more unless the target is 0: the lower half shows, else the upper.
        EXPECT_NEAR(slots[i]->wheel, targets[i] == 0 ? 5.0f : 5.5f, 1e-4f);
        EXPECT_NEAR(slots[i]->ShownFrom(), targets[i] == 0 ? 0 : 0.5f, 1e-3f);
        EXPECT_EQ(slots[i]->FrameGlow->IsActiveSelf(), targets[i] == 0);
    }
    EXPECT_EQ(firstSpins, 0);
    // The time counts from the second start, not from the first.
    EXPECT_GE(stopped[3], 0.15f + Slot::SpinSeconds(0) - 0.05f);
    EXPECT_TRUE(slots[3]->FrameGlow->IsActiveSelf());

    int calls = 0;
    slots[0]->SpinTheWheel(0, [&calls] { ++calls; }, 0);
    Play("wait 0.5");
    // The slot goes half a second into a spin of at least 1.2 seconds, so its callback is still
    // pending then. The wait that follows is long enough for it to have come.
    DestroyImmediate(slots[0]->Object());
    Play("wait 2");
    EXPECT_EQ(calls, 0);
    Destroy(row.Object());
}

TEST_F(LiveEventRecords, EachAdTakesTwelveGemsOffTakingATierAgain) {
    UseRecords({});
    const int64_t now = TimeSystem::ServerUtcNow().ToUnixTimeSeconds();
    LiveEventRO event = EventRecord({10, 20}, now - 3600, now + 3600);
    // Only the first tier gets a price for taking it again, so the second can never offer it.
    event.RewardData.Tiers[0].AgainGems = 20;
    ZoEventManager::eventDefinition = MakeShared<ZoEventDefinition>(event);
    ZoEventManager::SaveEventData(event, ZoEventCustomData::Parse(event.CustomData), ZoEventManager::eventDefinition);
    const Shared<SaveData_Event> record = ZoEventManager::GetEventSaveDataForCurrentEvent();
    ASSERT_TRUE(record);
    // One count of ads for each tier, set by hand to start from none.
    record->m_rewardAgainAdTimes = {0, 0};
    EXPECT_FALSE(ZoEventManager::GetAgainRewardInfo(0).Get("again_show").AsBool());
    SaveData_EventCheats::SetPoints(*record, 15);
    EXPECT_EQ(ZoEventManager::GetAgainRewardInfo(0).Get("gems").AsInt(), 20);
    // The second tier is not done and has no price.
    EXPECT_FALSE(ZoEventManager::GetAgainRewardInfo(1).Get("again_show").AsBool());
    ZoEventManager::OnSeeAgainRewardAdTimes(0);
    // 20 - 12 = 8 gems are left after one ad. A second would make it -4, which is below one gem,
    // so the reward is handed out instead.
    EXPECT_EQ(ZoEventManager::GetAgainRewardInfo(0).Get("gems").AsInt(), 8);
    // Below one gem the reward is given, and marked as taken again.
    ZoEventManager::OnSeeAgainRewardAdTimes(0);
    // Once the reward is taken, the count of ads is overwritten with -3 as a mark, so it must not
    // be read as a number of ads.
    EXPECT_EQ(record->m_rewardAgainAdTimes[0], -3);
    EXPECT_TRUE(ZoEventManager::GetAgainRewardInfo(0).Get("receive").AsBool());
    // Closes whatever the grant has opened, so that the next test starts with no panel up.
    UIManager::Instance()->CloseAllUI(false, false);
}

TEST(ZoCurrencyManagerStore, KeepsTheEventCurrencyWithinItsBoundsAndHandsItToThePlayerData) {
    // The store is static and may hold values from an earlier test. Empty, it makes both reading
    // and adjusting throw, so a currency has to be set before it is used.
    ZoCurrencyManager::currencies.clear();
    EXPECT_THAT([] { ZoCurrencyManager::GetCurrencyValue(ZoCurrencyId::EventCurrency); },
                testing::ThrowsMessage<Error>(testing::HasSubstr("Currency EventCurrency not set")));
    EXPECT_THROW(ZoCurrencyManager::TryAdjustCurrency(ZoCurrencyId::EventCurrency, 1), Error);

    ZoCurrencyManager::SetCurrency(ZoCurrencyId::EventCurrency, 5);
    // 5 - 6 would fall below 0, so the change is refused as a whole and the 5 stays.
    EXPECT_FALSE(ZoCurrencyManager::TryAdjustCurrency(ZoCurrencyId::EventCurrency, -6));
    EXPECT_TRUE(ZoCurrencyManager::TryAdjustCurrency(ZoCurrencyId::EventCurrency, 1000));
    // The maximum itself may be reached: from 1005, adding 6 makes 1011 and is refused, while
    // adding 5 makes 1010 and passes.
    ZoCurrencyManager::currencies[ZoCurrencyId::EventCurrency].MaxValue = 1010;
    EXPECT_FALSE(ZoCurrencyManager::TryAdjustCurrency(ZoCurrencyId::EventCurrency, 6));
    EXPECT_TRUE(ZoCurrencyManager::TryAdjustCurrency(ZoCurrencyId::EventCurrency, 5));
    EXPECT_EQ(ZoCurrencyManager::GetCurrencyValue(ZoCurrencyId::EventCurrency), 1010);
    // A plain adjustment is not bounded.
    ZoCurrencyManager::AdjustCurrency(ZoCurrencyId::EventCurrency, -2000);
    EXPECT_EQ(ZoCurrencyManager::GetCurrencyValue(ZoCurrencyId::EventCurrency), -990);
    // Setting keeps the maximum.
    ZoCurrencyManager::SetCurrency(ZoCurrencyId::EventCurrency, 7);
    EXPECT_EQ(ZoCurrencyManager::currencies[ZoCurrencyId::EventCurrency].MaxValue, 1010);

    SaveData_PlayerData saved;
    ZoCurrencyManager::OnSave(saved);
    EXPECT_EQ(saved.eventCurrencyValue, 7);
    // A new game sets the value to 0, so the 7 read after loading can only have come from the
    // saved data.
    ZoCurrencyManager::SetNewGameData();
    EXPECT_EQ(ZoCurrencyManager::GetCurrencyValue(ZoCurrencyId::EventCurrency), 0);
    ZoCurrencyManager::OnLoad(saved);
    EXPECT_EQ(ZoCurrencyManager::GetCurrencyValue(ZoCurrencyId::EventCurrency), 7);
    ZoCurrencyManager::currencies.clear();
}

TEST_F(LiveEventRecords, ThePlaceholderGachaSellsAChestOfTheGameAndDrawsTheGamesObjects) {
    std::set<std::string> drawn;
    // Names are gathered over forty definitions, and the set must come to exactly five: fewer
    // would mean an object that is never drawn, more one that does not belong.
    for (int i = 0; i < 40; ++i) {
        const auto definition = ZoGachaManager::GenerateDummyGachaDefinition();
        for (const char* key : {"small", "medium", "large"}) {
            const auto tier = definition->GachaTierMap.Get(key);
            ASSERT_TRUE(tier);
            EXPECT_TRUE(MatchObjectDefinition::GetDefinition(tier->PrefabName)) << tier->PrefabName;
            for (const LiveEventGachaEntryRO& entry : tier->Items)
                drawn.insert(entry.RewardId);
        }
    }
    EXPECT_EQ(drawn.size(), 5u);
    for (const std::string& name : drawn)
        EXPECT_TRUE(MatchObjectDefinition::GetDefinition(name)) << name << " leads to no object";
}

TEST_F(LiveEventRecords, AFullCampGetsTheGachaChestInAnOrbAndASizeWithoutATierChargesNothing) {
    Play("enter Level_Home\n wait 2\n give gems 2000");
    // Every free cell of the camp is taken.
    EXPECT_ANY_THROW(Play("fill Stone_2_Root 5000"));
    std::vector<std::pair<GachaLevel, bool>> answers;
    int gemsBeforeTheLast = 0;
    for (const GachaLevel level : {GachaLevel::Small, GachaLevel::Medium, GachaLevel::ExtraLarge}) {
        // Overwritten in every round, so after the loop it holds the gems from just before the
        // extra large size was tried.
        gemsBeforeTheLast = Currencies::Premium();
        ZoGachaManager::TryPurchaseGacha(level, [&answers, level](bool given) { answers.emplace_back(level, given); });
        Play("wait 1");
        // A size without a tier brings up no confirmation, so the button is pressed only when the
        // panel is there.
        if (UIManager::Instance()->ContainesUI("Kivo/UIPanel_ConfirmPurchase"))
            Play("press Confirm\n wait 2");
    }
    EXPECT_EQ(answers, (std::vector<std::pair<GachaLevel, bool>>{
                           {GachaLevel::Small, true}, {GachaLevel::Medium, true}, {GachaLevel::ExtraLarge, false}}));
    EXPECT_LT(Currencies::Premium(), 2100);
    // The size that was refused must have cost nothing.
    EXPECT_EQ(Currencies::Premium(), gemsBeforeTheLast);
    const Json counts = DescribeGame(session)["counts"];
    // One orb for each of the two chests bought.
    EXPECT_GE(counts["Loot_Orb_1_Root"].AsInt(0), 2) << counts.Dump();
}

TEST_F(LiveEventRecords, TheTimedOfferAtHomeDropsEachTierOnceAndPutsOnlyItsOwnRewardsInTheOrb) {
    Play("enter Level_Home\n wait 2\n clear\n wait 1");
    UseRecords({});
    const int64_t now = TimeSystem::ServerUtcNow().ToUnixTimeSeconds();
    LiveEventRO event = EventRecord({10, 20, 30}, now - 3600, now + 3600);
    event.CustomData = R"({"level_name":"Level_Event_Moon","event_type":"event_test",)"
                       R"("event_dragon_id":"Dragon_Grass_1_Root","event_currency":25,)"
                       R"("soft_currency_rewards":["Magic_Coin_1_Root","Life_Orb_2_Root"]})";
    ZoEventManager::eventDefinition = MakeShared<ZoEventDefinition>(event);
    ZoEventManager::SaveEventData(event, ZoEventCustomData::Parse(event.CustomData), ZoEventManager::eventDefinition);
    ZoTimedEventOfferManager::LoadTimedOffer(ZoEventManager::eventDefinition);
    ASSERT_TRUE(ZoTimedEventOfferManager::GetCurrentOffer());
    // The orb is looked up later by its category, so none may lie in the camp beforehand.
    ASSERT_TRUE(DrawnObject::GetDrawnObjectsByCategoryID(CategoryID::LootOrbs).empty());

    ZoTimedEventOfferManager::OnPurchaseEventOffer(ZoEventManager::eventDefinition);
    Play("wait 3");
    // 25 of the event's currency cross the tiers at 10 and 20: each of their rewards comes once, into the camp.
    EXPECT_EQ(ZoEventManager::GetCurrentEventCurrency(), 25);
    // The tier at 30 is out of reach with 25 points, so exactly two of the three rewards arrive.
    EXPECT_EQ(DescribeGame(session)["counts"]["Wood_2"].AsInt(0), 2);
    const auto orbs = DrawnObject::GetDrawnObjectsByCategoryID(CategoryID::LootOrbs);
    ASSERT_EQ(orbs.size(), 1u);
    std::vector<std::string> held;
    for (const Shared<MatchObjectDefinition>& definition : orbs[0]->CustomLootBundle()->Definitions())
        held.push_back(definition->PrefabName);
    // The orb holds the soft currency rewards in their listed order and then the event's dragon.
    // The tiers' own Wood_2 must not be among them, or it would be given twice.
    EXPECT_THAT(held, testing::ElementsAre("Magic_Coin_1_Root", "Life_Orb_2_Root", "Dragon_Grass_1_Root"));
    // The offer is static and would otherwise still stand in the next test.
    ZoTimedEventOfferManager::_timedEventOffer = nullptr;
}

TEST_F(LiveEventRecords, TheTimedOfferIsMarkedShownForItsEventAndClosesOnceTheEventEnds) {
    UseRecords({});
    const int64_t now = TimeSystem::ServerUtcNow().ToUnixTimeSeconds();
    LiveEventRO first = EventRecord({10, 20}, now - 3600, now + 3600);
    first.CustomData = R"({"level_name":"Level_Event_Moon","event_type":"event_test",)"
                       R"("event_dragon_id":"Dragon_Grass_1_Root","event_currency":25,)"
                       R"("soft_currency_rewards":["Magic_Coin_1_Root"]})";
    // Both events differ in their name alone, and that name is what the mark of having been shown
    // is kept under.
    LiveEventRO second = first;
    second.Name = "Script/Event_Moon_Name";
    for (const LiveEventRO& event : {first, second})
        MMUtils::DeleteKey("Offer shown for: " + event.Name);
    const Ref<UIManager> ui = UIManager::Instance();
    // Makes the event current, saves its record, loads its offer and opens the modal, in that
    // order, since the offer comes from the definition and the modal needs both. The result is
    // empty if the modal did not come up.
    const auto open = [&](const LiveEventRO& event) {
        ZoEventManager::eventDefinition = MakeShared<ZoEventDefinition>(event);
        ZoEventManager::SaveEventData(event, ZoEventCustomData::Parse(event.CustomData),
                                      ZoEventManager::eventDefinition);
        ZoTimedEventOfferManager::LoadTimedOffer(ZoEventManager::eventDefinition);
        EXPECT_TRUE(ZoTimedEventOfferManager::GetCurrentOffer());
        UIManager::Show(MakeShared<UIPanelData_ModalEventTimedOffer>(
            ZoEventManager::eventDefinition, ZoTimedEventOfferManager::GetCurrentOffer(), "$4.99"));
        Play("wait 0.5");
        return ui->GetUIByPrefabName("Kivo/Component_Kivo_ModalEventTimedOffer")
            .As<Component_Kivo_ModalEventTimedOffer>();
    };

    const Ref<Component_Kivo_ModalEventTimedOffer> modal = open(first);
    ASSERT_TRUE(modal);
    EXPECT_TRUE(modal->OfferShown());
    EXPECT_TRUE(MMUtils::GetBool("Offer shown for: " + first.Name));
    EXPECT_FALSE(MMUtils::GetBool("Offer shown for: " + second.Name)) << "another event's offer is new";

    // The event ends behind the open modal: within a second it closes.
    LiveEventRO ended = first;
    ended.EndDateTimestamp = now - 1;
    // The modal was opened with the earlier definition, so it notices the end only by looking at
    // the manager's current one.
    ZoEventManager::eventDefinition = MakeShared<ZoEventDefinition>(ended);
    Play("wait 1.5");
    EXPECT_FALSE(ui->GetUIByPrefabName("Kivo/Component_Kivo_ModalEventTimedOffer"));

    // Opening works again after the modal has closed itself, and marks only the event it was
    // opened for.
    ASSERT_TRUE(open(second));
    EXPECT_TRUE(MMUtils::GetBool("Offer shown for: " + second.Name));
    ui->CloseAllUI();
    ZoTimedEventOfferManager::_timedEventOffer = nullptr;
}

namespace {

// A native side whose reads of cloud documents throw, as one in trouble may; it notes the rest and answers nothing.
class ThrowingReads : public NativeBridge {
public:
    // A failing read is not noted, since it throws before the call is stored. Other calls are kept
    // as the method's name followed directly by its arguments, so a test can search them by how
    // they start.
    Json Call(const std::string& method, const std::vector<Json>& arguments) override {
        if (method == "readFirestore")
            throw Error("the document store is gone");
        calls.push_back(method + Json(arguments).Dump());
        return {};
    }
    std::vector<std::string> calls;
};

} // namespace

TEST_F(LiveEventRecords, AReloadThatCannotGoOnEndsInErrorSoThatTheNextLoadStartsAgain) {
    const int64_t now = TimeSystem::ServerUtcNow().ToUnixTimeSeconds();
    // The event level's save cannot be asked for: the load stops, and says so.
    ZoEventManager::SetEventFetchStatus(EventFetchStatus::InProgress);
    const auto throwing = std::make_shared<ThrowingReads>();
    NativeBridge::Install(throwing);
    bool finished = false;
    ZoEventManager::LoadNetLeveEvent("Level_Event_Moon", [&finished] { finished = true; });
    // The usual bridge comes back right after the call, as it serves the whole game and all that
    // follows needs it. The test keeps its own handle to read the notes.
    NativeBridge::Install(Platform::DesktopSdk::Create(Application::DataFolder()));
    EXPECT_FALSE(finished);
    EXPECT_EQ(ZoEventManager::eventFetchStatus, EventFetchStatus::Error);
    // The failure is logged exactly once, under the method's name.
    EXPECT_EQ(Lists::Count(Lists::Where(throwing->calls,
                                        [](const std::string& call) {
                                            return Text::StartsWith(call, "logError") &&
                                                   Text::Contains(call, "LoadNetLeveEvent error!");
                                        })),
              1)
        << Text::Join("\n", throwing->calls);

    // An event whose custom data names no type has no record to reload into.
    LiveEventRO untyped = EventRecord({10}, now - 3600, now + 3600);
    untyped.CustomData = R"({"level_name":"Level_Event_Moon"})";
    ZoEventManager::SetEventFetchStatus(EventFetchStatus::InProgress);
    ZoEventManager::NeedReloadEventMapData = true;
    ZoEventManager::OnEventSuccess(untyped);
    Play("wait 2");
    EXPECT_EQ(ZoEventManager::eventFetchStatus, EventFetchStatus::Error);
    // The reload has not happened, so the request for it must still stand.
    EXPECT_TRUE(ZoEventManager::NeedReloadEventMapData);

    // Either way the next load is not turned away as one still under way.
    ZoEventManager::NeedReloadEventMapData = false;
    // A load that starts sets the status to InProgress, which shows that the Error left behind did
    // not block it.
    ZoEventManager::LoadEvent();
    EXPECT_EQ(ZoEventManager::eventFetchStatus, EventFetchStatus::InProgress);
}

TEST_F(LiveEventRecords, ANewbieWindowOpensOnceAtAKnownServerTimeForOneDayOrTwo) {
    // Both windows are cleared from the camp's keys and the flag is reset, so that nothing stored
    // earlier counts as a window that stands.
    for (const char* key : {"freshmanEvent_Notice", "freshmanEvent_Start", "freshmanEvent_End", "freshmanEvent_Notice2",
                            "freshmanEvent_Start2", "freshmanEvent_End2"})
        CampKeys::DeleteKey(key);
    ZoEventManager::hasLoadFreshmanEventData = false;
    // A fixed moment in ticks makes the expected ends exact, whatever the machine's clock says.
    const DateTimeOffset now(638400000000000000LL, TimeSpan::Zero());

    // The minimum value means that the server's time is not known yet.
    ZoEventManager::ResetFreshmanDataNowOrLoad(DateTimeOffset::MinValue());
    ZoEventManager::ResetFreshmanData2NowOrLoad(DateTimeOffset::MinValue());
    EXPECT_FALSE(CampKeys::HasKey("freshmanEvent_End")) << "an unknown server time opens nothing";
    EXPECT_FALSE(CampKeys::HasKey("freshmanEvent_End2"));

    ZoEventManager::ResetFreshmanDataNowOrLoad(now);
    ZoEventManager::ResetFreshmanData2NowOrLoad(now);
    // A window that stands is never moved.
    ZoEventManager::ResetFreshmanDataNowOrLoad(now.AddDays(5));
    ZoEventManager::ResetFreshmanData2NowOrLoad(now.AddDays(5));
    // The first window lasts one day and the second two, both from the first known time. Had the
    // later calls moved them, each value would be five days further on.
    for (const auto& [key, expected] : {std::pair{"freshmanEvent_Notice", now},
                                        {"freshmanEvent_Start", now},
                                        {"freshmanEvent_End", now.AddDays(1)},
                                        {"freshmanEvent_Notice2", now},
                                        {"freshmanEvent_Start2", now},
                                        {"freshmanEvent_End2", now.AddDays(2)}})
        EXPECT_EQ(CampKeys::GetLong(key), expected.UtcTicks()) << key;
    // The times are static, so they go back to the minimum for the tests that follow.
    for (DateTimeOffset* time : {&ZoEventManager::freshmanEvent_Notice, &ZoEventManager::freshmanEvent_Start,
                                 &ZoEventManager::freshmanEvent_End, &ZoEventManager::freshmanEvent_Notice2,
                                 &ZoEventManager::freshmanEvent_Start2, &ZoEventManager::freshmanEvent_End2})
        *time = DateTimeOffset::MinValue();
}
