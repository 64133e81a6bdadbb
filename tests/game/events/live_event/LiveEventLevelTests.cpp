/*
 * Plays a live event through a running game: scripted commands move time, gems and button presses,
 * while direct calls to the event system and its panels supply the values to check. The event
 * lives in static state, namely the current event, its info map and the event definition, so a
 * test that needs one sets it up first and the fixture clears it afterwards. Tests that need no
 * live event build a save record with thresholds and points and hand it to a panel or a
 * calculation. Panels open and close over time, so a scripted wait usually stands between an
 * action and the check of its result.
 */
#include "game/app/Game.h"
#include "game/core/data/BundleItem.h"
#include "game/core/time/TimeSystem.h"
#include "game/economy/catalog/PremiumCurrencyPackDefinition.h"
#include "game/economy/currency/Currencies.h"
#include "game/economy/rewards/RewardItem.h"
#include "game/events/live/EventBarNews.h"
#include "game/events/live/EventPanelData.h"
#include "game/events/live/Event_Active.h"
#include "game/events/live/ZoEventManager.h"
#include "game/events/live/panels/Component_Kivo_EventBar.h"
#include "game/events/live_event/panels/MoonRewardWidgets.h"
#include "game/events/live_event/panels/UIPanel_Activity_MoonDoubleReward.h"
#include "game/events/live_event/panels/UIPanel_Activity_MoonEnd.h"
#include "game/events/live_event/panels/UIPanel_Activity_MoonEventPack.h"
#include "game/events/live_event/panels/UIPanel_Activity_MoonProgress.h"
#include "game/events/live_event/panels/UIPanel_BuyFindTreasureGoldPass.h"
#include "game/events/maps/ActivitySystem_Moon.h"
#include "game/persistence/records/player/SaveData_Event.h"
#include "game/persistence/records/player/SaveData_EventCheats.h"
#include "game/persistence/records/player/SaveData_EventList.h"
#include "game/persistence/records/player/SaveData_PlayerData.h"
#include "game/persistence/service/CampKeys.h"
#include "game/persistence/stores/MMUtils.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/text/LanguageManager.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/ui/text/TermTables.h"
#include "support/GameFixture.h"
#include "support/LoadedRecordTestDoor.h"

namespace {

using PointsReward = ActivitySystem_Moon::PointsReward;

// Holds what the tests share: a way to make an event current, a way to build a save record, a way
// to open a panel and find it, and the clean-up of the static event state.
class LiveEventLevel : public GameTest {
protected:
    LiveEventLevel() { Play("skip-tutorial"); }

    // Closes by its button each reward dialog as the next comes up, ten at the most; how many there were.
    int CloseRewardDialogs() {
        Play("wait 1");
        int dialogs = 0;
        // The limit of ten ends the loop even if a dialog never closes. A caller that expects
        // three would then get ten and fail instead of hanging.
        while (UIManager::Instance()->ContainesUI("Kivo/UIPanel_GenericPopup1WithObject") && dialogs < 10) {
            Play("press Okay\nwait 1");
            ++dialogs;
        }
        return dialogs;
    }

    // Builds a record whose thresholds, reward ids and reward counts run in parallel, one entry
    // each per tier. Ten thresholds give ten rewards of one Life_Orb_1_Root, and an empty list
    // leaves all three empty. The points are set independently of the tiers, so they may lie
    // beyond the last threshold.
    static Shared<SaveData_Event> Record(const std::vector<int>& thresholds, int points) {
        const auto record = MakeShared<SaveData_Event>("event_test");
        SaveData_EventCheats::SetPoints(*record, points);
        record->m_rewardProgressThresholds = thresholds;
        for (size_t i = 0; i < thresholds.size(); ++i) {
            record->m_rewardIds.push_back("Life_Orb_1_Root");
            record->m_rewardCounts.push_back(1);
        }
        return record;
    }

    // These statics outlive the fixture object. Left set, they would hand one test's event to the
    // next, and the test that runs without a live event depends on finding none.
    ~LiveEventLevel() override {
        Event_Active::CurrentActiveEvent.reset();
        Event_Active::EventInfoMap = {};
        ZoEventManager::eventDefinition = nullptr;
    }

    // Makes the event `id` current with the members of its detail document, and with a definition whose cards carry
    // `iconPrefix`.
    static void StartEvent(const std::string& document, const std::string& iconPrefix = "Moon") {
        // The same id keys the open entry, the info map and the definition. With different ids the
        // current event would not lead to its members.
        EventOpenInfo entry;
        entry.event_id = "event_test";
        Event_Active::CurrentActiveEvent = entry;
        Event_Active::Record members;
        // Only the top level of the document is split into members. A nested list or object, such
        // as goal_reward, stays whole as the value of its key.
        for (const auto& [key, value] : Json::Parse(document).Members())
            members.Set(key, value);
        Event_Active::EventInfoMap.Set(entry.event_id, members);
        LiveEventRO record;
        record.ID = entry.event_id;
        record.IconPrefix = iconPrefix;
        // The vault test expects this resource id back as the main reward of a card.
        record.CustomData = R"({"event_resource_id":"Event_Moonstone"})";
        ZoEventManager::eventDefinition = MakeShared<ZoEventDefinition>(record);
    }

    // Shows the panel for the given data, lets it come up, then looks it up by its component type.
    // The result is empty if no such panel stands, so callers assert it before use. The lookup
    // goes by type alone, so a test that opens the same panel repeatedly closes the earlier one
    // first.
    template <class Panel>
    Ref<Panel> Open(const Shared<ModalDialogDefinition>& record) {
        UIManager::Instance()->ShowUI(record);
        Play("wait 1");
        return Scenes::FindComponent<Panel>();
    }
};

} // namespace

