#pragma once

NAMED_ENUM(ZoPlatform, UNKNOWN = 0, VANTEL_EDITOR = 1, IOS = 2, ANDROID = 3, AMAZON = 4);
NAMED_ENUM(ZoEnvironment, UNKNWON = 0, DEVELOPMENT = 1, TEST = 2, STAGING = 3, PRODUCTION = 4);
NAMED_ENUM(ZoMode, DEBUG = 0, PRODUCTION = 1, PRODUCTION_DEBUG = 2);

// The names of the contexts that the framework itself reads.
struct CoreConsts {
    static constexpr char COMMON_CONTEXT[] = "ctx/common";
    static constexpr char KEY__FORCE_DISABLE[] = "forcedisable";
    static constexpr char KEY__ZO_API_SHARED_SECRET[] = "shared_s";
    static constexpr char APP_CONTEXT[] = "ctx/coreapp";
    static constexpr char ANALYTICS_CONTEXT[] = "AnalyticsService";
};

struct ZoAppConfig {
    bool Validate() const { return !ZoAppID.empty(); }

    std::string ZoAppID;
    Action<> OnDeleteDataFromDeviceCallback;
    std::optional<ZoMode> Mode;
};

// The module framework's application object: checks its configuration, boots the three core services and announces
// that it is up. Its properties throw a ZoException unless the app's contexts were there at that time.
class ZoApp {
public:
    static constexpr char kInitCompleteEvent[] = "zoapp-init-complete";

    static void Init(const ZoAppConfig& appConfig);
    static bool Initialized() { return initialized; }

    static std::string AppID();
    static ZoPlatform Platform();
    static std::string PlatformStr();
    static ZoEnvironment Environment();
    static std::string EnvironmentStr();
    static ZoMode RunMode();
    static std::string BundleID();
    static std::string AppVersion() { return "abversion.txt"; }
    static int AppBuildNumber();

private:
    static void BootCoreServices();
    static void CheckInitComplete();
    static Json AppValue(const std::string& key, const std::string& keyName);

    static inline bool initialized = false;
    static inline bool ctxInitialized = false;
    static inline ZoAppConfig config;
    static inline bool flagZoAppCoreInitCompletedEventReceived = false;
    static inline bool flagVersionTrackerEnabled = false;
};
