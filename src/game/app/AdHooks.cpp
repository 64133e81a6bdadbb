/*
 * Fills the callbacks of the ad code with answers from the shop, the passes and the board, and
 * subscribes handlers to the ad and notice bar events. The answers are looked up anew at each
 * call, so they follow the state of the moment and not that of the install. The handlers are plain
 * functions, which lets Install take off the same one that it adds.
 */
#include "game/app/AdHooks.h"

#include "game/app/Game.h"
#include "game/economy/ads/panels/UIPanel_TopNoticeBar.h"
#include "game/economy/gifts/DailyPassV2Manager.h"
#include "game/economy/gifts/DailyPass_V2.h"
#include "game/economy/offers/UserLayer.h"
#include "game/economy/premium/PremiumShopSystem.h"
#include "game/events/seasonal/ChristmasPartyActivity.h"
#include "game/events/versus/ActivitySystem_FindTreasure.h"
#include "game/goals/actions/GameActionTypeID.h"
#include "game/goals/daily/DailyGoalsManager.h"
#include "game/goals/trade/LevelRefreshManager.h"
#include "game/level/LevelData.h"
#include "game/services/ads/AdManager.h"
#include "game/services/ads/FlyADSystem.h"
#include "game/world/objects/DrawnObject.h"

namespace {

constexpr const char* kNoAdsCard = "lt_card_3";

void CountWatchedAd() {
    // Without a goals manager the two events below still count the ad.
    if (const Ref<DailyGoalsManager> goals = DailyGoalsManager::Instance())
        goals->RegistActionSatisfyOnce(GameActionTypeID::WatchAD);
    ChristmasPartyActivity::Instance()->RegistAction(GameActionTypeID::WatchAD);
    ActivitySystem_FindTreasure::Instance()->FindTreasure_GoalAction(GameActionTypeID::WatchAD, 1);
}

void PopBalloon(uint64_t guid) {
    // The balloon is known only by its guid, so one that is no longer in the map is passed over.
    if (const Ref<DrawnObject> balloon = DrawnObject::TryGetFromGuidMap(guid))
        balloon->DestroyDrawnObject(DeathReasonID::Tapped);
}

void TakeBottle(std::string bottle) {
    const Ref<LevelRefreshManager> water = LevelRefreshManager::Instance();
    if (!water)
        return;
    // Each bottle is hidden together with its own arrow; a name that is neither of the two changes
    // nothing.
    if (bottle == "bottle1") {
        water->HideBottle();
        water->HideBottleArrow();
    } else if (bottle == "bottle2") {
        water->HideBottle_2();
        water->HideBottle_2Arrow();
    }
}

} // namespace

void AdHooks::Install() {
    AdManager::OwnsNoAdsProduct = [] {
        const Shared<DailyPass_V2> pass = DailyPassV2Manager::Instance()->dailyPass_v2_NoAds_Monthly;
        // Either is enough: the permanent card, or a monthly pass with at least 1 day left to
        // collect. A pass with 0 days left doesn't count.
        return PremiumShopSystem::Instance()->HasPaidPermanentCard(kNoAdsCard) ||
               (pass && pass->DaysLeftToCollect >= 1);
    };
    AdManager::IsPayingUser = [] { return UserLayer::Instance()->IsPayUser(); };
    // Installed again with every new game object, and counted once.
    AdManager::OnRewardedAdWatched.Remove(&CountWatchedAd);
    AdManager::OnRewardedAdWatched.Add(&CountWatchedAd);
    UIPanel_TopNoticeBar::OnBalloonPaid.Remove(&PopBalloon);
    UIPanel_TopNoticeBar::OnBalloonPaid.Add(&PopBalloon);
    UIPanel_TopNoticeBar::OnBottlePaid.Remove(&TakeBottle);
    UIPanel_TopNoticeBar::OnBottlePaid.Add(&TakeBottle);

    FlyADSystem::PlayedLevelIndex = [] {
        // The level data is fetched only once it is known to exist; without it the index is -1.
        const Shared<LevelData> level = Game::CurrentLevelDataExists() ? Game::CurrentLevelData() : nullptr;
        return level ? level->LevelIndex : -1;
    };
    FlyADSystem::BalloonOnBoard = [] { return !DrawnObject::GetDefObject(FlyADSystem::FlyAD_Root).empty(); };
}