TEST_F(LiveEventLevel, PassPricesComeFromTheRemoteValuesWithTheirDefaults) {
    // The first two fields are the raw remote texts for the event pass and the mini-event pass.
    // The prices that follow list whether the pass is paid for with money, its pay id and its gem
    // price, in that order.
    struct Case {
        const char* eventPass;
        const char* miniPass;
        std::vector<std::pair<std::string, PackRemoteConfigPriceInfo>> expected;
        PackRemoteConfigPriceInfo mini;
    };
    // An empty or unreadable list still yields a "default" entry of 53 and 600. An entry that is
    // present but lacks fields takes 68 and 900 instead, so
    // {"id":"default","pay":false,"gems":700} becomes false, 68, 700. The id "a;;b" makes two
    // entries with the same price. An entry without an id is dropped, and a pay id that is not a
    // number becomes 0. The mini pass also accepts its flag and number written as text.
    const std::vector<Case> cases = {
        {"[]", "{}", {{"default", {true, 53, 600}}}, {true, 68, 900}},
        {R"([{"id":"default","pay":false,"gems":700},{"id":"a;;b","payid":71}])",
         R"({"pay":"false","gems":"450"})",
         {{"default", {false, 68, 700}}, {"a", {true, 71, 900}}, {"b", {true, 71, 900}}},
         {false, 68, 450}},
        {R"([{"pay":false},{"id":"a","payid":"x"},{}])",
         "not json",
         {{"default", {true, 53, 600}}, {"a", {true, 0, 900}}},
         {true, 68, 900}},
        {"[broken", "{}", {{"default", {true, 53, 600}}}, {true, 68, 900}},
    };
    const auto moon = ActivitySystem_Moon::Instance();
    for (const Case& test : cases) {
        SCOPED_TRACE(test.eventPass);
        // The value travels inside a quoted script argument, so its own quotes have to be escaped
        // or the argument would end at the first one.
        Play(Format("sdk remote event_pass \"{0}\"", Text::Replace(test.eventPass, "\"", "\\\"")));
        Play(Format("sdk remote minievent_pass \"{0}\"", Text::Replace(test.miniPass, "\"", "\\\"")));
        // The prices are read from the remote values at this call, so it has to follow both
        // settings above.
        moon->GetRemoteConfigPassPrice();
        // The count shows that nothing is left over from the row before: the second row adds "b",
        // and the third must no longer have it.
        ASSERT_EQ(moon->specialPackRemoteConfigPriceInfo_event.Count(), static_cast<int>(test.expected.size()));
        for (const auto& [id, price] : test.expected)
            EXPECT_EQ(moon->specialPackRemoteConfigPriceInfo_event.Get(id), price) << id;
        EXPECT_EQ(moon->packRemoteConfigPriceInfo_minievent(), test.mini);
    }
}

// The bar at the top of an event's area shows the tier's points and the tiers done as the event tells them.
TEST_F(LiveEventLevel, TheEventAreasBarShowsTheProgressThatTheEventTells) {
    Play("enter Level_Event_Moon\n settle");
    CloseSelfOpeningOffers();
    // The bar is placed only if it is not already standing, as the left side of the condition is
    // tried first.
    ASSERT_TRUE(EventBarNews::BarStands() || EventBarNews::PutBarInHud());
    const Ref<Component_Kivo_EventBar> bar = Component_Kivo_EventBar::Instance();
    ASSERT_TRUE(bar);
    LiveEventRO event;
    event.ID = "event_test";
    event.CustomData = R"({"event_resource_id":"Event_Moonstone"})";
    event.RewardData = LiveEventRewardRO("tiers", {{100, "Energy_1", 1}, {300, "Energy_1", 1}});
    ZoEventManager::eventDefinition = MakeShared<ZoEventDefinition>(event);
    ZoEventProgress progress;
    progress.level = 3;
    // pointsInCurrentTier is the size of the tier and progressInCurrentTier the part already done.
    // The label therefore reads "12 / 40" and the slider stands at 12 / 40 = 0.3.
    progress.pointsInCurrentTier = 40;
    progress.progressInCurrentTier = 12;
    ZoEventManager::RefreshEventUI(progress);
    EXPECT_EQ(bar->progressLabel->GetText(), "12 / 40");
    EXPECT_NEAR(bar->uiSlider->Value(), 0.3f, 1e-5);
    EXPECT_EQ(bar->curProgressCount, 10);
    // Counts the pips whose light background is switched on, which should match the level of 3
    // reported above.
    int lit = 0;
    for (const Ref<UI_Activity_ProgressPip>& pip : bar->progressIndicators)
        lit += pip->lightBg->IsActiveSelf() ? 1 : 0;
    EXPECT_EQ(lit, 3);
}

TEST_F(LiveEventLevel, TiersCountWhatIsCompleteAndTheBarStopsShortOfEachThreshold) {
    struct Case {
        std::vector<int> thresholds;
        int points;
        int level;
        float bar;
    };
    // A tier counts as complete once the points reach its threshold, so 100 points of {100, 300}
    // already give level 1. On an evenly spaced track, 200 of {100, 300, 600} would stand at (1 +
    // 0.5) / 3 = 0.5 and 100 of {100, 300} at 1 / 2 = 0.5. Both are expected at 0.45, a little
    // short. The bar is full only when every tier is done, and it stays at 0 when there are no
    // tiers.
    const std::vector<Case> cases = {
        {{100, 300, 600}, 0, 0, 0},
        {{100, 300, 600}, 200, 1, 0.45f},
        {{100, 300}, 100, 1, 0.45f},
        {{100, 300}, 300, 2, 1},
        {{100, 300}, 301, 2, 1},
        {{100, 300, 600}, 5000, 3, 1},
        {{}, 10, 0, 0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.points);
        std::vector<PointsReward> tiers;
        // Starting at -1 makes a call that leaves an output unwritten visible, even in the rows
        // that expect 0.
        int points = -1;
        int level = -1;
        // A record with no thresholds still succeeds and gives an empty list. Only the missing
        // record further down returns false.
        ASSERT_TRUE(ActivitySystem_Moon::GetActivityRewardData_FromSaveData(Record(test.thresholds, test.points), tiers,
                                                                            points, level));
        EXPECT_EQ(points, test.points);
        EXPECT_EQ(level, test.level);
        EXPECT_EQ(tiers.size(), test.thresholds.size());
        EXPECT_NEAR(ActivitySystem_Moon::CalculateSliderProgress(tiers, test.points), test.bar, 1e-5);
    }
    std::vector<PointsReward> tiers;
    int points = 0;
    int level = 0;
    EXPECT_FALSE(ActivitySystem_Moon::GetActivityRewardData_FromSaveData(nullptr, tiers, points, level));
    EXPECT_FLOAT_EQ(ActivitySystem_Moon::sliderProgress(1, 4), 0.5f);
}

