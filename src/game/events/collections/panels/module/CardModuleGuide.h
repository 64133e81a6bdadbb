#pragma once

#include "game/events/collections/panels/module/CardModulePanel.h"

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
    // The labels of each page: its title, then its lines; the same labels by their names below.
    std::vector<std::vector<Ref<Label>>> tipLabels;
    Ref<Label> t_Tip1_Title, t_Tip1_Desc1, t_Tip1_Desc2, t_Tip1_Desc3;
    Ref<Label> t_Tip2_Title, t_Tip2_Desc1, t_Tip2_Desc2, t_Tip2_Desc3;
    Ref<Label> t_Tip3_Title, t_Tip3_Desc1, t_Tip3_Desc2, t_Tip3_Desc3, t_Tip3_Desc4, t_Tip3_Desc5, t_Tip3_Desc6;
    Ref<Label> t_Tip4_Title, t_Tip4_Desc1, t_Tip4_Desc2, t_Tip4_Desc3;
    Ref<Label> t_Tip5_Title, t_Tip5_Desc1, t_Tip5_Desc2, t_Tip5_Desc3, t_Tip5_Desc4, t_Tip5_Desc5, t_Tip5_Desc6;
    Ref<Label> t_Tip6_Title, t_Tip6_Desc1, t_Tip6_Desc2, t_Tip6_Desc3;

    // The keys of each page's labels, in the order of the labels.
    static const std::vector<std::vector<std::string>>& TipKeys();

private:
    void InitPageView();
    Routine ReturnToPage(int index);

    float m_width = 0;
};

} // namespace Activity::CollectCard
