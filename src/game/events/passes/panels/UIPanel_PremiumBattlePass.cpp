#include "game/events/passes/panels/UIPanel_PremiumBattlePass.h"

#include "game/core/config/Consts.h"
#include "game/core/time/SecondTick.h"
#include "game/economy/catalog/PremiumCurrencyPackDefinition.h"
#include "game/economy/purchase/Billing.h"
#include "game/events/passes/BattlePassActivity.h"
#include "game/events/passes/CompetitionSeason.h"
#include "game/presentation/effects/FloatingText.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/helpers/UIGlobal.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/ui/text/Toast.h"
#include "game/ui/widgets/GameUi.h"

namespace {

// One row of a benefit list. The term is a localization key, not display text. FillLines reads the
// first character of number to choose the format, so a row without a number needs an empty string,
// not a null pointer.
struct Benefit {
    const char* number; // Empty for a line of text only.
    const char* term;
};

// Build sizes the label list with std::size of the table and FillLines walks the same table, so a
// row added here gets its label without another change. These five rows fill two grid lines and
// half of a third.
constexpr Benefit kTopRewards[] = {{"26+", "OtherSystem/GoldPass/LeftReward1"},
                                   {"6", "OtherSystem/GoldPass/LeftReward3"},
                                   {"200", "Obj/Chain/Dragon Gems"},
                                   {"800", "UI/Main/Coin"},
                                   {"12", "Obj/TumlinHouse/BpAdd"}};
constexpr Benefit kTopLevels[] = {{"", "OtherSystem/PremiumGoldPass_Level_Content"}};
constexpr Benefit kTopBuffs[] = {
    {"+30%", "OtherSystem/GoldPass/FullEnergy"},   {"+30%", "OtherSystem/GoldPass/CollectSpeed"},
    {"+30%", "OtherSystem/GoldPass/RecoverSpeed"}, {"+30%", "OtherSystem/GoldPass/MoveSpeed"},
    {"+30%", "OtherSystem/GoldPass/SearchSpeed"},  {"+150%", "OtherSystem/GoldPass/WorkSpeed"}};
constexpr Benefit kBottomRewards[] = {{"26+", "OtherSystem/GoldPass/LeftReward1"},
                                      {"6", "OtherSystem/GoldPass/LeftReward3"},
                                      {"200", "UI/Main/Coin"},
                                      {"6", "Obj/TumlinHouse/BpAdd"}};
constexpr Benefit kBottomBuffs[] = {
    {"+20%", "OtherSystem/GoldPass/FullEnergy"},   {"+20%", "OtherSystem/GoldPass/CollectSpeed"},
    {"+20%", "OtherSystem/GoldPass/RecoverSpeed"}, {"+20%", "OtherSystem/GoldPass/MoveSpeed"},
    {"+20%", "OtherSystem/GoldPass/SearchSpeed"},  {"+100%", "OtherSystem/GoldPass/WorkSpeed"}};

using Pack = PremiumCurrencyPackDefinition;

// Read anew from the season on each call, so the countdown and the check in Buy follow the same
// end time.
int SeasonSecondsLeft() {
    return CompetitionSeason::Instance()->SeasonEndTime.SecondsLeft();
}

// The room of a half's texts beside its badge and buy button, whose two columns of benefits take all of it: the
// longer words of Portuguese, French, Spanish, Italian and Russian then stand on one line each, as English does, and
// the panel keeps its size.
constexpr float kTextsWidth = 800;
constexpr float kLinesGap = 4;
constexpr float kBadgeSize = 124;

// Makes the labels without text; FillLines writes them on refresh. The single gap between the two
// columns comes off the width before it is halved: (800 - 4) / 2 gives 398 for each label.
std::vector<Ref<Label>> AddLines(const UiNode& column, const std::string& name, size_t count) {
    std::vector<Ref<Label>> lines;
    const auto grid = column.Grid(name, 2).Gap(kLinesGap);
    for (size_t i = 0; i < count; ++i)
        lines.push_back(grid.Label(Concat("Line", i)).FontSize(24).Width((kTextsWidth - kLinesGap) / 2));
    return lines;
}

// N is deduced from the table, so the table is passed as an array; a pointer would not compile.
// The loop stops at the shorter of labels and rows, and labels beyond the last row keep the text
// they had.
template <size_t N>
void FillLines(const std::vector<Ref<Label>>& labels, const Benefit (&lines)[N], const char* color) {
    for (size_t i = 0; i < N && i < labels.size(); ++i) {
        // An empty number starts with the terminating zero, which picks the second form: the term
        // alone in the given colour, with no gap where the number would stand. The only such row
        // is the one in kTopLevels.
        labels[i]->SetText(*lines[i].number
                               ? UIPanel_PremiumBattlePass::BenefitLine(lines[i].number, color, lines[i].term)
                               : Concat("[", color, "]", ScriptLocalization::Get(lines[i].term), "[-]"));
    }
}

// One answer serves both halves: RefreshBtnState greys both buttons by it, and Buy refuses either
// product.
bool EitherTierOwned() {
    return BattlePassActivity::Instance()->HoldsPass();
}

} // namespace