TEST_F(LiveEventLevel, TheFreeCardIsDueAtFirstThenEveryThreeHoursAndAnAdTakesAnHourOff) {
    const auto moon = ActivitySystem_Moon::Instance();
    // With no stored date the card counts as due, so the key is removed before the state is read
    // again.
    CampKeys::DeleteKey(ActivitySystem_Moon::MMKey_CanCollectFreeDate);
    moon->RefreshFreeCardCanCollectedDateTime();
    EXPECT_TRUE(moon->CanCollectedFreeCard());

    moon->SaveData_FreeCardCanCollectedDateTime();
    EXPECT_FALSE(moon->CanCollectedFreeCard());
    const TimeSpan wait = moon->GetNextFreeCardCanCollectedDateTime() - DateTime::UtcNow();
    // Three hours are 10800 seconds. The tolerance of five covers the time that passes between
    // storing the date and reading the clock.
    EXPECT_NEAR(wait.TotalSeconds(), 10800, 5);

    // Takes 3600 from the wait of about 10800, leaving 7200. Right after that the advert is
    // expected not to be on offer.
    moon->MinusOneHourFreeCardCanCollectedTime();
    EXPECT_NEAR((moon->GetNextFreeCardCanCollectedDateTime() - DateTime::UtcNow()).TotalSeconds(), 7200, 5);
    EXPECT_FALSE(moon->CanShowFreeCardAD());

    // 7300 seconds go past the 7200 still to wait, so the card is due again after the refresh.
    Play("away 7300");
    moon->RefreshFreeCardCanCollectedDateTime();
    EXPECT_TRUE(moon->CanCollectedFreeCard());
}

TEST_F(LiveEventLevel, WithoutALiveEventTheVaultPacksAndGoalRewardAreEmpty) {
    const auto moon = ActivitySystem_Moon::Instance();
    moon->RefreshActivity_ColorBubble();
    // The array keeps its slots without an event, but each of them is empty.
    for (const auto& card : moon->moonActivityShopDefinitionArray)
        EXPECT_FALSE(card);
    // Slot 0 exists but holds no card, and 7 lies beyond the four the vault has. Both calls have
    // to return without doing anything.
    moon->BuyColorBubbleCard(0);
    moon->BuyColorBubbleCard(7);
    EXPECT_EQ(moon->GetMainReward(0), "");
    EXPECT_FALSE(moon->GetPotentialRewardList(1));
    for (const auto& reward : moon->GetFinishEventGoalReward())
        EXPECT_FALSE(reward);
    // The output time is written even when there is no pack: it gets the default length, so a
    // caller never sees the 0 it passed in.
    int seconds = 0;
    EXPECT_FALSE(moon->GetEventPackDefination(seconds));
    EXPECT_EQ(seconds, ActivitySystem_Moon::kDefaultPackSeconds);
    EXPECT_EQ(moon->GetEventGachaIconPrefabName(), "");
    EXPECT_EQ(moon->GetEventPackEndDateTime(), DateTime::MinValue());
    // Both texts start filled, to show that the call clears them and does not merely leave them
    // alone.
    std::string left = "x", right = "y";
    moon->GetEventCountDownPrefabName(left, right);
    EXPECT_EQ(left + right, "");
}

TEST_F(LiveEventLevel, TheGoldPassDialogShowsItsFirstModeAndRunsItsCallbacksInOrder) {
    // The first three flags go into the dialog's data. The other four say which of its icons and
    // buttons should then be visible.
    struct Case {
        bool buy, info, task;
        bool mission, goldPass, buyButton, confirm;
    };
    // The flags have a fixed precedence when several are set: buy comes before info, and info
    // before task. The first row sets buy and task and gets the gold pass with the buy button. The
    // second sets info and task and gets the gold pass with the confirm button. The mission
    // picture appears only when task stands alone.
    const std::vector<Case> cases = {
        {true, false, true, false, true, true, false},
        {false, true, true, false, true, false, true},
        {false, false, true, true, false, false, true},
    };
    for (const Case& test : cases) {
        const auto panel = Open<UIPanel_BuyFindTreasureGoldPass>(
            MakeShared<UIPanelData_BuyFindTreasureGoldPass>("T", "B", test.buy, test.info, test.task, "600"));
        ASSERT_TRUE(panel);
        EXPECT_EQ(panel->missionSpriteGO->IsActiveSelf(), test.mission);
        EXPECT_EQ(panel->goldPassIconGO->IsActiveSelf(), test.goldPass);
        EXPECT_EQ(panel->blueBtn->IsActiveSelf(), test.buyButton);
        EXPECT_EQ(panel->greenBtn->IsActiveSelf(), test.confirm);
        // The panel must be gone before the next row, because Open finds it by type and could
        // otherwise return the old one.
        UIManager::Instance()->CloseAllUI(false, false);
        Play("wait 1");
    }

    std::vector<std::string> calls;
    // Each callback notes whether the dialog is still on screen at the moment it runs. That makes
    // the order of callback and closing part of the recorded text.
    const auto opened = [&] {
        return MakeShared<UIPanelData_BuyFindTreasureGoldPass>(
            "T", "B", true, false, false, "600",
            [&] {
                calls.push_back(UIManager::Instance()->ContainesUI("Kivo/UIPanel_BuyFindTreasureGoldPass") ? "buy open"
                                                                                                           : "buy");
            },
            [&] {
                calls.push_back(UIManager::Instance()->ContainesUI("Kivo/UIPanel_BuyFindTreasureGoldPass") ? "quit open"
                                                                                                           : "quit");
            });
    };
    Open<UIPanel_BuyFindTreasureGoldPass>(opened())->ClickBuyBtn();
    Play("wait 1");
    Open<UIPanel_BuyFindTreasureGoldPass>(opened())->ClickCloseBtn();
    Play("wait 1");
    // Exactly two entries mean that buying does not also run the quit callback, and "open" in each
    // means the callback runs before the dialog closes.
    EXPECT_THAT(calls, testing::ElementsAre("buy open", "quit open"));
    EXPECT_FALSE(UIManager::Instance()->ContainesUI("Kivo/UIPanel_BuyFindTreasureGoldPass"));
}

