/*
 * Starts the module framework and reads the app's settings from the named contexts. Init prepares
 * errors, configuration and core services, then sets a flag and calls CheckInitComplete, which
 * marks the app initialized and dispatches `kInitCompleteEvent`. The getters that read a context
 * go through AppValue, which refuses unless the app and analytics contexts existed when Init ran.
 */
#include "game/core/module/ZoApp.h"

#include "game/core/module/Context.h"
#include "game/core/module/EventDispatcher.h"
#include "game/core/module/ServiceLocator.h"
#include "game/core/module/ZoException.h"
#include "game/core/services/IDService.h"
#include "game/core/services/UserService.h"
#include "game/persistence/stores/IPersistencyService.h"
#include "game/persistence/stores/PersistencyService.h"
#include "game/persistence/stores/PlayerPrefsAdapter.h"

namespace {
// A value that is not a string, such as the number 42, reads as empty text.
std::string TextOnly(const Json& value) {
    return value.IsString() ? value.AsString() : "";
}
} // namespace

void ZoApp::Init(const ZoAppConfig& appConfig) {
    if (!initialized) {
        ZoErrorRepository::Start();
        EventDispatcher::AddEventListener(
            "gdpr-boot-complete", [](const std::string&, const Json&) { CheckInitComplete(); }, true);
        config = appConfig;
        // Fails on an empty ZoAppID. The throw comes before the core services boot and leaves
        // `initialized` false.
        if (!config.Validate()) {
            throw ZoExceptionHelper::CreateException(ZoCoreErrors::SDK_NOT_CONFIGURED_PROPERLY_TO_RUN, typeid(ZoApp),
                                                     {ServiceKey<ZoApp>()});
        }

        const auto context = Context::GetInstance();
        flagVersionTrackerEnabled = context->GetData(CoreConsts::APP_CONTEXT, "versiontrackingenabled").AsBool();
        // Sampled during set-up only, so a context created after a completed Init does not open
        // the getters.
        ctxInitialized =
            context->HasContext(CoreConsts::APP_CONTEXT) && context->HasContext(CoreConsts::ANALYTICS_CONTEXT);
        BootCoreServices();
    }
    flagZoAppCoreInitCompletedEventReceived = true;
    CheckInitComplete();
}

void ZoApp::BootCoreServices() {
    const std::vector<Shared<IDataStoreAdapter>> stores = {MakeShared<PlayerPrefsAdapter>(false, "")};
    // Boots in list order, so persistence is up before the user and ID services awake.
    ServiceLocator::Instance()->LoadServices(
        {{ServiceKey<IPersistencyService>(), MakeShared<PersistencyService>(stores)},
         {ServiceKey<IUserService>(), MakeShared<UserService>()},
         {ServiceKey<IIDService>(), MakeShared<IDService>()}});
}

void ZoApp::CheckInitComplete() {
    // Holds back the announcement if "gdpr-boot-complete" arrives while Init is still booting
    // services; Init announces once the flag is set.
    if (!flagZoAppCoreInitCompletedEventReceived)
        return;
    initialized = true;
    EventDispatcher::DispatchEvent(kInitCompleteEvent);
}

// `keyName` serves only the error text: a refused Platform() names
// "CoreAppConsts.Context.KEY__PLATFORM".
Json ZoApp::AppValue(const std::string& key, const std::string& keyName) {
    if (!ctxInitialized) {
        throw ZoExceptionHelper::CreateException(ZoCoreErrors::SERVICE_PARAMTERS_ARE_NOT_SET_IN_CONTEXT__ERROR_CODE,
                                                 typeid(ZoApp), {"CoreAppConsts.Context." + keyName});
    }
    return Context::GetInstance()->GetData(CoreConsts::APP_CONTEXT, key);
}

std::string ZoApp::AppID() {
    return TextOnly(AppValue("zoappid", "KEY__ZO_APP_ID"));
}

ZoPlatform ZoApp::Platform() {
    // The stored number must match the enum's values, as the cast does not check it: 3 gives
    // ANDROID.
    return static_cast<ZoPlatform>(AppValue("platform", "KEY__PLATFORM").AsInt());
}

std::string ZoApp::PlatformStr() {
    return TextOnly(AppValue("platformstr", "KEY__PLATFORM_STR"));
}

ZoEnvironment ZoApp::Environment() {
    return static_cast<ZoEnvironment>(AppValue("environment", "KEY__ENVIRONMENT").AsInt());
}

std::string ZoApp::EnvironmentStr() {
    return TextOnly(AppValue("environmentstr", "KEY__ENVIRONMENT_STR"));
}

ZoMode ZoApp::RunMode() {
    return static_cast<ZoMode>(AppValue("apprunmode", "KEY__APP_RUN_MODE").AsInt());
}

std::string ZoApp::BundleID() {
    return TextOnly(AppValue("bundleid", "KEY__BUNDLE_ID"));
}

int ZoApp::AppBuildNumber() {
    return AppValue("bundlebuildnumber", "KEY__BUNDLE_BUILD_NUMBER").AsInt(-1);
}
