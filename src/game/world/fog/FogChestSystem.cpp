/*
 * Reads one JSON table that assigns chests to fog groups and another that describes each chest,
 * then places chests on the board and settles their purchases. InitSystem has to succeed before a
 * chest can be given. One saved map ties a chest's guid to its fog group and another counts
 * purchases, and both are written together. A chest sold through billing is settled in
 * OnPayFogChestRewardSuccess, one sold for a game currency inside BuyFogChest. Both routes use
 * CountPurchase, which decides whether the chest stays.
 */
#include "game/world/fog/FogChestSystem.h"

#include "game/backend/config/RemoteConfig.h"
#include "game/core/assets/AssetLoaderService.h"
#include "game/core/data/CurrencyID.h"
#include "game/core/data/DataExtensions.h"
#include "game/core/data/ObjectEnums.h"
#include "game/core/logging/LogUtils.h"
#include "game/economy/catalog/PremiumCurrencyPackDefinition.h"
#include "game/economy/currency/Currencies.h"
#include "game/economy/purchase/Billing.h"
#include "game/economy/rewards/RewardPackSystem.h"
#include "game/persistence/service/CampKeys.h"
#include "game/persistence/service/SaveSet.h"
#include "game/persistence/stores/MMUtils.h"
#include "game/ui/framework/UIManager.h"
#include "game/world/definitions/MatchObjectDefinition.h"
#include "game/world/fog/FogChestParticle.h"
#include "game/world/globals/Globals.h"
#include "game/world/mover/MasterObjectMover.h"
#include "game/world/objects/DrawnObject.h"

namespace {

constexpr const char* k_chestPrefab = "Fog_Chest";
constexpr const char* k_offerPanel = "Kivo/GeneralPackPanel";

Shared<FogChestConfigData> ReadChestKind(const std::string& id, const Json& json) {
    static const OrderedMap<std::string, RewardCostType> costTypes{
        {"pay", RewardCostType::Pay}, {"gems", RewardCostType::Gems}, {"coin", RewardCostType::Coin}};
    const auto kind = MakeShared<FogChestConfigData>();
    kind->FogChestID = id;
    kind->DurationSec = json["time"].AsInt();
    kind->ShowGemsCount = json["show_gems"].AsInt();
    kind->Rewards = RewardPackItem::StringToList(json["rewards"].AsString());
    // An unknown type becomes None, for which Currency gives NONE, so BuyFogChest refuses such a
    // chest.
    kind->costType = costTypes.Get(json["type"].AsString(), RewardCostType::None);
    kind->PayID = json["payid"].AsInt();
    kind->Cost = json["cost"].AsInt();
    kind->Tumlin = json["tumlin"].AsString();
    kind->Limit = json["limit"].AsInt();
    Shared<MatchObjectDefinition> shown;
    // The first reward supplies the text. Without rewards, or without a definition for that
    // reward, ShowItemText stays empty.
    if (!kind->Rewards.empty() && MatchObjectDefinition::TryGetValue(kind->Rewards.front().ShowPrefabName(), shown))
        kind->ShowItemText = shown->Name();
    return kind;
}

void CloseOfferPanel() {
    if (UIManager::Instance()->ContainesUI(k_offerPanel))
        UIManager::Instance()->CloseUIPanel(k_offerPanel);
}

} // namespace

CurrencyID FogChestConfigData::Currency() const {
    static const OrderedMap<RewardCostType, CurrencyID> currencies{{RewardCostType::Gems, CurrencyID::Premium},
                                                                   {RewardCostType::Coin, CurrencyID::Emblems},
                                                                   {RewardCostType::Stone, CurrencyID::Stone}};
    // Pay has no entry in the table and gives NONE, which is why BuyFogChest handles it before
    // asking for a currency.
    return currencies.Get(costType, CurrencyID::NONE);
}

Shared<PremiumCurrencyPackDefinition> FogChestConfigData::PayDefinition() {
    // Kept after the first call, so repeated purchases of this chest kind use one product instead
    // of creating another under the same name.
    if (!m_payDefinition)
        m_payDefinition = PremiumCurrencyPackDefinition::Create("fogchest_" + FogChestID, ToText(PayID), Rewards, 0, 0);
    return m_payDefinition;
}

void FogChestSystem::InitSystem() {
    // Cleared first, so an exception further down leaves the system switched off.
    IsInitConfigSuccess = false;
    try {
        std::string groups = RemoteConfig::GetFogChestJson();
        std::string chests = RemoteConfig::GetFogChestRewardJson();
        // The tables refer to each other by chest id, so if either is empty both are replaced from
        // the assets rather than mixed. A missing asset keeps the text already fetched.
        if (groups.empty() || chests.empty()) {
            groups = AssetLoaderService::GetTextAsset("fog_chest").value_or(groups);
            chests = AssetLoaderService::GetTextAsset("fog_chest_reward").value_or(chests);
        }
        LoadData();
        // The chest table is not parsed if the group table fails. The flag then stays false, and
        // TryGiveFogChest and GiveFogChest give nothing.
        IsInitConfigSuccess = ParseGroups(groups) && ParseChests(chests);
    } catch (const std::exception& e) {
        LogUtils::LogErrorToSDK("[FogChestSystem ParseRemoteConfig error]", e);
    }
}

