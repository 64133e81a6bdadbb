// What other parts of the game do to the HUD's built buttons: raising them over the guide's mask and the open popups,
// putting those at the bottom right back in their places, showing those that an area has, and shaking the scroll lock.
#include "game/hud/panel/UIPanel_MainPanel.h"

#include "game/core/play/PlayState.h"
#include "game/core/services/ZoServices.h"
#include "game/economy/gifts/panels/Component_Kivo_VictoryChestsEntryButton.h"
#include "game/economy/premium/panels/PremiumShopButtons.h"
#include "game/goals/level/panels/UI_GoalContainer.h"
#include "game/hud/buttons/Component_Kivo_Button_ScrollLock.h"
#include "game/hud/controller/CommonUISystem.h"
#include "game/hud/controller/Hud.h"
#include "game/hud/panel/UIPanel_MainPanel_Places.h"
#include "game/social/friends/ZoNakamaFriendService.h"
#include "game/ui/animation/SmallAnimations.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/helpers/UIGlobal.h"

using namespace MainPanelPlaces;

namespace {

// Goes by the WidgetPanel found through the widget's parents, so whatever else that panel draws
// rises with it. There must be one, as it is used without a test. Lowering sets the depth to 0 and
// clears the layer depth; it does not bring back earlier values.
void Raise(Ref<SceneObject> widget, bool showFront) {
    const auto panel = widget->GetComponentInParent<WidgetPanel>();
    panel->SetDepth(showFront ? CommonUISystem::frontUIDepth : 0);
    panel->layerDepth = showFront ? std::optional(kRaisedLayerDepth) : std::nullopt;
}

} // namespace

void UIPanel_MainPanel::SetGoalStarCountPanelDepth(bool showFront) {
    Raise(GoalContainer->Object()->Parent(), showFront);
}

void UIPanel_MainPanel::SetStoneBtnDepth(bool showFront) {
    Raise(Obj_Bar_Stone, showFront);
}

void UIPanel_MainPanel::SetVictoryChestDepth(bool showFront) {
    Raise(victoryChestsInventory->Object(), showFront);
}

// The depth of the coin bar itself is not touched: a separate object is switched on and off
// instead.
void UIPanel_MainPanel::SetCoinBtnDepth(bool showFront) {
    go_bar_Coins_Popuse->SetActive(showFront);
}

void UIPanel_MainPanel::SetPremiumBtnDepth(bool showFront, bool enableBtn) {
    go_bar_Premium_Popuse->SetActive(showFront);
    // The button is set whichever way the object was just switched, so its state already holds
    // when the object next shows.
    go_bar_Premium_Popuse->GetComponentInChildren<Component_Kivo_PremiumPurchaseButton>(true)->m_button->SetEnabled(
        enableBtn);
}

void UIPanel_MainPanel::SetWonderLandPremiumBtnDepth(Ref<SceneObject> panel, bool showFront, bool enableBtn) {
    Raise(Obj_Bar_Premium, showFront);
    go_Premium_button->GetComponent<Button>()->SetEnabled(enableBtn);
    // Kept for SetWonderLandPanel, which works on the panel given here last.
    wonderLandPanel = panel;
}

// Works on the stored panel, not on the one passed in, and does nothing while none is stored.
// Opening also raises the premium bar with its button enabled; closing leaves the bar's depth
// alone.
void UIPanel_MainPanel::SetWonderLandPanel(bool active, Ref<SceneObject>) {
    if (!wonderLandPanel)
        return;
    if (active)
        SetWonderLandPremiumBtnDepth(wonderLandPanel, true, true);
    UIManager::Instance()->CloseUIPanel("Kivo/UIPanel_WonderLandTip");
    wonderLandPanel->SetActive(active);
}

void UIPanel_MainPanel::ResetPosition_RightBottomContainer() {
    if (!PlayState::InAHomeArea())
        return;
    Obj_DragonBookButton->SetLocalPosition(defaultPos_RightBottomMiddle_TumlinsBook);
    btn_Home_ChooseLevel->SetLocalPosition(defaultLocalPos_ChooseLevel);
    btn_Level_Exit->SetLocalPosition(defaultLocalPos_LevelExit);
}

// Moves nothing: it decides whether the friends button shows. Outside levels and home the button
// keeps its state; in a level it is hidden, since a home area is among the conditions. With the
// others met, a power of 59 hides it and 60 shows it.
void UIPanel_MainPanel::ResetPosition_SettingGroup() {
    constexpr int kPowerForFriends = 60;
    if (!PlayState::InLevelOrHome())
        return;
    const auto friends = ZoServices::GetFriendService();
    friendBtn->SetActive(friends && friends->IsSocialModuleEnabled() && PlayState::InAHomeArea() &&
                         Hud::HasWonFirstLevel() && UIGlobal::GetHomeTumlinsPower() >= kPowerForFriends);
}

// Switches the two buttons rather than moving them.
void UIPanel_MainPanel::SetObjBarOffsetInLevel() {
    settingBtn->SetActive(!PlayState::InAwayLevel());
    ScrollLockButton->Object()->SetActive(!PlayState::InAwayLevel() && Hud::HasWonFirstLevel());
}

void UIPanel_MainPanel::StartLockShake() {
    ScrollLockButton->StartShake();
    ScrollLockButtonInEvent->StartShake();
    fadeInOutComponent->Show();
}

// Ends the shaking alone; what StartLockShake showed through fadeInOutComponent is not hidden
// here.
void UIPanel_MainPanel::StopLockShake() {
    ScrollLockButton->StopShake();
    ScrollLockButtonInEvent->StopShake();
}
