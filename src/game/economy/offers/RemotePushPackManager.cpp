#include "game/economy/offers/RemotePushPackManager.h"

#include "game/backend/config/RemoteConfigSystem.h"
#include "game/core/data/GiftReward.h"
#include "game/core/data/JsonUtil.h"
#include "game/core/play/PlayState.h"
#include "game/core/time/TimeSystem.h"
#include "game/core/time/ZoDate.h"
#include "game/economy/catalog/PremiumCurrencyPackDefinition.h"
#include "game/persistence/service/CampKeys.h"
#include "game/persistence/service/SaveSet.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/framework/UIPanelDataBase.h"
#include "game/ui/helpers/UIGlobal.h"

namespace {

constexpr auto kPushStore = CampKeys::From::KeyValueStore;

// Member names inside a pack are matched without regard to case.
const Json& PushMember(const Json& object, std::string_view name) {
    return JsonMemberIgnoringCase(object, name);
}

} // namespace

// --- A pack ---

RemotePushPack RemotePushPack::Read(const Json& json) {
    RemotePushPack pack;
    pack.saveId = PushMember(json, "saveId").ToString();
    pack.payId = PushMember(json, "payId").ToString();
    pack.titleKey = PushMember(json, "titleKey").ToString();
    for (const Json& item : PushMember(json, "rewards").Items())
        pack.rewards.push_back({PushMember(item, "name").ToString(), PushMember(item, "num").AsInt(),
                                PushMember(item, "target").ToString()});
    pack.limitBuyNum = PushMember(json, "limitBuyNum").AsInt();
    pack.endTimeStr = PushMember(json, "endTimeStr").ToString();
    pack.imageIndex = PushMember(json, "imageIndex").AsInt();
    pack.discount = PushMember(json, "discount").ToString();
    pack.endTime = RemotePushPackManager::EndTimeFromText(pack.endTimeStr);
    return pack;
}

bool RemotePushPack::Avaliable() const {
    return RemotePushPackManager::GetPackageBuyNum(saveId) < limitBuyNum && DateTime::UtcNow() <= endTime;
}

Shared<PremiumCurrencyPackDefinition> RemotePushPack::Product() const {
    int gems = 0;
    std::vector<GiftReward> gifts;
    for (const RemotePushPackReward& reward : rewards) {
        if (UIGlobal::JustifyRewardType(reward.name) == RewardNameType::Gems)
            gems += reward.num;
        else
            gifts.push_back({reward.name, reward.num});
    }
    return PremiumCurrencyPackDefinition::Create(saveId, payId, std::move(gifts), gems, 0);
}

// --- The list ---

DateTime RemotePushPackManager::EndTimeFromText(const std::string& text) {
    if (Text::Trim(text).empty())
        return DateTime::UnixEpoch();
    const auto parsed = DateTimeOffset::TryParse(text);
    if (!parsed)
        return DateTime::MinValue();
    const bool zoned = Text::EndsWith(text, "Z") || text.find_last_of("+-") > text.find(':');
    return zoned ? parsed->UtcDateTime() : parsed->DateTime();
}

bool RemotePushPackManager::ReadConfig(const std::string& text) {
    RemotePushPacks.clear();
    try {
        const Json json = text.empty() ? Json() : Json::Parse(text);
        if (json.IsNull())
            return true;
        if (!json.IsArray())
            throw Error("not a list of packs");
        for (const Json& pack : json.Items()) {
            if (!pack.IsObject())
                throw Error("a pack is not an object");
            RemotePushPacks.push_back(RemotePushPack::Read(pack));
        }
        return true;
    } catch (const std::exception& failure) {
        RemotePushPacks.clear();
        Log::Error(Concat("[RemotePushPackManager] LoadConfig error! ", failure.what()));
        return false;
    }
}

void RemotePushPackManager::LoadConfig() {
    if (initialized)
        return;
    if (!ReadConfig(RemoteConfigSystem::GetRemoteConfig_String(RemoteConfigKey)))
        return;
    NeedShowIcon();
    initialized = true;
}

// By the server's clock and before the end, where a tab goes by the device's up to and with it.
bool RemotePushPackManager::NeedShowIcon() const {
    if (!PlayState::InHomeCampArea() || RemotePushPacks.empty())
        return false;
    const DateTime now = TimeSystem::ServerUtcNow();
    return std::ranges::any_of(RemotePushPacks, [&](const RemotePushPack& pack) {
        return GetPackageBuyNum(pack.saveId) < pack.limitBuyNum && now < pack.endTime;
    });
}

void RemotePushPackManager::AddPackageBuyNum(const std::string& saveId) {
    CampKeys::SetInt(SaveIdPrefix + saveId, GetPackageBuyNum(saveId) + 1);
    // A purchase's count is saved with the purchase.
    SaveSet::Request(0);
}

int RemotePushPackManager::GetPackageBuyNum(const std::string& saveId) {
    return CampKeys::GetInt(SaveIdPrefix + saveId, 0, kPushStore);
}

// At most once a UTC day within a run, and at the first chance of each run, since the last show is not kept.
void RemotePushPackManager::TryShowPanel() {
    if (lastShowTime <= defaultTime) {
        if (!CampKeys::HasKey(SaveKey_ShowRemotePushPackPanel, kPushStore))
            return RequestShow();
        lastShowTime = EndTimeFromText(CampKeys::GetString(SaveKey_ShowRemotePushPackPanel, "", kPushStore));
    }
    if (!ShownToday())
        RequestShow();
}

bool RemotePushPackManager::ShownToday() const {
    return lastShowTime > defaultTime && lastShowTime.Date() == ZoDate::UtcNow().Date();
}

// A show waits for the panels and lessons on screen; one that another show has come before is dropped, and so is one
// whose wait ends in a level, which the camp's entry asks for again on the way back. A wait ends as the last panel
// closes, which may be as a lesson begins, such as the sign-in lesson as the levels' map closes: the show then waits
// for the lesson as well.
void RemotePushPackManager::RequestShow() {
    UIManager::Instance()->TryShowTipActionWithoutUI(false, [] {
        if (Instance()->ShownToday() || !PlayState::InHomeCampArea())
            return;
        if (const UIManager::Surroundings* around = UIManager::Around(); around && around->Tutoring())
            return Instance()->RequestShow();
        Instance()->lastShowTime = TimeSystem::ServerUtcNow();
        UIManager::Instance()->ShowUI(MakeShared<UIPanelDataBase>(PanelKey, UIShowLayer::Normal));
    });
}
