#pragma once

#include "game/ui/framework/OxaUIBase.h"

class DrawnObject;
class PremiumCurrencyPackDefinition;

NAMED_ENUM(GeneralPackPanelType, GeneralPack_fogChest = 0, GeneralPack_shopPack_1, GeneralPack_shopPack_2,
           GeneralPack_shopPack_4, GeneralPack_findTreasure, GeneralPack_crazyVoriv, GeneralPack_tumlinsBook,
           GeneralPack_wonderOfferGift, GeneralPack_sales_OnePack, GeneralPack_sales_Increment);

// What the popup that sells any one pack shows: the kind of offer, its texts, the pack and how long it is on offer. A
// rule opens the popup by its template name and fills it through `Fill` as it shows; the popup gives its `Filler` as
// the program starts.
struct GeneralPackOffer {
    static constexpr const char* kPanelKey = "Kivo/GeneralPackPanel";

    GeneralPackPanelType type = GeneralPackPanelType::GeneralPack_fogChest;
    std::string title;
    std::string tip;
    Shared<PremiumCurrencyPackDefinition> pack;
    bool isCountdown = false;
    TimeSpan leftTime;
    // The board object that makes the offer, if one does.
    Ref<DrawnObject> clicked;
    std::string offerText;
    // The id that the sale is delivered under, where it is not the pack's own.
    std::string saveId;

    using Filling = std::function<bool(Ref<Oxa::UI::UIBase> shown, const GeneralPackOffer& offer)>;
    // Fills the panel just shown with the offer; false when it is not the pack popup.
    static bool Fill(Ref<Oxa::UI::UIBase> shown, const GeneralPackOffer& offer) {
        return Filler() && Filler()(shown, offer);
    }
    // How the popup fills itself with an offer.
    static Filling& Filler() {
        static Filling filling;
        return filling;
    }
};
