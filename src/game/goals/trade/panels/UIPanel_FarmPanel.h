#pragma once

#include "game/core/data/GiftReward.h"
#include "game/ui/framework/PopupUIBase.h"

class Component_Kivo_DrawnObjectIcon;
class FarmPanel_CardSlot;

// One bonus pack on the trade board's progress bar.
class FarmPanel_BonusSlot : public Component {
public:
    static void Build(PanelBuilder<FarmPanel_BonusSlot>& ui);
    void SetInfo(const std::array<GiftReward, 2>& pack, int ordersNeeded, bool isPaid);

private:
    Ref<Widget> back;
    std::array<Ref<Component_Kivo_DrawnObjectIcon>, 2> m_icons;
    std::array<Ref<Label>, 2> m_counts;
    Ref<Label> m_ordersNeeded;
    Ref<SceneObject> okObj_1;
};

// The trade board: eight orders, two refresh buttons and the bonus packs of the window.
class UIPanel_FarmPanel : public PopupUIBase {
public:
    static constexpr const char* kTemplateKey = "KIVO/UIPanel_FarmPanel";

    static void Build(PanelBuilder<UIPanel_FarmPanel>& ui);
    static Ref<UIPanel_FarmPanel> FindOpen();

    void InitPanel() override;
    void OnRefresh() override;
    void Update() override;
    // Dims all but one part of the board: 1 the front orders, 2 the ad and egg orders, 3 the bonus packs.
    void OpenTip(int part);
    void EndTip() { OpenTip(0); }

private:
    void FillBonus();
    void FillLandMarks();
    void FillCards();
    void RefreshTimes();
    void PressRefresh(int button);

    Ref<Label> lbl_leftdownTime;
    Ref<Component_Kivo_DrawnObjectIcon> icon;
    std::array<Ref<Widget>, 5> m_landMarks;
    Ref<Slider> bonusSlider;
    std::vector<Ref<FarmPanel_BonusSlot>> bonusSlots;
    std::vector<Ref<FarmPanel_CardSlot>> cardSlots;
    std::array<Ref<Button>, 2> m_refreshButtons;
    std::array<Ref<Widget>, 3> m_tipParts;
    float timer = 0;
};