TEST_F(LiveEventLevel, EndOfferSpinAndBarFollowTheirTables) {
    // The offer costs four fifths of the full price in whole gems: 300 gives 240, 450 gives 360,
    // and 31 gives 24.8, which is charged as 25.
    EXPECT_EQ(UIPanel_Activity_MoonEnd::OfferPrice(300), 240);
    EXPECT_EQ(UIPanel_Activity_MoonEnd::OfferPrice(450), 360);
    EXPECT_EQ(UIPanel_Activity_MoonEnd::OfferPrice(31), 25);
    EXPECT_FLOAT_EQ(UIPanel_Activity_MoonProgress::TrackWidth(12) + 12, 1644);

    // Spins are counted from 0. The first is the dear one at 170, and the next three cost 20, 40
    // and 80.
    int total = 0;
    for (int spin = 0; spin < 4; ++spin)
        total += ActivitySystem_Moon::EndDoubleSpinCost(spin);
    EXPECT_EQ(total, 170 + 20 + 40 + 80);
    EXPECT_EQ(ActivitySystem_Moon::EndDoubleSpinCost(4), 160);
    // The doubling stops at 320. Without that ceiling spin 9 would cost 20 times 2 to the 8th, or
    // 5120.
    EXPECT_EQ(ActivitySystem_Moon::EndDoubleSpinCost(9), 320);
    // The marks go to the first three places of the drawn order, here 7, 2 and 9, while 0 and 1
    // stay unmarked. If the order has fewer than three places, as below, each of them is marked.
    const auto marks = ActivitySystem_Moon::EndDoubleMarks({7, 2, 9, 0, 1}, 10, 10);
    EXPECT_EQ(std::count(marks.begin(), marks.end(), true), 3);
    EXPECT_TRUE(marks[7] && marks[2] && marks[9]);
    const auto few = ActivitySystem_Moon::EndDoubleMarks({1, 0}, 2, 10);
    EXPECT_EQ(std::count(few.begin(), few.end(), true), 2);

    // Ten pips for a track of six tiers: 0 to 4 and the last show, and the last lights only at the end.
    std::string shown, lit;
    // The arguments are the pip, the number of pips, the tiers done and the tiers in all. With
    // five of six done, the last pip is shown as the goal but stays dark.
    for (int pip = 0; pip < 10; ++pip) {
        const auto look = Component_Kivo_EventBar::PipState(pip, 10, 5, 6);
        shown += look.shown ? '1' : '0';
        lit += look.lit ? '1' : '0';
    }
    EXPECT_EQ(shown, "1111100001");
    EXPECT_EQ(lit, "1111100000");
    EXPECT_TRUE(Component_Kivo_EventBar::PipState(9, 10, 6, 6).lit);

    // The terms do not follow the names of the targets: Garden leads to the term for garden and
    // level, while Level and GardenAndEvent share the plain garden one. A change to the mapping
    // has to be checked pair by pair.
    for (const auto& [target, term] : std::vector<std::pair<RewardTargetType, std::string>>{
             {RewardTargetType::Event, "Script/Event/GotoEventLevel"},
             {RewardTargetType::Garden, "Script/Event/GotoGardenAndLevel"},
             {RewardTargetType::Level, "Script/Event/GotoGarden"},
             {RewardTargetType::GardenAndEvent, "Script/Event/GotoGarden"}})
        EXPECT_EQ(UIPanel_Activity_MoonEventPack::TargetTerm(static_cast<int>(target)), term);
}

TEST_F(LiveEventLevel, TheEndPanelOffersTheFirstMissedTierAndWalksOnWithEachPurchase) {
    const std::vector<int> thresholds = {10, 20, 30, 40, 50, 60, 70, 80, 90, 100};
    // 75 points complete the seven tiers from 10 to 70, so the first missed one is index 7, with
    // the threshold 80.
    const auto record = Record(thresholds, 75);
    // The pass rewards are stored as two comma-separated lists, names and amounts, matched by
    // position. Each has ten entries to go with the ten thresholds.
    MMUtils::SetString(ActivitySystem_Moon::SaveID_event_goldpass_name,
                       "Energy_1,Energy_1,Energy_1,Energy_1,Energy_1,Energy_1,Energy_1,Energy_1,Energy_1,Energy_1");
    MMUtils::SetString(ActivitySystem_Moon::SaveID_event_goldpass_num, "1,1,1,1,1,1,1,1,1,1");
    MMUtils::SetString(ActivitySystem_Moon::SaveID_event_priceInfo, "False,53,600");
    Play("give gems 2000");
    const auto panel =
        Open<UIPanel_Activity_MoonEnd>(MakeShared<UIPanelData_Activity_MoonEnd>(record, UIShowLayer::Popup));
    ASSERT_TRUE(panel);
    // The offer begins at the first tier not reached, and 240 is its price after the discount of
    // one fifth on 300.
    EXPECT_EQ(panel->index, 7);
    EXPECT_EQ(panel->purchaseCost, 240);
    // Opening the panel is enough to mark the offer as seen in the record; no purchase is needed.
    EXPECT_TRUE(record->m_hasUserSeenEventUpSellPopup);
    EXPECT_TRUE(ActivitySystem_Moon::Instance()->isOpenEndPanel);

    const int gems = Currencies::Premium();
    panel->ClickBuyBtn();
    Play("wait 1");
    EXPECT_EQ(Currencies::Premium(), gems - 240);
    EXPECT_EQ(panel->index, 8);
    // Two more purchases cover indexes 8 and 9, the last missed tiers. After them nothing is left
    // to offer, so the panel notes the award and hides its collect button.
    for (int i = 0; i < 2; ++i) {
        panel->ClickBuyBtn();
        Play("wait 1");
    }
    EXPECT_TRUE(panel->hasItemBeenAwarded);
    EXPECT_TRUE(ActivitySystem_Moon::Instance()->isBuyExtraReward);
    EXPECT_FALSE(panel->collectBtn->IsActiveSelf());
}

