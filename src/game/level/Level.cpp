/*
 * Carries a level from loading through play to its end. Load builds the table row, save, map,
 * board and goals in a fixed order, and any exception on the way abandons the level.
 * LoadComplete_StartPlaying then picks the first state, Update saves and runs the current state
 * each frame, and SetState performs the work that belongs to entering a new one. Finished or reset
 * levels are marked so that the next save clears their file. Rewards won elsewhere wait in a file
 * of their own and are dropped as an orb when a home area or event level loads.
 */
#include "game/level/Level.h"
#include "game/level/VersusLevels.h"
#include "game/world/mover/MasterObjectMover.h"

#include "game/backend/ServerManager.h"
#include "game/backend/account/FirebaseSystem.h"
#include "game/backend/config/DownloadLevelConfigManager.h"
#include "game/backend/config/RemoteConfig.h"
#include "game/core/assets/PrefabDB.h"
#include "game/core/collections/UberDictionary.h"
#include "game/core/data/FogGroupID.h"
#include "game/core/data/LoadedXmlData.h"
#include "game/core/debug/DebugSetting.h"
#include "game/core/logging/LogUtils.h"
#include "game/core/play/PlaySession.h"
#include "game/core/play/PlayState.h"
#include "game/core/services/VorivTumlinsAppConfig.h"
#include "game/core/time/Timer.h"
#include "game/core/wiring/NeededAnswers.h"
#include "game/goals/level/Goal.h"
#include "game/goals/level/GoalManager.h"
#include "game/goals/tips/TipIDs.h"
#include "game/goals/tips/TomeTip.h"
#include "game/goals/tutorial/TutorStep.h"
#include "game/goals/tutorial/UI_TutorManager.h"
#include "game/level/LevelData.h"
#include "game/level/LevelDataManager.h"
#include "game/level/LevelLootCount.h"
#include "game/level/LevelManager.h"
#include "game/level/PlayLevel.h"
#include "game/level/challenge/ChallengeLevelController.h"
#include "game/level/challenge/ChallengeLevelData.h"
#include "game/persistence/records/level/SaveData_Level.h"
#include "game/persistence/records/level/StatsRecords.h"
#include "game/persistence/records/objects/BringHomeRecords.h"
#include "game/persistence/records/objects/SaveData_DrawnObject.h"
#include "game/persistence/service/SaveSet.h"
#include "game/persistence/service/ZoSaveLoad.h"
#include "game/persistence/stores/MMHelper.h"
#include "game/presentation/audio/AudioBundle.h"
#include "game/presentation/audio/MusicManager.h"
#include "game/services/ads/AdManager.h"
#include "game/services/analytics/AdjustEvents.h"
#include "game/services/analytics/LevelUtils.h"
#include "game/services/analytics/Track.h"
#include "game/services/analytics/ZoAnalyticsHelper.h"
#include "game/ui/text/GuiManager.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/world/board/Board.h"
#include "game/world/board/Cell.h"
#include "game/world/definitions/MatchObjectDefinition.h"
#include "game/world/definitions/OnTapBehaviorDefinition.h"
#include "game/world/globals/Globals.h"
#include "game/world/loot/LootBundle.h"
#include "game/world/loot/LootOrb.h"
#include "game/world/loot/WindLoot.h"
#include "game/world/maps/MapData.h"
#include "game/world/objects/DrawnObject.h"
#include "game/world/objects/MetaCell.h"

