/*
 * Runs the splash screen and picks where play starts. Build lays out the labels and the bar,
 * OnCreate publishes the instance, and the loading code then reports through the setters. Update
 * polls Game: until the data is loaded it changes the loading text now and then, and afterwards it
 * calls LoadLevelOrWorld. That call acts once and leads to the camp, the last level or the world
 * map.
 */
#include "game/app/loader/GameLoader.h"

#include "game/app/Game.h"
#include "game/core/services/AppBuildSettings.h"
#include "game/core/services/ZoServices.h"
#include "game/events/live/ZoEventDefinition.h"
#include "game/events/live/ZoEventManager.h"
#include "game/goals/guide/GuidePlayManager.h"
#include "game/goals/tutorial/UI_TutorManager.h"
#include "game/level/Level.h"
#include "game/level/LevelData.h"
#include "game/level/LevelDataManager.h"
#include "game/persistence/service/CampKeys.h"
#include "game/persistence/service/SaveLoad.h"
#include "game/services/analytics/ZoAnalyticsHelper.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/ui/widgets/ScreenFitting.h"
#include "game/world/globals/Globals.h"

namespace {
constexpr int kLastLoadingText = 24;

// True only while an event exists, names this same level and is in its Live state.
bool IsLiveEventLevel(const std::string& levelID) {
    const auto event = ZoEventManager::eventDefinition;
    return event && event->GetLevelId() == levelID && event->GetEventState() == ZoEventState::Live;
}
} // namespace

void GameLoader::Build(PanelBuilder<GameLoader>& ui) {
    Component_LoadingAspect::AddBackdrop(ui, "Title_Backdrop");
    ui.Image("Logo", "Logo").Anchor(Side::Top, 0, -60).Add<GameLoadingIconLocalize>();

    const UiNode progress = ui.Column("ProgressBarContainer").Anchor(Side::Bottom, 0, 70);
    ui->m_progressBarContainer = progress;
    // Until the services are up and the texts start to take turns.
    ui->m_loadingText = progress.Number("LoadingText").Term("LoadText/Load_0").FontSize(Theme::kBodyText);
    ui->m_loadProgressBar = progress.ProgressBar("ProgressBar", 1000, 60);
    ui->m_label_loadProgress = ui->m_loadProgressBar->label;
    ui->m_debugLoadText = progress.Number("DebugLoadText").FontSize(Theme::kSmallText);

    const UiNode diagnostics =
        ui.Column("StartupLogging").Gap(0).Align(Side::BottomLeft).Anchor(Side::BottomLeft, 24, 16);
    ui->LogLabel = diagnostics.Number("Log").FontSize(22);
    ui->UserIdLabel = diagnostics.Number("UserId").FontSize(22);
    ui->VersionLabel = diagnostics.Number("Version").FontSize(22);
}

void GameLoader::OnCreate() {
    s_instance = this;
    SetActive(m_debugLoadText, AppBuildSettings::kDevelopmentBuild);
    SetLoadProgressTo(0);
    UIManager::Instance()->InitSystem();
}

void GameLoader::OnStart() {
    // A class-level flag outlives the scene, so it is cleared before the early return below,
    // whatever the guide step.
    SaveLoad::GameRecompiled_SAVE_DISABLED = false;
    const auto guide = GuidePlayManager::Instance();
    if (!guide->IsGuideStep(GuidePlayManager::GUIDE_GAME_START))
        return;
    // The saves are yet to be read, and a camp that they hold keeps its own mark. A device of an older version keeps
    // its mark in the preferences, from which the first check reads it.
    if (!Preferences::HasKey(UI_TutorManager::kFirstPlayKey))
        CampKeys::SetInt(UI_TutorManager::kFirstPlayKey, 1);
    // The step is finished even when the key was already there; only the write of the mark is
    // skipped.
    guide->FinishStep(GuidePlayManager::GUIDE_GAME_START);
}

void GameLoader::Update() {
    if (Game::Instance()->m_gameDataLoaded) {
        LoadLevelOrWorld();
    } else if (ZoServices::isReady() && m_loadingTextTimer.IsUpdateDone(Time::UnscaledDelta())) {
        // The timer is advanced only once the services are ready, so its 3 seconds start to count
        // then. It runs on unscaled time, which a changed time scale does not slow.
        SetLoadingText(ScriptLocalization::Get(Concat("LoadText/Load_", Globals::RandomInt(0, kLastLoadingText))));
        m_loadingTextTimer.Reset();
    }
}

void GameLoader::SetLoadProgressTo(float progress) {
    m_loadProgressBar->SetValue(progress);
    // The cast cuts the fraction off: 0.999 shows as 99%, so 100% waits for full progress.
    m_label_loadProgress->SetText(Concat(static_cast<int>(progress * 100), "%"));
}

// Writes at once and then blocks SetLoadingText, the changing texts of Update included. An empty
// string clears the label and lifts the block.
void GameLoader::SetLoadingTextOverride(const std::string& text) {
    m_loadingTextOverride = text;
    m_loadingText->SetText(text);
}

void GameLoader::SetLoadingText(const std::string& text) {
    if (m_loadingTextOverride.empty())
        m_loadingText->SetText(text);
}

void GameLoader::TryShowDebugLoadText(const std::string& descriptor) {
    if (AppBuildSettings::kDevelopmentBuild)
        m_debugLoadText->SetText("Loading: " + descriptor);
}

void GameLoader::LoadLevelOrWorld() {
    // The first call finds false and goes on. Update may call again on later frames, and those
    // calls end here.
    if (std::exchange(m_loadTriggered, true))
        return;
    // A new player at this guide step skips the resume and goes on to the home request at the end.
    // Otherwise that request is made only if TryResumeLastLevel has not already asked for a
    // destination.
    const auto guide = GuidePlayManager::Instance();
    if (guide->IsGuideStep(GuidePlayManager::GUIDE_START_PLAYANIMATION) &&
        UI_TutorManager::Instance()->CheckNewPlayer()) {
        guide->SetStep(GuidePlayManager::GUIDE_START_PLAYANIMATION);
        guide->FinishStep(GuidePlayManager::GUIDE_START_PLAYANIMATION);
        ZoAnalyticsHelper::SendLoadEvent("guide_enter_camp", 1);
    } else if (TryResumeLastLevel()) {
        return;
    }
    Game::Instance()->Request_LoadHome(false);
}

// True means that a destination has been requested; false leaves the choice of home to the caller,
// as for an ID without level data.
bool GameLoader::TryResumeLastLevel() {
    const Ref<Game> game = Game::Instance();
    const std::string levelID = game->GamePreviouslyExitedOnLevelID;
    const Shared<LevelData> data = LevelDataManager::Find(levelID);
    if (!data)
        return false;

    // An event level whose event is no longer live is not resumed. The player goes to the world
    // map, and the remembered ID stays as it is.
    if (data->IsEventLevel() && !IsLiveEventLevel(levelID)) {
        game->Request_LoadWorldMap();
        return true;
    }
    if (Level::IsSaveFileMapVersionCurrent(levelID)) {
        game->LoadLevel(levelID);
        return true;
    }
    // Reached when the save was made for another map version. The save of a home area is kept,
    // other levels lose theirs with its backup, and in both cases the ID is forgotten.
    if (!data->IsAHomeArea)
        Level::DeleteSaveFileAndBackup(levelID);
    game->GamePreviouslyExitedOnLevelID.clear();
    return false;
}
