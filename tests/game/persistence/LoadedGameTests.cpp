#include "game/app/Game.h"
#include "game/app/SavedState.h"
#include "game/core/time/ZoDate.h"
#include "game/economy/buffs/BuffImproveInfo.h"
#include "game/economy/buffs/BuffImproveManager.h"
#include "game/economy/catalog/PurchaseTallies.h"
#include "game/economy/currency/Currencies.h"
#include "game/economy/gifts/DailyPass.h"
#include "game/economy/gifts/DailyPassV2Manager.h"
#include "game/economy/gifts/LoginRewardSystem.h"
#include "game/economy/gifts/VictoryChestManager.h"
#include "game/economy/offers/SalesPackSystem.h"
#include "game/economy/rewards/RewardCodeSystem.h"
#include "game/economy/rewards/RewardItem.h"
#include "game/persistence/records/files/FeatureRecords.h"
#include "game/persistence/records/files/RewardRecords.h"
#include "game/persistence/records/files/SaveData_ObjectDefState.h"
#include "game/persistence/records/player/BuffRecords.h"
#include "game/persistence/records/player/DailyRecords.h"
#include "game/persistence/records/player/PlayerPartRecords.h"
#include "game/persistence/records/player/SaveData_Event.h"
#include "game/persistence/records/player/SaveData_PlayerData.h"
#include "game/persistence/records/player/SaveData_Shop.h"
#include "game/persistence/service/CampKeys.h"
#include "game/persistence/service/SaveSet.h"
#include "game/persistence/service/ZoSaveLoad.h"
#include "game/persistence/stores/MMUtils.h"
#include "game/persistence/stores/StoreGate.h"
#include "game/persistence/sync/ZoSyncManager.h"
#include "game/world/definitions/MatchObjectDefinition.h"
#include "game/world/discovery/ItemDiscoveries.h"
#include "game/world/objects/DrawnObject.h"
#include "support/DiskAtCall.h"
#include "support/GameFixture.h"
#include "support/LoadedRecordTestDoor.h"

namespace {

Shared<SaveData_DailyPass> PassBoughtToday(int gemsPerDay) {
    const auto pass = MakeShared<SaveData_DailyPass>();
    pass->GemsPerDay = gemsPerDay;
    pass->TotalDaysStartedWith = 30;
    pass->DaysLeftToCollect = 12;
    pass->CreationTime = pass->LastUpdatedTime = ZoDate::UtcNow();
    return pass;
}

class LoadedGame : public GameTest {
protected:
    LoadedGame() { Play("skip-tutorial\n wait 2"); }

    // Loads the record as a restore of the cloud's game or a change of account does, over whatever the game holds.
    static ZoSyncObject LoadAndCapture(const ZoSyncObject& record) {
        LoadedRecordTestDoor::Restore(*ImportRecord<SaveData_PlayerData>(record));
        return SaveData_PlayerData::GetSaveDataObject()->Export();
    }
};

} // namespace

// A record that holds no month card, as a new player's or one of an older version, leaves the card that was bought on
// this device: a restore of the cloud's game never takes away a card that the player paid for.
TEST_F(LoadedGame, ARecordWithoutAMonthCardKeepsTheCardBoughtHere) {
    const std::pair<const char*, ZoSyncObject> kWithoutCard[] = {
        {"a new player's", SaveData_PlayerData::GetSaveDataObject()->Export()}, {"an empty one", ZoSyncObject()}};
    for (const auto& [record, tree] : kWithoutCard) {
        DailyPass::InitFromSaveData(PassBoughtToday(25));
        LoadAndCapture(tree);
        ASSERT_NE(DailyPass::Instance(), nullptr) << record;
        EXPECT_EQ(DailyPass::Instance()->GemsPerDay, 25) << record;
    }
}

