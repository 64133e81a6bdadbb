/*
 * Sells the event's gacha chests in sizes that share one definition. TryPurchaseGacha checks the
 * tier and the price, then goes straight to Pull for a free pull or through a confirmation dialog
 * for a paid one. Pull rolls the contents, and the grant step of its Spend places the chest, so
 * payment and chest succeed or fail together. The free pull's timer is kept in the current event's
 * saved record and runs on the device clock corrected by the timer service.
 */
#include "game/events/live/ZoGachaManager.h"

#include "game/core/services/ZoServices.h"
#include "game/core/time/TimerService.h"
#include "game/economy/currency/Currencies.h"
#include "game/economy/rewards/RewardDrop.h"
#include "game/economy/spend/Spend.h"
#include "game/events/live/ZoEventManager.h"
#include "game/persistence/records/player/SaveData_Event.h"
#include "game/persistence/records/player/SaveData_PlayerData.h"
#include "game/persistence/service/ZoSaveLoad.h"
#include "game/presentation/audio/AudioManager.h"
#include "game/presentation/effects/FloatingText.h"
#include "game/services/analytics/EconomyReasons.h"
#include "game/ui/dialogs/ModalDialogDefinition.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/world/definitions/MatchObjectDefinition.h"
#include "game/world/loot/LootBundle.h"
#include "game/world/objects/DrawnObject.h"

namespace {

// File times count 100-ns intervals from 1601-01-01 UTC.
const int64_t kFileTimeEpochTicks = DateTime(1601, 1, 1).Ticks();

// Contents of the stand-by gacha that TryPurchaseGacha sets up when no definition has been given.
constexpr const char* kPlaceholderChest = "Event_Space_Chest_1";
constexpr std::array kPlaceholderRewards{"Dreamflower_2", "Magic_Coin_1_Root", "Dragon_Tribal_0", "Life_Orb_3_Root",
                                         "RainbowFlower_Seeds"};

std::vector<LiveEventGachaEntryRO> GenerateDummyItems(std::span<const char* const> names, int size) {
    std::vector<LiveEventGachaEntryRO> items;
    for (int i = 0; i < size; ++i) {
        LiveEventGachaEntryRO entry;
        // The upper bound of Range is exclusive, as its use as an index below requires, so
        // quantities run from 1 to 3 and weights from 5 to 19.
        entry.Quantity = Random::Range(1, 4);
        entry.Weight = Random::Range(5, 20);
        entry.RewardId = names[static_cast<size_t>(Random::Range(0, static_cast<int>(names.size())))];
        items.push_back(entry);
    }
    return items;
}

// A prize may carry an object's name from before a rename; the chest holds the object that the name leads to.
std::string GameObjectName(const std::string& name) {
    const Shared<MatchObjectDefinition> definition = MatchObjectDefinition::GetDefinition(name);
    // A name without a definition is passed on unchanged.
    return definition ? definition->PrefabName : name;
}

// Only the small size can be free; the others cost their price even when the timer has run out.
bool IsFreePull(GachaLevel level) {
    return level == GachaLevel::Small && ZoGachaManager::IsGachaFree();
}

// Null covers a missing definition, a level without a key and a size that the definition does not
// list. Callers treat all three as not for sale.
Shared<LiveEventGachaTierRO> TierOf(GachaLevel level) {
    const Shared<LiveEventGachaRO> definition = ZoGachaManager::gachaDefinition;
    const std::string key = ZoGachaManager::TierKey(level);
    if (!definition || key.empty() || !definition->GachaTierMap.ContainsKey(key))
        return nullptr;
    return definition->GachaTierMap.Get(key);
}

void SaveGachaTime() {
    ZoSaveLoad::SavePlayerData(SaveData_PlayerData::GetSaveDataObject());
}

} // namespace

std::string ZoGachaManager::TierKey(GachaLevel level) {
    switch (level) {
    case GachaLevel::Small: return "small";
    case GachaLevel::Medium: return "medium";
    case GachaLevel::Large: return "large";
    case GachaLevel::ExtraLarge: return "extra_large";
    }
    return "";
}

// GachaTierMap repeats the definition's tiers and has to change along with it; a null definition
// empties it.
void ZoGachaManager::SetGachaDefinition(const Shared<LiveEventGachaRO>& definition) {
    gachaDefinition = definition;
    GachaTierMap = definition ? definition->GachaTierMap : OrderedMap<std::string, Shared<LiveEventGachaTierRO>>();
}

Shared<LiveEventGachaRO> ZoGachaManager::GenerateDummyGachaDefinition() {
    const auto tier = MakeShared<LiveEventGachaTierRO>();
    tier->PrefabName = kPlaceholderChest;
    tier->Cost = 5;
    tier->MinResource = 15;
    tier->MinRewards = 2;
    tier->MaxRewards = 3;
    tier->Items = GenerateDummyItems(kPlaceholderRewards, 5);
    const auto definition = MakeShared<LiveEventGachaRO>();
    // All three sizes share one tier object, so a change to one would show in the others.
    for (const char* key : {"small", "medium", "large"})
        definition->GachaTierMap.Set(key, tier);
    return definition;
}

