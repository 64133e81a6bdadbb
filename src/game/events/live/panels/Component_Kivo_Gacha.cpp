/*
 * Build lays out the four cards and keeps references to their widgets, and InitFromDefinition
 * later writes the tiers of ZoGachaManager's gacha into them. From then on Update rewrites the
 * first card's price, which drops to 0 while the free pull is available. The buy buttons all end
 * in Pull, which closes the dialog and hands the chosen tier to the manager. One index runs
 * through everything: card name, click handler and GachaLevel value must stay in the same order.
 */
#include "game/events/live/panels/Component_Kivo_Gacha.h"

#include "game/core/data/CurrencyID.h"
#include "game/events/live/ZoEventManager.h"
#include "game/events/live/ZoGachaManager.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/ui/widgets/Component_Kivo_DrawnObjectIcon.h"
#include "game/ui/widgets/GameUi.h"
#include "game/world/definitions/MatchObjectDefinition.h"

REGISTER_PANEL("Kivo/Component_Kivo_Gacha", Component_Kivo_Gacha);

namespace {

constexpr std::array<const char*, Component_Kivo_Gacha::kTierCount> kCardNames{"Small", "Medium", "Large",
                                                                               "ExtraLarge"};
constexpr int kChances = 5;

// A prize named from before a rename shows the object that its name leads to.
void ShowObject(const Ref<Component_Kivo_DrawnObjectIcon>& icon, const std::string& name) {
    // A name without a definition clears the icon, so a refilled card keeps no earlier picture.
    const Shared<MatchObjectDefinition> definition = MatchObjectDefinition::GetDefinition(name);
    if (!definition)
        return icon->Clear();
    // An icon that already shows this prefab is left alone instead of being built again.
    if (icon->PrefabNameOfDrawnObject() != definition->PrefabName)
        icon->Show(definition->PrefabName);
}

} // namespace

void Component_Kivo_Gacha::Build(PanelBuilder<Component_Kivo_Gacha>& ui) {
    // Four chests side by side take the wide frame.
    const UiNode body = ui.TitledDialog(&Component_Kivo_Gacha::Hide, Theme::kWideDialogWidth);
    // The frame holds the title, not the body, so the search starts one level up.
    ui->titleLabel = body.Up().Find("Title");
    ui->chanceLabel = body.Small("", "Chances");
    const UiNode row = body.Row("Cards").Gap(18);
    // Handler i must pull tier i, because the loop below pairs it with card i.
    constexpr std::array<void (Component_Kivo_Gacha::*)(), kTierCount> clicks{
        &Component_Kivo_Gacha::OnSmallGachaClicked, &Component_Kivo_Gacha::OnMediumGachaClicked,
        &Component_Kivo_Gacha::OnLargeGachaClicked, &Component_Kivo_Gacha::OnExtraLargeGachaClicked};
    for (size_t i = 0; i < kCardNames.size(); ++i) {
        const UiNode card = row.Card(kCardNames[i]).Gap(10);
        Card& parts = ui->cards[i];
        parts.chest = GameUi::Icon(card, "Chest", 170);
        const UiNode currency = card.Pill("Currency");
        parts.currency = currency.Number("Amount");
        const UiNode prizes = card.Row("Prizes").Gap(8);
        parts.rewards[0] = GameUi::Icon(prizes, "Prize1", 80);
        parts.rewards[1] = GameUi::Icon(prizes, "Prize2", 80);
        parts.cost = card.PriceButton("Buy", clicks[i]);
        // Only the smallest chest has a free pull. The component sits on the card and switches the
        // badge, so hiding the badge leaves the object that runs the check active.
        if (i == 0) {
            const UiNode free = card.Badge("Free");
            free.Find("Count").Get<Label>()->SetTerm("Script/Event_Gacha_Free_Label");
            card.Add<Component_Kivo_GachaFree>()->container = free.Object();
            card.Small("", "NextFree").Add<Component_Kivo_GachaCountdown>();
        }
    }
}

