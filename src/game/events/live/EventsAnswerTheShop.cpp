#include "game/economy/catalog/PremiumCurrencyPackDefinition.h"
#include "game/economy/shop/Component_Kivo_ShopMenu.h"
#include "game/events/live/ZoEventManager.h"
#include "game/events/maps/TumlinsTowerSystem.h"
#include "game/events/seasonal/SeasonIslandSystem.h"

// The live event and the season answer the shop what it shows of them, and the live event names the rewards that it
// swaps in the packs' gifts, from the start of the program.
namespace {

std::optional<std::string> LiveEventTagOf(const std::string& levelId) {
    if (!ZoEventManager::eventDefinition || TumlinsTowerSystem::Instance()->IsInTumlinsTowerLevel(levelId))
        return std::nullopt;
    return ZoEventManager::eventDefinition->GetID();
}

std::string SeasonTagOf() {
    return Text::ToLower(Concat(SeasonIslandSystem::Instance()->CurrentSeason()));
}

bool SeasonsFreeChestWaits() {
    const auto island = SeasonIslandSystem::Instance();
    return island->isInit && island->isOpen && !island->CanBuyFreeNow();
}

// The live event swaps the rewards of a pack's gifts while it runs.
std::string EventRewardOf(const std::string& reward) {
    return ZoEventManager::AutoChangeEventReward(reward);
}

bool SeasonIsOpen() {
    return SeasonIslandSystem::Instance()->isOpen;
}

[[maybe_unused]] const bool kShopAnswered =
    (Component_Kivo_ShopMenu::LiveEventTag = &LiveEventTagOf, Component_Kivo_ShopMenu::SeasonTag = &SeasonTagOf,
     Component_Kivo_ShopMenu::SeasonOpen = &SeasonIsOpen,
     Component_Kivo_ShopMenu::SeasonFreeChestWaits = &SeasonsFreeChestWaits,
     PremiumCurrencyPackDefinition::EventRewardFor = &EventRewardOf, true);

} // namespace
