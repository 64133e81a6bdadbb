/*
 * Builds and drives the mail popup, with a scrolling list of mails on the left and the picked
 * mail's text, gifts and buttons on the right. OnRefresh enters the panel in E_mailSystem and asks
 * Mail_User for the mails; loaded, received and deleted mails then come back through the events of
 * OnCreate and end in RefreshUI, which rebuilds the rows and clicks the first. A click drops the
 * old selection, marks the mail as read, fills the detail side and updates the gear's dot. Rows
 * and gift slots are borrowed from UIPoolManager, so they carry over what they showed before and
 * must be filled completely.
 */
#include "game/social/mail/panels/UIPanel_E_mailPanel.h"

#include "game/hud/controller/CommonUISystem.h"
#include "game/hud/panel/UIPanel_MainPanel.h"
#include "game/sdk/bridge/ZentaSdk.h"
#include "game/social/mail/MailDocuments.h"
#include "game/ui/framework/Component_Kivo_IsModal.h"
#include "game/ui/framework/UIPoolManager.h"
#include "game/ui/helpers/UIGlobal.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/ui/widgets/Component_Kivo_DrawnObjectIcon.h"
#include "game/ui/widgets/GameUi.h"

namespace {

constexpr float kListWidth = 560;
constexpr float kDetailWidth = 760;
// As tall as the settings' list, and wider than it: the box opens over the settings, which it hides whole, its title
// ribbon standing where theirs does.
constexpr float kHeight = 760;
constexpr float kGiftSize = 130;
// A row of the list: its round picture, then the title and date, which end short of the unread dot's corner.
constexpr float kRowWidth = kListWidth - 20;
constexpr float kRowPadding = 16;
constexpr float kRoundSize = 88;
constexpr float kDotRoom = 60;
// Left padding, picture, gap and dot room come off the row's 540: 540 - 16 - 88 - 16 - 60 leaves
// 360 for the title.
constexpr float kTitleWidth = kRowWidth - kRowPadding - kRoundSize - kRowPadding - kDotRoom;

// SetDetailText looks up "Frame/Picture" and "Frame/Count" by path, so these names must change in
// both places. The picture starts hidden because most gifts use the object icon.
void BuildGiftSlot(Ref<SceneObject> root) {
    MakePanelRoot(root);
    const UiNode slot = UiNode(root).Size(kGiftSize, kGiftSize).Slot("Frame", kGiftSize);
    GameUi::Icon(slot, "Icon", 100);
    slot.Image("Picture", Picture(), 100).Hidden();
    slot.Number("Count").Anchor(Side::BottomRight, -8, 4);
}

// Gifts that are no object show a picture of their own: the battle pass's gift card is a gold pass ticket.
std::string PictureOfGift(const std::string& name) {
    return name == "battlepass" ? "GoldPass_Icon" : "";
}

// The gear's mail dot tells whether a mail is left unread, counted after the list's newest mail was shown and so read.
void ShowUnreadOnTheGear() {
    const auto mails = MailUtils::GetEmails();
    // An empty list gives false, so the dot goes out once the last mail is deleted.
    const bool unread = std::ranges::any_of(mails, [](const auto& mail) { return !mail->is_read; });
    if (const auto panel = CommonUISystem::MainPanel())
        panel->SetE_mailPip(unread);
}

// A broadcast mail may carry terms in place of its texts, so that it reads in the player's language.
std::string MailText(const std::string& text) {
    return ScriptLocalization::GetOrKey(text);
}

} // namespace

REGISTER_PANEL("Kivo/E_mailPanel", UIPanel_E_mailPanel);
// Row and gift slot are registered under the same constants that Spawn and UnSpawn are given.
REGISTER_PANEL(UIPanel_E_mailSlot::kTemplate, UIPanel_E_mailSlot);
REGISTER_TEMPLATE(UIPanel_E_mailPanel::kGiftSlotTemplate, BuildGiftSlot);

// --- A row ---

void UIPanel_E_mailSlot::Build(PanelBuilder<UIPanel_E_mailSlot>& ui) {
    ui.Size(kRowWidth, 120).OnClick(&UIPanel_E_mailSlot::ClickEmailBtn);
    ui->back1_Sprite = ui.Image("Back1", "Floor2").Fill();
    const UiNode line = ui.Row("Line").Fill().Gap(kRowPadding).Padding(kRowPadding, 8).Align(Side::Left);
    ui->back2_Sprite = line.Image("Back2", "FloorCircle2", kRoundSize);
    const UiNode texts = line.Column("Texts").Align(Side::Left).Gap(4);
    ui->tipLabel = texts.Label("Title").OneLine().MaxSize(kTitleWidth);
    ui->dateTimeLabel = texts.Small("", "Date");
    ui->pipObj = ui.Badge("Pip").Anchor(Side::TopRight, -8, -8);
}

