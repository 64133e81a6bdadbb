/*
 * Builds and fills the popups that confirm the purchase of a pass, and the one that shows the
 * day's gems. A confirm popup gets its product from the dialog record given to InitFromDefinition.
 * The classic one starts the purchase itself, while the later ones run the record's okAction or
 * cancelAction and leave the purchase to it. The popup of several benefits shares ShowCommon and
 * both click handlers with the later passes and differs in its rows. Store prices arrive after the
 * popup is filled, so the price label starts with a placeholder.
 */
#include "game/economy/gifts/panels/DailyPassPopups.h"

#include "game/backend/config/RemoteConfig.h"
#include "game/economy/catalog/PremiumCurrencyPackDefinition.h"
#include "game/economy/gifts/CumulativePaymentManager.h"
#include "game/economy/gifts/DailyPass.h"
#include "game/economy/gifts/panels/ModalDefinition_DailyPassConfirm_v2.h"
#include "game/economy/gifts/panels/UI_CumulativePoint.h"
#include "game/economy/offers/SalesPackSystem.h"
#include "game/economy/purchase/Billing.h"
#include "game/ui/framework/Component_Kivo_IsModal.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/helpers/UIGlobal.h"
#include "game/ui/rewards/RewardWidgets.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/ui/widgets/Component_Kivo_DrawnObjectIcon.h"
#include "game/ui/widgets/GameUi.h"
#include "game/world/definitions/MatchObjectDefinition.h"

using Confirm = Component_Kivo_ModalDailyPassConfirm;
using ConfirmV2 = Component_Kivo_ModalDailyPassConfirm_V2;
using ConfirmSpecial = Component_Kivo_ModalDailyPassConfirm_Special;
using CollectGems = Component_Kivo_ModalCollectDailyGems;

REGISTER_PANEL(ModalDefinition_DailyPassConfirm::PanelKey, Confirm);
REGISTER_PANEL(ModalDefinition_DailyPassConfirm_v2::PanelKey, ConfirmV2);
REGISTER_PANEL(ModalDefinition_DailyPassConfirm_Special::PanelKey, ConfirmSpecial);
REGISTER_PANEL(CollectGems::PanelKey, CollectGems);

