/*
 * Registers the league's panels and row templates under their keys and supplies the shared helpers
 * for the default picture and for finding and redrawing the open league window.
 */
#include "game/social/league/LeaguePanels.h"

#include "game/social/league/LeaguePanelParts.h"
#include "game/social/league/LeagueSystem.h"
#include "game/social/league/UIPanel_League.h"
#include "game/ui/framework/UIManager.h"

REGISTER_PANEL("Kivo/UIPanel_LeagueInfo", UIPanel_LeagueInfo);
REGISTER_PANEL("Kivo/UIPanel_LeagueJoined", UIPanel_LeagueJoined);
REGISTER_PANEL("Kivo/UIPanel_LeagueMemberInfo", UIPanel_LeagueMemberInfo);
REGISTER_PANEL("Kivo/UIPanel_LeagueWarmup", UIPanel_LeagueWarmup);
REGISTER_PANEL("Kivo/UIPanel_LeagueChestHelp", UIPanel_LeagueChestHelp);
REGISTER_PANEL("Kivo/UIPanel_LeagueChestReward", UIPanel_LeagueChestReward);
REGISTER_PANEL(UIPanel_LeagueChestSlot::kTemplate, UIPanel_LeagueChestSlot);
REGISTER_PANEL(UI_LeagueSearch_Item::kTemplate, UI_LeagueSearch_Item);
REGISTER_PANEL(UI_LeagueMember_Item::kTemplate, UI_LeagueMember_Item);
REGISTER_PANEL(UI_LeagueEvent_Item::kTemplate, UI_LeagueEvent_Item);
REGISTER_PANEL(UI_LeagueFlag_Item::kTemplate, UI_LeagueFlag_Item);

namespace LeaguePanelParts {

std::string Avatar(const std::string& profile) {
    return Text::IsBlank(profile) ? "Profile_picture_1" : profile;
}

Ref<UIPanel_League> OpenLeaguePanel() {
    Ref<PopupUIBase> panel;
    // The manager hands back the base type, so the cast gives an empty reference if the panel
    // under this key is of another class.
    if (UIManager::Instance()->TryGetUI(LeagueSystem::PanelKey, panel))
        return Ref<UIPanel_League>(dynamic_cast<UIPanel_League*>(&*panel));
    return {};
}

void RefreshLeaguePanel() {
    // Redrawing runs the window's show step again, so OnShowBegin has to bear being called
    // repeatedly while it is open. With no window open, nothing happens.
    if (const Ref<UIPanel_League> panel = OpenLeaguePanel())
        panel->OnShowBegin();
}

} // namespace LeaguePanelParts
