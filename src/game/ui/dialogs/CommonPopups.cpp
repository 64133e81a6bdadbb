/*
 * Builds the shared popups and fills them from their records. For each panel, the static Build
 * lays out the widgets and keeps references to them, and InitFromDefinition then casts the record
 * to the type it expects and writes texts, looks and callbacks into those widgets. Build therefore
 * has to come first. Presses end in ClickCloseBtnEvent unless the record asks for the popup to
 * stay open. The small sub window is the exception: it takes no record and passes its presses to
 * callbacks set by its owner.
 */
#include "game/ui/dialogs/CommonPopups.h"

#include "game/core/data/GiftReward.h"
#include "game/ui/dialogs/ModalDialogDefinition.h"
#include "game/ui/framework/UIEnums.h"
#include "game/ui/framework/UIPoolManager.h"
#include "game/ui/helpers/UIGlobal.h"
#include "game/ui/rewards/RewardWidgets.h"
#include "game/ui/widgets/Component_Kivo_DrawnObjectIcon.h"
#include "game/ui/widgets/GameUi.h"

using DoublePopup = UIPanel_CommonPopupDoubleBtn;
using SmallPopup = UIPanel_CommonPopupSmall;
using ScrollingPopup = UIPanel_CommonPopupSmallWithScrollView;

// These names tie records to panels: a record's constructor passes the same string. The slot has
// no record and is spawned by its name from the scrolling popup.
REGISTER_PANEL("Kivo/UIPanel_CommonPopupDoubleBtn", DoublePopup);
REGISTER_PANEL("Kivo/UIPanel_CommonPopupSmall", SmallPopup);
REGISTER_PANEL("Kivo/UIPanel_CommonPopupSmallWithScrollView", ScrollingPopup);
REGISTER_PANEL("Kivo/UIPanel_CommonPopupSmallSlot", UIPanel_CommonPopupSmallSlot);
REGISTER_PANEL("Kivo/UIPanel_CommonRewardChanged", UIPanel_CommonRewardChanged);
REGISTER_PANEL("Kivo/UIPanel_DrawnObjectInfo", UIPanel_DrawnObjectInfo);
REGISTER_PANEL("Kivo/UIPanel_SubWindow_Small", UIPanel_SubWindow_Small);

namespace {

void DressButton(Ref<Button> button, UIBtnType type, const std::string& text) {
    GameUi::SetStyle(button, type);
    button->Caption()->SetText(text);
}

// The small popup has four looks.
UIBtnType SmallPopupLook(UIBtnType type) {
    // A range test, so it depends on Blue and Grey enclosing the permitted looks in the enum. A
    // type outside the range is drawn as Green.
    return type >= UIBtnType::Blue && type <= UIBtnType::Grey ? type : UIBtnType::Green;
}

} // namespace

void DoublePopup::Build(PanelBuilder<DoublePopup>& ui) {
    const UiNode body = ui.TitledDialog(&DoublePopup::ClickCloseBtn);
    // Title and Close are looked up by name among the parts made by TitledDialog, so that call has
    // to come before.
    ui->titleLabel = ui.Find("Title");
    ui->btnClose = ui.Find("Close");
    ui->bodyLabel = body.Text("", "Body").MinSize(0, 110).MaxSize(0, 520);
    const UiNode buttons = body.Row("Buttons").Gap(40);
    ui->btnLeft = buttons.Button("Left", "", &DoublePopup::ClickBtnLeft);
    ui->btnRight = buttons.Button("Right", "", &DoublePopup::ClickBtnRight);
}

void DoublePopup::InitFromDefinition(const Shared<ModalDialogDefinition>& definition) {
    const auto record = definition.As<UIPanelData_CommonPopupDoubleBtn>();
    if (!record)
        return;
    titleLabel->SetText(record->titleStr);
    bodyLabel->SetText(record->bodyStr);
    DressButton(btnLeft, record->btnLeftType, record->btnLeftTxt);
    DressButton(btnRight, record->btnRightType, record->btnRightTxt);
    // The callbacks are copied into the panel, so a later press does not need the record.
    btnLeftCallback = record->btnLeftCallback;
    btnRightCallback = record->btnRightCallback;
    closeCallback = record->closeCallback;
    // Hiding the button also turns off the back key, since OnBackKey checks that it is active. The
    // mask has its own action, which must be cleared separately.
    if (record->isHideBtn) {
        btnClose->SetActive(false);
        SetMaskAction({});
    }
}