namespace {

constexpr const char* kGemIcon = "Premium_1_Root";
constexpr const char* kUnknownPrice = "???";

// The passes whose icon list fills the slots that their bundle leaves empty.
bool FillsSlotsFromIcons(const std::string& saveId) {
    // SpecialLines has rows for these same two ids.
    return saveId == "dailypass5" || saveId == "lt_card_3";
}

// One slot's picture and count. CountText reads the amount in three ways: above one it is a count,
// 0 or 1 shows nothing, and a negative amount stands for the subscription's days.
struct Shown {
    std::string prefab;
    int amount = 0;
};

// What the bundle slots show, in order: the bundle items that name a known object (a reward group stands for one of
// its members), or without a bundle the gift rewards; then, for some passes, the names of their icon list.
std::vector<Shown> BundleShown(PremiumCurrencyPackDefinition& product, size_t slots) {
    std::vector<Shown> shown;
    for (BundleItem& item : product.BundleItems) {
        // The product is taken by non-const reference and the pick is written back into it, so
        // whoever reads this bundle item later finds the picked member in place of the group.
        if (item.BundleItemID.starts_with("group_"))
            item.BundleItemID = RemoteConfig::TryGetGroupRewardRandom(item.BundleItemID);
        // An unknown object takes up no slot. The loop runs on when the slots are full, so the
        // groups of later items are still replaced.
        if (shown.size() < slots && MatchObjectDefinition::ContainsKey(item.BundleItemID))
            shown.push_back({item.BundleItemID, item.Amount});
    }
    // The gift rewards stand in only for a bundle without items; a bundle whose items are all
    // unknown does not fall back to them.
    if (product.BundleItems.empty())
        for (const GiftReward& reward : product.GiftRewards) {
            const std::string prefab = UIGlobal::GetGiftRewardShowPrefabName(reward.name);
            if (shown.size() < slots && MatchObjectDefinition::ContainsKey(prefab))
                shown.push_back({prefab, reward.num});
        }
    if (FillsSlotsFromIcons(product.SaveID) && !product.IconPrefab.empty()) {
        // The icons take the slots still free, and these names are not checked against the known
        // objects. With three slots and two already taken, a list "A, B" adds A and drops B. The
        // trim removes the blank after a comma.
        const auto icons = Text::Split(product.IconPrefab, ',');
        for (size_t i = 0; i < icons.size() && shown.size() < slots; ++i)
            shown.push_back({Text::Trim(icons[i]), product.IsSubscription() ? -1 : 0});
    }
    return shown;
}

// The count under a slot: "x" and the amount above one, "30d" for a subscription's benefit, else nothing.
std::string CountText(const Shown& shown, int subscriptionDays) {
    if (shown.amount < 0)
        return Concat(subscriptionDays, "d");
    return shown.amount > 1 ? Concat("x", shown.amount) : "";
}

// The store price of the product, once it is known; "???" until then.
void ShowStorePrice(Ref<Label> label, const Shared<PremiumCurrencyPackDefinition>& product) {
    label->SetText(kUnknownPrice);
    if (!product)
        return;
    // The price comes through a callback, which keeps the product's id by value and ignores an
    // answer for another id.
    Billing::SearchPriceInfoAsync_One(product,
                                      Bind(label, [label, payId = product->VantelID](const BillingPriceInfo& info) {
                                          if (info.VantelID() == payId)
                                              label->SetText(info.Price);
                                      }));
}

// Makes the cancel and confirm buttons that the confirm popups share. The confirm button has no
// caption because each caller uses its label for the price. The point mark added to it is dealt
// with later, when TryShowCumulativePoint is called with the product's save id.
UiNode ConfirmButtons(const UiNode& body, UiHandler<> cancel, UiHandler<> ok) {
    const UiNode buttons = body.Row("Buttons").Gap(30);
    buttons.Button("Cancel", "Script/Button_Cancel", std::move(cancel), ButtonStyle::Blue);
    const UiNode confirm = buttons.Button("OK", "", std::move(ok), ButtonStyle::Orange).Width(300);
    UI_CumulativePoint::AddTo(confirm);
    return confirm;
}

} // namespace

// --- The classic pass ---

void Confirm::Build(PanelBuilder<Confirm>& ui) {
    ui.Add<Component_Kivo_IsModal>();
    const UiNode body = ui.Dialog("Dialogs/DailyPassConfirm_Title", &PopupUIBase::ClickCloseBtnEvent);
    ui->icon = GameUi::IconWithRays(body, "Icon", 200);
    const UiNode gems = body.Pill("Gems").Gap(6);
    gems.Image("Gem", "Icon_Gem", 44);
    ui->gems = gems.Number("PerDay").FontSize(34);
    ui->body = body.Text("Dialogs/DailyPassConfirm_Body", "Body");
    const UiNode ok = ConfirmButtons(body, &PopupUIBase::ClickCloseBtnEvent, &Confirm::ClickOk);
    ui->okButton = ok;
    ui->price = ok;
}

void Confirm::InitPanel() {
    PopupUIBase::InitPanel();
    SetMaskAction(&PopupUIBase::ClickCloseBtnEvent);
}

// A record of another type or without a product still gives a complete popup: the gem picture,
// "+0" and the unknown price.
void Confirm::InitFromDefinition(const Shared<ModalDialogDefinition>& definition) {
    const auto record = definition.As<ModalDefinition_DailyPassConfirm>();
    m_product = record ? record->product : nullptr;
    body->SetText(ScriptLocalization::Get("Dialogs/DailyPassConfirm_Body"));
    // IconPrefab may hold several names with commas between them; this popup has room for one
    // picture and takes the first.
    icon->Show(m_product && !m_product->IconPrefab.empty() ? Text::Split(m_product->IconPrefab, ',').front()
                                                           : kGemIcon);
    gems->SetText(Concat("+", m_product ? m_product->NumberOfGems : 0));
    ShowStorePrice(price, m_product);
    if (m_product)
        CumulativePaymentManager::TryShowCumulativePoint(okButton, m_product->SaveID);
}

