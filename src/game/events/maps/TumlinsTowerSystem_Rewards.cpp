/*
 * Turns the score a player collects in a tower event into tiers and pays out what those tiers
 * earn. The saved record holds the raw score, while the slot's tier fields are derived from it by
 * RefreshCurrentShowEventLevelPoints, so a score change must be followed by a refresh.
 * RecieveEventCurrency compares the tier before and after that refresh and hands the difference to
 * GiveTierRewards. Buying the pass marks the record and then pays the paid row for tiers already
 * reached; later tiers pay it as they are crossed. The rest sells the bubble cards, the first of
 * which is free once its countdown has run out.
 */
#include "game/core/time/TimeSystem.h"
#include "game/economy/catalog/PremiumCurrencyPackDefinition.h"
#include "game/economy/currency/Currencies.h"
#include "game/economy/spend/Spend.h"
#include "game/events/collections/TumlinsTreeSystem.h"
#include "game/events/live/EventBarNews.h"
#include "game/events/live/EventRewardDialog.h"
#include "game/events/maps/TumlinsTowerCloud.h"
#include "game/events/maps/TumlinsTowerSystem.h"
#include "game/persistence/records/player/SaveData_PlayerData.h"
#include "game/persistence/service/SaveLoad.h"
#include "game/persistence/service/ZoSaveLoad.h"
#include "game/presentation/audio/AudioManager.h"
#include "game/sdk/bridge/ZentaSdk.h"
#include "game/services/ads/AdManager.h"
#include "game/services/analytics/EconomyReasons.h"
#include "game/services/analytics/InnerMetrics.h"
#include "game/services/analytics/ZoAnalyticsHelper.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/helpers/UIGlobal.h"
#include "game/world/definitions/MatchObjectDefinition.h"
#include "game/world/definitions/OnTapBehaviorDefinition.h"
#include "game/world/loot/LootTable.h"

namespace {

// The position is the card index used below. The array's size also sets how many cards are built
// and the bound that BuyColorBubbleCard checks.
constexpr std::array<int, 4> kTowerCardCosts = {TumlinsTowerSystem::card1Cost, TumlinsTowerSystem::card2Cost,
                                                TumlinsTowerSystem::card3Cost, TumlinsTowerSystem::card4Cost};

// An object reward goes home with the player, one object a unit; anything else is not given on the way.
void BringHome(const GiftReward& reward) {
    Shared<MatchObjectDefinition> definition;
    if (reward.name.empty() || !MatchObjectDefinition::TryGetValue(reward.name, definition))
        return;
    for (int i = 0; i < reward.num; ++i)
        SaveLoad::AddItemToSavedBringHomeRewards(reward.name);
    // Queued once for the whole reward, outside the loop: three units make three saved entries but
    // one dialog.
    EventRewardDialog::Queue(definition, "tower_reward_");
    ZoSaveLoad::SavePlayerData(SaveData_PlayerData::GetSaveDataObject());
}

// Reads the "cd" member of the remote text. A missing, malformed or non-numeric setting gives -2,
// a value CanShowFreeCardAD refuses, whereas -1 and above go through to the ad manager.
int FreeCardAdInterval() {
    const std::optional<Json> config = Json::TryParse(ZentaSdk::Instance()->GetRemoteConfigString("ad_event_chest"));
    if (!config || !config->IsObject() || !config->Has("cd"))
        return -2;
    return Parse::Int((*config)["cd"].ToString()).value_or(-2);
}

} // namespace

// Returns the tier, the progress inside it and that tier's size, by walking the running sum of at
// most ten sizes. With sizes 10, 20, 30 and a score of 15, the first tier ends at 10 and the
// second spans 10 to 29, so the result is {1, 5, 20}.
std::tuple<int, int, int> TumlinsTowerSystem::TierOf(const std::vector<int>& sizes, int score) {
    int start = 0;
    const int count = std::min<int>(10, static_cast<int>(sizes.size()));
    for (int k = 0; k < count; ++k) {
        const int end = start + sizes[k];
        if (start <= score && score < end)
            return {k, score - start, sizes[k]};
        // Past the last size the tier is one more than the last index, still measured against the
        // last size. With sizes 10, 20, 30 a score of 60 gives {3, 30, 30}, and 75 gives {3, 45,
        // 30}, so progress may exceed the size here.
        if (k == count - 1 && score >= end)
            return {k + 1, score - start, sizes[k]};
        start = end;
    }
    // Reached with no sizes or a negative score. The total is 1, not 0, so a gauge can still
    // divide by it.
    return {0, 0, 1};
}