namespace {
constexpr char kEventLevelPrefix[] = "Level_Event";
constexpr char kChallengeSuffix[] = "_Challenge";
constexpr float kPauseBeforeHealing = 2.0f;
constexpr float kVictoryMusicFade = 5.0f;

Shared<SaveData_HomeStats> SavedHomeStats() {
    const Shared<LevelData> home = LevelDataManager::Find(Level::LevelHomeID);
    return home ? home->HomeStats : nullptr;
}

// Any difficulty other than the first two gets the third stage's tip.
GameTipTypeID StageTip(ChallengeLevelDifficultyID difficulty) {
    switch (difficulty) {
    case ChallengeLevelDifficultyID::Level1: return GameTipTypeID::Tip_Challenge_Stage1;
    case ChallengeLevelDifficultyID::Level2: return GameTipTypeID::Tip_Challenge_Stage2;
    default: return GameTipTypeID::Tip_Challenge_Stage3;
    }
}

// Both conditions count only while challenge levels are enabled; with them disabled, an open shop
// does not stop the level.
bool ShopHoldsTheLevel() {
    if (!VorivTumlinsAppConfig::CHALLENGE_LEVELS_ENABLED())
        return false;
    const auto challenge = ChallengeLevelController::Instance();
    if (challenge && challenge->ShopTutorialState != ChallengeLevelController::TutorialState::Disabled)
        return true;
    return MasterObjectMover::IsAShopShowing();
}

// The question is a hook that may be unset, and an unset hook means that no tip is holding the
// level.
bool TipHoldsTheLevel() {
    return Level::IsTipWindowShowing && Level::IsTipWindowShowing();
}

void ReportRewardsAppear(const std::vector<Shared<SaveData_DrawnObject>>& objects) {
    const auto names = Lists::Select(objects, [](const auto& record) { return record->m_prefabName; });
    ZoAnalyticsHelper::SendRewardClaimEvent(Text::Join(",", names), "appear");
}
} // namespace

Level::Level(std::string levelName) : ID(std::move(levelName)) {}

// Returns an empty pointer when the level cannot be built, with the reason in s_lastLoadError.
// s_lastLoadFailedOnSave then tells whether the failure came while the board was being restored
// from a save.
Shared<Level> Level::Load(const std::string& levelName) {
    PlaySession::Current()->DeleteCurrentLevel = false;
    s_lastLoadError.clear();
    s_lastLoadFailedOnSave = false;

    const auto level = MakeShared<Level>(levelName);
    try {
        level->Build(GetLevelResourceName(levelName));
    } catch (const std::exception& error) {
        LogUtils::LogErrorToSDK("[Level error] levelName:" + levelName + ";;;" + error.what());
        FirebaseSystem::Instance()->_forbidUploadCloudData = true;
        SaveData_Level::DisposeLoadedData();
        s_lastLoadError = error.what();
        // Without a current level nothing can write the partial board over the good save.
        PlayLevel::SetActiveLevel({});
        return {};
    }

    // The start report has its own try block, so a failure in analytics shows a message but does
    // not discard a level that has loaded well.
    try {
        LevelUtils::StartLevel(ReportedFacts(level));
    } catch (const std::exception& error) {
        GuiManager::ErrorMessage("Level.Load(" + levelName + ") failed: " + error.what());
    }
    return level;
}

// The order of steps matters. The table row comes first because later steps read Data, and the
// save is in memory before the map is adjusted and the board built. A throw at any point goes to
// Load, which drops the level.
void Level::Build(const std::string& path) {
    FindTableRow();
    PlayLevel::SetActiveLevel(SharedFromThis());

    const bool versusLevel = VersusLevels::Get().InPlay();
    if (versusLevel)
        LoadSaveFileIntoMemoryIfExists_ForPKLevel();
    else
        LoadSaveFileIntoMemoryIfExists();

    PlayState::isHideLand_P3Decoration = false;
    const Shared<MapData> map = ReadMap(path);
    UpgradeFogLayout(map);
    CheckVerifyMemoryIfExists(map, versusLevel);
    if (NeedsMigrationForPremiumLand(ID))
        MigrateCampForPremiumLand(map);
    m_filePath = path;

    // Set in advance and cleared once the saved data has been applied. If the board throws in
    // between, the flag stays true exactly when a save was being restored. ResumedVisit keeps the
    // same answer for the rest of the visit.
    s_lastLoadFailedOnSave = static_cast<bool>(SaveData_Level::CurrentLoadedData);
    ResumedVisit = s_lastLoadFailedOnSave;
    Board::Instance()->LoadNewBoard(SharedFromThis(), map);
    if (Board::Instance()->LoadFailed)
        throw Error("The board of " + path + " could not be built.");
    InitWithSaveFileData();
    s_lastLoadFailedOnSave = false;

    // Goals must start before the loaded data is disposed of, because StartGoals tells a new visit
    // from a resumed one by whether that data is still there.
    StartGoals();
    SaveData_Level::DisposeLoadedData();
    BringHomeItems_CheckForAndDrop();
    TakeHomeRewardItemList();
    AudioBundle::ResetSequentialPlayIndicesForAllBundles();
    LoadComplete = true;
    // The energy paid to enter is charged now, and on disk with the level it bought in the save of this frame.
    LevelManager::ChargeEntry(ID);
    if (Data->IsAHomeArea)
        UnlockedAnyCamps = true;
    else
        SaveSet::Request(0);
}