bool FogChestSystem::ParseGroups(const std::string& text) {
    const std::optional<Json> json = Json::TryParse(text);
    if (!json || !json->IsObject())
        return false;
    // Turns the table round, from chest to groups into group to chest: "c1": "A4,P3" becomes A4 to
    // c1 and P3 to c1. Names that are not fog groups are skipped.
    for (const auto& [chestID, groupNames] : json->Members())
        for (const std::string& name : Text::Split(groupNames.AsString(), ',', Text::RemoveEmpty))
            if (const auto group = EnumParse<FogGroupID>(name))
                fogToChestDict.Set(*group, chestID);
    return true;
}

bool FogChestSystem::ParseChests(const std::string& text) {
    const std::optional<Json> json = Json::TryParse(text);
    if (!json || !json->IsObject())
        return false;
    // Cleared only once the text has proved to be a JSON object, so a malformed table leaves the
    // earlier chest kinds in place.
    fogChestConfigDataDict.clear();
    for (const auto& [chestID, settings] : json->Members())
        fogChestConfigDataDict.Set(chestID, ReadChestKind(chestID, settings));
    return true;
}

void FogChestSystem::LoadData() {
    for (const auto& [key, count] : DataExtensions::ToSafeDeserializeJson(
                                        CampKeys::GetString(fogChestLimitDataStr, "", CampKeys::From::KeyValueStore))
                                        .Members())
        fogChestLimitDataDic.Set(key, count.AsInt());
    // Guids are stored as text because JSON member names are text. A name that does not parse as a
    // number is dropped.
    for (const auto& [guid, group] : DataExtensions::ToSafeDeserializeJson(
                                         CampKeys::GetString(fogChestIDDataStr, "", CampKeys::From::KeyValueStore))
                                         .Members())
        if (const auto number = Parse::UInt64(guid))
            fogChestIDDataDic.Set(*number, group.AsString());
}

void FogChestSystem::SaveData() const {
    // Built by hand because the guid keys have to become text, which LoadData parses back into
    // numbers.
    Json groupsByGuid = Json::Object();
    for (const auto& [guid, group] : fogChestIDDataDic)
        groupsByGuid.Set(ToText(guid), group);
    CampKeys::SetString(fogChestLimitDataStr, Json(fogChestLimitDataDic).Dump());
    CampKeys::SetString(fogChestIDDataStr, groupsByGuid.Dump());
    SaveSet::Request();
}

Shared<FogChestConfigData> FogChestSystem::FindConfig(const std::string& fogChestID) const {
    return fogChestConfigDataDict.Get(fogChestID);
}

// One gem chest and one paid chest may stand on the board at a time.
bool FogChestSystem::HasLiveChestOfClass(RewardCostType costType) const {
    // A standing chest that is not sold for gems counts as Pay, even when its config can no longer
    // be found, so it still occupies that place.
    return Lists::Any(DrawnObject::GetDefObject(k_chestPrefab), [&](Ref<DrawnObject> chest) {
        const auto kind = FindConfig(chest->FogChest_ID);
        return costType ==
               (kind && kind->costType == RewardCostType::Gems ? RewardCostType::Gems : RewardCostType::Pay);
    });
}

void FogChestSystem::TryGiveFogChest(FogGroupID fogGroupID, float x, float y) {
    const auto kind = IsInitConfigSuccess ? FindConfig(fogToChestDict.Get(fogGroupID)) : nullptr;
    if (!kind || HasLiveChestOfClass(kind->costType))
        return;
    // A group without an entry reads -1, so it passes even with a limit of 0. With a limit of 2,
    // counts of 0 and 1 pass and a count of 2 is refused.
    if (fogChestLimitDataDic.Get(kind->FogChestID + EnumName(fogGroupID), -1) >= kind->Limit)
        return;
    const DateTimeOffset now = DateTimeOffset::UtcNow();
    GiveFogChest(kind->Limit != 0, kind->FogChestID, fogGroupID, now, now.AddSeconds(kind->DurationSec), x, y,
                 kind->costType == RewardCostType::Gems);
}

