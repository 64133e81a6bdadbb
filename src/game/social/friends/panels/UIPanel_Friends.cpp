/*
 * Runs the friends window with its three tabs: the friend list with gifts and the share reward,
 * the messages, and the search with suggested players. FriendsSystem owns the data; the panel
 * draws what is there at once, asks for fresh data, and draws again when the answer comes. The
 * lists share one row type, UI_Friends_Item, whose rows ReuseRows recycles and refills, so a fill
 * has to set every part that another use may have left behind. Answers can arrive after the window
 * closed or the tab changed, so they look the panel up through Shown or check IsShownOn before
 * drawing. The open panel is the one in FriendsSystem's uiPanel_Friends, set in OnRefresh and
 * cleared in OnRemove.
 */
#include "game/social/friends/panels/UIPanel_Friends.h"

#include "engine/widgets/ScrollView.h"
#include "engine/widgets/TextInput.h"
#include "game/backend/account/FirebaseSystem.h"
#include "game/core/config/Consts.h"
#include "game/core/time/SecondTick.h"
#include "game/core/time/TimeSystem.h"
#include "game/hud/controller/CommonUISystem.h"
#include "game/hud/panel/UIPanel_MainPanel.h"
#include "game/sdk/bridge/ZentaSdk.h"
#include "game/social/friends/FriendRequests.h"
#include "game/ui/dialogs/CommonPopupRecords.h"
#include "game/ui/framework/Component_Kivo_IsModal.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/framework/UIPoolManager.h"
#include "game/ui/helpers/UIGlobal.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/ui/text/Toast.h"
#include "game/ui/widgets/Component_Kivo_DrawnObjectIcon.h"
#include "game/ui/widgets/GameUi.h"

REGISTER_PANEL("Kivo/UIPanel_Friends", UIPanel_Friends);
REGISTER_PANEL(UI_Friends_Item::kTemplate, UI_Friends_Item);

namespace {

constexpr float kWindowWidth = 1500;
constexpr float kListHeight = 520;
constexpr float kRowWidth = 1360;
constexpr float kRowHeight = 140;
constexpr float kDimmed = 0.5f;
// About the width of a space in a row's text.
constexpr float kWordSpace = Theme::kBodyText / 4;
// The room of a name in a row that is not laid out yet, and the least that a laid-out row gives it.
constexpr float kNameWidth = 240;
constexpr float kNarrowestName = 120;
// Tints the background of the player's own row, which otherwise uses the same card picture as the
// others.
const Color kMyselfTint(1.f, 0.95f, 0.8f);

// Asks a question in a small popup and hands it the action for its red button. The first three
// arguments are term keys, translated here; passing translated text would look it up a second
// time.
void Confirm(const std::string& titleTerm, const std::string& bodyTerm, const std::string& buttonTerm,
             Action<> confirmed) {
    UIManager::Instance()->OpenUIPanel(
        MakeShared<UIPanelData_CommonPopupSmall>(ScriptLocalization::Get(titleTerm), ScriptLocalization::Get(bodyTerm),
                                                 UIBtnType::Red, ScriptLocalization::Get(buttonTerm), confirmed),
        UIShowLayer::Popup);
}

} // namespace

// --- A tab ---

void UI_Friends_TabItem::Build(PanelBuilder<UI_Friends_TabItem>& ui) {
    ui.Size(300, 84).OnClick(&UI_Friends_TabItem::OnClick);
    ui->unSelectedBg = ui.Image("UnSelectedBg", "Theme_TabOff").Fill();
    ui->unSelectedBg->stretch = true;
    // Hidden at first, so a new tab looks unselected until SwitchTabBtn marks one.
    ui->selectedBg = ui.Image("SelectedBg", "Theme_TabOn").Fill().Hidden();
    ui->selectedBg->stretch = true;
    ui->tabLabel = ui.Label("Label").OneLine();
}

// Exactly one of the two backgrounds is on after the call, and the caption's colour follows it.
void UI_Friends_TabItem::SetSelected(bool selected) {
    selectedBg->Object()->SetActive(selected);
    unSelectedBg->Object()->SetActive(!selected);
    tabLabel->SetColor(selected ? Theme::kInk : Theme::kFaintInk);
}

void UI_Friends_TabItem::OnClick() {
    if (ClickCB)
        ClickCB();
}

// --- A row ---

