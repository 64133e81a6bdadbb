#pragma once

#include "game/ui/framework/PopupUIBase.h"

class UI_GiftReward_Item;

// The 3-day value pack: what each day pays, its lock or claim button, and the one purchase.
class UIPanel_SuperThreeDayPack : public PopupUIBase {
public:
    static void Build(PanelBuilder<UIPanel_SuperThreeDayPack>& ui);
    void OnCreate() override;
    void OnShowBegin() override;
    void Update() override;
    void RefreshBuyInfo();
    void ClickBuy();
    void ClickHelp();

    struct Day {
        Ref<SceneObject> rewards;
        std::vector<Ref<UI_GiftReward_Item>> slots;
        Ref<SceneObject> lock;
        Ref<Button> claim;
        Ref<Label> claimLabel;
    };

    Ref<Label> title, description, countDown, price;
    Ref<SceneObject> buyBtn;
    std::array<Day, 3> days;

private:
    void FillDay(int index, const std::vector<struct GiftReward>& items, bool canClaim, bool claimed);
    float m_tick = 1;
};
