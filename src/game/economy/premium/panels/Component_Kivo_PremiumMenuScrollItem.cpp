/*
 * Draws and drives one product card of the premium shop, plus a smaller card for a free gift.
 * SetInfo stores the product, writes its title, gems and contents, asks for the store price and
 * ends in Refresh, which picks what the foot of the card shows. Refresh and Event_Pressed both
 * take the holder's state from Held(), so what is shown and what a press does follow one rule. A
 * press leads to the collected gems, a confirmation or straight to Billing. SetInfo has to come
 * first, because the other steps read the product it stores.
 */
#include "game/economy/premium/panels/Component_Kivo_PremiumMenuScrollItem.h"

#include "game/core/data/BundleItem.h"
#include "game/core/data/GiftReward.h"
#include "game/core/debug/DebugSetting.h"
#include "game/core/play/PlayState.h"
#include "game/economy/catalog/PremiumCurrencyPackDefinition.h"
#include "game/economy/catalog/ShopSaveManager.h"
#include "game/economy/gifts/CumulativePaymentManager.h"
#include "game/economy/gifts/DailyPass.h"
#include "game/economy/gifts/DailyPassV2Manager.h"
#include "game/economy/gifts/DailyPass_V2.h"
#include "game/economy/gifts/panels/UI_CumulativePoint.h"
#include "game/economy/offers/PushPackSystem.h"
#include "game/economy/premium/PremiumShopSystem.h"
#include "game/economy/premium/UIPanelData_Premium.h"
#include "game/economy/purchase/Billing.h"
#include "game/economy/purchase/BillingDataBase.h"
#include "game/hud/area/InLevel_UIEventHandler.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/helpers/UIGlobal.h"
#include "game/ui/rewards/RewardWidgets.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/ui/widgets/Component_Kivo_DrawnObjectIcon.h"
#include "game/ui/widgets/GameUi.h"
#include "game/world/definitions/MatchObjectDefinition.h"

using ProductCard = Component_Kivo_PremiumMenuScrollItem;

using FreeCard = Component_Kivo_PremiumMenuScrollItem_DailyFree;

// UIPanel_PremiumShop spawns and returns its cards under this same string, so the two must change
// together.
REGISTER_PANEL("Kivo/UI_PremiumShop_Item", ProductCard);
REGISTER_PANEL("Kivo/UI_PremiumShop_Item_DailyFree", FreeCard);

namespace {

// One row ties a save ID to all that differs between the monthly cards. The pass and confirm
// fields are pointers to members, so a row can name them before any manager or handler exists.
struct MonthlyCardKind {
    std::string_view saveId;
    Shared<DailyPass_V2> DailyPassV2Manager::* pass;
    void (InLevel_UIEventHandler::*confirm)(const Shared<PremiumCurrencyPackDefinition>&);
    const char* title;
};

constexpr std::array<MonthlyCardKind, 4> kMonthlyCards{{
    {"dailypass4", &DailyPassV2Manager::dailyPass_v2_Normal, &InLevel_UIEventHandler::ShowDailyPass4Confirmation,
     "MonthlyCardTitle"},
    {"dailypass5", &DailyPassV2Manager::dailyPass_v2_Voriv, &InLevel_UIEventHandler::ShowDailyPass5Confirmation,
     "AdvMonthlyCardTitle"},
    {"dailypass6", &DailyPassV2Manager::dailyPass_v2_NoAds, &InLevel_UIEventHandler::ShowDailyPass6Confirmation,
     "MonthlyCardTitle3"},
    {"dailypass7", &DailyPassV2Manager::dailyPass_v2_NoAds_Monthly, &InLevel_UIEventHandler::ShowDailyPass7Confirmation,
     "AdFreeTitle1"},
}};

// Compares the whole SaveID: "dailypass5" finds the second row, while "dailypass1" finds none and
// is handled apart by the callers.
std::optional<MonthlyCardKind> MonthlyKindOf(const PremiumCurrencyPackDefinition& product) {
    const auto kind = std::ranges::find(kMonthlyCards, product.SaveID, &MonthlyCardKind::saveId);
    return kind == kMonthlyCards.end() ? std::nullopt : std::optional(*kind);
}

std::string OwnTitleTerm(const PremiumCurrencyPackDefinition& product) {
    return "SceneUI/PremiumShop/Product/" + product.SaveID;
}

// Goes from the most specific title to the most general. A "dailypass4" product without a term of
// its own gets "SceneUI/PremiumShop/MonthlyCardTitle"; a product that is no card at all falls
// through to the title of its first tag.
std::string ProductTitle(const Shared<PremiumCurrencyPackDefinition>& product) {
    if (const std::string own = OwnTitleTerm(*product); ScriptLocalization::Has(own))
        return ScriptLocalization::Get(own);
    if (product->IsPernamentPack())
        return ScriptLocalization::Get("SceneUI/PremiumShop/LifetimeCardTitle");
    if (const auto kind = MonthlyKindOf(*product))
        return ScriptLocalization::Get(Concat("SceneUI/PremiumShop/", kind->title));
    return UIGlobal::GetLocalTitle(product->FirstTag());
}

} // namespace