void FogChestSystem::GiveFogChest(bool isLimit, const std::string& fogChestID, FogGroupID fogChestGroupID,
                                  DateTimeOffset startDate, DateTimeOffset endDate, float x, float y,
                                  bool isGemsChest) {
    if (!IsInitConfigSuccess)
        return;
    const Ref<DrawnObject> chest = DrawnObject::Create(k_chestPrefab);
    chest->FogChest_ID = fogChestID;
    chest->FogChest_StartDateTimeOffset = startDate;
    chest->FogChest_EndDateTimeOffset = endDate;
    chest->SetRootPosition(x, y);
    // The record is keyed by guid, which the chest may not have yet, so recording waits in the
    // callback. If the guid is already there, the callback is run at once. A chest without a limit
    // is not recorded.
    if (isLimit) {
        chest->SetGuidCallBack = Bind(this, [=, this] { RecordChest(chest->GUID(), fogChestID, fogChestGroupID); });
        if (chest->GUID() != DrawnObject::k_NO_GUID)
            chest->SetGuidCallBack();
    }
    if (const auto sparkle = chest->GetComponent<FogChestParticle>(); sparkle && isGemsChest)
        sparkle->Tint(Color::Lerp(Color::Hex(0xD814FF), Color::Hex(0xFF86F5), 0.5f));
    Globals::SwoopDropToFreeMetaCell_OrShoveIntoOrb(chest, true);
}

void FogChestSystem::RecordChest(uint64_t guid, const std::string& fogChestID, FogGroupID group) {
    // An existing count is kept, so a later chest of the same kind from the same group goes on
    // from the earlier purchases instead of starting again at 0.
    fogChestLimitDataDic.TryAdd(fogChestID + EnumName(group), 0);
    fogChestIDDataDic.TryAdd(guid, EnumName(group));
    SaveData();
}

// Below its limit the chest stays, with its time renewed; otherwise it goes.
void FogChestSystem::CountPurchase(Ref<DrawnObject> chest) {
    const auto kind = FindConfig(chest->FogChest_ID);
    // The entry is the group name stored by RecordChest. It is empty for a chest without a limit,
    // which then goes after its single purchase.
    const std::string entry = fogChestIDDataDic.Get(chest->GUID());
    if (kind && !entry.empty()) {
        // Rebuilds the key that RecordChest used: chest "c1" with entry "A4" counts under "c1A4".
        // An entry that is not a group name is taken as the whole key.
        const int purchases = ++fogChestLimitDataDic[EnumParse<FogGroupID>(entry) ? kind->FogChestID + entry : entry];
        SaveData();
        // With a limit of 2, the first purchase makes the count 1 and renews the time. The second
        // makes it 2, fails this test and ends in the destruction below.
        if (purchases < kind->Limit) {
            chest->FogChest_EndDateTimeOffset = DateTimeOffset::UtcNow().AddSeconds(kind->DurationSec);
            MasterObjectMover::Instance()->DeselectActiveObject();
            return;
        }
    }
    chest->DestroyDrawnObject(DeathReasonID::ChestOpen);
}

void FogChestSystem::OnPayFogChestRewardSuccess(const Shared<PremiumCurrencyPackDefinition>& product) {
    if (!product)
        return;
    CloseOfferPanel();
    // The rewards come from the product, so they are given even when the chest no longer exists.
    if (currentPayDrawnObject)
        CountPurchase(currentPayDrawnObject);
    RewardPackSystem::Instance()->GiveReward(product->RewardPackList);
}

// Gives true only where the currency route is reached for a chest recorded with a limit. A
// refusal, a billing purchase and a chest without a record all give false.
bool FogChestSystem::BuyFogChest(Ref<DrawnObject> drawnObject) {
    const auto kind = FindConfig(drawnObject->FogChest_ID);
    if (!kind || drawnObject->FogChest_EndDateTimeOffset < DateTimeOffset::UtcNow())
        return false;
    if (kind->costType == RewardCostType::Pay) {
        // Remembered because OnPayFogChestRewardSuccess receives only the product and has no other
        // way to find the chest.
        currentPayDrawnObject = drawnObject;
        Billing::Instance()->TryMakePurchase(kind->PayDefinition());
        return false;
    }
    const CurrencyID currency = kind->Currency();
    if (currency == CurrencyID::NONE || !Currencies::CanAffordOrTip(currency, kind->Cost))
        return false;
    // Read before paying, since CountPurchase may destroy the chest whose guid is looked up here.
    const bool isLimited = fogChestIDDataDic.ContainsKey(drawnObject->GUID());
    // The fog stands below the economy's `Spend`, and spends through the wallet's own: one save holds the charge, the
    // count and the rewards, at the end of the frame.
    Currencies::Pay({.currency = currency, .cost = kind->Cost, .reason = "fogchest"}, [&] {
        CloseOfferPanel();
        CountPurchase(drawnObject);
        RewardPackSystem::Instance()->GiveReward(kind->Rewards);
        return true;
    });
    return isLimited;
}
