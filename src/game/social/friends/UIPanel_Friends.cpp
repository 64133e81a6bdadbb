/*
 * Builds and drives a friends window with three tabs over the lists that FriendsSystem holds.
 * Opening a tab draws its page from the data already there, then asks for a refresh whose
 * callbacks draw it again if that tab is still showing. Rows are destroyed and rebuilt on every
 * redraw, so their buttons capture a user id by value, not a row or a list entry. OnRefresh
 * registers the panel in FriendsSystem and OnRemove clears it; callbacks that may run later look
 * the panel up through that pointer. One routine updates the countdown texts of the open tab each
 * second.
 */
#include "game/social/friends/UIPanel_Friends.h"

#include "engine/theme/TabBar.h"
#include "engine/widgets/TextInput.h"
#include "game/app/Game.h"
#include "game/backend/account/FirebaseSystem.h"
#include "game/core/time/TimeSystem.h"
#include "game/hud/controller/CommonUISystem.h"
#include "game/hud/panel/UIPanel_MainPanel.h"
#include "game/sdk/bridge/ZentaSdk.h"
#include "game/ui/dialogs/CommonPopupRecords.h"
#include "game/ui/framework/Component_Kivo_IsModal.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/helpers/UIGlobal.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/ui/text/Toast.h"
#include "game/ui/widgets/Component_Kivo_DrawnObjectIcon.h"
#include "game/ui/widgets/GameUi.h"

// The same path as kTemplate in the class; change both together.
REGISTER_PANEL("Kivo/UIPanel_Friends", UIPanel_Friends);

namespace {

constexpr float kWindowWidth = 1500;
// The page sizes derive from this: the page box is 750 high, the message list 520, the friends
// list 410 and the search list 350. The shorter lists leave room for the share card or the search
// and tag rows on their pages.
constexpr float kListHeight = 520;
constexpr float kRowWidth = 1360;
constexpr float kDimmed = 0.5f;

// Takes localisation keys, not finished texts. `confirmed` is handed to the popup with its red
// button; nothing is passed for a refusal, so the callers do nothing in that case.
void Confirm(const std::string& titleTerm, const std::string& bodyTerm, const std::string& buttonTerm,
             Action<> confirmed) {
    UIManager::Instance()->OpenUIPanel(
        MakeShared<UIPanelData_CommonPopupSmall>(ScriptLocalization::Get(titleTerm), ScriptLocalization::Get(bodyTerm),
                                                 UIBtnType::Red, ScriptLocalization::Get(buttonTerm), confirmed),
        UIShowLayer::Popup);
}

// The name, picture, power and stars of a row.
void PersonHead(const UiNode& row, const FriendsDataCore& person) {
    // Takes the common base, so message rows can use it as well as people rows. Power and stars
    // come from PowerAndStars, which message rows don't call.
    row.Image("Avatar", UIGlobal::GetProfileTexture(person.IconSpriteName), 96);
    row.Column("Names").Align(Side::Left).Label("Name", person.Name);
}

void PowerAndStars(const UiNode& row, const FriendsData_People& people) {
    const UiNode stars = row.Pill("Stars");
    stars.Image("StarIcon", "Icon_Star", 44);
    stars.Number("Amount", std::to_string(people.StarCount));
    const UiNode power = row.Pill("Power");
    power.Image("PowerIcon", "Icon_Power", 44);
    power.Number("Amount", std::to_string(people.PowerCount));
}

} // namespace