// The second entry has no item and is skipped. The third has an unreadable number but is kept with
// an amount of 0. That leaves four usable entries for three places, so Stone_2_Root is left out.
TEST_F(LiveEventLevel, TheGoalRewardTakesTheFirstThreeUsableEntriesAndPaysEachUnitOnce) {
    StartEvent(R"({"goal_reward":[{"item":"Energy_1","num":2},{"num":1},{"item":"Wood_2","num":"x"},
                                  {"item":"Fruit_3","num":1},{"item":"Stone_2_Root","num":1}]})");
    const auto moon = ActivitySystem_Moon::Instance();
    const auto& rewards = moon->GetFinishEventGoalReward();
    ASSERT_TRUE(rewards[0] && rewards[1] && rewards[2]);
    // Name and amount are joined without a separator: "Energy_12" is Energy_1 with an amount of 2,
    // and "Wood_20" is Wood_2 with 0.
    EXPECT_EQ(rewards[0]->PrefabName() + ToText(rewards[0]->Num()), "Energy_12");
    EXPECT_EQ(rewards[1]->PrefabName() + ToText(rewards[1]->Num()), "Wood_20");
    EXPECT_EQ(rewards[2]->PrefabName() + ToText(rewards[2]->Num()), "Fruit_31");

    // At home each unit comes as an orb of its own, with a dialog of its own.
    moon->GiveGoalReward();
    // The amounts 2, 0 and 1 add up to three units. The entry with 0 is in the list but pays
    // nothing.
    EXPECT_EQ(CloseRewardDialogs(), 3);
    Play("expect /counts/Loot_Orb_1_Root 3");

    // A value of the wrong kind gives three empty places, and the rewards read from the earlier
    // document must not linger in them.
    StartEvent(R"({"goal_reward":"not a list"})");
    for (const auto& reward : moon->GetFinishEventGoalReward())
        EXPECT_FALSE(reward);
}

TEST_F(LiveEventLevel, EventPacksAreOfferedOnlyWhenSwitchedOnTimedAndFilled) {
    // The target is matched by exact case: "event" means the event, but "Event" is not recognised
    // and falls back to the garden. The amount may be a number or text. The fourth item, which
    // names no target, is not among the three that the pack ends up with.
    const std::string items = R"("items":[{"item":"Event_Moonstone","num":30,"target":"event"},
                                          {"item":"Wood_2","num":"2","target":"Event"},
                                          {"item":"Fruit_3","num":1,"target":"garden&event"},
                                          {"item":"Energy_1","num":1}])";
    struct Case {
        std::string pack;
        bool offered;
        int seconds;
    };
    // A missing "active" counts as switched on, and only the 0 switches the pack off. The time may
    // be text or a number. A pack that is off, has a time that cannot be read, has no items or has
    // no payID is refused, and the time then falls back to the default of 7200 seconds.
    const std::vector<Case> cases = {
        {R"({"payID":"75","time":"3600",)" + items + "}", true, 3600},
        {R"({"active":1,"payID":"75","time":3600,)" + items + "}", true, 3600},
        {R"({"active":0,"payID":"75","time":"3600",)" + items + "}", false, 7200},
        {R"({"payID":"75","time":"soon",)" + items + "}", false, 7200},
        {R"({"payID":"75","time":"3600"})", false, 7200},
        {R"({"time":"3600",)" + items + "}", false, 7200},
    };
    const auto moon = ActivitySystem_Moon::Instance();
    for (const Case& test : cases) {
        SCOPED_TRACE(test.pack);
        StartEvent(R"({"event_pack3_key":"event_pack3","event_pack3":)" + test.pack + "}");
        int seconds = 0;
        const auto pack = moon->GetEventPack2Defination(seconds);
        EXPECT_EQ(static_cast<bool>(pack), test.offered);
        EXPECT_EQ(seconds, test.seconds);
        // The document fills only event_pack3, which GetEventPack2Defination reads. The other pack
        // must stay empty and not borrow it.
        EXPECT_FALSE(moon->GetEventPackDefination());
        if (!pack)
            continue;
        EXPECT_EQ(pack->SaveID, "event_pack3");
        ASSERT_EQ(pack->BundleItems.size(), 3u);
        EXPECT_EQ(pack->BundleItems[0].RewardTarget, RewardTargetType::Event);
        EXPECT_EQ(pack->BundleItems[1].RewardTarget, RewardTargetType::Garden);
        EXPECT_EQ(pack->BundleItems[1].Amount, 2);
        EXPECT_EQ(pack->BundleItems[2].RewardTarget, RewardTargetType::GardenAndEvent);
    }

    // custom_data is a JSON text inside a JSON string, which is why its quotes are escaped. It has
    // to be parsed a second time to reach the icons.
    StartEvent(R"({"custom_data":"{\"event_gacha_icon\":\"Treasure_Chest_1\",\"event_countdown_lefticon\":\"A\"}"})");
    EXPECT_EQ(moon->GetEventGachaIconPrefabName(), "Treasure_Chest_1");
    EXPECT_EQ(moon->GetEvenPack4IconPrefabName(), "");
    // The document names only the left icon. The old text in the right one has to be cleared, not
    // kept.
    std::string left, right = "stale";
    moon->GetEventCountDownPrefabName(left, right);
    EXPECT_EQ(left + "|" + right, "A|");
}

