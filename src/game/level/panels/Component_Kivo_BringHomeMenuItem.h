/*
 * Keeps what a card offers, its price and the state of the pick. The menu reads the public fields
 * when it builds the save record and the purchase tracking, so a change of selection should go
 * through Event_Pressed, which also updates the count, the other cards and the saved record.
 */
#pragma once

#include "game/core/data/CurrencyID.h"
#include "game/economy/currency/Currencies.h"

class DrawnObject;
class MatchObjectDefinition;
class Rarity;
class Component_Kivo_DrawnObjectIcon;

// One card of the bring-home menu. Taking it charges its cost at once; putting it back refunds it.
class Component_Kivo_BringHomeMenuItem : public Component {
public:
    static void Build(PanelBuilder<Component_Kivo_BringHomeMenuItem>& ui);

    void SetInfo(Ref<DrawnObject> drawnObject, const Shared<MatchObjectDefinition>& definition, bool free, int count);
    void SetInfo_AD(const Shared<MatchObjectDefinition>& definition, int count);
    void Event_Pressed();
    bool TrySelectThisItem();
    void DeselectThisItem();
    void UpdateAffordability();
    // What the player is really charged: m_cost keeps its figure on a free card, so outside code
    // must ask here.
    int Cost() const { return m_free ? 0 : m_cost; }

    Ref<DrawnObject> m_drawnObjectInstance; // empty for a rolled reward
    Shared<MatchObjectDefinition> m_drawnObjectDef;
    CurrencyID m_currencyType = CurrencyID::Premium;
    bool m_free = false;
    bool m_selected = false;
    // Number of copies one pick brings home; the cost is not multiplied by it.
    int m_count = 1;
    // Set without m_selected, when the chest went into the inventory while the card was being
    // filled.
    bool m_victoryChestCollected = false;
    bool m_isVictoryChest = false;

private:
    void ShowNameAndRarity();
    void ShowPrice();
    bool IsNeededByHomeGoal() const;
    void SetVictoryChestInfo();
    void AutoCollectVictoryChest();
    void RefuseUnaffordable();
    void PlaySting();

    int m_cost = 0;
    // The charge of the pick, which putting it back refunds whole.
    Currencies::Receipt m_paid;
    Ref<Button> m_button;
    Ref<Component_Kivo_DrawnObjectIcon> m_drawnMainIcon;
    Ref<SceneObject> m_price;
    Ref<Label> m_labelName;
    Ref<Label> m_labelLevel;
    Ref<Label> m_labelDesc;
    Ref<Label> m_labelCost;
    Ref<Label> m_labelFree;
    Ref<Label> m_rarityLabel;
    Ref<Label> m_victoryChestTimedUnlock;
    Ref<Label> m_countLabel;
    Ref<Label> m_dragonNameLabel;
    Ref<SceneObject> m_labelVictoryChestCollected;
    Ref<SceneObject> m_iconCheckMark;
    Ref<SceneObject> m_goalNeeds;
};
