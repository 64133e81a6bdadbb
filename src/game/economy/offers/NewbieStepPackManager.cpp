/*
 * Runs a set of paid packs whose rewards are claimed one day at a time. Init reads the remote
 * packs into config and PackInfos and the player's progress into data, both of which isOpen
 * requires before it opens the offer. Buy starts a purchase, BuyStepPack records it once it is
 * paid, and SendReward then hands out the next day and moves the progress on. Config and progress
 * are matched by pack key, and each change of progress is saved at once through SaveText, whose
 * form ReadSaveData reads back.
 */
#include "game/economy/offers/NewbieStepPackManager.h"

#include "game/backend/config/RemoteConfigSystem.h"
#include "game/core/data/JsonUtil.h"
#include "game/core/time/ZoDate.h"
#include "game/economy/catalog/PremiumCurrencyPackDefinition.h"
#include "game/economy/purchase/Billing.h"
#include "game/level/LevelManager.h"
#include "game/persistence/service/CampKeys.h"
#include "game/persistence/service/SaveSet.h"
#include "game/services/analytics/InnerMetrics.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/framework/UIPanelDataBase.h"
#include "game/ui/helpers/UIGlobal.h"

namespace {

constexpr const char* kTimeFormat = "yyyy-MM-dd HH:mm:ss";
constexpr int kStepPackLevel = 2;
constexpr int kStepPackPower = 52;

std::string TimeText(DateTime time) {
    return time.ToString(kTimeFormat);
}

// Tries the format that TimeText writes, then a general parse. Unreadable text gives the minimum
// date, which ClaimedToday does not take for today, so a damaged time does not block a claim.
DateTime ReadTime(const std::string& text) {
    if (const auto time = DateTime::TryParseExact(text, kTimeFormat))
        return *time;
    return DateTime::TryParse(text).value_or(DateTime::MinValue());
}

// Member names inside a pack are matched without regard to case.
const Json& Member(const Json& object, std::string_view name) {
    return JsonMemberIgnoringCase(object, name);
}

NewbieStepPackInfo ReadPack(const Json& json) {
    NewbieStepPackInfo pack;
    pack.saveId = Member(json, "saveId").ToString();
    pack.payId = Member(json, "payId").AsInt();
    pack.packageNameKey = Member(json, "packageNameKey").ToString();
    pack.bigIcon = Member(json, "bigIcon").ToString();
    // Days come as text keys such as "1" and "2" and are stored as integers, which keeps day 10
    // after day 2. A key that is not a number throws, and ReadConfig then drops the whole
    // configuration.
    for (const auto& [day, rewards] : Member(json, "dayRewards").Members()) {
        std::vector<GiftReward>& list = pack.dayRewards[Parse::IntOrThrow(day)];
        for (const Json& reward : rewards.Items())
            list.push_back({Member(reward, "prefabName").ToString(), Member(reward, "num").AsInt()});
    }
    return pack;
}

} // namespace

// The guard also keeps a second call from adding the listener again.
void NewbieStepPackManager::Init() {
    if (initialized)
        return;
    ReadConfig(RemoteConfigSystem::GetRemoteConfig_String(RemoteKey));
    // A configuration that arrives later offers its packs from then on.
    RemoteConfigSystem::Instance()->AddListener(RemoteKey, [](const std::string& key) {
        Instance()->ReadConfig(RemoteConfigSystem::GetRemoteConfig_String(key));
    });
    ReadSaveData(CampKeys::GetString(SaveKey, "", CampKeys::From::KeyValueStore));
    initialized = true;
}

