#pragma once

#include "game/core/data/GiftReward.h"
#include "game/ui/framework/UIBase.h"

class Component_Kivo_DrawnObjectIcon;

// One pack on a card: a title, its rewards, and a buy button with the price. It neither buys nor counts: the panel
// that shows it passes the action of its button.
class UI_PushPack_CardItem : public UIBase {
public:
    static constexpr const char* TemplateKey = "Kivo/UI_PushPack_CardItem";
    static constexpr int kIconSlots = 4;
    enum State { Free = 0, Priced = 1, SoldOut = 2 };

    static void Build(PanelBuilder<UI_PushPack_CardItem>& ui);

    // A pack of the push-pack panel. A bought one shows a grey button that cannot be pressed.
    void SetCardItem(bool isBuy, const std::vector<GiftReward>& giftRewards, Action<> clickBuyBtn);
    void SetCardCost(const std::string& cost, const std::string& title);

    // A pack of the ticket shop: tickets and gems, bought up to `limit` times (0 without limit).
    void SetCardItem(const std::string& saveId, int ticketNum, int gemNum, int limit, Action<> clickBuyBtn);
    void SetCardCost(const std::string& cost);
    void RefreshMysteryBoxPack();

    void OnBtnBuyClicked();

    Ref<Label> titleLabel;
    Ref<Button> buyBtn;
    Ref<Label> costLabel;
    std::vector<Ref<Component_Kivo_DrawnObjectIcon>> icons;
    std::vector<Ref<Label>> countLabels;

    Action<> clickAction;
    std::string saveId;
    int limit = 0;
    State state = Priced;

private:
    void SetBuyable(bool buyable);
    int Bought() const;
};
