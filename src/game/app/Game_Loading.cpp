/*
 * Takes the game from a bare loader scene to loaded data, in a fixed order: SDK, services,
 * configuration, then the numbered start-up steps. LoadGameData is the routine that drives it all,
 * and the others are stages it waits for. An error in the stages before the steps ends in the
 * fatal popup, and the routine then stops instead of going on with half a game. A save store that
 * cannot be opened stops the start only on a device that already held a game; elsewhere the saves
 * go to files.
 */
#include "game/app/Game.h"

#include "game/app/loader/LoadScript.h"
#include "game/backend/CloudFunctionDispatcher.h"
#include "game/backend/account/FirebaseSystem.h"
#include "game/backend/config/DownloadLevelConfigManager.h"
#include "game/core/assets/AssetLoaderService.h"
#include "game/core/config/ConfigService.h"
#include "game/core/logging/LogUtils.h"
#include "game/core/patterns/Promise.h"
#include "game/core/scene/GameUtil.h"
#include "game/core/services/RatingPrompt.h"
#include "game/core/services/ZoServices.h"
#include "game/core/time/TimerService.h"
#include "game/core/time/TimerSystem.h"
#include "game/core/wiring/NeededAnswers.h"
#include "game/economy/inappmessage/InAppMessageSystem.h"
#include "game/economy/offers/PushPackSystem.h"
#include "game/economy/offers/RemotePushPackManager.h"
#include "game/goals/tips/TomeTip.h"
#include "game/level/LevelDataManager.h"
#include "game/persistence/service/ZoCloudSaveManager.h"
#include "game/persistence/service/ZoLocalSaveManager.h"
#include "game/persistence/service/ZoSaveLoad.h"
#include "game/persistence/sqlite/ZoSyncManagerSQLite.h"
#include "game/persistence/stores/MMUtils.h"
#include "game/persistence/sync/ZoSyncManager.h"
#include "game/sdk/bridge/ZentaSdk.h"
#include "game/services/analytics/AdjustEvents.h"
#include "game/services/analytics/ZoAnalyticsHelper.h"
#include "game/social/friends/ZoNakamaFriendService.h"
#include "game/social/mail/MailUtils.h"
#include "game/social/mail/QuestionnaireManager.h"
#include "game/ui/text/LanguageManager.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/world/definitions/MatchObjectDefinition.h"

#include <cstdio>

namespace {
// The length of the SDK bar is an estimate of the wait, not a measure of the work done.
constexpr float kSdkBarSeconds = 5;
constexpr float kQualityCheckSeconds = 20;
constexpr int kFrameRateCap = 60;
constexpr int kVersionNameConfig = 9;
// A build for developers and tests stops at a needed answer that no feature gave, where a player's plays on with the
// hook's fallback after logging it.
#ifdef NDEBUG
constexpr bool kStopsOnMissingAnswers = false;
#else
constexpr bool kStopsOnMissingAnswers = true;
#endif

void SetTextIfPresent(Ref<Label> label, const std::string& text) {
    if (label)
        label->SetText(text);
}
} // namespace

Routine Game::LoadGameData() {
    try {
        LoadScript::IncLoadProgress(LoadScriptID::SDK, 0);
        // Two frames pass before the SDK starts, which lets the loading screen be drawn first.
        co_await NextFrame();
        co_await NextFrame();

        const TweenHandle bar = Tweens::Value(Object(), 0, 1, kSdkBarSeconds, [](float progress) {
            LoadScript::IncLoadProgress(LoadScriptID::SDK, progress);
        });
        co_await ZentaSdk::Instance()->InitAsync();
        // The bar must be stopped before it is set to full, or its next tick would pull the
        // progress back. If the SDK takes longer than the tween, the bar simply stands at its end.
        bar.Kill();
        LoadScript::IncLoadProgress(LoadScriptID::SDK, 1);

        co_await InitServive();
        // The callback in InitServive may have shown the fatal popup already. Leaving here keeps
        // the throw below from raising a second one.
        if (HasFailed())
            co_return;
        if (!waitForCoreBootCompleted || !ZoServices::isReady())
            throw Error(ZoServices::InitFailure());
        LoadScript::IncLoadProgress(LoadScriptID::Services, 1);
        co_await NextFrame();

        FillDiagnosticLabels();
        co_await LoadConfiguration();
        LanguageManager::Initialize();
        co_await NextFrame();
    } catch (const std::exception& error) {
        ShowFatalFailurePopup(error.what());
        co_return;
    }

    // InitializeNextScript moves the step on by reference and returns true when none is left.
    // Steps that do not ask for a frame run on within the same one, and a failure in any step ends
    // the loop.
    for (int step = 1; !HasFailed();) {
        bool waitOneFrame = false;
        if (InitializeNextScript(step, waitOneFrame))
            break;
        if (waitOneFrame)
            co_await NextFrame();
    }
    // A failure can still come in during this frame, so it is checked again before anything is
    // switched on.
    co_await NextFrame();
    if (HasFailed())
        co_return;

    SetLoadedObjectsActive(true);
    // Every feature and the HUD have given their answers by now.
    if (NeededAnswers::ReportMissing() > 0 && kStopsOnMissingAnswers) {
        std::fprintf(stderr, "Start-up left needed answers ungiven: %s\n",
                     Text::Join(", ", NeededAnswers::Missing()).c_str());
        std::abort();
    }
    LoadScript::CleanUpAfterLoad();
    MatchObjectDefinition::CleanUpAfterLoad();
    TomeTip::CleanUpAfterLoad();
    m_gameDataLoaded = true;
    AdjustEvents::OnLaunch();
    OnGameLoad();
    co_await NextFrame();

    // The old value must be read before the flag is set; the other way round, a first launch would
    // count as a second play.
    isSecondPlay = IsOpenGame();
    SetIsOpenGame(true);
    StartRoutine(QuestionnaireManager::Instance()->Init());
    RemotePushPackManager::Instance()->LoadConfig();
}