void NewbieStepPackManager::ReadConfig(const std::string& text) {
    // The old packs are cleared first, so empty, malformed or non-object text leaves no offer:
    // isOpen and IsStepPack are false until a later text is read successfully.
    config.reset();
    PackInfos.clear();
    remoteConfigLoaded = false;
    try {
        const Json json = text.empty() ? Json() : Json::Parse(text);
        if (!json.IsObject() || json.Size() == 0)
            return;
        // Filled apart from config, which is assigned only once every pack has been read.
        std::map<std::string, NewbieStepPackInfo> packs;
        for (const auto& [name, pack] : json.Members())
            packs[name] = ReadPack(pack);
        config = std::move(packs);
        for (const auto& [name, pack] : *config)
            PackInfos.push_back(pack);
        // Buy takes its index in this order. The ids compare as text, so "p10" would come before
        // "p2".
        std::ranges::sort(PackInfos, {}, &NewbieStepPackInfo::saveId);
        remoteConfigLoaded = true;
    } catch (const std::exception& failure) {
        config.reset();
        PackInfos.clear();
        Log::Error(Concat("[NewbieStepPackManager][GetRemoteConfig] Load remote config error！ ", failure.what()));
    }
}

void NewbieStepPackManager::ReadSaveData(const std::string& text) {
    // Set even for empty or unreadable text, because a player without a record must still pass the
    // check in isOpen.
    saveDataLoaded = true;
    if (text.empty())
        return;
    try {
        const Json json = Json::Parse(text);
        if (json.Has("startTime"))
            startTime = ReadTime(json["startTime"].ToString());
        if (json.Has("endTime"))
            endTime = ReadTime(json["endTime"].ToString());
        if (!json.Has("data"))
            return;
        data.emplace();
        for (const auto& [saveId, record] : json["data"].Members()) {
            NewbieStepPackData progress;
            progress.buyTime = record["buyTime"].ToString();
            // A null time leaves the optional empty, which means that nothing has been claimed
            // since the purchase.
            if (!record["lastReceiveTime"].IsNull())
                progress.lastReceiveTime = record["lastReceiveTime"].ToString();
            progress.currentIndex = record["currentIndex"].AsInt();
            (*data)[saveId] = std::move(progress);
        }
    } catch (const std::exception& failure) {
        Log::Error(Concat("[NewbieStepPackManager][Load] Load save data error！ ", failure.what()));
    }
}

std::string NewbieStepPackManager::SaveText() const {
    Json records = Json::Object();
    if (data)
        for (const auto& [saveId, progress] : *data) {
            Json record = Json::Object();
            record.Set("buyTime", Json(progress.buyTime));
            // A pack without a claim writes null here, the value that ReadSaveData checks for.
            record.Set("lastReceiveTime", progress.lastReceiveTime ? Json(*progress.lastReceiveTime) : Json());
            record.Set("currentIndex", Json(progress.currentIndex));
            records.Set(saveId, std::move(record));
        }
    Json json = Json::Object();
    json.Set("startTime", Json(TimeText(startTime)));
    json.Set("endTime", Json(TimeText(endTime)));
    json.Set("data", std::move(records));
    return json.Dump();
}

void NewbieStepPackManager::Save() const {
    CampKeys::SetString(SaveKey, SaveText());
    SaveSet::Request(0);
}

// Needs exactly kPacks packs in the configuration, each bought and at index 3 or more. One pack
// left unbought keeps the offer from counting as complete.
bool NewbieStepPackManager::AllComplete() const {
    if (!data || !config || !remoteConfigLoaded || config->size() != kPacks)
        return false;
    return std::ranges::all_of(*config, [this](const auto& entry) {
        const auto progress = data->find(entry.first);
        return progress != data->end() && progress->second.currentIndex >= kDaysShown;
    });
}

bool NewbieStepPackManager::isNewbie() {
    // The looked-up time is kept in registerTime, and the lookup runs again only while that is
    // earlier than defaultRegisterTime. Without session data it stays at the minimum, so the
    // answer is false for now and the next call tries again.
    if (registerTime < defaultRegisterTime)
        registerTime = InnerMetrics::IsDataExist() ? InnerMetrics::FirstSession().ConvertUtcTime("first_login_time")
                                                   : DateTime::MinValue();
    return registerTime > limitDateTime;
}

// Both thresholds are inclusive: level 2 and power 52 are enough. The newcomer check comes last,
// so its lookup runs only when the other conditions hold.
bool NewbieStepPackManager::isOpen() {
    if (!remoteConfigLoaded || !saveDataLoaded)
        return false;
    const auto levels = LevelManager::Instance();
    if (!levels || levels->maxUnlockLevelIndex < kStepPackLevel)
        return false;
    return UIGlobal::GetHomeTumlinsPower() >= kStepPackPower && !AllComplete() && isNewbie();
}