// An unknown ID that begins with "Level_Event" gets a default row, which is also put in the table
// so that later lookups find it. Any other unknown ID throws, and the load fails.
void Level::FindTableRow() {
    Data = LevelDataManager::Find(ID);
    if (Data)
        return;
    if (!ID.starts_with(kEventLevelPrefix))
        throw Error("The table Levels has no row " + ID + ".");
    Data = LevelData::CreateLevelForDefaultEvent(ID);
    LevelDataManager::LevelData.Set(ID, Data);
    DebugSetting::LogError("[ERROR!]load Level data is null,name:" + ID);
}

// A home level's map comes from HomeMap. Any other level passes its ID to the XML loader when a
// downloaded configuration exists, and an empty name when it does not.
Shared<MapData> Level::ReadMap(const std::string& path) {
    if (IsHomeLevel()) {
        const Shared<MapData> map = HomeMap();
        FitNewLandPos();
        return map;
    }

    std::string downloadedXml;
    const bool downloaded = DownloadLevelConfigManager::Instance()->GetLevelConfig(ID, downloadedXml);
    const auto xml = MakeShared<LoadedXmlData>(path, false, downloaded ? ID : "");
    const auto map = MakeShared<MapData>(xml, std::vector<MapData::AdditiveMapInfo>(), 0, 0, ID);
    if (map->HadLoadError)
        throw Error("The map " + path + " could not be read.");
    return map;
}

// Active goal sets are updated only on a visit without a save, so a resumed level keeps the goals
// it had. A home area is further limited to the time before the Tip_HomeLevelGoal step is set. The
// goal texts and states are set in every case.
void Level::StartGoals() {
    if (!SaveData_Level::CurrentLoadedData) {
        if (Data->IsEventLevel()) {
            Data->TryUpdateActiveGoalSetIfChainsExist();
            ZoAnalyticsHelper::event_start();
        } else if (Data->IsAHomeArea && !UI_TutorManager::GetTutorState(TutorStep::Tip_HomeLevelGoal)) {
            Data->TryUpdateActiveGoalSetIfChainsExist();
        }
    }
    GoalManager::SetLevelGoalsTextAndState(Data->ActiveStarGoals, ID);
}

// "Level12_Challenge", for example, gives "Levels/Level12", while "Level12" gives "Levels/Level12"
// unchanged.
std::string Level::GetLevelResourceName(const std::string& levelName) {
    // A challenge is played on the map of its numbered level.
    const bool isChallenge = levelName.ends_with(kChallengeSuffix);
    return "Levels/" + (isChallenge ? levelName.substr(0, levelName.find(kChallengeSuffix)) : levelName);
}

bool Level::Exists(const std::string& levelID) {
    return LevelDataManager::LevelData.ContainsKey(levelID);
}

// Without a table row the caller still gets a valid reference, to one static dictionary shared by
// all such calls. It must stay empty, since anything added would show up for other levels.
UberDictionary<FogGroupID, Shared<Goal>>& Level::FogGoals() {
    static UberDictionary<FogGroupID, Shared<Goal>> none("FogGoals", "LevelData");
    return Data ? Data->FogGoals : none;
}

void Level::LoadComplete_StartPlaying() {
    m_state = LevelStateID::Playing;
    if (Data->WindLootData)
        Data->WindLootData->InitForNewLevel();

    // The level was already won on an earlier visit. The state is assigned directly and not
    // through SetState, which would run BeginVictory and report the win a second time. Only the
    // way back to the map remains, and the save can go.
    if (RewardsSavedToFile || LevelComplete) {
        m_state = LevelStateID::Complete;
        m_completedState = LevelCompleteStateID::ReturnToWorldMap;
        MarkSaveForDeletion();
    } else if (Board::Instance()->LivingCells.empty()) {
        SetState(LevelStateID::Defeat);
    }

    OnPlayBeginning.Raise();
    GoalManager::RefreshActiveGoals();
    GoalManager::DropOwedRewards(*this);
    OnStartedPlaying.Raise();
    ZoAnalyticsHelper::Level_Start(Data->LevelIndex, ID);
}