// Creates the fixed widgets and stores those that change in the panel's fields; the refresh
// methods later only fill them. The order of the tab titles must match the indices of m_pages,
// since SwitchTabBtn uses one number for both.
void UIPanel_Friends::Build(PanelBuilder<UIPanel_Friends>& ui) {
    ui.Add<Component_Kivo_IsModal>();
    const UiNode body = ui.Dialog("Dialogs/Friend_Title", &PopupUIBase::ClickCloseBtnEvent, kWindowWidth);
    // A tap passes false for `forceUpdate`, so tapping the tab that is already open does not
    // rebuild it.
    ui->m_tabs = body.Tabs(
        "Tabs",
        {"Dialogs/Friend_List_Tab_Title", "Dialogs/Friend_Message_Tab_Title", "Dialogs/Friend_Search_Tab_Title"},
        [panel = ui.Panel()](int tab) { panel->SwitchTabBtn(tab, false); });
    // The three pages are layers of this one box, so they share the same place and SwitchTabBtn
    // must leave just one of them active.
    const UiNode pages = body.Box("Pages").FillWidth().Height(kListHeight + 230);

    // Friends.
    const UiNode friends = pages.Layer("FriendsPage").AsColumn().Gap(12);
    const UiNode friendsHead = friends.Row("FriendsHead").FillWidth().Gap(24);
    ui->friendList_friendsCount = friendsHead.Label("FriendsCount");
    friendsHead.Spacer();
    friendsHead.Image("GiftIcon", "Icon_Gift", 56);
    ui->friendList_canGiveGiftCount = friendsHead.Number("GiftsLeft");
    friendsHead.Small("Dialogs/Friend_Gift_Refresh", "CountDownTitle");
    ui->friendList_Label_CountDown = friendsHead.Countdown("CountDown");
    friendsHead.Button("Edit", "Dialogs/Friend_Edit_Button", &UIPanel_Friends::ClickEditBtn, ButtonStyle::Orange);
    ui->friendList_Grid = friends.ScrollColumn("FriendList", kListHeight - 110).Gap(10).Align(Side::Top);
    const UiNode share = friends.Card("Share").AsRow().FillWidth().Gap(18);
    const UiNode reward = share.Slot("BottomReward", 110).OnClick(&UIPanel_Friends::ClickBottomRewardBtn);
    GameUi::Icon(reward, "RewardIcon", 90).Get<Component_Kivo_DrawnObjectIcon>()->Show(FriendsSystem::ShareID_Reward);
    const UiNode shareTexts = share.Column("ShareTexts").Align(Side::Left).Gap(6);
    ui->tipsLabel = shareTexts.Small("", "Tips");
    const UiNode lights = shareTexts.Row("Lights").Gap(8);
    // The stars are stored from left to right, because RefreshShareTip fills them by index.
    for (int index = 0; index < FriendsSystem::ShareReward_RerCount; ++index)
        ui->progressLightBG.push_back(lights.Image(Format("Light{0}", index), "Icon_StarEmpty", 44));
    ui->label_RemainRewardCount = shareTexts.Small("", "RemainRewardCount");
    share.Spacer();
    share.IconButton("ShareInfo", "Icon_Info", &UIPanel_Friends::ClickShareInfoBtn, 72);
    share.Button("ShareButton", "Dialogs/Friend_Share_Button", &UIPanel_Friends::ClickShareBtn);
    ui->m_pages[0] = friends;

    // Messages.
    const UiNode messages = pages.Layer("MessagesPage").AsColumn().Gap(12);
    const UiNode messageHead = messages.Row("MessageHead").FillWidth().Gap(20);
    messageHead.Image("GiftIcon", "Icon_Gift", 56);
    ui->message_Label_TotalCollectedGift = messageHead.Number("TotalGifts");
    messageHead.Spacer();
    ui->message_CollectedAllBtn =
        messageHead.Button("CollectAll", "Dialogs/Friend_Collect_All", &UIPanel_Friends::ClickCollectAllMessageBtn);
    ui->message_Label_NoneMessage = messages.Text("Dialogs/Friend_No_Messages", "NoneMessage").Hidden();
    ui->message_Grid = messages.ScrollColumn("MessageList", kListHeight).Gap(10).Align(Side::Top);
    ui->m_pages[1] = messages;

    // Search.
    const UiNode search = pages.Layer("SearchPage").AsColumn().Gap(12);
    const UiNode ask = search.Row("Ask").Gap(16);
    ui->search_Input = ask.TextInput("SearchInput", "Dialogs/Friend_Search_Placeholder", 700);
    ask.Button("SearchButton", "Dialogs/Friend_Search_Button", &UIPanel_Friends::ClickSearchBtn);
    const UiNode tagRow = search.Row("TagRow").FillWidth().Gap(16);
    ui->search_BottomTagTip = tagRow.Label("MyTag");
    tagRow.Button("CopyTag", "Dialogs/Friend_Copy_Tag", &UIPanel_Friends::ClickCopyTagBtn, ButtonStyle::Orange);
    // Stays hidden until the search tab opens with neither a tag nor a linked Firebase account.
    ui->loginBtn = tagRow.Button("Login", "Script/Btn_Bind_Account", &UIPanel_Friends::ClickLoginBtnEvent).Hidden();
    tagRow.Spacer();
    ui->search_RecommendFriendCountDown = tagRow.Small("", "RecommendCountDown");
    ui->search_ScrollViewTip = search.Heading("", "ListTitle");
    ui->search_Label_NoneSearched = search.Text("Dialogs/Friend_None_Searched", "NoneSearched").Hidden();
    ui->search_Grid = search.ScrollColumn("SearchList", kListHeight - 170).Gap(10).Align(Side::Top);
    ui->m_pages[2] = search;

    // Belongs to the body and not to a page, so changing tabs does not hide it by itself. That is
    // why every branch of SwitchTabBtn turns it off.
    ui->loadingIconGO = body.Image("Loading", "Icon_Clock", 64).Hidden();
}

