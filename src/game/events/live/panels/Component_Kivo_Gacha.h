#pragma once

#include "game/ui/framework/PopupUIBase.h"

class Component_Kivo_DrawnObjectIcon;
class PriceButton;

// The live event's gacha: four chest sizes for gems, each with its cost, the event currency it returns, its chest and
// two of its prizes. Its buttons close it and pull through the gacha's rules.
class Component_Kivo_Gacha : public PopupUIBase {
public:
    static constexpr int kTierCount = 4;

    static void Build(PanelBuilder<Component_Kivo_Gacha>& ui);

    void InitPanel() override;
    void InitFromDefinition(const Shared<ModalDialogDefinition>& definition) override;
    void Update() override;
    void OnSmallGachaClicked();
    void OnMediumGachaClicked();
    void OnLargeGachaClicked();
    void OnExtraLargeGachaClicked();
    void Hide();

    struct Card {
        Ref<PriceButton> cost;
        Ref<Label> currency;
        Ref<Component_Kivo_DrawnObjectIcon> chest;
        std::array<Ref<Component_Kivo_DrawnObjectIcon>, 2> rewards;
    };

    Ref<Label> titleLabel;
    Ref<Label> chanceLabel;
    std::array<Card, kTierCount> cards;
    int smallGachaCost = 0;

private:
    void Pull(int level);
};

// A label that counts down to the gacha's next free pull.
class Component_Kivo_GachaCountdown : public Component {
public:
    void Update() override;
};

// Shows its object while the smallest pull is free.
class Component_Kivo_GachaFree : public Component {
public:
    void Update() override;

    Ref<SceneObject> container;
};
