#include "game/economy/gifts/DailyChestDefinition.h"
#include "game/economy/gifts/VictoryChestManager.h"
#include "game/economy/gifts/ZoDailyChestView.h"
#include "game/economy/gifts/ZoDailyChestsManager.h"
#include "game/level/Level.h"
#include "game/level/input/CameraManager.h"
#include "game/persistence/records/player/PlayerPartRecords.h"
#include "game/persistence/records/player/SaveData_PlayerData.h"
#include "game/persistence/stores/SaveUtils.h"
#include "game/ui/helpers/FollowArrow.h"
#include "game/world/globals/Globals.h"
#include "game/world/objects/DrawnObject.h"
#include "support/GameFixture.h"
#include "support/SdkFixture.h"

namespace {

class VictoryChests : public GameTest {
protected:
    VictoryChests() {
        Play("skip-tutorial");
        VictoryChestManager::DeleteChestsInventory();
    }
    ~VictoryChests() override { VictoryChestManager::DeleteChestsInventory(); }

    static std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (const VictoryChestVO& slot : VictoryChestManager::chestsInventory)
            names.push_back(slot.m_chestPrefabName);
        return names;
    }
};

} // namespace

TEST(VictoryChestTiers, TheHealedLandOfTheCampChoosesTheTierAboveEachThreshold) {
    const std::vector<std::pair<int, int>> cases{{0, 0}, {199, 0}, {200, 1}, {374, 1}, {375, 2}, {5000, 2}};
    for (const auto& [healed, tier] : cases)
        EXPECT_EQ(VictoryChestManager::TierForHealedLand(healed), tier) << healed;
}

TEST_F(VictoryChests, ChestsFillTheFirstEmptySlotAndAFullRoomRefusesTheNext) {
    for (const char* chest : {"Victory_Chest_T1", "Victory_Chest_T2", "Victory_Chest_T3"})
        VictoryChestManager::AddNewChestToInventory(chest);
    EXPECT_FALSE(VictoryChestManager::IsThereFreeSpace());
    VictoryChestManager::AddNewChestToInventory("Victory_Chest_T1_Big");
    Play(Concat("expect-error \"", VictoryChestManager::kFullRoomError, "\""));
    EXPECT_EQ(Names(), (std::vector<std::string>{"Victory_Chest_T1", "Victory_Chest_T2", "Victory_Chest_T3"}));

    VictoryChestManager::CollectChest(1, false);
    VictoryChestManager::AddNewChestToInventory("Victory_Chest_T1_Big");
    EXPECT_EQ(Names()[1], "Victory_Chest_T1_Big");
    EXPECT_EQ(VictoryChestManager::NumberOfOccupiedSlots(), 3);
}

// One chest unlocks at a time; once its wait is over it counts as ready but still as started, until collected.
TEST_F(VictoryChests, AStartedChestTurnsReadyAfterItsWaitAndLetsTheNextOneStart) {
    VictoryChestManager::AddNewChestToInventory("Victory_Chest_T1");
    VictoryChestManager::AddNewChestToInventory("Victory_Chest_T2");
    const VictoryChestVO& first = VictoryChestManager::chestsInventory[0];
    EXPECT_EQ(first.GetState(), VictoryChestState::Locked);
    EXPECT_TRUE(VictoryChestManager::CanStartUnlocking());

    VictoryChestManager::StartUnlocking(0);
    EXPECT_EQ(first.GetState(), VictoryChestState::Unlocking);
    EXPECT_EQ(first.TimeToUnlockInSeconds(), 3 * 3600);
    EXPECT_FALSE(VictoryChestManager::CanStartUnlocking());

    Play("away 10000");
    EXPECT_EQ(first.GetState(), VictoryChestState::Unlocking);
    VictoryChestManager::SpeedUpByAd(0);
    EXPECT_EQ(first.GetState(), VictoryChestState::Ready);
    EXPECT_EQ(first.TimeToUnlockInSeconds(), 0);
    EXPECT_TRUE(first.IsUnlocking());
    EXPECT_GE(first.GetRemainingTimePercentage(), 1);
    EXPECT_TRUE(VictoryChestManager::CanStartUnlocking());
    EXPECT_EQ(VictoryChestManager::GetChestCurrentlyUnlocking(), std::nullopt);

    // A name that no object has waits for nothing.
    VictoryChestManager::chestsInventory[2].m_chestPrefabName = "No_Such_Chest";
    VictoryChestManager::StartUnlocking(2);
    EXPECT_EQ(VictoryChestManager::chestsInventory[2].GetState(), VictoryChestState::Ready);
}