// A player record that lacks one of the parts that the managers keep, as a file of an older version does, leaves that
// part as the game holds it: a restore takes away none of the increments, shop, buffs or chests that it does not hold.
TEST_F(LoadedGame, ARecordThatLacksAPartLeavesItAsTheGameHoldsIt) {
    using Key = SyncKeys_Player;
    const std::pair<const char*, Key> kKeptParts[] = {{"cost increments", Key::PermaCostIncs},
                                                      {"shop and its passes", Key::ShopSaveData},
                                                      {"buffs", Key::BuffSaveData},
                                                      {"victory chests", Key::VictoryChestsInventory}};
    const auto partOf = [](const ZoSyncObject& player, Key key) {
        return player.ContainsKey(key) ? player.GetSyncObjectReference(key).WriteToJson() : std::string("absent");
    };
    const ZoSyncObject newPlayer = SaveData_PlayerData::GetSaveDataObject()->Export();
    const Shared<SaveData_PlayerData> held = SaveData_PlayerData::GetSaveDataObject();
    held->m_permaCostIncs->PermaIncrements.Set("Alarm", 3);
    held->m_shopSaveData->DidPurchaseStarterPack = true;
    held->m_shopSaveData->PurchasedTimedBundleChests = {"timedbundlechest_1"};
    held->m_buffAdditive->m_buffList = {
        BuffImproveInfo(BuffImproveID::Dragon_Move_Speed, 15, BuffTimeTypeID::TimeEnd, 86400).GetSaveDataObject()};
    held->victoryChestsInventory = {MakeShared<SaveData_VictoryChest>()};
    held->victoryChestsInventory[0]->m_chestPrefabName = "VictoryChest_Gold";
    const ZoSyncObject before = LoadAndCapture(held->Export());

    const ZoSyncObject after = LoadAndCapture(ZoSyncObject());
    for (const auto& [name, key] : kKeptParts) {
        ASSERT_NE(partOf(before, key), partOf(newPlayer, key)) << name << " is not set by the record held";
        EXPECT_EQ(partOf(after, key), partOf(before, key)) << name;
    }
    EXPECT_GT(BuffImproveManager::Instance()->GetBuffValue(BuffImproveID::Dragon_Move_Speed), 0);
}

// The rewards waiting to come home after a restore are the restored game's: they land in the camp that the reload
// builds, once, and what waited on this device goes with the game that was replaced.
TEST_F(LoadedGame, TheRewardsWaitingForTheCampAreTheRestoredGames) {
    const auto inCamp = [](const char* prefab) { return DrawnObject::GetDefObject(prefab).size(); };
    const auto onDisk = [] {
        const auto record = ZoSaveLoad::LoadHomeRewardListData();
        return record ? record->m_panelDelayBringHomeList.size() : 0u;
    };
    struct Case {
        const char* name;
        bool deviceWaits;   // a wood of the second tier, on this device
        bool restoredWaits; // two of the third tier, in the restored game
    };
    constexpr Case kCases[] = {{"both wait", true, true},
                               {"only this device's wait", true, false},
                               {"only the restored game's wait", false, true}};
    for (const Case& c : kCases) {
        RewardItem::panelDelayBringHomeList.clear();
        if (c.deviceWaits)
            RewardItem::panelDelayBringHomeList.push_back(MakeShared<RewardItem>("Wood_2", 1));
        const size_t wood2 = inCamp("Wood_2"), wood3 = inCamp("Wood_3");
        // The restore writes the cloud's files under the running game.
        const auto restored = MakeShared<SaveData_HomeRewardList>();
        if (c.restoredWaits) {
            restored->m_panelDelayBringHomeList.push_back(MakeShared<SaveData_RewardItem>());
            restored->m_panelDelayBringHomeList[0]->m_prefabName = "Wood_3";
            restored->m_panelDelayBringHomeList[0]->m_num = 2;
        }
        ZoSaveLoad::SaveHomeRewardListData(restored);

        Game::Instance()->ReloadFromSave();
        Play("wait 3\n settle\n expect /area Level_Home\n wait 3");
        EXPECT_EQ(inCamp("Wood_3"), wood3 + (c.restoredWaits ? 2 : 0)) << c.name;
        EXPECT_EQ(inCamp("Wood_2"), wood2) << c.name;
        EXPECT_TRUE(RewardItem::panelDelayBringHomeList.empty()) << c.name;
        EXPECT_EQ(onDisk(), 0u) << c.name;
    }
}