Routine Game::InitServive() {
    ShakeOn = MMUtils::GetBool("isSettingShakeOn", true);
    CloudFunctionDispatcher::OnRegistCloudFunction();
    FirebaseSystem::Instance()->InitSystem();
    TimerSystem::Instance()->InitSystem();
    GameUtil::AutoCheckGameQuality(kQualityCheckSeconds);
    // Lowers a higher rate but never raises a lower one: 120 becomes 60, while 30 stays 30.
    Application::SetTargetFrameRate(std::min(Application::TargetFrameRate(), kFrameRateCap));
    Scenes::Loaded().Add(this, &Game::OnSceneLoaded);
    // Must come before ZoServices::Init, whose callback switches syncing off when the store cannot
    // be opened. Set afterwards, it would undo that choice.
    ZoSyncManager::SetEnabled(true);
    ZoServices::Init([game = Ref(this)] { return game->postZoServicesInitAwake(); });
    co_await NextFrame();
    RatingPrompt::OnFailed.Add(this, &Game::OnRatingFailed);
}

// Runs as the callback of ZoServices::Init. False is returned only when the store of an existing
// game fails to open, and waitForCoreBootCompleted then stays false.
bool Game::postZoServicesInitAwake() {
    try {
        ZoSyncManager::CreateInstance(MakeShared<ZoSyncManagerSQLite>(), this);
        ZoSyncManager::Instance()->OnSyncErrorEvent.Add(this, &Game::OnSyncError);
    } catch (const std::exception& error) {
        // A store that cannot be opened on a device that held a game is the player's game: never replaced unasked.
        if (ZoSyncManagerSQLite::HeldAGame()) {
            LogUtils::LogErrorToSDK("[postZoServicesInitAwake error HasDbFile]", error);
            ShowFatalFailurePopup(ScriptLocalization::Get("App/Fatal_SaveUnreadable") + "\n" + error.what());
            return false;
        }
        Log::Warning(std::string("The save store cannot be opened, so the saves stay in files: ") + error.what());
        ZoAnalyticsHelper::ia_analysis_action("fallback_binary");
        // Only a device that held no game gets here, so going over to files hides no earlier
        // progress.
        ZoSyncManager::SetEnabled(false);
    }

    // Both managers are made whether or not the store opened, since the file fallback needs them
    // too.
    ZoSaveLoad::localManager = MakeShared<ZoLocalSaveManager>();
    ZoSaveLoad::cloudManager = MakeShared<ZoCloudSaveManager>();
    if (const auto timers = ZoServices::GetTimerService())
        timers->UpdateRemoteTime();
    waitForCoreBootCompleted = true;
    return true;
}

Routine Game::LoadConfiguration() {
    // The time measured covers the asset service and the config refresh together, and is reported
    // in whole seconds: 3.9 becomes 3.
    const DateTime started = DateTime::Now();
    co_await AssetLoaderService::Initialize(false);
    LoadScript::IncLoadProgress(LoadScriptID::AssetMap, 1);

    // Without a remote address the refresh ends inside Initialize, so the listeners come first.
    const Promise<> refreshed;
    // The listener holds its own copy of the promise, which shares its state with the one awaited
    // below. A refresh that ended inside Initialize has therefore resolved it already, and the
    // wait passes at once.
    ConfigService::DownLoadSuccess.Add([refreshed](const Json&) { refreshed.Resolve(); });
    co_await ConfigService::Initialize(false);
    co_await refreshed;

    DownloadLevelConfigManager::Instance()->InitLocalConfigVersion();
    DownloadLevelConfigManager::Instance()->DownloadConfigVersionAsync();
    if (!ABDownloadAnalytics.IsEmpty())
        ZoAnalyticsHelper::ab_download(ABDownloadAnalytics,
                                       static_cast<int>((DateTime::Now() - started).TotalSeconds()));
    LoadScript::IncLoadProgress(LoadScriptID::AssetBundles, 1);
}

// Needs ZoServices to be ready, because the friend service is used without a check.
void Game::FillDiagnosticLabels() {
    std::string userId = MMUtils::GetString("last_server_uid");
    // The stored server id wins; the user model is asked only when that id is empty, and may
    // itself be missing.
    if (const auto user = ZoServices::GetFriendService()->GetMyUserModel(); user && userId.empty())
        userId = user->Id;
    SetTextIfPresent(userIdLabel, userId);
    SetTextIfPresent(appVersionLabel, ZentaSdk::Instance()->GetConfig(kVersionNameConfig));
    SetTextIfPresent(stepLabel, MMUtils::GetString("last_firebase_id"));
}

void Game::SetLoadedObjectsActive(bool active) {
    for (const Ref<SceneObject>& object : _enableAfterLoading)
        SetActive(object, active);
}

void Game::OnGameLoad() {
    LevelDataManager::HandleFirestoreLevelStatListLostData();
    // Attached only after loading, so that this listener cannot sweep out assets between two
    // start-up steps.
    Application::LowMemory().Add(this, &Game::OnLowMemory);
    InAppMessageSystem::Instance()->InitSystem();
}

void Game::OnLowMemory() {
    AssetLoaderService::RemoveUnUsedAsset();
}