// Returns false when nothing is shown and the music has started. True means either that a tip
// opened, in which case the music waits for TomeTipFinishedShowing, or that this is a home level
// with a tip ID, where the music starts here and no tip is opened.
bool Level::ShowLevelStartTipAndStartMusic() {
    const std::string& tipID = Data->LevelStartTipID;
    if (!tipID.empty()) {
        if (IsHomeLevel()) {
            StartMusic();
            return true;
        }
        if (tipID != EnumName(TutorStep::SD_Rewards) && TomeTip::ShowDialog(tipID))
            return true;
    } else if (Data->IsChallenge) {
        const Shared<ChallengeLevelData> stage = Data->GetChallengeV2Data();
        if (stage && TomeTip::ShowGameTip(StageTip(stage->Difficulty)))
            return true;
    }
    StartMusic();
    return false;
}

// Only the first call for a level has an effect, so both the start of the level and the end of a
// tip can call it freely.
void Level::StartMusic() {
    if (std::exchange(m_startedMusic, true))
        return;
    if (const auto music = MusicManager::Instance())
        music->StartTrack();
}

void Level::TomeTipFinishedShowing() {
    OnStartTipFinished.Raise();
    StartMusic();
    if (const auto music = MusicManager::Instance())
        music->UnPause();
}

// Saving comes first and runs in every state, also while play is held by a dialog or an ad. The
// delay of the discovery sound likewise keeps counting whatever the state.
void Level::Update() {
    Update_AutoSave();
    switch (m_state) {
    case LevelStateID::NONE: break;
    case LevelStateID::Playing: Update_Playing(); break;
    case LevelStateID::Complete: Update_Complete(); break;
    case LevelStateID::Defeat: Update_Defeat(); break;
    case LevelStateID::Resetting: Update_Resetting(); break;
    default: GuiManager::ErrorMessage("Unhandled LevelState in Game: " + EnumName(m_state));
    }
    if (TimeUntilCanReplayDiscoverySound)
        TimeUntilCanReplayDiscoverySound->Update(Time::Delta());
}

void Level::Update_AutoSave() {
    autoSaveElapsed += Time::Delta();
    // The counter restarts from zero and does not carry over the excess, so one very long frame
    // causes one save and not several in a row.
    if (autoSaveElapsed > VorivTumlinsAppConfig::AUTO_SAVE_INTERVAL()) {
        autoSaveElapsed = 0;
        OnAutoSaveDue.Raise();
        if (VersusLevels::Get().InPlay())
            AutoSave_PKLevel();
        else
            AutoSave();
    }

    // Stars just earned go up now, with the comparison that every upload makes first.
    if (!ServerManager::TakeProgressToUpload() && !autoServerTime.Done())
        return;
    // An interval below 1 turns these uploads off. An upload caused by new progress also restarts
    // the timer, so the next timed one comes a full interval later.
    if (const int interval = RemoteConfig::FirestoreSaveInterval(); interval >= 1) {
        autoServerTime.ResetTo(interval);
        ServerManager::SendAutoSaveInfo();
    }
}

// The challenge controller is told each frame whether to pause. Both clocks advance only while the
// level is simulated, so time spent in a shop, tip or ad is not counted as play time.
void Level::Update_Playing() {
    const bool simulate = ShouldSimulateLevel();
    ChallengeLevelController::Instance()->SetPaused(!simulate);
    if (!simulate)
        return;
    m_playerTime.AddTime(Time::Delta());
    m_sessionDuration.AddTime(Time::Delta());
    if (Data->WindLootData)
        Data->WindLootData->Update();
}

// Any single reason is enough to hold the level. The comparison with BringHomeMenu depends on the
// order of LevelCompleteStateID: a won level goes on simulating in the steps before that one and
// stops from there on.
bool Level::ShouldSimulateLevel() const {
    const bool leaving = m_state == LevelStateID::Complete && m_completedState >= LevelCompleteStateID::BringHomeMenu;
    return !(leaving || AdManager::AdIsPlaying || !ActivePausers.empty() || PlayState::IsChangingScenes ||
             !PlaySession::Current()->m_last_nextLevelID.empty() || ShopHoldsTheLevel() || TipHoldsTheLevel() ||
             PlayState::GuidePausesTheLevel || PlayState::m_gameDataReloadLevel);
}