// The player record always holds three slots, and reads a start in the unit of the format that wrote it.
TEST_F(VictoryChests, TheRecordKeepsThreeSlotsAndReadsOlderStartsAsFileTimes) {
    VictoryChestManager::AddNewChestToInventory("Victory_Chest_T2");
    VictoryChestManager::StartUnlocking(0);
    SaveData_PlayerData record;
    VictoryChestManager::OnSave(record);
    ASSERT_EQ(record.victoryChestsInventory.size(), 3u);
    EXPECT_EQ(record.victoryChestsInventory[1]->m_chestPrefabName, VictoryChestVO::k_Empty);
    EXPECT_FALSE(record.victoryChestsInventory[1]->m_hasStartedUnlocking);
    const int64_t started = record.victoryChestsInventory[0]->m_timeUnlockStarted;

    VictoryChestManager::DeleteChestsInventory();
    VictoryChestManager::OnLoad(record, SaveData_PlayerData::Format);
    EXPECT_EQ(VictoryChestManager::chestsInventory[0].m_chestPrefabName, "Victory_Chest_T2");
    EXPECT_EQ(VictoryChestManager::chestsInventory[0].m_timeUnlockStarted.ToUnixTimeSeconds(), started);

    // Ticks of 100 ns since 1601, as the older form wrote them.
    constexpr int64_t kTicksFrom1601To1970 = 116444736000000000;
    record.victoryChestsInventory[0]->m_timeUnlockStarted = kTicksFrom1601To1970 + started * 10'000'000;
    VictoryChestManager::OnLoad(record, 18);
    EXPECT_EQ(VictoryChestManager::chestsInventory[0].m_timeUnlockStarted.ToUnixTimeSeconds(), started);
}

// The room's ads a day follow the remote configuration, also one that arrives after the room has been looked at.
TEST(VictoryChestAds, TheDailyLimitFollowsEachNewConfiguration) {
    const auto sdk = StartSdk();
    for (const int limit : {3, 0, 5}) {
        sdk->Steer({"remote", "ad_chest_room_limit", ToText(limit)});
        Engine::Step();
        EXPECT_EQ(VictoryChestManager::AdLimitPerDay(), limit);
    }
}

// The plinth's claims are the camp's: the next world's camp is a new player's, whose first chest is due.
TEST(DailyChests, AWorldThatEndsTakesItsCampsClaimsAlong) {
    SaveData_PlayerData record;
    record.timeOfLastDailyChest = DateTimeOffset::UtcNow().ToUnixTimeSeconds();
    record.totalDailyChestsReceived = 7;
    record.numOfTimesPlayerEnteredCamp = 3;
    ZoDailyChestsManager::OnLoad(record, SaveData_PlayerData::Format);
    ASSERT_GT(ZoDailyChestsManager::GetTimeUntilDailyChestUnlocked(), TimeSpan::FromHours(22));
    Engine::EndWorld();
    EXPECT_EQ(ZoDailyChestsManager::GetTotalChestsCollected(), 0);
    EXPECT_FALSE(ZoDailyChestsManager::IsShowLight());
    EXPECT_LT(ZoDailyChestsManager::GetTimeUntilDailyChestUnlocked(), TimeSpan());
}

TEST(DailyChests, TheCycleOfFortyNineChestsStartsOverAfterItsLast) {
    const std::vector<std::pair<int, std::string>> cases{{0, "Chest_Daily_1"},
                                                         {6, "Chest_Daily_7"},
                                                         {48, "Chest_Daily_49"},
                                                         {49, "Chest_Daily_1"},
                                                         {100, "Chest_Daily_3"}};
    for (const auto& [claimed, chest] : cases)
        EXPECT_EQ(DailyChestDefinition::GetChestDefinitionAfterDays(claimed).ChestId, chest) << claimed;
}