// Null before OnRefresh has registered a panel and after OnRemove has cleared it, so callers must
// test the result. Callbacks use this instead of capturing `this`, as the window may be gone when
// they run.
Ref<UIPanel_Friends> UIPanel_Friends::Shown() {
    return FriendsSystem::Instance()->uiPanel_Friends;
}

// Both tests are needed: a hidden panel stays registered and keeps its tab index until it is
// removed.
bool UIPanel_Friends::IsShownOn(int tab) const {
    return Object()->IsActiveInHierarchy() && currentBtnIndex == tab;
}

void UIPanel_Friends::InitPanel() {
    PopupUIBase::InitPanel();
    SetUIInfo(UITweenSpeed::Slow, UICycleType::Destory);
    SetMaskAction(&PopupUIBase::ClickCloseBtnEvent);
}

// The order matters. The panel registers itself first so that Shown() can find it, and the friend
// list and gift count are brought up before SwitchTabBtn draws from them. The index -1 means that
// no tab is open yet. While isFirstRefresh is set, OnShowBegin does not draw the list a second
// time.
void UIPanel_Friends::OnRefresh() {
    const auto friends = FriendsSystem::Instance();
    friends->uiPanel_Friends = this;
    friends->LoadFriendList();
    friends->RefreshTodayTotalCanGiveCount();
    currentBtnIndex = -1;
    isFirstRefresh = true;
    SwitchTabBtn(0, true);
    // The countdowns tick while the panel shows.
    StopRoutine("Countdowns");
    // Stopping by name just before keeps a single ticking routine when OnRefresh runs again on the
    // same panel.
    StartRoutine(TickCountdowns(), "Countdowns");
}

// Covers a panel that is shown again after being hidden. The player's own data is refreshed before
// the redraw because the first row is built from it. The other two tabs keep the rows they had.
void UIPanel_Friends::OnShowBegin() {
    if (!isFirstRefresh && currentBtnIndex == 0) {
        FriendsSystem::Instance()->RefreshMyselfData();
        RefreshFriendsUIItemList(false);
    }
}

// From here on the next show counts as a return, and OnShowBegin redraws the friends tab.
void UIPanel_Friends::OnHideBegin() {
    isFirstRefresh = false;
}

// Once the pointer is cleared, a late callback gets null from Shown() and leaves the destroyed
// widgets alone.
void UIPanel_Friends::OnRemove() {
    const auto friends = FriendsSystem::Instance();
    friends->SaveFriendList();
    friends->uiPanel_Friends = nullptr;
}

// Closes this window before opening the login panel, so the two are not stacked.
void UIPanel_Friends::ClickLoginBtnEvent() {
    ClickCloseBtnEvent();
    UIManager::Instance()->OpenUIPanel("Kivo/UIPanel_AccountLogin", UIShowLayer::PopupFront);
}

// The mode is read only while rows are being built, so the list must be rebuilt for the buttons to
// change.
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
    const std::string tag = Game::MyselfTag();
    // Without a tag the clipboard is left as it was and no success tip appears.
    if (tag.empty())
        return;
    ZentaSdk::Instance()->CopyText(tag);
    Toast::ShowTip("Script/Copy_Success", InfoTextColorID::Green, TextTypeID::LocKey);
}