void UI_Friends_Item::Build(PanelBuilder<UI_Friends_Item>& ui) {
    ui.Size(kRowWidth, kRowHeight);
    ui->normalBg = ui.Image("NormalBg", "Theme_Card").Fill();
    ui->normalBg->stretch = true;
    ui->myselfBg = ui.Image("MyselfBg", "Theme_Card").Fill().Tint(kMyselfTint).Hidden();
    ui->myselfBg->stretch = true;
    const UiNode line = ui.Row("Line").Fill().Gap(20).Padding(22, 10);
    // Kept for FitName, which reads the line's width, padding, gap and children to work out the
    // room for the name.
    ui->line = line;
    ui->avatarTexture = line.Image("Avatar", {}, 96);
    // A person's row shows the name; a message row shows one sentence that starts with the sender's name ("Juniper
    // Bay wants to be your friend."), which wraps as a whole when the name is long.
    const UiNode who = line.Row("Who").Gap(kWordSpace);
    ui->who = who;
    // A long name, such as a camp's default one in Portuguese, takes two lines and a smaller size within the room that
    // the row leaves it (FitName), which leaves the buttons where a short name leaves them, inside the row.
    ui->nameLabel = who.Column("Names")
                        .Align(Side::Left)
                        .Label("Name")
                        .MaxSize(kNameWidth, kRowHeight - 30)
                        .AlignText(TextAlign::Left);
    ui->messageLabel = who.Label("MessageLabel");
    // Takes up the free width between the name and the numbers. FitName leaves it out of its sum,
    // since the room it fills is what the name may use.
    ui->spacer = line.Spacer();
    const UiNode numbers = line.Row("PowerAndStars").Gap(20);
    ui->powerAndStars = numbers;
    ui->starLabel = GameUi::IconAmount(numbers, "Stars", "StarIcon", "Icon_Star");
    ui->powerLabel = GameUi::IconAmount(numbers, "Power", "PowerIcon", "Icon_Power");

    const UiNode friendActions = line.Row("FriendAction").Gap(20);
    ui->friendAction_Container = friendActions;
    // The button reads the row's callback at the moment of the click. A recycled row therefore
    // needs just new callbacks, without binding its buttons again; the other action buttons of the
    // row work the same way.
    const UiNode gift = friendActions.Button("Gift", "Dialogs/Friend_Gift_Button",
                                             [row = ui.Panel()] { Run(row->friendList_giveGiftCB); });
    // The one button is kept twice: as an object, to show, dim or disable it, and as its label,
    // whose caption gives way to the check.
    ui->giveGiftBtn = gift;
    ui->giveGiftBtnLabel = gift;
    ui->giveGiftCheckIcon = gift.Image("Check", "Icon_Check", 64).Hidden();
    const UiNode enter = friendActions.Button(
        "Enter", "Dialogs/Clan_Main_UI_Visit", [row = ui.Panel()] { Run(row->friendList_enterBtnCB); },
        ButtonStyle::Orange);
    ui->enterBtn = enter;
    ui->enterBtnLabel = enter;
    ui->deleteBtn = friendActions.Button(
        "Delete", "Dialogs/Friend_Delete_Message", [row = ui.Panel()] { Run(row->friendList_deleteBtnCB); },
        ButtonStyle::Red);

    // The three action groups lie in the same line, and each Set...Item method switches on one of
    // them and turns the other two off.
    const UiNode messageActions = line.Row("MessageAction").Gap(20);
    ui->messageAction_Container = messageActions;
    ui->acceptBtnLabel = messageActions.Button("Accept", "Dialogs/Friend_Collect_Gift_Button",
                                               [row = ui.Panel()] { Run(row->message_acceptCB); });
    ui->declineBtnLabel = messageActions.Button(
        "Decline", "Dialogs/Friend_Delete_Message", [row = ui.Panel()] { Run(row->message_declineCB); },
        ButtonStyle::Red);

    const UiNode addActions = line.Row("AddFriendAction").Gap(20);
    ui->addFriendAction_Container = addActions;
    addActions.Button(
        "Visit", "Dialogs/Clan_Main_UI_Visit", [row = ui.Panel()] { Run(row->addFriend_visitCB); },
        ButtonStyle::Orange);
    const UiNode add = addActions.Button("AddFriend", "Dialogs/Friend_Invite_Button",
                                         [row = ui.Panel()] { Run(row->addFriend_requestAddFriendCB); });
    ui->addFriendBtn = add;
    ui->addFriendBtnLabel = add;
    ui->addFriendCheckIcon = add.Image("Asked", "Icon_Check", 64).Hidden();
}

// An empty callback is normal, for instance for gift and delete on the player's own row, and is
// passed over.
void UI_Friends_Item::Run(const Action<>& action) {
    if (action)
        action();
}

// The part common to all rows: object name, background, picture and name. It is called first by
// the three Set...Item methods, as it turns the name back on, which SetMessageItem then hides
// again.
void UI_Friends_Item::SetPerson(const FriendsDataCore& person, bool myself) {
    Object()->SetName(myself ? "Myself" : person.UID);
    myselfBg->Object()->SetActive(myself);
    normalBg->Object()->SetActive(!myself);
    // The picture is loaded only when it changes. A person without one shows the default, not the picture of whoever
    // the reused row showed before.
    const std::string avatar = person.IconSpriteName.empty() ? Consts::playerDefaultAvator() : person.IconSpriteName;
    if (avatar != shownAvatar) {
        shownAvatar = avatar;
        avatarTexture->picture = UIGlobal::GetProfileTexture(avatar);
    }
    nameLabel->SetText(person.Name);
    // The column around the label is switched, not the label, because LeaveNameOut and
    // SetMessageItem hide that column.
    nameLabel->Object()->Parent()->SetActive(true);
}

// First half of the name fitting: takes the name out so that the layout that follows measures the
// other parts alone. The flag stays false for a row whose name is already hidden, such as a
// message, and for one that is not on screen; FitName then leaves the row alone.
void UI_Friends_Item::LeaveNameOut() {
    const Ref<SceneObject> names = nameLabel->Object()->Parent();
    nameLeftOut = names->IsActiveSelf() && Object()->IsActiveInHierarchy();
    if (nameLeftOut)
        names->SetActive(false);
}

// Second half of the name fitting, after the layout: brings the name back and limits it to the
// width the other parts leave. With a line of 1360, paddings of 22 on both sides, an avatar of 96,
// numbers of 300, buttons of 500 and five visible parts with four gaps of 20, the name gets 1360 -
// 44 - 896 - 80 = 340.
void UI_Friends_Item::FitName() {
    // Reads and clears the flag in one step, so a call without a LeaveNameOut before it changes
    // nothing.
    if (!std::exchange(nameLeftOut, false))
        return;
    nameLabel->Object()->Parent()->SetActive(true);
    float room = line->Width() - line->flow.padding.left - line->flow.padding.right;
    int shown = 0;
    for (const SceneObject* child : line->Object()->ChildList()) {
        // Hidden parts take no room, so neither their width nor a gap is counted for them.
        const Ref<Widget> part = child->IsActiveSelf() ? child->GetComponent<Widget>() : nullptr;
        if (!part)
            continue;
        // Counts the name's own part and the spacer too: they give up no width here, but the gaps
        // beside them are real.
        ++shown;
        if (part != who && part != spacer)
            room -= part->Width();
    }
    // There is one gap fewer than there are parts; the max keeps a line without visible parts from
    // adding room.
    room -= line->flow.gap * static_cast<float>(std::max(shown - 1, 0));
    // In a crowded row the name still gets 120, even if the sum leaves less or turns negative.
    nameLabel->maxSize.x = std::max(kNarrowestName, room);
}

void UI_Friends_Item::SetPowerAndStars(const FriendsData_People& people, bool shown) {
    powerAndStars->SetActive(shown);
    powerLabel->SetText(std::to_string(people.PowerCount));
    starLabel->SetText(std::to_string(people.StarCount));
}

