#include "game/core/time/TimeSystem.h"
#include "game/core/time/TimerSystem.h"
#include "game/economy/ads/panels/UIPanel_ADShop.h"
#include "game/economy/ads/panels/UIPanel_TopNoticeBar.h"
#include "game/economy/gifts/LoginRewardSystem.h"
#include "game/persistence/records/files/FeatureRecords.h"
#include "game/persistence/service/ZoSaveLoad.h"
#include "game/services/ads/ADShopSystem.h"
#include "game/services/ads/AdManager.h"
#include "game/services/ads/FlyADSystem.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/text/ScriptLocalization.h"
#include "support/GameFixture.h"

namespace {

class AdShop : public GameTest {
protected:
    void SetUp() override {
        Play("skip-tutorial\n sdk ad finish");
        ADShopSystem::isInitData = false;
        shop = ADShopSystem::Instance();
        shop->lastWatchDateTime = DateTime::MinValue();
        shop->watchADIntervelCD = ADShopSystem::kDefaultCoolDown;
        ADShopSystem::RefreshData(true);
    }

    // The remote pool of tasks set to that JSON, and a new day's tasks drawn from it by a shop last watched long ago.
    void DrawADayFrom(const std::string& pool) {
        Play("sdk remote ad_shop_random_list " + pool + "\n wait 0.1");
        shop->lastWatchDateTime = DateTime::MinValue();
        shop->SaveData();
        ADShopSystem::RefreshData(true);
    }

    // A finished ad for a task, as its row's completion makes it.
    void Watch(const std::string& key) {
        const Shared<ADShop_Task> task = shop->FindTask(key);
        ASSERT_TRUE(task);
        ASSERT_TRUE(shop->OnTaskWatched(key, task->rewardItems));
    }

    // The title of the open rewards panel, "none" without one.
    static std::string RewardsPanelTitle() {
        const Ref<SceneObject> panel = Scenes::Find("UIPanel_RewardsPanel");
        if (!panel || !panel->IsActiveInHierarchy())
            return "none";
        for (const Ref<Label>& label : panel->GetComponentsInChildren<Label>())
            if (label->Object()->Name() == "Title")
                return label->GetText();
        return "none";
    }

    // The watches and the collects of a task as the saves hold them, (-1, -1) without it.
    static std::pair<int, int> SavedCounts(const std::string& key) {
        if (const Shared<SaveData_ADShop> saved = ZoSaveLoad::LoadADShop())
            for (const auto& info : saved->adShopInfoList)
                if (info->taskKey == key)
                    return {info->todayTotalWatchADTimes, info->todayTotalCollectTimes};
        return {-1, -1};
    }

    std::vector<std::string> Keys() const {
        std::vector<std::string> keys;
        for (const auto& [key, task] : *shop->adShopTaskDict)
            keys.push_back(key);
        return keys;
    }

