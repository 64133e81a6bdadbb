/*
 * Connects the backend's hook tables to functions that reach into the game's managers. Some of the
 * functions answer with documents, records or figures; others write restored values back into live
 * managers, or do the work that surrounds a restore. Each looks its manager or data up when it is
 * called and keeps no game state here, so a hook set at start-up works on whatever the managers
 * hold at that moment. Install only hands over the functions' addresses; the backend decides when
 * each one runs.
 */
#include "game/app/BackendHooks.h"

#include "game/app/Game.h"
#include "game/backend/ServerManager.h"
#include "game/backend/account/AccountPanels.h"
#include "game/backend/documents/AccountDocuments.h"
#include "game/backend/documents/LevelDocuments.h"
#include "game/backend/documents/Player_Backup.h"
#include "game/backend/documents/Player_BaseInfo.h"
#include "game/core/services/ISocialModuleFriendService.h"
#include "game/core/services/ZoServices.h"
#include "game/creatures/behaviour/Monster.h"
#include "game/creatures/camp/TumlinStoreHouseManager.h"
#include "game/creatures/homes/OwnedMonsterManager.h"
#include "game/economy/currency/TumlinInfinityEnergy.h"
#include "game/economy/gifts/DailyPassV2Manager.h"
#include "game/economy/gifts/DailyPass_V2.h"
#include "game/economy/purchase/Billing.h"
#include "game/events/collections/TumlinsTreeSystem.h"
#include "game/events/live/ActivitySystem.h"
#include "game/events/live/ZoEventManager.h"
#include "game/events/maps/TumlinsTowerCloud.h"
#include "game/events/maps/TumlinsTowerSystem.h"
#include "game/events/passes/BattlePassActivity.h"
#include "game/events/passes/SevenDayTaskManager.h"
#include "game/events/versus/ActivitySystem_Competition.h"
#include "game/events/versus/ActivitySystem_FindTreasure.h"
#include "game/events/versus/ActivitySystem_PKLevel.h"
#include "game/goals/guide/GuidePlayManager.h"
#include "game/goals/tips/TomeTip.h"
#include "game/goals/tutorial/UI_TutorManager.h"
#include "game/hud/controller/CommonUISystem.h"
#include "game/level/Level.h"
#include "game/level/LevelData.h"
#include "game/level/LevelDataManager.h"
#include "game/level/LevelManager.h"
#include "game/persistence/panels/CloudSavePanels.h"
#include "game/persistence/records/files/SaveData_BattlePassActivity.h"
#include "game/persistence/records/level/SaveData_Level.h"
#include "game/persistence/records/level/StatsRecords.h"
#include "game/persistence/records/objects/SaveData_OwnedMonsters.h"
#include "game/persistence/records/player/DailyRecords.h"
#include "game/persistence/service/ZoSaveLoad.h"
#include "game/social/friends/ZoNakamaFriendService.h"
#include "game/social/league/LeagueSystem.h"
#include "game/ui/framework/UIEnums.h"
#include "game/ui/framework/UIManager.h"
#include "game/world/objects/DrawnObject.h"
#include "game/world/tidying/LimitVorivCardManager.h"

