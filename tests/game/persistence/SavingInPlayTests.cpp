#include "game/app/Game.h"
#include "game/backend/account/FirebaseSystem.h"
#include "game/core/play/PlayState.h"
#include "game/core/time/ZoDate.h"
#include "game/economy/currency/Currencies.h"
#include "game/economy/currency/CurrencyCheats.h"
#include "game/economy/currency/TumlinInfinityEnergy.h"
#include "game/economy/gifts/FreshmanRewardSystem.h"
#include "game/economy/gifts/MysteryBoxManager.h"
#include "game/economy/gifts/SavingPotManager.h"
#include "game/economy/inappmessage/InAppMessagePackData.h"
#include "game/economy/inappmessage/InAppMessageSystem.h"
#include "game/economy/offers/RemoteGift.h"
#include "game/events/collections/CollectCardSystem.h"
#include "game/events/collections/CollectCardSystem_Tumlins.h"
#include "game/events/maps/ActivitySystem_Moon.h"
#include "game/events/maps/CrazyVorivCheats.h"
#include "game/events/maps/CrazyVorivManager.h"
#include "game/events/maps/TumlinsTowerCloud.h"
#include "game/events/maps/TumlinsTowerSystem.h"
#include "game/events/maps/WonderLandManager.h"
#include "game/events/versus/ActivitySystem_FindTreasure.h"
#include "game/goals/tutorial/UI_TutorManager.h"
#include "game/level/Level.h"
#include "game/level/LevelDataManager.h"
#include "game/level/LevelManager.h"
#include "game/persistence/records/files/SaveData_Settings.h"
#include "game/persistence/records/files/SaveData_Tutorial.h"
#include "game/persistence/records/level/SaveData_Level.h"
#include "game/persistence/records/objects/BringHomeRecords.h"
#include "game/persistence/records/player/DailyRecords.h"
#include "game/persistence/records/player/PlayerPartRecords.h"
#include "game/persistence/records/player/SaveData_Event.h"
#include "game/persistence/records/player/SaveData_EventCheats.h"
#include "game/persistence/records/player/SaveData_PlayerData.h"
#include "game/persistence/records/player/SaveData_Shop.h"
#include "game/persistence/service/CampKeys.h"
#include "game/persistence/service/SaveLoad.h"
#include "game/persistence/service/SaveSet.h"
#include "game/persistence/service/ZoSaveLoad.h"
#include "game/persistence/sqlite/SqliteDatabase.h"
#include "game/persistence/sqlite/UEncryptionUtil.h"
#include "game/persistence/sqlite/ZoSyncManagerSQLite.h"
#include "game/persistence/stores/MMUtils.h"
#include "game/persistence/stores/StoreGate.h"
#include "game/services/ads/AdManager.h"
#include "game/services/analytics/EconomyReasons.h"
#include "game/ui/helpers/UIGlobal.h"
#include "game/world/definitions/MatchObjectDefinition.h"
#include "game/world/objects/DrawnObject.h"
#include "support/GameFixture.h"
#include "support/LoadedRecordTestDoor.h"

#include <sqlite3.h>

namespace {

class SavingInPlay : public GameTest {
protected:
    SavingInPlay() { Play("skip-tutorial\n unfog\n put Dragon_Crimson_1_Root 7 25\n wait 5"); }