REGISTER_PANEL("Kivo/UIPanel_PremiumBattlePass", UIPanel_PremiumBattlePass);
// UIPanelData_BattlePassEndTip passes the same constant to its base, so the dialog's data and its
// registration must keep sharing this key.
REGISTER_PANEL(Consts::UIPanel_BattlePassEndTip, UIPanel_BattlePassEndTip);

// Wraps number and term in a colour tag each, closed by "[-]". With "+30%" the result is the gold
// tag, "+30%", "[-]", a space, the tag of textColor, the localized term and "[-]". The number is
// shown as it stands, while the term is looked up.
std::string UIPanel_PremiumBattlePass::BenefitLine(const std::string& number, const char* textColor,
                                                   const std::string& term) {
    return Concat("[", goldLabelColor, "]", number, "[-] [", textColor, "]", ScriptLocalization::Get(term), "[-]");
}

// The order in which titles are pushed is a contract with the refresh methods, which address them
// by index: rewards, levels and buffs in the top half, rewards and buffs in the bottom one. The
// button captions start empty and are kept as labels, since RefreshBtnState and the price
// callbacks rewrite them.
void UIPanel_PremiumBattlePass::Build(PanelBuilder<UIPanel_PremiumBattlePass>& ui) {
    const auto body =
        ui.Dialog("OtherSystem/GoldPass/Title", &UIPanel_PremiumBattlePass::ClickCloseBtnEvent, Theme::kWideDialogWidth)
            .Gap(8);
    ui->lbl_CountDown = body.Countdown("SeasonTime");

    const auto top = body.Card("Premium").AsRow().Gap(16).Padding(18, 10);
    top.Image("Badge", "GoldPassPremium", kBadgeSize);
    const auto topTexts = top.Column("Texts").Gap(4).Width(kTextsWidth);
    ui->lbl_Top_Tip = topTexts.Heading("", "Tip").FontSize(36);
    for (const char* name : {"Rewards", "Levels", "Buffs"}) {
        ui->lbl_Top_Titles.push_back(topTexts.Label(Concat(name, "Title")).FontSize(26));
        // The names are compared as string_view because == on two const char* would compare
        // addresses. A name that is neither "Rewards" nor "Levels" falls through to the buffs,
        // here and in the choice of container below, so a fourth section needs a new branch in
        // both.
        const size_t count = std::string_view(name) == "Rewards"  ? std::size(kTopRewards)
                             : std::string_view(name) == "Levels" ? std::size(kTopLevels)
                                                                  : std::size(kTopBuffs);
        auto lines = AddLines(topTexts, name, count);
        (std::string_view(name) == "Rewards"  ? ui->lbl_Top_Container1
         : std::string_view(name) == "Levels" ? ui->lbl_Top_Container2
                                              : ui->lbl_Top_Container3) = std::move(lines);
    }
    const auto topBuy =
        top.Button("TopBuy", "", &UIPanel_PremiumBattlePass::OnBtnPremiumBattlePassClicked, ButtonStyle::Blue);
    ui->btn_Top_Buy = topBuy;
    ui->lbl_Top_Buy = topBuy.Get<Label>();

    const auto bottom = body.Card("Gold").AsRow().Gap(16).Padding(18, 10);
    bottom.Image("Badge", "GoldPassCrown", kBadgeSize);
    const auto bottomTexts = bottom.Column("Texts").Gap(4).Width(kTextsWidth);
    ui->lbl_Bottom_Tip = bottomTexts.Heading("", "Tip").FontSize(36);
    ui->lbl_Bottom_Titles.push_back(bottomTexts.Label("RewardsTitle").FontSize(26));
    ui->lbl_Bottom_Container1 = AddLines(bottomTexts, "Rewards", std::size(kBottomRewards));
    ui->lbl_Bottom_Titles.push_back(bottomTexts.Label("BuffsTitle").FontSize(26));
    ui->lbl_Bottom_Container2 = AddLines(bottomTexts, "Buffs", std::size(kBottomBuffs));
    const auto bottomBuy =
        bottom.Button("BottomBuy", "", &UIPanel_PremiumBattlePass::OnBtnNormalBattlePassClicked, ButtonStyle::Blue);
    ui->btn_Bottom_Buy = bottomBuy;
    ui->lbl_Bottom_Buy = bottomBuy.Get<Label>();
}

