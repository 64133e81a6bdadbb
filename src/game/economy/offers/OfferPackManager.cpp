/*
 * Loads the limited offers from remote configuration, picks the slot on sale, counts purchases and
 * delivers what was paid for. LoadProgressivePack fills the shared definitions, GetCurentOfferPack
 * walks their slots against the counts in offerLimitDic, and PaySuccess grants the contents before
 * CountPurchase raises the matching count. Two records persist separately: offerLimitDic as JSON
 * text and collections as a binary stream that the first Tick loads. Slot ids link definitions,
 * counts and the product's SaveID, which carries them behind a prefix.
 */
#include "game/economy/offers/OfferPackManager.h"

#include "game/backend/ServerUtils.h"
#include "game/backend/config/RemoteConfigSystem.h"
#include "game/core/logging/LogUtils.h"
#include "game/core/play/PlayState.h"
#include "game/economy/catalog/PremiumCurrencyPackDefinition.h"
#include "game/economy/currency/Currencies.h"
#include "game/level/LevelManager.h"
#include "game/persistence/binary/ZoBinaryReader.h"
#include "game/persistence/binary/ZoBinaryWriter.h"
#include "game/persistence/service/CampKeys.h"
#include "game/persistence/service/SaveSet.h"
#include "game/persistence/stores/MMUtils.h"
#include "game/presentation/effects/EffectManager.h"
#include "game/services/analytics/ZoAnalyticsHelper.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/helpers/UIGlobal.h"
#include "game/ui/rewards/UIPanelData_RewardsPanel.h"
#include "game/ui/text/ScriptLocalization.h"

namespace {

constexpr int kLevelForEventOffer = 7;

// The text "gem,5;chest,1" gives two rewards and empty entries are skipped. A missing or
// unreadable count throws, which ends the load in LoadProgressivePack.
std::vector<GiftReward> SlotRewards(const std::string& text) {
    std::vector<GiftReward> rewards;
    for (const std::string& entry : Text::Split(text, ';', Text::RemoveEmpty)) {
        const auto parts = Text::Split(entry, ',');
        const auto count = parts.size() >= 2 ? Parse::Int(Text::Trim(parts[1])) : std::nullopt;
        if (!count)
            throw Error("a reward without a count: " + entry);
        rewards.push_back({Text::Trim(parts[0]), *count});
    }
    return rewards;
}

} // namespace

// --- The configuration ---

void OfferPackDefinition::LoadOfferConfig() {
    OfferPackManager::Instance()->LoadLimitData();
    LoadProgressivePack();
}

void OfferPackDefinition::LoadProgressivePack() {
    LoadProgressivePack(RemoteConfigSystem::GetRemoteConfig_String(RemoteKey));
}

// The key "onceoffer" fills the progressive definition and any other key fills the event
// definition, so of several others the last one read remains. Empty text keeps the definitions
// already loaded. A failure stops at its entry: definitions assigned before it stay, and later
// entries are not read.
void OfferPackDefinition::LoadProgressivePack(const std::string& text) {
    if (text.empty())
        return;
    try {
        const Json entries = Json::Parse(text);
        for (const auto& [key, value] : entries.Members()) {
            const Json entry = ServerUtils::Nested(value);
            const auto definition = MakeShared<OfferProgressivePackDefinition>();
            definition->theme = entry["theme"].ToString();
            definition->startTime = entry["startDate"].ToString();
            definition->endTime = entry["endDate"].ToString();
            definition->packName = key;
            for (const auto& [slotId, slotValue] : ServerUtils::Nested(entry["package"]).Members()) {
                const Json slot = ServerUtils::Nested(slotValue);
                // An absent member reads as empty text, so a missing id, price or limit becomes 0.
                // A slot with limit 0 is never put on sale, because its count starts at that
                // limit.
                const auto read = [&](const char* member) {
                    return slot.Has(member) ? Text::Trim(slot[member].ToString()) : std::string();
                };
                const auto pack = MakeShared<OfferProgressivePackSlot>();
                pack->SaveID = slotId;
                pack->payID = Parse::Int(read("id")).value_or(0);
                pack->cost = Parse::Float(read("price")).value_or(0);
                pack->limit = Parse::Int(read("limit")).value_or(0);
                pack->discount = read("discount");
                pack->titleText = read("title");
                pack->giftItems = SlotRewards(read("rewards"));
                definition->offersDic.Set(slotId, pack);
            }
            (key == "onceoffer" ? OfferPackManager::offerProgressivePackDefinition
                                : OfferPackManager::offerEventPackDefinition) = definition;
        }
    } catch (const std::exception& e) {
        Log::Info(Concat("Parse error in class:OfferPackDefinition function:LoadProgressivePack__", e.what()));
    }
}