TEST_F(LiveEventLevel, TheVaultSellsItsFourCardsAndTheFirstIsFreeOnlyWhenDue) {
    // Without a stored date the first card is due, so the first purchase below is free.
    CampKeys::DeleteKey(ActivitySystem_Moon::MMKey_CanCollectFreeDate);
    StartEvent("{}");
    Play("give gems 1000");
    const auto moon = ActivitySystem_Moon::Instance();
    moon->RefreshActivity_ColorBubble();
    std::string cards;
    for (const auto& card : moon->moonActivityShopDefinitionArray)
        cards += Concat(card->PackPrefabName(), ":", card->BaseCost(), " ");
    // The names are the icon prefix followed by the card's place. The first card keeps its base
    // price of 8 even while it is free, so whether it is free is decided at the purchase.
    EXPECT_EQ(cards, "Moon_Vault_1:8 Moon_Vault_2:60 Moon_Vault_3:290 Moon_Vault_4:690 ");
    EXPECT_EQ(moon->GetMainReward(2), "Event_Moonstone");
    const auto contents = moon->GetPotentialRewardList(1);
    ASSERT_TRUE(contents);
    EXPECT_FALSE(contents->empty());

    const int gems = Currencies::Premium();
    // Taking the free card costs nothing but starts the wait of three hours, so the next purchase
    // of the same card is paid.
    moon->BuyColorBubbleCard(0);
    EXPECT_EQ(Currencies::Premium(), gems);
    EXPECT_FALSE(moon->CanCollectedFreeCard());
    // Paying for the first card during the wait starts the wait again.
    Play("away 3600");
    moon->BuyColorBubbleCard(0);
    EXPECT_EQ(Currencies::Premium(), gems - 8);
    // One hour of the wait had passed, leaving about 7200 seconds. The paid purchase sets it back
    // to the full 10800.
    EXPECT_NEAR((moon->GetNextFreeCardCanCollectedDateTime() - DateTime::UtcNow()).TotalSeconds(), 10800, 5);
    moon->BuyColorBubbleCard(3);
    EXPECT_EQ(Currencies::Premium(), gems - 8 - 690);
    // Index 4 is just past the last card, so nothing is charged.
    moon->BuyColorBubbleCard(4);
    EXPECT_EQ(Currencies::Premium(), gems - 8 - 690);
    Play("wait 1");
    // The free card and the paid one both arrive, while the purchase outside the range leaves
    // nothing behind.
    Play("expect /counts/Moon_Vault_1 2");
    Play("expect /counts/Moon_Vault_4 1");

    // Without a prefix the cards are empty and nothing is sold.
    StartEvent("{}", "");
    // StartEvent changes only the event, not the vault's cards. Without this refresh the earlier
    // ones would still be there to buy.
    moon->RefreshActivity_ColorBubble();
    for (const auto& card : moon->moonActivityShopDefinitionArray)
        EXPECT_FALSE(card);
    moon->BuyColorBubbleCard(1);
    EXPECT_EQ(Currencies::Premium(), gems - 8 - 690);
}

TEST_F(LiveEventLevel, TheSpinChargesItsRisingPricesAndCollectingShowsEachDoubledReward) {
    Play("give gems 1000");
    const auto record = Record({10, 20, 30, 40, 50, 60, 70, 80, 90, 100}, 75);
    const auto panel =
        Open<UIPanel_Activity_MoonDoubleReward>(MakeShared<UIPanelData_Activity_MoonDoubleReward>(record));
    ASSERT_TRUE(panel);
    const int gems = Currencies::Premium();
    panel->ClickShuffleBtn();
    panel->ClickShuffleBtn();
    // The first spin costs 170 and the second 20. The marks are replaced by the second spin and do
    // not add up, so there are still three.
    EXPECT_EQ(Currencies::Premium(), gems - 170 - 20);
    EXPECT_EQ(std::count(panel->doublingVector.begin(), panel->doublingVector.end(), true), 3);

    panel->ClickCollectBtn();
    // Each marked reward has an amount of one and comes with a dialog of its own, hence three.
    EXPECT_EQ(CloseRewardDialogs(), 3);
    EXPECT_FALSE(UIManager::Instance()->ContainesUI("Kivo/UIPanel_Activity_MoonDoubleReward"));
}

// The marks are drawn from the game's seeded chance, so that a seeded run spins alike at any time of day.
TEST_F(LiveEventLevel, TheSpinsMarksFollowTheSeedWhateverTheClock) {
    Play("give gems 1000");
    const auto panel = Open<UIPanel_Activity_MoonDoubleReward>(
        MakeShared<UIPanelData_Activity_MoonDoubleReward>(Record({10, 20, 30, 40, 50, 60, 70, 80, 90, 100}, 75)));
    ASSERT_TRUE(panel);
    std::vector<std::vector<bool>> spun;
    // The two waits differ, so marks that depended on the clock would be likely to differ as well.
    for (const char* wait : {"wait 0.1", "wait 7.3"}) {
        Play(wait);
        // The seed is set right before the spin, so nothing that draws a number during the wait
        // can shift the sequence. Equal marks also show that the second spin does not depend on
        // the first.
        Random::Seed(41);
        panel->ClickShuffleBtn();
        spun.push_back(panel->doublingVector);
    }
    EXPECT_EQ(spun[0], spun[1]);
}

