#pragma once

#include "game/events/versus/panels/UIPanel_FindTreasure.h"
#include "game/ui/widgets/GameUi.h"

// The gold pass's card on a score event's points tab: its title with the pass's rules, the button that buys it with
// its price, the mark that shows once it is bought, and the way to the tasks. The score event's tab and the weekly
// event's panel build the same card onto views of their own.
template <class View>
void BuildGoldPassCard(PanelBuilder<View>& ui, const UiNode& parent) {
    const UiNode pass = parent.Card("GoldPass").Gap(8).Width(500);
    const UiNode passTitle = pass.Row("Title").Gap(12);
    passTitle.Image("GoldPassIcon", "GoldPass_Icon", 70);
    ui->goldPassLabel = passTitle.Label("goldPassLabel").FontSize(30).MaxSize(300);
    passTitle.IconButton("GoldPassInfo", "Icon_Info", &View::ClickShowGoldPassInfoBtn, 60);
    const UiNode buy = pass.Button("buyBtnCollider", "", &View::ClickBuyGoldPassBtn, ButtonStyle::Orange);
    ui->buyBtnCollider = buy;
    const UiNode price = UiNode(buy).Row("buyCostContaienr").Gap(6);
    ui->buyCostContaienr = price;
    price.Image("GemIcon", "Icon_Gem", 46);
    ui->buyCostLabel = price.Number("buyCostLabel").FontSize(Theme::kBodyText);
    ui->alreadybuyLabel = pass.Label("alreadybuyLabel").Term("Script/Event_GoldenTicket_Bought").FontSize(30).Hidden();
    ui->showMissionLabel = pass.Button("showMission", "", &View::ClickShowMission, ButtonStyle::Blue).Scale(0.8f);
}

// The ten tiers of a score event's points tab in a sliding row under the bar that shows how far the points reach.
template <class View>
void BuildTierTrack(PanelBuilder<View>& ui, const UiNode& parent, int tiers) {
    ui->itemsSlider = parent.ProgressBar("itemsSlider", 1120, 24);
    ui->itemsSlider->label->Object()->SetActive(false);
    const UiNode track = parent.ScrollRow("scrollView", 440).Gap(10);
    ui->scrollView = track;
    for (int i = 0; i < tiers; ++i) {
        const auto item = AddPart<UI_FindTreasure_Item>(track, Concat("Tier", i + 1));
        item->tierLabel->SetText(ToText(i + 1));
        ui->ui_FindTreasure_Items.push_back(item);
    }
}