// --- Tabs ---

void UIPanel_Friends::SwitchTabBtn(int btnIndex, bool forceUpdate) {
    // Repeating the open tab is ignored unless forced. OnRefresh forces the first draw, and
    // ClickCollectAllMessageBtn forces tab 1 to reload although it is already open.
    if (btnIndex > 2 || (btnIndex == currentBtnIndex && !forceUpdate))
        return;
    currentBtnIndex = btnIndex;
    m_tabs->Select(btnIndex);
    // Must come before the friends list is drawn, which reads this flag. Leaving the tab therefore
    // always ends edit mode.
    isActiveEditMode = false;
    for (int index = 0; index < 3; ++index)
        m_pages[index]->SetActive(index == btnIndex);
    const auto friends = FriendsSystem::Instance();
    if (btnIndex == 0) {
        RefreshShareTip();
        // The coming midnight of the server's UTC day. Opened at 21:30 server time, the countdown
        // starts at two and a half hours.
        giveGiftRefreshEndDateTime = TimeSystem::ServerUtcNow().Date() + TimeSpan::FromDays(1);
        friends->RefreshMyselfData();
        // Draws the list already held, so the page is not empty while the refresh below is under
        // way.
        RefreshFriendsUIItemList(true);
        loadingIconGO->SetActive(false);
        // Handed over for both callbacks, so the list is redrawn whichever of them runs. The
        // player may have moved to another tab by then, hence the check.
        const auto rebuild = Bind(this, [this] {
            if (IsShownOn(0))
                RefreshFriendsUIItemList(true);
        });
        friends->RefreshMyFriendsList(rebuild, rebuild);
    } else if (btnIndex == 1) {
        RefreshMessageUIItemList();
        loadingIconGO->SetActive(false);
        // The friend pip on the main panel is cleared even if this window has closed or shows
        // another tab; only the redraw depends on tab 1 being open.
        const auto done = [] {
            if (const auto panel = CommonUISystem::MainPanel())
                panel->ShowOrHideFriendPip(false);
            if (const auto shown = Shown(); shown && shown->IsShownOn(1))
                shown->RefreshMessageUIItemList();
        };
        friends->RefreshMessageList(done, done);
    } else {
        // A player with a tag or a linked account sees the tag line. Anyone else sees the login
        // button, with the countdown label borrowed for a note about binding an account. A linked
        // player whose tag is still empty gets the line without a tag until SocialInit reports
        // back.
        const std::string tag = Game::MyselfTag();
        if (!tag.empty() || FirebaseSystem::Instance()->IsFirebaseLinked()) {
            search_BottomTagTip->SetText(Format(ScriptLocalization::Get("Dialogs/Friend_My_Tag"), tag));
            search_BottomTagTip->Object()->SetActive(true);
            loginBtn->SetActive(false);
        } else {
            search_BottomTagTip->SetText("");
            search_BottomTagTip->Object()->SetActive(false);
            search_RecommendFriendCountDown->SetText(ScriptLocalization::Get("Script/Friend_Bind_Account_Title"));
            loginBtn->SetActive(true);
        }
        if (tag.empty()) {
            // Runs with or without a linked account. When the callback comes, the tag is read
            // again, because the local `tag` is the empty one from before.
            friends->SocialInit({}, Bind(this, [this] {
                                    loginBtn->SetActive(false);
                                    search_BottomTagTip->SetText(
                                        Format(ScriptLocalization::Get("Dialogs/Friend_My_Tag"), Game::MyselfTag()));
                                    search_BottomTagTip->Object()->SetActive(true);
                                }));
        }
        // Opening the tab always starts with the suggested players, so an earlier search result is
        // not kept.
        RefreshSearchUIItemList(false, std::nullopt);
        loadingIconGO->SetActive(false);
        const auto rebuild = Bind(this, [this] {
            if (IsShownOn(2))
                RefreshSearchUIItemList(false, std::nullopt);
        });
        friends->RefreshReommendFriendsList(rebuild, rebuild);
    }
}

