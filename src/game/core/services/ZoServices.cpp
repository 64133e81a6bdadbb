/*
 * Boots the service framework and hands out its services. Init registers a listener, fills the
 * contexts and starts ZoApp; the init-complete event then leads to InitZoAppCallback, which builds
 * the game's services, loads them into the locator and calls the game back. The getters go through
 * RegisteredService, so they can be used before the boot is done and answer null then. Failures on
 * either step are logged and kept in s_initFailure.
 */
#include "game/core/services/ZoServices.h"

#include "game/core/logging/LogUtils.h"
#include "game/core/module/EventDispatcher.h"
#include "game/core/module/ServiceLocator.h"
#include "game/core/module/ZoApp.h"
#include "game/core/services/ContextInitializer.h"
#include "game/core/services/GameStatsService.h"
#include "game/core/services/IBundleService.h"
#include "game/core/services/ISocialModuleFriendService.h"
#include "game/core/services/IStartupLogging.h"
#include "game/core/services/UserService.h"
#include "game/core/services/VorivTumlinsAppConfig.h"
#include "game/core/services/ZoUtils.h"
#include "game/core/time/TimerService.h"
#include "game/core/wiring/NeededAnswers.h"
#include "game/persistence/service/ZoLocalSaveManager.h"
#include "game/persistence/service/ZoSaveLoad.h"
#include "game/persistence/stores/IPersistencyService.h"
#include "game/persistence/stores/StoreGate.h"
#include "game/persistence/sync/ZoSyncManager.h"

namespace {
// Before the framework has started there is nothing to report: no service is expected yet.
template <class T>
Shared<T> RegisteredService() {
    const auto locator = ServiceLocator::Instance();
    // Until isReady() a missing service quietly gives null. After that the locator is asked even
    // for a service it lacks, so that the absence can be reported.
    return locator->HasService<T>() || ZoServices::isReady() ? locator->GetService<T>() : nullptr;
}
} // namespace

void ZoServices::Init(ConfigurationFunction callback) {
    initCallback = std::move(callback);
    try {
        // The listener must be in place before ZoApp::Init, or the event could pass unheard and
        // the services would never be loaded.
        EventDispatcher::AddEventListener(ZoApp::kInitCompleteEvent, InitZoAppCallback, false);
        ContextInitializer::Initialize();
        ZoApp::Init({VorivTumlinsAppConfig::APPLICATION_ID, OnDeleteDataFromDeviceCallback, std::nullopt});
    } catch (const std::exception& error) {
        s_initFailure = error.what();
        LogUtils::LogErrorToSDK("Zoservices Init error!!!!!", error);
    }
}

void ZoServices::InitZoAppCallback(const std::string&, const Json&) {
    try {
        ServiceLocator::ServiceMap services{{ServiceKey<IGameStatsService>(), MakeShared<GameStatsService>()}};
        // A maker that was not set leaves its service out, and its getter then answers null.
        // Makers therefore have to be set before this callback runs.
        if (s_makeBundleService)
            services.emplace_back(ServiceKey<IBundleService>(), s_makeBundleService());
        services.emplace_back(ServiceKey<ITimerService>(), MakeShared<TimerService>());
        if (s_makeFriendService)
            services.emplace_back(ServiceKey<ISocialModuleFriendService>(), s_makeFriendService());
        if (s_makeStartupLogging)
            services.emplace_back(ServiceKey<IStartupLogging>(), s_makeStartupLogging());
        ServiceLocator::Instance()->LoadServices(services);
        ZoUtils::CreateFPSCounter();
        // Set only after loading has succeeded; an exception above skips it, so isReady() stays
        // false.
        s_ready = true;
    } catch (const std::exception& error) {
        s_initFailure = error.what();
        LogUtils::LogErrorToSDK("InitZoAppCallback error!", error);
    }
    // Runs after a failure in this method too, so the callback should check isReady() before it
    // relies on the services.
    if (initCallback)
        initCallback();
}

Shared<IPersistencyService> ZoServices::GetDB() {
    return RegisteredService<IPersistencyService>();
}

Shared<IUserService> ZoServices::GetUserService() {
    return RegisteredService<IUserService>();
}

Shared<ITimerService> ZoServices::GetTimerService() {
    return RegisteredService<ITimerService>();
}

Shared<IBundleService> ZoServices::GetBundleService() {
    return RegisteredService<IBundleService>();
}

Shared<IGameStatsService> ZoServices::GetGameStatsService() {
    return RegisteredService<IGameStatsService>();
}

Shared<ISocialModuleFriendService> ZoServices::GetFriendService() {
    return RegisteredService<ISocialModuleFriendService>();
}

Shared<IStartupLogging> ZoServices::GetStartupLogging() {
    return RegisteredService<IStartupLogging>();
}

Shared<ICloudService> ZoServices::GetCloudService() {
    return RegisteredService<ICloudService>();
}

void ZoServices::RefreshOwnUserModel() {
    // Does nothing without a friend service or before the player has set a camp profile.
    if (const auto friends = GetFriendService(); friends && friends->HasCampProfileBeenSet())
        friends->GetMyUserModel();
}

void ZoServices::OnDeleteDataFromDeviceCallback() {
    // Named so that it lives until the function returns and covers every deletion below; an
    // unnamed temporary would end on this line.
    const StoreGate::PlayersDeletion deletion;
    ZoSaveLoad::localManager->DeleteAllBinaryFiles();
    if (const auto store = ZoSyncManager::Instance())
        store->ClearAllData();
    GetDB()->DeleteAll();
    Preferences::DeleteAll();
    // Comes last, so that what is saved is the emptied set of preferences.
    Preferences::Save();
}

// Runs during static initialization, when the makers may not be set yet. Each lambda therefore
// reads its pointer when it is called and not here. The calls are chained with &&, so a Need that
// returned false would keep the ones after it from being made.
const bool ZoServices::s_makersNeeded =
    NeededAnswers::Need("friend service", [] { return s_makeFriendService != nullptr; }) &&
    NeededAnswers::Need("bundle service", [] { return s_makeBundleService != nullptr; }) &&
    NeededAnswers::Need("start-up logging", [] { return s_makeStartupLogging != nullptr; });
