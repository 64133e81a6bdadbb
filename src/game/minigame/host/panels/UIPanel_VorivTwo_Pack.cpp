/*
 * Shows a pack that is paid for with real money and starts its purchase. OnShowUI takes the pack's
 * config from the panel data, builds the purchase definition from it, and sorts the rewards into a
 * gem count, an energy count and a row of item tiles made from a registered template. Buy hands
 * that same definition to billing, so it depends on OnShowUI having had a config.
 */
#include "game/minigame/host/panels/UIPanel_VorivTwo_Pack.h"

#include "game/economy/catalog/PremiumCurrencyPackDefinition.h"
#include "game/economy/purchase/Billing.h"
#include "game/minigame/engine/VorivController.h"
#include "game/minigame/engine/VorivItemConfig.h"
#include "game/minigame/host/AssetSystem.h"
#include "game/minigame/host/VorivTwoEnergy.h"
#include "game/ui/framework/UIManager.h"

using namespace MiniGame::VorivTwo;

REGISTER_PANEL("Vgui/UIPanel_VorivTwo_Pack", UIPanel_VorivTwo_Pack);
REGISTER_TEMPLATE(VorivTwoUI_Pack_Item::kTemplate, VorivTwoUI_Pack_Item::Build);

void VorivTwoUI_Pack_Item::Build(Ref<SceneObject> root) {
    MakePanelRoot(root);
    const Ref<VorivTwoUI_Pack_Item> item = root->AddComponent<VorivTwoUI_Pack_Item>();
    const UiNode slot = UiNode(root, item).Slot("Slot", 150);
    item->itemRoot = slot.Box("ItemRoot", 120, 120);
    item->txt_count = slot.Number("Count").FontSize(30).Anchor(Side::BottomRight, -8, 4);
}

void VorivTwoUI_Pack_Item::SetCard(const RewardPackItem& reward) {
    rewardPackItem = reward;
    const std::string shown = reward.ShowPrefabName();
    // The icon is replaced only when the reward's display prefab changes; the count below is
    // written every time, so a reward of 5 reads x5.
    if (!selectShowItemGO || lastShowItemPrefab != shown) {
        if (selectShowItemGO)
            Destroy(selectShowItemGO);
        selectShowItemGO = AssetSystem::ShowIcon(shown, itemRoot, 110);
        lastShowItemPrefab = shown;
    }
    txt_count->SetText(Format("x{0}", reward.Num));
}

void UIPanel_VorivTwo_Pack::Build(PanelBuilder<UIPanel_VorivTwo_Pack>& ui) {
    ui.Mask({}, "MaskGroup", "MaskBtn");
    const UiNode body = ui.Sheet("MainGroup", "Obj/VorivTwo/Pack/Title", &UIPanel_VorivTwo_Pack::Hide, 900);
    body.Image("Picture", Picture("VorivTwoPack"), 180);
    ui->txt_Title = body.Up().Find("Ribbon/Title").Object()->GetComponent<Label>();
    ui->btn_Close = body.Up().Find("Close").Object();
    ui->txt_offer = body.Text("Obj/VorivTwo/Pack/Offer", "Offer");
    const UiNode currencies = body.Row("Currencies").Gap(40);
    const UiNode gems = currencies.Pill("Gems").AsRow().Gap(8);
    gems.Image("GemsIcon", Picture("VorivTwoGems"), 64);
    ui->txt_Gems = gems.Number("GemsCount").FontSize(40);
    const UiNode energy = currencies.Pill("Energy").AsRow().Gap(8);
    energy.Image("EnergyIcon", Picture("VorivTwoEnergy"), 64);
    ui->txt_Energy = energy.Number("EnergyCount").FontSize(40);
    ui->itemRoot = body.Row("Items").Gap(12);
    const UiNode buy = body.PriceButton("Buy", &UIPanel_VorivTwo_Pack::Buy, ButtonStyle::Green);
    ui->btn_Buy = buy;
    ui->txt_Cost = Ref<PriceButton>(buy)->amount;
}

void UIPanel_VorivTwo_Pack::Hide() {
    UIManager::Instance()->HideUI(this);
}

Routine UIPanel_VorivTwo_Pack::OnShowUI() {
    if (const auto record = UIPanelData.As<UIPanelData_VorivTwo_Pack>())
        packConfig = record->packConfig;
    if (packConfig) {
        // The definition takes the config's whole reward list, including rewards that get no tile
        // below.
        packDefinition = PremiumCurrencyPackDefinition::Create(kSaveId, ToText(packConfig->pay_id),
                                                               packConfig->rewardPackItems, 0, 0);
        // The panel can be shown more than once, and the tiles of the last showing would otherwise
        // stand beside the new ones.
        for (const Ref<VorivTwoUI_Pack_Item>& item : itemList)
            if (item)
                Destroy(item->Object());
        itemList.clear();
        // A pack without gems or energy never reaches the matching branch below, so both counts
        // start at 0 instead of keeping the last pack's numbers.
        txt_Gems->SetText("0");
        txt_Energy->SetText("0");
        for (const RewardPackItem& reward : packConfig->rewardPackItems) {
            if (reward.Name == "gems") {
                txt_Gems->SetText(ToText(reward.Num));
            } else if (reward.Name == VorivTwoEnergy::kCurrencyName) {
                txt_Energy->SetText(ToText(reward.Num));
            } else if (VorivItemConfig::Find(reward.ShowPrefabName())) {
                const Ref<VorivTwoUI_Pack_Item> item = Templates::Instantiate(VorivTwoUI_Pack_Item::kTemplate, itemRoot)
                                                           ->GetComponent<VorivTwoUI_Pack_Item>();
                item->SetCard(reward);
                itemList.push_back(item);
            }
        }
        Billing::ShowPrice(txt_Cost, packConfig->pay_id);
    }
    co_await VguiPanelBase::OnShowUI();
}

void UIPanel_VorivTwo_Pack::Buy() {
    // No config has been received yet, so there is nothing to buy.
    if (!packDefinition)
        return;
    // The panel is hidden from the purchase callback and not at the press, so it stays up while
    // billing is at work.
    Billing::TryMakePurchase(packDefinition, Bind(this, [this](Shared<BillingDataBase>) { Hide(); }));
}