// The row may have shown another mail before, so pip, look, texts and callback are all set anew.
// The mail and isRead come before SetLook, which derives the fade from them.
void UIPanel_E_mailSlot::SetEmailInfo(const Shared<Mail_Reward>& shown, Action<> click) {
    mail = shown;
    isRead = shown->is_read;
    pipObj->SetActive(!isRead);
    SetLook(false);
    tipLabel->SetText(MailText(shown->title));
    // The game writes dates in its one text culture, English, whatever the language shown.
    dateTimeLabel->SetText(shown->CreateTime().ToString("M/d/yyyy h:mm:ss tt"));
    clickCB = std::move(click);
}

// A selected row has full colour. An unselected one fades to 0.7 alpha when its mail is read and
// IsReceive is false, so a freshly clicked mail fades only when the selection moves on.
void UIPanel_E_mailSlot::SetLook(bool selected) {
    back1_Sprite->picture = selected ? "Floor1" : "Floor2";
    back2_Sprite->picture = selected ? "FloorCircle1" : "FloorCircle2";
    const bool faded = !selected && isRead && mail && !mail->IsReceive();
    back1_Sprite->SetColor(faded ? blendColor : defaultColor);
    back2_Sprite->SetColor(faded ? blendColor : defaultColor);
}

// Runs for a tap and also straight from RefreshUI. The row keeps its own isRead, since the
// callback marks the mail and not the row.
void UIPanel_E_mailSlot::ClickEmailBtn() {
    pipObj->SetActive(false);
    isRead = true;
    if (panel) {
        // The old row is reached through the panel's uIPanel_E_MailSlot, so it must be reset
        // before this row takes that place.
        panel->UI_ResetLastMail();
        panel->uIPanel_E_MailSlot = this;
    }
    // Comes after the reset: a click on the row already selected deselects it first and would
    // otherwise leave it looking unselected.
    SetLook(true);
    if (clickCB)
        clickCB();
}

void UIPanel_E_mailSlot::DeSelected() {
    SetLook(false);
}

// --- The panel ---

void UIPanel_E_mailPanel::Build(PanelBuilder<UIPanel_E_mailPanel>& ui) {
    ui.Add<Component_Kivo_IsModal>();
    const UiNode body = ui.Dialog("Mail/Title", &PopupUIBase::ClickCloseBtnEvent, kListWidth + kDetailWidth + 120);
    // List, gap and detail need 560 + 30 + 760 = 1350, which fits the 1360 given here.
    const UiNode views = body.Box("Views").Size(kListWidth + kDetailWidth + 40, kHeight);

    // HaveMail and NoMail are layers of the same box, and RefreshUI shows one or the other.
    const UiNode have = views.Layer("HaveMail").AsRow().Gap(30).Align(Side::Top);
    ui->haveMail = have;
    ui->grid = have.ScrollColumn("MailList", kHeight).Width(kListWidth).Gap(10).Align(Side::Top);
    const UiNode detail = have.Card("Detail").AsColumn().Size(kDetailWidth, kHeight).Gap(16).Padding(24);
    ui->tipLabel = detail.Heading("", "DetailTitle");
    ui->mainLabel = detail.Text("", "DetailBody").Width(kDetailWidth - 60);
    ui->giftGrid = detail.Row("Gifts").Gap(12);
    detail.Spacer();
    const UiNode buttons = detail.Row("Buttons").Gap(20);
    const UiNode link = buttons.Button(
        "Link", "Obj/EmailGoTo/BtnGo",
        [panel = ui.Panel()] {
            // The mail is looked up at the click, so one button serves whichever mail is shown by
            // then.
            if (panel->mail_Reward && panel->mail_Reward->link)
                UIPanel_E_mailPanel::OpenLink(*panel->mail_Reward->link);
        },
        ButtonStyle::Blue);
    ui->linkBtn = link;
    ui->linkLbl = link;
    ui->deleteBtn = buttons.Button(
        "Delete", "Mail/Delete", [panel = ui.Panel()] { MailUtils::Delete(panel->mail_Reward); }, ButtonStyle::Red);
    const UiNode get = buttons.Button("Claim", "Dialogs/Messaging_Claim", [panel = ui.Panel()] {
        // The local copy goes into the claim's callback, so the mail marked as received is the one
        // shown at the click, even if another row is picked before the callback runs.
        const auto mail = panel->mail_Reward;
        if (mail && !mail->received)
            UIGlobal::GiveGiftItemInHome(mail->gift.size(), [mail] { return MailUtils::SetReceived(mail); }, [] {});
    });
    ui->getBtn = get;
    ui->getBtnLabel = get.Find("Label").Get<Label>();
    ui->getBtnSprite = get.Object()->GetComponent<Image>();

    const UiNode none = views.Layer("NoMail").AsColumn().Gap(20);
    none.Image("NoMailIcon", "Icon_Mail", 200);
    ui->noMailLabel = none.Text("", "NoMailLabel");
    ui->noMail = none;
    ui->loadingObj = views.Image("Loading", "Icon_Clock", 80);
}

