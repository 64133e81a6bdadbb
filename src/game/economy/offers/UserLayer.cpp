/*
 * Turns remote texts into catalogue packs and decides from a stored daily record whether a pack is
 * on show or already paid for. GetUserPack is the way in: it parses and caches the remote value,
 * then lists the pack with the item set its record points at. GetUserRemoteConfig and
 * IsUserPackName read that cache alone, so they know a pack only after GetUserPack has loaded it.
 * GetShowUserPack rolls a record over to the new day as it hands it out, so even a query may write
 * to storage.
 */
#include "game/economy/offers/UserLayer.h"

#include "game/backend/config/RemoteConfigSystem.h"
#include "game/core/data/UExt.h"
#include "game/core/time/TimeSystem.h"
#include "game/economy/catalog/PremiumCurrencyPackDefinition.h"
#include "game/economy/rewards/RewardPackItem.h"
#include "game/persistence/stores/MMUtils.h"
#include "game/services/analytics/InnerMetrics.h"

namespace {

// The one remote segment that GetUserLayer splits by spending; other values pass through
// unchanged.
constexpr int kSplitSegment = 1;
constexpr int kBigSpenders = 100;
constexpr int kSpenders = 101;
constexpr float kBigSpend = 100.0f;
constexpr float kUnparsedPrice = 99.99f;

DateTime FromTicks(int64_t ticks) {
    return DateTime(ticks);
}

// Window starts and purchases are stamped with the same device clock that IsShowingTime compares
// against, so the differences stay meaningful.
int64_t DeviceNowTicks() {
    return TimeSystem::ClientDateTimeUtcNow().Ticks();
}

std::optional<std::string> OptionalText(const Json& value) {
    if (value.IsNull())
        return std::nullopt;
    return value.ToString();
}

} // namespace

// --- The remote value ---

Shared<UserLayerPackDefinition> UserLayerPackDefinition::Parse(const std::string& text) {
    // A failure here reaches the catch in GetUserPack before anything is cached, so the next
    // request reads and parses the remote value again.
    const Json json = Json::Parse(text);
    if (!json.IsObject())
        throw Error("a segment pack is no object");
    const auto definition = MakeShared<UserLayerPackDefinition>();
    definition->payID = OptionalText(json["payID"]);
    definition->price = OptionalText(json["price"]);
    definition->time = json["time"].AsInt();
    if (json.Has("discount"))
        definition->discount = json["discount"].ToString();
    for (const Json& set : json["items"].Items()) {
        definition->items.push_back({set["item_1"].ToString(), set["item_2"].ToString(), set["item_3"].ToString(),
                                     set["item_4"].ToString(), set["item_5"].ToString()});
    }
    return definition;
}

// --- The show record ---

UserLayerPackShowData::UserLayerPackShowData(std::string name)
    : userPackName(std::move(name)), showBeginTime(DeviceNowTicks()) {}

// A stored text that does not parse to an object is treated like a missing one: a fresh record
// replaces it under the same key.
Shared<UserLayerPackShowData> UserLayerPackShowData::GetLocalPackShowValue(const std::string& userPackName) {
    const std::string key = UserLayer::ShowDataPrefix + userPackName;
    if (MMUtils::HasKey(key))
        if (const auto json = Json::TryParse(MMUtils::GetString(key)); json && json->IsObject()) {
            // The default constructor leaves the window start unset, whereas the named one would
            // stamp it with the current time.
            const auto record = MakeShared<UserLayerPackShowData>();
            record->userPackName = (*json)["userPackName"].AsString(userPackName);
            record->itemsIndex = (*json)["itemsIndex"].AsInt();
            record->showBeginTime = (*json)["showBeginTime"].AsInt64();
            record->isPay = (*json)["isPay"].AsBool();
            record->payTime = (*json)["payTime"].AsInt64();
            return record;
        }
    const auto record = MakeShared<UserLayerPackShowData>(userPackName);
    record->SavePref();
    return record;
}

void UserLayerPackShowData::UpdateValue() {
    if (UExt::IsToday(FromTicks(showBeginTime)))
        return;
    showBeginTime = DeviceNowTicks();
    // This lookup does not load anything. Without a cached definition the day still restarts, but
    // the item set stays the same.
    const auto definition = UserLayer::Instance()->GetUserRemoteConfig(userPackName);
    if (definition && !definition->items.empty()) {
        // Wraps round after the last set: with three sets, index 2 gives (2 + 1) % 3 = 0. With a
        // single set, 0 gives 0 and nothing is listed again.
        const int next = (itemsIndex + 1) % Lists::Count(definition->items);
        if (next != itemsIndex) {
            // The index must change first, because CreateUserPack reads it from this record.
            // Listing again is needed since GetUserPack returns a pack already in the catalogue
            // without looking at its record.
            itemsIndex = next;
            UserLayer::CreateUserPack(userPackName, *definition, *this);
        }
    }
    isPay = false;
    payTime = 0;
    SavePref();
}

