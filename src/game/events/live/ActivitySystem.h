#pragma once

#include "game/core/patterns/Singleton.h"
#include "game/events/activities/ActivitySystemConfig_Tumlins.h"
#include "game/sdk/social/ActivityBases.h"

// The registry of the remotely configured activities. It learns from a registration list which activities the game
// runs, initializes them once the SDK clock is ready, re-initializes those that ask for it, and mirrors their data in
// cloud documents: a download is kept in the key/value store and applied by the next initialization.
class ActivitySystem : public SingletonClass<ActivitySystem> {
public:
    static constexpr const char* SaveKey_DownloadFirestoreCollections = "ACTIVITY_FIRESTORE_COLLECTIONS";
    static constexpr const char* SaveKey_DownloadFirestoreJson = "ACTIVITY_FIRESTORE_DOWNLOAD_";
    // The order in which activities are refreshed, applied and uploaded.
    static constexpr ActivityType kTypes[] = {ActivityType::SignIn,    ActivityType::CrossPromotion,
                                              ActivityType::TaskPass,  ActivityType::Jigsaw,
                                              ActivityType::CycleGift, ActivityType::CycleGift2};
    // How long the one retry waits for the SDK clock.
    static constexpr float kClockRetrySeconds = 30;

    // A null list clears the registration and does nothing more. The same type twice throws.
    void InitSystemAsync(const Shared<ActivitySystemConfig>& config, Action<> successCallBack = {},
                         Action<> failCallBack = {});
    template <class Config>
        requires std::is_base_of_v<ActivitySystemConfig, Config>
    void InitSystemAsync(const Config& config, Action<> successCallBack = {}, Action<> failCallBack = {}) {
        InitSystemAsync(Shared<ActivitySystemConfig>(MakeShared<Config>(config)), std::move(successCallBack),
                        std::move(failCallBack));
    }
    // Hands each registered activity its remote configuration; unless `isInit`, only those that need a refresh.
    void RefreshActivity(bool isInit);
    void DownloadCloudDataToLocalAsync(Action<> successCallBack = {}, Action<> failCallBack = {});
    void UploadLocalDataToCloudAsync(Action<> successCallBack = {}, Action<> failCallBack = {});

    ActivityModuleState InitState() const { return m_initState; }
    bool IsRegistered(ActivityType type) const { return ConfigKey_ByType.Contains(type); }
    // The activity object of a type; throws for None.
    static ActivityBase& ActivityOf(ActivityType type);

private:
    void CheckDataFromCloud();
    void ApplyDownload();
    void InitialiseWhenClockReady(Action<> successCallBack, Action<> failCallBack);
    void OnClockReady(const Action<>& successCallBack);
    void OnCollectionRead(const std::string& collection, const std::string& text);
    void StoreDownload(const Action<>& successCallBack, const Action<>& failCallBack);
    std::vector<std::string> Collections() const;
    static Routine AwaitDownload(Action<> successCallBack, Action<> failCallBack);
    static Routine AwaitUpload(Action<> successCallBack, Action<> failCallBack);

    ActivityModuleState m_initState = ActivityModuleState::None;
    std::vector<std::string> ConfigKey_ByFirestore;
    OrderedMap<ActivityType, ActivityConfigKey> ConfigKey_ByType;
    // Collection name to its downloaded document (null for an empty one), between a download and its application.
    Json DownloadFirestoreJson;
    int DownloadCount = 0;
    bool hasError = false;
    std::set<std::string> uploadFirestore;
    int uploadCount = 0;
    bool hasError_Upload = false;
};