// Device time plus the timer service's difference in seconds. Without the service the device time
// is used as it is.
DateTime ZoGachaManager::GachaNow() {
    const Shared<ITimerService> timer = ZoServices::GetTimerService();
    const double delta = timer ? timer->RemoteLocalTimeDelta() : 0;
    return DateTime::SpecifyKind(DateTime::UtcNow().AddSeconds(delta), DateTimeKind::Utc);
}

// The record holds a file time, which is shifted here to ticks. Without a record, or with a stored
// 0, the result is the start of 1601, long enough ago to count as expired.
DateTime ZoGachaManager::GetTimeOfLastFreeGacha() {
    const Shared<SaveData_Event> record = ZoEventManager::GetEventSaveDataForCurrentEvent();
    const int64_t fileTime = record ? record->m_timeOfLastFreeGacha : 0;
    return DateTime(kFileTimeEpochTicks + fileTime, DateTimeKind::Utc);
}

bool ZoGachaManager::IsGachaFree() {
    const Shared<ZoEventDefinition> event = ZoEventManager::eventDefinition;
    if (!event || !ZoEventManager::GetEventSaveDataForCurrentEvent())
        return false;
    const DateTime last = GetTimeOfLastFreeGacha();
    // The period must be exceeded, not just reached. A last pull dated after the event's end gives
    // no free pull.
    return last <= event->eventEnd && GachaNow() - last > gachaUnlockPeriod;
}

std::string ZoGachaManager::GetGachaCountdownText() {
    const TimeSpan remaining = gachaUnlockPeriod - (GachaNow() - GetTimeOfLastFreeGacha());
    // A remainder of exactly zero still shows the countdown, in step with IsGachaFree, which is
    // not yet true at that moment.
    if (remaining < TimeSpan::Zero())
        return ScriptLocalization::Get("Script/Event_Gacha_Free_Label");
    return Format(ScriptLocalization::Get("Script/Event_Gacha_Free_In"), ZoEventDefinition::FormatTimeSpan(remaining));
}

void ZoGachaManager::ResetGachaTimer() {
    const Shared<SaveData_Event> record = ZoEventManager::GetEventSaveDataForCurrentEvent();
    if (!record)
        return;
    // The reverse of GetTimeOfLastFreeGacha: the epoch is subtracted here and added there, so both
    // must use the same constant.
    record->m_timeOfLastFreeGacha = GachaNow().Ticks() - kFileTimeEpochTicks;
    SaveGachaTime();
}

// Starts a purchase. A refusal reports false through onComplete at once; otherwise Pull reports
// the outcome, for a paid pull only after the player has confirmed.
void ZoGachaManager::TryPurchaseGacha(GachaLevel level, Action<bool> onComplete) {
    // The generated definition is stored, so it stays in use for later purchases until another one
    // is set.
    if (!gachaDefinition)
        SetGachaDefinition(GenerateDummyGachaDefinition());
    const Shared<LiveEventGachaTierRO> tier = TierOf(level);
    if (!tier) {
        // A size that the gacha does not sell: nothing is charged.
        Log::Warning("The event gacha has no tier " + TierKey(level));
        if (onComplete)
            onComplete(false);
        return;
    }
    const bool free = IsFreePull(level);
    if (!free && !Currencies::CanAfford(CurrencyID::Premium, tier->Cost)) {
        Currencies::ShowNotEnoughPremiumCurrency();
        if (onComplete)
            onComplete(false);
        return;
    }
    if (free)
        return Pull(level, onComplete);
    const Shared<MatchObjectDefinition> chest = MatchObjectDefinition::GetDefinition(tier->PrefabName);
    const std::string body =
        Text::Replace(ScriptLocalization::Get("Script/Dialog_ConfirmPurchase_Body"), "{NAME}", chest->Name());
    // The dialog's callback runs after this method has returned, so level and onComplete are
    // captured by value.
    UIManager::Instance()->OpenUIPanel(ModalDialogDefinition::Presets::PurchaseConfirmation(
        ScriptLocalization::Get("Script/Dialog_ConfirmPurchase_Header"), body, CurrencyID::Premium, tier->Cost, true,
        chest, true, [level, onComplete] { Pull(level, onComplete); }));
}

