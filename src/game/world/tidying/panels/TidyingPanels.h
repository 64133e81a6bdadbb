#pragma once

#include "game/ui/framework/PopupUIBase.h"

class UI_AutoSort;
class UI_AutoVoriv;
class UI_OrganizeProps;

// The popup with a tab for auto sort and one for auto merge.
class UIPanel_AutoSort : public PopupUIBase {
public:
    static void Build(PanelBuilder<UIPanel_AutoSort>& ui);

    void InitPanel() override;
    void ClickTabSort() { SelectTab(0); }
    void ClickTabVoriv() { SelectTab(1); }

private:
    void SelectTab(int index);

    Ref<TabBar> m_tabs;
    Ref<UI_AutoSort> _autoSort;
    Ref<UI_AutoVoriv> _autoVoriv;
};

// The popup of the props island, which offers auto merge alone.
class UIPanel_Organize_Props : public PopupUIBase {
public:
    static void Build(PanelBuilder<UIPanel_Organize_Props>& ui);

    void InitPanel() override;

private:
    Ref<UI_OrganizeProps> m_page;
};
