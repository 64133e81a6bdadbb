/*
 * Runs one timed promotion of another app, from configuration text to a single claim. InitActivity
 * parses the configuration, then loads the saved promotion, and goes on to the timer when both
 * succeed. SaveNewPromotion starts a promotion, and TryClaimRewards marks it claimed once the app
 * is installed; both write the data through to storage. PackageID and EndDate on the activity are
 * copies of the data and must be refreshed with SyncFields after a change. When the end date
 * arrives, the timer marks the activity as needing a refresh and raises OnPromotionEnded.
 */
#include "game/services/promotion/Activity_CrossPromotion.h"

#include "game/core/time/TimerSystem.h"
#include "game/persistence/service/CampKeys.h"
#include "game/sdk/bridge/ZentaSdk.h"
#include "game/services/analytics/AnalyticsUtils.h"

namespace {

// Absent and null both read as an empty text, so a caller that must tell "not given" from "given
// but empty" passes present. A value of another type throws, which Parse turns into the Error
// state.
std::string Member(const Json& object, const char* key, bool* present = nullptr) {
    const bool has = object.Has(key) && !object[key].IsNull();
    if (present)
        *present = has;
    if (!has)
        return "";
    if (!object[key].IsString())
        throw Error(std::string("\"") + key + "\" is no text");
    return object[key].AsString();
}

DateTimeOffset ServerNow() {
    return Oxa::TimerSystem::ServerUtcNow();
}

void TrackClick(const std::string& label, const std::string& app) {
    Oxa::Analytics::AnalyticsUtils::TrackEvent("click_promote_link", {{"label", label}, {"promoteapp", app}});
}

} // namespace

// Three outcomes: an empty text or an empty app list is Closed, a malformed configuration is
// Error, and anything else is Success. Fields are filled in as they are read, so after an Error
// the earlier ones may already be set; LoadState has to be checked before they are used.
void ActivityConfig_CrossPromotion::Parse(const std::string& text) {
    if (text.empty()) {
        LoadState = ActivityModuleState::Closed;
        return;
    }
    try {
        const std::optional<Json> parsed = Json::TryParse(text);
        if (!parsed || !parsed->IsObject())
            throw Error("the configuration is no JSON object");
        const Json& config = *parsed;
        if (config.Has("duration")) {
            if (!config["duration"].IsNumber())
                throw Error("\"duration\" is no number");
            Duration = config["duration"].AsInt();
        }
        // Rebuilt before reading, so parsing again does not add the same rewards twice.
        InstalledRewards = RewardPackContainer("CrossPromotion", "");
        if (config.Has("rewards")) {
            for (const Json& reward : config["rewards"].Items()) {
                if (!reward.Has("name"))
                    throw Error("a reward has no name");
                InstalledRewards.AddReward(RewardPack(Member(reward, "name"), reward["num"].AsInt()));
            }
        }
        if (config.Has("texture_url") && !config["texture_url"].IsNull())
            Texture_url = Member(config, "texture_url");
        CrossPromotionInfos.clear();
        if (config.Has("app_info") && !config["app_info"].IsNull()) {
            if (!config["app_info"].IsArray())
                throw Error("\"app_info\" is no list");
            for (const Json& app : config["app_info"].Items()) {
                CrossPromotionInfo info;
                // The flag records whether the id was given at all. FindApp relies on it to keep a
                // missing id, stored as an empty text, from matching an empty package.
                info.Android_ID = Member(app, "android", &info.hasAndroid);
                info.IOS_ID = Member(app, "ios", &info.hasIOS);
                info.name = Member(app, "name");
                info.promotion_url = Member(app, "promotion_url");
                info.bg = Member(app, "bg");
                info.icon = Member(app, "icon");
                info.banner = Member(app, "banner");
                CrossPromotionInfos.push_back(std::move(info));
            }
        }
        LoadState = CrossPromotionInfos.empty() ? ActivityModuleState::Closed : ActivityModuleState::Success;
    } catch (const std::exception& error) {
        Log::Warning(std::string("The cross-promotion's configuration does not read: ") + error.what());
        LoadState = ActivityModuleState::Error;
    }
}

void ActivityData_CrossPromotion::LoadFromLocal() {
    // Defaults come first, so a read that throws part way leaves the remaining fields in the "no
    // promotion" state. MinValue stands for no end date: it is never later than the present, so
    // HasPromotion answers false.
    EndDate = DateTimeOffset::MinValue();
    PackageID.clear();
    Claimed = false;
    try {
        if (const std::string text = CampKeys::GetString(SaveKey_EndData, "", CampKeys::From::KeyValueStore);
            !text.empty())
            EndDate = DateTimeOffset::TryParse(text).value_or(DateTimeOffset::MinValue());
        PackageID = CampKeys::GetString(SaveKey_PackageID, "", CampKeys::From::KeyValueStore);
        // An end date without a package promotes nothing, so it is dropped.
        if (PackageID.empty())
            EndDate = DateTimeOffset::MinValue();
        Claimed = CampKeys::GetBool(SaveKey_Claimed, false, CampKeys::From::KeyValueStore);
        if (Claimed) {
            // A claimed promotion ends at the next load.
            EndDate = DateTimeOffset::MinValue();
            // The ended date is written back too, so storage agrees with what was just loaded. The
            // package and the claimed flag stay as they were.
            CampKeys::SetString(SaveKey_EndData, DateText(EndDate));
        }
    } catch (const std::exception& error) {
        Log::Warning(std::string("[ActivityData_CrossPromotion][LoadData] ") + error.what());
    }
    // Reached after a caught failure as well: unreadable saves mean "no promotion" and do not
    // close the activity.
    LoadState = ActivityModuleState::Success;
}

