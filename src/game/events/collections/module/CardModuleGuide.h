#pragma once

#include "game/events/collections/module/CardModulePanel.h"

class Button;

namespace Activity::CollectCard {

class PageView;

// The album's rules on six pages, swiped or picked with the page buttons, with a dot for the page shown and
// illustrations that pop in one after another.
class UIPanel_CollectCardGuide : public CardModulePanel {
public:
    static constexpr int kPages = 6;

    static void Build(PanelBuilder<UIPanel_CollectCardGuide>& ui);
    std::string ClassName() const override { return "UIPanel_CollectCardGuide"; }
    void InitPanel() override;
    void RefreshDefault() override { RefreshPanel(); }
    void RefreshPanel();
    void TweenPage(int index);
    Routine GuideAnim();
    void LateUpdate() override;

    Ref<Button> btn_Close;
    Ref<PageView> pageView;
    Ref<ScrollView> scrollRect;
    std::vector<Ref<Widget>> pages;
    std::vector<Ref<SceneObject>> animObjects;
    std::vector<Ref<Button>> btn_ChangePages;
    std::vector<Ref<SceneObject>> lightDots;
    // The labels of each page: its title, then its lines.
    std::vector<std::vector<Ref<Label>>> tipLabels;

    // The keys of each page's labels, in the order of the labels.
    static const std::vector<std::vector<std::string>>& TipKeys();

private:
    void InitPageView();
    Routine ReturnToPage(int index);

    float m_width = 0;
};

} // namespace Activity::CollectCard
