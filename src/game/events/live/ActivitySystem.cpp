/*
 * Drives the registered activities through a cycle held in m_initState. Initialization fills the
 * two key tables, imports a pending download, waits for the clock, hands out configurations and
 * ends in Success. A download gathers one document per collection, stores them and moves to
 * NeedRefresh, and the next initialization imports them. An upload exports the activities' data
 * into one document per collection. Both transfers start only from Success, and a polled routine
 * compares the answers with the number of requests before one callback reports the result.
 */
#include "game/events/live/ActivitySystem.h"

#include "game/backend/account/FirebaseSystem.h"
#include "game/backend/config/RemoteConfigSystem.h"
#include "game/core/patterns/SystemMonoEvent.h"
#include "game/core/time/TimerSystem.h"
#include "game/economy/gifts/CycleGiftActivity.h"
#include "game/events/activities/Activity_SignIn.h"
#include "game/events/passes/Activity_Jigsaw.h"
#include "game/events/passes/Activity_TaskPass.h"
#include "game/persistence/stores/MMUtils.h"
#include "game/services/promotion/Activity_CrossPromotion.h"

// The lambda asks for the registry at each call, so a reader gets the current state and not the
// one at start-up.
AT_START_UP((ActivityBase::RegistryState = [] { return ActivitySystem::Instance()->InitState(); }, true));

namespace {

// What the registry reaches of one activity type: its object and its data class's cloud form.
struct ActivityTypeHooks {
    ActivityType type;
    ActivityBase& (*activity)();
    Json (*exportData)();
    void (*importData)(const Json&);
};

// Lambdas without captures convert to plain function pointers, so one table can hold activities
// and data classes of different types.
template <class Activity, class Data>
ActivityTypeHooks HooksOf(ActivityType type) {
    return {type, []() -> ActivityBase& { return *Activity::Instance(); }, &Data::GetLocalDataForCloudData,
            &Data::SetCloudDataToLocalData};
}

// The table is built on the first call and searched in order. A type added to kTypes needs a row
// here too, or the loops that reach its hooks will throw once it is registered.
const ActivityTypeHooks& HooksFor(ActivityType type) {
    static const ActivityTypeHooks hooks[] = {
        HooksOf<Activity_SignIn, ActivityData_SignIn>(ActivityType::SignIn),
        HooksOf<Activity_CrossPromotion, ActivityData_CrossPromotion>(ActivityType::CrossPromotion),
        HooksOf<Activity_TaskPass, ActivityData_TaskPass>(ActivityType::TaskPass),
        HooksOf<Activity_Jigsaw, ActivityData_Jigsaw>(ActivityType::Jigsaw),
        HooksOf<Activity_CycleGift, ActivityData_CycleGift>(ActivityType::CycleGift),
        HooksOf<Activity_CycleGift2, ActivityData_CycleGift2>(ActivityType::CycleGift2),
    };
    for (const ActivityTypeHooks& entry : hooks) {
        if (entry.type == type)
            return entry;
    }
    throw Error("No activity of type " + EnumName(type));
}

// An object or array with at least one entry.
bool HasValues(const Json& json) {
    // False for null, for plain values and for empty containers.
    return (json.IsObject() || json.IsArray()) && json.Size() > 0;
}

bool IsEmptyDocument(const std::string& text) {
    return text.empty() || text == "{}" || text == "[]";
}

// The configuration is read again when a promotion ends, so that the promotion's state follows it.
void RefreshOnPromotionEnd() {
    // With false, only activities whose own state is NeedRefresh are initialized again; the others
    // keep running untouched.
    ActivitySystem::Instance()->RefreshActivity(false);
}

} // namespace

AT_START_UP((Activity_CrossPromotion::OnPromotionEnded.Add(&RefreshOnPromotionEnd), true));

ActivityBase& ActivitySystem::ActivityOf(ActivityType type) {
    return HooksFor(type).activity();
}

