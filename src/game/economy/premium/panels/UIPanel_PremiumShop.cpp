/*
 * Shows the premium shop with its three tabs, and the panel where lifetime cards give their daily
 * gems. The shop sorts the product definitions into sections and fills the chosen one with pooled
 * cards, which it returns before showing another. Both panels subscribe to PremiumShopSystem when
 * created and redraw on its events only while the panel system has them open. A redraw updates the
 * cards or rows in place and does not build them anew.
 */
#include "game/economy/premium/panels/UIPanel_PremiumShop.h"

#include "game/core/config/Consts.h"
#include "game/core/play/PlayState.h"
#include "game/economy/catalog/PremiumCurrencyPackDefinition.h"
#include "game/economy/currency/Currencies.h"
#include "game/economy/premium/PremiumShopSystem.h"
#include "game/economy/premium/panels/Component_Kivo_PremiumMenuScrollItem.h"
#include "game/level/Level.h"
#include "game/ui/framework/Component_Kivo_IsModal.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/framework/UIPoolManager.h"
#include "game/ui/text/ScriptLocalization.h"

REGISTER_PANEL("Kivo/UIPanel_PremiumShop", UIPanel_PremiumShop);
REGISTER_PANEL("Kivo/UIPanel_CollectedGems", UIPanel_CollectedGems);

namespace {

// The values from zero up are tab positions and must keep the order of the labels given to Tabs in
// Build. As no tab has the index -1, a product that is not listed appears nowhere.
enum PremiumSection { kNotListed = -1, kGemsSection, kPacksSection, kCardsSection };

// The card test comes first, so a permanent product lands among the cards whatever its tag. A
// product tagged "b" gets section 1, and an unknown tag gives -1.
PremiumSection SectionOf(const PremiumCurrencyPackDefinition& product) {
    const std::string tag = product.FirstTag();
    if (product.IsPernamentPack() || tag == "monthcard")
        return kCardsSection;
    if (tag == "a")
        return kGemsSection;
    return tag == "b" || tag == "c" || tag == "exchage" ? kPacksSection : kNotListed;
}

} // namespace

void UIPanel_PremiumShop::Build(PanelBuilder<UIPanel_PremiumShop>& ui) {
    ui.Add<Component_Kivo_IsModal>();
    const UiNode body =
        ui.Dialog("SceneUI/PremiumShop/Title", &PopupUIBase::ClickCloseBtnEvent, Theme::kWideDialogWidth);
    const UiNode head = body.Gap(10).Row("Head").FillWidth();
    ui->m_tabs = head.Tabs("Tabs", {"UI/Shop/TabGems", "UI/Shop/TabPacks", "UI/Shop/TabCards"},
                           &UIPanel_PremiumShop::ShowSection);
    head.Spacer();
    const UiNode balance = head.Pill("Balance");
    balance.Image("Gem", "Icon_Gem", 56);
    ui->m_gems = balance.Number("Amount");
    // The row is the cards' height of 640 plus 24. One node serves both as the parent for spawned
    // cards and as the view that scrolls.
    const UiNode row = body.ScrollRow("Products", Component_Kivo_PremiumMenuScrollItem::kHeight + 24);
    ui->m_row = row;
    ui->m_scrollView = row;
}

void UIPanel_PremiumShop::OnCreate() {
    // OnDisable does not drop this subscription, so a closed shop can still be called and has to
    // check whether it is the open one.
    PremiumShopSystem::OnShopChanged.Add(this, [this] {
        // Only the shop that the panel system holds open redraws.
        if (Ref<UIPanel_PremiumShop> open;
            UIManager::Instance()->TryGetUI(Consts::UIPanel_PremiumShop, open) && &*open == this)
            RefreshAllMenuItems();
    });
}

void UIPanel_PremiumShop::InitPanel() {
    PopupUIBase::InitPanel();
    // Opens on the cards tab when a permanent card has gems waiting today, otherwise on the gems
    // tab.
    const int first = PremiumShopSystem::Instance()->CanCollectPermanentCardTodayInAll() ? kCardsSection : kGemsSection;
    m_tabs->Select(first);
    // Called directly, so the first section is filled whether or not Select reports the change. A
    // repeated call just returns the cards and spawns them again.
    ShowSection(first);
}