void Component_Kivo_Gacha::InitPanel() {
    PopupUIBase::InitPanel();
    SetMaskAction(&Component_Kivo_Gacha::Hide);
}

void Component_Kivo_Gacha::InitFromDefinition(const Shared<ModalDialogDefinition>&) {
    const Shared<LiveEventGachaRO> gacha = ZoGachaManager::GetGachaDefinition();
    // Without a gacha the labels and cards stay as Build left them.
    if (!gacha)
        return;
    const Shared<ZoEventDefinition> event = ZoEventManager::eventDefinition;
    titleLabel->SetText(
        Format(ScriptLocalization::Get("Script/Thanksgiving_Event_Gacha_Title"), event ? event->EventName() : ""));
    chanceLabel->SetText(Format(ScriptLocalization::Get("Script/XChances"), kChances));
    for (size_t i = 0; i < cards.size(); ++i) {
        const std::string key = ZoGachaManager::TierKey(static_cast<GachaLevel>(i));
        Card& card = cards[i];
        // The price button's parent is the card, so a tier missing from the map hides its whole
        // card.
        card.cost->Object()->Parent()->SetActive(gacha->GachaTierMap.ContainsKey(key));
        if (!gacha->GachaTierMap.ContainsKey(key))
            continue;
        const Shared<LiveEventGachaTierRO> tier = gacha->GachaTierMap.Get(key);
        GameUi::SetPrice(card.cost, CurrencyID::Premium, tier->Cost);
        // Kept because Update needs the full price again once the free pull is used.
        if (i == 0)
            smallGachaCost = tier->Cost;
        ShowObject(card.chest, tier->PrefabName);
        // With a minimum of 50 and a maximum of 80, the first two cards read "50+" and the last
        // two "50-80".
        card.currency->SetText(i < 2 ? Format("{0}+", tier->MinResource)
                                     : Format("{0}-{1}", tier->MinResource, tier->MaxResource));
        // The loop runs over the two icon slots, not the items: a single item leaves the second
        // slot cleared, and a third item is not shown.
        for (size_t r = 0; r < card.rewards.size(); ++r)
            ShowObject(card.rewards[r], r < tier->Items.size() ? tier->Items[r].RewardId : "");
    }
}

void Component_Kivo_Gacha::Update() {
    PopupUIBase::Update();
    // Repeated in each update, so the price follows the free pull while the dialog is open.
    if (cards[0].cost)
        GameUi::SetPrice(cards[0].cost, CurrencyID::Premium, ZoGachaManager::IsGachaFree() ? 0 : smallGachaCost);
}

void Component_Kivo_Gacha::Pull(int level) {
    // A click that arrives while the dialog is closing must not start another purchase.
    if (IsClosing())
        return;
    Hide();
    // The purchase result is ignored here, as the dialog has already been told to hide.
    ZoGachaManager::TryPurchaseGacha(static_cast<GachaLevel>(level), [](bool) {});
}

void Component_Kivo_Gacha::OnSmallGachaClicked() {
    Pull(0);
}

void Component_Kivo_Gacha::OnMediumGachaClicked() {
    Pull(1);
}

void Component_Kivo_Gacha::OnLargeGachaClicked() {
    Pull(2);
}

void Component_Kivo_Gacha::OnExtraLargeGachaClicked() {
    Pull(3);
}

void Component_Kivo_Gacha::Hide() {
    if (!IsClosing())
        UIManager::Instance()->HideUI(this);
}

void Component_Kivo_GachaCountdown::Update() {
    // The countdown must sit on the same object as its label; without one it does nothing.
    if (const Ref<Label> label = Object()->GetComponent<Label>())
        label->SetText(ZoGachaManager::GetGachaCountdownText());
}

void Component_Kivo_GachaFree::Update() {
    if (container)
        container->SetActive(ZoGachaManager::IsGachaFree());
}
