#pragma once

#include "game/core/data/CurrencyID.h"
#include "game/economy/shop/ShopCardList.h"

class CatalogItem;
class Component_Kivo_DrawnObjectIcon;
class MatchObjectDefinition;

// One card of the tabbed shop: an object with its price. The whole card is the buy button.
class CommonShopCardItem : public ShopTabCard {
public:
    static constexpr float kWidth = 300;
    static constexpr float kHeight = 470;

    template <class Card>
    static void BuildCard(PanelBuilder<Card>& ui) {
        ui->Layout(ui);
    }

    virtual void Event_Pressed() = 0;

    Ref<Button> m_cardButton;
    int CurrentCost = 0;

protected:
    virtual void CompletePurchase() = 0;

    void ShowObject(const Shared<MatchObjectDefinition>& object);
    void ShowPrice(CurrencyID currency, int cost);
    // Zero marks the card as sold out.
    void ShowQuantityLeft(int count);
    void TryBuy(const Shared<MatchObjectDefinition>& object, CurrencyID currency);

    // For the rows of a catalogue, which stars unlock.
    void ShowCatalogItem(const CatalogItem& item);
    void PressCatalogItem(const CatalogItem& item, const AudioClip& fanfare);

    void ReportFunnelStep(const std::string& step) const;

    Ref<PriceButton> m_price;
    std::string m_storeName; // For analytics; empty for a shop that reports no funnel.

private:
    void Layout(const UiNode& card);
    void ShowLock(const CatalogItem& item);
    void SetBadge(const std::string& text);

    Ref<Component_Kivo_DrawnObjectIcon> m_drawnShopItemIcon;
    Ref<Label> m_itemName, m_itemLevel, m_itemDesc, m_unlockStarCount, _quantityLeftLabel;
    Ref<SceneObject> _lockRow, _soldOutLabelGO, _tapToUnlock;
    // A purchase without a confirmation completes at once; the presses that follow it while its object is still
    // dropping into the camp belong to the same intent, so they buy nothing.
    static constexpr float kPurchaseShowSeconds = 0.6f;
    bool _purchaseInProgress = false;
    float _purchaseShownAt = 0;
};