// --- Friends ---

void UIPanel_Friends::RefreshFriendsUIItemList(bool forceResetPos) {
    // Rebuilds the whole list and both head numbers from FriendsSystem. It sends no request
    // itself, so callers refresh the data first or call it from a callback.
    const auto friends = FriendsSystem::Instance();
    friendList_canGiveGiftCount->SetText(
        std::to_string(FriendsSystem::MaxGiveGiftCountOneDay - friends->TotalGiveGiftCountToday));
    friendList_Grid->DestroyChildren();
    // The player's own row comes first. Edit mode leaves it out, since rows there only offer
    // deletion.
    if (!isActiveEditMode)
        AddFriendRow(friends->myselfData, true);
    // Counts friends only: with three friends the text says 3 although four rows are shown outside
    // edit mode.
    friendList_friendsCount->SetText(Text::Replace(ScriptLocalization::Get("Script/Friend_Count"), "{0}",
                                                   std::to_string(friends->MyFriendList.size())));
    for (const FriendsData_Friend& f : friends->MyFriendList)
        AddFriendRow(f, false);
    (void)forceResetPos;
}

// Builds one of three rows, each early return ending one kind: the player's own with a profile
// button, a friend in edit mode with a delete button, or a friend with gift and visit buttons.
void UIPanel_Friends::AddFriendRow(const FriendsData_People& people, bool myself) {
    const UiNode row = UiNode(friendList_Grid, this)
                           .Card(myself ? "Myself" : people.UID)
                           .AsRow()
                           .Width(kRowWidth)
                           .Gap(20)
                           .Tint(myself ? Color(1.f, 0.95f, 0.8f) : Color());
    PersonHead(row, people);
    row.Spacer();
    PowerAndStars(row, people);
    if (myself) {
        row.Button("Enter", "Dialogs/Friend_Profile",
                   [] { UIManager::Instance()->OpenUIPanel("Kivo/UIPanel_EditProfile", UIShowLayer::Popup); });
        return;
    }
    // Copied because `people` refers to an entry of a list that may have changed by the time a
    // button is pressed.
    const std::string uid = people.UID;
    if (isActiveEditMode) {
        row.Button("Delete", "Dialogs/Friend_Delete_Message",
                   Bind(this,
                        [uid] {
                            Confirm("Dialogs/Friend_Alredy_Friend_Button", "Dialogs/Friend_Gift_Left_Popup_Desc",
                                    "Dialogs/Friend_Delete_Message", [uid] {
                                        // Runs only after the player confirms. Edit mode is
                                        // untouched, so the redrawn list still has its delete
                                        // buttons and several friends can be removed in a row.
                                        FriendsSystem::Instance()->DeleteFriend(uid, [] {
                                            if (const auto shown = Shown())
                                                shown->RefreshFriendsUIItemList(false);
                                        });
                                    });
                        }),
                   ButtonStyle::Red);
        return;
    }
    const auto friends = FriendsSystem::Instance();
    // Two limits apply: one gift per friend per day, and a daily total over all friends. Once the
    // total is used up, every gift button is dimmed, but only friends who got a gift today also
    // carry the check mark.
    const bool sentToday = FriendsData_Friend::HasSendGiftToday(uid);
    const bool canGive = !sentToday && friends->TotalGiveGiftCountToday < FriendsSystem::MaxGiveGiftCountOneDay;
    // One gift changes the number left and may use up the day's total for every other friend, so
    // the whole list is redrawn and not just this row.
    const UiNode gift = row.Button("Gift", "Dialogs/Friend_Gift_Button", [uid] {
        FriendsSystem::Instance()->SendGift(uid, [] {
            if (const auto shown = Shown())
                shown->RefreshFriendsUIItemList(false);
        });
    });
    gift.Get<Button>()->SetInteractable(canGive);
    if (!canGive)
        gift.Alpha(kDimmed);
    if (sentToday)
        gift.Image("Check", "Icon_Check", 44).Anchor(Side::TopRight, -6, -6);
    row.Button(
        "Enter", "Dialogs/Clan_Main_UI_Visit", [uid] { FriendsSystem::Instance()->VisitCamp(uid); },
        ButtonStyle::Orange);
}

