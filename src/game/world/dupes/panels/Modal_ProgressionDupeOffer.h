#pragma once

#include "game/ui/dialogs/ModalDialogDefinition.h"
#include "game/ui/framework/PopupUIBase.h"

class Component_Kivo_DrawnObjectIcon;
class DrawnObject;
class MatchObjectDefinition;

// Opens the offer of the duplicate in a glass case, for gems or for an ad.
struct UIPanelData_ProgressionDupeOffer : ModalDialogDefinition {
    UIPanelData_ProgressionDupeOffer(Ref<DrawnObject> glassCase, std::string itemInCase)
        : UIPanelData_ProgressionDupeOffer(false, glassCase, std::move(itemInCase)) {}
    UIPanelData_ProgressionDupeOffer(bool isAD, Ref<DrawnObject> glassCase, std::string itemInCase)
        : ModalDialogDefinition(isAD ? "Kivo/UIPanel_DupeAD" : "Kivo/UIPanel_ProgressionDupe"),
          glassCase(glassCase),
          itemInCase(std::move(itemInCase)) {}

    Ref<DrawnObject> glassCase;
    std::string itemInCase;
};

// Sells the copy in a glass case for gems, for as long as the case lasts.
class Modal_ProgressionDupeOffer : public PopupUIBase {
public:
    static void Build(PanelBuilder<Modal_ProgressionDupeOffer>& ui);

    void InitFromDefinition(const Shared<ModalDialogDefinition>& definition) override;
    void Update() override;

    void OnPurchase();
    void Hide();

private:
    int Cost() const;

    Ref<DrawnObject> glassCase;
    std::string timerId;
    Shared<MatchObjectDefinition> matchObjectDefinition;

    Ref<Component_Kivo_DrawnObjectIcon> m_icon;
    Ref<Label> m_description;
    Ref<Label> getNowLabel;
    Ref<Label> disappearsInLabel;
    Ref<Label> m_timeLeft;
    Ref<Slider> m_progress;
    Ref<PriceButton> m_buy;
};