void TumlinsTowerSystem::RefreshCurrentShowEventLevelPoints() {
    for (const auto& slot : currentShowTumlinsTowerLevel) {
        const auto config = ConfigOf(slot->eventID);
        if (slot->eventID.empty() || !config ||
            GetCurrentLevelCloudState(slot->eventID) != TumlinsTowerLevelCloudState::Success) {
            // A slot without a usable event gets an empty gauge, so nothing from an earlier event
            // stays in its fields.
            slot->pointsTier = 0;
            slot->progressInTier = 0;
            slot->totalPointsInTier = 1;
            continue;
        }
        // The record is stored by level and may belong to another event that used the same level,
        // so its event ID must match before its score counts.
        const auto& record = saveDataDict[slot->levelIndex];
        const int score = record && record->eventID == slot->eventID ? record->totalScore : 0;
        std::tie(slot->pointsTier, slot->progressInTier, slot->totalPointsInTier) = TierOf(config->point, score);
    }
}

// Adds the score, then works out from the refreshed slot which tiers were crossed. Without both a
// shown slot and a saved record the points are dropped.
void TumlinsTowerSystem::RecieveEventCurrency(const std::string& eventID, int value, Vec3) {
    Shared<TumlinsTowerShowLevel> slot;
    Shared<TumlinsTowerEventSaveData> record;
    if (!TryGetShowLevel_ByEventID(eventID, slot) || !TryGetSaveData(eventID, record))
        return;
    // Must be read before the refresh overwrites it. With sizes 10, 20, 30, going from 5 to 35
    // points moves the tier from 0 to 2, so the rewards at indexes 0 and 1 are paid.
    const int before = slot->pointsTier;
    record->totalScore += value;
    SaveData_TumlinsTowerLevel();
    RefreshCurrentShowEventLevelPoints();
    if (slot->pointsTier <= before) {
        AudioManager::Play(AudioManager::SFX_Moon_GaugeUp);
        return;
    }
    GiveTierRewards(slot, before, slot->pointsTier);
}

// Pays tiers from fromTier up to but not including toTier, so one large gain can pay several tiers
// in order. Rewards use the zero-based index, while the analytics calls get the tier counted from
// one.
void TumlinsTowerSystem::GiveTierRewards(const Shared<TumlinsTowerShowLevel>& slot, int fromTier, int toTier) {
    const auto config = ConfigOf(slot->eventID);
    Shared<TumlinsTowerEventSaveData> record;
    if (!config || !TryGetSaveData(slot->eventID, record))
        return;
    const std::vector<GiftReward> free =
        TumlinsTreeSystem::Instance()->GetEventCurrentTierReward(config->freeRewards).rewards;
    for (int tier = fromTier; tier < toTier; ++tier) {
        // Without the pass the paid row is skipped here; PayPassTiers pays the reached tiers if
        // the pass is bought later. The size check allows a reward list shorter than the tier
        // count.
        if (record->hasPayPass && tier < static_cast<int>(config->payRewards.size()))
            BringHome(config->payRewards[tier]);
        ZoAnalyticsHelper::TumlinsTower_GiveRewards(slot->levelIndex + 1, tier + 1);
        if (tier == 0)
            ZoAnalyticsHelper::trackActivityStart(slot->eventID);
        ZoAnalyticsHelper::trackActivityStep(slot->eventID, tier + 1);
        // Index 9 is the tenth tier, the last that TierOf can complete, so it closes the activity
        // that index 0 started.
        if (tier == 9)
            ZoAnalyticsHelper::trackActivityEnd(slot->eventID);
        if (tier < static_cast<int>(free.size()))
            BringHome(free[tier]);
    }
    AudioManager::Play(AudioManager::SFX_Moon_RewardObtained);
}

int TumlinsTowerSystem::GetCurrentEventCurrency(const std::string& eventID) const {
    Shared<TumlinsTowerEventSaveData> record;
    return TryGetSaveData(eventID, record) ? record->totalScore : 0;
}

void TumlinsTowerSystem::RefreshEventUI(const Shared<TumlinsTowerShowLevel>& slot) {
    const auto config = slot ? ConfigOf(slot->eventID) : nullptr;
    if (!EventBarNews::BarStands() || !config || config->freeRewards.empty())
        return;
    // A finished tower has a tier one past the last reward, so the index is held back: tier 10
    // with ten rewards shows index 9. The emptiness check above keeps size() - 1 from wrapping.
    const int shown = std::min<int>(slot->pointsTier, std::min<int>(9, config->freeRewards.size() - 1));
    EventBarNews::OnReward.Raise(config->freeRewards[shown].name);
    EventBarNews::OnTierProgress.Raise(slot->progressInTier, slot->totalPointsInTier, slot->pointsTier > 9);
    EventBarNews::OnTiersProgress.Raise(slot->pointsTier, 10);
}