void UIPanel_PremiumShop::OnEnable() {
    // The flag is raised only when the shop opens in an away level, but OnDisable clears it in
    // every case.
    Level::isOpenPremiumShop = PlayState::InAwayLevel();
}

void UIPanel_PremiumShop::OnDisable() {
    Level::isOpenPremiumShop = false;
}

void UIPanel_PremiumShop::ShowSection(int section) {
    // The list is emptied before the first card goes back to the pool, so m_cards never holds a
    // card that was already returned.
    for (const auto& card : std::exchange(m_cards, {}))
        UIPoolManager::UnSpawn("Kivo/UI_PremiumShop_Item", card->Object());
    for (const auto& product : PremiumCurrencyPackDefinition::Definitions) {
        if (SectionOf(*product) != section)
            continue;
        const auto card = UIPoolManager::Spawn("Kivo/UI_PremiumShop_Item", m_row);
        card->SetName(product->SaveID);
        // SetInfo ends in the card's own Refresh, so a new card needs no further call to show its
        // state.
        m_cards.emplace_back(card->GetComponent<Component_Kivo_PremiumMenuScrollItem>())->SetInfo(product);
    }
    m_scrollView->ResetPosition();
}

void UIPanel_PremiumShop::RefreshAllMenuItems() {
    m_gems->SetText(Format("{0:n0}", Currencies::Premium()));
    for (const auto& card : m_cards)
        card->Refresh();
}

void UIPanel_CollectedGems::Build(PanelBuilder<UIPanel_CollectedGems>& ui) {
    ui.Add<Component_Kivo_IsModal>();
    const UiNode body = ui.Dialog("UI/Shop/DailyGems_Title", &PopupUIBase::ClickCloseBtnEvent, 1000);
    body.Text("UI/Shop/DailyGems_Body");
    ui->m_list = body.Column("Cards").FillWidth().Gap(12);
}

void UIPanel_CollectedGems::AddCard(const std::string& saveId, int gems) {
    const UiNode row = UiNode(m_list, this).Card(saveId).AsRow().FillWidth();
    row.Image("Gem", "Icon_Gem", 80);
    row.Label("Gems", Format(ScriptLocalization::Get("UI/Shop/GemsEveryDay"), gems));
    row.Spacer();
    // The save ID is captured by value, because the button keeps the lambda long after the
    // reference passed in has gone.
    const auto claim = [this, saveId] {
        PremiumShopSystem::Instance()->TryGiveTodayGemsReward(saveId);
        // The rows are redrawn whatever the attempt returned; they read the state back from the
        // shop system and assume no success.
        RefreshCards();
    };
    const auto buy = [this, saveId] {
        // The confirmation finishes later, so the redraw travels along as a callback.
        PremiumShopSystem::Instance()->ShowPermanentConfirm(PremiumCurrencyPackDefinition::Find(saveId),
                                                            Bind(this, [this] { RefreshCards(); }));
    };
    m_lines.push_back({saveId, row.Button("Claim", "Dialogs/Messaging_Claim", claim),
                       row.Image("Collected", "Icon_Check", 84),
                       row.Button("Buy", "UI/Shop/Buy", buy, ButtonStyle::Orange)});
}

void UIPanel_CollectedGems::OnCreate() {
    // Only the panel that the panel system holds open redraws its cards.
    PremiumShopSystem::OnLifetimeCardsChanged.Add(this, [this] {
        if (Ref<Oxa::UI::UIBase> open;
            UIManager::Instance()->TryGetUI("Kivo/UIPanel_CollectedGems", open) && open == this)
            RefreshCards();
    });
}

void UIPanel_CollectedGems::RefreshCards() {
    const auto cards = PremiumShopSystem::Instance();
    // The rows are built on the first refresh and kept. Later calls only switch their buttons, so
    // no card is listed twice.
    if (m_lines.empty()) {
        for (const auto& card : PremiumShopSystem::PermanentCardDefList())
            AddCard(card->SaveID, card->NumberOfGems);
    }
    for (const Line& line : m_lines) {
        const bool held = cards->HasPaidPermanentCard(line.saveId);
        const bool collected = cards->HasCollectedPermanentCardToday(line.saveId);
        // A card held and not yet collected shows Claim, one held and collected shows the check
        // mark, and one not held shows Buy.
        line.claim->SetActive(held && !collected);
        line.collected->SetActive(collected);
        line.buy->SetActive(!held);
    }
}