void UserLayerPackShowData::OnPayPack() {
    isPay = true;
    payTime = DeviceNowTicks();
    SavePref();
}

void UserLayerPackShowData::SavePref() const {
    Json json = Json::Object();
    json.Set("userPackName", Json(userPackName));
    json.Set("itemsIndex", Json(itemsIndex));
    json.Set("showBeginTime", Json(showBeginTime));
    json.Set("isPay", Json(isPay));
    json.Set("payTime", Json(payTime));
    MMUtils::SetString(UserLayer::ShowDataPrefix + userPackName, json.Dump());
}

// --- The segment ---

int UserLayer::GetUserLayer() {
    // Zero means not read yet, so a remote value of 0 is asked for again on each call.
    const auto self = Instance();
    if (self->m_localUserLayer == 0)
        self->m_localUserLayer = RemoteConfigSystem::GetRemoteConfig_Int("user_layer", 0);
    if (self->m_localUserLayer == kSplitSegment) {
        // Missing metrics count as nothing spent and leave the segment at 1, to be checked again
        // next time. Exactly 100.0 spent gives 101, since the upper bound is strict. Once 101 is
        // stored, further spending does not raise it to 100 until ReloadGame clears it.
        const float spent = InnerMetrics::IsDataExist() ? InnerMetrics::TotalPurchasePrice() : 0;
        if (spent > kBigSpend)
            self->m_localUserLayer = kBigSpenders;
        else if (spent > 0)
            self->m_localUserLayer = kSpenders;
    }
    return self->m_localUserLayer;
}

bool UserLayer::IsPayUser() {
    return InnerMetrics::IsDataExist() && InnerMetrics::NumPurchasesMade() > 0 &&
           InnerMetrics::TotalPurchasePrice() > 0;
}

// --- The segment packs ---

Shared<UserLayerPackDefinition> UserLayer::GetUserRemoteConfig(const std::string& userPackName) const {
    return UserRemoteConfig.Get(userPackName);
}

Shared<PremiumCurrencyPackDefinition> UserLayer::CreateUserPack(const std::string& userPackName,
                                                                const UserLayerPackDefinition& definition,
                                                                const UserLayerPackShowData& showData) {
    // A stored index can outlast a remote list that has since become shorter.
    if (showData.itemsIndex < 0 || showData.itemsIndex >= Lists::Count(definition.items))
        throw Error(Concat("no item set ", showData.itemsIndex));
    std::vector<RewardPackItem> rewards;
    int gems = 0;
    // Gems are summed apart from the other rewards: "gems,50" and "gems,20" in one set make 70
    // gems and no reward entry.
    for (const std::string& text : definition.items[showData.itemsIndex].Items()) {
        if (text.empty())
            continue;
        const RewardPackItem item = RewardPackItem::ToItem(text, true);
        if (item.Name == "gems")
            gems += item.Num;
        else if (!item.Name.empty())
            rewards.push_back(item);
    }
    const float price = Parse::Float(definition.price.value_or("")).value_or(kUnparsedPrice);
    return PremiumCurrencyPackDefinition::Create(userPackName, definition.payID.value_or("0"), rewards, gems, price);
}

Shared<PremiumCurrencyPackDefinition> UserLayer::GetUserPack(const std::string& userPackName) {
    try {
        if (!UserRemoteConfig.ContainsKey(userPackName)) {
            const std::string text = RemoteConfigSystem::GetRemoteConfig_String(userPackName);
            if (text.empty())
                return nullptr;
            UserRemoteConfig.Set(userPackName, UserLayerPackDefinition::Parse(text));
        }
        // A listed pack is returned as it is; only a pack not yet listed needs its record, and
        // creating that record starts the daily window.
        if (const auto listed = PremiumCurrencyPackDefinition::Find(userPackName))
            return listed;
        const auto definition = UserRemoteConfig.Get(userPackName);
        return definition ? CreateUserPack(userPackName, *definition, *GetShowUserPack(userPackName)) : nullptr;
    } catch (const std::exception&) {
        Log::Error("[Exception GetUserPack ]userPackName:" + userPackName);
        return nullptr;
    }
}

Shared<UserLayerPackShowData> UserLayer::GetShowUserPack(const std::string& userPackName) {
    if (!UserPackShowData.ContainsKey(userPackName))
        UserPackShowData.Set(userPackName, UserLayerPackShowData::GetLocalPackShowValue(userPackName));
    const auto record = UserPackShowData.Get(userPackName);
    // Done on every access, so a game left running past midnight moves to the new day without a
    // restart.
    record->UpdateValue();
    return record;
}

