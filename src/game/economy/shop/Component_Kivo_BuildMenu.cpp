/*
 * Fills the build tab and counts its badges from the same filtered rows, so that cards and badges
 * follow one rule about what the current place offers.
 */
#include "game/economy/shop/Component_Kivo_BuildMenu.h"

#include "game/core/play/PlayState.h"
#include "game/economy/catalog/CatalogItem.h"
#include "game/economy/shop/UberShopSystem.h"
#include "game/ui/animation/Component_Kivo_UITransition.h"
#include "game/ui/dialogs/ModalGenericDefinitions.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/text/ScriptLocalization.h"

std::vector<Shared<BuildMenu_ItemDefinition>> Component_Kivo_BuildMenu::OfferedRows() {
    // Filters a copy, since MenuItemDefinitions has to keep the rows of both the home and the
    // level menu.
    auto rows = MenuItemDefinitions;
    std::erase_if(rows, [atHome = PlayState::InAHomeArea()](const auto& row) {
        return !row->ObjectDef || !(atHome ? row->ShowInHomeMenu : row->ShowInLevelMenu);
    });
    return rows;
}

void Component_Kivo_BuildMenu::TriggerBuildMenu() {
    // Cards are created when the tab is empty and otherwise only refreshed; HideBuildMenu empties
    // it, so the next opening filters and sorts afresh.
    if (Tab.cards.empty())
        AddAllMenuItems();
    else
        UpdateAllMenuItems();
    OnShown.Raise();
}

void Component_Kivo_BuildMenu::AddAllMenuItems() {
    auto rows = OfferedRows();
    std::ranges::stable_sort(rows, [](const auto& a, const auto& b) { return a->ComesBefore(*b); });
    Tab.Clear();
    for (const auto& row : rows)
        Tab.Add("KIVO/UI_ShopCard_BuildItem", row->PrefabName())->ShowBuildRow(row);
}

void Component_Kivo_BuildMenu::RefreshBuildCountButtonAndPips() {
    // Outside a level or the home the counts keep their last values and no event is raised.
    if (!PlayState::InLevelOrHome())
        return;
    ShopPipTally tally;
    for (const auto& row : OfferedRows())
        tally.Count(*row);
    IsBuildShopActive = tally.visible > 0;
    BuildShopCanAffordCount = tally.affordable;
    BuildShopReadyToUnlockCount = tally.ready;
    UberShopSystem::OnCountsChanged.Raise();
}

void Component_Kivo_BuildMenu::ShowNoBuilders() {
    UIManager::Show(ModalGeneric1ButtonDefinition::Presets::Simple1Button(
        ScriptLocalization::Get("Script/Dialog_NoBuilders_Title"),
        ScriptLocalization::Get("Script/Dialog_NoBuilders_Body")));
}