// Fills a row of the friend list. In edit mode a friend's row offers deletion alone; otherwise it
// offers the gift and the visit. The player's own row has neither gift nor deletion, and its
// remaining button opens the profile, so the caption changes with it.
void UI_Friends_Item::SetFriendItem(const FriendsData_People& people, bool myself, bool editMode, bool sentToday,
                                    bool canGive) {
    SetPerson(people, myself);
    SetPowerAndStars(people, true);
    messageLabel->Object()->SetActive(false);
    friendAction_Container->SetActive(true);
    messageAction_Container->SetActive(false);
    addFriendAction_Container->SetActive(false);
    deleteBtn->SetActive(editMode && !myself);
    giveGiftBtn->SetActive(!editMode && !myself);
    enterBtn->SetActive(!editMode || myself);
    enterBtnLabel->SetText(ScriptLocalization::Get(myself ? "Dialogs/Friend_Profile" : "Dialogs/Clan_Main_UI_Visit"));
    // Already sent to this friend today: faded, with the check in place of the caption, as an invitation on its way
    // shows; else clickable while the day's gifts last.
    giveGiftCheckIcon->SetActive(sentToday);
    giveGiftBtnLabel->Object()->SetActive(!sentToday);
    // canGive is also false once the day's gifts are used up. The button is then faded and dead
    // but keeps its caption, as the check depends on sentToday alone.
    giveGiftBtn->GetComponent<Button>()->SetInteractable(canGive);
    giveGiftBtn->GetComponent<Widget>()->SetAlpha(canGive ? 1.f : kDimmed);
}

// Fills a row of the message list. The sentence holds the sender's name, so the separate name is
// hidden, and that has to happen after SetPerson, which shows it.
void UI_Friends_Item::SetMessageItem(const FriendsData_Message& message) {
    SetPerson(message, false);
    // Adds the message type to the id, so a gift and a request from the same sender get different
    // object names: id abc with type value 1 becomes abc_1.
    Object()->SetName(Concat(message.UID, "_", static_cast<int>(message.MessageType)));
    // The empty record just writes zeros into labels that this call hides.
    SetPowerAndStars({}, false);
    const bool gift = message.MessageType == FriendsMessageType::Gift;
    nameLabel->Object()->Parent()->SetActive(false);
    messageLabel->Object()->SetActive(true);
    messageLabel->SetText(
        Concat(message.Name, " ",
               ScriptLocalization::Get(gift ? "Dialogs/Friend_Gift_Received" : "Dialogs/Friend_Request_Sent")));
    friendAction_Container->SetActive(false);
    messageAction_Container->SetActive(true);
    addFriendAction_Container->SetActive(false);
    acceptBtnLabel->SetText(
        ScriptLocalization::Get(gift ? "Dialogs/Friend_Collect_Gift_Button" : "Dialogs/Friend_Request_Accept"));
    declineBtnLabel->SetText(
        ScriptLocalization::Get(gift ? "Dialogs/Friend_Delete_Message" : "Dialogs/Friend_Request_Decline"));
}

// Fills a row of the search tab, for a found player as well as for a suggested one. A player who
// is already a friend loses the invite button and keeps the visit.
void UI_Friends_Item::SetAddFriendItem(const FriendsData_People& people, bool isFriend, bool asked) {
    SetPerson(people, false);
    SetPowerAndStars(people, true);
    messageLabel->Object()->SetActive(false);
    friendAction_Container->SetActive(false);
    messageAction_Container->SetActive(false);
    addFriendAction_Container->SetActive(true);
    addFriendBtn->SetActive(!isFriend);
    // An invitation already on its way shows the check in place of the caption, and is not sent twice.
    addFriendCheckIcon->SetActive(asked);
    addFriendBtnLabel->Object()->SetActive(!asked);
    addFriendBtn->GetComponent<Button>()->SetInteractable(!asked);
}

// --- The panel ---

