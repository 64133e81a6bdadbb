/*
 * Draws the club's member rows, words its chat notices and runs two popups: a dialog that shows
 * one of several boxes according to a panel type, and a card for a single member. Popup data
 * travels through a static slot: Open stores a copy in next and asks the UIManager for the panel,
 * and OnShowBegin picks it up. The player's own club comes from the shared LeagueSystem, which
 * also receives the changes; callbacks passed with them close the popup and refresh the club
 * panel. A click on a row opens the card, and promoting someone there opens the dialog as
 * confirmation.
 */
#include "game/social/league/panels/LeaguePanels.h"

#include "game/core/play/PlaySession.h"
#include "game/core/play/PlayState.h"
#include "game/core/time/TimeSystem.h"
#include "game/social/friends/FriendsSystem.h"
#include "game/social/league/LeagueSystem.h"
#include "game/social/league/panels/LeaguePanelParts.h"
#include "game/ui/framework/Component_Kivo_IsModal.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/helpers/UIGlobal.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/ui/text/Toast.h"
#include "game/ui/widgets/GameUi.h"

using LeaguePanelParts::Avatar;
using LeaguePanelParts::BuildRowBacks;
using LeaguePanelParts::kRowWidth;
using LeaguePanelParts::RefreshLeaguePanel;
using LeaguePanelParts::ShowNameAndLastOnline;

namespace {

// The names' box covers the row's coordinates from -225 to 255 across; its middle is at 15.
constexpr float kMemberNamesWidth = 480;
constexpr float kMemberNamesMiddle = 15;
constexpr float kMemberNamesRight = kMemberNamesMiddle + kMemberNamesWidth / 2;
constexpr float kYourWidth = 130;
constexpr float kLeaderIconSize = 44;

} // namespace

// Gives the left ends of the own mark and the name in the row's coordinates, the mark first. A
// leader's name starts further right to leave room for the icon before it, -43.8 instead of -97 in
// another member's row. The mark's place is empty for other members, since their rows don't show
// it.
UI_LeagueMember_Item::Places UI_LeagueMember_Item::PlacesOf(bool mine, bool leader) {
    if (mine)
        return leader ? Places{-160, 60.8f} : Places{-215, 1.1f};
    return leader ? Places{std::nullopt, -43.8f} : Places{std::nullopt, -97};
}

// Lays out the row and keeps the widgets that SetMemberItemInfo fills later. The children of the
// names' box get no places here, because these depend on whose row it is.
void UI_LeagueMember_Item::Build(PanelBuilder<UI_LeagueMember_Item>& ui) {
    const UiNode row = ui.Size(kRowWidth, 110).FillWidth().OnClick(&UI_LeagueMember_Item::OnBtnItemClicked, false);
    BuildRowBacks(row, ui->normalContainer, ui->myselfContainer);
    const UiNode content = row.Row("Content").Fill().Anchor(Side::Center).Gap(20).Padding(20, 8);
    ui->lbl_LeagueLevel = content.Number("Place").Width(70);
    ui->texture_Avatar = content.Image("Avatar", "Profile_picture_1", 80);
    const UiNode names = content.Box("Names", kMemberNamesWidth, 94);
    const UiNode your = names.Pill("YourContainer").Size(kYourWidth, 44).Pivot(Side::Left);
    ui->lbl_Your = your.Number("lbl_Your").FontSize(30).OneLine();
    ui->yourContainer = your;
    ui->leaderIcon = names.Image("LeaderIcon", "Icon_Leader", kLeaderIconSize);
    ui->lbl_MemberName = names.Label("lbl_MemberName").Pivot(Side::Left).AlignText(TextAlign::Left).OneLine();
    ui->lbl_OnlineState = names.Small("", "lbl_OnlineState").Pivot(Side::Left).AlignText(TextAlign::Left).OneLine();
    content.Spacer();
    ui->lbl_Star = GameUi::IconAmount(content, "Stars", "StarIcon", "Icon_Star");
    ui->lbl_MemberPower = GameUi::IconAmount(content, "Power", "PowerIcon", "Icon_Power");
    // The button shares its handler with the row's own click, so both open the same card.
    ui->btn_Info = content.Button("Info", "Dialogs/Clan_Row_View", &UI_LeagueMember_Item::OnBtnItemClicked);
}