// --- Messages ---

void UIPanel_Friends::RefreshMessageUIItemList() {
    // Rebuilds the rows and counts the gifts along the way. Two gifts and one friend request give
    // three rows, the number 2 and a visible collect button. With requests alone the button is
    // hidden, as there is nothing to collect.
    const auto friends = FriendsSystem::Instance();
    message_Label_NoneMessage->SetActive(friends->messageList.empty());
    message_Grid->DestroyChildren();
    int gifts = 0;
    for (const FriendsData_Message& message : friends->messageList) {
        AddMessageRow(message);
        // The comparison adds 1 for a gift and 0 for a request.
        gifts += message.MessageType == FriendsMessageType::Gift;
    }
    message_Label_TotalCollectedGift->SetText(std::to_string(gifts));
    message_CollectedAllBtn->SetActive(gifts > 0);
}

void UIPanel_Friends::AddMessageRow(const FriendsData_Message& message) {
    const bool gift = message.MessageType == FriendsMessageType::Gift;
    // The card's name joins the user id and the message type, so a gift and a friend request from
    // the same user get different names.
    const UiNode row = UiNode(message_Grid, this)
                           .Card(Concat(message.UID, "_", static_cast<int>(message.MessageType)))
                           .AsRow()
                           .Width(kRowWidth)
                           .Gap(20);
    PersonHead(row, message);
    row.Text(gift ? "Dialogs/Friend_Gift_Received" : "Dialogs/Friend_Request_Sent", "MessageLabel");
    row.Spacer();
    const std::string uid = message.UID;
    // Shared by all the row's buttons and copied into each. It captures nothing, so it stays valid
    // after the row or the panel is destroyed.
    const auto rebuilt = [] {
        if (const auto shown = Shown())
            shown->RefreshMessageUIItemList();
    };
    if (gift) {
        row.Button("Accept", "Dialogs/Friend_Collect_Gift_Button",
                   [uid, rebuilt] { FriendsSystem::Instance()->AcceptGiftAndRefresh(uid, rebuilt); });
        row.Button(
            "Decline", "Dialogs/Friend_Delete_Message",
            [uid, rebuilt] {
                // Declining asks first, while accepting acts at once. The confirm action captures
                // the id and the redraw by value because it runs after this handler has returned.
                Confirm("Dialogs/Friend_Gift_Left_Popup_Title", "Dialogs/Friend_Gift_Left_Popup_Desc",
                        "Dialogs/Friend_Delete_Message",
                        [uid, rebuilt] { FriendsSystem::Instance()->DeclineGiftAndRefresh(uid, rebuilt); });
            },
            ButtonStyle::Red);
    } else {
        row.Button("Accept", "Dialogs/Friend_Request_Accept",
                   [uid, rebuilt] { FriendsSystem::Instance()->AcceptFriendAndRefresh(uid, rebuilt); });
        row.Button(
            "Decline", "Dialogs/Friend_Request_Decline",
            [uid, rebuilt] {
                Confirm("Dialogs/Friend_Message_Tab_Title", "Dialogs/Friend_Request_Sent",
                        "Dialogs/Friend_Request_Decline",
                        [uid, rebuilt] { FriendsSystem::Instance()->DeclineFriendAndRefresh(uid, rebuilt); });
            },
            ButtonStyle::Red);
    }
}

// Accepts every gift in the list and leaves the friend requests. Three gifts and one request lead
// to three accepts and a single reload.
void UIPanel_Friends::ClickCollectAllMessageBtn() {
    const auto friends = FriendsSystem::Instance();
    if (friends->messageList.empty())
        return;
    int collected = 0;
    // Loops over a copy, so an accept that changes messageList cannot invalidate the iteration.
    for (const FriendsData_Message& message : std::vector(friends->messageList)) {
        if (message.MessageType != FriendsMessageType::Gift)
            continue;
        // The callback is empty so that the page is not rebuilt for each gift; the forced tab
        // switch after the loop does it once.
        friends->AcceptGiftOnly(message.UID, [] {});
        ++collected;
    }
    if (collected > 0)
        SwitchTabBtn(1, true);
}