void UIPanel_Friends::Build(PanelBuilder<UIPanel_Friends>& ui) {
    // Lays out the frame, the tabs and all three pages at once and keeps references to the parts
    // that change. Texts that depend on data are left empty here and filled when a tab is opened.
    ui.Add<Component_Kivo_IsModal>();
    const UiNode body = ui.Dialog("Dialogs/Friend_Title", &PopupUIBase::ClickCloseBtnEvent, kWindowWidth);
    const UiNode tabs = body.Row("Tabs").Gap(10);
    const char* const tabTerms[] = {"Dialogs/Friend_List_Tab_Title", "Dialogs/Friend_Message_Tab_Title",
                                    "Dialogs/Friend_Search_Tab_Title"};
    for (int index = 0; index < 3; ++index) {
        const Ref<UI_Friends_TabItem> tab = AddPart<UI_Friends_TabItem>(tabs, Format("Tab{0}", index));
        // All tabs come from the same part, so each gets its own caption after it is made. The
        // order of the terms is the tab index used throughout the class: 0 friends, 1 messages, 2
        // search.
        UiNode(tab->tabLabel->Object()).Term(tabTerms[index]);
        ui->friendsTabItem.push_back(tab);
    }
    // The pages share one box of 520 + 230 = 750 in height, and SwitchTabBtn shows one of them at
    // a time. Each list takes what its page's other rows leave, such as 520 - 110 = 410 for the
    // friends.
    const UiNode pages = body.Box("Pages").FillWidth().Height(kListHeight + 230);

    // Friends.
    const UiNode friends = pages.Layer("FriendsPage").AsColumn().Gap(12);
    ui->friendList_Container = friends;
    const UiNode friendsHead = friends.Row("FriendsHead").FillWidth().Gap(24);
    ui->friendList_friendsCount = friendsHead.Label("FriendsCount");
    friendsHead.Spacer();
    friendsHead.Image("GiftIcon", "Icon_Gift", 56);
    ui->friendList_canGiveGiftCount = friendsHead.Number("GiftsLeft");
    ui->friendList_Label_CountDownTitle = friendsHead.Small("Dialogs/Friend_Gift_Refresh", "CountDownTitle");
    ui->friendList_Label_CountDown = friendsHead.Countdown("CountDown");
    friendsHead.Button("Edit", "Dialogs/Friend_Edit_Button", &UIPanel_Friends::ClickEditBtn, ButtonStyle::Orange);
    ui->friendList_Grid = friends.ScrollColumn("FriendList", kListHeight - 110).Gap(10).Align(Side::Top);
    ui->friendList_ScrollView = UiNode(ui->friendList_Grid).Get<ScrollView>();
    // The scroll view's object is kept apart from the page because SwitchTabBtn switches both.
    ui->friendList_mask = ui->friendList_ScrollView->Object();
    const UiNode share = friends.Card("Share").AsRow().FillWidth().Gap(18);
    const UiNode reward = share.Slot("BottomReward", 110).OnClick(&UIPanel_Friends::ClickBottomRewardBtn);
    ui->BottomReward_drawnObjectIcon = GameUi::Icon(reward, "RewardIcon", 90).Get<Component_Kivo_DrawnObjectIcon>();
    const UiNode shareTexts = share.Column("ShareTexts").Align(Side::Left).Gap(6);
    ui->tipsLabel = shareTexts.Small("", "Tips");
    const UiNode lights = shareTexts.Row("Lights").Gap(8);
    // One light for each step of the share reward; RefreshShareTip goes by the length of this
    // list, so the two stay in step when the constant changes.
    for (int index = 0; index < FriendsSystem::ShareReward_RerCount; ++index)
        ui->progressLightBG.push_back(lights.Image(Format("Light{0}", index), "Icon_StarEmpty", 44));
    ui->label_RemainRewardCount = shareTexts.Small("", "RemainRewardCount");
    share.Spacer();
    share.IconButton("ShareInfo", "Icon_Info", &UIPanel_Friends::ClickShareInfoBtn, 72);
    share.Button("ShareButton", "Dialogs/Friend_Share_Button", &UIPanel_Friends::ClickShareBtn);

    // Messages.
    const UiNode messages = pages.Layer("MessagesPage").AsColumn().Gap(12);
    ui->message_Container = messages;
    const UiNode messageHead = messages.Row("MessageHead").FillWidth().Gap(20);
    messageHead.Image("GiftIcon", "Icon_Gift", 56);
    ui->message_Label_TotalCollectedGift = messageHead.Number("TotalGifts");
    messageHead.Spacer();
    ui->message_CollectedAllBtn =
        messageHead.Button("CollectAll", "Dialogs/Friend_Collect_All", &UIPanel_Friends::ClickCollectAllMessageBtn);
    ui->message_Label_NoneMessage = messages.Text("Dialogs/Friend_No_Messages", "NoneMessage").Hidden();
    ui->message_Grid = messages.ScrollColumn("MessageList", kListHeight).Gap(10).Align(Side::Top);
    ui->message_ScrollView = UiNode(ui->message_Grid).Get<ScrollView>();
    ui->message_mask = ui->message_ScrollView->Object();

    // Search.
    const UiNode search = pages.Layer("SearchPage").AsColumn().Gap(12);
    ui->search_Container = search;
    const UiNode ask = search.Row("Ask").Gap(16);
    const UiNode input = ask.TextInput("SearchInput", "Dialogs/Friend_Search_Placeholder", 700);
    ui->search_Input = input;
    ui->search_inputLabel = ui->search_Input->label;
    const UiNode searchButton = ask.Button("SearchButton", "Dialogs/Friend_Search_Button");
    ui->search_searchBtn = searchButton;
    ui->search_searchBtnCollider = searchButton.Get<Button>();
    ui->search_searchBtnCollider->onClick.Add(ui.Panel(), &UIPanel_Friends::ClickSearchBtn);
    const UiNode tagRow = search.Row("TagRow").FillWidth().Gap(16);
    ui->search_BottomTagTip = tagRow.Label("MyTag");
    tagRow.Button("CopyTag", "Dialogs/Friend_Copy_Tag", &UIPanel_Friends::ClickCopyTagBtn, ButtonStyle::Orange);
    // Made hidden and without a click handler, which InitPanel adds; the search tab shows it when
    // there is neither a tag nor a linked account.
    const UiNode login = tagRow.Button("Login", "Script/Btn_Bind_Account").Hidden();
    ui->loginBtn = login;
    ui->loginBtnUILabel = login;
    tagRow.Spacer();
    ui->search_RecommendFriendCountDown = tagRow.Small("", "RecommendCountDown");
    ui->search_ScrollViewTip = search.Heading("", "ListTitle");
    ui->search_Label_NoneSearched = search.Text("Dialogs/Friend_None_Searched", "NoneSearched").Hidden();
    ui->search_Grid = search.ScrollColumn("SearchList", kListHeight - 170).Gap(10).Align(Side::Top);
    ui->search_ScrollView = UiNode(ui->search_Grid).Get<ScrollView>();
    ui->search_mask = ui->search_ScrollView->Object();

    ui->loadingIconGO = body.Image("Loading", "Icon_Clock", 64).Hidden();
}

// The open friends window, or null after OnRemove. Callbacks that may outlive the window use it in
// place of this.
Ref<UIPanel_Friends> UIPanel_Friends::Shown() {
    return FriendsSystem::Instance()->uiPanel_Friends.As<UIPanel_Friends>();
}

// Guards late answers: true only while the window is visible and still on the given tab.
bool UIPanel_Friends::IsShownOn(int tab) const {
    return Object()->IsActiveInHierarchy() && currentBtnIndex == tab;
}

void UIPanel_Friends::OnCreate() {
    // Only the panel that the friends' system holds as open hears a confirmed share.
    FriendsSystem::OnShareConfirmed.Add(this, [this] {
        if (FriendsSystem::Instance()->uiPanel_Friends == this)
            OnShareSucessCB();
    });
}

void UIPanel_Friends::InitPanel() {
    PopupUIBase::InitPanel();
    SetUIInfo(UITweenSpeed::Slow, UICycleType::Destory);
    SetMaskAction(&PopupUIBase::ClickCloseBtnEvent);
    loginBtn->GetComponent<Button>()->SetOnClick(Bind(this, [this] { ClickLoginBtnEvent(); }));
}

// Starts a fresh showing: makes this the panel that Shown finds, loads the saved friends and the
// day's gift count, and opens the first tab. The loading comes before SwitchTabBtn, which draws
// from that data straight away.
void UIPanel_Friends::OnRefresh() {
    const auto friends = FriendsSystem::Instance();
    friends->uiPanel_Friends = this;
    friends->LoadFriendList();
    friends->RefreshTodayTotalCanGiveCount();
    // No tab counts as current until SwitchTabBtn sets one, whatever was open before.
    currentBtnIndex = -1;
    // The lambda copies the index, so each tab keeps its own number after the loop has gone on.
    for (int index = 0; index < Lists::Count(friendsTabItem); ++index)
        friendsTabItem[index]->ClickCB = Bind(this, [this, index] { SwitchTabBtn(index, false); });
    // Tells OnShowBegin that the list was just drawn here, so it is not drawn a second time for
    // the same showing.
    isFirstRefresh = true;
    SwitchTabBtn(0, true);
}

// Redraws the friend list when the window comes back after being hidden, as OnHideBegin has
// cleared the flag by then. The scroll position is not forced back to the top.
void UIPanel_Friends::OnShowBegin() {
    if (!isFirstRefresh && currentBtnIndex == 0) {
        FriendsSystem::Instance()->RefreshMyselfData();
        RefreshFriendsUIItemList(false);
    }
}