void ProductCard::Build(PanelBuilder<ProductCard>& ui) {
    ui.AsColumn().Size(380, kHeight).Background("Theme_Card").Padding(18, 20).Gap(4).Align(Side::Top);
    // The title is drawn over the rays that turn behind the product's picture below it.
    ui->m_productName = ui.Heading("", "Title").FontSize(38).Size(340, 52).OneLine().Depth(1);
    ui->m_picture = ui.Box("Picture", 220, 185);
    const UiNode gems = ui.Row("GemLine").Gap(8);
    gems.Image("Gem", "Icon_Gem", 46);
    ui->m_premiumCurrencyAmount = gems.Number("Gems").FontSize(42).MaxSize(286);
    ui->m_contents = ui.Row("Contents").Gap(6);
    ui->m_sizzleLabel = ui.Text("", "Sizzle").FontSize(26).Tint(Theme::kGood).MaxSize(340, 64);
    ui.Spacer();

    // The buy button, the claim button and the check mark share this one box, and Refresh switches
    // them so that one of the three shows at a time.
    const UiNode foot = ui.Box("Foot", 340, 100);
    const UiNode buy = foot.Button("Buy", "", &ProductCard::Event_Pressed, ButtonStyle::Orange);
    ui->m_button = buy;
    // The price is the button's own caption, so the label and the button are two references to one
    // node.
    ui->m_cost = buy;
    UI_CumulativePoint::AddTo(buy);
    ui->m_claim = foot.Button("Claim", "Dialogs/Messaging_Claim", &ProductCard::Event_Pressed);
    ui->CheckSprite = foot.Image("Collected", "Icon_Check", 84);
    ui->doubleTipGO = ui.Badge("Double").Scale(1.4f).Term("UI/Shop/Double");
}

void ProductCard::SetInfo(const Shared<PremiumCurrencyPackDefinition>& def) {
    if (!def) {
        DebugSetting::LogError("PremiumCurrencyPackDefinition is null");
        m_button->Object()->SetActive(false);
        return;
    }

    m_packDefinition = def;
    m_productName->SetText(ProductTitle(def));
    m_premiumCurrencyAmount->SetText(GemText());
    // Hides the whole row, since the gem picture would otherwise stand alone beside an amount of
    // zero.
    m_premiumCurrencyAmount->Object()->Parent()->SetActive(def->NumberOfGems > 0);
    // The placeholder goes in before the search starts. Set afterwards, it could overwrite a price
    // that had already arrived.
    m_cost->SetText(defaultPrice);
    Billing::SearchPriceInfoAsync_One(
        def, Bind(this, [this](const BillingPriceInfo& info) { SetPriceAndProductName(info.Price, info.Title); }));
    CumulativePaymentManager::TryShowCumulativePoint(Object(), def->SaveID);
    ShowContents();
    Refresh();
}

// Answers the price search that SetInfo starts. The price is taken in every case, the store's
// title only for a product that is not permanent and has no title term of its own.
void ProductCard::SetPriceAndProductName(const std::string& price, const std::string& productName) {
    m_cost->SetText(price);
    // The store's title is not in the language that the player chose, so a title of our own wins.
    if (!m_packDefinition->IsPernamentPack() && !ScriptLocalization::Has(OwnTitleTerm(*m_packDefinition)))
        m_productName->SetText(productName);
}

// A permanent card states its gems per day and a "monthcard" product states 30 days times the
// daily amount. Any other product shows a plain sum, so 500 gems read "+500".
std::string ProductCard::GemText() const {
    const int gems = m_packDefinition->NumberOfGems;
    if (m_packDefinition->IsPernamentPack())
        return Format(ScriptLocalization::Get("UI/Shop/GemsEveryDay"), gems);
    if (m_packDefinition->FirstTag() == "monthcard")
        return Format("30 {0} x {1:n0}", ScriptLocalization::Get("Script/Days"), gems);
    return Format("+{0:n0}", gems);
}

void ProductCard::ShowContents() {
    const UiNode picture(m_picture, this);
    GameUi::Rays(picture, 260);
    // IconPrefab can list several pictures, split at commas. A name with a match object definition
    // is drawn as that object, and any other name that is not empty is taken as an image.
    for (const std::string& name : Text::Split(m_packDefinition->IconPrefab, ',')) {
        if (MatchObjectDefinition::GetDefinition(name))
            GameUi::Icon(picture, "Icon", 190).Get<Component_Kivo_DrawnObjectIcon>()->Show(name);
        else if (!name.empty())
            picture.Image("Icon", name, 200);
    }
    // Bundle items win, and gift rewards are read only when the bundle gives nothing to show. The
    // "dailypass7" card replaces both with its own reward, so that test has to come last.
    std::vector<GiftReward> contents = BundleItem::AsGifts(m_packDefinition->BundleItems);
    if (contents.empty())
        contents = m_packDefinition->GiftRewards;
    if (m_packDefinition->SaveID == "dailypass7")
        contents = {{"UberShop_NoAds", 30}};
    // Three slots of 108 with two gaps of 6 take 336 of the card's 380. A fourth would need 450,
    // so from four on the slots shrink to 82, and four take 346.
    const float slotSize = contents.size() > 3 ? 82 : 108;
    for (const GiftReward& reward : contents) {
        const auto slot = GameUi::RewardSlot(UiNode(m_contents, this), "Reward", slotSize);
        slot->SetRewardItem(reward.name, reward.num);
        SetActive(slot->countLabel, reward.num > 1);
    }
}