// --- Search ---

void UIPanel_Friends::RefreshSearchUIItemList(bool isSearch, const std::optional<FriendsData_People>& friendData) {
    // Has two modes. With `isSearch` the list holds the person found, or nobody when `friendData`
    // is empty; otherwise it holds the suggested players.
    search_ScrollViewTip->SetText(
        ScriptLocalization::Get(isSearch ? "Dialogs/Friend_Search_Result" : "Dialogs/Friend_Suggested_Players"));
    search_Grid->DestroyChildren();
    std::vector<FriendsData_People> entries;
    if (isSearch) {
        if (friendData)
            entries.push_back(*friendData);
    } else {
        entries = FriendsSystem::Instance()->recommendFriendsList;
    }
    // The note belongs to a search without a result. An empty list of suggestions does not show
    // it.
    search_Label_NoneSearched->SetActive(isSearch && entries.empty());
    for (const FriendsData_People& people : entries)
        AddSearchRow(people, isSearch, friendData);
}

// Everyone gets a visit button. What follows depends on the relation: nothing more for a friend, a
// check mark for someone already invited, and an invite button for the rest. `isSearch` and
// `friendData` are passed in only so that the redraw after an invitation can repeat the same view.
void UIPanel_Friends::AddSearchRow(const FriendsData_People& people, bool isSearch,
                                   const std::optional<FriendsData_People>& friendData) {
    const UiNode row = UiNode(search_Grid, this).Card(people.UID).AsRow().Width(kRowWidth).Gap(20);
    PersonHead(row, people);
    row.Spacer();
    PowerAndStars(row, people);
    const std::string uid = people.UID;
    row.Button(
        "Visit", "Dialogs/Clan_Main_UI_Visit", [uid] { FriendsSystem::Instance()->VisitCamp(uid); },
        ButtonStyle::Orange);
    const auto friends = FriendsSystem::Instance();
    if (friends->IsMyFriend(uid))
        return;
    if (friends->ContainsInTryAddFriendDict(uid)) {
        row.Image("Asked", "Icon_Check", 64);
        return;
    }
    row.Button("AddFriend", "Dialogs/Friend_Invite_Button", [uid, isSearch, friendData] {
        // The redraw goes through the friend and invitation tests again, which decide whether the
        // button gives way to the check mark.
        FriendsSystem::Instance()->InviteFriend(uid, [isSearch, friendData] {
            if (const auto shown = Shown()) {
                Toast::ShowTip("Dialogs/Clan_Main_UI_Invite_Send", InfoTextColorID::Green, TextTypeID::LocKey);
                shown->RefreshSearchUIItemList(isSearch, friendData);
            }
        });
    });
}

// Empties the list at the start of a search, so old rows are not taken for the result while it
// runs. It leaves the none-found note alone; ClickSearchBtn hides that itself.
void UIPanel_Friends::ClearSearchUIItemList(bool isSearch) {
    search_ScrollViewTip->SetText(
        ScriptLocalization::Get(isSearch ? "Dialogs/Friend_Search_Result" : "Dialogs/Friend_Suggested_Players"));
    search_Grid->DestroyChildren();
}

void UIPanel_Friends::ClickSearchBtn() {
    // Spaces around the tag are cut off. Input of blanks only returns here and leaves the present
    // list standing.
    const std::string typed = Text::Trim(search_Input->GetText());
    if (typed.empty())
        return;
    ClearSearchUIItemList(true);
    loadingIconGO->SetActive(true);
    search_Label_NoneSearched->SetActive(false);
    // One callback takes the person found, the other ends the search without one. If the player
    // has left the tab, both do nothing: the switch has already hidden the loading icon, and
    // coming back shows the suggestions.
    FriendsSystem::Instance()->SearchFriendByTag(
        typed,
        [](const FriendsData_People& found) {
            if (const auto shown = Shown(); shown && shown->IsShownOn(2)) {
                shown->loadingIconGO->SetActive(false);
                shown->RefreshSearchUIItemList(true, found);
            }
        },
        [] {
            if (const auto shown = Shown(); shown && shown->IsShownOn(2)) {
                shown->loadingIconGO->SetActive(false);
                shown->RefreshSearchUIItemList(true, std::nullopt);
            }
        });
}