void NewbieStepPackManager::TryOpenGift() {
    if (!isOpen())
        return;
    if (!CampKeys::GetBool(SAVEKEY_NewbieStepPackOpen, false, CampKeys::From::KeyValueStore))
        CampKeys::SetBool(SAVEKEY_NewbieStepPackOpen, true);
    // The exchange sets hasAutoPop as it tests it, so the panel is queued at most once for this
    // manager. It is evaluated only when the offer is open, so a closed offer does not use up the
    // one automatic showing. The flag is not part of the saved text.
    if (isOpen() && !std::exchange(hasAutoPop, true))
        OpenGift(true);
}

// Waiting puts the panel in the popup queue, as the automatic showing does; otherwise it is shown
// directly.
void NewbieStepPackManager::OpenGift(bool isWait) {
    const auto record = MakeShared<UIPanelDataBase>(PanelKey, UIShowLayer::Popup);
    if (isWait)
        UIManager::Instance()->AddToWaitShowList(record, UIShowLayer::Popup);
    else
        UIManager::Instance()->ShowUI(record);
}

void NewbieStepPackManager::Buy(int index) const {
    if (index < 0 || index >= Lists::Count(PackInfos))
        return;
    // The product carries an empty reward list, since SendReward pays the rewards day by day from
    // the configuration.
    const NewbieStepPackInfo& pack = PackInfos[index];
    Billing::TryMakePurchase(
        PremiumCurrencyPackDefinition::Create(pack.saveId, ToText(pack.payId), std::vector<GiftReward>(), 0, 0));
}

// Replaces any earlier record of the same id, so the index returns to 0. No claim time is set,
// which lets the first day be claimed right after the purchase.
bool NewbieStepPackManager::BuyStepPack(const std::string& saveId) {
    if (!data)
        data.emplace();
    (*data)[saveId] = {TimeText(DateTime::Now()), std::nullopt, 0};
    Save();
    RefreshOpenPanel();
    return true;
}

// The pointer leads into the map in data and must not be kept across ReadSaveData, which can
// replace that map. Null means that the pack was not bought.
const NewbieStepPackData* NewbieStepPackManager::Progress(const std::string& saveId) const {
    if (!data)
        return nullptr;
    const auto found = data->find(saveId);
    return found == data->end() ? nullptr : &found->second;
}

// The last claim is written and compared on one clock, the UTC of the clock that prefers the server's, so that a
// day is neither claimable twice nor withheld away from UTC.
bool NewbieStepPackManager::ClaimedToday(const std::string& saveId) const {
    const NewbieStepPackData* progress = Progress(saveId);
    if (!progress || !progress->lastReceiveTime)
        return false;
    return ReadTime(*progress->lastReceiveTime).Date() == ZoDate::UtcNow().Date();
}

bool NewbieStepPackManager::SendReward(const std::string& saveId) {
    if (!data || !data->contains(saveId) || !config || !config->contains(saveId) || ClaimedToday(saveId))
        return false;
    NewbieStepPackData& progress = (*data)[saveId];
    const auto& days = config->at(saveId).dayRewards;
    // currentIndex counts the days already claimed, so index 0 looks for day 1 and index 2 for day
    // 3. When the configuration has no such day, nothing is claimed and nothing changes.
    const auto rewards = days.find(progress.currentIndex + 1);
    if (rewards == days.end())
        return false;
    // Progress is advanced and saved before the reward is given, so another call on the same day
    // already stops at ClaimedToday.
    ++progress.currentIndex;
    progress.lastReceiveTime = TimeText(ZoDate::UtcNow());
    Save();
    UIGlobal::GiveReward_WithTip("", rewards->second, EnumEconEarnType::IAP, false, true);
    return true;
}

void NewbieStepPackManager::RefreshOpenPanel() {
    OnOpenPanelDue.Raise();
}