// The daily chest stands on its plinth, where its arrow points: a press on the chest's picture, above the plinth's
// own, takes it, and once it is taken the empty air above the plinth is no longer the plinth.
TEST_F(GameTest, ThePressOnTheDailyChestOverItsPlinthTakesIt) {
    Play("skip-tutorial\nfill Dragon_Grass_3_Root 3\nwait 3\nsettle");
    const Ref<DrawnObject> plinth = DrawnObject::GetDefObject(ZoDailyChestsManager::Daily_Chest_Prefab).front();
    const Ref<SceneObject> chest = plinth->GetComponent<ZoDailyChestView>()->Chest;
    ASSERT_TRUE(chest && chest->IsActiveInHierarchy());
    const Bounds picture = Globals::GetTotalBounds(chest);
    const Vec2 top{picture.center.x, picture.Max().y - picture.Size().y * 0.2f};
    const Vec2 pixel = CameraManager::Camera()->WorldToScreenPoint({top, 0}).XY();
    ASSERT_TRUE((Rect{{}, Vec2(Screen::Width(), Screen::Height())}.Contains(pixel)));
    EXPECT_EQ(Globals::GetObjectUnderScreenPoint(pixel.x, pixel.y), plinth);

    Play(Concat("touch ", int(pixel.x), " ", int(Screen::Height() - pixel.y), "\nwait 3"));
    Play("expect /counts/Chest_Daily_1 1");
    Play("wait 1");
    EXPECT_FALSE(chest->IsActiveSelf());
    EXPECT_NE(Globals::GetObjectUnderScreenPoint(pixel.x, pixel.y), plinth);
}

// The first chest that comes due has the arrow pointing at it, once. A chest due from the plinth's first frame, as in a
// camp entered again or started with the chest waiting, is shown as one that came due in play: its picture takes a
// press, and it brings the arrow when no chest had it yet.
TEST_F(GameTest, TheFirstDailyChestHasItsArrowOnceAndAChestDueOnEntryTakesAPress) {
    Play("skip-tutorial");
    SaveUtils::SetBool(ZoDailyChestView::kShownArrowKey, false);
    const auto view = [] {
        return DrawnObject::GetDefObject(ZoDailyChestsManager::Daily_Chest_Prefab)
            .front()
            ->GetComponent<ZoDailyChestView>();
    };
    // Another arrow may point at a patch of fog that can be opened.
    const auto pointedAt = [&] {
        return Lists::Any(Scenes::FindComponents<FollowArrow>(),
                          [&](const Ref<FollowArrow>& arrow) { return arrow->Target() == view()->Chest; });
    };
    Play("fill Dragon_Grass_3_Root 3\n wait 3\n settle");
    ASSERT_TRUE(view()->Chest->IsActiveSelf());
    EXPECT_TRUE(view()->arrowShow);
    EXPECT_TRUE(pointedAt());

    Play("enter Level_1_1\n enter Level_Home\n wait 3\n settle");
    ASSERT_TRUE(view()->Chest->IsActiveSelf());
    EXPECT_FALSE(view()->arrowShow) << "the arrow has been shown";
    EXPECT_FALSE(pointedAt());
    // A camp whose chest had no arrow yet.
    SaveUtils::SetBool(ZoDailyChestView::kShownArrowKey, false);
    Play("enter Level_1_1\n enter Level_Home\n wait 3\n settle");
    EXPECT_TRUE(view()->arrowShow);
    EXPECT_TRUE(pointedAt());

    // The chest's picture above the plinth takes the press, as it does where the chest came due in the camp.
    const Bounds picture = Globals::GetTotalBounds(view()->Chest);
    const Vec2 top{picture.center.x, picture.Max().y - picture.Size().y * 0.2f};
    const Vec2 pixel = CameraManager::Camera()->WorldToScreenPoint({top, 0}).XY();
    Play(Concat("touch ", int(pixel.x), " ", int(Screen::Height() - pixel.y), "\n wait 3\n settle"));
    Play("expect /counts/Chest_Daily_1 1");
    EXPECT_FALSE(view()->arrowShow);
    EXPECT_FALSE(pointedAt());

    ZoDailyChestsManager::FastForwardToNextChest();
    Play("enter Level_1_1\n enter Level_Home\n wait 3\n settle");
    ASSERT_TRUE(view()->Chest->IsActiveSelf());
    EXPECT_FALSE(view()->arrowShow);
    EXPECT_FALSE(pointedAt());
}
