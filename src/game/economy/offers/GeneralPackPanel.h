#pragma once

#include "game/core/patterns/Singleton.h"
#include "game/ui/dialogs/ModalDialogDefinition.h"
#include "game/ui/framework/PopupUIBase.h"

class DrawnObject;
class PremiumCurrencyPackDefinition;

// TODO(offer-packs): not built yet.

NAMED_ENUM(GeneralPackPanelType, GeneralPack_fogChest = 0, GeneralPack_shopPack_1, GeneralPack_shopPack_2,
           GeneralPack_shopPack_4)

// The popup that sells any one pack.
class GeneralPackPanel : public PopupUIBase {
public:
    void SetDefinition(GeneralPackPanelType, const std::string& /*titleText*/, const std::string& /*tipText*/,
                       const Shared<PremiumCurrencyPackDefinition>&, bool /*isCountdown*/, TimeSpan /*leftTime*/,
                       Ref<DrawnObject> /*clickObj*/ = {}, const std::string& /*offerText*/ = {}) {}

    std::vector<std::string> levelInfoText;
};

// Grants what that popup sells.
class GeneralPackManager : public SingletonClass<GeneralPackManager> {
public:
    void AddOtherRewardsToEvent(const std::string&, int) {}
    void OnPaySuccessAction(const Shared<PremiumCurrencyPackDefinition>&) {}
};

// Opens the offer of the duplicate in a glass case, for gems or for an ad.
struct UIPanelData_ProgressionDupeOffer : ModalDialogDefinition {
    UIPanelData_ProgressionDupeOffer(bool isAD, Ref<DrawnObject> glassCase, std::string itemInCase)
        : ModalDialogDefinition(isAD ? "Kivo/UIPanel_DupeAD" : "Kivo/UIPanel_ProgressionDupe"),
          glassCase(glassCase),
          itemInCase(std::move(itemInCase)) {}

    Ref<DrawnObject> glassCase;
    std::string itemInCase;
};