void DoublePopup::Choose(const Action<>& callback) {
    // Once the popup is closing, further presses are dropped, so a quick double tap does not run a
    // second callback. The callback runs before the popup starts to close.
    if (IsClosing())
        return;
    callback();
    ClickCloseBtnEvent();
}

// Shared by both small popups. It stops after the body text and returns the node, so that each
// caller can add its own parts below: the main button alone, or the reward row and then the
// button.
UiNode SmallPopup::BuildTexts(PanelBuilder<SmallPopup> ui, float width) {
    const UiNode body = ui.TitledDialog(&SmallPopup::ClickCloseBtn, width);
    ui->titleLabel = ui.Find("Title");
    ui->closeBtn = ui.Find("Close");
    ui->bodyLabel = body.Text("", "Body").MinSize(0, 110).MaxSize(0, 400);
    return body;
}

void SmallPopup::Build(PanelBuilder<SmallPopup>& ui) {
    ui->mainBtn = BuildTexts(ui, Theme::kDialogWidth).PriceButton("Main", &SmallPopup::ClickMainBtn);
}

void SmallPopup::InitFromDefinition(const Shared<ModalDialogDefinition>& definition) {
    // The record is kept, not just read, because both click handlers consult its flags and
    // callbacks later. The cast must also accept the scrolling record, which arrives here through
    // the derived panel.
    smallDef = definition.As<UIPanelData_CommonPopupSmall>();
    if (!smallDef)
        return;
    titleLabel->SetText(smallDef->titleStr);
    bodyLabel->SetText(smallDef->bodyStr);
    GameUi::SetStyle(mainBtn, SmallPopupLook(smallDef->uiBtnType));
    mainBtn->SetPrice(smallDef->btnTxt,
                      smallDef->isCurrency ? GameUi::CurrencyPicture(smallDef->currencyID) : Picture());
    closeBtn->SetActive(!smallDef->isDeleteCancel);
    SetActive(mainBtn, !smallDef->isDeleteOK);
}

void SmallPopup::ClickCloseBtn() {
    // The back key comes here as well, so hiding the close button is not enough and the flag has
    // to be tested again.
    if (IsClosing() || (smallDef && smallDef->isDeleteCancel))
        return;
    if (smallDef)
        smallDef->cancelCallback();
    // Under manual closing the cancel callback runs, but the popup stays and can be pressed again.
    // A popup without a record simply closes.
    if (!smallDef || !smallDef->manualClosePanel)
        ClickCloseBtnEvent();
}

void SmallPopup::ClickMainBtn() {
    if (IsClosing() || !smallDef || smallDef->isDeleteOK)
        return;
    smallDef->OKCallback();
    // A popup that cannot be cancelled stays open after its main button too, and so does one that
    // is closed manually.
    if (!smallDef->isDeleteCancel && !smallDef->manualClosePanel)
        ClickCloseBtnEvent();
}

void ScrollingPopup::Build(PanelBuilder<ScrollingPopup>& ui) {
    // SmallPopup::Build is not reused, since it would put the button directly under the text,
    // above the rewards.
    const UiNode body = BuildTexts(ui.AsBase<SmallPopup>(), 1160);
    ui->grid = body.ScrollRow("Rewards", 170);
    ui->mainBtn = body.PriceButton("Main", &SmallPopup::ClickMainBtn);
}

void ScrollingPopup::InitFromDefinition(const Shared<ModalDialogDefinition>& definition) {
    SmallPopup::InitFromDefinition(definition);
    // The base call has already filled texts and button. A plain small record fails this cast and
    // leaves the row empty; a list of three rewards spawns three slots.
    if (const auto record = definition.As<UIPanelData_CommonPopupSmallWithScrollView>()) {
        for (const GiftReward& item : record->showItems)
            UIPoolManager::Spawn("Kivo/UIPanel_CommonPopupSmallSlot", grid)
                ->GetComponent<UIPanel_CommonPopupSmallSlot>()
                ->Info(item.name, item.num);
    }
}

void UIPanel_CommonPopupSmallSlot::Build(PanelBuilder<UIPanel_CommonPopupSmallSlot>& ui) {
    ui->m_reward = GameUi::RewardSlot(ui.Size(150, 150));
}

