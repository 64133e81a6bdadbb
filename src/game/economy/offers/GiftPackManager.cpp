/*
 * Chooses the gift pack to offer from remote configuration, opens its panel and grants its rewards
 * once it is paid for. Info reads the stored purchase counts and the pack texts, then keeps the
 * first pack that is inside its window and below its limit. isOpeningPack, PackDefinition and
 * OpenPanel work from that kept pack, so Info has to run before they have anything to show.
 * PaySuccess gives the rewards, raises the count in limitDic and writes it back to the save, where
 * the next Info finds it.
 */
#include "game/economy/offers/GiftPackManager.h"

#include "game/backend/config/RemoteConfigSystem.h"
#include "game/core/time/TimeSystem.h"
#include "game/economy/catalog/PremiumCurrencyPackDefinition.h"
#include "game/economy/gifts/CumulativePaymentManager.h"
#include "game/economy/offers/OfferTime.h"
#include "game/economy/purchase/Billing.h"
#include "game/economy/rewards/RewardPackSystem.h"
#include "game/level/LevelData.h"
#include "game/level/LevelManager.h"
#include "game/persistence/service/CampKeys.h"
#include "game/persistence/service/SaveSet.h"
#include "game/services/analytics/ZoAnalyticsHelper.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/helpers/UIGlobal.h"
#include "game/ui/text/ScriptLocalization.h"

namespace {

constexpr int kLevelToOpen = 7;

// Writes the whole dictionary as one JSON text, so callers change limitDic first and save
// afterwards.
void SaveLimits(const OrderedMap<std::string, int>& limits) {
    CampKeys::SetString(GiftPackManager::GiftPack_LimitDataStr, Json(limits).Dump());
    SaveSet::Request(0);
}

// A missing member reads as empty text, which turns numbers into 0 and leaves the dates at their
// defaults. A pack without a limit therefore gets limit 0, and Info passes over it because a count
// of 0 already reaches that.
GiftPackManager::GiftPackItem ReadPack(const std::string& text) {
    const Json json = Json::Parse(text);
    GiftPackManager::GiftPackItem pack;
    const auto value = [&](const char* key) { return json.Has(key) ? Text::Trim(json[key].ToString()) : ""; };
    if (const auto start = DateTime::TryParse(value("startDate")))
        pack.startTime = *start;
    if (const auto end = DateTime::TryParse(value("endDate")))
        pack.endTime = *end;
    pack.payID = Parse::Int(value("id")).value_or(0);
    pack.cost = Parse::Float(value("price")).value_or(0);
    pack.limit = Parse::Int(value("limit")).value_or(0);
    pack.discount = value("discount");
    pack.titleText = value("title");
    // The text "gem,50; chest,2" gives two items, with spaces trimmed, and a trailing semicolon
    // adds none. An entry whose count is absent or unreadable throws, which rejects the whole
    // pack: Info catches it and clears isInfoSuccess.
    for (const std::string& entry : Text::Split(value("rewards"), ';', Text::RemoveEmpty)) {
        const auto parts = Text::Split(entry, ',');
        const auto count = parts.size() >= 2 ? Parse::Int(Text::Trim(parts[1])) : std::nullopt;
        if (!count)
            throw Error("a reward without a count: " + entry);
        pack.giftItems.push_back({Text::Trim(parts[0]), *count});
    }
    return pack;
}

} // namespace