// Short of gems for a respin, the player goes to the gem shop and on into a level: the spin comes back there with the
// marks and the price it had, instead of opening in the camp being left and closing with it unseen.
TEST_F(LiveEventLevel, ASpinShortOfGemsComesBackInTheNextAreaWithItsMarks) {
    // 180 gems pay for the first spin at 170 and leave 10, too few for the second at 20. The
    // assertion below stops the test if the player started with so many that a respin could be
    // paid.
    if (Currencies::Premium() < 180)
        Play("give gems " + ToText(180 - Currencies::Premium()));
    const auto record = Record({10, 20, 30, 40, 50, 60, 70, 80, 90, 100}, 75);
    const auto panel =
        Open<UIPanel_Activity_MoonDoubleReward>(MakeShared<UIPanelData_Activity_MoonDoubleReward>(record));
    ASSERT_TRUE(panel);
    panel->ClickShuffleBtn();
    const std::vector<bool> marks = panel->doublingVector;
    const int gems = Currencies::Premium();
    ASSERT_LT(gems, 20);
    // The refused spin takes no gems. It leads to the shop question that the next step confirms.
    panel->ClickShuffleBtn();
    EXPECT_EQ(Currencies::Premium(), gems);
    Play("wait 1\npress Confirm\nwait 1");
    EXPECT_FALSE(UIManager::Instance()->ContainesUI("Kivo/UIPanel_Activity_MoonDoubleReward"));

    // A level is entered as its button does: the panels close, then the level loads.
    UIManager::Instance()->CloseAllUI();
    Game::Instance()->LoadLevel("Level_1_1");
    Play("settle\nwait 1");
    EXPECT_EQ(Game::CurrentLevelID(), "Level_1_1");
    const auto back = Scenes::FindComponent<UIPanel_Activity_MoonDoubleReward>();
    ASSERT_TRUE(back);
    // Only the paid spin counts. The refused one leaves the marks and the price of 20 untouched.
    EXPECT_EQ(back->spinCount, 1);
    EXPECT_EQ(back->doublingVector, marks);
    EXPECT_EQ(back->purchaseCost, 20);
}

// The game ends after a paid spin, before its prize is collected: the next run brings the spin back with its marks and
// price, counted as one spin, and collecting it pays the three marked rewards once. Then it is gone for good.
TEST_F(LiveEventLevel, APaidSpinThatARunLeftComesBackInTheNext) {
    Play("give gems 300");
    const auto record = Record({10, 20, 30, 40, 50, 60, 70, 80, 90, 100}, 75);
    // The event ended two hours ago and its upsell is marked as seen, so the double-reward panel
    // can come up by itself. The test waits for it and does not open it.
    record->m_timeOfEventEnd = (DateTime::UtcNow() - TimeSpan::FromHours(2)).ToUnixTimeSeconds();
    record->m_hasUserSeenEventUpSellPopup = true;
    SaveData_PlayerData data;
    // The record goes in through loaded player data, as a saved event would, and not straight into
    // a panel.
    SaveData_EventList::Hand(data, {record});
    LoadedRecordTestDoor::LoadEvents(data);
    CloseSelfOpeningOffers();
    Play("wait 3");
    const auto panel = Scenes::FindComponent<UIPanel_Activity_MoonDoubleReward>();
    ASSERT_TRUE(panel);
    panel->ClickShuffleBtn();
    panel->ClickShuffleBtn();
    const std::vector<bool> marks = panel->doublingVector;
    const int gems = Currencies::Premium();

    // What a run keeps in memory is gone with it; the record says the offer was seen.
    const auto restart = [] {
        UIManager::Instance()->CloseAllUI(false, false);
        const auto moon = ActivitySystem_Moon::Instance();
        // The price and the marks kept in memory are emptied here, so whatever the panel shows
        // afterwards cannot have come from them.
        moon->endDoublePanel_purchaseCost = 0;
        moon->endDoublePanel_doublingVector.clear();
    };
    restart();
    EXPECT_TRUE(record->m_hasUserSeenDoubleOffer);
    Play("wait 3");
    const auto back = Scenes::FindComponent<UIPanel_Activity_MoonDoubleReward>();
    ASSERT_TRUE(back);
    // Two spins were paid, but the restored panel counts one. The price still follows the real
    // number of spins: after 170 and 20 the next costs 40. Bringing the panel back takes no gems.
    EXPECT_EQ(back->spinCount, 1);
    EXPECT_EQ(back->doublingVector, marks);
    EXPECT_EQ(back->purchaseCost, 40);
    EXPECT_EQ(Currencies::Premium(), gems);
    back->ClickCollectBtn();
    EXPECT_EQ(CloseRewardDialogs(), 3);
    Play("expect /counts/Life_Orb_1_Root 3");

    // The same restart after collecting must bring nothing back, otherwise the three rewards could
    // be collected again.
    restart();
    Play("wait 3");
    EXPECT_FALSE(UIManager::Instance()->ContainesUI("Kivo/UIPanel_Activity_MoonDoubleReward"));
}

// The in-app message opens the event's offer by its path alone: with no pack it shows neither an unknown price nor
// empty cards nor a clock, and its one button says what it does, which is to close it.
TEST_F(LiveEventLevel, TheOfferOpenedWithoutAPackShowsNoPlaceholderAndItsButtonCloses) {
    const auto manager = UIManager::Instance();
    manager->OpenUIPanel("Kivo/UIPanel_Activity_MoonEventPack", UIShowLayer::Popup, ShowUIType::AddFirst);
    Play("wait 1");
    const auto panel = manager->GetUIByPrefabName("Kivo/UIPanel_Activity_MoonEventPack");
    ASSERT_TRUE(panel);
    std::vector<std::string> shown;
    // Only labels that are visible and hold text are gathered. The match below allows exactly
    // three, so a leftover price or clock would fail as an extra entry.
    for (const Ref<Label>& label : panel->Object()->GetComponentsInChildren<Label>())
        if (label->Object()->IsActiveInHierarchy() && !label->GetText().empty())
            shown.push_back(label->GetText());
    EXPECT_THAT(shown, testing::UnorderedElementsAre(ScriptLocalization::Get("Dialogs/DailyPack_MysteryOffer_Title"),
                                                     ScriptLocalization::Get("Script/ComingSoon"),
                                                     ScriptLocalization::Get("Script/Button_Okay")));
    for (const auto& cell : panel.As<UIPanel_Activity_MoonEventPack>()->eventLevelItemArray)
        EXPECT_FALSE(cell->Object()->IsActiveInHierarchy());
    Play("press buyBtn\n wait 1");
    EXPECT_FALSE(manager->GetUIByPrefabName("Kivo/UIPanel_Activity_MoonEventPack"));
}