// Goals still count after the win, up to and including the pause before the dead land heals. This
// too depends on the order of the enum values.
bool Level::AllowGoalProgress() const {
    return m_state == LevelStateID::Playing ||
           (m_state == LevelStateID::Complete && m_completedState <= LevelCompleteStateID::PauseBeforeHealDeadLand);
}

// Entering the current state again does nothing, so the entry work and its report run once per
// change. Complete is accepted only from Playing; a request from another state, such as Defeat, is
// logged and refused before m_state changes.
void Level::SetState(LevelStateID newState) {
    if (newState == m_state)
        return;
    if (newState == LevelStateID::Complete && m_state != LevelStateID::Playing) {
        DebugSetting::LogError("newState == LevelStateID.Complete && m_state != LevelStateID.Playing,m_state:" +
                               EnumName(m_state));
        return;
    }

    m_state = newState;
    if (newState == LevelStateID::Complete) {
        BeginVictory();
    } else if (newState == LevelStateID::Defeat) {
        m_defeatedState = LevelDefeatedStateID::SummonOnslaught;
        m_stateDelay = Timer();
        ZoAnalyticsHelper::Level_End(Data->LevelIndex, ID, "Defeat", 0);
    } else if (newState == LevelStateID::Resetting) {
        // A versus level has its own save, which is dropped here directly; other levels are marked
        // and cleared by the next save.
        if (VersusLevels::Get().InPlay())
            VersusLevels::Get().DropSave();
        else
            MarkSaveForDeletion();
        m_resettingState = ResettingStateID::StartReset;
        ZoAnalyticsHelper::Level_End(Data->LevelIndex, ID, "Resetting", 0);
    }
}

// The win is flagged and reported before the board is touched. Pickups are collected next, and
// only then is the board checked for something to heal.
void Level::BeginVictory() {
    LevelComplete = true;
    ReportVictory();
    ChallengeLevelController::Instance()->Deactivate();
    OnVictoryBegun.Raise();
    if (const auto music = MusicManager::AudioPlayer())
        music->FadeOut(kVictoryMusicFade);
    CollectPickupsLeftOnTheBoard();

    // With no dead cells and no decayed objects there is nothing to heal, so the pause is skipped
    // and the level goes straight to BeginUnSummon. Either one alone is enough to take the healing
    // path.
    CollectDecayedObjects();
    if (!Board::Instance()->HasDeadCells() && m_decayedObjects.empty()) {
        BeginUnSummon();
        return;
    }
    m_decayedObjects.clear();
    m_completedState = LevelCompleteStateID::PauseBeforeHealDeadLand;
    m_stateDelay = Timer(kPauseBeforeHealing);
}

// What the player made drop and did not tap before the winning merge reaches them all the same: each pickup of a
// currency left on the board is taken as a tap takes it, and flies to its bar.
void Level::CollectPickupsLeftOnTheBoard() {
    for (const Ref<DrawnObject>& object : DrawnObject::GetAllDrawnObjects()) {
        if (!object || object->IsIcon || !object->Definition || !object->IsInAKillableState())
            continue;
        if (const auto& tap = object->Definition->TapBehavior; tap && tap->IsACurrencyPickup())
            tap->ActivateTapBehavior(object);
    }
}

void Level::ReportVictory() {
    ZoAnalyticsHelper::Level_End(Data->LevelIndex, ID, "Complete", Data->GetNumStarGoalsComplete());
    if (Data->IsChallenge || RemoteConfig::IsDotCompleteLevel(Data->LevelIndex))
        ZoAnalyticsHelper::Level_Complete(Data->LevelIndex);
    if (MMHelper::IsTodayDailyFirstLevel()) {
        ZoAnalyticsHelper::ia_analysis_action("ia_level_complete_dailyfirst",
                                              {{"item", ID}, {"index", ToText(Data->LevelIndex)}});
        MMHelper::SetTodayDailyFirstTime();
    }
    AdjustEvents::OnLevelComplete(ID);
    // The first win is recognised by Data not yet showing a completion, so this report has to run
    // before the win is recorded there.
    if (!Data->EverCompleted())
        Track::LevelWin_FirstTime(Data->LevelID);
}