// --- Share reward and countdowns ---

void UIPanel_Friends::RefreshShareTip() {
    // GetRewardProgress fills both numbers by reference.
    int lit = 0;
    int available = 0;
    FriendsSystem::Instance()->GetRewardProgress(lit, available);
    // With `lit` at 2, the stars at index 0 and 1 are full and the rest empty.
    for (int index = 0; index < Lists::Count(progressLightBG); ++index)
        progressLightBG[index]->picture = index < lit ? "Icon_Star" : "Icon_StarEmpty";
    // The text is empty when no reward is left; otherwise the number shown is capped at
    // ShareReward_MaxCount.
    label_RemainRewardCount->SetText(
        available <= 0 ? ""
                       : Text::Replace(ScriptLocalization::Get("Script/Smart_Timed_Shop_Quantity_Left"), "{0}",
                                       std::to_string(std::min(available, FriendsSystem::ShareReward_MaxCount))));
}

// Ignoring the event on another tab loses nothing, because opening tab 0 calls RefreshShareTip
// anyway.
void UIPanel_Friends::OnShareSucessCB() {
    if (Object()->IsActiveInHierarchy() && currentBtnIndex == 0)
        RefreshShareTip();
}

// Updates before the first wait, so the labels are filled at once and not a second later. The loop
// has no end of its own; OnRefresh stops it by its name before starting a new one.
Routine UIPanel_Friends::TickCountdowns() {
    while (true) {
        UpdateCountdowns();
        co_await Seconds(1);
    }
}

// Touches only the labels of the open tab; the message tab has no countdown.
void UIPanel_Friends::UpdateCountdowns() {
    const auto friends = FriendsSystem::Instance();
    if (currentBtnIndex == 2) {
        // A negative value means there is no countdown to show. The label is cleared only while
        // the login button is hidden, since otherwise it holds the note about binding an account.
        if (friends->lastRecommendFriendRemainTime < 0) {
            if (!loginBtn->IsActiveSelf())
                search_RecommendFriendCountDown->SetText("");
            return;
        }
        // The seconds left when the value was received, less the time passed since. With 300
        // seconds received at 40 and a clock now at 100, 240 are left. Below zero the display
        // stays at 0.
        const float left = friends->getRecommendFriendRealtimeSinceStartUp - Time::RealTime() +
                           static_cast<float>(friends->lastRecommendFriendRemainTime);
        search_RecommendFriendCountDown->SetText(
            Text::Replace(ScriptLocalization::Get("Script/Friend_List_Refresh"), "{0}",
                          UIGlobal::GetFormatTime(std::max(static_cast<int>(left), 0))));
    } else if (currentBtnIndex == 0) {
        // The end was fixed when the tab was opened. Under one second, and after the end has
        // passed, the label reads 0s instead of a negative time.
        const TimeSpan left = giveGiftRefreshEndDateTime - TimeSystem::ServerUtcNow();
        friendList_Label_CountDown->SetText(left.TotalSeconds() < 1 ? "0s" : UIGlobal::GetFormatTime(left));
        if (friends->lastConfirmInviteRemainSeconds < 1) {
            tipsLabel->SetText(ScriptLocalization::Get("Dialogs/Friend_Social_Dragon_Desc_Short_Daily"));
            return;
        }
        // The same sum as for the suggestions, but a finished wait returns to the daily text
        // instead of staying at 0. With 90 seconds received at 10, a clock at 50 gives 50 left,
        // and at 101 the result is -1 and the daily text appears.
        const float inviteLeft = friends->getConfirmInviteRealtimeSinceStartUp - Time::RealTime() +
                                 static_cast<float>(friends->lastConfirmInviteRemainSeconds);
        tipsLabel->SetText(inviteLeft < 0
                               ? ScriptLocalization::Get("Dialogs/Friend_Social_Dragon_Desc_Short_Daily")
                               : Text::Replace(ScriptLocalization::Get("Script/Friend_Social_Dragon_Come_Back"), "{0}",
                                               UIGlobal::GetFormatTime(static_cast<int>(inviteLeft))));
    }
}