namespace {

// Maps are numbered from 0, so 12 stands for maps 0 to 11. A map numbered past that gets no
// document in the list below.
constexpr int kTowerMaps = 12;

// Builds a new list at each call, 13 entries long: the tower's own document, then one for each of
// the 12 maps in rising order.
std::vector<Ref<ServerMessage>> FeatureDocuments() {
    // The tower's maps are read after the tower's own.
    std::vector<Ref<ServerMessage>> documents{TumlinsTower_Level::Instance()};
    for (int map = 0; map < kTowerMaps; ++map)
        documents.push_back(TumlinsTower_Map::Document(map));
    return documents;
}

// Returns nothing, so the caller cannot learn from this hook whether any of the three sends
// succeeded.
void SendFeatureData() {
    TumlinsTowerSystem::Instance()->SendCloudMapData();
    Owner_Monster::Instance()->SendData();
    ActivitySystem::Instance()->UploadLocalDataToCloudAsync();
}

bool GuidanceRunning() {
    return UIPanel_RestoreButton::IsGuidanceRunning();
}

void ShowRestoreButton() {
    CommonUISystem::Instance()->UI_Restore->ShowRestoreButton();
}

// Both conditions must hold. A guide being played is enough to answer false, and the tips are then
// not asked at all.
bool TutorialsQuiet() {
    return GuidePlayManager::IsNoPlay() && !TomeTip::AnyTutorialShowing();
}

void OpenRestoreOffer() {
    const auto offer = MakeShared<CloudSaveMismatchPopupDefinition>(CloudSaveMismatchPopupDefinition::Type::SAVE_FOUND,
                                                                    Player_BaseInfo::Instance());
    // The layer is picked once, as the offer opens: the tutor's layer while a lesson is under way,
    // the front popup layer otherwise.
    UIManager::Instance()->OpenUIPanel(offer, UI_TutorManager::Instance()->IsTutoring() ? UIShowLayer::UITutor
                                                                                        : UIShowLayer::PopupFront);
}

void ReloadGame() {
    Game::Instance()->ReloadFromSave();
}

void AfterRestore() {
    TumlinInfinityEnergy::Instance()->LoadFromRemote();
    LimitVorivCardManager::Instance()->LoadFromRemote();
}

// The transition comes off the screen before the panel is told of the failure, so the panel's
// answer is not left behind it.
void RestoreFailed() {
    Game::HideScreenTransition();
    Modal_CloudSaveFound::Event_RetrieveCloudSaveFailed();
}

// Gives null when no level is active, so a caller has to be ready for a missing record.
Shared<SaveData_Level> RecordOfActiveLevel() {
    const Shared<Level> level = Game::ActiveLevel();
    return level ? level->GetSaveDataObject() : nullptr;
}

// Finds a level by its ID whether or not it is the active one, unlike RecordOfActiveLevel, and
// gives null for an ID that the level data lacks.
Shared<SaveData_LevelStats> StatsOfLevel(const std::string& levelId) {
    const Shared<LevelData> level = LevelDataManager::Find(levelId);
    return level ? level->GetSaveDataObject() : nullptr;
}

std::vector<std::pair<std::string, Shared<SaveData_LevelStats>>> PlayedLevelStats() {
    std::vector<std::pair<std::string, Shared<SaveData_LevelStats>>> played;
    for (const auto& [levelId, level] : LevelDataManager::LevelData) {
        // One play is enough to be listed and zero is not, except for the camp, which is listed
        // whatever its count. A new player's list therefore still holds the camp.
        if (level->TimesPlayed() > 0 || levelId == ZoSaveLoad::CAMP)
            played.emplace_back(levelId, level->GetSaveDataObject());
    }
    return played;
}

std::string LeagueLevelId() {
    return LeagueSystem::Instance()->nowLeagueEventLevelName;
}

Shared<SaveData_BattlePassActivity> BattlePassRecord() {
    return BattlePassActivity::Instance()->GetSaveDataObject();
}

// The keys "lessons" and "guide_step" are the ones that RestoreTutorialProgress reads. Change a
// key in both places, or that part of the progress no longer comes back from a restore.
Json TutorialProgress() {
    return Json::Object({{"lessons", UI_TutorManager::Instance()->ExportProgress()},
                         {"guide_step", GuidePlayManager::Instance()->GuideStep}});
}

void RestoreTutorialProgress(const Json& progress) {
    UI_TutorManager::Instance()->RestoreProgress(progress["lessons"]);
    // A document with no step to read sets GUIDE_INTERRUPT, so the guide is not left at the step
    // it had before the restore.
    GuidePlayManager::Instance()->SetStep(progress["guide_step"].AsInt(GuidePlayManager::GUIDE_INTERRUPT));
}

// Writes the same three keys that RestoreTreeProgress looks for; the two functions have to change
// together.
Json TreeProgress() {
    const Ref<TumlinsTreeSystem> tree = TumlinsTreeSystem::Instance();
    return Json::Object({{"Tree_CurrentTier", tree->CurrentTier},
                         {"Tree_EventTier", tree->CurrentEventRewardTier()},
                         {"Tree_TotalScore", tree->TotalScore}});
}

void RestoreTreeProgress(const Json& document) {
    const Ref<TumlinsTreeSystem> tree = TumlinsTreeSystem::Instance();
    // Each value is tested and restored by itself, so a partial document changes only what it
    // holds. One with just a Tree_TotalScore of 300 sets the score to 300 and leaves both tiers as
    // they stand; without the tests, the missing tiers would be reset as well.
    if (document["Tree_CurrentTier"].IsNumber())
        tree->ResetData_Tier(document["Tree_CurrentTier"].AsInt());
    if (document["Tree_TotalScore"].IsNumber())
        tree->ResetData_Totalcore(document["Tree_TotalScore"].AsInt());
    if (document["Tree_EventTier"].IsNumber())
        tree->ResetData_EventTier(document["Tree_EventTier"].AsInt());
}

// Hooked to run ahead of the replacement, so the storehouse is cleared while the old keys are
// still in place.
void BeforeKeysReplaced() {
    TumlinStoreHouseManager::Instance()->Clear();
}

// The store's record of every order delivered stays through a restore, so that none is delivered again.
void AfterKeysReplaced() {
    Billing::Instance()->KeepRecordsThroughRestore();
}

int MaxUnlockedLevel() {
    return LevelManager::Instance()->TryGetUnLockMaxLevel();
}

// Passes a stored profile on to the league and the three versus events. No test is made here of
// whether the player takes part in any of them.
void ProfileStored() {
    LeagueSystem::Instance()->CloudFunction_UpdateMyselfInfo(true);
    ActivitySystem_Competition::Instance()->CloudFunction_UpdateProfile();
    ActivitySystem_PKLevel::Instance()->CloudFunction_UpdateProfile();
    ActivitySystem_FindTreasure::Instance()->CloudFunction_Update_Profile();
}

// Returns the address of the manager's own holder, not the pass in it, so that TakePass can
// replace the pass through it. There are two kinds of nothing to tell apart: a null address means
// an unknown kind, while an address whose holder is empty means a known kind with no pass held.
Shared<DailyPass_V2>* HeldPassOfKind(const std::string& kind) {
    using PassHolder = Shared<DailyPass_V2> DailyPassV2Manager::*;
    // Pairs each kind's name with a pointer to the manager's member for it. A new kind needs a row
    // here, or HeldPass gives null for it and TakePass refuses it.
    static const std::pair<const char*, PassHolder> kHolders[] = {
        {"normal", &DailyPassV2Manager::dailyPass_v2_Normal},
        {"voriv", &DailyPassV2Manager::dailyPass_v2_Voriv},
        {"noads", &DailyPassV2Manager::dailyPass_v2_NoAds},
        {"noads_monthly", &DailyPassV2Manager::dailyPass_v2_NoAds_Monthly},
    };
    for (const auto& [name, holder] : kHolders) {
        // With a std::string on the left this compares the text, not addresses, and compares it
        // whole: "noads_monthly" does not stop at the "noads" row but goes on to its own.
        if (kind == name)
            return &((*DailyPassV2Manager::Instance()).*holder);
    }
    return nullptr;
}

Shared<SaveData_DailyPass> HeldPass(const std::string& kind) {
    const Shared<DailyPass_V2>* held = HeldPassOfKind(kind);
    // Tests the address first and the holder second, so an unknown kind and a kind with no pass
    // both give null.
    return held && *held ? (*held)->GetSaveDataObject() : nullptr;
}

bool TakePass(const std::string& kind, const Shared<SaveData_DailyPass>& record) {
    Shared<DailyPass_V2>* held = HeldPassOfKind(kind);
    // Only a strictly newer record gets through. Against a held pass created at 100, a record of
    // 90 or 100 is refused and one of 101 goes on; with nothing held, the time is not looked at. A
    // pass that comes back unchanged from the cloud is thus not built again.
    if (!held || (*held && (*held)->CreationTime >= record->CreationTime))
        return false;
    // Built before the holder is touched, so a record that yields no pass leaves the held one in
    // place.
    const Shared<DailyPass_V2> pass = DailyPass_V2::InitFromSaveData(record);
    if (!pass)
        return false;
    *held = pass;
    // True tells the caller that the held pass was really replaced; every refusal above gives
    // false.
    return true;
}

void SignedIn() {
    // The week's task counts only an account that ends up linked.
    SevenDayTaskManager::Instance()->SatisfyAction_BindAccount();
}

// Gives no profile, rather than one with empty fields, while there is no friend service or the
// service has no user yet.
std::optional<Player_BaseInfo::Profile> OwnProfile() {
    const auto service = ZoServices::GetFriendService();
    const auto me = service ? service->GetMyUserModel() : nullptr;
    if (!me)
        return std::nullopt;
    return Player_BaseInfo::Profile{me->CampName(), me->ProfilePicUrl};
}

void RestoreProfile(const Player_BaseInfo::Profile& profile) {
    const auto service = ZoServices::GetFriendService();
    const auto me = service ? service->GetMyUserModel() : nullptr;
    if (!me)
        return;
    // Works on a copy of the user, so the model in use is not changed halfway and the fields other
    // than name and picture carry over. The service learns of the change through OnSync.
    auto restored = MakeShared<ZoUserModel::Player>(*me);
    restored->SetCampName(profile.campName);
    restored->ProfilePicUrl = profile.picture;
    service->OnSync(restored);
}

Shared<ISocialModuleFriendService> MakeFriendService() {
    return MakeShared<ZoNakamaFriendService>();
}

} // namespace