void ActivitySystem::InitSystemAsync(const Shared<ActivitySystemConfig>& config, Action<> successCallBack,
                                     Action<> failCallBack) {
    // Both tables start empty because adding a type twice throws; this lets the same list be
    // registered again.
    ConfigKey_ByFirestore.clear();
    ConfigKey_ByType.Clear();
    if (!config)
        return;
    for (const ActivityConfigKey& key : config->Configs()) {
        // Types may share a collection, which is listed once: two types in "a" and one in "b" give
        // two names, hence two requests per transfer.
        if (!key.cloudDataCollection.empty() && !Lists::Contains(ConfigKey_ByFirestore, key.cloudDataCollection))
            ConfigKey_ByFirestore.push_back(key.cloudDataCollection);
        ConfigKey_ByType.Add(key.activityType, key);
    }
    // Needs the filled tables to match documents to types, and must come before the refresh so
    // that activities initialize on the imported data.
    CheckDataFromCloud();
    Oxa::TimerSystem::Instance()->InitSystem();
    InitialiseWhenClockReady(std::move(successCallBack), std::move(failCallBack));
}

// Tries at once and once more after kClockRetrySeconds. The first miss stays silent; failCallBack
// runs only when the second try misses too.
void ActivitySystem::InitialiseWhenClockReady(Action<> successCallBack, Action<> failCallBack) {
    const auto ready = [successCallBack] { Instance()->OnClockReady(successCallBack); };
    Oxa::TimerSystem::TryExcuteWithServerUtc(ready, [ready, failCallBack] {
        Oxa::TimerSystem::Instance()->AddTimer(kClockRetrySeconds, [ready, failCallBack] {
            Oxa::TimerSystem::TryExcuteWithServerUtc(ready, [failCallBack] {
                if (failCallBack)
                    failCallBack();
            });
        });
    });
}

void ActivitySystem::OnClockReady(const Action<>& successCallBack) {
    RefreshActivity(true);
    // Set after the activities have their configurations and before the callback, which may
    // therefore start a download or upload at once.
    m_initState = ActivityModuleState::Success;
    if (successCallBack)
        successCallBack();
}

void ActivitySystem::CheckDataFromCloud() {
    // A download finished in this session is still in memory. After a restart the state begins as
    // None, so the stored copy is read instead.
    const bool inMemory = m_initState == ActivityModuleState::NeedRefresh && HasValues(DownloadFirestoreJson) &&
                          DownloadFirestoreJson.IsObject();
    if (!inMemory) {
        if (!MMUtils::HasKey(SaveKey_DownloadFirestoreCollections))
            return;
        const std::string list = MMUtils::GetString(SaveKey_DownloadFirestoreCollections);
        if (!list.empty()) {
            // A pending download that cannot be read stays for the next start.
            const std::optional<Json> names = Json::TryParse(list);
            if (!names || !names->IsArray())
                return;
            Json documents = Json::Object();
            for (const Json& name : names->Items()) {
                const std::string collection = name.AsString();
                if (collection.empty())
                    continue;
                const std::string text = MMUtils::GetString(SaveKey_DownloadFirestoreJson + collection);
                // StoreDownload writes an empty text for a document without entries. Skipping it
                // leaves the local data of that collection as it is.
                if (text.empty())
                    continue;
                const std::optional<Json> document = Json::TryParse(text);
                // Documents are gathered in a local object first, so leaving here applies none of
                // them.
                if (!document || !document->IsObject())
                    return;
                documents.Set(collection, *document);
            }
            DownloadFirestoreJson = std::move(documents);
        }
    }
    try {
        ApplyDownload();
    } catch (const std::exception& error) {
        Log::Warning(std::string("[ActivitySystem] The downloaded activities could not be applied: ") + error.what());
        m_initState = ActivityModuleState::Error;
        DownloadFirestoreJson = Json();
        // The name list marks a download as pending, and the document texts are reached only
        // through it. Removing it keeps a failing import from being repeated at each start.
        MMUtils::DeleteKey(SaveKey_DownloadFirestoreCollections);
    }
}

