/*
 * Draws a pack card and keeps the action its owner passes for the buy button. It is filled in one
 * of two ways: from a reward list with a bought flag, or from ticket and gem numbers with a limit
 * checked against a stored count. In the second way the card's state decides whether a later price
 * may replace the button's text, so the item must be set before its cost.
 */
#include "game/economy/offers/panels/UI_PushPack_CardItem.h"

#include "game/economy/gifts/panels/UI_CumulativePoint.h"
#include "game/persistence/service/CampKeys.h"
#include "game/ui/helpers/UIGlobal.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/ui/widgets/Component_Kivo_DrawnObjectIcon.h"
#include "game/ui/widgets/GameUi.h"

REGISTER_PANEL(UI_PushPack_CardItem::TemplateKey, UI_PushPack_CardItem);

void UI_PushPack_CardItem::Build(PanelBuilder<UI_PushPack_CardItem>& ui) {
    ui.AsColumn().Size(400, 520).Background("Theme_Card").Padding(18, 20).Gap(8).Align(Side::Top);
    ui->titleLabel = ui.Heading("", "Title").FontSize(36).Size(360, 52).OneLine();
    const UiNode rewards = ui.Grid("Rewards", 2).Gap(8);
    for (int i = 0; i < kIconSlots; ++i) {
        const UiNode slot = rewards.Slot(Concat("Reward", i), 150);
        const Ref<Component_Kivo_DrawnObjectIcon> icon = GameUi::Icon(slot, "Icon", 110);
        ui->icons.push_back(icon);
        ui->countLabels.push_back(slot.Number("Count").FontSize(32).Anchor(Side::BottomRight, -10, 4));
        // The icon is captured, not the index, so a tap tells about whatever object the icon shows
        // at that moment.
        slot.OnClick([icon] {
            if (icon && icon->HasDrawnObject())
                UIGlobal::ShowDrawnObjectInfoWindow(icon->PrefabNameOfDrawnObject());
        });
    }
    ui.Spacer();
    const UiNode buy = ui.Button("Buy", "", &UI_PushPack_CardItem::OnBtnBuyClicked, ButtonStyle::Blue).Width(300);
    ui->buyBtn = buy;
    ui->costLabel = buy;
    UI_CumulativePoint::AddTo(buy);
}

void UI_PushPack_CardItem::SetCardItem(bool isBuy, const std::vector<GiftReward>& giftRewards, Action<> clickBuyBtn) {
    // A pack of fewer rewards than the card has places shows no empty boxes for the rest.
    for (size_t i = 0; i < icons.size(); ++i) {
        // The icon's parent is the slot, so hiding it takes the count label along. Rewards past
        // the fourth are not shown.
        icons[i]->Object()->Parent()->SetActive(i < giftRewards.size());
        if (i >= giftRewards.size())
            continue;
        icons[i]->Show(UIGlobal::GetGiftRewardShowPrefabName(giftRewards[i].name));
        countLabels[i]->SetText(UIGlobal::GetGiftRewardShowCount(giftRewards[i].name, giftRewards[i].num));
    }
    clickAction = std::move(clickBuyBtn);
    SetBuyable(!isBuy);
}

void UI_PushPack_CardItem::SetCardCost(const std::string& cost, const std::string& title) {
    costLabel->SetText(cost);
    titleLabel->SetText(title);
}

void UI_PushPack_CardItem::SetCardItem(const std::string& id, int ticketNum, int gemNum, int packLimit,
                                       Action<> clickBuyBtn) {
    countLabels[0]->SetText(ToText(ticketNum));
    countLabels[1]->SetText(ToText(gemNum));
    clickAction = std::move(clickBuyBtn);
    saveId = id;
    limit = packLimit;
    // saveId and limit are stored first because Bought reads saveId. With a limit of 3, a count of
    // 2 can still be bought and 3 is sold out; 0 never looks at the count, and a negative limit is
    // sold out at once.
    if (limit == 0 || (limit > 0 && Bought() < limit)) {
        SetBuyable(true);
        state = gemNum != 0 ? Priced : Free;
        if (state == Free)
            costLabel->SetText(ScriptLocalization::Get("Script/FreeExclamation"));
    } else {
        state = SoldOut;
        SetBuyable(false);
        costLabel->SetText(ScriptLocalization::Get("Misc/SOLDOUT"));
    }
}

void UI_PushPack_CardItem::SetCardCost(const std::string& cost) {
    // Keeps the free and sold-out texts from being overwritten by a price that comes later.
    if (state == Priced)
        costLabel->SetText(cost);
}

void UI_PushPack_CardItem::RefreshMysteryBoxPack() {
    // Reads the stored count again with the saveId and limit of the last ticket item, so that one
    // must have been set before.
    SetBuyable(limit == 0 || (limit > 0 && Bought() < limit));
}

void UI_PushPack_CardItem::OnBtnBuyClicked() {
    if (clickAction)
        clickAction();
}

void UI_PushPack_CardItem::SetBuyable(bool buyable) {
    GameUi::SetStyle(buyBtn, buyable ? UIBtnType::Blue : UIBtnType::Grey);
    buyBtn->SetInteractable(buyable);
}

int UI_PushPack_CardItem::Bought() const {
    return CampKeys::GetInt(saveId, 0, CampKeys::From::KeyValueStore);
}
