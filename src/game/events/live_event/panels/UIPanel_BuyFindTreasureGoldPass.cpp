/*
 * Opens and runs one popup in three modes: an offer with a buy button, an explanation, or a task
 * picture with a confirm button. The static openers pack texts, mode flags and callbacks into a
 * definition and hand it to the UI manager. Build lays out the parts of every mode at once, and
 * InitFromDefinition then copies the definition into the panel and switches on the parts of the
 * chosen mode. The two click handlers end the dialog: buying runs the buy callback, closing runs
 * the quit callback.
 */
#include "game/events/live_event/panels/UIPanel_BuyFindTreasureGoldPass.h"

#include "game/ui/framework/UIManager.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/ui/widgets/GameUi.h"

REGISTER_PANEL("Kivo/UIPanel_BuyFindTreasureGoldPass", UIPanel_BuyFindTreasureGoldPass);

namespace {

// Which parts each mode shows: task picture, gold pass picture, buy button, confirm button.
struct GoldPassModeParts {
    bool mission;
    bool goldPass;
    bool buy;
    bool confirm;
};

constexpr GoldPassModeParts kBuyMode{false, true, true, false};
constexpr GoldPassModeParts kInfoMode{false, true, false, true};
constexpr GoldPassModeParts kTaskMode{true, false, false, true};

} // namespace

UIPanelData_BuyFindTreasureGoldPass::UIPanelData_BuyFindTreasureGoldPass(std::string title, std::string body,
                                                                         bool buyMode, bool infoMode, bool taskMode,
                                                                         std::string cost, Action<> buy, Action<> quit)
    : ModalDialogDefinition("Kivo/UIPanel_BuyFindTreasureGoldPass", UIShowLayer::Popup),
      titleStr(std::move(title)),
      bodyStr(std::move(body)),
      isShowGoldPassCost(buyMode),
      isShowGoldPassInfo(infoMode),
      isShowMission(taskMode),
      costStr(std::move(cost)),
      buyCB(std::move(buy)),
      quitCB(std::move(quit)) {}

namespace {

void OpenGoldPassDialog(Shared<UIPanelData_BuyFindTreasureGoldPass> dialog) {
    UIManager::Instance()->OpenUIPanel(std::move(dialog), UIShowLayer::PopupFront, ShowUIType::AddFirst);
}

} // namespace

void UIPanelData_BuyFindTreasureGoldPass::OpenOffer(std::string cost, Action<> buy) {
    OpenGoldPassDialog(
        MakeShared<UIPanelData_BuyFindTreasureGoldPass>(ScriptLocalization::Get("Script/Event_GoldenTicket_Title"),
                                                        ScriptLocalization::Get("Script/Event_GoldenTicket_Body"), true,
                                                        false, false, std::move(cost), std::move(buy)));
}

void UIPanelData_BuyFindTreasureGoldPass::OpenInfo(std::string cost) {
    OpenGoldPassDialog(MakeShared<UIPanelData_BuyFindTreasureGoldPass>(
        ScriptLocalization::Get("Script/Event_GoldenTicket_Title"),
        ScriptLocalization::Get("Script/Event_GoldenTicket_Body"), false, true, false, std::move(cost)));
}

void UIPanelData_BuyFindTreasureGoldPass::OpenTask(std::string title, std::string body, std::string cost) {
    OpenGoldPassDialog(MakeShared<UIPanelData_BuyFindTreasureGoldPass>(std::move(title), std::move(body), false, false,
                                                                       true, std::move(cost)));
}

void UIPanel_BuyFindTreasureGoldPass::Build(PanelBuilder<UIPanel_BuyFindTreasureGoldPass>& ui) {
    const UiNode body = ui.TitledDialog(&UIPanel_BuyFindTreasureGoldPass::ClickCloseBtn, 820);
    ui->titleLabel = body.Up().Find("Title");
    const UiNode pictures = body.Box("Pictures", 260, 240);
    const UiNode goldPass = pictures.Box("GoldPassStage", 260, 240);
    GameUi::Rays(goldPass, 320);
    goldPass.Image("GoldPassIcon", "GoldPass_Icon", 210);
    // This is the whole stage, not the icon alone, so hiding it takes the rays away together with
    // the picture.
    ui->goldPassIconGO = goldPass;
    ui->missionSpriteGO = pictures.Image("MissionSprite", "GoldPass_Task", 200).Hidden();
    ui->bodyDesc = body.Text("", "Body").MinSize(0, 100).MaxSize(0, 360);
    const UiNode buttons = body.Row("Buttons");
    const UiNode buy = buttons.Button("blueBtn", "", &UIPanel_BuyFindTreasureGoldPass::ClickBuyBtn, ButtonStyle::Blue);
    ui->blueBtn = buy;
    // The button and the cost label come from the same node, so the cost text is the button's own
    // caption and disappears with it.
    ui->costLabel = buy;
    ui->greenBtn = buttons.Button("greenBtn", "UI/Btn/OK2", &UIPanel_BuyFindTreasureGoldPass::ClickCloseBtn);
}

void UIPanel_BuyFindTreasureGoldPass::InitPanel() {
    PopupUIBase::InitPanel();
    SetMaskAction(&UIPanel_BuyFindTreasureGoldPass::ClickCloseBtn);
}

// A definition of another type leaves the panel untouched. The callbacks are copied into the
// panel, so the click handlers don't need the definition later.
void UIPanel_BuyFindTreasureGoldPass::InitFromDefinition(const Shared<ModalDialogDefinition>& definition) {
    const auto record = definition.As<UIPanelData_BuyFindTreasureGoldPass>();
    if (!record)
        return;
    titleLabel->SetText(record->titleStr);
    bodyDesc->SetText(record->bodyStr);
    costLabel->SetText(record->costStr);
    m_buyCB = record->buyCB;
    m_quitCB = record->quitCB;
    m_isShowGoldPassCost = record->isShowGoldPassCost;
    m_isShowGoldPassInfo = record->isShowGoldPassInfo;
    m_isShowMission = record->isShowMission;

    // The first flag that is set wins, in the order buy, info, task. With both the info and task
    // flags true, for example, kInfoMode is used: gold pass picture and confirm button, no task
    // picture.
    const GoldPassModeParts* parts = m_isShowGoldPassCost   ? &kBuyMode
                                     : m_isShowGoldPassInfo ? &kInfoMode
                                     : m_isShowMission      ? &kTaskMode
                                                            : nullptr;
    // With no flag set, the texts and callbacks are already in place, but the visibility of the
    // parts stays as it was.
    if (!parts)
        return;
    missionSpriteGO->SetActive(parts->mission);
    goldPassIconGO->SetActive(parts->goldPass);
    blueBtn->SetActive(parts->buy);
    greenBtn->SetActive(parts->confirm);
}

void UIPanel_BuyFindTreasureGoldPass::ClickBuyBtn() {
    if (IsClosing())
        return;
    // The callback is copied out before the panel is hidden, so it can still be run whatever
    // hiding does to the panel. It runs last, so a panel it opens comes after this one was told to
    // hide. The quit callback is not run on this path.
    const Action<> buy = m_buyCB;
    UIManager::Instance()->HideUI(this);
    if (buy)
        buy();
}

void UIPanel_BuyFindTreasureGoldPass::ClickCloseBtn() {
    // A second click while the panel is closing must not run the quit callback again.
    if (IsClosing())
        return;
    if (m_quitCB)
        m_quitCB();
    UIManager::Instance()->HideUI(this);
}
