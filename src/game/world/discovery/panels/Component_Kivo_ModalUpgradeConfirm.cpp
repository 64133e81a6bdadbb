/*
 * Asks the player to confirm an upgrade and reports the answer through one of two callbacks. The
 * definition carries the two tiers, the bonus, the price and the callbacks; Build lays out the
 * widgets and InitFromDefinition fills them from it. The panel spends and upgrades nothing itself:
 * OnConfirm and OnClose each close it and then run the callback kept for that answer.
 */
#include "game/world/discovery/panels/Component_Kivo_ModalUpgradeConfirm.h"

#include "game/core/data/CurrencyID.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/ui/widgets/Component_Kivo_DrawnObjectIcon.h"
#include "game/ui/widgets/GameUi.h"
#include "game/world/definitions/MatchObjectDefinition.h"

namespace {

constexpr const char* kUpgradePanel = "Kivo/UIPanel_UpgradeConfirm";

// Hands the card's widgets back through the three references, so that one layout serves both the
// From and the To fields. The texts stay empty until ShowTier.
void BuildTierCard(const UiNode& parent, const std::string& name, Ref<Component_Kivo_DrawnObjectIcon>& icon,
                   Ref<Label>& title, Ref<Label>& level) {
    const UiNode card = parent.Card(name).Width(320).Gap(4);
    icon = GameUi::Icon(card, "Icon", 170);
    title = card.Small("", "Name");
    level = card.Small("", "Level");
}

void ShowTier(const Shared<MatchObjectDefinition>& tier, Ref<Component_Kivo_DrawnObjectIcon> icon, Ref<Label> title,
              Ref<Label> level) {
    icon->Show(tier->PrefabName, true);
    title->SetText(tier->Name());
    level->SetText(Format(ScriptLocalization::Get("Script/ObjectLevelLabel_WithNumber"), tier->ItemLevel));
}

} // namespace

REGISTER_PANEL(kUpgradePanel, Component_Kivo_ModalUpgradeConfirm);

UpgradeConfirmationDefinition::UpgradeConfirmationDefinition(const Shared<MatchObjectDefinition>& fromDefinition,
                                                             const Shared<MatchObjectDefinition>& toDefinition,
                                                             const Shared<MatchObjectDefinition>& bonusItem,
                                                             int bonusQuantity, int upgradeCost)
    : ModalDialogDefinition(kUpgradePanel),
      FromDefinition(fromDefinition),
      ToDefinition(toDefinition),
      BonusItem(bonusItem),
      BonusQuantity(bonusQuantity),
      UpgradeCost(upgradeCost) {}

void Component_Kivo_ModalUpgradeConfirm::Build(PanelBuilder<Component_Kivo_ModalUpgradeConfirm>& ui) {
    const UiNode body = ui.TitledDialog(&Component_Kivo_ModalUpgradeConfirm::OnClose);
    ui->titleLabel = ui.Find("Title");
    ui->descLabel = body.Text("");
    const UiNode tiers = body.Row("Tiers");
    BuildTierCard(tiers, "From", ui->FromItem, ui->FromDescription, ui->FromLevel);
    tiers.Image("Arrow", "Arrow_Green", 70).Rotate(90);
    BuildTierCard(tiers, "To", ui->ToItem, ui->ToDescription, ui->ToLevel);

    const UiNode bonus = body.Row("Bonus");
    ui->bounsLabel = bonus.Label("Heading").Tint(Theme::kGood);
    ui->BonusItem = GameUi::Icon(bonus, "Icon", 90);
    ui->BonusDescription = bonus.Label("Description");

    const Ref<PriceButton> confirm = body.PriceButton("Confirm", &Component_Kivo_ModalUpgradeConfirm::OnConfirm);
    // Only the currency's picture is set here; the amount differs with each definition and is
    // written later through UpgradeCostLabel.
    confirm->SetPrice("", GameUi::CurrencyPicture(CurrencyID::Premium));
    ui->UpgradeCostLabel = confirm->amount;
}

void Component_Kivo_ModalUpgradeConfirm::InitPanel() {
    PopupUIBase::InitPanel();
    // A press on the mask counts as declining, just as the close button does.
    SetMaskAction(&Component_Kivo_ModalUpgradeConfirm::OnClose);
}

void Component_Kivo_ModalUpgradeConfirm::InitFromDefinition(const Shared<ModalDialogDefinition>& def) {
    const auto upgrade = def.As<UpgradeConfirmationDefinition>();
    // A definition of another kind leaves the texts and both callbacks as they were.
    if (!upgrade)
        return;
    ShowTier(upgrade->FromDefinition, FromItem, FromDescription, FromLevel);
    ShowTier(upgrade->ToDefinition, ToItem, ToDescription, ToLevel);
    // Both are needed: an item with a quantity of 0 shows no bonus, and without an item there is
    // no name or prefab to read.
    const bool hasBonus = upgrade->BonusItem && upgrade->BonusQuantity > 0;
    // The heading's parent is the whole bonus row, so this one switch takes the icon and the
    // description with it.
    bounsLabel->Object()->Parent()->SetActive(hasBonus);
    if (hasBonus) {
        BonusItem->Show(upgrade->BonusItem->PrefabName, true);
        BonusDescription->SetText(Format("{0} x{1}", upgrade->BonusItem->Name(), upgrade->BonusQuantity));
    }
    UpgradeCostLabel->SetText(ToText(upgrade->UpgradeCost));
    _onPurchaseConfirmed = upgrade->ConfirmCallback;
    _onPurchaseDeclined = upgrade->CloseCallback;
    OnRefresh();
}

void Component_Kivo_ModalUpgradeConfirm::OnRefresh() {
    titleLabel->SetTerm("Dialogs/Upgrade");
    descLabel->SetTerm("Dialogs/Upgrade_Zen_Temple_Question");
    bounsLabel->SetTerm("Script/Bonus");
}

void Component_Kivo_ModalUpgradeConfirm::OnConfirm() {
    // A second press while the panel closes must not answer again, or the callback would run
    // twice.
    if (IsClosing())
        return;
    // The panel is told to close before the callback runs, as the callback may bring up something
    // of its own.
    ClickCloseBtnEvent();
    _onPurchaseConfirmed();
}

void Component_Kivo_ModalUpgradeConfirm::OnClose() {
    if (IsClosing())
        return;
    ClickCloseBtnEvent();
    _onPurchaseDeclined();
}
