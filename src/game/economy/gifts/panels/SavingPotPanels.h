#pragma once

#include "game/economy/gifts/SavingPotManager.h"
#include "game/ui/framework/PopupUIBase.h"

class Slider;

// The pot: what it holds against its two marks, the time its window has left, and the buy button.
class UIPanel_SavingPot : public PopupUIBase {
public:
    static void Build(PanelBuilder<UIPanel_SavingPot>& ui);
    void OnShowBegin() override;
    void Update() override;
    void ClickBuy();
    void ClickHelp();

    Ref<Label> title, description, valueLabel, canBuyLabel, maxLabel, timeLabel, priceLabel;
    Ref<Slider> progress;
    Ref<SceneObject> buyButton;
    Ref<SceneObject> notYetMarker;

private:
    void RefreshValue();
    PotType m_type = PotType::none;
    int m_payID = 15;
    int m_maxValue = 300;
    float m_tick = 1;
};

// How the pot fills.
class UIPanel_SavingPotTutor : public PopupUIBase {
public:
    static void Build(PanelBuilder<UIPanel_SavingPotTutor>& ui);
};