    static void RunSql(const char* sql) {
        sqlite3* connection = nullptr;
        sqlite3_open(SqliteUtilities::GetPathToDatabaseFile("md_db").c_str(), &connection);
        EXPECT_EQ(sqlite3_exec(connection, sql, nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(connection);
    }
};

TEST_F(SavingInPlay, ALiveCampSurvivesTheLegacyForm) {
    const Shared<SaveData_Level> camp = Game::ActiveLevel()->GetSaveDataObject();
    const auto read = ZoSaveLoad::Deserialize<SaveData_Level>(ZoSaveLoad::Serialize(camp).value());
    EXPECT_EQ(read->Export().WriteToJson(), camp->Export().WriteToJson());
}

// A player file written by a build with live events, the daily chest and passes, then loaded and saved again here.
TEST_F(SavingInPlay, ThePartsOfFeaturesNotPlayedHereSurviveALoadAndASave) {
    const auto pass = [](int gemsPerDay) {
        const auto record = MakeShared<SaveData_DailyPass>();
        record->GemsPerDay = gemsPerDay;
        record->DaysLeftToCollect = 12;
        // Bought today: the pass is restored and saved again as it came.
        record->CreationTime = record->LastUpdatedTime = ZoDate::UtcNow();
        return record;
    };
    const Shared<SaveData_PlayerData> written = SaveData_PlayerData::GetSaveDataObject();
    SaveData_EventCheats::SetPoints(*written->AddEvent("Moon_Festival"), 340);
    written->timeOfLastDailyChest = 1700000000;
    written->totalDailyChestsReceived = 9;
    written->numOfTimesPlayerEnteredCamp = 31;
    written->m_shopSaveData->m_dailyPass = pass(20);
    const ZoSyncObject file = written->Export();
    // The later passes are written from the live ones.
    constexpr int kMonthlyPassKey = 18;
    file.GetSyncObjectReference(SyncKeys_Player::ShopSaveData).SetValue(kMonthlyPassKey, pass(50)->Export());
    ZoSaveLoad::SaveAllSyncObjects(SyncFiles{{ZoSaveLoad::PLAYER, file}}, [](bool saved) { ASSERT_TRUE(saved); });
    const std::string stored = ZoSaveLoad::GetFileTree(ZoSaveLoad::PLAYER).WriteToJson();
    ASSERT_THAT(stored, testing::HasSubstr(R"("18":{"-1":2,"0":50)"));

    LoadedRecordTestDoor::Restore(*ZoSaveLoad::LoadPlayerData(true));
    ZoSaveLoad::SavePlayerData(SaveData_PlayerData::GetSaveDataObject());
    EXPECT_EQ(ZoSaveLoad::GetFileTree(ZoSaveLoad::PLAYER).WriteToJson(), stored);

    // A record that is only read, such as one from a saved game that is then refused, changes nothing.
    file.GetSyncObjectReference(SyncKeys_Player::ShopSaveData).SetValue(kMonthlyPassKey, pass(70)->Export());
    ImportRecord<SaveData_PlayerData>(file);
    ZoSaveLoad::SavePlayerData(SaveData_PlayerData::GetSaveDataObject());
    EXPECT_EQ(ZoSaveLoad::GetFileTree(ZoSaveLoad::PLAYER).WriteToJson(), stored);
}

// The backend is sent the played camp as its objects tell it, and the files as they are held, without reading them.
TEST_F(SavingInPlay, WhatIsSentOfThePlayedCampIsWhatWasSaved) {
    ZoSaveLoad::SaveCamp(Game::ActiveLevel());
    EXPECT_EQ(MMUtils::GetSaveStream(Game::ActiveLevel()->GetSaveDataObject()),
              MMUtils::GetSaveStream(ZoSaveLoad::LoadLevelData(ZoSaveLoad::CAMP)));
    for (const char* fileId : {ZoSaveLoad::CAMP, ZoSaveLoad::PLAYER, ZoSaveLoad::MONSTERS, "no such file"})
        EXPECT_EQ(ZoSaveLoad::GetFileJson(fileId), ZoSaveLoad::GetFileTree(fileId).WriteToJson()) << fileId;
}

// What a level sends home drops into the camp as a loot orb. At every moment, the disk holds the list of what was sent
// and a camp without its orb, or the camp with the orb and no list: a start never drops it twice, nor loses it.
TEST_F(SavingInPlay, WhatWasBroughtHomeLeavesItsListInTheSaveThatHoldsItsOrb) {
    // The object sent home, inside its orb or not, as the camp on disk holds it.
    const auto sentOnDisk = [] {
        const std::string camp = ZoSaveLoad::GetFileJson(ZoSaveLoad::CAMP);
        int count = 0;
        for (size_t at = camp.find("Wood_3"); at != std::string::npos; at = camp.find("Wood_3", at + 1))
            ++count;
        return count;
    };
    const auto sent = MakeShared<SaveData_BringHome>();
    sent->BringLevelID = "Level_1_1";
    sent->m_drawnObjectsData.push_back(DrawnObject::Create_SaveData(MatchObjectDefinition::GetDefinition("Wood_3")));
    const int before = sentOnDisk();
    Play("enter Level_1_4");
    ZoSaveLoad::SaveBringHomeData(sent);
    Play("enter Level_Home");
    for (int frame = 0; frame < 300; ++frame) {
        Play("wait 0.02");
        const bool listed = static_cast<bool>(ZoSaveLoad::LoadBringHomeData());
        ASSERT_EQ(sentOnDisk(), before + (listed ? 0 : 1)) << "after " << frame << " frames";
    }
    EXPECT_FALSE(ZoSaveLoad::LoadBringHomeData());
}

// A reward sent home in the frame in which the camp received what was brought home, before the camp is saved with it:
// the list on disk then holds the reward alone, beside the camp that holds what it received, and nothing comes twice.
TEST_F(SavingInPlay, ARewardSentHomeBeforeTheCampIsSavedWithWhatItReceivedComesOnce) {
    const auto onDisk = [](const char* name) {
        const std::string camp = ZoSaveLoad::GetFileJson(ZoSaveLoad::CAMP);
        int count = 0;
        for (size_t at = camp.find(name); at != std::string::npos; at = camp.find(name, at + 1))
            ++count;
        return count;
    };
    const auto listed = [] {
        std::vector<std::string> names;
        if (const auto list = ZoSaveLoad::LoadBringHomeData())
            for (const auto& object : list->m_drawnObjectsData)
                names.push_back(object->m_prefabName);
        return names;
    };
    const auto brought = MakeShared<SaveData_BringHome>();
    brought->BringLevelID = "Level_1_1";
    brought->m_drawnObjectsData.push_back(DrawnObject::Create_SaveData(MatchObjectDefinition::GetDefinition("Wood_3")));
    ZoSaveLoad::SaveBringHomeData(brought);
    const int before = onDisk("Wood_3");
    Game::ActiveLevel()->BringHomeItems_CheckForAndDrop();
    SaveLoad::AddItemToSavedBringHomeRewards("Wood_2");
    for (int frame = 0; frame < 60; ++frame) {
        ASSERT_EQ(onDisk("Wood_3"), before + 1) << "after " << frame << " frames";
        ASSERT_THAT(listed(), testing::ElementsAre("Wood_2")) << "after " << frame << " frames";
        Play("wait 0.02");
    }
}

// A score event's points and claims live in the save set: a save from before this build is read from the key/value
// store once, and from then on a claim is written with the camp and the balances, never to the store alone.
TEST_F(SavingInPlay, AScoreEventsClaimsAreSavedWithTheSet) {
    {
        const StoreGate::Unwatched olderVersion("the stores as an older version left them");
        MMUtils::SetInt("FT_Points", 120);
        MMUtils::SetString("FT_FreeCollected", "[true,false,false]");
    }
    ActivitySystem_FindTreasure& hunt = *ActivitySystem_FindTreasure::Instance();
    hunt.LoadData();
    EXPECT_EQ(hunt.Points(), 120);
    ASSERT_THAT(hunt.FreeCollectedArray, testing::ElementsAre(true, false, false));

    hunt.FreeCollectedArray[1] = true;
    hunt.Save_FreeCollected();
    SaveSet::Request(0);
    Play("wait 0.1");
    EXPECT_EQ(MMUtils::GetString("FT_FreeCollected"), "[true,false,false]");
    CampKeys::Reload();
    hunt.LoadData();
    EXPECT_EQ(hunt.Points(), 120);
    EXPECT_THAT(hunt.FreeCollectedArray, testing::ElementsAre(true, true, false));
}

// Entering a level pays its energy. Every save from the tap to the level's first frames holds either the camp with
// the energy unpaid, or the level with the energy paid: a kill while the level loads never loses the energy.
TEST_F(SavingInPlay, TheEnergyOfALevelIsSavedWithTheLevelItBought) {
    const auto energyOnDisk = [] {
        return ZoSaveLoad::GetFileTree(ZoSaveLoad::PLAYER).GetInt(static_cast<int>(SyncKeys_Player::Energy));
    };
    constexpr const char* kLevel = "Level_1_1";
    SaveSet::SaveNow();
    const int before = energyOnDisk();
    const int cost = LevelManager::GetEnergyCost(LevelDataManager::Find(kLevel));
    ASSERT_GT(cost, 0);
    ASSERT_FALSE(ZoSaveLoad::HasGameData(kLevel));
    ASSERT_TRUE(LevelManager::EnterLevelAndChargeEnergy(kLevel));
    int framesInLevel = 0;
    for (int frame = 0; frame < 600 && framesInLevel < 30; ++frame) {
        Play("wait 0.02");
        const bool levelOnDisk = ZoSaveLoad::HasGameData(kLevel);
        ASSERT_EQ(energyOnDisk(), levelOnDisk ? before - cost : before) << "after " << frame << " frames";
        framesInLevel += levelOnDisk;
    }
    EXPECT_EQ(Game::ActiveLevel()->ID, kLevel);
    EXPECT_EQ(Currencies::Energy(), before - cost);
    EXPECT_GT(framesInLevel, 0);
}

// Energy that rewards brought past the overfill that a direct set allows (a vault's free card, a pack) was earned: a
// load gives back the saved balance and shows it, where it cut the balance to that overfill at every start.
TEST_F(SavingInPlay, EnergyPastTheOverfillComesBackAsSaved) {
    ASSERT_EQ(Currencies::Energy(), Currencies::k_MAX_OVERFILLED_ENERGY);
    Currencies::GrantPastCap(CurrencyID::Energy, 10, "test");
    SaveSet::SaveNow();
    CurrencyCheats::Set(CurrencyID::Energy, 0);
    LoadedRecordTestDoor::Restore(*ZoSaveLoad::LoadPlayerData(true));
    EXPECT_EQ(Currencies::Energy(), Currencies::k_MAX_OVERFILLED_ENERGY + 10);
    EXPECT_EQ(Currencies::currentShowCountDict.Get(CurrencyID::Energy), Currencies::Energy());
}

// What a creature harvests is saved while it is carried, as it is once it is set down: a kill while a creature walks
// with what it harvested never loses it.
TEST_F(SavingInPlay, WhatACreatureCarriesIsSaved) {
    const auto onDisk = [](const char* name) {
        int count = 0;
        for (const char* fileId : {ZoSaveLoad::CAMP, ZoSaveLoad::MONSTERS}) {
            const std::string json = ZoSaveLoad::GetFileJson(fileId);
            for (size_t at = json.find(name); at != std::string::npos; at = json.find(name, at + 1))
                ++count;
        }
        return count;
    };
    const auto state = [this] { return DescribeGame(session); };
    Play("clear\n put Dragon_Grass_1_Root 7 26\n put Dreamflower_2 8 26\n wait 1");
    SaveSet::SaveNow();
    const int before = onDisk("Life_Essence_Root");
    for (int frame = 0; frame < 3600 && state()["counts"]["Life_Essence_Root"].AsInt() == 0; ++frame)
        Play("wait 0.02");
    ASSERT_EQ(state()["counts"]["Life_Essence_Root"].AsInt(), 1) << "no harvest in a minute";
    ASSERT_EQ(state()["creatures"]["doing"]["DropItem"].AsInt(), 1);
    SaveSet::SaveNow();
    EXPECT_EQ(onDisk("Life_Essence_Root"), before + 1);
}

// The small values of the camp are written in the saves of the set that change them; a save that changes none leaves
// their row as it is. Whatever the store holds after such a save, a start reads as the values stood, and a value
// changed after it reaches the disk with the next save.
TEST_F(SavingInPlay, TheCampKeysAreWrittenWhenTheyChangeAndAStartFindsThemWhole) {
    const auto stored = [] {
        sqlite3* connection = nullptr;
        sqlite3_open(SqliteUtilities::GetPathToDatabaseFile("md_db").c_str(), &connection);
        sqlite3_stmt* read = nullptr;
        sqlite3_prepare_v2(connection,
                           Format("SELECT rowid, {0} FROM {1} WHERE {2} = ?", ZoSyncManagerSQLite::DB_DATA_FIELD,
                                  ZoSyncManagerSQLite::DB_TABLE_NAME, ZoSyncManagerSQLite::DB_PRIMARY_KEY)
                               .c_str(),
                           -1, &read, nullptr);
        sqlite3_bind_text(read, 1, CampKeys::FILE, -1, SQLITE_STATIC);
        std::pair<int64_t, std::string> row;
        if (sqlite3_step(read) == SQLITE_ROW)
            row = {sqlite3_column_int64(read, 0),
                   UEncryptionUtil::Decrypt(reinterpret_cast<const char*>(sqlite3_column_text(read, 1)))};
        sqlite3_finalize(read);
        sqlite3_close(connection);
        return row;
    };
    const auto live = [] { return CampKeys::GetSaveDataObject().As<ISyncObject>()->Export().WriteToJson(); };
    // As a start reads the saves.
    const auto restart = [] {
        bool loaded = false;
        ZoSyncManager::Instance()->LoadGameState([&](bool result) { loaded = result; });
        ASSERT_TRUE(loaded);
        CampKeys::Reload();
    };

    CampKeys::SetString("saved_key", "first");
    ASSERT_TRUE(SaveSet::SaveNow());
    const auto [firstRow, firstText] = stored();
    ASSERT_THAT(firstText, testing::HasSubstr(R"("saved_key":"first")"));
    const int64_t stamp = SaveSet::Stamp();
    CampKeys::SetString("saved_key", "first");
    ASSERT_TRUE(SaveSet::SaveNow());
    EXPECT_EQ(stored().first, firstRow) << "a save that changed no value wrote them";
    EXPECT_EQ(SaveSet::Stamp(), stamp + 1);

    const std::string before = live();
    restart();
    EXPECT_EQ(ZoSaveLoad::GetFileTree(CampKeys::FILE).WriteToJson(), before);
    EXPECT_EQ(CampKeys::GetString("saved_key"), "first");
    EXPECT_EQ(SaveSet::Stamp(), stamp + 1);
    // A start writes them anew with its first save, whatever the store held.
    ASSERT_TRUE(SaveSet::SaveNow());
    EXPECT_NE(stored().first, firstRow);

    ASSERT_TRUE(SaveSet::SaveNow());
    for (const char* key : {"saved_key", "new_key"}) {
        CampKeys::SetString(key, "second");
        ASSERT_TRUE(SaveSet::SaveNow());
        EXPECT_THAT(stored().second, testing::HasSubstr(Format(R"("{0}":"second")", key)));
    }
    CampKeys::DeleteKey("new_key");
    ASSERT_TRUE(SaveSet::SaveNow());
    EXPECT_THAT(stored().second, testing::HasSubstr(R"("new_key":null)"));
    const std::string after = live();
    restart();
    EXPECT_EQ(ZoSaveLoad::GetFileTree(CampKeys::FILE).WriteToJson(), after);
}

// A link of the account with a provider, and its undoing, are the server's record as soon as they are asked, and the
// saves hold nothing of them: they go out only once the set is on disk as it stands, so that a kill after the
// server's record finds on disk what the player held as they asked, not an older save beside the newer account.
TEST_F(SavingInPlay, AnAccountsLinkAndUnlinkGoOutOnlyOnceTheSetIsOnDisk) {
    const Ref<FirebaseSystem> account = FirebaseSystem::Instance();
    const struct {
        const char* name;
        bool linked;
    } cases[] = {{"a link", true}, {"an unlink", false}};
    for (const auto& [name, linked] : cases) {
        SCOPED_TRACE(name);
        // A step of play whose save is still to come.
        CampKeys::SetString("step_before_the_account", name);
        bool answered = false;
        const auto done = [&](const std::string&) { answered = true; };
        if (linked)
            account->SignInWith(SignInProvider::Facebook, done, {});
        else
            account->Unlink(SignInProvider::Facebook, done, {});
        Play("wait 0.3");
        ASSERT_TRUE(answered);
        ASSERT_EQ(account->IsProviderLinked(SignInProvider::Facebook), linked);
        // Killed now, the next start reads the saves as they stand.
        CampKeys::Reload();
        EXPECT_EQ(CampKeys::GetString("step_before_the_account"), name);
    }
}

// The next start trusts the balance mirror only when it names the save of the set that is on disk.
TEST_F(SavingInPlay, ASaveOfTheSetAndItsMirrorNameTheSameSave) {
    SaveSet::SaveNow();
    Play("wait 1");
    const int64_t mirrored = MMUtils::GetLong("play_base_set");
    CampKeys::Reload();
    EXPECT_EQ(SaveSet::Stamp(), mirrored);
}

TEST_F(SavingInPlay, AServerMessageIsActedOnOnceAndOthersWait) {
    Play("sdk message first_login_time 1700000000\n sdk message unheard_of 1\n wait 3");
    EXPECT_EQ(ZoSaveLoad::LoadMetrics()->TimeStamp_FirstSession.GetTime(), 1700000000u);

    std::string left;
    FirebaseSystem::Instance()->ReadFirestoreAsync("messages", [&](const std::string& json) { left = json; });
    Play("wait 1");
    EXPECT_EQ(left, R"({"unheard_of":1})");
}

// A claim whose mark the cloud keeps a copy of is saved with what it gave at the end of its frame, and no other store
// hears of it before that save is on disk: a kill in between finds the claim still to be made, and never the mark
// without its payout.
TEST_F(SavingInPlay, AClaimsCopyInTheCloudWaitsForTheSaveThatHoldsIt) {
    const Ref<FreshmanRewardSystem> freshman = FreshmanRewardSystem::Instance();
    freshman->InitSystem();
    freshman->_signInDays = 0;
    freshman->_lastSignInDate = DateTime::MinValue();
    const struct {
        const char* name;
        std::function<void()> claim;
        const char* collection;
        const char* key;
    } cases[] = {
        {"endless work", [] { TumlinInfinityEnergy::Instance()->AddInfinityTime(60); }, "infinity_energy",
         TumlinInfinityEnergy::SaveKey_TumlinInfinityDate_TotalSec},
        {"a sign-in day", [&] { freshman->SignInNow(); }, FreshmanRewardSystem::CloudCollection,
         FreshmanRewardSystem::Key_SignInDays},
        {"an energy day", [&] { freshman->CollectedNow(); }, FreshmanRewardSystem::CloudCollection,
         FreshmanRewardSystem::Key_CollectDays},
        {"the tower's levels",
         [] {
             const auto tower = TumlinsTowerSystem::Instance();
             tower->IsInitFinish_ResetData = true;
             tower->SendCloudMapData();
         },
         TumlinsTower_Level::CollectionName, "max_unlock"},
        {"a card album's progress",
         [] {
             CampKeys::SetString(Activity::CollectCard::CollectCardSystem::SaveKey_CollectCard, R"({"season":"s1"})");
             CollectCardSystem_Tumlins::Instance()->SaveDataToFirestore();
         },
         CollectCardSystem_Tumlins::kCloudCollection, "season"},
        {"the newcomer gift's purchases", [] { NewComerGiftManager::Instance()->Save(); }, "NewComerGift_bounhtCount",
         "count"},
    };
    for (const auto& [name, claim, collection, key] : cases) {
        SCOPED_TRACE(name);
        std::optional<Json> atClaim, afterSave;
        const auto read = [collection](std::optional<Json>& into) {
            FirebaseSystem::Instance()->ReadFirestoreAsync(
                collection, [&into](const std::string& json) { into = Json::TryParse(json).value_or(Json::Object()); });
        };
        claim();
        EXPECT_TRUE(SaveSet::IsRequested());
        read(atClaim);
        // Past the longest delay of a requested save.
        Play("wait 3");
        read(afterSave);
        Play("wait 1");
        ASSERT_TRUE(atClaim && afterSave);
        EXPECT_FALSE(atClaim->Has(key));
        EXPECT_TRUE(afterSave->Has(key));
        EXPECT_FALSE(MMUtils::HasKey(key));
    }
    // The marks are read back from the saves.
    freshman->_signInDays = freshman->_collectEnergyDays = 0;
    CampKeys::Reload();
    EXPECT_EQ(freshman->_signInDays, 1);
    EXPECT_EQ(freshman->_collectEnergyDays, 1);
}

// Resetting the tips in the settings forgets the tips read and turns the tips on: one change of the set, which the save
// that it asks for writes whole. Until that save the store holds the tips read as they were, so that a kill before it
// finds the reset not made at all, and never half made (the tips forgotten and the tips left off).
TEST_F(SavingInPlay, ResettingTheTipsIsSavedWholeByTheSet) {
    PlayState::TutorialOn = false;
    ASSERT_TRUE(SaveSet::SaveNow());
    const std::string read = ZoSaveLoad::GetFileJson(ZoSaveLoad::TUTORIAL);
    ASSERT_FALSE(ZoSaveLoad::LoadTutorial()->m_tipsShownBefore.empty());
    Play("press Settings\n settle\n press ResetTips\n settle\n press "
         "UIPanel_CommonPopupSmall/Container/Sheet/Body/Main");
    EXPECT_TRUE(SaveSet::IsRequested());
    EXPECT_EQ(ZoSaveLoad::GetFileJson(ZoSaveLoad::TUTORIAL), read);
    EXPECT_FALSE(ZoSaveLoad::LoadSettings()->m_tutorialOn);
    // Past the longest delay of a requested save.
    Play("wait 3");
    const Shared<SaveData_Tutorial> saved = ZoSaveLoad::LoadTutorial();
    ASSERT_TRUE(saved);
    EXPECT_TRUE(saved->m_tipsShownBefore.empty());
    EXPECT_TRUE(ZoSaveLoad::LoadSettings()->m_tutorialOn);
}

// What a feature marks as it pays, sells or grants (a pick, a ticket, a purchase, a claim) is saved with the camp:
// until the save that the mark asks for, a start from the saves finds the mark as it was, as it finds the balances.
TEST_F(SavingInPlay, AFeaturesMarkGoesNoFurtherThanTheSaveOfWhatItPaid) {
    WonderLandManager crawl;
    CrazyVorivManager timed;
    TumlinsTowerSystem tower;
    tower.LoadData();
    const Ref<MysteryBoxManager> box = MysteryBoxManager::Instance();
    const Ref<InAppMessageSystem> packs = InAppMessageSystem::Instance();
    packs->CurrentPackData = MakeShared<Oxa::InAppMessage::InAppMessagePackData>();
    packs->CurrentPackData->id = "push_1";
    const Ref<SavingPotManager> pot = SavingPotManager::Instance();
    const struct {
        const char* name;
        std::function<void()> mark;
        std::function<int()> read;
    } cases[] = {
        {"the crawl tower's coins", [&] { crawl.AddAmount(5); },
         [] {
             WonderLandManager again;
             again.LoadData();
             return again.Coins();
         }},
        {"the lucky draw's tickets", [&] { box->GainTicket(7, "test"); }, [&] { return box->GetTicketAmount(); }},
        {"the timed merge event's points",
         [&] {
             CrazyVorivCheats::SetTotalPoints(timed.crazyVorivEventData, 9);
             timed.SaveData();
         },
         [] {
             CrazyVorivManager again;
             again.LoadData();
             return again.crazyVorivEventData.TotalPoints();
         }},
        {"the tower's unlocked levels",
         [&] {
             tower.maxUnlockLevelNumber = 3;
             tower.SaveData_All();
         },
         [] {
             TumlinsTowerSystem again;
             again.LoadData();
             return again.maxUnlockLevelNumber;
         }},
        {"a pushed pack bought",
         [&] {
             packs->buySaveIDList = {"push_pack_1"};
             packs->SavePushPack_BuyData();
         },
         [&] {
             packs->LoadPushPack_BuyData();
             return static_cast<int>(packs->buySaveIDList.size());
         }},
        {"the saving pot's gems",
         [&] {
             pot->gemsPotValue = 12;
             pot->Save(false);
         },
         [&] {
             pot->Load(false);
             return static_cast<int>(pot->gemsPotValue);
         }},
        {"an ad's daily count", [] { AdManager::SaveAD_DateTimeAndWatchTimes("EnergyAD"); },
         [] { return AdManager::TryGetDayWatchTimes("EnergyAD"); }},
        {"a head icon", [] { UIGlobal::GiveReward_WithTip("", {{"Head_Icon_vip1", 1}}, EnumEconEarnType::IAP); },
         [] { return static_cast<int>(CampKeys::HasKey("SpecialHeadIcon_vip_1", CampKeys::From::KeyValueStore)); }},
        {"the live event's paid spin", [] { ActivitySystem_Moon::Instance()->KeepEndDoubleSpin(SaveData_Event()); },
         [] {
             return static_cast<int>(
                 CampKeys::HasKey(ActivitySystem_Moon::Key_EndDoubleSpin, CampKeys::From::KeyValueStore));
         }},
        // A restore of the cloud's lessons gives the camp's mark of a new player with them.
        {"a new player's mark",
         [] {
             const Ref<UI_TutorManager> tutor = UI_TutorManager::Instance();
             Json lessons = tutor->ExportProgress();
             lessons.Set("new_player", !tutor->CheckNewPlayer());
             tutor->RestoreProgress(lessons);
         },
         [] { return static_cast<int>(UI_TutorManager::Instance()->CheckNewPlayer()); }},
    };
    for (const auto& [name, mark, read] : cases) {
        SCOPED_TRACE(name);
        // Each mark's own request is seen, not one that an earlier mark left.
        ASSERT_TRUE(SaveSet::SaveNow());
        ASSERT_FALSE(SaveSet::IsRequested());
        const int before = read();
        mark();
        EXPECT_NE(read(), before);
        EXPECT_TRUE(SaveSet::IsRequested());
        // Killed now, the next start reads the saves as they stand.
        CampKeys::Reload();
        EXPECT_EQ(read(), before);
    }
}

} // namespace