bool UserLayer::IsShowingTime(const std::string& userPackName) {
    const auto definition = GetUserRemoteConfig(userPackName);
    if (!GetUserPack(userPackName) || !definition)
        return false;
    if (definition->time <= 0)
        return true;
    const auto record = GetShowUserPack(userPackName);
    // Duration drops the sign, so a device clock set back before the start counts by its distance
    // from it. Fractions are cut off: with a window of 3600, 3599.9 seconds still shows and 3600
    // does not.
    const int64_t seconds = static_cast<int64_t>(
        (TimeSystem::ClientDateTimeUtcNow() - FromTicks(record->showBeginTime)).Duration().TotalSeconds());
    return seconds < definition->time;
}

bool UserLayer::IsPayToday(const std::string& userPackName) {
    if (!GetUserPack(userPackName))
        return false;
    const auto record = GetShowUserPack(userPackName);
    return record->isPay && UExt::IsToday(FromTicks(record->payTime));
}

DateTime UserLayer::GetUserPackEndTime(const std::string& userPackName) {
    const auto definition = GetUserRemoteConfig(userPackName);
    // The minimum date stands for a pack that cannot be shown, the maximum for one without a timed
    // window.
    if (!GetUserPack(userPackName) || !definition)
        return DateTime::MinValue();
    if (definition->time <= 0)
        return DateTime::MaxValue();
    const DateTime begin = FromTicks(GetShowUserPack(userPackName)->showBeginTime);
    // The window never runs past the midnight after its start: begun at 22:00 with 14400 seconds,
    // it ends at 00:00 and not at 02:00.
    return std::min(begin.Date().AddDays(1), begin.AddSeconds(definition->time));
}

bool UserLayer::IsUserPackName(const std::string& packName) {
    return Instance()->UserRemoteConfig.Get(packName) != nullptr;
}

void UserLayer::OnPaySuccess(const Shared<PremiumCurrencyPackDefinition>& payDef) {
    if (!payDef || !IsUserPackName(payDef->SaveID))
        return;
    // The purchase is recorded before the event, so listeners already find the pack paid. A
    // failure while recording is caught and logged, and the event is still raised.
    OnPayUserPackSuccess(payDef->SaveID);
    OnPackPaid.Raise();
}

void UserLayer::OnPayUserPackSuccess(const std::string& userPackName) {
    try {
        // Fetching the record rolls it over first, so a payment just after midnight lands in the
        // new day instead of being wiped by the next update.
        Instance()->GetShowUserPack(userPackName)->OnPayPack();
    } catch (const std::exception& failure) {
        Log::Error(Concat("OnPayUserPackSuccess error! ", failure.what()));
    }
}

// --- The shop's cards and the home pack ---

Shared<PremiumCurrencyPackDefinition> UserLayer::GetDailyPack1(int userLayer) {
    // The segment number completes the key, so segment 100 asks for "daily1_100"; without such a
    // pack the common catalogue entry is used.
    const auto pack = Instance()->GetUserPack(Concat(SuperPayPlayer_DailyPack1, userLayer));
    return pack ? pack : PremiumCurrencyPackDefinition::Find("dailypack");
}

Shared<PremiumCurrencyPackDefinition> UserLayer::GetDailyPack2(int userLayer) {
    const auto pack = Instance()->GetUserPack(Concat(SuperPayPlayer_DailyPack2, userLayer));
    return pack ? pack : PremiumCurrencyPackDefinition::Find("dailypack2");
}

Shared<PremiumCurrencyPackDefinition> UserLayer::GetHomePack(int userLayer) {
    const auto pack = Instance()->GetUserPack(Concat(SuperPayPlayer_HomePack, userLayer));
    return pack ? pack : PremiumCurrencyPackDefinition::Find("Gems2");
}

bool UserLayer::CanPackShowTodayOrPayToday(const std::string& packName) {
    // The order matters: IsPayToday loads the remote value through GetUserPack, and IsShowingTime
    // looks that value up before making its own call.
    return !Instance()->IsPayToday(packName) && Instance()->IsShowingTime(packName);
}

// Judges the segment's own pack alone, so this is false when GetHomePack would hand out its
// fallback.
bool UserLayer::IsShowHomePack(int userLayer) {
    return CanPackShowTodayOrPayToday(Concat(SuperPayPlayer_HomePack, userLayer));
}

DateTime UserLayer::GetHomePackShowingEndTime(int userLayer) {
    return Instance()->GetUserPackEndTime(Concat(SuperPayPlayer_HomePack, userLayer));
}

DateTime UserLayer::GetHomePackV2ShowingEndTime(const std::string& packName) {
    return Instance()->GetUserPackEndTime(packName);
}

std::string UserLayer::GetHomePackDiscount(int userLayer) {
    const auto definition = Instance()->GetUserRemoteConfig(Concat(SuperPayPlayer_HomePack, userLayer));
    return definition ? definition->discount : "-50%";
}
