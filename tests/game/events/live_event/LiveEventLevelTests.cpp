#include "game/economy/catalog/BundleItem.h"
#include "game/economy/currency/Currencies.h"
#include "game/events/live/Component_Kivo_EventBar.h"
#include "game/events/live/EventPanelData.h"
#include "game/events/live_event/UIPanel_Activity_MoonDoubleReward.h"
#include "game/events/live_event/UIPanel_Activity_MoonEnd.h"
#include "game/events/live_event/UIPanel_Activity_MoonEventPack.h"
#include "game/events/live_event/UIPanel_Activity_MoonProgress.h"
#include "game/events/live_event/UIPanel_BuyFindTreasureGoldPass.h"
#include "game/events/maps/ActivitySystem_Moon.h"
#include "game/persistence/records/player/SaveData_Event.h"
#include "game/persistence/stores/MMUtils.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/text/ScriptLocalization.h"
#include "support/GameFixture.h"

namespace {

using PointsReward = ActivitySystem_Moon::PointsReward;

class LiveEventLevel : public GameTest {
protected:
    LiveEventLevel() { Play("skip-tutorial"); }

    static Shared<SaveData_Event> Record(const std::vector<int>& thresholds, int points) {
        const auto record = MakeShared<SaveData_Event>();
        record->m_eventId = "event_test";
        record->m_eventProgress = points;
        record->m_rewardProgressThresholds = thresholds;
        for (size_t i = 0; i < thresholds.size(); ++i) {
            record->m_rewardIds.push_back("Life_Orb_1_Root");
            record->m_rewardCounts.push_back(1);
        }
        return record;
    }

    template <class Panel>
    Ref<Panel> Open(const Shared<ModalDialogDefinition>& record) {
        UIManager::Instance()->ShowUI(record);
        Play("wait 1");
        return Scenes::FindComponent<Panel>();
    }
};

} // namespace

TEST_F(LiveEventLevel, PassPricesComeFromTheRemoteValuesWithTheirDefaults) {
    struct Case {
        const char* eventPass;
        const char* miniPass;
        std::vector<std::pair<std::string, PackRemoteConfigPriceInfo>> expected;
        PackRemoteConfigPriceInfo mini;
    };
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
        Play(Format("sdk remote event_pass \"{0}\"", Text::Replace(test.eventPass, "\"", "\\\"")));
        Play(Format("sdk remote minievent_pass \"{0}\"", Text::Replace(test.miniPass, "\"", "\\\"")));
        moon->GetRemoteConfigPassPrice();
        ASSERT_EQ(moon->specialPackRemoteConfigPriceInfo_event.Count(), static_cast<int>(test.expected.size()));
        for (const auto& [id, price] : test.expected)
            EXPECT_EQ(moon->specialPackRemoteConfigPriceInfo_event.Get(id), price) << id;
        EXPECT_EQ(moon->packRemoteConfigPriceInfo_minievent(), test.mini);
    }
}

TEST_F(LiveEventLevel, TiersCountWhatIsCompleteAndTheBarStopsShortOfEachThreshold) {
    struct Case {
        std::vector<int> thresholds;
        int points;
        int level;
        float bar;
    };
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
        int points = -1;
        int level = -1;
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
    MMUtils::DeleteKey(ActivitySystem_Moon::MMKey_CanCollectFreeDate);
    moon->RefreshFreeCardCanCollectedDateTime();
    EXPECT_TRUE(moon->CanCollectedFreeCard());

    moon->SaveData_FreeCardCanCollectedDateTime();
    EXPECT_FALSE(moon->CanCollectedFreeCard());
    const TimeSpan wait = moon->GetNextFreeCardCanCollectedDateTime() - DateTime::UtcNow();
    EXPECT_NEAR(wait.TotalSeconds(), 10800, 5);

    moon->MinusOneHourFreeCardCanCollectedTime();
    EXPECT_NEAR((moon->GetNextFreeCardCanCollectedDateTime() - DateTime::UtcNow()).TotalSeconds(), 7200, 5);
    EXPECT_FALSE(moon->CanShowFreeCardAD());

    Play("away 7300");
    moon->RefreshFreeCardCanCollectedDateTime();
    EXPECT_TRUE(moon->CanCollectedFreeCard());
}

TEST_F(LiveEventLevel, WithoutALiveEventTheVaultPacksAndGoalRewardAreEmpty) {
    const auto moon = ActivitySystem_Moon::Instance();
    moon->RefreshActivity_ColorBubble();
    for (const auto& card : moon->moonActivityShopDefinitionArray)
        EXPECT_FALSE(card);
    moon->BuyColorBubbleCard(0);
    moon->BuyColorBubbleCard(7);
    EXPECT_EQ(moon->GetMainReward(0), "");
    EXPECT_FALSE(moon->GetPotentialRewardList(1));
    for (const auto& reward : moon->GetFinishEventGoalReward())
        EXPECT_FALSE(reward);
    int seconds = 0;
    EXPECT_FALSE(moon->GetEventPackDefination(seconds));
    EXPECT_EQ(seconds, ActivitySystem_Moon::kDefaultPackSeconds);
    EXPECT_EQ(moon->GetEventGachaIconPrefabName(), "");
    EXPECT_EQ(moon->GetEventPackEndDateTime(), DateTime::MinValue());
    std::string left = "x", right = "y";
    moon->GetEventCountDownPrefabName(left, right);
    EXPECT_EQ(left + right, "");
}

