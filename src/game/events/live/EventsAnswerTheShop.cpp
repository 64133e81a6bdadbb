#include "game/economy/shop/Component_Kivo_ShopMenu.h"
#include "game/events/live/ZoEventManager.h"
#include "game/events/maps/TumlinsTowerSystem.h"
#include "game/events/seasonal/SeasonIslandSystem.h"

// The live event and the season answer the shop what it shows of them, from the start of the program.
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

bool SeasonIsOpen() {
    return SeasonIslandSystem::Instance()->isOpen;
}

[[maybe_unused]] const bool kShopAnswered =
    (Component_Kivo_ShopMenu::LiveEventTag = &LiveEventTagOf, Component_Kivo_ShopMenu::SeasonTag = &SeasonTagOf,
     Component_Kivo_ShopMenu::SeasonOpen = &SeasonIsOpen,
     Component_Kivo_ShopMenu::SeasonFreeChestWaits = &SeasonsFreeChestWaits, true);

} // namespace