// The named fields have to stand in the order in which each hook struct declares them, as C++
// demands of designated initialisers. A field left out compiles and takes its default, so a new
// hook has to be added here by hand.
void BackendHooks::Install() {
    // Hands over a maker, not a service, so no friend service is constructed during the
    // installation.
    ZoServices::SetFriendServiceMaker(&MakeFriendService);
    AccountPanelHooks::Set({.signedIn = &SignedIn, .saveNamed = &Modal_CloudSaveSettings::SaveGoogleJsonData});
    Player_MonthlyCard_V2::SetHooks(
        {.available = &DailyPassV2Manager::IsAvailable, .heldPass = &HeldPass, .takePass = &TakePass});
    Player_BaseInfo::SetHooks({.totalStars = &LevelDataManager::TotalStarsEarned,
                               .campStars = &Monster::TryGetCampTotalStars,
                               .campPower = &DrawnObject::GetCampDragonPower,
                               .campHighScore = &Level::TryGetCampHighScore,
                               .maxUnlockedLevel = &MaxUnlockedLevel,
                               .profileStored = &ProfileStored,
                               .ownProfile = &OwnProfile,
                               .restoreProfile = &RestoreProfile});
    PlayerDocumentHooks::Set({.battlePassRecord = &BattlePassRecord,
                              .tutorialProgress = &TutorialProgress,
                              .restoreTutorialProgress = &RestoreTutorialProgress,
                              .treeProgress = &TreeProgress,
                              .restoreTreeProgress = &RestoreTreeProgress,
                              .beforeKeysReplaced = &BeforeKeysReplaced,
                              .afterKeysReplaced = &AfterKeysReplaced});
    LevelDocumentHooks::Set({.playedLevelRecord = &RecordOfActiveLevel,
                             .levelStats = &StatsOfLevel,
                             .playedLevelStats = &PlayedLevelStats,
                             .ownedCreatures = &OwnedMonsterManager::GetSaveData,
                             .placePremiumLandCreatures = &OwnedMonsterManager::UpdatePremiumLandMonsterPosition,
                             .leagueLevelId = &LeagueLevelId,
                             .eventUnderWay = &ZoEventManager::GetEventUnderWay});
    ServerManager::SetHooks({.featureDocuments = &FeatureDocuments,
                             .sendFeatureData = &SendFeatureData,
                             .guidanceRunning = &GuidanceRunning,
                             .showRestoreButton = &ShowRestoreButton,
                             .tutorialsQuiet = &TutorialsQuiet,
                             .openRestoreOffer = &OpenRestoreOffer,
                             .reloadGame = &ReloadGame,
                             .afterRestore = &AfterRestore,
                             .restoreFailed = &RestoreFailed});
}