// The word is looked up each time the row is enabled, so a row enabled again takes the text that
// is current then. The check lets the row be enabled while the label is still unset.
void UI_LeagueMember_Item::OnEnable() {
    if (lbl_Your)
        lbl_Your->SetText(ScriptLocalization::Get("Your"));
}

// Fills the row for one member, who must not be null. Each container and icon is switched
// explicitly on or off, so a row that is filled again for someone else keeps nothing of the
// previous member's look.
void UI_LeagueMember_Item::SetMemberItemInfo(const Shared<LeagueMemberData>& data) {
    memberData = data;
    Object()->SetName(data->uid);
    const auto league = LeagueSystem::Instance();
    const bool mine = league->IsMySelf_ByUid(data->uid);
    const bool leader = league->IsLeagueLeader_ByUid(data->uid);
    myselfContainer->SetActive(mine);
    normalContainer->SetActive(!mine);
    yourContainer->SetActive(mine);
    leaderIcon->SetActive(leader);
    const Places places = PlacesOf(mine, leader);
    // Places are in the row's coordinates, while the box's children are placed from its middle,
    // hence the subtraction: -215 becomes -230, ten units inside the box's left end at -240. In
    // other members' rows the mark is hidden, so its old position does no harm.
    if (places.yourX)
        yourContainer->SetLocalPosition({*places.yourX - kMemberNamesMiddle, kLineY});
    // The leader's mark stands just before the name; the name and the last time online run to the box's end.
    leaderIcon->SetLocalPosition({places.nameX - kLeaderIconSize / 2 - 5 - kMemberNamesMiddle, kLineY});
    // The last argument is the width left for the text, ending ten units before the box's right
    // end. For an ordinary member the name starts at -97 - 15 = -112 within the box and may take
    // 255 + 97 - 10 = 342 units.
    ShowNameAndLastOnline(lbl_MemberName, lbl_OnlineState, *data, mine, places.nameX - kMemberNamesMiddle, kLineY,
                          kMemberNamesRight - places.nameX - 10);
    // numIndex counts from zero, the shown place from one.
    lbl_LeagueLevel->SetText(std::to_string(data->numIndex + 1));
    texture_Avatar->picture = Avatar(data->profile);
    lbl_Star->SetText(std::to_string(data->star));
    lbl_MemberPower->SetText(std::to_string(data->power));
    // The own row loses only the button; a click on the row itself still opens the card, which
    // then blocks visiting and befriending.
    btn_Info->SetActive(!mine);
}

// Does nothing until SetMemberItemInfo has given the row a member.
void UI_LeagueMember_Item::OnBtnItemClicked() {
    if (!memberData)
        return;
    UIPanelData_LeagueMemberInfo{memberData}.Open(UIShowLayer::PopupNear);
}

// Shifts the stamp by the difference between the two clocks, so a device set wrong still shows the
// right age. With the server at 12:00 and the device at 12:05, a message sent at 11:50 becomes
// 11:55 and reads as ten minutes old, not fifteen.
std::string LeagueChatRow::SentAgo(DateTimeOffset sent) {
    // The stamp is the server's; seen from the device's clock, which the time text measures against.
    return UIGlobal::GetDateTimeOffsetStringAgo(
        sent + (TimeSystem::ClientDateTimeOffsetUtcNow() - TimeSystem::ServerDateTimeOffsetNow()));
}

// Puts the speaker's name before the translated phrase, so the phrase must read well after a name.
// A message without a speaker yields the phrase with just the space before it. Kinds other than
// Join and Exit are logged and give an empty text.
std::string LeagueChatRow::JoinAndExitText(const LeagueChatMessageBase& message) {
    const std::string speaker = message.speaker ? message.speaker->name : "";
    switch (message.chatType) {
    case LeagueChatMessageType::Join:
        return Concat(speaker, " ", ScriptLocalization::Get("Dialogs/Chat_Notification_New_Player"));
    case LeagueChatMessageType::Exit:
        return Concat(speaker, " ", ScriptLocalization::Get("Dialogs/Clan_Main_UI_Leave"));
    default: Log::Warning("message is not join or exit"); return {};
    }
}

// The texts are set before the window is switched on, so it doesn't appear with those of the
// previous tip.
void UI_League_TopTipWindow::ShowTopWindow(const std::string& title, const std::string& body) {
    lbl_Title->SetText(title);
    lbl_Desc->SetText(body);
    Object()->SetActive(true);
}

