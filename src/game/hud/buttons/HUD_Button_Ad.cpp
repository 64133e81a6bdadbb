/*
 * Draws a random reward for the button's icon at start, and on a tap asks the player to confirm
 * before an ad is tried. Event_Pressed opens that dialog and hands it Event_TriggerAd as a
 * callback, so the ad is requested from the dialog and not from the tap itself.
 */
#include "game/hud/buttons/HUD_Button_Ad.h"

#include "game/core/time/TimeStamp.h"
#include "game/economy/premium/PremiumShopSystem.h"
#include "game/services/ads/AdManager.h"
#include "game/services/analytics/InnerMetrics.h"
#include "game/services/analytics/ZoAnalyticsHelper.h"
#include "game/ui/dialogs/ModalGenericDefinitions.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/ui/widgets/Component_Kivo_DrawnObjectIcon.h"
#include "game/world/definitions/MatchObjectDefinition.h"
#include "game/world/globals/Globals.h"

// Null while no button has registered itself, so callers test the result before they use it.
Ref<SceneObject> HUD_Button_Ad::AdButtonObj() {
    return Instance() ? Instance()->Object() : nullptr;
}

void HUD_Button_Ad::SetPrefabForReward() {
    m_prefabForCurrentReward = Globals::RandomElement(PossibleRewardPrefabs);
    RefreshButtonRewardIcon();
}

void HUD_Button_Ad::RefreshButtonRewardIcon() {
    // Without a chosen reward the icon is left as it was, neither drawn nor enabled.
    if (m_prefabForCurrentReward.empty())
        return;
    m_drawnButtonIcon->Show(m_prefabForCurrentReward, true);
    m_drawnButtonIcon->SetEnabled(true);
}

bool HUD_Button_Ad::WantsToShow() const {
    return AdManager::MeetsCriteriaForShowingAd();
}

void HUD_Button_Ad::Event_Pressed() {
    ZoAnalyticsHelper::SendUIEvent("HUD", "Ad");
    // The time is noted as the dialog is about to open, so it counts whatever the player then
    // answers.
    InnerMetrics::SetMostRecentAdDialog(TimeStamp::Current());
    UIManager::Show(ModalGeneric2ButtonDefinition::Presets::Simple2Button(
        ScriptLocalization::Get("Script/Dialog_WatchAdConfirm_Title"),
        ScriptLocalization::Get("Script/Dialog_WatchAdConfirm_Body"),
        ScriptLocalization::Get("Script/Button_WatchForEgg"), ScriptLocalization::Get("Script/Button_HideThis"),
        Bind(this, &HUD_Button_Ad::Event_TriggerAd), {}, Bind(this, &HUD_Button_Ad::Event_DialogClosed), false, true,
        MatchObjectDefinition::GetDefinition("Category_MysteryEggs_Root"), true));
    PremiumShopSystem::Instance()->RefreshShowMainPanelTip();
}

void HUD_Button_Ad::Event_TriggerAd() {
    AdManager::TryShowRewardedAd(Globals::RandomElement(PossibleRewardPrefabs), std::string());
}