void UIPanel_Friends::OnHideBegin() {
    isFirstRefresh = false;
}

// Saves the friends and gives up the shared reference; from then on Shown returns null and pending
// callbacks end without drawing.
void UIPanel_Friends::OnRemove() {
    const auto friends = FriendsSystem::Instance();
    friends->SaveFriendList();
    friends->uiPanel_Friends = nullptr;
}

void UIPanel_Friends::ClickLoginBtnEvent() {
    ClickCloseBtnEvent();
    UIManager::Instance()->OpenUIPanel("Kivo/UIPanel_AccountLogin", UIShowLayer::PopupFront);
}

// Turns edit mode over and redraws. The number of rows changes with it, as the player's own row is
// left out while editing.
void UIPanel_Friends::ClickEditBtn() {
    isActiveEditMode = !isActiveEditMode;
    RefreshFriendsUIItemList(true);
}

void UIPanel_Friends::ClickShareBtn() {
    FriendsSystem::Instance()->ShareToFriend();
}

void UIPanel_Friends::ClickShareInfoBtn() {
    UIManager::Instance()->OpenUIPanel(
        MakeShared<UIPanelData_CommonPopupSmall>(ScriptLocalization::Get("Dialogs/Facebook_Info_Title"),
                                                 ScriptLocalization::Get("Dialogs/Facebook_Info_Desc"),
                                                 UIBtnType::Green, ScriptLocalization::Get("UI/Btn/OK")),
        UIShowLayer::Popup);
}

void UIPanel_Friends::ClickBottomRewardBtn() {
    UIGlobal::ShowDrawnObjectInfoWindow(std::string(FriendsSystem::ShareID_Reward));
}

void UIPanel_Friends::ClickCopyTagBtn() {
    // Without a tag nothing is copied, and the success message is left out as well.
    const std::string tag = FriendRequests::MyselfTag();
    if (tag.empty())
        return;
    ZentaSdk::Instance()->CopyText(tag);
    Toast::ShowTip("Script/Copy_Success", InfoTextColorID::Green, TextTypeID::LocKey);
}

// --- Tabs ---

void UIPanel_Friends::SwitchTabBtn(int btnIndex, bool forceUpdate) {
    // A tap on the open tab does nothing, so edit mode and the scroll position stay. Callers that
    // want the same tab read again pass forceUpdate.
    if (btnIndex > 2 || (btnIndex == currentBtnIndex && !forceUpdate))
        return;
    // Has to be set before the requests below, as IsShownOn compares their answers with it, and
    // UpdateCountdowns picks its texts by it.
    currentBtnIndex = btnIndex;
    for (int index = 0; index < Lists::Count(friendsTabItem); ++index)
        friendsTabItem[index]->SetSelected(index == btnIndex);
    // Edit mode does not outlast a tab change; the friend list opens with its normal buttons.
    isActiveEditMode = false;
    const Ref<SceneObject> containers[] = {friendList_Container, message_Container, search_Container};
    const Ref<SceneObject> masks[] = {friendList_mask, message_mask, search_mask};
    for (int index = 0; index < 3; ++index) {
        containers[index]->SetActive(index == btnIndex);
        masks[index]->SetActive(index == btnIndex);
    }
    const auto friends = FriendsSystem::Instance();
    if (btnIndex == 0) {
        RefreshShareTip();
        // Midnight UTC of the coming day by the server's clock, when the day's gifts renew. Opened
        // at 21:30, the countdown starts from 2 hours and 30 minutes.
        giveGiftRefreshEndDateTime = TimeSystem::ServerUtcNow().Date() + TimeSpan::FromDays(1);
        friends->RefreshMyselfData();
        RefreshFriendsUIItemList(true);
        loadingIconGO->SetActive(false);
        // Passed both for success and for failure, so the list is redrawn either way, and dropped
        // if the player has moved to another tab by then.
        const auto rebuild = Bind(this, [this] {
            if (IsShownOn(0))
                RefreshFriendsUIItemList(true);
        });
        friends->RefreshMyFriendsList(rebuild, rebuild);
    } else if (btnIndex == 1) {
        RefreshMessageUIItemList();
        loadingIconGO->SetActive(false);
        // Holds no reference to this panel and finds the open one when the answer comes. The hint
        // on the main panel goes off even if the window has been closed meanwhile, while the
        // redraw needs the tab to be in view.
        const auto done = [] {
            if (const auto panel = CommonUISystem::MainPanel())
                panel->ShowOrHideFriendPip(false);
            if (const auto shown = Shown(); shown && shown->IsShownOn(1))
                shown->RefreshMessageUIItemList();
        };
        friends->RefreshMessageList(done, done);
    } else {
        const std::string tag = FriendRequests::MyselfTag();
        // A linked account whose tag has not arrived yet takes this branch too: the line shows
        // without a tag for the moment, and the SocialInit call below fills it in.
        if (!tag.empty() || FirebaseSystem::Instance()->IsFirebaseLinked()) {
            search_BottomTagTip->SetText(Format(ScriptLocalization::Get("Dialogs/Friend_My_Tag"), tag));
            search_BottomTagTip->Object()->SetActive(true);
            loginBtn->SetActive(false);
        } else {
            search_BottomTagTip->SetText("");
            search_BottomTagTip->Object()->SetActive(false);
            // The refresh countdown's label is borrowed for the call to link an account, which is
            // why UpdateCountdowns leaves it alone while the login button shows.
            search_RecommendFriendCountDown->SetText(ScriptLocalization::Get("Script/Friend_Bind_Account_Title"));
            loginBtnUILabel->SetText(ScriptLocalization::Get("Script/Btn_Bind_Account"));
            loginBtn->SetActive(true);
        }
        // Asks for the tag when none is known, in both of the cases above. The callback reads it
        // afresh and undoes the login offer.
        if (tag.empty()) {
            friends->SocialInit({}, Bind(this, [this] {
                                    loginBtn->SetActive(false);
                                    search_BottomTagTip->SetText(Format(
                                        ScriptLocalization::Get("Dialogs/Friend_My_Tag"), FriendRequests::MyselfTag()));
                                    search_BottomTagTip->Object()->SetActive(true);
                                }));
        }
        // Always opens with the suggestions; an earlier search result is not kept. What is stored
        // is drawn first and again after the answer.
        RefreshSearchUIItemList(false, std::nullopt);
        loadingIconGO->SetActive(false);
        const auto rebuild = Bind(this, [this] {
            if (IsShownOn(2))
                RefreshSearchUIItemList(false, std::nullopt);
        });
        friends->RefreshReommendFriendsList(rebuild, rebuild);
    }
}