void UI_League_TopTipWindow::HideTopWindow() {
    if (Object()->IsActiveSelf())
        Object()->SetActive(false);
}

// --- Joined ---

UIPanelData_LeagueJoined UIPanelData_LeagueJoined::Of(LeagueJoinedPanelType type, const LeagueData& league) {
    // Copies just what the dialog displays. The callbacks leaveCB and changeLeaderCB stay unset
    // here; the opener adds the one its panel type needs.
    UIPanelData_LeagueJoined data;
    data.panelType = type;
    data.leagueFlag = league.leagueFlag;
    data.leagueType = league.leagueType;
    data.leagueName = league.leagueName;
    return data;
}

// Without an own club the data carries only the panel type, and the other fields keep their
// defaults.
UIPanelData_LeagueJoined UIPanelData_LeagueJoined::OfMyLeague(LeagueJoinedPanelType type) {
    const auto league = LeagueSystem::Instance();
    if (league->leagueData_Myself)
        return Of(type, *league->leagueData_Myself);
    UIPanelData_LeagueJoined data;
    data.panelType = type;
    return data;
}

// The slot has to be filled before the panel is requested, because OnShowBegin reads it. There is
// one slot for the whole type, so a second Open before the panel shows replaces the first one's
// data.
void UIPanelData_LeagueJoined::Open(UIShowLayer layer) const {
    UIPanel_LeagueJoined::next = *this;
    UIManager::Instance()->OpenUIPanel("Kivo/UIPanel_LeagueJoined", layer);
}

// Builds the boxes for every panel type into the same body. They would all show at once if
// OnShowBegin didn't switch on the one that fits.
void UIPanel_LeagueJoined::Build(PanelBuilder<UIPanel_LeagueJoined>& ui) {
    ui.Add<Component_Kivo_IsModal>();
    const UiNode body = ui.TitledDialog(&PopupUIBase::ClickCloseBtnEvent, 1100);
    // Title and close button are fetched by name from what TitledDialog has set up, so these
    // lookups must come after it.
    ui->lbl_Title = ui.Find("Title");
    ui->btn_Close = ui.Find("Container").Find("Close");
    ui->sprite_LeagueIcon = body.Image("Flag", "AllianceFlag1", 160);

    const UiNode start = body.Column("StartChatBox").Gap(12);
    ui->lbl_Desc_Header = start.Heading("", "TypeHeader");
    ui->lbl_Desc_Body = start.Text("", "TypeBody");
    // Like the create box's button, this one only closes the dialog.
    const UiNode startChat = start.Button("Okay", "Dialogs/Clan_Chat_Start", &PopupUIBase::ClickCloseBtnEvent);
    ui->Btn_StartChat = startChat;
    ui->lbl_StartChat = startChat;
    ui->startChatContainer = start;

    const UiNode leave = body.Column("LeaveBox").Gap(16);
    ui->lbl_Desc_Leave = leave.Text("", "LeaveText");
    // One node serves three fields, so making Btn_LeaveCollider unresponsive in OnShowBegin
    // affects this very button.
    const UiNode leaveButton =
        leave.Button("LeaveButton", "Dialogs/Clan_Main_UI_Leave", &UIPanel_LeagueJoined::Leave, ButtonStyle::Red);
    ui->Btn_Leave = leaveButton;
    ui->Btn_LeaveCollider = leaveButton;
    ui->lbl_Leave = leaveButton;
    ui->leaveContainer = leave;

    const UiNode create = body.Column("CreateBox").Gap(10);
    ui->lbl_Desc_Create1 = create.Text("Dialogs/Clan_Created_Content1");
    ui->lbl_Desc_Create2 = create.Heading("Dialogs/Clan_Join_Sociality", "Sociality");
    ui->lbl_Desc_Create3 = create.Text("Dialogs/Clan_Created_Content2");
    const UiNode createButton = create.Button("Okay", "UI/Btn/OK", &PopupUIBase::ClickCloseBtnEvent);
    ui->Btn_Create = createButton;
    ui->lbl_Create = createButton;
    ui->createContainer = create;

    const UiNode daily = body.Column("DailyBox").Gap(16);
    ui->input_inputField = daily.TextInput("DailyInput", "", 800);
    const UiNode save = daily.Button("SaveDaily", "UI/Btn/OK2", &UIPanel_LeagueJoined::Save);
    ui->btn_SetDailyMessage = save;
    ui->lbl_SetDailyMessage = save;
    ui->dailyMessageContainer = daily;

    const UiNode change = body.Column("ChangeLeaderBox").Gap(16);
    ui->lbl_Desc_changeLeader = change.Text("Dialogs/Clan_Main_UI_Manage_Promote_Desc2");
    const UiNode hand = change.Button("ChangeLeaderButton", "UI/Btn/OK", &UIPanel_LeagueJoined::ChangeLeader);
    ui->Btn_ChangeLeader = hand;
    ui->lbl_ChangeLeader = hand;
    ui->changeLeaderContainer = change;
}