void Confirm::ClickOk() {
    // While the popup closes, a second press must not start a second purchase.
    if (IsClosing())
        return;
    // Without a product, the button just closes the popup.
    if (m_product)
        Billing::TryMakePurchase(m_product);
    UIManager::Instance()->HideUI(this);
}

// --- The later passes ---

void ConfirmV2::Build(PanelBuilder<ConfirmV2>& ui) {
    ui.Add<Component_Kivo_IsModal>();
    const UiNode body = ui.TitledDialog(&ConfirmV2::ClickCancel);
    ui->title = ui.Find("Title");
    ui->icon = GameUi::IconWithRays(body, "Icon", 200);
    ui->body = body.Text("", "Body");
    ui->subText = body.Small("", "SubText").FontSize(24);
    const UiNode bundle = body.Row("Bundle").Gap(12);
    // The slots are named from Bundle1 on, while bundleSlots counts from 0.
    for (int i = 0; i < kBundleSlots; ++i)
        ui->bundleSlots.push_back(GameUi::RewardSlot(bundle, Concat("Bundle", i + 1), 120));
    const UiNode ok = ConfirmButtons(body, &ConfirmV2::ClickCancel, &ConfirmV2::ClickOk);
    ui->okButton = ok;
    ui->price = ok;
}

void ConfirmV2::InitPanel() {
    PopupUIBase::InitPanel();
    // The mask gets the cancel handler and not the plain close, so that cancelAction runs this way
    // too.
    SetMaskAction(&ConfirmV2::ClickCancel);
}

// Fills what both kinds of later pass have: title, button style, price and the points for the
// purchase. The product may be null, which leaves the price unknown and the points untouched.
void ConfirmV2::ShowCommon(const ModalDefinition_DailyPassConfirm_v2& record) {
    title->SetText(record.titleText);
    GameUi::SetStyle(okButton->GetComponent<Button>(), record.buttonType);
    ShowStorePrice(price, record.product);
    if (record.product)
        CumulativePaymentManager::TryShowCumulativePoint(okButton, record.product->SaveID);
}

void ConfirmV2::InitFromDefinition(const Shared<ModalDialogDefinition>& definition) {
    // The record is kept in a member because the click handlers need its actions after this call
    // has ended.
    m_record = definition.As<ModalDefinition_DailyPassConfirm_v2>();
    if (!m_record)
        return;
    ShowCommon(*m_record);
    const auto& product = m_record->product;
    // This pass gets the no-ads picture in place of the gem, and its body text is moved.
    const bool noAdsMonth = product && product->SaveID == "dailypass7";
    body->SetText(m_record->bodyText);
    if (noAdsMonth)
        body->Object()->SetLocalPosition(Vec3(0, -75, 0));
    icon->Show(noAdsMonth ? "UberShop_NoAds" : kGemIcon);
    // Without a product the list is empty and each slot is hidden, so the loop reads the product
    // only where there is one.
    const std::vector<Shown> shown = product ? BundleShown(*product, bundleSlots.size()) : std::vector<Shown>();
    for (size_t i = 0; i < bundleSlots.size(); ++i) {
        const bool used = i < shown.size();
        bundleSlots[i]->Object()->SetActive(used);
        if (!used)
            continue;
        bundleSlots[i]->SetRewardItem(shown[i].prefab, 1);
        // Set after SetRewardItem, so that this text is the one that stays: the call above is
        // given a plain 1, and the real amount or the days come from here.
        bundleSlots[i]->countLabel->SetText(CountText(shown[i], product->SubscriptionDays));
    }
    // The sub text needs a bundle or gift rewards; slots filled from the icon list alone do not
    // bring it up.
    const bool hasGifts = product && (!product->BundleItems.empty() || !product->GiftRewards.empty());
    subText->SetText(hasGifts ? m_record->subText : "");
}

