/*
 * Checks the chest room's daily ad slot: how a chest is drawn, how three watches earn it and what
 * a saved record brings back. The slot keeps its day in static fields, which outlive any single
 * room, so setup resets them and an opened room fills them again from the saves. A test that needs
 * a particular day therefore saves its record first and opens the room afterwards.
 */
#include "game/core/time/TimeSystem.h"
#include "game/economy/gifts/panels/UI_ChestRoom_Item_AD.h"
#include "game/persistence/records/files/FeatureRecords.h"
#include "game/persistence/service/ZoSaveLoad.h"
#include "game/services/ads/AdManager.h"
#include "game/ui/framework/UIManager.h"
#include "support/GameFixture.h"

namespace {

class ChestRoomAd : public GameTest {
protected:
    using Slot = UI_ChestRoom_Item_AD;

    void SetUp() override {
        Play("skip-tutorial\n sdk ad finish");
        // With this flag down, the next room reads the saves again. The fields below are cleared
        // with it, as statics would carry one test's chest and watches into the next.
        Slot::isInitData = false;
        Slot::todayIsCollected = false;
        Slot::todayWatchTimes = 0;
        Slot::todayPrefabName.clear();
        Slot::lastRefreshDateTime = DateTime::MinValue();
    }

    // Returns the first ad slot found in the scene, or an empty reference when the room shows
    // none.
    Ref<Slot> OpenRoom() {
        Play("open Kivo/UIPanel_VictoryChestRoom\n settle");
        const std::vector<Ref<Slot>> slots = Scenes::FindComponents<Slot>();
        return slots.empty() ? Ref<Slot>() : slots.front();
    }
};

// The kind 1 to 4 becomes the letter A to D and the tier becomes the number after T, so (4, 3)
// gives Ad_Chest_D_T3. A kind of 5 is out of range and gives an empty text.
TEST(ChestRoomAdNames, TheDrawsNameTwelveChestsInOrder) {
    EXPECT_EQ(UI_ChestRoom_Item_AD::GetPrefabName(1, 1), "Ad_Chest_A_T1");
    EXPECT_EQ(UI_ChestRoom_Item_AD::GetPrefabName(4, 3), "Ad_Chest_D_T3");
    EXPECT_EQ(UI_ChestRoom_Item_AD::GetPrefabName(5, 1), "");
}

TEST_F(ChestRoomAd, ThreeWatchesTwentySecondsApartGiveTheDaysChest) {
    // The kind is drawn first, then the tier.
    std::vector<std::pair<int, int>> ranges;
    // Notes the bounds asked for and answers the highest value allowed, the upper bound being
    // exclusive: {1, 5} gives 4, hence D, and {1, 4} gives 3, hence T3.
    const auto range = [&ranges](int low, int high) {
        ranges.emplace_back(low, high);
        return high - 1;
    };
    EXPECT_EQ(Slot::GetRandomReward(range), "Ad_Chest_D_T3");
    EXPECT_EQ(ranges, (std::vector<std::pair<int, int>>{{1, 5}, {1, 4}}));

    const Ref<Slot> slot = OpenRoom();
    ASSERT_TRUE(slot);
    ASSERT_FALSE(Slot::todayPrefabName.empty());
    // The day's chest is drawn at random, so it is kept here to compare with the one read back
    // later.
    const std::string chest = Slot::todayPrefabName;
    for (int watch = 1; watch <= 3; ++watch) {
        SCOPED_TRACE(watch);
        slot->ClickWatchAD();
        Play("wait 1");
        EXPECT_EQ(Slot::todayWatchTimes, watch);
        // A tap within the cool-down plays nothing.
        slot->ClickWatchAD();
        Play("wait 1");
        EXPECT_EQ(Slot::todayWatchTimes, watch);
        // Passes the twenty seconds of cool-down, without which the next round's first click would
        // not count.
        Play("away 21");
    }
    EXPECT_TRUE(Slot::todayIsCollected);
    EXPECT_TRUE(slot->ShowsEmptyLook());
    // Saved, and read back by a new showing.
    Slot::isInitData = false;
    // Lowered by hand, so that only the saved record can make it true again.
    Slot::todayIsCollected = false;
    UIManager::Instance()->CloseAllUI();
    Play("settle");
    const Ref<Slot> again = OpenRoom();
    EXPECT_TRUE(Slot::todayIsCollected);
    EXPECT_EQ(Slot::todayPrefabName, chest);
    // Once the chest is collected a further click plays no ad, even with the cool-down over, and
    // the count stays at 3.
    again->ClickWatchAD();
    Play("wait 1");
    EXPECT_EQ(Slot::todayWatchTimes, 3);
}

TEST_F(ChestRoomAd, YesterdaysWatchesGiveWayToANewChest) {
    auto record = MakeShared<SaveData_ChestRoom_ADChest>();
    record->lastWatchDateTime = TimeSystem::ServerUtcNow().AddDays(-1);
    record->todayWatchTimes = 2;
    record->todayPrefabName = "Ad_Chest_A_T1";
    ZoSaveLoad::SaveChestRoomADChest(record);
    ASSERT_TRUE(OpenRoom());
    EXPECT_EQ(Slot::todayWatchTimes, 0);
    EXPECT_FALSE(Slot::todayIsCollected);
    // Only the prefix is checked, because the new draw may land on yesterday's chest again.
    EXPECT_TRUE(Slot::todayPrefabName.starts_with("Ad_Chest_"));
    EXPECT_EQ(Slot::lastRefreshDateTime.Date(), TimeSystem::ServerUtcNow().Date());
}

TEST_F(ChestRoomAd, ADayWithoutAChestOffersNoAd) {
    auto record = MakeShared<SaveData_ChestRoom_ADChest>();
    // A record of today is kept as it is, even with an empty chest name; a date of yesterday would
    // have a new chest drawn instead.
    record->lastWatchDateTime = TimeSystem::ServerUtcNow();
    record->todayPrefabName = "";
    ZoSaveLoad::SaveChestRoomADChest(record);
    const Ref<Slot> slot = OpenRoom();
    ASSERT_TRUE(slot);
    // Announced before the click, as it is the click that raises this error.
    Play("expect-error \"prefabName is null\"");
    slot->ClickWatchAD();
    Play("wait 1");
    EXPECT_EQ(Slot::todayWatchTimes, 0);
    EXPECT_TRUE(slot->ShowsEmptyLook());
}

} // namespace