// Draws one entry by weight, with random from 0 to 1. For weights 5, 10 and 5 the total is 20; a
// random value of 0.5 draws 10, the running sums are 5 and 15, and the second entry is taken. A
// value of 1 draws 20 and still lands on the last entry.
std::pair<std::string, int>
ZoGachaManager::GetRewardsFromGachaEntries(const std::vector<LiveEventGachaEntryRO>& entries, float random) {
    int total = 0;
    for (const LiveEventGachaEntryRO& entry : entries)
        total += entry.Weight;
    const int drawn = static_cast<int>(std::floor(random * static_cast<float>(total)));
    int sum = 0;
    for (const LiveEventGachaEntryRO& entry : entries) {
        sum += entry.Weight;
        if (sum >= drawn)
            return {entry.RewardId, entry.Quantity};
    }
    // Reached for an empty list. The quantity of 0 makes Pull add nothing.
    return {"", 0};
}

// Splits an amount into prefabs, largest first, which relies on the dictionary listing its amounts
// in ascending order. With 1, 5 and 10 and a target of 27 it gives two of 10, one of 5 and two of
// 1. A remainder smaller than the least amount is dropped.
std::vector<std::string> ZoGachaManager::GetCurrencyRewards(const OrderedMap<int, std::string>& currencyToPrefabDict,
                                                            int targetCurrency) {
    std::vector<std::string> rewards;
    std::vector<int> amounts;
    for (const auto& [amount, name] : currencyToPrefabDict)
        amounts.push_back(amount);
    for (auto amount = amounts.rbegin(); amount != amounts.rend(); ++amount) {
        // An amount of 0 would make the division below fail.
        if (*amount <= 0)
            continue;
        const std::string& name = currencyToPrefabDict.Get(*amount);
        for (int i = 0; i < targetCurrency / *amount; ++i)
            rewards.push_back(name);
        targetCurrency %= *amount;
    }
    return rewards;
}

// Makes the pull and reports through onComplete whether a chest was given. Tier, free state and
// balance are all checked again, because they may have changed while the confirmation dialog was
// open.
void ZoGachaManager::Pull(GachaLevel level, Action<bool> onComplete) {
    const auto finish = [&onComplete](bool given) {
        if (onComplete)
            onComplete(given);
    };
    const Shared<LiveEventGachaTierRO> tier = TierOf(level);
    if (!tier)
        return finish(false);
    const bool free = IsFreePull(level);
    if (!free && !Currencies::CanAfford(CurrencyID::Premium, tier->Cost)) {
        Currencies::ShowNotEnoughPremiumCurrency();
        return finish(false);
    }

    // The 1 is added because Range leaves out its upper bound: limits of 15 and 20 give 15 to 20.
    // A maximum below the minimum is raised to it, which makes the amount fixed.
    const int targetCurrency = Random::Range(tier->MinResource, std::max(tier->MinResource, tier->MaxResource) + 1);
    // Without a current event there are no currency prefabs, and the chest holds only the drawn
    // rewards.
    const OrderedMap<int, std::string> currency = ZoEventManager::eventDefinition
                                                      ? ZoEventManager::eventDefinition->GetCurrencyToPrefabNameDict()
                                                      : OrderedMap<int, std::string>();
    std::vector<std::string> rewards = GetCurrencyRewards(currency, targetCurrency);
    const int draws = Random::Range(tier->MinRewards, std::max(tier->MinRewards, tier->MaxRewards) + 1);
    for (int i = 0; i < draws; ++i) {
        const auto [rewardId, quantity] = GetRewardsFromGachaEntries(tier->Items, Random::Value());
        for (int n = 0; n < quantity; ++n)
            rewards.push_back(rewardId);
    }
    const auto bundle = MakeShared<LootBundle>();
    for (const std::string& name : rewards)
        bundle->AddLoot(GameObjectName(name));

    Ref<DrawnObject> chest;
    // The chest is created inside the grant so that a failed placement turns down the whole spend.
    // The lambda captures by reference because Make runs it before returning; chest is read
    // further down.
    const bool pulled = Spend{
        .cost = free ? 0 : tier->Cost, .spendType = EnumEconSpendType::BUY_GACHA, .grant = [&] {
            chest = DrawnObject::CreateInFreeCell(tier->PrefabName, "ParticleRoot_ShopBuyImpact", true, true, false, {},
                                                  -0.5f);
            if (!chest)
                return false;
            // The timer restarts only once the chest exists, so a free pull that found no room can
            // be tried again.
            if (free)
                ResetGachaTimer();
            chest->SetCustomLootBundle(bundle);
            return true;
        }}.Make();
    if (!pulled) {
        // Nowhere to put the chest: the pull is not made, so it costs nothing and the free pull stays.
        Log::Warning("No room for the event gacha's chest " + tier->PrefabName);
        return finish(false);
    }
    const Shared<MatchObjectDefinition> definition = MatchObjectDefinition::GetDefinition(tier->PrefabName);
    FloatingText::CreateInfoText("+" + definition->Name() + "!", InfoTextColorID::Green, chest,
                                 TextAppearLocationID::Right);
    AudioManager::Play(AudioManager::SFX_Moon_GachaHit);
    RewardDrop::Follow(chest);
    finish(true);
}