// The prefix test heeds case, so a scheme in capitals is refused, as is a link with a space or
// line break anywhere in it. The cast is needed because std::isspace is undefined for negative
// char values. An empty link returns false without a warning.
bool UIPanel_E_mailPanel::OpenLink(const std::string& link) {
    // A mail's link comes from outside: only web addresses are handed on, to the platform's own browser.
    const bool web =
        (link.starts_with("https://") || link.starts_with("http://")) &&
        std::ranges::none_of(link, [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; });
    if (web)
        ZentaSdk::Instance()->OpenUrl(link);
    else if (!link.empty())
        Log::Warning("A mail link that is no web address is not opened: " + link);
    return web;
}

void UIPanel_E_mailPanel::OnCreate() {
    // Only the panel that the notifier holds as open takes what the mail service answers.
    const auto held = [this] { return E_mailSystem::Instance()->uIPanel_E_MailPanel == this; };
    E_mailSystem::OnMailsLoaded.Add(this, [this, held] {
        if (held())
            FinishLoadingEmailCB();
    });
    E_mailSystem::OnMailReceived.Add(this, [this, held](const Shared<Mail_Reward>& mail) {
        if (held())
            ReceiveMailCB(mail);
    });
    E_mailSystem::OnMailDeleted.Add(this, [this, held](const std::string& idText) {
        if (held())
            DeleteMailCB(idText);
    });
    // A fresh mail asks for the list again through OnRefresh, while the other events redraw from
    // the mails already at hand.
    E_mailSystem::OnFreshMail.Add(this, [this, held] {
        if (held())
            OnRefresh();
    });
}

void UIPanel_E_mailPanel::InitPanel() {
    PopupUIBase::InitPanel();
    SetUIInfo(UITweenSpeed::Normal, UICycleType::Destory);
    SetMaskAction(&PopupUIBase::ClickCloseBtnEvent);
    noMailLabel->SetText(ScriptLocalization::Get("Mail/NoMailTips"));
    // The empty box's text stays hidden until RefreshUI has found that there are no mails.
    noMail->SetActive(false);
}

void UIPanel_E_mailPanel::OnRefresh() {
    // Must precede the request, because the handlers of OnCreate drop answers while another panel,
    // or none, is held.
    E_mailSystem::Instance()->uIPanel_E_MailPanel = this;
    ClearRows();
    getBtn->SetActive(false);
    linkBtn->SetActive(false);
    deleteBtn->SetActive(false);
    Mail_User::Instance()->Request();
}

// From here on the handlers of OnCreate ignore what the mail service answers.
void UIPanel_E_mailPanel::OnRemove() {
    E_mailSystem::Instance()->uIPanel_E_MailPanel = nullptr;
}

// Fresh mails are reported to the notifier only after a load; a single received or deleted mail
// goes straight to RefreshUI.
void UIPanel_E_mailPanel::FinishLoadingEmailCB() {
    const auto mails = MailUtils::GetEmails();
    const auto notifier = E_mailSystem::Instance();
    for (const auto& mail : mails)
        if (notifier->IsFreshMail(mail->CreateTime()))
            notifier->SetShowMailTip(mail->CreateTime());
    RefreshUI();
}

// The mail itself is not used: the whole list is rebuilt, which moves the selection back to the
// first row.
void UIPanel_E_mailPanel::ReceiveMailCB(const Shared<Mail_Reward>&) {
    RefreshUI();
}

void UIPanel_E_mailPanel::DeleteMailCB(const std::string&) {
    RefreshUI();
}

void UIPanel_E_mailPanel::ClearRows() {
    for (const Ref<SceneObject>& row : mailObjs)
        if (row)
            UIPoolManager::UnSpawn(UIPanel_E_mailSlot::kTemplate, row);
    mailObjs.clear();
}