void UIPanel_PremiumBattlePass::InitPanel() {
    PopupUIBase::InitPanel();
    SetUIInfo(UITweenSpeed::Slow, UICycleType::Destory);
}

void UIPanel_PremiumBattlePass::OnRefresh() {
    RefreshPremiumGoldPass();
    RefreshNormalGoldPass();
    RefreshBtnState();
    timer = 1;
    const auto pass = BattlePassActivity::Instance();
    const auto premium = Pack::GetPremiumBattlePassDefinition();
    const auto gold = Pack::GetBattlePassDefinition();
    // A price is requested only for a tier whose own flag is unset and whose catalogue entry
    // exists. A paid tier's caption reads as active, and a price arriving for it would overwrite
    // that.
    if (!pass->IsPayPremiumGoldPass && premium)
        BillingSystemBase::AddToPriceInfoWaitSearchList(
            premium->PayID, Bind(this, [this](BillingPriceInfo info) { MarketPaymentCB_TopPass(info); }), false);
    if (!pass->m_isPayGoldPass && gold)
        BillingSystemBase::AddToPriceInfoWaitSearchList(
            gold->PayID, Bind(this, [this](BillingPriceInfo info) { MarketPaymentCB_BottomPass(info); }), false);
    // Started once, after both requests are on the wait list, so one search can serve the two
    // tiers.
    BillingSystemBase::SearchPriceInfoWaitListAsync();
}

void UIPanel_PremiumBattlePass::RefreshPremiumGoldPass() {
    lbl_Top_Tip->SetText(ScriptLocalization::Get("OtherSystem/PremiumGoldPass"));
    lbl_Top_Titles[0]->SetText(ScriptLocalization::Get("OtherSystem/PremiumGoldPass/Rewards"));
    lbl_Top_Titles[1]->SetText(ScriptLocalization::Get("OtherSystem/PremiumGoldPass_Level"));
    lbl_Top_Titles[2]->SetText(ScriptLocalization::Get("OtherSystem/PremiumGoldPass/Buff"));
    FillLines(lbl_Top_Container1, kTopRewards, topLabelColor);
    FillLines(lbl_Top_Container2, kTopLevels, topLabelColor);
    FillLines(lbl_Top_Container3, kTopBuffs, topLabelColor);
}