void UIPanel_CommonPopupSmallSlot::Info(const std::string& name, int num) {
    m_reward->SetRewardItem(name, num);
    // Written after SetRewardItem so that this number is the one left on the label, even for a
    // count of 1.
    m_reward->countLabel->SetText(ToText(num));
}

void UIPanel_CommonRewardChanged::Build(PanelBuilder<UIPanel_CommonRewardChanged>& ui) {
    const UiNode body = ui.Dialog("Dialogs/Settings_OpenTipsButton", &PopupUIBase::ClickCloseBtnEvent);
    const UiNode change = body.Row().Gap(40);
    ui->drawnObjectIcon_before = GameUi::Icon(change.Slot("Before", 200), "Icon");
    change.Image("Arrow", "Arrow_Green", 90).Rotate(90);
    ui->drawnObjectIcon_after = GameUi::Icon(change.Slot("After", 200), "Icon");
    body.Text("SceneUI/SeasonPack/ExchangeBody");
    body.Button("Main", "Script/Button_Okay", &PopupUIBase::ClickCloseBtnEvent);
}

void UIPanel_CommonRewardChanged::InitFromDefinition(const Shared<ModalDialogDefinition>& definition) {
    const auto record = definition.As<UIPanelData_CommonRewardChanged>();
    // Each side is checked by itself, so one empty name does not keep the other icon from showing.
    if (record && !record->beforeName.empty())
        drawnObjectIcon_before->Show(record->beforeName);
    if (record && !record->afterName.empty())
        drawnObjectIcon_after->Show(record->afterName);
}

void UIPanel_DrawnObjectInfo::Build(PanelBuilder<UIPanel_DrawnObjectInfo>& ui) {
    // The dialog's close action and the main button share one handler, because neither has
    // anything to report.
    const UiNode body = ui.TitledDialog(&UIPanel_DrawnObjectInfo::ClickBtn, 800);
    ui->titleLabel = ui.Find("Title");
    ui->drawnObjectIcon = GameUi::IconWithRays(body, "Icon", 260);
    ui->descLabel = body.Text("", "Description").MaxSize(0, 300);
    ui->btn = body.Button("Main", "", &UIPanel_DrawnObjectInfo::ClickBtn);
}

void UIPanel_DrawnObjectInfo::InitFromDefinition(const Shared<ModalDialogDefinition>& definition) {
    const auto record = definition.As<UIPanelData_DrawnObjectInfo>();
    if (!record)
        return;
    titleLabel->SetText(record->title);
    descLabel->SetText(record->desc);
    DressButton(btn, record->btnType, record->btnLabel);
    // Switches the icon's parent, not just the icon, so that what surrounds the picture disappears
    // with it. The parent is switched back on when a name is given.
    drawnObjectIcon->Object()->Parent()->SetActive(!record->prefabName.empty());
    if (record->prefabName.empty())
        drawnObjectIcon->Clear();
    else if (const auto pictured = drawnObjectIcon->Show(record->prefabName);
             pictured && pictured->IsPicturedCreature())
        UIGlobal::RemoveAnimTween(pictured);
}

void UIPanel_SubWindow_Small::Build(PanelBuilder<UIPanel_SubWindow_Small>& ui) {
    const UiNode body = ui.TitledDialog(&UIPanel_SubWindow_Small::ClickCloseBtn, 700);
    ui->titleLabel = ui.Find("Title");
    ui->describeLabel = body.Text("", "Describe");
    // The button starts without text; the owner writes it through the public countLabel.
    ui->countLabel = body.Button("BuyBtn", "", &UIPanel_SubWindow_Small::ClickBuyBtn, ButtonStyle::Orange);
}

void UIPanel_SubWindow_Small::InitPanel() {
    UIPanelBase::InitPanel();
    SetCustomTweenTime(0.25f, 0.5f);
    // The window starts hidden and waits for its owner to show it.
    Object()->SetActive(false);
}

// Replaces both callbacks together, so an owner that changes one has to pass the other again.
// Neither press closes the window by itself.
void UIPanel_SubWindow_Small::SetCallBack(Action<> onBuy, Action<> onClose) {
    buyBtnCallBack = std::move(onBuy);
    closeBtnCallBack = std::move(onClose);
}