// --- Lists ---

void UIPanel_Friends::ReuseRows(std::vector<Ref<UI_Friends_Item>>& rows, const Ref<SceneObject>& grid, int count,
                                const std::function<void(const Ref<UI_Friends_Item>&, int)>& fill) {
    // Matches the rows to count entries. Existing rows are refilled from the front, missing ones
    // come from the pool, and what is left over goes back to it: with 5 rows and 3 entries, 3 are
    // refilled and 2 returned; with 5 and 7, 2 are spawned. fill runs before this method returns
    // and gets the index of the entry.
    std::vector<Ref<UI_Friends_Item>> previous = std::move(rows);
    // A moved-from vector has no guaranteed content, so it is emptied before rows are added again.
    rows.clear();
    size_t next = 0;
    for (int index = 0; index < count; ++index) {
        Ref<UI_Friends_Item> row;
        if (next < previous.size()) {
            row = previous[next++];
        } else if (const Ref<SceneObject> made = UIPoolManager::Spawn(UI_Friends_Item::kTemplate, grid)) {
            row = made->GetComponent<UI_Friends_Item>();
        }
        // An entry for which no row could be had is left out, so the list may be shorter than
        // count, and a position in rows need not be the entry's index.
        if (!row)
            continue;
        fill(row, index);
        // The size before the push is this row's place, which keeps the order on screen equal to
        // the order of the entries even after entries were skipped.
        row->Object()->SetSiblingIndex(static_cast<int>(rows.size()));
        rows.push_back(row);
    }
    for (; next < previous.size(); ++next)
        if (previous[next])
            UIPoolManager::UnSpawn(UI_Friends_Item::kTemplate, previous[next]->Object());
    // Laid out once without their names, the rows show how wide their numbers and buttons are, and each name then
    // takes what is left of its row.
    if (rows.empty())
        return;
    // The three steps need separate loops: all names have to be out before the layout, and the
    // layout has to be done before the widths are read.
    for (const Ref<UI_Friends_Item>& row : rows)
        row->LeaveNameOut();
    rows.front()->GetComponent<Widget>()->LayOutNow();
    for (const Ref<UI_Friends_Item>& row : rows)
        row->FitName();
}

// --- Friends ---

void UIPanel_Friends::RefreshFriendsUIItemList(bool forceResetPos) {
    // Redraws the head and the rows of the friend list from what FriendsSystem holds and asks for
    // nothing itself. It runs after each gift or deletion, so the counts and buttons follow at
    // once.
    const auto friends = FriendsSystem::Instance();
    friendList_canGiveGiftCount->SetText(
        std::to_string(FriendsSystem::MaxGiveGiftCountOneDay - friends->TotalGiveGiftCountToday));
    friendList_friendsCount->SetText(Text::Replace(ScriptLocalization::Get("Script/Friend_Count"), "{0}",
                                                   std::to_string(friends->MyFriendList.size())));
    // Taken before ReuseRows changes the list, for the scroll decision at the end.
    const size_t rowsBefore = friends_ItemList.size();
    // The player's own row comes first outside edit mode and shifts the friends by one: row 3
    // shows friend 2, while in edit mode row 3 shows friend 3.
    const bool withMyself = !isActiveEditMode;
    const int count = static_cast<int>(friends->MyFriendList.size()) + (withMyself ? 1 : 0);
    ReuseRows(friends_ItemList, friendList_Grid, count, [this, withMyself](const Ref<UI_Friends_Item>& row, int index) {
        const auto friends = FriendsSystem::Instance();
        // A recycled row may have belonged to someone else. Clearing all three first keeps the
        // player's own row, which sets just one, from holding a friend's gift or delete action.
        row->friendList_giveGiftCB = {};
        row->friendList_enterBtnCB = {};
        row->friendList_deleteBtnCB = {};
        if (withMyself && index == 0) {
            row->SetFriendItem(friends->myselfData, true, false, false, false);
            row->friendList_enterBtnCB = [] {
                UIManager::Instance()->OpenUIPanel("Kivo/UIPanel_EditProfile", UIShowLayer::Popup);
            };
            return;
        }
        const FriendsData_Friend& person = friends->MyFriendList[index - (withMyself ? 1 : 0)];
        // The callbacks below carry a copy of the id, as the list entry behind person may have
        // moved or gone by the time of a click.
        const std::string uid = person.UID;
        const bool sentToday = FriendsData_Friend::HasSendGiftToday(uid);
        // Two conditions: no gift to this friend yet today, and some of the day's total left.
        const bool canGive = !sentToday && friends->TotalGiveGiftCountToday < FriendsSystem::MaxGiveGiftCountOneDay;
        row->SetFriendItem(person, false, isActiveEditMode, sentToday, canGive);
        row->friendList_deleteBtnCB = [uid] {
            Confirm("Dialogs/Friend_Alredy_Friend_Button", "Dialogs/Friend_Gift_Left_Popup_Desc",
                    "Dialogs/Friend_Delete_Message", [uid] {
                        FriendsSystem::Instance()->DeleteFriend(uid, [] {
                            // Looks the panel up again, as the window may have closed between the
                            // question and the answer.
                            if (const auto shown = Shown())
                                shown->RefreshFriendsUIItemList(false);
                        });
                    });
        };
        row->friendList_giveGiftCB = [uid] {
            FriendsSystem::Instance()->SendGift(uid, [] {
                if (const auto shown = Shown())
                    shown->RefreshFriendsUIItemList(false);
            });
        };
        row->friendList_enterBtnCB = [uid] {
            if (!uid.empty())
                FriendsSystem::Instance()->VisitCamp(uid);
        };
    });
    // Keeps the player's place after small changes. With 5 friends there are 6 rows, and after a
    // gift 6 equals 5 + 1, so the list stays put. In edit mode 5 friends make 5 rows; with one
    // deleted, 4 + 1 is 5 again and the list stays put too. Other changes in number go back to the
    // top.
    if (forceResetPos || rowsBefore != friends->MyFriendList.size() + 1)
        friendList_ScrollView->ResetPosition();
}

// --- Messages ---