void UIPanel_PremiumBattlePass::RefreshNormalGoldPass() {
    lbl_Bottom_Tip->SetText(ScriptLocalization::Get("OtherSystem/GoldPass/Title"));
    lbl_Bottom_Titles[0]->SetText(ScriptLocalization::Get("OtherSystem/BattlePass/PayArrowDesc"));
    lbl_Bottom_Titles[1]->SetText(ScriptLocalization::Get("OtherSystem/BattlePass/Buff"));
    FillLines(lbl_Bottom_Container1, kBottomRewards, bottomLabelColor);
    FillLines(lbl_Bottom_Container2, kBottomBuffs, bottomLabelColor);
}

// A missing catalogue entry leaves its half grey, at "???", and buys nothing.
void UIPanel_PremiumBattlePass::RefreshBtnState() {
    const auto pass = BattlePassActivity::Instance();
    const bool owned = EitherTierOwned();
    // The colour and the interactable state are set from the same condition, so a grey button is
    // also one that does not respond.
    const auto style = [owned](Ref<Button> button, bool exists) {
        GameUi::SetStyle(button, owned || !exists ? UIBtnType::Grey : UIBtnType::Blue);
        button->SetInteractable(!owned && exists);
    };
    style(btn_Top_Buy, static_cast<bool>(Pack::GetPremiumBattlePassDefinition()));
    style(btn_Bottom_Buy, static_cast<bool>(Pack::GetBattlePassDefinition()));
    lbl_Top_Buy->SetText(pass->IsPayPremiumGoldPass ? ScriptLocalization::Get("UI/Btn/Active") : "???");
    lbl_Bottom_Buy->SetText(pass->m_isPayGoldPass ? ScriptLocalization::Get("UI/Btn/Active") : "???");
}

// Fetches the catalogue entry again when the answer comes and compares VantelID, so the price of
// another product, or an answer without an entry to match, leaves the caption alone.
void UIPanel_PremiumBattlePass::MarketPaymentCB_TopPass(const BillingPriceInfo& info) {
    const auto product = Pack::GetPremiumBattlePassDefinition();
    if (product && info.VantelID() == product->VantelID) {
        lbl_Top_Buy->SetText(info.Price);
        isGetPrice_Top = true;
    }
}

void UIPanel_PremiumBattlePass::MarketPaymentCB_BottomPass(const BillingPriceInfo& info) {
    const auto product = Pack::GetBattlePassDefinition();
    if (product && info.VantelID() == product->VantelID) {
        lbl_Bottom_Buy->SetText(info.Price);
        isGetPrice_Bottom = true;
    }
}

// The order of the checks decides what the player sees: an owner gets the toast even when the
// product is null, and a null product ends silently before the dialog or billing could receive it.
void UIPanel_PremiumBattlePass::Buy(const Shared<PremiumCurrencyPackDefinition>& product) {
    if (EitherTierOwned()) {
        Toast::ShowTip("TaskResult/AlreadyPay", InfoTextColorID::Blue, TextTypeID::LocKey);
        return;
    }
    if (!product)
        return;
    // Under kEndTipSeconds the purchase does not start here. The dialog's data carries the
    // product, so the same dialog serves both tiers.
    if (SeasonSecondsLeft() < kEndTipSeconds) {
        UIManager::Instance()->OpenUIPanel(MakeShared<UIPanelData_BattlePassEndTip>(product), UIShowLayer::Popup,
                                           ShowUIType::AddFirst);
        return;
    }
    Billing::TryMakePurchase(product);
}

void UIPanel_PremiumBattlePass::OnBtnPremiumBattlePassClicked() {
    Buy(Pack::GetPremiumBattlePassDefinition());
}

void UIPanel_PremiumBattlePass::OnBtnNormalBattlePassClicked() {
    Buy(Pack::GetBattlePassDefinition());
}

void UIPanel_PremiumBattlePass::Update() {
    if (!WholeSecondPassed(timer))
        return;
    lbl_CountDown->SetText(UIGlobal::GetFormatTime(SeasonSecondsLeft(), 2));
}

// --- The end tip ---

UIPanelData_BattlePassEndTip::UIPanelData_BattlePassEndTip(Shared<PremiumCurrencyPackDefinition> pack)
    : ModalDialogDefinition(Consts::UIPanel_BattlePassEndTip, UIShowLayer::Popup), packDef(std::move(pack)) {}