// Each card of the event's offer holds its picture, level, name and where the reward goes, in every language: a long
// name over a long destination, as German's, still ends inside the card.
TEST_F(LiveEventLevel, EachCardOfTheOfferHoldsItsTextsInEveryLanguage) {
    StartEvent("{}");
    // The definition made above was given no dates, so an end two days ahead is set here for the
    // offer.
    ZoEventManager::eventDefinition->eventEnd = TimeSystem::ServerUtcNow() + TimeSpan::FromDays(2);
    const auto pack = MakeShared<PremiumCurrencyPackDefinition>("event_pack2", "75", 2.99f);
    pack->BundleItems = {{"Event_Moonstone", BundleItemType::IN_GAME_ITEM, 30, RewardTargetType::Event},
                         {"Life_Orb_2_Root", BundleItemType::IN_GAME_ITEM, 2, RewardTargetType::Garden}};
    for (const TermTables::Language& language : TermTables::Languages()) {
        SCOPED_TRACE(language.code);
        // The language is set before the panel opens, so that its texts are laid out in that
        // language from the start.
        LanguageManager::SetCurrentLangaugeCode(language.code);
        UIManager::Instance()->OpenUIPanel(MakeShared<UIPanelData_Activity_MoonEventPack2>(pack, 0), UIShowLayer::Popup,
                                           ShowUIType::AddFirst);
        Play("wait 1");
        const auto panel = UIManager::Instance()
                               ->GetUIByPrefabName("Kivo/UIPanel_Activity_MoonEventPack")
                               .As<UIPanel_Activity_MoonEventPack>();
        ASSERT_TRUE(panel);
        int cards = 0;
        for (const auto& cell : panel->eventLevelItemArray) {
            if (!cell->Object()->IsActiveInHierarchy())
                continue;
            ++cards;
            // The card's own rectangle on screen is the limit that all other parts of the cell are
            // measured against.
            const Rect card = cell->Object()->Find("Card")->GetComponent<Widget>()->ScreenRect();
            for (const Ref<Widget>& part : cell->Object()->GetComponentsInChildren<Widget>()) {
                const Rect rect = part->ScreenRect();
                // The card itself is skipped, as are parts less than one unit wide, which have
                // nothing visible to hold inside.
                if (part->Object()->Name() == "Card" || rect.Width() < 1)
                    continue;
                // Both rectangles are upright, so if the lowest and highest corners lie inside the
                // card, the whole part does.
                EXPECT_TRUE(card.Contains(rect.min) && card.Contains(rect.max))
                    << part->Object()->Path() << (part.As<Label>() ? " " + part.As<Label>()->GetText() : "");
            }
        }
        // The pack has two items, so two cards must be showing. Without this count the check would
        // pass even if no card had been looked at.
        EXPECT_EQ(cards, 2);
        UIManager::Instance()->CloseAllUI(false, false);
        Play("wait 1");
    }
    // The language is set for the whole game and not for this panel, so it is put back to English
    // at the end.
    LanguageManager::SetCurrentLangaugeCode("en");
}

// The progress panel's pass button shows the pass's price on an orange button while it is for sale; once the pass is
// owned it reads "Active" and stands grey, a state that nothing more is bought from, not a button that offers it.
TEST_F(LiveEventLevel, AnOwnedPassReadsActiveOnAGreyButton) {
    StartEvent("{}");
    // This definition replaces the one from StartEvent but keeps its id, so the current event
    // still matches. It adds what the simple one lacks: a level, a type, tiers, and a running time
    // from one hour ago to one hour ahead.
    LiveEventRO event;
    event.ID = "event_test";
    event.CustomData =
        R"({"event_resource_id":"Event_Moonstone","level_name":"Level_Event_Moon","event_type":"event_test"})";
    const int64_t now = TimeSystem::ServerUtcNow().ToUnixTimeSeconds();
    event.StartDateTimestamp = now - 3600;
    event.EndDateTimestamp = now + 3600;
    for (const int threshold : {10, 30, 60})
        event.RewardData.Tiers.emplace_back(threshold, "Wood_2", 1);
    ZoEventManager::eventDefinition = MakeShared<ZoEventDefinition>(event);
    // The save record is looked up right after this, so the event data has to be stored first.
    ZoEventManager::SaveEventData(event, ZoEventCustomData::Parse(event.CustomData), ZoEventManager::eventDefinition);
    const Shared<SaveData_Event> record = ZoEventManager::GetEventSaveDataForCurrentEvent();
    ASSERT_TRUE(record);
    for (const bool owned : {false, true}) {
        SCOPED_TRACE(owned ? "owned" : "for sale");
        // The flag is set before the panel opens, and the panel is opened anew for each state, so
        // each check sees a button built from the current value.
        record->hasPayPremiumPassPack = owned;
        const auto panel =
            Open<UIPanel_Activity_MoonProgress>(MakeShared<UIPanelData_Activity_MoonProgress>(UIShowLayer::Popup));
        ASSERT_TRUE(panel);
        const Ref<Widget> button = panel->btn_Premium->GetComponent<Widget>();
        // Comparing with the flag checks both directions: the word and the grey must appear when
        // the pass is owned and must be absent while it is for sale.
        EXPECT_EQ(panel->lbl_Premium->GetText() == ScriptLocalization::Get("UI/Btn/Active"), owned);
        EXPECT_EQ(button->GetShading().saturation == 0, owned) << "grey only once owned";
        UIManager::Instance()->CloseAllUI(false, false);
        Play("wait 0.5");
    }
}