// Picks the warning by the state of the weekly chest. Outside the three states tested below, the
// plain question is enough.
std::string UIPanel_LeagueJoined::LeaveText(const std::string& leagueName) {
    using State = LeagueWeeklyChestState;
    const auto league = LeagueSystem::Instance();
    const State chest = league->leagueWeeklyChestActivityState;
    const std::string plain = Text::Replace(ScriptLocalization::Get("Dialogs/Clan_Leave_Content"), "{0}", leagueName);
    if (chest != State::InProgress && chest != State::WaitForCollect && chest != State::NotOpen_ChangeLeague)
        return plain;
    // With the event open, its warning follows the plain question on a new line. With the event
    // closed, for example InProgress while isOpenEvent is false, a different text replaces the
    // question altogether.
    if (league->isOpenEvent)
        return plain + "\r\n" + ScriptLocalization::Get("Salon/QuitSalonTips");
    return Text::Replace(ScriptLocalization::Get("Salon/Cheat/OutTips"), "{0}", leagueName);
}

// Takes over the data, shows the box for its panel type and fills that box's texts. The boxes are
// switched before the texts are set, and each is set on or off explicitly because the previous
// showing may have used another one.
void UIPanel_LeagueJoined::OnShowBegin() {
    using Type = LeagueJoinedPanelType;
    // From here on the panel works with its own copy, so a later Open can change next without
    // touching what the buttons of this showing do.
    m_data = next;
    // An empty flag leaves the icon's current picture in place.
    if (!m_data.leagueFlag.empty())
        sprite_LeagueIcon->picture = m_data.leagueFlag;
    const Type type = m_data.panelType;
    startChatContainer->SetActive(type == Type::StartChat);
    // Both leave types share this box; they differ in their texts and in whether the button
    // responds.
    leaveContainer->SetActive(type == Type::LeaveNotLeader || type == Type::LeaveIsLeader);
    createContainer->SetActive(type == Type::Create);
    dailyMessageContainer->SetActive(type == Type::SetDailyMessage);
    changeLeaderContainer->SetActive(type == Type::ChangeLeader);
    // Fills the club's name into the "{0}" of a translated text.
    const auto named = [this](const char* term) {
        return Text::Replace(ScriptLocalization::Get(term), "{0}", m_data.leagueName);
    };
    switch (type) {
    case Type::StartChat: {
        lbl_Title->SetText(named("Dialogs/Clan_Joined"));
        lbl_Desc_Header->SetText(Text::Replace(ScriptLocalization::Get("Dialogs/Clan_Joined_Type"), "{0}",
                                               LeagueSystem::GetLeagueTypeDisplayText(m_data.leagueType)));
        // Kind3 belongs to Hard and Kind1 to Easy; any other type falls through to Kind2.
        const char* body = m_data.leagueType == LeagueType::Hard   ? "Dialogs/Clan_Joined_Type_Kind3"
                           : m_data.leagueType == LeagueType::Easy ? "Dialogs/Clan_Joined_Type_Kind1"
                                                                   : "Dialogs/Clan_Joined_Type_Kind2";
        lbl_Desc_Body->SetText(ScriptLocalization::Get(body));
        break;
    }
    case Type::LeaveNotLeader:
        lbl_Title->SetText(ScriptLocalization::Get("Dialogs/Clan_Leave_Title"));
        lbl_Desc_Leave->SetText(LeaveText(m_data.leagueName));
        // Must be set back to true here, since an earlier showing for a leader may have switched
        // it off.
        Btn_LeaveCollider->SetInteractable(true);
        break;
    case Type::LeaveIsLeader:
        lbl_Title->SetText(ScriptLocalization::Get("Dialogs/Clan_NotLeave_Title"));
        lbl_Desc_Leave->SetText(ScriptLocalization::Get("Dialogs/Clan_NotLeave_Content"));
        // A leader sees the button but can't press it; Leave also checks the panel type itself.
        Btn_LeaveCollider->SetInteractable(false);
        break;
    case Type::Create: lbl_Title->SetText(named("Dialogs/Clan_Created_Title")); break;
    case Type::SetDailyMessage: {
        lbl_Title->SetText(ScriptLocalization::Get("Dialogs/Clan_Set_EditDailyMessage"));
        // Starts from the present message, so the player edits it instead of retyping it. Save
        // later compares against the same record.
        const auto& mine = LeagueSystem::Instance()->leagueData_Myself;
        input_inputField->SetText(mine ? mine->daily_message : "");
        break;
    }
    case Type::ChangeLeader: lbl_Title->SetText(ScriptLocalization::Get("Dialogs/Clan_Main_UI_Manage_Promote")); break;
    }
}

