/*
 * Runs the event's four vault cards: their definitions, their purchase and the wait for the free
 * first card. RefreshActivity_ColorBubble must come first, since it fills the card array that a
 * purchase reads and loads the free card's due time from the saved key. A purchase gives the
 * card's item, then either restarts the wait or marks the event record. The due time lives in the
 * saved key, and nextCollectFreeDateTime is a copy that is read again after each write.
 */
#include "game/core/services/ZoServices.h"
#include "game/core/time/TimerService.h"
#include "game/economy/currency/Currencies.h"
#include "game/economy/spend/Spend.h"
#include "game/events/live/ZoEventDefinition.h"
#include "game/events/live/ZoEventManager.h"
#include "game/events/maps/ActivitySystem_Moon.h"
#include "game/persistence/records/player/SaveData_Event.h"
#include "game/persistence/records/player/SaveData_PlayerData.h"
#include "game/persistence/service/CampKeys.h"
#include "game/persistence/service/SaveSet.h"
#include "game/persistence/service/ZoSaveLoad.h"
#include "game/persistence/stores/MMUtils.h"
#include "game/services/analytics/EconomyReasons.h"
#include "game/ui/helpers/UIGlobal.h"
#include "game/world/definitions/MatchObjectDefinition.h"
#include "game/world/definitions/OnTapBehaviorDefinition.h"
#include "game/world/loot/LootTable.h"

namespace {

// Ordered by card index; the first price, 8, applies only while the free card is still waiting.
constexpr std::array<int, ActivitySystem_Moon::kCardCount> kCardCosts = {
    ActivitySystem_Moon::card1Cost, ActivitySystem_Moon::card2Cost, ActivitySystem_Moon::card3Cost,
    ActivitySystem_Moon::card4Cost};

// The timer service's clock is preferred, and the device's own clock stands in while there is no
// service.
DateTimeOffset VaultClockNow() {
    const auto timer = ZoServices::GetTimerService();
    return DateTimeOffset(timer ? timer->UtcNow() : DateTime::UtcNow());
}

void WriteFreeCardDue(DateTimeOffset due) {
    // The free card's time is saved with the card it gave.
    CampKeys::SetLong(ActivitySystem_Moon::MMKey_CanCollectFreeDate, due.UtcTicks());
    SaveSet::Request(0);
}

} // namespace

// Without an event the loop stops and the cards of the last refresh stay in place, while an event
// with an empty prefix clears them. The names count from 1, so index 0 becomes the prefix plus
// "_Vault_1".
void ActivitySystem_Moon::RefreshActivity_ColorBubble() {
    for (int i = 0; i < kCardCount; ++i) {
        const auto event = ZoEventManager::eventDefinition;
        if (!event)
            break;
        const std::string prefix = event->GetIconPrefix();
        moonActivityShopDefinitionArray[i] =
            prefix.empty() ? Card()
                           : MakeShared<MoonActivityShopDefinition>(Concat(prefix, "_Vault_", i + 1),
                                                                    CurrencyID::Premium, kCardCosts[i]);
    }
    RefreshFreeCardCanCollectedDateTime();
}

// The card index is ignored: each card shows the same event resource.
std::string ActivitySystem_Moon::GetMainReward(int) const {
    const auto event = ZoEventManager::eventDefinition;
    return event ? event->GetEventResourceId() : "";
}

// Refreshes the cards first, so the list belongs to the event now running. No value means that
// some link from card to loot table is missing, which differs from an empty list.
std::optional<std::vector<std::string>> ActivitySystem_Moon::GetPotentialRewardList(int cardIndex) {
    RefreshActivity_ColorBubble();
    if (cardIndex < 0 || cardIndex >= kCardCount || !moonActivityShopDefinitionArray[cardIndex])
        return std::nullopt;
    Shared<MatchObjectDefinition> definition;
    if (!MatchObjectDefinition::TryGetValue(moonActivityShopDefinitionArray[cardIndex]->PackPrefabName(), definition))
        return std::nullopt;
    if (!definition->TapBehavior)
        return std::nullopt;
    const Shared<LootTable> loot = definition->TapBehavior->CreateOnTap();
    if (!loot)
        return std::nullopt;
    return loot->GetPotentialPlusLoots();
}

// Uses the cards as last refreshed and does nothing for an index whose card is empty.
void ActivitySystem_Moon::BuyColorBubbleCard(int cardIndex) {
    if (cardIndex < 0 || cardIndex >= kCardCount)
        return;
    const Card card = moonActivityShopDefinitionArray[cardIndex];
    if (!card)
        return;
    // The first card costs 0 once its wait is over and 8 before that; the other cards never become
    // free.
    const int cost = cardIndex == 0 && CanCollectedFreeCard() ? 0 : card->BaseCost();
    if (!Currencies::CanAffordOrTip(card->CurrencyType(), cost))
        return;
    // The grant holds `card` by reference, so it has to run before this method returns and must
    // not be kept for later.
    Spend{.currency = card->CurrencyType(),
          .cost = cost,
          .spendType = EnumEconSpendType::BUY_EVENTBUBBLE,
          .grant =
              [this, &card, cardIndex] {
                  UIGlobal::GiveRewardInCurrentLevel_ByNameCount(card->PackPrefabName(), 1, true);
                  // The first card restarts the three-hour wait even when it was paid for. Only
                  // the other cards count as a bought bubble pack.
                  if (cardIndex == 0) {
                      SaveData_FreeCardCanCollectedDateTime();
                  } else if (const auto record = ZoEventManager::GetEventSaveDataForCurrentEvent()) {
                      record->hasBuyBubblePack = true;
                  }
                  return true;
              }}
        .Make();
}

// Judges by the copy in memory, so the due time must have been refreshed before. The exact due
// moment already counts as free.
bool ActivitySystem_Moon::CanCollectedFreeCard() const {
    return nextCollectFreeDateTime <= VaultClockNow();
}

// A player without the key gets MinValue, which lies in the past, so the first free card is ready
// at once. The zero offset matches the UTC ticks that were written.
void ActivitySystem_Moon::RefreshFreeCardCanCollectedDateTime() {
    constexpr auto kOldStore = CampKeys::From::KeyValueStore;
    nextCollectFreeDateTime =
        CampKeys::HasKey(MMKey_CanCollectFreeDate, kOldStore)
            ? DateTimeOffset(CampKeys::GetLong(MMKey_CanCollectFreeDate, 0, kOldStore), TimeSpan())
            : DateTimeOffset::MinValue();
}

// Counts from now and not from the old due time, so days of absence do not pile up free cards:
// taken at 09:00, the next is due at 12:00.
void ActivitySystem_Moon::SaveData_FreeCardCanCollectedDateTime() {
    WriteFreeCardDue(VaultClockNow().AddSeconds(card1CountDownSecond));
    RefreshFreeCardCanCollectedDateTime();
}

// Reads the saved time before shifting it, so the hour comes off the stored value and not off an
// old copy: due at 13:00 becomes 12:00.
void ActivitySystem_Moon::MinusOneHourFreeCardCanCollectedTime() {
    RefreshFreeCardCanCollectedDateTime();
    WriteFreeCardDue(nextCollectFreeDateTime.AddHours(-1));
    RefreshFreeCardCanCollectedDateTime();
    // The watch count belongs to the event's record, so without a record only the due time moves.
    if (const auto record = ZoEventManager::GetEventSaveDataForCurrentEvent()) {
        ++record->freeCardWatchADCount;
        ZoSaveLoad::SavePlayerData(SaveData_PlayerData::GetSaveDataObject());
    }
}