void Level::MarkSaveForDeletion() {
    PlaySession::Current()->DeleteCurrentLevel = true;
    Data->IsDeleteCurrentLevel = true;
    // The next save of the set clears the level's file, however long the way back to the map takes.
    SaveSet::Request();
}

// The sum is made in 64 bits and then clamped, so it can neither overflow nor go negative: 30
// points with a delta of -50 give 0, and 2147483600 with a delta of 100 gives 2147483647. The home
// event is raised only for a gain, with the new total and not the delta.
void Level::UpdatePointsCount(int delta, bool isBonusPoints) {
    Points = static_cast<int>(std::clamp<int64_t>(int64_t{Points} + delta, 0, std::numeric_limits<int>::max()));
    if (isBonusPoints)
        GuiManager::SwapToBonusPointSoundAndVFX();
    GoalManager::ScoreUpdated();
    if (delta > 0 && IsHomeLevel())
        OnHomePointsGained.Raise(Points);
}

// No level gives no facts. A home area reports the length of the session, other levels the
// player's time in the level.
std::optional<LevelFacts> Level::ReportedFacts(const Shared<Level>& level) {
    if (!level)
        return std::nullopt;
    const LevelData& data = *level->Data;
    return LevelFacts{.id = level->ID,
                      .isHomeArea = data.IsAHomeArea,
                      .hasSaveFile = level->HasSaveFile(),
                      .isSecret = data.IsSecret,
                      .isChallenge = data.IsChallenge,
                      .timesWon = data.TimesWon,
                      .timesPlayed = data.TimesPlayed(),
                      .points = level->Points,
                      .duration = data.IsAHomeArea ? level->SessionDuration() : level->PlayerTime()};
}

// In a home area the live level knows the score. Elsewhere the saved home statistics are used, and
// the result is 0 when there are none.
int Level::TryGetCampHighScore() {
    if (PlayState::InAHomeArea()) {
        const Shared<Level> level = PlayLevel::ActiveLevel();
        return level ? level->Points : 0;
    }
    const Shared<LevelData>* home = LevelDataManager::LevelData.Find(LevelHomeID);
    if (!home || !*home || !(*home)->HomeStats)
        return 0;
    return (*home)->HomeStats->m_runningScore;
}

// Counts the cells of the live board in a home area and falls back to the number saved with the
// home statistics elsewhere, or 0 without them. TryGetCampUnhealLandCount does the same for dead
// cells.
int Level::TryGetCampHealLandCount() {
    if (PlayState::InAHomeArea() && Board::Instance())
        return Lists::Count(Board::Instance()->LivingCells);
    const auto stats = SavedHomeStats();
    return stats ? stats->m_healedLand : 0;
}

int Level::TryGetCampUnhealLandCount() {
    if (PlayState::InAHomeArea() && Board::Instance())
        return Lists::Count(Board::Instance()->DeadCells);
    const auto stats = SavedHomeStats();
    return stats ? stats->m_unhealedLand : 0;
}

// False means that the question could not be answered outside a home area, with count set to 0.
// True with a count of 0 means that no living cell belongs to the group.
bool Level::TryGetUnlockInFogCount(FogGroupID fogGroupID, int& count) {
    count = 0;
    if (!PlayState::InAHomeArea())
        return false;
    count = Lists::CountIf(Board::Instance()->LivingCells,
                           [&](Ref<Cell> cell) { return cell && cell->KeyedFogGroupId == fogGroupID; });
    return true;
}

void Level::TakeHomeRewardItemList() {
    if (PlayState::InAHomeArea())
        OnHomeRewardsDue.Raise();
}