// Only runs for a member who isn't the leader. The closing check keeps a second press from leaving
// twice while the dialog is going away.
void UIPanel_LeagueJoined::Leave() {
    if (IsClosing() || m_data.panelType != LeagueJoinedPanelType::LeaveNotLeader)
        return;
    // Supplied by whoever opened the panel; the leaving itself happens there.
    m_data.leaveCB();
    ClickCloseBtnEvent();
    // Leaving inside the club's event level takes the player home.
    const auto league = LeagueSystem::Instance();
    // The test for an empty name stops an unset event level from matching an empty level ID, and
    // the last test avoids loading home when the player is already there.
    const std::string level = PlayState::CurrentLevelID();
    if (!league->nowLeagueEventLevelName.empty() && level == league->nowLeagueEventLevelName && league->isInitSystem &&
        league->isOpenEvent && level != "Level_Home")
        PlaySession::Current()->LoadLevel("Level_Home");
}

// Sends the new message only if the player has a club, the text is valid and it differs from the
// present one. Otherwise the dialog stays open with the text as typed. The club is tested before
// its message is read, so the order of the conditions matters.
void UIPanel_LeagueJoined::Save() {
    const auto league = LeagueSystem::Instance();
    std::string daily = input_inputField->GetText();
    if (IsClosing() || !league->leagueData_Myself || !LeagueSystem::IsValidLeagueText(daily, true) ||
        daily == league->leagueData_Myself->daily_message)
        return;
    const LeagueData& data = *league->leagueData_Myself;
    // The call takes the club's other settings as well, so their present values are passed along
    // and only the message changes.
    league->CloudFunction_ChangeLeagueInfo(data.leagueName, data.leagueFlag, data.leagueType, data.leagueDescription,
                                           daily, data.LeagueLanguageCode(), data.minPowerLimitCount, data.visibility,
                                           Bind(this, [this] {
                                               // Closing waits for this callback, so the typed text
                                               // remains on screen until the call reports back.
                                               ClickCloseBtnEvent();
                                               RefreshLeaguePanel();
                                           }));
}

// Confirms a handover. Unlike Leave, it closes the dialog first and then runs the callback, which
// Promote has set up to make the actual request.
void UIPanel_LeagueJoined::ChangeLeader() {
    if (IsClosing())
        return;
    // Copied out before closing, so the call below doesn't depend on the panel's data after it has
    // closed.
    const Action<> changeLeader = m_data.changeLeaderCB;
    ClickCloseBtnEvent();
    changeLeader();
}

// --- Member ---