void ActivityData_CrossPromotion::SaveToLocal() {
    try {
        CampKeys::SetInt(SaveKey_DataVersion, DataVersion());
        CampKeys::SetString(SaveKey_EndData, DateText(EndDate));
        CampKeys::SetString(SaveKey_PackageID, PackageID);
        CampKeys::SetBool(SaveKey_Claimed, Claimed);
    } catch (const std::exception& error) {
        Log::Warning(std::string("[ActivityData_CrossPromotion][SaveData] ") + error.what());
    }
}

Json ActivityData_CrossPromotion::GetLocalDataForCloudData() {
    Json data = Json::Object();
    // SaveToLocal writes the version first, so its absence means that no promotion was ever saved
    // here. The empty object returned then is one that SetCloudDataToLocalData ignores, so a
    // device without a promotion does not overwrite another's.
    if (!CampKeys::HasKey(SaveKey_DataVersion, CampKeys::From::KeyValueStore))
        return data;
    data.Set(SaveKey_DataVersion, CampKeys::GetInt(SaveKey_DataVersion, 0, CampKeys::From::KeyValueStore));
    data.Set(SaveKey_EndData, CampKeys::GetString(SaveKey_EndData, "", CampKeys::From::KeyValueStore));
    data.Set(SaveKey_PackageID, CampKeys::GetString(SaveKey_PackageID, "", CampKeys::From::KeyValueStore));
    data.Set(SaveKey_Claimed, CampKeys::GetBool(SaveKey_Claimed, false, CampKeys::From::KeyValueStore));
    return data;
}

// Writes to storage alone; the activity's own data changes when ReadLocal next runs. Keys that are
// absent or null leave the local value untouched.
void ActivityData_CrossPromotion::SetCloudDataToLocalData(const Json& cloudData) {
    if (!cloudData.IsObject() || cloudData.Size() == 0)
        return;
    const auto present = [&cloudData](const char* key) { return cloudData.Has(key) && !cloudData[key].IsNull(); };
    try {
        if (present(SaveKey_DataVersion))
            CampKeys::SetInt(SaveKey_DataVersion, cloudData[SaveKey_DataVersion].AsInt());
        if (present(SaveKey_EndData))
            CampKeys::SetString(SaveKey_EndData, cloudData[SaveKey_EndData].ToString());
        if (present(SaveKey_PackageID))
            CampKeys::SetString(SaveKey_PackageID, cloudData[SaveKey_PackageID].ToString());
        if (present(SaveKey_Claimed))
            CampKeys::SetBool(SaveKey_Claimed, cloudData[SaveKey_Claimed].AsBool());
    } catch (const std::exception& error) {
        Log::Warning(std::string("[ActivityData_CrossPromotion][CloudData] ") + error.what());
    }
}

// May run again with a new configuration, so the old one is reset first and nothing of it
// survives. The saved promotion is read after the configuration has proved usable.
void Activity_CrossPromotion::InitActivity(const std::string& config) {
    ActivityConfig = {};
    ActivityConfig.Parse(config);
    if (ActivityConfig.LoadState == ActivityModuleState::Closed)
        return SetInitState(ActivityModuleState::Closed);
    if (ActivityConfig.LoadState != ActivityModuleState::Success)
        return SetInitState(ActivityModuleState::Error);
    ReadLocal();
    // The exchange sets the flag and returns its former value, so the handler is added at the
    // first successful parse and not again on later calls.
    if (!std::exchange(m_followsReload, true))
        CampKeys::OnReload.Add(this, &Activity_CrossPromotion::ReadLocal);
    if (ActivityData.LoadState != ActivityModuleState::Success)
        return SetInitState(ActivityModuleState::Error);
    SetInitState(ActivityModuleState::Success);
    RefreshTimer();
}

void Activity_CrossPromotion::ReadLocal() {
    // Starts from fresh data, so values from the previous saves cannot linger.
    ActivityData = {};
    ActivityData.LoadFromLocal();
    SyncFields();
}

void Activity_CrossPromotion::SyncFields() {
    PackageID = ActivityData.PackageID;
    EndDate = ActivityData.EndDate;
}

bool Activity_CrossPromotion::HasPromotion() {
    const Ref<Activity_CrossPromotion> self = Instance();
    return self->IsOpen() && self->ActivityData.EndDate > ServerNow();
}