// Grants the event's final reward and marks it as given. The mark is set here but not consulted,
// so whether the goal is still owed has to be settled before the call.
void TumlinsTowerSystem::GiveGoalReward(const std::string& eventID) {
    const auto config = ConfigOf(eventID);
    if (!config || config->goalRewards.empty())
        return;
    for (const GiftReward& reward : config->goalRewards) {
        Shared<MatchObjectDefinition> definition;
        if (reward.name.empty() || !MatchObjectDefinition::TryGetValue(reward.name, definition))
            continue;
        for (int i = 0; i < reward.num; ++i) {
            // Unlike BringHome, this queues one dialog per unit.
            EventRewardDialog::Queue(definition, "tower_reward_");
            SaveLoad::AddItemToSavedBringHomeRewards(reward.name);
        }
    }
    ZoSaveLoad::SavePlayerData(SaveData_PlayerData::GetSaveDataObject());
    Shared<TumlinsTowerEventSaveData> record;
    if (TryGetSaveData(eventID, record)) {
        record->hasGiveGoalReward = true;
        SaveData_All();
    }
}

void TumlinsTowerSystem::OnPayPremiumPassSuccess(const Shared<PremiumCurrencyPackDefinition>& pack) {
    if (!pack || !IsInitFinish_ResetData)
        return;
    // The event ID is recovered by stripping the fixed prefix from the pack's SaveID, so the pack
    // must have been named with that prefix.
    TakePass(Text::Replace(pack->SaveID, TumlinsTowerCloudConfig::SaveID_PremiumPackDef_Prefix, ""), pack->Cost, true);
}

void TumlinsTowerSystem::OnPayPremiumPassSuccess_Gems(const std::string& eventID, int gems) {
    if (eventID.empty() || !IsInitFinish_ResetData)
        return;
    TakePass(eventID, static_cast<float>(gems), false);
}

void TumlinsTowerSystem::TakePass(const std::string& eventID, float cost, bool inMoney) {
    // Runs before the record is looked up, so open panels close even when the event has no saved
    // record.
    UIManager::Instance()->HideAllUI();
    Shared<TumlinsTowerEventSaveData> record;
    if (!TryGetSaveData(eventID, record))
        return;
    // Set and saved before the back payment. From here on GiveTierRewards pays the paid row for
    // new tiers, and PayPassTiers covers the ones already passed.
    record->hasPayPass = true;
    SaveData_TumlinsTowerLevel();
    ZoAnalyticsHelper::trackActivityEvent(eventID, "pass", cost, inMoney);
    PayPassTiers(eventID);
}

void TumlinsTowerSystem::PayPassTiers(const std::string& eventID) {
    // Raised before SendAfterSave so that the send sees it.
    TumlinsTower_Level::needForceSendCommonData = true;
    TumlinsTower_Level::Instance()->SendAfterSave();
    Shared<TumlinsTowerShowLevel> slot;
    if (!TryGetShowLevel_ByEventID(eventID, slot))
        return;
    ZoAnalyticsHelper::TumlinsTower_BuyPass(slot->levelIndex + 1);
    const auto config = ConfigOf(eventID);
    if (!config)
        return;
    // The slot's tier is the number of completed tiers, so a tier of 3 pays indexes 0, 1 and 2. It
    // relies on the slot having been refreshed since the last score change.
    for (int tier = 0; tier < slot->pointsTier && tier < static_cast<int>(config->payRewards.size()); ++tier) {
        const GiftReward& reward = config->payRewards[tier];
        if (reward.name.empty())
            continue;
        UIGlobal::GiveReward_WithTip("", std::vector<GiftReward>{reward}, EnumEconEarnType::REWARDED, false, false);
        Shared<MatchObjectDefinition> definition;
        // The reward has already been given; a dialog follows just for names that have an object
        // definition.
        if (MatchObjectDefinition::TryGetValue(reward.name, definition))
            EventRewardDialog::Queue(definition, "tower_reward_");
    }
}

bool TumlinsTowerSystem::RefreshActivity_ColorBubble(const std::string& eventID,
                                                     std::vector<Shared<MoonActivityShopDefinition>>& cards) {
    // Filled with nulls first, so when the event has no configuration the caller still gets a list
    // of full length and can test its entries.
    cards.assign(kTowerCardCosts.size(), nullptr);
    const auto config = ConfigOf(eventID);
    if (!config)
        return false;
    // Prefab names count from one: index 0 ends in "_Vault_1", index 3 in "_Vault_4".
    for (size_t i = 0; i < cards.size(); ++i)
        cards[i] = MakeShared<MoonActivityShopDefinition>(Concat(config->icon_prefix, "_Vault_", i + 1),
                                                          CurrencyID::Premium, kTowerCardCosts[i]);
    return true;
}