void ConfirmV2::ClickOk() {
    // Without a record there is nothing to confirm, so the press is ignored; ClickCancel still
    // closes the popup in that case.
    if (IsClosing() || !m_record)
        return;
    // The action runs while the popup is still up, and the popup is hidden afterwards.
    if (m_record->okAction)
        m_record->okAction();
    UIManager::Instance()->HideUI(this);
}

void ConfirmV2::ClickCancel() {
    if (IsClosing())
        return;
    // Both the record and its action are optional here, so that the popup can be left in any case.
    if (m_record && m_record->cancelAction)
        m_record->cancelAction();
    UIManager::Instance()->HideUI(this);
}

// --- The passes of several benefits ---

namespace {

// One row of the benefits popup. The pointers refer to string literals; secondIcon is null where a
// row has a single picture.
struct SpecialLine {
    const char* term;
    const char* icon;
    const char* count;
    const char* secondIcon = nullptr;
};

// By save id: each line's benefit, picture and count.
const std::vector<SpecialLine>& SpecialLines(const std::string& saveId) {
    // The rows appear in this order, up to the number of lines that Build made. Counts such as
    // "x100" and "30d" are fixed text, not read from the product, so a change to what a pass gives
    // has to be made here as well.
    static const std::vector<SpecialLine> lifetime = {
        {"SceneUI/PremiumShop/GetitNow", "Super_Egg", "x2"},
        {"SceneUI/PremiumShop/ClaimDaily", kGemIcon, "x100"},
        {"SceneUI/PremiumShop/QuickVorivTitle", "UberShop_Voriv", ""},
        {"SceneUI/PremiumShop/QuickOrganizeTitle", "UberShop_Organize", ""},
        {"SceneUI/PremiumShop/AdFreeTitle", "UberShop_NoAds", ""},
    };
    static const std::vector<SpecialLine> merger = {
        {"SceneUI/PremiumShop/GetitNow", "FountainShimmer_1", "", "Dragon_Pegasus_Nest"},
        {"SceneUI/PremiumShop/ClaimDaily", kGemIcon, "x60"},
        {"SceneUI/PremiumShop/QuickVorivTitle", "UberShop_Voriv", "30d"},
        {"SceneUI/PremiumShop/QuickOrganizeTitle", "UberShop_Organize", "30d"},
        {"SceneUI/PremiumShop/AdFreeTitle", "UberShop_NoAds", "30d"},
    };
    static const std::vector<SpecialLine> none;
    // Other ids get the empty list, which hides each row. All three lists are static, so the
    // returned reference stays valid after the call.
    return saveId == "lt_card_3" ? lifetime : saveId == "dailypass5" ? merger : none;
}

} // namespace

Ref<UI_DailyPassConfirm_Special_Line> UI_DailyPassConfirm_Special_Line::Create(const UiNode& list, int index) {
    const UiNode row = list.Row(Concat("Line", index)).Gap(16).Width(820);
    const auto line = row.Add<UI_DailyPassConfirm_Special_Line>();
    line->icon = GameUi::Icon(row, "Icon", 90).Get<Component_Kivo_DrawnObjectIcon>();
    line->secondIcon = GameUi::Icon(row, "SecondIcon", 90).Get<Component_Kivo_DrawnObjectIcon>();
    line->description = row.Label("Description").FontSize(28).MaxSize(520, 80);
    row.Spacer();
    line->count = row.Number("Count").FontSize(30);
    return line;
}

void UI_DailyPassConfirm_Special_Line::SetInfo(const std::string& term, const std::string& iconName,
                                               const std::string& countText, const std::string& secondIconName) {
    description->SetText(ScriptLocalization::Get(term));
    icon->Show(iconName);
    // The second picture is switched on or off each time, so a line filled again does not keep the
    // picture it had before.
    secondIcon->Object()->SetActive(!secondIconName.empty());
    if (!secondIconName.empty())
        secondIcon->Show(secondIconName);
    count->SetText(countText);
}