// Empty means that the player does not hold the card, so it can be bought. Otherwise the flag
// tells whether today's gems still wait. The product's kind picks the source: the shop system for
// permanent cards, the matching pass for the monthly kinds, DailyPass for "dailypass1". A pass
// with no days left to collect counts as not held, which brings the buy button back.
std::optional<ProductCard::HeldCard> ProductCard::Held() const {
    const std::string& id = m_packDefinition->SaveID;
    if (m_packDefinition->IsPernamentPack()) {
        if (const auto cards = PremiumShopSystem::Instance(); cards->HasPaidPermanentCard(id))
            return HeldCard{!cards->HasCollectedPermanentCardToday(id)};
    } else if (const auto kind = MonthlyKindOf(*m_packDefinition)) {
        if (const auto pass = (*DailyPassV2Manager::Instance()).*kind->pass; pass && pass->DaysLeftToCollect > 0)
            return HeldCard{pass->HasGemsToCollectToday()};
    } else if (const auto pass = DailyPass::Instance(); id == "dailypass1" && pass && pass->DaysLeftToCollect > 0) {
        return HeldCard{DailyPass::HasGemsToCollectToday()};
    }
    return std::nullopt;
}

void ProductCard::Refresh() {
    PremiumCurrencyPackDefinition& product = *m_packDefinition;
    const bool boughtToday = product.LimitToOneTimeOneDay && ShopSaveManager::IsBuyToday(m_packDefinition);
    const std::optional<HeldCard> held = Held();
    // Sold out today outranks a held card, and both outrank the product's own promotional line.
    const std::string note = boughtToday ? "Misc/SOLDOUTToday" : held ? "Misc/SOLDOUT" : product.SizzleTextLocKey;
    m_sizzleLabel->SetText(note.empty() ? "" : ScriptLocalization::Get(note));

    // A held card loses the buy button altogether, while a product already bought today keeps it,
    // greyed out. With a pass held and today's gems taken, only the check mark is left.
    m_button->Object()->SetActive(!held);
    m_button->SetInteractable(!boughtToday);
    m_claim->SetActive(held && held->hasGemsToday);
    CheckSprite->SetActive(held && !held->hasGemsToday);
    // This writes to the shared product and not just to the card. Billing::TryMakePurchase copies
    // the flag into the order, so it also decides whether the purchase is doubled.
    product.isDoubleReward = PushPackSystem::Instance()->IsDoublePackReward(product.SaveID);
    doubleTipGO->SetActive(product.isDoubleReward);
}

// Handles both the buy and the claim button. Held() is asked again here, so a press follows the
// state at that moment and not the one last drawn.
void ProductCard::Event_Pressed() {
    if (Held())
        UIManager::Show(MakeShared<UIPanelData_CollectedGems>());
    else if (m_packDefinition->IsPernamentPack())
        PremiumShopSystem::Instance()->ShowPermanentConfirm(m_packDefinition);
    else if (m_packDefinition->IsSubscription())
        ConfirmMonthlyCard();
    else
        Billing::TryMakePurchase(m_packDefinition);
}

void ProductCard::ConfirmMonthlyCard() const {
    const auto area = InLevel_UIEventHandler::Instance();
    if (!area || !PlayState::InLevelOrHome())
        return;
    // A subscription without a row in kMonthlyCards, such as "dailypass1", goes to the general
    // daily pass confirmation.
    const auto kind = MonthlyKindOf(*m_packDefinition);
    ((*area).*(kind ? kind->confirm : &InLevel_UIEventHandler::ShowDailyPassConfirmation))(m_packDefinition);
}

void FreeCard::Build(PanelBuilder<FreeCard>& ui) {
    ui.AsColumn().Size(380, ProductCard::kHeight).Background("Theme_Card").Padding(18, 20).Gap(4).Align(Side::Top);
    ui->m_productName = ui.Heading("SceneUI/PremiumShop/DailyCardTitle", "Title").FontSize(38).Size(340, 52).OneLine();
    ui->m_mainIcon = GameUi::Icon(ui, "Icon", 190);
    ui->m_premiumCurrencyAmount = ui.Number("Gems").FontSize(42);
    ui->m_sizzleLabel = ui.Text("UI/Shop/OnceADay", "Sizzle").FontSize(26).Tint(Theme::kGood);
    ui.Spacer();
    // The handler of this button only hides the once-a-day line. Giving the gift is up to whoever
    // shows the card, through the public m_button.
    ui->m_button = ui.Button("Buy", "UI/Btn/Free", &FreeCard::Event_Pressed);
}
