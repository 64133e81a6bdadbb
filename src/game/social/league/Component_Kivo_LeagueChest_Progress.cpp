/*
 * Builds the floating chest template and decides where a tap leads. OnClick tests in a fixed
 * order: too little power opens the warm-up, a system that has not started is only started, and
 * otherwise the league window opens.
 */
#include "game/social/league/Component_Kivo_LeagueChest_Progress.h"

#include "game/social/league/LeagueSystem.h"
#include "game/ui/framework/UIManager.h"

void Component_Kivo_LeagueChest_Progress::SetItemIcon(const std::string& itemId) {
    // Kept even while no image is attached, so the requested id is not lost.
    requestedItemIcon = itemId;
    if (itemIcon)
        itemIcon->picture = itemId;
}

void Component_Kivo_LeagueChest_Progress::OnClick() {
    const auto league = LeagueSystem::Instance();
    if (!league->PowerEnoughToOpenLeague())
        return UIManager::Instance()->OpenUIPanel("Kivo/UIPanel_LeagueWarmup", UIShowLayer::Popup);
    if (!league->isInitSystem)
        return league->InitSystem();
    // Raised before the window opens, so the flag is already set while it is being shown.
    league->isFroceOpenChest = true;
    UIManager::Instance()->OpenUIPanel(LeagueSystem::PanelKey, UIShowLayer::Normal);
}

namespace {

void BuildChestIcon(Ref<SceneObject> root) {
    MakePanelRoot(root);
    const UiNode holder = UiNode(root).Size(200, 200);
    const auto chest = holder.Add<Component_Kivo_LeagueChest_Progress>();
    holder.Image("Glow", "Glow", 240);
    const UiNode button =
        holder.Box("ItemIcon", 180, 180).OnClick(Bind(chest, &Component_Kivo_LeagueChest_Progress::OnClick));
    chest->itemIcon = button.Image("Icon", "Salon_Box_1", 180);
}

} // namespace

REGISTER_TEMPLATE("Kivo/InWorld/WorldUI_LeagueChest_Progress", BuildChestIcon);