void UIPanel_LeagueMemberInfo::Build(PanelBuilder<UIPanel_LeagueMemberInfo>& ui) {
    ui.Add<Component_Kivo_IsModal>();
    const UiNode body = ui.Dialog("Dialogs/Clan_Member_Title", &PopupUIBase::ClickCloseBtnEvent, 1100);
    ui->btn_Close = ui.Find("Container").Find("Close");
    const UiNode head = body.Row("Head").Gap(24);
    ui->btn_Left = head.IconButton("Left", "Icon_Back", &UIPanel_LeagueMemberInfo::StepLeft, 90);
    ui->texture_avatar = head.Image("Avatar", "Profile_picture_1", 140);
    const UiNode names = head.Column("Names").Align(Side::Left).Gap(6);
    ui->lbl_Name = names.Heading("", "MemberName");
    ui->lbl_LastOnline = names.Small("", "LastOnline");
    ui->btn_right = head.IconButton("Right", "Icon_Next", &UIPanel_LeagueMemberInfo::StepRight, 90);
    const UiNode facts = body.Row("Facts").Gap(40);
    const UiNode power = facts.Card("PowerCard").Gap(4).Padding(30, 10);
    ui->lbl_Title_Power = power.Small("Dialogs/Clan_Main_UI_DragonPower", "PowerTitle");
    ui->lbl_Power = power.Number("Power");
    const UiNode stars = facts.Card("StarCard").Gap(4).Padding(30, 10);
    ui->lbl_Title_Star = stars.Small("Dialogs/Clan_Main_UI_Stars", "StarTitle");
    ui->lbl_Star = stars.Number("Stars");
    const UiNode buttons = body.Row("Buttons").Gap(24);
    const UiNode visit = buttons.Button("Visit", "Dialogs/Clan_Main_UI_VisitCamp", &UIPanel_LeagueMemberInfo::Visit);
    ui->btn_Visit = visit;
    ui->collider_BtnVisit = visit;
    ui->lbl_Visit = visit;
    const UiNode addFriend =
        buttons.Button("AddFriend", "Dialogs/Friend_Add_Tab_Title", &UIPanel_LeagueMemberInfo::AddFriend);
    ui->btn_AddFriend = addFriend;
    ui->collider_btnAddFriend = addFriend;
    ui->lbl_AddFriend = addFriend;
    ui->btn_More = buttons.Button("More", "Dialogs/Clan_Main_UI_MoreOptions", &UIPanel_LeagueMemberInfo::ToggleMore,
                                  ButtonStyle::Orange);
    // Starts hidden; ToggleMore shows it, and RefreshMemberInfo hides it again for each member
    // displayed.
    const UiNode more = body.Row("MoreBox").Gap(24).Hidden();
    const UiNode promote = more.Button("Promote", "Dialogs/Clan_Main_UI_Manage_Promote",
                                       &UIPanel_LeagueMemberInfo::Promote, ButtonStyle::Orange);
    ui->btn_Upgrade = promote;
    ui->lbl_Upgrade = promote;
    const UiNode remove = more.Button("Remove", "Dialogs/Clan_Main_UI_Manage_Remove", &UIPanel_LeagueMemberInfo::Remove,
                                      ButtonStyle::Red);
    ui->btn_Remove = remove;
    ui->lbl_Remove = remove;
    const UiNode report = more.Button("Report", "Dialogs/Friend_Report_Button", {}, ButtonStyle::Orange).Hidden();
    ui->btn_Report = report;
    ui->lbl_Report = report;
    ui->moreContainer = more;
}

// Hands its data over in the same way as the club dialog, through a static slot filled before the
// request.
void UIPanelData_LeagueMemberInfo::Open(UIShowLayer layer) const {
    UIPanel_LeagueMemberInfo::next = *this;
    UIManager::Instance()->OpenUIPanel("Kivo/UIPanel_LeagueMemberInfo", layer);
}

void UIPanel_LeagueMemberInfo::OnShowBegin() {
    currentMemberData = next.memberData;
    RefreshMemberInfo();
}

// Redraws the card from currentMemberData, both when it opens and after each step to a neighbour.
// Without a club or a member it hides the arrows and returns before anything is read from them.
void UIPanel_LeagueMemberInfo::RefreshMemberInfo() {
    const auto league = LeagueSystem::Instance();
    if (!league->HasLeague() || !currentMemberData || !league->leagueData_Myself) {
        btn_Left->SetActive(false);
        btn_right->SetActive(false);
        return;
    }
    // The list's real length is preferred; the stored count stands in while there is no list.
    const int count = league->leagueData_Myself->membersList
                          ? static_cast<int>(league->leagueData_Myself->membersList->size())
                          : league->leagueData_Myself->membersCount;
    // The last index is count - 1: with five members the right arrow shows for indexes 0 to 3 and
    // disappears at 4.
    btn_right->SetActive(currentMemberData->numIndex < count - 1);
    btn_Left->SetActive(currentMemberData->numIndex != 0);
    moreContainer->SetActive(false);
    texture_avatar->picture = Avatar(currentMemberData->profile);
    lbl_Name->SetText(currentMemberData->name);
    lbl_LastOnline->SetText(UIGlobal::GetDateTimeOffsetStringAgo(currentMemberData->lastOnlineTime));
    lbl_Power->SetText(std::to_string(currentMemberData->power));
    lbl_Star->SetText(std::to_string(currentMemberData->star));
    const bool mine = league->IsMySelf_ByUid(currentMemberData->uid);
    // Only a leader looking at someone else gets the extra buttons. Promote and Remove ask for
    // leadership again, as it may have changed since the card was drawn.
    btn_More->SetActive(!mine && league->IsLeader());
    collider_BtnVisit->SetInteractable(!mine);
    const Ref<FriendsSystem> friends = FriendsSystem::Instance();
    // Blocked for oneself and for present friends, the same cases that AddFriend turns down.
    collider_btnAddFriend->SetInteractable(!mine && !friends->IsMyFriend(currentMemberData->uid));
}