// The pointer leads into ActivityConfig's list and is valid until the next InitActivity replaces
// it; do not store it.
const CrossPromotionInfo* Activity_CrossPromotion::FindApp(const std::string& package) const {
    for (const CrossPromotionInfo& app : ActivityConfig.CrossPromotionInfos) {
        if ((app.hasAndroid && app.Android_ID == package) || (app.hasIOS && app.IOS_ID == package))
            return &app;
    }
    return nullptr;
}

bool Activity_CrossPromotion::IsPromotionAppID(const std::string& packageID) const {
    return IsOpen() && !packageID.empty() && FindApp(packageID);
}

// Replaces whatever promotion was running, including its claim. With a Duration of 3600, a start
// at 12:00 ends at 13:00 server time. Saving, copying and the timer follow the assignments because
// each of them reads ActivityData.
void Activity_CrossPromotion::SaveNewPromotion(const std::string& packageID) {
    if (!IsOpen())
        return;
    ActivityData.PackageID = packageID;
    ActivityData.EndDate = ServerNow().AddSeconds(ActivityConfig.Duration);
    ActivityData.Claimed = false;
    ActivityData.SaveToLocal();
    SyncFields();
    RefreshTimer();
}

bool Activity_CrossPromotion::CheckInstalled() const {
    // The saved package must still be in the current configuration; an app since removed from it
    // counts as not installed.
    if (!IsOpen() || ActivityData.PackageID.empty() || !FindApp(ActivityData.PackageID))
        return false;
    return ZentaSdk::Instance()->CheckAppInstalled(ActivityData.PackageID);
}

bool Activity_CrossPromotion::TryClaimRewards() {
    if (!CheckInstalled() || ActivityData.Claimed || ActivityData.EndDate < ServerNow())
        return false;
    // The flag is saved before the caller hears true, so a second call returns false, also after a
    // restart. EndDate is left alone here; the next LoadFromLocal clears it.
    ActivityData.Claimed = true;
    ActivityData.SaveToLocal();
    return true;
}

// The member pointer picks which picture to use, so the three public getters share these checks. A
// Texture_url of "pics" and a bg of "a.png" give "pics/a.png".
std::string Activity_CrossPromotion::PictureUrl(const std::string& package, std::string CrossPromotionInfo::* field) {
    const Ref<Activity_CrossPromotion> self = Instance();
    if (package.empty() || !self->IsOpen() || !self->ActivityConfig.Texture_url ||
        self->ActivityConfig.Texture_url->empty())
        return "";
    const CrossPromotionInfo* app = self->FindApp(package);
    return app ? *self->ActivityConfig.Texture_url + "/" + app->*field : "";
}

std::string Activity_CrossPromotion::GetCrossPromoteBgUrl(const std::string& package) {
    return PictureUrl(package, &CrossPromotionInfo::bg);
}

std::string Activity_CrossPromotion::GetCrossPromoteIconUrl(const std::string& package) {
    return PictureUrl(package, &CrossPromotionInfo::icon);
}

std::string Activity_CrossPromotion::GetCrossPromoteBannerUrl(const std::string& package) {
    return PictureUrl(package, &CrossPromotionInfo::banner);
}

std::string Activity_CrossPromotion::GetPackageName() const {
    const CrossPromotionInfo* app = IsOpen() ? FindApp(ActivityData.PackageID) : nullptr;
    return app ? app->name : "";
}

void Activity_CrossPromotion::OpenCrossPromoteUrl() {
    if (IsOpen())
        OpenCrossPromoteUrl(ActivityData.PackageID);
}

void Activity_CrossPromotion::OpenCrossPromoteUrl(const std::string& package) {
    if (!IsOpen() || package.empty())
        return;
    if (const CrossPromotionInfo* app = FindApp(package)) {
        TrackClick("crosspromotion", app->Android_ID);
        ZentaSdk::Instance()->OpenPromoteUrl(app->Android_ID, app->promotion_url);
    }
}

void Activity_CrossPromotion::GetMoreGameApp(const std::string& package, const std::optional<std::string>& trackLabel) {
    if (!IsOpen())
        return;
    if (const CrossPromotionInfo* app = FindApp(package)) {
        TrackClick(trackLabel.value_or("unknow"), app->Android_ID);
        ZentaSdk::Instance()->GetApp(app->Android_ID);
    }
}

void Activity_CrossPromotion::RefreshTimer() {
    if (!HasPromotion())
        return;
    const Ref<Oxa::TimerSystem> timers = Oxa::TimerSystem::Instance();
    // The old timer goes before a new one is added; otherwise a replaced promotion's end would
    // still fire during the new one.
    if (nextRefreshTimer)
        timers->RemoveTimer(std::exchange(nextRefreshTimer, nullptr));
    nextRefreshTimer = timers->AddTimer(ActivityData.EndDate, [] {
        const Ref<Activity_CrossPromotion> self = Instance();
        // This timer has fired, so its handle is dropped first and a later RefreshTimer does not
        // try to remove it. The state changes before the event is raised, so listeners already see
        // NeedRefresh.
        self->nextRefreshTimer = nullptr;
        self->SetInitState(ActivityModuleState::NeedRefresh);
        OnPromotionEnded.Raise();
    });
}