void ActivitySystem::ApplyDownload() {
    if (DownloadFirestoreJson.IsObject() && DownloadFirestoreJson.Size() > 0) {
        for (const auto& [collection, document] : DownloadFirestoreJson.Members()) {
            // One document can serve several types, each under its own cloudDataKey. A type whose
            // key is absent keeps its local data.
            for (const ActivityType type : kTypes) {
                const ActivityConfigKey* key = ConfigKey_ByType.Find(type);
                if (!key || key->cloudDataCollection != collection)
                    continue;
                if (HasValues(document) && document.Has(key->cloudDataKey))
                    HooksFor(type).importData(document[key->cloudDataKey]);
            }
        }
    }
    DownloadFirestoreJson = Json();
    MMUtils::DeleteKey(SaveKey_DownloadFirestoreCollections);
    // Back to None until OnClockReady reports Success, so no transfer can start in between.
    m_initState = ActivityModuleState::None;
}

void ActivitySystem::RefreshActivity(bool isInit) {
    for (const ActivityType type : kTypes) {
        const ActivityConfigKey* key = ConfigKey_ByType.Find(type);
        if (!key)
            continue;
        ActivityBase& activity = ActivityOf(type);
        if (!isInit && activity.InitState() != ActivityModuleState::NeedRefresh)
            continue;
        // The first cycle gift reads its configuration from its own saved data.
        const std::string config =
            type == ActivityType::CycleGift ? "" : RemoteConfigSystem::GetRemoteConfig_String(key->remoteConfigKey);
        activity.InitActivity(config);
    }
}

std::vector<std::string> ActivitySystem::Collections() const {
    // Returns a copy, so the download loop stays valid if the registration changes while requests
    // are being made.
    return ConfigKey_ByFirestore;
}

void ActivitySystem::DownloadCloudDataToLocalAsync(Action<> successCallBack, Action<> failCallBack) {
    const auto fail = [&failCallBack] {
        if (failCallBack)
            failCallBack();
    };
    // After a stored download the state is NeedRefresh, so a second download is refused until the
    // first has been applied.
    if (m_initState != ActivityModuleState::Success || !FirebaseSystem::Instance()->IsFirebaseLinked())
        return fail();
    if (ConfigKey_ByFirestore.empty()) {
        if (successCallBack)
            successCallBack();
        return;
    }
    // The answers are written into these members, so they are reset before the first request goes
    // out.
    DownloadFirestoreJson = Json::Object();
    hasError = false;
    DownloadCount = static_cast<int>(ConfigKey_ByFirestore.size());
    for (const std::string& collection : Collections()) {
        FirebaseSystem::Instance()->ReadFirestoreAsync(
            collection, [collection](const std::string& text) { Instance()->OnCollectionRead(collection, text); },
            [](const std::string&) { Instance()->hasError = true; });
    }
    SystemMonoEvent::Instance()->StartRoutine(AwaitDownload(std::move(successCallBack), std::move(failCallBack)));
}

void ActivitySystem::OnCollectionRead(const std::string& collection, const std::string& text) {
    if (IsEmptyDocument(text)) {
        // The null entry counts as an answer. Without it Size() would stay below DownloadCount and
        // the wait would not end.
        DownloadFirestoreJson.Set(collection, Json());
        return;
    }
    const std::optional<Json> document = Json::TryParse(text);
    if (!document || !document->IsObject()) {
        hasError = true;
        return;
    }
    DownloadFirestoreJson.Set(collection, *document);
}

// The callbacks are taken by value because the coroutine outlives the call that starts it; its
// frame keeps the copies.
Routine ActivitySystem::AwaitDownload(Action<> successCallBack, Action<> failCallBack) {
    co_await Until([] {
        const Ref<ActivitySystem> registry = Instance();
        // With two collections, one document and one empty answer make Size() 2 and end the wait.
        // An error ends it at once, even with other reads still open.
        return registry->hasError || registry->DownloadFirestoreJson.Size() >= registry->DownloadCount;
    });
    Instance()->StoreDownload(successCallBack, failCallBack);
}