void UIPanel_E_mailPanel::RefreshUI() {
    ClearRows();
    // The old rows are back in the pool and may be spawned again below. A reference kept here
    // would let the first click deselect a row that now stands for another mail.
    firstSlot = nullptr;
    uIPanel_E_MailSlot = nullptr;
    const auto mails = MailUtils::GetEmails();
    haveMail->SetActive(!mails.empty());
    noMail->SetActive(mails.empty());
    loadingObj->SetActive(false);
    for (const auto& mail : mails) {
        const Ref<SceneObject> row = UIPoolManager::Spawn(UIPanel_E_mailSlot::kTemplate, grid);
        // A row that fails to spawn is left out, so firstSlot is the first row that exists, not
        // necessarily that of the first mail.
        if (!row)
            continue;
        row->SetName("Mail_" + mail->ID());
        mailObjs.push_back(row);
        const auto slot = row->GetComponent<UIPanel_E_mailSlot>();
        slot->panel = this;
        // SetRead comes before ShowUnreadOnTheGear, so the mail just opened no longer counts as
        // unread.
        slot->SetEmailInfo(mail, Bind(this, [this, mail] {
                               MailUtils::SetRead(mail);
                               SetDetailText(mail);
                               ShowUnreadOnTheGear();
                           }));
        if (!firstSlot)
            firstSlot = slot;
    }
    if (firstSlot) {
        // Takes the same path as a tap, so opening the box shows the first mail and marks it as
        // read.
        firstSlot->ClickEmailBtn();
        deleteBtn->SetActive(true);
    } else {
        // Without a row no click runs, so the claim button and the gear's dot have to be brought
        // up to date here.
        getBtn->SetActive(false);
        deleteBtn->SetActive(false);
        ShowUnreadOnTheGear();
    }
}

// Sets mail_Reward, from which the link, claim and delete buttons take their mail when pressed.
void UIPanel_E_mailPanel::SetDetailText(const Shared<Mail_Reward>& mail) {
    mail_Reward = mail;
    tipLabel->SetText(MailText(mail->title));
    mainLabel->SetText(MailText(mail->content));
    // A row's click has already cleared the gifts through UI_ResetLastMail; clearing again keeps
    // them from piling up when this is called on its own.
    ClearGifts();
    for (const GiftItem& item : mail->GetShowMailGift()) {
        const Ref<SceneObject> gift = UIPoolManager::Spawn(kGiftSlotTemplate, giftGrid);
        if (!gift)
            continue;
        gift->SetName("Gift_" + item.name);
        const UiNode slot(gift, this);
        const Ref<Component_Kivo_DrawnObjectIcon> icon = slot.Get<Component_Kivo_DrawnObjectIcon>();
        const Ref<Image> picture = slot.Find("Frame/Picture").Get<Image>();
        const std::string pictureName = PictureOfGift(item.name);
        // Both branches set icon and picture, as a reused slot may still show the other:
        // "battlepass" clears the icon and shows GoldPass_Icon, any other gift hides the picture
        // and shows its object.
        picture->Object()->SetActive(!pictureName.empty());
        if (pictureName.empty()) {
            icon->Show(item.GetPrefabName());
        } else {
            icon->Clear();
            picture->picture = Picture(pictureName);
        }
        slot.Find("Frame/Count").Get<Label>()->SetText(UIGlobal::GetGiftRewardShowCount(item.name, item.num));
        giftObjs.push_back(gift);
    }
    giftGrid->SetActive(true);
    // A link can be present but empty, as a survey mail always gets its url, even one missing from
    // the config.
    const bool hasLink = mail->link && !mail->link->empty();
    linkBtn->SetActive(hasLink);
    if (hasLink)
        linkLbl->SetText(ScriptLocalization::Get("Obj/EmailGoTo/BtnGo"));
    // The button depends on the gifts alone, so it stays visible after the claim and then reads as
    // received.
    getBtn->SetActive(!mail->gift.empty());
    getBtnLabel->SetText(ScriptLocalization::Get(mail->received ? "TaskResult/Received" : "Dialogs/Messaging_Claim"));
    // A claimed mail's button wears the grey face and takes no click.
    getBtnSprite->picture = Theme::ButtonPicture(ButtonStyle::Green);
    getBtn->GetComponent<Button>()->SetInteractable(!mail->received);
    getBtnSprite->SetGrey(mail->received);
    deleteBtn->SetActive(true);
}

void UIPanel_E_mailPanel::ClearGifts() {
    for (const Ref<SceneObject>& gift : giftObjs)
        if (gift)
            UIPoolManager::UnSpawn(kGiftSlotTemplate, gift);
    giftObjs.clear();
}

// Called by a row about to be selected. There is no earlier row right after RefreshUI, hence the
// check.
void UIPanel_E_mailPanel::UI_ResetLastMail() {
    ClearGifts();
    if (uIPanel_E_MailSlot)
        uIPanel_E_MailSlot->DeSelected();
}