void OfferPackDefinition::SetEventOfferPack() {
    // The comparison is strict, so 8 is the first unlocked level that passes. Without a
    // LevelManager nothing happens.
    if (const auto levels = LevelManager::Instance(); levels && levels->maxUnlockLevelIndex > kLevelForEventOffer)
        (void)OfferPackManager::Instance();
}

// Pairs with an empty name are left out. When two pairs share a name, the earlier target stays,
// because try_emplace does not overwrite.
std::map<std::string, std::string> OfferPackDefinition::GetConditions() const {
    std::map<std::string, std::string> conditions;
    for (const auto& [name, target] :
         {std::pair(Conditions_Name_1, Conditions_Target_1), std::pair(Conditions_Name_2, Conditions_Target_2),
          std::pair(Conditions_Name_3, Conditions_Target_3)})
        if (!name.empty())
            conditions.try_emplace(name, target);
    return conditions;
}

// --- The record of collections ---

void OfferPackManager::Tick(float deltaTime) {
    // The exchange lets only the first tick load the record. It sets the flag before loading, so a
    // failed load is logged once and not repeated every frame.
    if (!std::exchange(started, true))
        LoadStream(MMKV_STREAM_KEYNAME);
    // The timer is asked last, so it receives time only while a loaded level is being played; time
    // spent elsewhere does not bring the next check closer.
    if (PlayState::GameState != GameStateID::InLevel || !PlayState::IsLoaded() ||
        !autoCheckTimer.IsUpdateDone(deltaTime))
        return;
    autoCheckTimer.Reset();
    CheckOffer();
}

void OfferPackManager::LoadStream(const std::string& key) {
    try {
        MMUtils::InitFromStream(*this, CampKeys::GetString(key, "", CampKeys::From::KeyValueStore));
    } catch (const std::exception& failure) {
        LogUtils::LogErrorToSDK("OfferPackManager ReadStream error!", failure);
    }
}

// The try covers the whole body, so a failure is logged and does not reach the caller. The order
// of format, number of entries, then id, times and end time for each entry must match ReadStream,
// since the stream holds no names to tell fields apart.
void OfferPackManager::WriteStream(ZoBinaryWriter& writer) try {
    writer.Write(Format);
    writer.Write(static_cast<int>(collections.size()));
    for (const Shared<OfferPackCollection>& collection : collections) {
        writer.Write(collection->id);
        writer.Write(collection->times);
        writer.Write(collection->endTime.GetTime());
    }
} catch (const std::exception& failure) {
    LogUtils::LogErrorToSDK("OfferPackManager WriteStream error!", failure);
}

void OfferPackManager::ReadStream(ZoBinaryReader& reader) {
    const int format = reader.Read<int>();
    // Returns before the clear below, so an unsupported record leaves the present collections
    // untouched.
    if (format < 1) {
        Log::Info(Concat("Unsupported save format (", format, ") when loading: OfferPackManager"));
        return;
    }
    collections.clear();
    for (int left = reader.Read<int>(); left > 0; --left) {
        const auto collection = MakeShared<OfferPackCollection>();
        collection->id = reader.Read<std::string>();
        collection->times = reader.Read<int>();
        collection->endTime = TimeStamp(reader.Read<uint64_t>());
        collections.push_back(collection);
    }
}

// --- The counts ---

void OfferPackManager::LoadLimitData() {
    const std::string text = CampKeys::GetString(Offer_LimitDataStr, "", CampKeys::From::KeyValueStore);
    // Empty text resets the counts, whereas text that is not a JSON object leaves them as they
    // were.
    if (text.empty()) {
        offerLimitDic = {};
        return;
    }
    const std::optional<Json> json = Json::TryParse(text);
    if (!json || !json->IsObject())
        return;
    // Built separately and moved over at the end, so an exception while reading a value cannot
    // leave offerLimitDic half filled.
    OrderedMap<std::string, int> counts;
    for (const auto& [id, count] : json->Members())
        counts.Set(id, count.AsInt());
    offerLimitDic = std::move(counts);
}

void OfferPackManager::SaveLimitData() const {
    CampKeys::SetString(Offer_LimitDataStr, Json(offerLimitDic).Dump());
}

