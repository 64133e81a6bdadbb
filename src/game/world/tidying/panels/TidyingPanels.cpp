/*
 * Builds two popups and hands their work to page parts: one popup switches between a sort page and
 * a merge page, the other holds a single merge page. Build creates the parts that InitPanel then
 * sets up, so it has to come first.
 */
#include "game/world/tidying/panels/TidyingPanels.h"

#include "game/ui/framework/PopupUIBase.h"
#include "game/ui/framework/UIEnums.h"
#include "game/world/tidying/panels/TidyingViews.h"

REGISTER_PANEL("Kivo/UIPanel_AutoSort", UIPanel_AutoSort);
REGISTER_PANEL("Kivo/UIPanel_Organize_Props", UIPanel_Organize_Props);

void UIPanel_AutoSort::Build(PanelBuilder<UIPanel_AutoSort>& ui) {
    const UiNode body = ui.Dialog("UI/AutoSort/Title", &UIPanel_AutoSort::ClickCloseBtnEvent);
    ui->m_tabs = body.Tabs("Tabs", {"SceneUI/PremiumShop/QuickOrganizeTitle", "SceneUI/PremiumShop/QuickVorivTitle"},
                           &UIPanel_AutoSort::SelectTab);
    ui->_autoSort = AddPart<UI_AutoSort>(body, "SortPage");
    ui->_autoVoriv = AddPart<UI_AutoVoriv>(body, "MergePage");
}

void UIPanel_AutoSort::InitPanel() {
    PopupUIBase::InitPanel();
    SetCycleType(UICycleType::Destory);
    // Each page is given this popup as its parent, which it later hides or asks whether it is
    // closing.
    _autoSort->InitPanel(this);
    _autoVoriv->InitPanel(this);
    // Both pages are set up by now; selecting the first tab leaves just the sort page active.
    ClickTabSort();
}

// The tab bar and the pages change together here, so a click and a call from code end in the same
// state.
void UIPanel_AutoSort::SelectTab(int index) {
    m_tabs->Select(index);
    SetActive(_autoSort, index == 0);
    SetActive(_autoVoriv, index == 1);
}

void UIPanel_Organize_Props::Build(PanelBuilder<UIPanel_Organize_Props>& ui) {
    ui->m_page = AddPart<UI_OrganizeProps>(
        ui.Dialog("Obj/Name/Organize_Props/title", &UIPanel_Organize_Props::ClickCloseBtnEvent), "MergePage");
}

void UIPanel_Organize_Props::InitPanel() {
    PopupUIBase::InitPanel();
    SetCycleType(UICycleType::Destory);
    m_page->InitPanel(this);
}
