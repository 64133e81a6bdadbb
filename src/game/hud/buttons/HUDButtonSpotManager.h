#pragma once

#include "game/core/patterns/Singleton.h"

class Component_MonthlyCardGems;

NAMED_ENUM(HUDButtonSharedSpotIDs, NONE = 0, Discovery = 1, Ad = 2, DailyGems = 3)

// Decides which of the daily gems, the ad button and the discovery button has the HUD's shared spot, and drives the
// camp's gem fountain.
class HUDButtonSpotManager : public Singleton<HUDButtonSpotManager> {
public:
    static bool DailyGemsWantsToShow();
    static bool DailyGemsPurchaseInTime();
    static bool DiscoveryButtonWantsToShow();
    static bool AdButtonWantsToShow();
    static Ref<SceneObject> AdButtonObj();
    static Ref<SceneObject> DiscoveryButtonObj();
    static HUDButtonSharedSpotIDs GetButtonThatShouldBeShowing();
    static bool ShouldShow(HUDButtonSharedSpotIDs buttonID) { return buttonID == GetButtonThatShouldBeShowing(); }
    static void HideAll();

    void OnStart() override;
    void UpdateButtonVisibility(bool forceHide = false);

    Ref<Component_MonthlyCardGems> DailyGemsInCampFountain;

private:
    void OnServerTime(bool isDirty);
};