void ConfirmSpecial::Build(PanelBuilder<ConfirmSpecial>& ui) {
    ui.Add<Component_Kivo_IsModal>();
    // The title's close button cancels through the later passes' handler, so cancelAction runs
    // here as well.
    const UiNode body = ui.TitledDialog(&ConfirmV2::ClickCancel, Theme::kWideDialogWidth);
    ui->title = ui.Find("Title");
    const UiNode list = body.Well("Lines").Column("List").Gap(6);
    for (int i = 0; i < kLines; ++i)
        ui->lines.push_back(UI_DailyPassConfirm_Special_Line::Create(list, i));
    const UiNode ok = ConfirmButtons(body, &ConfirmV2::ClickCancel, &ConfirmV2::ClickOk);
    ui->okButton = ok;
    ui->price = ok;
}

void ConfirmSpecial::InitFromDefinition(const Shared<ModalDialogDefinition>& definition) {
    m_record = definition.As<ModalDefinition_DailyPassConfirm_v2>();
    if (!m_record)
        return;
    ShowCommon(*m_record);
    // Without a product the lookup finds no rows, and the popup keeps just its title and buttons.
    const auto& shown = SpecialLines(m_record->product ? m_record->product->SaveID : "");
    for (size_t i = 0; i < lines.size(); ++i) {
        const bool used = i < shown.size();
        lines[i]->Object()->SetActive(used);
        // A std::string must not be built from a null pointer, so a missing second icon is passed
        // as empty text, which SetInfo takes as none.
        if (used)
            lines[i]->SetInfo(shown[i].term, shown[i].icon, shown[i].count,
                              shown[i].secondIcon ? shown[i].secondIcon : "");
    }
}

// --- The day's gems ---

void CollectGems::Build(PanelBuilder<CollectGems>& ui) {
    ui.Add<Component_Kivo_IsModal>();
    const UiNode body = ui.Dialog("Dialogs/DailyPassConfirm_Title", &PopupUIBase::ClickCloseBtnEvent);
    const UiNode stage = body.Box("Stage", 260, 220);
    ui->icon = GameUi::IconWithRays(stage, "Icon", 200);
    ui->plusGems = stage.Number("PlusGems").FontSize(44).Anchor(Side::BottomRight, 0, 0);
    ui->body = body.Text("", "Body").FontSize(32);
    ui->complete = body.Text("Dialogs/DailyPassCollect_Complete", "Complete").Hidden();
    ui->comeBack = body.Text("Dialogs/DailyPassCollect_ComeBack", "ComeBack").Hidden();
    body.Button("OK", "Script/Button_Okay", &PopupUIBase::ClickCloseBtnEvent, ButtonStyle::Green);
}

void CollectGems::InitPanel() {
    PopupUIBase::InitPanel();
    SetMaskAction(&PopupUIBase::ClickCloseBtnEvent);
}

// Reads the pass as it stands now; without one, each number is zero. With 12 of 30 days collected,
// the line has "12/30" between its two localized words.
void CollectGems::OnRefresh() {
    icon->Show(kGemIcon);
    const auto pass = DailyPass::Instance();
    const int collected = pass ? pass->DaysCollected : 0;
    const int total = pass ? pass->TotalDaysStartedWith : 0;
    body->SetText(Format("{0}{1}/{2} {3}", ScriptLocalization::Get("Dialogs/DailyPassCollect_Num"), collected, total,
                         ScriptLocalization::Get("Script/Days")));
    plusGems->SetText(Concat("+", pass ? pass->GemsPerDay : 0));
    const int left = pass ? pass->DaysLeftToCollect : 0;
    // The days left are a whole number, so exactly one of the two texts shows: the closing one at
    // zero, the invitation to return from one day up.
    complete->Object()->SetActive(left < 1);
    comeBack->Object()->SetActive(left > 0);
}

// --- The HUD's button ---

void Component_Kivo_DailyPassHudButton::Pressed() {
    UIManager::Instance()->OpenUIPanel(SalesPackSystem::PanelKey, UIShowLayer::Normal, ShowUIType::AddFirst);
}
