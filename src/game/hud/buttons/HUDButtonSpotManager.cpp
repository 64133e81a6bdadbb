/*
 * Settles which button may hold the HUD's shared spot and applies the answer to the objects in the
 * scene. The static queries pass on to the shop system and the two button classes,
 * GetButtonThatShouldBeShowing ranks their answers, and UpdateButtonVisibility shows a button only
 * when ShouldShow finds it to be the winner. OnStart makes the first pass, and server time
 * announcements repeat it while the player is in a home area.
 */
#include "game/hud/buttons/HUDButtonSpotManager.h"

#include "game/core/play/PlayState.h"
#include "game/core/time/TimerService.h"
#include "game/creatures/camp/Component_MonthlyCardGems.h"
#include "game/economy/gifts/DailyPass.h"
#include "game/economy/gifts/panels/DailyPassPopups.h"
#include "game/economy/premium/PremiumShopSystem.h"
#include "game/hud/buttons/HUD_Button_Ad.h"
#include "game/hud/buttons/HUD_Button_Discovery.h"
#include "game/ui/helpers/UIGlobal.h"

bool HUDButtonSpotManager::DailyGemsWantsToShow() {
    return PremiumShopSystem::DailyGemsWantsToShow();
}

bool HUDButtonSpotManager::DailyGemsPurchaseInTime() {
    return PremiumShopSystem::DailyGemsPurchaseInTime();
}

bool HUDButtonSpotManager::DiscoveryButtonWantsToShow() {
    return HUD_Button_Discovery::Instance() && HUD_Button_Discovery::Instance()->WantsToShow();
}

bool HUDButtonSpotManager::AdButtonWantsToShow() {
    return HUD_Button_Ad::Instance() && HUD_Button_Ad::Instance()->WantsToShow();
}

Ref<SceneObject> HUDButtonSpotManager::AdButtonObj() {
    return HUD_Button_Ad::AdButtonObj();
}

Ref<SceneObject> HUDButtonSpotManager::DiscoveryButtonObj() {
    const auto button = HUD_Button_Discovery::Instance();
    return button ? button->Object() : nullptr;
}

// The order of the tests is the priority. When the daily gems and the ad both want the spot, the
// result is DailyGems, so ShouldShow(Ad) is false and the ad button goes.
HUDButtonSharedSpotIDs HUDButtonSpotManager::GetButtonThatShouldBeShowing() {
    if (DailyGemsWantsToShow())
        return HUDButtonSharedSpotIDs::DailyGems;
    if (AdButtonWantsToShow())
        return HUDButtonSharedSpotIDs::Ad;
    return DiscoveryButtonWantsToShow() ? HUDButtonSharedSpotIDs::Discovery : HUDButtonSharedSpotIDs::NONE;
}

void HUDButtonSpotManager::HideAll() {
    SetActive(AdButtonObj(), false);
}

void HUDButtonSpotManager::OnStart() {
    UpdateButtonVisibility(true);
    TimerService::OnGetServerTime.Add(this, &HUDButtonSpotManager::OnServerTime);
}

void HUDButtonSpotManager::OnServerTime(bool) {
    if (PlayState::InAHomeArea())
        UpdateButtonVisibility(false);
}

// forceHide keeps the daily gems button hidden even when it has won the spot, as on the pass from
// OnStart; the ad button takes no notice of it.
void HUDButtonSpotManager::UpdateButtonVisibility(bool forceHide) {
    constexpr int kPowerForFountain = 29;
    if (DailyGemsInCampFountain && PlayState::InHomeCampArea()) {
        // The limit is inclusive: at power 28 the fountain is hidden and its gems are not updated,
        // at 29 it stands.
        const bool stands = UIGlobal::GetHomeTumlinsPower() >= kPowerForFountain;
        DailyGemsInCampFountain->Object()->SetActive(stands);
        if (stands)
            DailyGemsInCampFountain->UpdateMonthlyGemsInCampFountain(forceHide);
    }
    if (const auto button = AdButtonObj())
        button->SetActive(ShouldShow(HUDButtonSharedSpotIDs::Ad));
    if (const auto button = Component_Kivo_DailyPassHudButton::ButtonObj())
        button->SetActive(!forceHide && ShouldShow(HUDButtonSharedSpotIDs::DailyGems));
}