    Ref<ADShopSystem> shop;
};

TEST_F(AdShop, EachDayDrawsFiveFreshTasksFromThePool) {
    ASSERT_TRUE(shop->adShopTaskDict);
    EXPECT_EQ(shop->adShopTaskDict->Count(), ADShopSystem::kTasksPerDay);
    for (const std::string& key : Keys())
        EXPECT_TRUE(shop->adShopRandomDict.ContainsKey(key)) << key;
    const std::string first = Keys()[0];
    Watch(first);

    // Yesterday's shop, saved and read back, gives way to new tasks with no counts.
    shop->lastWatchDateTime = TimeSystem::ServerUtcNow().AddDays(-1);
    shop->SaveData();
    ADShopSystem::RefreshData(true);
    EXPECT_EQ(shop->adShopTaskDict->Count(), ADShopSystem::kTasksPerDay);
    for (const auto& [key, task] : *shop->adShopTaskDict) {
        EXPECT_EQ(task->todayTotalWatchADTimes, 0) << key;
        EXPECT_EQ(task->todayTotalCollectTimes, 0) << key;
    }
    EXPECT_EQ(shop->lastWatchDateTime.Date(), TimeSystem::ServerUtcNow().Date());
}

TEST_F(AdShop, ASmallPoolGivesTheDayAllOfItAndUnknownSavedTasksAreDropped) {
    DrawADayFrom(
        R"({"item2":{"time":1,"limit":1,"bonus1":"Stone_2_Root,1"},"item9":{"time":1,"limit":1,"bonus1":"Stone_2_Root,2"}})");
    EXPECT_EQ(Keys(), (std::vector<std::string>{"item2", "item9"}));

    auto record = MakeShared<SaveData_ADShop>();
    record->lastWatchDateTime = TimeSystem::ServerUtcNow();
    for (const char* key : {"item9", "item4"}) {
        auto info = MakeShared<SaveData_ADShopInfo>();
        info->taskKey = key;
        info->todayTotalWatchADTimes = 1;
        record->adShopInfoList.push_back(info);
    }
    ZoSaveLoad::SaveADShop(record);
    ADShopSystem::RefreshData(true);
    EXPECT_EQ(Keys(), (std::vector<std::string>{"item9"}));
    EXPECT_EQ(shop->FindTask("item9")->todayTotalWatchADTimes, 1);
}

TEST_F(AdShop, ATaskPaysEveryRoundOfWatchesUpToItsLimit) {
    // item1 of the content: two watches a payout, twice a day.
    DrawADayFrom(R"({"item1":{"time":2,"limit":2,"bonus1":"Stone_2_Root,2"}})");
    const Shared<ADShop_Task> task = shop->FindTask("item1");
    ASSERT_TRUE(task);
    const int expectedCollects[] = {0, 1, 1, 2, 2};
    const int shownCounts[] = {1, 0, 1, 2, 2};
    // A payout's rewards panel is titled with the shop's progress line, in the player's language.
    const std::string tip = ScriptLocalization::Get("Script/RV_Progess");
    ASSERT_EQ(tip, "Ten videos earn a bonus:");
    for (int watch = 0; watch < 5; ++watch) {
        SCOPED_TRACE(watch + 1);
        Watch("item1");
        Play("wait 0.5");
        EXPECT_EQ(task->todayTotalCollectTimes, expectedCollects[watch]);
        EXPECT_EQ(task->ShownWatchCount(), shownCounts[watch]);
        // The saves hold the counts of each watch and payout at once: a start after a kill neither pays the round
        // again nor loses a watch.
        EXPECT_EQ(SavedCounts("item1"), std::pair(watch + 1, expectedCollects[watch]));
        const bool paid = watch == 1 || watch == 3;
        EXPECT_EQ(RewardsPanelTitle(), paid ? tip : "none");
        UIManager::Instance()->CloseAllUI();
        Play("settle");
    }
    EXPECT_TRUE(task->IsFinished());
    EXPECT_TRUE(ADShopSystem::IsTodayAllCollected());
    // The watch just made starts the cool-down.
    EXPECT_FALSE(shop->CanWatch(*task));
}

TEST_F(AdShop, TheCoolDownIsRemoteAboveOne) {
    for (const auto& [remote, seconds] : {std::pair{"1", 300}, std::pair{"60", 60}}) {
        SCOPED_TRACE(remote);
        shop->watchADIntervelCD = ADShopSystem::kDefaultCoolDown;
        Play(Concat("sdk remote ad_shop_cd ", remote, "\n wait 0.1"));
        ADShopSystem::RefreshData(false);
        EXPECT_EQ(shop->watchADIntervelCD, seconds);
    }
}

// Before the server's clock is known the shop has no task: its message takes the list's place. The open page's forced
// refresh once the clock is known, as at midnight, shows the day's rows without it.
TEST_F(AdShop, TheMessageWithoutTasksGivesWayToTheListOnceTheClockIsKnown) {
    Play("sdk offline");
    TimerSystem::ResetForTests();
    UIManager::Instance()->ShowUI(MakeShared<UIPanelData_DailyActivity>(true, 1));
    Play("wait 1.2");
    const Ref<UIPanel_ADShop> page = Scenes::FindComponent<UIPanel_ADShop>();
    ASSERT_TRUE(page);
    const Ref<SceneObject> list = page->GetComponentInChildren<ScrollView>(true)->Object();
    Ref<SceneObject> message;
    for (const Ref<Label>& label : page->GetComponentsInChildren<Label>(true))
        if (label->Object()->Name() == "Empty")
            message = label->Object();
    ASSERT_TRUE(message);
    EXPECT_TRUE(message->IsActiveInHierarchy());
    EXPECT_FALSE(list->IsActiveInHierarchy());
    EXPECT_TRUE(page->Items().empty());

    Play("sdk online");
    TimerSystem::Function_GetServerUtc({});
    Play("wait 1");
    ASSERT_TRUE(TimeSystem::IsGetServerSuccess());
    page->RefreshUIItems(true);
    EXPECT_FALSE(message->IsActiveInHierarchy());
    EXPECT_TRUE(list->IsActiveInHierarchy());
    EXPECT_EQ(Lists::Count(page->Items()), ADShopSystem::kTasksPerDay);
}

// The shop's tasks are drawn in each start of the game: a second start in one process, whose first start drew its own,
// draws them again as the panel opens, where it would show that there are no videos to watch.
TEST(AdShopStarts, ASecondStartInOneProcessDrawsItsOwnTasks) {
    for (int start = 1; start <= 2; ++start) {
        SCOPED_TRACE(start);
        LaunchOptions options;
        options.dataFolder = Application::DataFolder() / ToText(start);
        std::filesystem::create_directories(options.dataFolder);
        options.Apply();
        Session session(options, 1, std::nullopt);
        session.Settle();
        ADShopSystem::RefreshData();
        const Ref<ADShopSystem> shop = ADShopSystem::Instance();
        ASSERT_TRUE(shop->adShopTaskDict);
        EXPECT_EQ(shop->adShopTaskDict->Count(), ADShopSystem::kTasksPerDay);
        Engine::EndWorld();
    }
}

using NoticeBar = AdShop;

TEST_F(NoticeBar, EachSourcePaysOnceAndTheOfferIsForgotten) {
    DrawADayFrom(R"({"item1":{"time":2,"limit":2,"bonus1":"Stone_2_Root,2"}})");
    const Ref<FlyADSystem> fly = FlyADSystem::Instance();
    fly->ResetForTests();
    fly->LoadFlyADData_Garden();
    const int gardenWatches = fly->TodayWatchCountInGarden;

    AdManager::SetBoatADProgressCount(9);
    const struct {
        AdManager::ADFailLoadEvent offer;
    } offers[] = {
        {{"Stone_2_Root,2", "item1", ADTag::ADShop}},       // counts the first watch only
        {{"Stone_2_Root,2", "item1", ADTag::ADShop}},       // the second watch pays
        {{"Premium_1_Root,1", "bottle2", ADTag::BottleAD}}, // progress 10
        {{"Premium_1_Root,1", "bottle1", ADTag::BottleAD}}, // stays at 10
        {{"Magic_Coin_2_Root,3", "", ADTag::FlyAD_Event}},  // paid in the camp as the camp's
    };
    for (const auto& [offer] : offers) {
        SCOPED_TRACE(offer.para);
        AdManager::AddFailEvent(offer);
        AdManager::OnHandleAdLoad("2");
        Play("settle\n expect /panels/0 Kivo/UIPanel_TopNoticeBar\n press UIPanel_TopNoticeBar/Watch\n wait 2");
        UIManager::Instance()->CloseAllUI();
        // A further loaded ad offers nothing again.
        AdManager::OnHandleAdLoad("2");
        Play("settle");
        Ref<PopupUIBase> bar;
        EXPECT_FALSE(UIManager::Instance()->TryGetUI("Kivo/UIPanel_TopNoticeBar", bar));
    }
    EXPECT_EQ(shop->FindTask("item1")->todayTotalWatchADTimes, 2);
    EXPECT_EQ(shop->FindTask("item1")->todayTotalCollectTimes, 1);
    EXPECT_EQ(AdManager::BoatADProgressCount(), AdManager::BoatRewardTimes);
    EXPECT_EQ(fly->TodayWatchCountInGarden, gardenWatches + 1);
}

TEST(AdOffer, TheRefusedOfferReadsEachNameAndCountAndLeavesOutTheRest) {
    const struct {
        const char* text;
        std::vector<RewardLine> rewards;
    } cases[] = {
        {"Stone_2_Root,2;Premium_1_Root,1", {{"Stone_2_Root", 2}, {"Premium_1_Root", 1}}},
        {"broken;Magic_Coin_2_Root,3,9", {{"Magic_Coin_2_Root", 3}}},
        {"Life_Orb_2_Root,many", {{"Life_Orb_2_Root", 0}}},
        {";;", {}},
        {"", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(AdManager::GetPlayAdReward({c.text, "", ADTag::BottleAD}), c.rewards);
    }
}

TEST_F(NoticeBar, ClosingForgetsTheOffer) {
    AdManager::AddFailEvent({"Premium_1_Root,1", "bottle1", ADTag::BottleAD});
    AdManager::OnHandleAdLoad("2");
    Play("settle\n press UIPanel_TopNoticeBar/Close\n settle");
    AdManager::OnHandleAdLoad("2");
    Play("settle");
    Ref<PopupUIBase> bar;
    EXPECT_FALSE(UIManager::Instance()->TryGetUI("Kivo/UIPanel_TopNoticeBar", bar));
    EXPECT_EQ(AdManager::BoatADProgressCount(), 0);
}

} // namespace
