#include "game/economy/currency/Currencies.h"
#include "game/economy/currency/InfiniteEnergySystem.h"
#include "game/economy/offers/RemoteGiftSystem.h"
#include "game/economy/offers/UserLayer.h"
#include "game/level/Level.h"
#include "game/level/LevelDataManager.h"
#include "game/level/LevelManager.h"
#include "game/services/ads/AdManager.h"

// The economy hears the levels from the start of the program: the shop's pips and banners follow the area as play
// begins and the stars as they are counted, the energy of an entry is free in infinite time and offered when short,
// and the remote gifts wait while a won level goes home.
namespace {

// The player segment that is led straight to an ad when energy runs out.
constexpr int kAutoAdUserLayer = 10;

void FollowTheArea() {
    Currencies::UpdateShopPips();
    Currencies::UpdateShopBanners();
}

void OfferEnergyFor(int cost) {
    if (AdManager::EnableAllWatchAD() && AdManager::EnableUserLayer && UserLayer::GetUserLayer() == kAutoAdUserLayer)
        Currencies::ShowNotEnoughEnergyAutoTimeToAD(cost);
    else
        Currencies::ShowNotEnoughEnergyDialog(cost);
}

bool EnergyIsFreeNow() {
    return InfiniteEnergySystem::Instance()->IsInInfiniteTime();
}

void LetRemoteGiftsPop(bool may) {
    RemoteGiftSystem::Instance()->CanPopPanel = may;
}

void PopRemoteGifts() {
    RemoteGiftSystem::Instance()->TryPopGiftPanel();
}

AT_START_UP(Level::OnPlayBeginning.Add(&FollowTheArea),
            LevelDataManager::OnStarsCounted.Add(&Currencies::UpdateShopPips),
            LevelManager::EnergyOffer = &OfferEnergyFor, LevelManager::EnergyIsFree = &EnergyIsFreeNow,
            Level::RemoteGiftsMayPop = &LetRemoteGiftsPop, Level::PopRemoteGifts = &PopRemoteGifts, true);

} // namespace