namespace {

// What a gift or a friend request in the message list does when accepted or, after the question, declined.
struct MessageAnswers {
    // Pointers to methods of FriendsSystem, called through std::invoke. The pair shares one
    // signature, which lets the row code treat gifts and requests alike.
    void (FriendsSystem::*accept)(const std::string&, FriendsSystem::Callback, FriendsSystem::Callback);
    void (FriendsSystem::*decline)(const std::string&, FriendsSystem::Callback, FriendsSystem::Callback);
    const char* titleTerm;
    const char* bodyTerm;
    const char* buttonTerm;
};

// Each record is made once and lives until the program ends, so the row callbacks may keep a
// reference to it. Any type other than Gift is answered as a friend request.
const MessageAnswers& AnswersTo(FriendsMessageType type) {
    static const MessageAnswers gift{&FriendsSystem::AcceptGiftAndRefresh, &FriendsSystem::DeclineGiftAndRefresh,
                                     "Dialogs/Friend_Gift_Left_Popup_Title", "Dialogs/Friend_Gift_Left_Popup_Desc",
                                     "Dialogs/Friend_Delete_Message"};
    static const MessageAnswers request{&FriendsSystem::AcceptFriendAndRefresh, &FriendsSystem::DeclineFriendAndRefresh,
                                        "Dialogs/Friend_Message_Tab_Title", "Dialogs/Friend_Request_Sent",
                                        "Dialogs/Friend_Request_Decline"};
    return type == FriendsMessageType::Gift ? gift : request;
}

} // namespace

// Redraws the messages, the gift count and the collect button from the stored list, without a
// request of its own. The scroll position returns to the top each time.
void UIPanel_Friends::RefreshMessageUIItemList() {
    const auto friends = FriendsSystem::Instance();
    message_Label_NoneMessage->SetActive(friends->messageList.empty());
    // Runs after a successful accept or decline and draws whatever panel is open then, if there is
    // one.
    const auto rebuilt = [] {
        if (const auto shown = Shown())
            shown->RefreshMessageUIItemList();
    };
    ReuseRows(message_ItemList, message_Grid, Lists::Count(friends->messageList),
              [rebuilt](const Ref<UI_Friends_Item>& row, int index) {
                  const FriendsData_Message& message = FriendsSystem::Instance()->messageList[index];
                  row->SetMessageItem(message);
                  const std::string uid = message.UID;
                  const MessageAnswers& answers = AnswersTo(message.MessageType);
                  // Accepting acts at once, while declining asks first. The id is copied, but
                  // answers is captured by reference, which holds because AnswersTo returns a
                  // static record.
                  row->message_acceptCB = [uid, rebuilt, &answers] {
                      std::invoke(answers.accept, *FriendsSystem::Instance(), uid, rebuilt, FriendsSystem::Callback());
                  };
                  row->message_declineCB = [uid, rebuilt, &answers] {
                      Confirm(answers.titleTerm, answers.bodyTerm, answers.buttonTerm, [uid, rebuilt, &answers] {
                          std::invoke(answers.decline, *FriendsSystem::Instance(), uid, rebuilt,
                                      FriendsSystem::Callback());
                      });
                  };
              });
    const int gifts = static_cast<int>(std::ranges::count_if(
        friends->messageList, [](const FriendsData_Message& m) { return m.MessageType == FriendsMessageType::Gift; }));
    message_Label_TotalCollectedGift->SetText(std::to_string(gifts));
    // Only gifts can be collected together; with nothing but friend requests in the list the
    // button is hidden.
    message_CollectedAllBtn->SetActive(gifts > 0);
    message_ScrollView->ResetPosition();
}

void UIPanel_Friends::ClickCollectAllMessageBtn() {
    const auto friends = FriendsSystem::Instance();
    if (friends->messageList.empty())
        return;
    // The ids are gathered before the first accept, so the loop that sends them does not walk
    // messageList while an accept may change it.
    std::vector<std::string> gifts;
    for (const FriendsData_Message& message : friends->messageList)
        if (message.MessageType == FriendsMessageType::Gift)
            gifts.push_back(message.UID);
    if (gifts.empty())
        return;
    // The tab reads the messages again once every accept has its answer: an accept goes out only once a save that
    // holds it is on disk, and a list read before would still show its gift.
    const auto unanswered = std::make_shared<size_t>(gifts.size());
    // Serves as the answer for success and for failure, so a failed accept counts too and cannot
    // hold up the refresh. With 3 gifts the first two answers return here and the third reads the
    // tab again. The counter starts at the full number, so even an answer given during the sending
    // loop cannot bring it to zero early.
    const auto answered = [unanswered] {
        if (--*unanswered > 0)
            return;
        if (const auto shown = Shown(); shown && shown->IsShownOn(1))
            shown->SwitchTabBtn(1, true);
    };
    for (const std::string& uid : gifts)
        friends->AcceptGiftOnly(uid, answered, answered);
}

// --- Search ---

void UIPanel_Friends::RefreshSearchUIItemList(bool isSearch, const std::optional<FriendsData_People>& friendData) {
    // Draws either the result of a search or the suggested players. In a search, a missing
    // friendData means that nobody was found, which shows the text for no result; an empty list of
    // suggestions shows no such text.
    search_ScrollViewTip->SetText(
        ScriptLocalization::Get(isSearch ? "Dialogs/Friend_Search_Result" : "Dialogs/Friend_Suggested_Players"));
    std::vector<FriendsData_People> entries;
    if (isSearch) {
        if (friendData)
            entries.push_back(*friendData);
    } else {
        entries = FriendsSystem::Instance()->recommendFriendsList;
    }
    search_Label_NoneSearched->SetActive(isSearch && entries.empty());
    // entries is captured by reference, which is enough because the fill runs inside this call.
    // The callbacks it sets live longer and take copies.
    ReuseRows(
        search_ItemList, search_Grid, Lists::Count(entries),
        [&entries, isSearch, friendData](const Ref<UI_Friends_Item>& row, int index) {
            const auto friends = FriendsSystem::Instance();
            const std::string uid = entries[index].UID;
            row->SetAddFriendItem(entries[index], friends->IsMyFriend(uid), friends->ContainsInTryAddFriendDict(uid));
            row->addFriend_visitCB = [uid] {
                if (!uid.empty())
                    FriendsSystem::Instance()->VisitCamp(uid);
            };
            // Keeps the mode and the found player, so the redraw after an invitation shows the
            // same search result, now with the check, and not the suggestions.
            row->addFriend_requestAddFriendCB = [uid, isSearch, friendData] {
                FriendsSystem::Instance()->InviteFriend(uid, [isSearch, friendData] {
                    if (const auto shown = Shown()) {
                        Toast::ShowTip("Dialogs/Clan_Main_UI_Invite_Send", InfoTextColorID::Green, TextTypeID::LocKey);
                        shown->RefreshSearchUIItemList(isSearch, friendData);
                    }
                });
            };
        });
    search_ScrollView->ResetPosition();
}

