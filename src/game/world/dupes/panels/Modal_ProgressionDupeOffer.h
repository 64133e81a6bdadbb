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

class TimerData;

// A popup that offers the copy in one glass case on the board, for as long as the case's timer runs.
class ProgressionDupePopup : public PopupUIBase {
protected:
    // Takes the case and the definition of its item from an offer request; null for any other request.
    Shared<UIPanelData_ProgressionDupeOffer> TakeOffer(const Shared<ModalDialogDefinition>& definition);
    // The case's timer, null once it is gone.
    Shared<TimerData> CaseTimer() const;

    Ref<DrawnObject> glassCase;
    std::string timerId;
    Shared<MatchObjectDefinition> matchObjectDefinition;
};

// Sells the copy in a glass case for gems, for as long as the case lasts.
class Modal_ProgressionDupeOffer : public ProgressionDupePopup {
public:
    static void Build(PanelBuilder<Modal_ProgressionDupeOffer>& ui);

    void InitFromDefinition(const Shared<ModalDialogDefinition>& definition) override;
    void Update() override;

    void OnPurchase();
    void Hide();

private:
    int Cost() const;

    Ref<Component_Kivo_DrawnObjectIcon> m_icon;
    Ref<Label> m_description;
    Ref<Label> getNowLabel;
    Ref<Label> disappearsInLabel;
    Ref<Label> m_timeLeft;
    Ref<Slider> m_progress;
    Ref<PriceButton> m_buy;
};