// Home areas and event levels each have their own file of waiting objects; other levels leave both
// files alone.
void Level::BringHomeItems_CheckForAndDrop() {
    if (Data->IsAHomeArea) {
        LevelLootCount::ClearLevelLootCount();
        if (const auto waiting = ZoSaveLoad::LoadBringHomeData()) {
            ReportRewardsAppear(waiting->m_drawnObjectsData);
            BringHomeItems_Drop(waiting->m_drawnObjectsData, waiting->BringLevelID.value_or(""));
            // Until the camp that holds them is saved, the file is the only record of the objects brought home; it
            // is cleared in that save.
            SaveSet::WithArea(ZoSaveLoad::BRING_HOME, nullptr);
        }
    } else if (Data->IsEventLevel()) {
        LevelLootCount::ClearLevelLootCount();
        if (const auto waiting = ZoSaveLoad::LoadBringEventLevelData()) {
            ReportRewardsAppear(waiting->m_drawnObjectsData);
            BringHomeItems_Drop(waiting->m_drawnObjectsData, "");
            SaveSet::WithArea(ZoSaveLoad::BRING_EVENT_LEVEL, nullptr);
        }
    }
}

// A label may hold either the term itself, as BringHomeItems_Drop sets it, or its text in the
// current language, so both forms are accepted.
bool Level::IsLevelLootOrbLabel(const std::string& label) {
    return std::ranges::any_of(kLevelLootOrbLabels,
                               [&](const char* key) { return label == key || label == ScriptLocalization::Get(key); });
}

void Level::BringHomeItems_Drop(const std::vector<Shared<SaveData_DrawnObject>>& loadedObjs,
                                const std::string& bringLevelId) {
    if (loadedObjs.empty())
        return;
    // This runs inside Build, where an escaping exception would make the whole load fail. Catching
    // it here lets the level open and logs the error.
    try {
        const Shared<LevelData> source = LevelDataManager::Find(bringLevelId);
        // An empty or unknown level ID finds no row and counts as not from an event, which selects
        // the first label.
        const bool fromEvent = source && source->IsEventLevel();
        const Ref<DrawnObject> orb = CreateLevelLootOrb(loadedObjs);
        orb->SetLabel(kLevelLootOrbLabels[fromEvent ? 1 : 0]);
        orb->CustomLootBundle()->IsLevelReward = true;
        DropLevelLootOrb(orb);
    } catch (const std::exception& error) {
        DebugSetting::LogError(std::string("BringHomeItems_Drop error!loadedObjs") + error.what());
    }
}

Ref<DrawnObject> Level::CreateLevelLootOrb(const std::vector<Shared<SaveData_DrawnObject>>& loadedObjs) {
    const Ref<DrawnObject> orb = LootOrb::Create(loadedObjs);
    orb->ScaleRestingScale(kLevelLootOrbScale);
    orb->RestoreLocalScale();
    return orb;
}

// The particles are decoration: if the prefab cannot be created, the orb is left as it is and the
// drop goes on.
void Level::DropLevelLootOrb_UseForGiveReward(Ref<DrawnObject> orb) {
    const Ref<SceneObject> effect = Globals::CreateFromPrefab(PrefabDB::kPrefabName_Particles_LevelLootOrb);
    if (!effect)
        return;
    effect->SetParent(orb->Object());
    effect->SetLocalPosition({0, 0.3f, 0.2f});
}

// An orb that needs no cell flies to a fixed place off the grid. Otherwise it goes to the cell
// nearest the screen centre, and if there is none, to a free cell.
void Level::DropLevelLootOrb(Ref<DrawnObject> orb) {
    DropLevelLootOrb_UseForGiveReward(orb);
    if (!orb->RequiresCellPlacement())
        orb->SwoopOffGridTo(Level_Home_Spring_Position);
    else if (const Shared<MetaCell> middle = Board::Instance()->GetClosestMetaCellToScreenCenter())
        Globals::SwoopDropToMetaCell(orb, middle, orb->Position2D());
    else
        Globals::SwoopDropToFreeMetaCell(orb);
}

// These hooks are called by the level but assigned elsewhere. Unlike the optional
// IsTipWindowShowing, they are registered at start-up as needed, and each check passes only when
// its hooks have been set.
AT_START_UP(NeededAnswers::Need("remote gifts after a level", [] {
    return Level::PopRemoteGifts != nullptr && Level::RemoteGiftsMayPop != nullptr;
}));
AT_START_UP(NeededAnswers::Need("back path of a finished level", [] { return Level::DropFromBackPath != nullptr; }));