TEST_F(LiveEventLevel, TheGoldPassDialogShowsItsFirstModeAndRunsItsCallbacksInOrder) {
    struct Case {
        bool buy, info, task;
        bool mission, goldPass, buyButton, confirm;
    };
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
        UIManager::Instance()->CloseAllUI(false, false);
        Play("wait 1");
    }

    std::vector<std::string> calls;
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
    EXPECT_THAT(calls, testing::ElementsAre("buy open", "quit open"));
    EXPECT_FALSE(UIManager::Instance()->ContainesUI("Kivo/UIPanel_BuyFindTreasureGoldPass"));
}

TEST_F(LiveEventLevel, EndOfferSpinAndBarFollowTheirTables) {
    EXPECT_EQ(UIPanel_Activity_MoonEnd::OfferPrice(300), 240);
    EXPECT_EQ(UIPanel_Activity_MoonEnd::OfferPrice(450), 360);
    EXPECT_EQ(UIPanel_Activity_MoonEnd::OfferPrice(31), 25);
    EXPECT_FLOAT_EQ(UIPanel_Activity_MoonProgress::TrackWidth(12) + 12, 1644);

    int total = 0;
    for (int spin = 0; spin < 4; ++spin)
        total += UIPanel_Activity_MoonDoubleReward::SpinCost(spin);
    EXPECT_EQ(total, 170 + 20 + 40 + 80);
    EXPECT_EQ(UIPanel_Activity_MoonDoubleReward::SpinCost(4), 160);
    EXPECT_EQ(UIPanel_Activity_MoonDoubleReward::SpinCost(9), 320);
    const auto marks = UIPanel_Activity_MoonDoubleReward::DoubledMarks({7, 2, 9, 0, 1}, 10, 10);
    EXPECT_EQ(std::count(marks.begin(), marks.end(), true), 3);
    EXPECT_TRUE(marks[7] && marks[2] && marks[9]);
    const auto few = UIPanel_Activity_MoonDoubleReward::DoubledMarks({1, 0}, 2, 10);
    EXPECT_EQ(std::count(few.begin(), few.end(), true), 2);

    // Ten pips for a track of six tiers: 0 to 4 and the last show, and the last lights only at the end.
    std::string shown, lit;
    for (int pip = 0; pip < 10; ++pip) {
        const auto look = Component_Kivo_EventBar::PipState(pip, 10, 5, 6);
        shown += look.shown ? '1' : '0';
        lit += look.lit ? '1' : '0';
    }
    EXPECT_EQ(shown, "1111100001");
    EXPECT_EQ(lit, "1111100000");
    EXPECT_TRUE(Component_Kivo_EventBar::PipState(9, 10, 6, 6).lit);

    for (const auto& [target, term] : std::vector<std::pair<RewardTargetType, std::string>>{
             {RewardTargetType::Event, "Script/Event/GotoEventLevel"},
             {RewardTargetType::Garden, "Script/Event/GotoGardenAndLevel"},
             {RewardTargetType::Level, "Script/Event/GotoGarden"},
             {RewardTargetType::GardenAndEvent, "Script/Event/GotoGarden"}})
        EXPECT_EQ(UIPanel_Activity_MoonEventPack::TargetTerm(static_cast<int>(target)), term);
}

TEST_F(LiveEventLevel, TheEndPanelOffersTheFirstMissedTierAndWalksOnWithEachPurchase) {
    const std::vector<int> thresholds = {10, 20, 30, 40, 50, 60, 70, 80, 90, 100};
    const auto record = Record(thresholds, 75);
    MMUtils::SetString(ActivitySystem_Moon::SaveID_event_goldpass_name,
                       "Energy_1,Energy_1,Energy_1,Energy_1,Energy_1,Energy_1,Energy_1,Energy_1,Energy_1,Energy_1");
    MMUtils::SetString(ActivitySystem_Moon::SaveID_event_goldpass_num, "1,1,1,1,1,1,1,1,1,1");
    MMUtils::SetString(ActivitySystem_Moon::SaveID_event_priceInfo, "False,53,600");
    Play("give gems 2000");
    const auto panel =
        Open<UIPanel_Activity_MoonEnd>(MakeShared<UIPanelData_Activity_MoonEnd>(record, UIShowLayer::Popup));
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->index, 7);
    EXPECT_EQ(panel->purchaseCost, 240);
    EXPECT_TRUE(record->m_hasUserSeenEventUpSellPopup);
    EXPECT_TRUE(ActivitySystem_Moon::Instance()->isOpenEndPanel);

    const int gems = Currencies::Premium();
    panel->ClickBuyBtn();
    Play("wait 1");
    EXPECT_EQ(Currencies::Premium(), gems - 240);
    EXPECT_EQ(panel->index, 8);
    for (int i = 0; i < 2; ++i) {
        panel->ClickBuyBtn();
        Play("wait 1");
    }
    EXPECT_TRUE(panel->hasItemBeenAwarded);
    EXPECT_TRUE(ActivitySystem_Moon::Instance()->isBuyExtraReward);
    EXPECT_FALSE(panel->collectBtn->IsActiveSelf());
}