// The rewards waiting for the camp are their world's: the next start of the game in one process, a new player's
// without a list on disk, drops none of the last start's into its camp.
TEST_F(LoadedGame, ANewStartsCampGetsNoneOfTheLastStartsWaitingRewards) {
    RewardItem::panelDelayBringHomeList.push_back(MakeShared<RewardItem>("Wood_5", 3));
    Engine::EndWorld();

    LaunchOptions options;
    options.dataFolder = Application::DataFolder() / "again";
    std::filesystem::create_directories(options.dataFolder);
    options.Apply();
    Session again(options, 1, std::nullopt);
    again.Settle();
    Script script(again, 1);
    for (const char* line : {"wait 3", "settle", "expect /area Level_Home", "wait 3"})
        script.Run(line);
    EXPECT_EQ(DrawnObject::GetDefObject("Wood_5").size(), 0u);
    EXPECT_TRUE(RewardItem::panelDelayBringHomeList.empty());
    EXPECT_THAT(again.Errors(), testing::IsEmpty());
}

// The price rises, the purchase counts and the chests won are their world's: the next start of the game in one
// process, a new player's, pays the plain prices, counts no purchase and holds no chest of the last start's.
TEST_F(LoadedGame, ANewStartsPricesPurchaseCountsAndChestsAreItsOwn) {
    PermaCostIncManager::ItemPurchasedWithIncrementTag("Alarm", 3);
    PurchaseHistoryManager::IncPurchaseCount("Alarm_Clock");
    VictoryChestManager::AddNewChestToInventory("VictoryChest_Gold");
    Engine::EndWorld();

    LaunchOptions options;
    options.dataFolder = Application::DataFolder() / "again";
    std::filesystem::create_directories(options.dataFolder);
    options.Apply();
    Session again(options, 1, std::nullopt);
    again.Settle();
    EXPECT_EQ(PermaCostIncManager::GetIncrement("Alarm"), 0);
    EXPECT_EQ(PurchaseHistoryManager::GetPurchaseCount("Alarm_Clock"), 0);
    EXPECT_EQ(PermaCostIncManager::GetSaveDataObject()->PermaIncrements.Count(), 0);
    EXPECT_EQ(VictoryChestManager::NumberOfOccupiedSlots(), 0);
    EXPECT_THAT(again.Errors(), testing::IsEmpty());
}

// What waited to be written with the camp goes with the game that a restore replaces: the restored camp's saves
// hold the restored game's files, not a leftover of the replaced game's list of rewards for its camp.
TEST_F(LoadedGame, ARestoreForgetsWhatWaitedToBeSavedWithTheReplacedCamp) {
    SyncFiles cloud;
    for (const std::string& fileId : ZoSyncManager::Instance()->GetFilenames()) {
        if (fileId != ZoSaveLoad::HOME_REWARD_LIST)
            cloud.Set(fileId, ZoSaveLoad::GetFileTree(fileId));
    }
    // Some of the replaced game's rewards found no room in its camp, and their save had yet to be written.
    const auto leftover = MakeShared<SaveData_HomeRewardList>();
    leftover->m_panelDelayBringHomeList.push_back(MakeShared<SaveData_RewardItem>());
    leftover->m_panelDelayBringHomeList[0]->m_prefabName = "Wood_5";
    leftover->m_panelDelayBringHomeList[0]->m_num = 3;
    SaveSet::WithArea(ZoSaveLoad::HOME_REWARD_LIST, leftover);

    ASSERT_TRUE(ZoSaveLoad::ReplaceAllSaveFiles(cloud));
    Game::Instance()->ReloadFromSave();
    Play("wait 3\n settle\n expect /area Level_Home\n wait 3");
    ASSERT_TRUE(SaveSet::SaveNow());
    const auto onDisk = ZoSaveLoad::LoadHomeRewardListData();
    EXPECT_EQ(onDisk ? onDisk->m_panelDelayBringHomeList.size() : 0u, 0u);
}