void GiftPackManager::Info() {
    if (isInfoed)
        return;
    const std::string stored = CampKeys::GetString(GiftPack_LimitDataStr, "", CampKeys::From::KeyValueStore);
    // Empty text, or text that is not a JSON object, leaves limitDic as it stands instead of
    // clearing it.
    if (const auto json = stored.empty() ? std::nullopt : Json::TryParse(stored); json && json->IsObject()) {
        limitDic = {};
        for (const auto& [key, count] : json->Members())
            limitDic.Set(key, count.AsInt());
    }
    // Set before the configuration is read, so a pass that fails or finds no text is not repeated
    // on the next call; ReInfo is the way to run another.
    isInfoed = true;
    try {
        for (const std::string& key : needInfoPackArray) {
            const std::string text = RemoteConfigSystem::GetRemoteConfig_String(key);
            if (text.empty())
                return;
            GiftPackItem pack = ReadPack(text);
            const DateTime now = TimeSystem::ServerUtcNow();
            // The start belongs to the window and the end does not, so a pack is already closed at
            // the exact moment of endTime.
            if (!(pack.startTime <= now && now < pack.endTime))
                continue;
            // Gives the key an entry before the limit check below reads it with Get.
            if (!limitDic.ContainsKey(key)) {
                limitDic.Set(key, 0);
                SaveLimits(limitDic);
            }
            // With a limit of 2, stored counts of 0 and 1 go on and a count of 2 skips the pack.
            if (limitDic.Get(key) >= pack.limit)
                continue;
            isOpenPack = true;
            giftPack = std::move(pack);
            now_packStr = key;
            if (key == needInfoPackArray.front())
                now_panelStr = ValentinePanel;
            // The pack stays chosen, but this flag holds isOpeningPack at false until level 7 has
            // been completed. Level data that cannot be found counts as not completed.
            if (const auto level = LevelManager::GetActiveLevelData(kLevelToOpen); !level || !level->EverCompleted())
                isCloseByLevelData_7 = true;
            return;
        }
    } catch (const std::exception&) {
        isInfoSuccess = false;
    }
}

// Both flags are reset first, because Info returns at once while isInfoed is set and never turns
// isInfoSuccess back on by itself.
void GiftPackManager::ReInfo() {
    isInfoed = false;
    isInfoSuccess = true;
    Info();
}

bool GiftPackManager::IsGiftPack(const Shared<PremiumCurrencyPackDefinition>& premiumDef) {
    return premiumDef && Lists::Contains(needInfoPackArray, premiumDef->SaveID);
}

Shared<PremiumCurrencyPackDefinition> GiftPackManager::PackDefinition() const {
    if (now_packStr.empty())
        return nullptr;
    return PremiumCurrencyPackDefinition::Create(now_packStr, ToText(giftPack.payID), giftPack.giftItems, 0,
                                                 giftPack.cost);
}

void GiftPackManager::OpenPanel() const {
    if (isOpeningPack() && !now_panelStr.empty())
        UIManager::Instance()->OpenUIPanel(now_panelStr, UIShowLayer::Popup);
}

// The result is false only for a null definition. An exception while granting or counting is
// logged and the result is still true.
bool GiftPackManager::PaySuccess(const Shared<PremiumCurrencyPackDefinition>& premiumDef) {
    if (!premiumDef)
        return false;
    try {
        if (!premiumDef->GiftRewards.empty()) {
            std::vector<RewardPackItem> rewards;
            for (const GiftReward& gift : premiumDef->GiftRewards)
                rewards.emplace_back(gift.name, gift.num * (premiumDef->isDoubleReward ? 2 : 1));
            RewardPackSystem::Instance()->GiveReward(rewards, true, ShowUIType::AddFirst, "");
        }
        // An id without an entry counts as 0, so its first purchase stores 1. The count comes
        // after the rewards, so an exception thrown while giving them leaves it unchanged.
        const int count = (limitDic.ContainsKey(premiumDef->SaveID) ? limitDic.Get(premiumDef->SaveID) : 0) + 1;
        limitDic.Set(premiumDef->SaveID, count);
        SaveLimits(limitDic);
        // Closes the offer in the running session as soon as the limit is reached: with a limit of
        // 1, the first purchase does it, without another Info.
        if (isOpenPack && count >= giftPack.limit)
            isOpenPack = false;
        ZoAnalyticsHelper::CustomSendEvent("giftpack_pay", {{"packName", premiumDef->SaveID},
                                                            {"saveId", premiumDef->SaveID},
                                                            {"payId", premiumDef->VantelID},
                                                            {"price", ToText(premiumDef->Cost)}});
    } catch (const std::exception&) {
        Log::Info("GiftPackManager PaySuccess error!id:" + premiumDef->SaveID);
    }
    return true;
}