void UIPanel_BattlePassEndTip::Build(PanelBuilder<UIPanel_BattlePassEndTip>& ui) {
    const auto body = ui.TitledDialog(&UIPanel_BattlePassEndTip::Event_Cancel).Gap(16);
    // The title is found by node names, "Title" inside "Container", and so depends on the
    // structure that TitledDialog builds.
    ui->titleLabel = ui.Find("Container").Find("Title").Named("Label_Header").Get<Label>();
    ui->bodyLabel = body.Text("", "Label_Body");
    const auto buy = body.Button("GreenBtn", "", &UIPanel_BattlePassEndTip::Event_OK);
    ui->greenBtn = buy;
    ui->greenBtnLabel = buy.Get<Label>();
}

void UIPanel_BattlePassEndTip::InitPanel() {
    PopupUIBase::InitPanel();
    // The mask gets the same handler as the dialog's own close action, so both ways out end in
    // HideUI without a purchase.
    SetMaskAction(&UIPanel_BattlePassEndTip::Event_Cancel);
}

// Takes over the product to sell. With a definition of another type packDef stays as it was; while
// it is null, OnRefresh requests no price and Event_OK does nothing.
void UIPanel_BattlePassEndTip::InitFromDefinition(const Shared<ModalDialogDefinition>& definition) {
    if (const auto tip = definition.As<UIPanelData_BattlePassEndTip>())
        packDef = tip->packDef;
}

void UIPanel_BattlePassEndTip::OnRefresh() {
    titleLabel->SetText(ScriptLocalization::Get("OtherSystem/GoldPass/BuyTips_Title"));
    RefreshBody();
    if (!isGetPrice_Top)
        greenBtnLabel->SetText("???");
    if (packDef)
        BillingSystemBase::AddToPriceInfoWaitSearchList(
            packDef->PayID, Bind(this, [this](BillingPriceInfo info) { MarketPaymentCB_TopPass(info); }), true);
}

// Rebuilds the whole sentence from the localized template each time, because the "{0}" is gone
// from the text once the time has been put in.
void UIPanel_BattlePassEndTip::RefreshBody() {
    secondLeft = CompetitionSeason::Instance()->SeasonEndTime.SecondsLeft();
    body = Text::Replace(ScriptLocalization::Get("OtherSystem/GoldPass/BuyTips_Body"), "{0}",
                         UIGlobal::GetFormatTime(secondLeft, 2));
    bodyLabel->SetText(body);
}

void UIPanel_BattlePassEndTip::Update() {
    // The frame time is added before IsClosing is tested, so the timer runs on while the dialog
    // closes, but nothing below is reached and HideUI is not requested again.
    if ((timer += Time::Delta()) < 1 || IsClosing())
        return;
    // Subtracting 1 instead of resetting to 0 keeps the remainder: 1.03 leaves 0.03, so the ticks
    // do not drift. After a long frame that brings the timer to 2.5, the next frame ticks again at
    // once.
    timer -= 1;
    // With less than one second left the dialog closes itself instead of offering a pass for a
    // season that has ended.
    if (CompetitionSeason::Instance()->SeasonEndTime.SecondsLeft() < 1)
        Event_Cancel();
    else
        RefreshBody();
}

void UIPanel_BattlePassEndTip::Event_Cancel() {
    UIManager::Instance()->HideUI(Ref<Oxa::UI::UIBase>(this));
}

// Goes to billing directly. A detour through Buy would meet the same time check and open this
// dialog again.
void UIPanel_BattlePassEndTip::Event_OK() {
    if (packDef)
        Billing::TryMakePurchase(packDef);
}

// Despite its name it handles whichever tier the dialog was opened for, since it compares with
// packDef.
void UIPanel_BattlePassEndTip::MarketPaymentCB_TopPass(const BillingPriceInfo& info) {
    if (packDef && info.VantelID() == packDef->VantelID) {
        greenBtnLabel->SetText(info.Price);
        isGetPrice_Top = true;
    }
}