void ActivitySystem::StoreDownload(const Action<>& successCallBack, const Action<>& failCallBack) {
    // The state stays Success here and nothing is stored, so the download can be requested again.
    if (hasError) {
        if (failCallBack)
            failCallBack();
        return;
    }
    try {
        Json names = Json::Array();
        for (const auto& [collection, document] : DownloadFirestoreJson.Members()) {
            if (collection.empty())
                continue;
            names.Push(collection);
            // An empty text is written too, replacing what an earlier download left under the same
            // collection.
            MMUtils::SetString(SaveKey_DownloadFirestoreJson + collection, HasValues(document) ? document.Dump() : "");
        }
        // Written after the documents, so that the list names only collections whose texts are
        // already in place.
        MMUtils::SetString(SaveKey_DownloadFirestoreCollections, names.Dump());
        m_initState = ActivityModuleState::NeedRefresh;
    } catch (const std::exception& error) {
        Log::Warning(std::string("[ActivitySystem] The downloaded activities could not be stored: ") + error.what());
        m_initState = ActivityModuleState::Error;
        if (failCallBack)
            failCallBack();
        return;
    }
    if (successCallBack)
        successCallBack();
}

void ActivitySystem::UploadLocalDataToCloudAsync(Action<> successCallBack, Action<> failCallBack) {
    const auto fail = [&failCallBack] {
        if (failCallBack)
            failCallBack();
    };
    // Also refuses while a download waits to be applied, so the local data it is about to replace
    // is not sent over the cloud copy.
    if (m_initState != ActivityModuleState::Success || !FirebaseSystem::Instance()->CanUploadCloudData())
        return fail();
    try {
        uploadFirestore.clear();
        hasError_Upload = false;
        uploadCount = static_cast<int>(ConfigKey_ByFirestore.size());
        OrderedMap<std::string, Json> documents;
        // Each collection gets a document even when its activities export nothing; it is then sent
        // as an empty object and the number of requests still equals uploadCount.
        for (const std::string& collection : ConfigKey_ByFirestore)
            documents.Set(collection, Json::Object());
        for (const ActivityType type : kTypes) {
            const ActivityConfigKey* key = ConfigKey_ByType.Find(type);
            if (!key)
                continue;
            Json data = HooksFor(type).exportData();
            // Find gives null for a type registered without a collection, whose data then stays
            // local. Null data leaves its key out of the document.
            if (Json* document = documents.Find(key->cloudDataCollection); document && !data.IsNull())
                document->Set(key->cloudDataKey, std::move(data));
        }
        // Requests begin only after all exports are done, so an export that throws sends nothing.
        for (const auto& [collection, document] : documents) {
            FirebaseSystem::Instance()->SetFirestoreAsync(
                collection, document.Dump(), [collection] { Instance()->uploadFirestore.insert(collection); },
                [] { Instance()->hasError_Upload = true; });
        }
    } catch (const std::exception& error) {
        Log::Warning(std::string("[ActivitySystem] The activities could not be uploaded: ") + error.what());
        return fail();
    }
    SystemMonoEvent::Instance()->StartRoutine(AwaitUpload(std::move(successCallBack), std::move(failCallBack)));
}

Routine ActivitySystem::AwaitUpload(Action<> successCallBack, Action<> failCallBack) {
    co_await Until([] {
        const Ref<ActivitySystem> registry = Instance();
        // Names are kept in a set, so a collection confirmed twice counts once. With no
        // collections 0 >= 0 holds at the first check and the upload succeeds.
        return registry->hasError_Upload || static_cast<int>(registry->uploadFirestore.size()) >= registry->uploadCount;
    });
    const Action<>& done = Instance()->hasError_Upload ? failCallBack : successCallBack;
    if (done)
        done();
}