// Keeps one slot as the current offer until it is used up. Slots are tried in the order of
// offersDic, so with limits of 1 and 3 and stored counts of 1 and 0, the first is skipped and the
// second is chosen. Null means that there is no definition or no slot to offer at this call.
Shared<OfferPackManager::OfferPackCollection> OfferPackManager::GetCurentOfferPack() {
    const auto definition = offerProgressivePackDefinition;
    if (!definition)
        return nullptr;
    if (!curentOffer) {
        for (const auto& [id, slot] : definition->offersDic) {
            if (!offerLimitDic.ContainsKey(id)) {
                // The zero entry matters beyond this loop: CountPurchase treats an id as a slot
                // only if offerLimitDic already contains it.
                offerLimitDic.Set(id, 0);
                SaveLimitData();
                continue;
            }
            if (offerLimitDic.Get(id) >= slot->limit)
                continue;
            // The times value is a copy of the count at this moment. Later purchases raise
            // offerLimitDic, which is what the limit check below reads.
            curentOffer = MakeShared<OfferPackCollection>(
                OfferPackCollection{id, offerLimitDic.Get(id), TimeStamp::TimeZero(), slot});
            offerProgressivePack = slot;
            break;
        }
        return curentOffer;
    }
    // With a limit of 2, a count of 1 keeps the offer and a count of 2 drops it. The call that
    // drops it returns null, and the next call looks for another slot.
    if (curentOffer->ProgressiveDef && offerLimitDic.ContainsKey(curentOffer->id) &&
        definition->offersDic.ContainsKey(curentOffer->id) &&
        offerLimitDic.Get(curentOffer->id) >= definition->offersDic.Get(curentOffer->id)->limit) {
        curentOffer = nullptr;
        return nullptr;
    }
    return curentOffer;
}

// Ids in offerLimitDic are counted and saved there, and collections is searched only for the
// others. False means that neither holds the id.
bool OfferPackManager::CountPurchase(const std::string& id) {
    if (offerLimitDic.ContainsKey(id)) {
        offerLimitDic.Set(id, offerLimitDic.Get(id) + 1);
        SaveLimitData();
        SaveSet::Request(0);
        return true;
    }
    // The projection is applied through the shared pointers, so the search compares the id of each
    // collection.
    const auto found = std::ranges::find(collections, id, &OfferPackCollection::id);
    if (found == collections.end())
        return false;
    ++(*found)->times;
    return true;
}

// Counts the purchase and checks the offers again without granting anything, unlike PaySuccess.
void OfferPackManager::PaySuccessProgressive(const std::string& offerId) {
    CountPurchase(offerId);
    CheckOffer();
}

bool OfferPackManager::IsOfferPack(const Shared<PremiumCurrencyPackDefinition>& premiumDef) {
    return premiumDef && premiumDef->SaveID.starts_with(PackDefinitionPreview);
}

// Only a null definition gives false. An exception on the way is logged with the SaveID, skips the
// remaining steps and still ends in true.
bool OfferPackManager::PaySuccess(const Shared<PremiumCurrencyPackDefinition>& premiumDef) {
    if (!premiumDef)
        return false;
    try {
        UIManager::Instance()->HideUI("Kivo/UIPanel_NewGiftPack");
        UIManager::Instance()->ShowUI(MakeShared<UIPanelData_RewardsPanel>(
            premiumDef->NumberOfGems, premiumDef->GiftRewards, ScriptLocalization::Get("Dialogs/IAP_Bonus_Objects"), "",
            "", UIShowLayer::PopupNear));
        if (!premiumDef->GiftRewards.empty()) {
            // Works on a copy, because the definition is shared and doubling in place would change
            // it for its other holders. A reward of 3 becomes 6 when isDoubleReward is set.
            std::vector<GiftReward> rewards = premiumDef->GiftRewards;
            for (GiftReward& reward : rewards)
                reward.num *= premiumDef->isDoubleReward ? 2 : 1;
            UIGlobal::GiveReward_WithTip("", rewards, EnumEconEarnType::OFFER_PACK, false, false);
        }
        if (premiumDef->NumberOfGems > 0) {
            EffectManager::CreateMainFaceFlyingEffect(CurrencyID::Premium);
            Currencies::Grant(CurrencyID::Premium, premiumDef->NumberOfGems, EnumEconEarnType::OFFER_PACK, {},
                              premiumDef);
        }
        // Cuts off the prefix that IsOfferPack tests, leaving the id under which the counts are
        // kept. The caller should have made that test: substr throws when the SaveID is shorter
        // than the prefix, and the purchase would then go uncounted.
        const std::string id = premiumDef->SaveID.substr(std::string_view(PackDefinitionPreview).size());
        CountPurchase(id);
        CheckOffer();
        ZoAnalyticsHelper::CustomSendEvent("offers_pay", {{"label", id},
                                                          {"saveId", premiumDef->SaveID},
                                                          {"payId", premiumDef->VantelID},
                                                          {"price", ToText(premiumDef->Cost)}});
        if (isOpenEventOffer && offerEventPack)
            OfferPackDefinition::SetEventOfferPack();
    } catch (const std::exception& failure) {
        LogUtils::LogErrorToSDK("OfferPackManager PaySuccess error!id:" + premiumDef->SaveID, failure);
    }
    return true;
}

// Asking uses up the day's popup: the first call on a UTC day stores the date and returns true,
// and further calls that day return false. Call it only when the popup can really be shown.
bool OfferPackManager::CheckPopup() const {
    const std::string today = DateTime::UtcNow().ToString("yyMMdd");
    if (CampKeys::GetString(offerPackSaveKey_date, "", CampKeys::From::KeyValueStore) == today)
        return false;
    CampKeys::SetString(offerPackSaveKey_date, today);
    return true;
}
