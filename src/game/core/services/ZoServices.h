#pragma once

#include "game/core/module/IService.h"

class IBundleService;
class IGameStatsService;
class IPersistencyService;
class ISocialModuleFriendService;
class IStartupLogging;
class ITimerService;
class IUserService;

// The outcome of a cloud request once it has come.
template <class T>
struct CloudTask {
    bool isDone = false;
    T result{};
};

// Cloud key/value storage behind the service locator. No such service is registered. An empty task means that no
// request was made.
class ICloudService : public virtual IService {
public:
    virtual Shared<CloudTask<bool>> Upload(const OrderedMap<std::string, std::string>& data) = 0;
    virtual Shared<CloudTask<OrderedMap<std::string, std::string>>> Download(const std::vector<std::string>& keys) = 0;
};

// Boots the service framework for the game, and is the gateway to its services. A getter answers null while its
// service is not registered.
class ZoServices {
public:
    static void Init(ConfigurationFunction initCallback);
    static void InitZoAppCallback(const std::string& eventType, const Json& payload);
    static bool isReady() { return s_ready; }
    // Why Init ended without calling back; empty when it did not fail.
    static const std::string& InitFailure() { return s_initFailure; }

    static Shared<IPersistencyService> GetDB();
    static Shared<IUserService> GetUserService();
    static Shared<ITimerService> GetTimerService();
    static Shared<IBundleService> GetBundleService();
    static Shared<IGameStatsService> GetGameStatsService();
    static Shared<ISocialModuleFriendService> GetFriendService();
    static Shared<IStartupLogging> GetStartupLogging();
    static void RefreshOwnUserModel();
    // Makes the friend service, which start-up gives before the framework boots. Without it there is none.
    static void SetFriendServiceMaker(Shared<ISocialModuleFriendService> (*make)()) { s_makeFriendService = make; }
    // Makes the bundles' service, which the catalogue gives as the program starts. Without it there is none.
    static void SetBundleServiceMaker(Shared<IBundleService> (*make)()) { s_makeBundleService = make; }
    // Makes the loader screen's diagnostics, which their screen gives as the program starts. Without it there are none.
    static void SetStartupLoggingMaker(Shared<IStartupLogging> (*make)()) { s_makeStartupLogging = make; }
    static Shared<ICloudService> GetCloudService();

    static void OnDeleteDataFromDeviceCallback();
    static void OnCRMRedeemGiftSuccess() {}
    static void OnCRMRedeemGiftFail() {}

private:
    static inline ConfigurationFunction initCallback;
    static inline bool s_ready = false;
    static inline std::string s_initFailure;
    static inline Shared<ISocialModuleFriendService> (*s_makeFriendService)() = nullptr;
    static inline Shared<IStartupLogging> (*s_makeStartupLogging)() = nullptr;
    static inline Shared<IBundleService> (*s_makeBundleService)() = nullptr;
    // Names the answers above as needed by every full start-up.
    static const bool s_makersNeeded;
};