// Returns all search rows to the pool and forgets them, which leaves the list empty under its new
// heading until an answer comes.
void UIPanel_Friends::ClearSearchUIItemList(bool isSearch) {
    search_ScrollViewTip->SetText(
        ScriptLocalization::Get(isSearch ? "Dialogs/Friend_Search_Result" : "Dialogs/Friend_Suggested_Players"));
    for (const Ref<UI_Friends_Item>& row : search_ItemList)
        if (row)
            UIPoolManager::UnSpawn(UI_Friends_Item::kTemplate, row->Object());
    search_ItemList.clear();
}

void UIPanel_Friends::ClickSearchBtn() {
    const std::string typed = Text::Trim(search_Input->GetText());
    if (typed.empty())
        return;
    // Clears the old rows before the request goes out, so they cannot be taken for the new result
    // while the search runs.
    ClearSearchUIItemList(true);
    loadingIconGO->SetActive(true);
    search_Label_NoneSearched->SetActive(false);
    FriendsSystem::Instance()->SearchFriendByTag(
        typed,
        [](const FriendsData_People& found) {
            // If the player has left the tab, the answer is dropped; the loading mark needs no
            // care then, as SwitchTabBtn has hidden it.
            if (const auto shown = Shown(); shown && shown->IsShownOn(2)) {
                shown->loadingIconGO->SetActive(false);
                shown->RefreshSearchUIItemList(true, found);
            }
        },
        [] {
            if (const auto shown = Shown(); shown && shown->IsShownOn(2)) {
                shown->loadingIconGO->SetActive(false);
                // No value stands for nobody found or a failed search; both end in the same text.
                shown->RefreshSearchUIItemList(true, std::nullopt);
            }
        });
}

// --- Share reward and countdowns ---

void UIPanel_Friends::RefreshShareTip() {
    BottomReward_drawnObjectIcon->Show(FriendsSystem::ShareID_Reward);
    int lit = 0;
    int available = 0;
    // Fills both numbers. They start at zero, so without progress no light is on and the remaining
    // count stays blank.
    FriendsSystem::Instance()->GetRewardProgress(lit, available);
    // The lights fill from the left: with lit at 2, the first two show the full star and the rest
    // the empty one.
    for (int index = 0; index < Lists::Count(progressLightBG); ++index)
        progressLightBG[index]->picture = index < lit ? "Icon_Star" : "Icon_StarEmpty";
    label_RemainRewardCount->SetText(
        available <= 0 ? ""
                       : Text::Replace(ScriptLocalization::Get("Script/Smart_Timed_Shop_Quantity_Left"), "{0}",
                                       std::to_string(std::min(available, FriendsSystem::ShareReward_MaxCount))));
}

// A share confirmed while another tab is open needs no redraw, as returning to the friends tab
// calls RefreshShareTip anyway.
void UIPanel_Friends::OnShareSucessCB() {
    if (Object()->IsActiveInHierarchy() && currentBtnIndex == 0)
        RefreshShareTip();
}

void UIPanel_Friends::Update() {
    // Update runs every frame, but the countdowns change by the second, so the texts are not built
    // again in between.
    if (!WholeSecondPassed(timer))
        return;
    UpdateCountdowns();
}

std::string UIPanel_Friends::GiftsRenewIn(TimeSpan left) {
    return UIGlobal::GetFormatTime_BySecond_TwoUnit(left);
}

// Redraws the running times of the open tab; the messages have none. Times given by the service
// are stored as the seconds left together with the moment they arrived, so the current rest is
// arrival minus now plus seconds left: 600 seconds received at 100 leave 540 at 160.
void UIPanel_Friends::UpdateCountdowns() {
    const auto friends = FriendsSystem::Instance();
    if (currentBtnIndex == 2) {
        if (friends->lastRecommendFriendRemainTime < 0) {
            // While the login button shows, this label holds the call to link an account, which
            // must not be wiped.
            if (!loginBtn->IsActiveSelf())
                search_RecommendFriendCountDown->SetText("");
            return;
        }
        if (!FriendRequests::MyselfTag().empty())
            recommendTimeAgo = friends->getRecommendFriendRealtimeSinceStartUp - Time::RealTime() +
                               static_cast<float>(friends->lastRecommendFriendRemainTime);
        // An expired time is held at zero, so the line does not show a negative time while it
        // waits for a new list.
        search_RecommendFriendCountDown->SetText(
            Text::Replace(ScriptLocalization::Get("Script/Friend_List_Refresh"), "{0}",
                          UIGlobal::GetFormatTime(std::max(static_cast<int>(recommendTimeAgo), 0))));
    } else if (currentBtnIndex == 0) {
        // Worked out afresh from the server's time on each pass, so the display does not drift.
        timeSpan = giveGiftRefreshEndDateTime - TimeSystem::ServerUtcNow();
        friendList_Label_CountDown->SetText(GiftsRenewIn(timeSpan));
        if (friends->lastConfirmInviteRemainSeconds < 1) {
            tipsLabel->SetText(ScriptLocalization::Get("Dialogs/Friend_Social_Dragon_Desc_Short_Daily"));
            return;
        }
        inviteShareTimeAgo = friends->getConfirmInviteRealtimeSinceStartUp - Time::RealTime() +
                             static_cast<float>(friends->lastConfirmInviteRemainSeconds);
        // The stored seconds stay as they came, so the end of the wait shows up as a negative
        // rest: 90 seconds received at 50 give -1 at 141, and the line turns back to the daily
        // call to invite.
        tipsLabel->SetText(inviteShareTimeAgo < 0
                               ? ScriptLocalization::Get("Dialogs/Friend_Social_Dragon_Desc_Short_Daily")
                               : Text::Replace(ScriptLocalization::Get("Script/Friend_Social_Dragon_Come_Back"), "{0}",
                                               UIGlobal::GetFormatTime(static_cast<int>(inviteShareTimeAgo))));
    }
}