// What a restore leaves discovered is what the restored game had discovered: an object that only the replaced game
// knew is new again, with the gems of its discovery to come, and gems that the replaced game had yet to claim go.
TEST_F(LoadedGame, TheDiscoveriesAreTheRestoredGamesAlone) {
    using State = DiscoveryItemStateID;
    std::vector<Shared<MatchObjectDefinition>> unknown;
    for (const auto& [name, definition] : MatchObjectDefinition::Definitions) {
        if (definition->HasChain && !definition->IsFog && definition->m_discoveryState == State::Undiscovered)
            unknown.push_back(definition);
    }
    ASSERT_GE(unknown.size(), 3u);
    const Shared<MatchObjectDefinition> known = unknown[0], unclaimed = unknown[1], restoredKnew = unknown[2];
    // This device discovered and tapped one, and discovered another whose gems wait in the book.
    known->m_discoveryState = State::Discovered;
    known->EverTapped = true;
    MatchObjectDefinition::TapArrow_EverTappedList.push_back(known->PrefabName);
    unclaimed->m_discoveryState = State::JustDiscoveredAndUnlockable;
    ItemDiscoveries::AddToNewDiscoveryList(unclaimed);

    const auto restored = MakeShared<SaveData_ObjectDefState>();
    restored->m_discoveredItems = {restoredKnew->PrefabName};
    ZoSaveLoad::SaveObjectStates(restored);
    Game::Instance()->ReloadFromSave();
    Play("wait 3\n settle\n expect /area Level_Home");

    EXPECT_EQ(known->m_discoveryState, State::Undiscovered);
    EXPECT_FALSE(known->EverTapped);
    EXPECT_THAT(MatchObjectDefinition::TapArrow_EverTappedList, testing::Not(testing::Contains(known->PrefabName)));
    EXPECT_EQ(unclaimed->m_discoveryState, State::Undiscovered);
    EXPECT_THAT(ItemDiscoveries::NewDiscoveryList, testing::Not(testing::Contains(unclaimed)));
    EXPECT_EQ(restoredKnew->m_discoveryState, State::Discovered);
}

// A gift code's answer that comes while a restore's reload reads the saves again is granted into the game that the
// reading builds: its gems and its mark are saved together, neither left behind in the records that the reading
// replaces.
TEST_F(LoadedGame, AnAnswerThatComesWhileTheSavesAreReadAgainGrantsIntoTheGameTheyBuild) {
    const int gems = Currencies::Premium();
    const auto asked = DiskAtCall::Install(session.Sdk(), "admin-claim_cdk", CampKeys::FILE);
    RewardCodeSystem::Instance()->Ask("welcome");
    for (int frame = 0; frame < 300 && asked->rows.empty(); ++frame)
        Engine::StepFrames(1);
    ASSERT_EQ(asked->rows.size(), 1u) << "the code was never asked for";
    ASSERT_EQ(Currencies::Premium(), gems) << "the answer came with the ask";
    // The answer is on its way as the player's game, as its last save holds it, is restored.
    SyncFiles cloud;
    for (const std::string& fileId : ZoSyncManager::Instance()->GetFilenames())
        cloud.Set(fileId, ZoSaveLoad::GetFileTree(fileId));
    ASSERT_TRUE(ZoSaveLoad::ReplaceAllSaveFiles(cloud));
    Game::Instance()->ReloadFromSave();
    Play("wait 3\n settle\n expect /area Level_Home\n wait 3");
    EXPECT_EQ(Currencies::Premium(), gems + 20);
    ASSERT_TRUE(ZoSaveLoad::WaitForDisk());
    const auto onDisk = ZoSaveLoad::Load<SaveData_PlayerData>(ZoSaveLoad::PLAYER);
    ASSERT_TRUE(onDisk);
    EXPECT_EQ(onDisk->m_premium, gems + 20);
    CampKeys::Reload();
    EXPECT_TRUE(SaveSet::WasGranted("code:WELCOME"));
}

// The start-up reads the player's record as a start does, the mirror's balances over the record's, and the reload as a
// reload does, the record's own; each applies what it read and the start-up makes the daily quests' manager of it.
TEST_F(LoadedGame, TheStartUpAndTheReloadApplyTheRecordAsTheyReadIt) {
    const Shared<SaveData_PlayerData> saved = SaveData_PlayerData::GetSaveDataObject();
    saved->m_premium = 500;
    ZoSaveLoad::SavePlayerData(saved);
    ASSERT_TRUE(ZoSaveLoad::WaitForDisk());
    {
        const StoreGate::Unwatched mirror("a mirror of the balances that no save of this test names");
        MMUtils::SetInt("play_base_premium", 450);
    }
    SavedState::ReloadPlayerRecord();
    EXPECT_EQ(Currencies::Premium(), 500);
    Shared<DailyQuestManager> quests;
    SavedState::LoadPlayerRecord(quests);
    EXPECT_EQ(Currencies::Premium(), 450);
    EXPECT_TRUE(quests);
}
