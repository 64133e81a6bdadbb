#pragma once

#include "game/ui/framework/PopupUIBase.h"

class Component_Kivo_PremiumMenuScrollItem;

// The real-money shop, with a tab each for gems, packs and cards.
class UIPanel_PremiumShop : public PopupUIBase {
public:
    static void Build(PanelBuilder<UIPanel_PremiumShop>& ui);
    void OnCreate() override;
    void InitPanel() override;
    void OnRefresh() override { RefreshAllMenuItems(); }
    void OnEnable() override;
    void OnDisable() override;
    void RefreshAllMenuItems();

private:
    void ShowSection(int section);

    Ref<TabBar> m_tabs;
    Ref<SceneObject> m_row;
    Ref<ScrollView> m_scrollView;
    Ref<Label> m_gems;
    std::vector<Ref<Component_Kivo_PremiumMenuScrollItem>> m_cards;
};

// Where the holder of lifetime cards claims each day's gems.
class UIPanel_CollectedGems : public PopupUIBase {
public:
    static void Build(PanelBuilder<UIPanel_CollectedGems>& ui);
    void OnCreate() override;
    void OnRefresh() override { RefreshCards(); }
    void RefreshCards();

private:
    void AddCard(const std::string& saveId, int gems);

    struct Line {
        std::string saveId;
        Ref<SceneObject> claim, collected, buy;
    };
    std::vector<Line> m_lines;
    Ref<SceneObject> m_list;
};
