#pragma once

#include "game/goals/trade/FarmPanelData.h"

class Component_Kivo_DrawnObjectIcon;

// One order of the trade board: what is asked and what is paid, or the price of opening its slot.
class FarmPanel_CardSlot : public Component {
public:
    static void Build(PanelBuilder<FarmPanel_CardSlot>& ui);

    // `level` is the creature power that opens the slot, and `gems` the price of opening it sooner.
    void InfoSelf(int slotIndex, bool isOpen, int level, int gems);
    void Update() override;

private:
    void ShowOrder();
    void RefreshCoolDown();
    bool AsksForAd() const { return datas.Requested_Item_ID == "Icon_Ad"; }
    void Trade();
    void SendObjects(Action<> delivered);
    void FindObjects();
    void AskToBuy();

    Ref<SceneObject> openObj;
    Ref<SceneObject> closeObj;
    Ref<Component_Kivo_DrawnObjectIcon> openIcon_1;
    Ref<Component_Kivo_DrawnObjectIcon> openIcon_2;
    Ref<SceneObject> m_adIcon;
    Ref<Label> openLabel_1;
    Ref<Label> openLabel_2;
    Ref<Widget> openTradeButton;
    Ref<SceneObject> openGoButton;
    Ref<SceneObject> tradeObj;
    Ref<SceneObject> okObj;
    Ref<Label> completeLabel;
    Ref<Label> closeLabel;
    Ref<PriceButton> costButton;
    FarmEventBaseData datas;
    int index = 0;
    int cost = 0;
    float timer = 0;
};