void TumlinsTowerSystem::BuyColorBubbleCard(const std::string& eventID, int cardIndex) {
    if (cardIndex < 0 || cardIndex >= static_cast<int>(kTowerCardCosts.size()) || eventID.empty())
        return;
    Shared<TumlinsTowerEventSaveData> record;
    std::vector<Shared<MoonActivityShopDefinition>> cards;
    if (!TryGetSaveData(eventID, record) || !RefreshActivity_ColorBubble(eventID, cards) || !cards[cardIndex])
        return;
    const auto& card = cards[cardIndex];
    // Card 0 costs nothing once its countdown is over and its normal price before that; the other
    // cards keep their price.
    const int cost = cardIndex == 0 && CanCollectedFreeCard(eventID) ? 0 : card->BaseCost();
    if (Currencies::CanAffordOrTip(card->CurrencyType(), cost)) {
        // The grant captures the locals by reference, so it has to run before this method returns.
        Spend{.currency = card->CurrencyType(),
              .cost = cost,
              .spendType = EnumEconSpendType::BUY_EVENTBUBBLE,
              .grant =
                  [&] {
                      UIGlobal::GiveRewardInCurrentLevel_ByNameCount(card->PackPrefabName(), 1, true);
                      // Taking card 0 restarts the countdown whether it was free or paid for.
                      if (cardIndex == 0)
                          record->lastCollectFreeDate = TimeSystem::ServerDateTimeOffsetNow().UtcTicks();
                      else
                          record->hasBuyBubblePack = true;
                      SaveData_TumlinsTowerLevel();
                      return true;
                  }}
            .Make();
    }
    Shared<TumlinsTowerShowLevel> slot;
    if (cost > 0 && TryGetShowLevel_ByEventID(eventID, slot)) {
        ZoAnalyticsHelper::TumlinsTower_BuyBubble(slot->levelIndex + 1, cost);
        ZoAnalyticsHelper::trackActivityEvent(eventID, "bubble", static_cast<float>(cost), false);
    }
}

// The last collection time, stored as UTC ticks, plus the countdown. With no record it returns the
// earliest date, which CanCollectedFreeCard reads as already due.
DateTimeOffset TumlinsTowerSystem::GetNextFreeCardCanCollectedDateTime(const std::string& eventID) const {
    Shared<TumlinsTowerEventSaveData> record;
    if (!TryGetSaveData(eventID, record))
        return DateTimeOffset::MinValue();
    return DateTimeOffset(record->lastCollectFreeDate, TimeSpan()).AddSeconds(card1CountDownSecond);
}

bool TumlinsTowerSystem::CanCollectedFreeCard(const std::string& eventID) const {
    return GetNextFreeCardCanCollectedDateTime(eventID) <= TimeSystem::ServerDateTimeOffsetNow();
}

void TumlinsTowerSystem::MinusOneHourFreeCardCanCollectedTime(const std::string& eventID) {
    Shared<TumlinsTowerEventSaveData> record;
    if (!TryGetSaveData(eventID, record))
        return;
    // The hour is taken off the stored collection date instead of being kept as a separate bonus,
    // so three hours left become two and nothing else needs to know about it.
    record->lastCollectFreeDate -= TimeSpan::FromHours(1).Ticks();
    ++record->freeCardWatchADCount;
    SaveData_TumlinsTowerLevel();
}

bool TumlinsTowerSystem::CanShowFreeCardAD() const {
    const int interval = FreeCardAdInterval();
    // Turns away the -2 that FreeCardAdInterval returns for a missing setting; an interval of -1
    // is let through.
    if (interval < -1)
        return false;
    return AdManager::JustifyCanWatchADNow("ADKey_TowerColorBubbleFreeCard", TimeSpan::FromSeconds(interval));
}

std::string TumlinsTowerSystem::GetMainReward(const std::string& eventID) const {
    const auto config = ConfigOf(eventID);
    return config ? config->custom_data.event_resource_id : "";
}

std::optional<std::vector<std::string>> TumlinsTowerSystem::GetPotentialRewardList(const std::string& eventID,
                                                                                   int cardIndex) {
    std::vector<Shared<MoonActivityShopDefinition>> cards;
    // The result can be ignored because a failed build leaves null entries, which the next check
    // turns into an empty answer.
    RefreshActivity_ColorBubble(eventID, cards);
    if (cardIndex < 0 || cardIndex >= static_cast<int>(cards.size()) || !cards[cardIndex])
        return std::nullopt;
    Shared<MatchObjectDefinition> definition;
    if (!MatchObjectDefinition::TryGetValue(cards[cardIndex]->PackPrefabName(), definition) || !definition->TapBehavior)
        return std::nullopt;
    const Shared<LootTable> loot = definition->TapBehavior->CreateOnTap();
    if (!loot)
        return std::nullopt;
    return loot->GetPotentialPlusLoots();
}

bool TumlinsTowerSystem::IsPayPlayer() {
    // The data object is tested first; without it the player counts as not paying.
    return InnerMetrics::GetSaveDataObject() && InnerMetrics::NumPurchasesMade() > 0;
}