void UIPanel_LeagueMemberInfo::StepLeft() {
    Step(-1);
}

void UIPanel_LeagueMemberInfo::StepRight() {
    Step(1);
}

// Moves to the neighbour by using numIndex as a position in membersList, so the list must be in
// numIndex order for the arrows to follow the ranking.
void UIPanel_LeagueMemberInfo::Step(int by) {
    const auto league = LeagueSystem::Instance();
    if (!currentMemberData || !league->leagueData_Myself || !league->leagueData_Myself->membersList)
        return;
    const auto& members = *league->leagueData_Myself->membersList;
    const int index = currentMemberData->numIndex + by;
    // At either end, the arrow that was pressed is hidden and the member stays. In a list of five,
    // stepping right from index 4 gives 5, which is out of range. This also covers a list that has
    // shrunk since the card was drawn.
    if (index < 0 || index >= static_cast<int>(members.size()) || members.size() < 2) {
        (by < 0 ? btn_Left : btn_right)->SetActive(false);
        return;
    }
    currentMemberData = members[index];
    RefreshMemberInfo();
}

void UIPanel_LeagueMemberInfo::ToggleMore() {
    moreContainer->SetActive(!moreContainer->IsActiveSelf());
}

void UIPanel_LeagueMemberInfo::Visit() {
    if (currentMemberData && !LeagueSystem::Instance()->IsMySelf_ByUid(currentMemberData->uid))
        FriendsSystem::Instance()->VisitCamp(currentMemberData->uid);
}

void UIPanel_LeagueMemberInfo::AddFriend() {
    if (!currentMemberData || LeagueSystem::Instance()->IsMySelf_ByUid(currentMemberData->uid) ||
        FriendsSystem::Instance()->IsMyFriend(currentMemberData->uid))
        return;
    // The callback captures nothing from the panel, so the tip doesn't depend on the card still
    // being open.
    FriendsSystem::Instance()->InviteFriend(currentMemberData->uid, [] {
        Toast::ShowTip(ScriptLocalization::Get("Dialogs/Clan_Main_UI_Invite_Send"), InfoTextColorID::Green);
    });
}

// Sends nothing yet: it opens the confirmation dialog and leaves the request to the callback
// stored in its data.
void UIPanel_LeagueMemberInfo::Promote() {
    const auto league = LeagueSystem::Instance();
    if (IsClosing() || !currentMemberData || !league->IsLeader() || !league->leagueData_Myself)
        return;
    UIPanelData_LeagueJoined data = UIPanelData_LeagueJoined::OfMyLeague(LeagueJoinedPanelType::ChangeLeader);
    // The member is captured by value, so the one shown when the button was pressed is promoted,
    // even if currentMemberData has moved on before the player confirms.
    data.changeLeaderCB = Bind(this, [this, member = currentMemberData] {
        const auto league = LeagueSystem::Instance();
        league->CloudFunction_ChangeLeader(league->leagueData_Myself ? league->leagueData_Myself->leagueID : "",
                                           member->uid, Bind(this, [this] {
                                               // Closes this member card; the confirmation has
                                               // already closed itself in ChangeLeader.
                                               ClickCloseBtnEvent();
                                               RefreshLeaguePanel();
                                           }));
    });
    data.Open(UIShowLayer::PopupFront);
}

// Sends the request at once, without the confirmation that Promote goes through. The card closes
// and the club panel refreshes when the callback runs.
void UIPanel_LeagueMemberInfo::Remove() {
    if (IsClosing() || !currentMemberData || !LeagueSystem::Instance()->IsLeader())
        return;
    LeagueSystem::Instance()->CloudFunction_RemoveMember(currentMemberData->uid, Bind(this, [this] {
                                                             ClickCloseBtnEvent();
                                                             RefreshLeaguePanel();
                                                         }));
}
