#include "game/social/league/LeaguePanels.h"

#include "engine/theme/PriceButton.h"
#include "game/app/Game.h"
#include "game/core/time/TimeSystem.h"
#include "game/economy/currency/Currencies.h"
#include "game/events/league_event/LeagueEventWidgets.h"
#include "game/events/passes/SevenDayTaskManager.h"
#include "game/services/analytics/EconomyReasons.h"
#include "game/social/friends/FriendsSystem.h"
#include "game/social/league/LeagueSystem.h"
#include "game/social/league/UIPanel_League.h"
#include "game/ui/framework/Component_Kivo_IsModal.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/helpers/UIGlobal.h"
#include "game/ui/text/LanguageManager.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/ui/text/Toast.h"

REGISTER_PANEL("Kivo/UIPanel_LeagueInfo", UIPanel_LeagueInfo);
REGISTER_PANEL("Kivo/UIPanel_LeagueJoined", UIPanel_LeagueJoined);
REGISTER_PANEL("Kivo/UIPanel_LeagueMemberInfo", UIPanel_LeagueMemberInfo);
REGISTER_PANEL("Kivo/UIPanel_LeagueWarmup", UIPanel_LeagueWarmup);
REGISTER_PANEL("Kivo/UIPanel_LeagueChestHelp", UIPanel_LeagueChestHelp);
REGISTER_PANEL("Kivo/UIPanel_LeagueChestReward", UIPanel_LeagueChestReward);
REGISTER_PANEL(UIPanel_LeagueChestSlot::kTemplate, UIPanel_LeagueChestSlot);
REGISTER_PANEL(UI_LeagueSearch_Item::kTemplate, UI_LeagueSearch_Item);
REGISTER_PANEL(UI_LeagueMember_Item::kTemplate, UI_LeagueMember_Item);
REGISTER_PANEL(UI_LeagueEvent_Item::kTemplate, UI_LeagueEvent_Item);
REGISTER_PANEL(UI_LeagueFlag_Item::kTemplate, UI_LeagueFlag_Item);

namespace {

constexpr float kRowWidth = 1300;

std::string Avatar(const std::string& profile) {
    return Text::IsBlank(profile) ? "Profile_picture_1" : profile;
}

} // namespace

std::string LeagueChatRow::SentAgo(DateTimeOffset sent) {
    // The stamp is the server's; seen from the device's clock, which the time text measures against.
    return UIGlobal::GetDateTimeOffsetStringAgo(
        sent + (TimeSystem::ClientDateTimeOffsetUtcNow() - TimeSystem::ServerDateTimeOffsetNow()));
}

namespace {

Ref<UIPanel_League> OpenLeaguePanel() {
    Ref<PopupUIBase> panel;
    if (UIManager::Instance()->TryGetUI(LeagueSystem::PanelKey, panel))
        return Ref<UIPanel_League>(dynamic_cast<UIPanel_League*>(&*panel));
    return {};
}

void RefreshLeaguePanel() {
    if (const Ref<UIPanel_League> panel = OpenLeaguePanel())
        panel->OnShowBegin();
}

} // namespace

// --- Rows ---

void UI_LeagueSearch_Item::Build(PanelBuilder<UI_LeagueSearch_Item>& ui) {
    const UiNode row = ui.Size(kRowWidth, 126).Card().Fill().AsRow().Gap(20).Padding(20, 8);
    ui->leagueIcon = row.Image("Flag", "AllianceFlag1", 90);
    const UiNode names = row.Column("Names").Align(Side::Left);
    ui->lbl_leagueName = names.Heading("", "Name").Width(520).AlignText(TextAlign::Left).OneLine();
    ui->lbl_memberCount = names.Small("", "Facts");
    row.Spacer();
    const UiNode power = row.Pill("Power");
    power.Image("PowerIcon", "Icon_Power", 48);
    ui->lbl_powerCount = power.Number("Amount");
    ui->searchItemBtn = row.Button("View", "Dialogs/Clan_Row_View", &UI_LeagueSearch_Item::ClickItemBtn);
}

void UI_LeagueSearch_Item::SetItemInfo(const Shared<LeagueData>& data) {
    leagueData = data;
    Object()->SetName(data->leagueID);
    leagueIcon->picture = data->leagueFlag;
    lbl_leagueName->SetText(data->leagueName);
    // The count in green, the word in brown.
    lbl_memberCount->SetText(Format("[58C828]{0}/30[-] [993300]{1}[-]", data->membersCount,
                                    ScriptLocalization::Get("Dialogs/Clan_Main_UI_Members")));
    lbl_powerCount->SetText(std::to_string(data->TotalPower));
}

void UI_LeagueSearch_Item::ClickItemBtn() {
    if (!leagueData)
        return;
    UIPanelData_LeagueInfo{leagueData}.Open(UIShowLayer::PopupNear);
}

namespace {

// The names' box covers the row's coordinates from -225 to 255 across; its middle is at 15.
constexpr float kMemberNamesWidth = 480;
constexpr float kMemberNamesMiddle = 15;
constexpr float kMemberNamesRight = kMemberNamesMiddle + kMemberNamesWidth / 2;
constexpr float kYourWidth = 130;
constexpr float kLeaderIconSize = 44;
const Color kMyselfRow = Color::Bytes(214, 246, 196);

} // namespace

UI_LeagueMember_Item::Places UI_LeagueMember_Item::PlacesOf(bool mine, bool leader) {
    if (mine)
        return leader ? Places{-160, 60.8f} : Places{-215, 1.1f};
    return leader ? Places{std::nullopt, -43.8f} : Places{std::nullopt, -97};
}

void UI_LeagueMember_Item::Build(PanelBuilder<UI_LeagueMember_Item>& ui) {
    const UiNode row = ui.Size(kRowWidth, 110).FillWidth().OnClick(&UI_LeagueMember_Item::OnBtnItemClicked, false);
    // The player's own row on a light green card, the others' on the plain one.
    const UiNode normal = row.Image("NormalContainer", "Theme_Card").Fill().Anchor(Side::Center);
    normal.Get<Image>()->stretch = true;
    ui->normalContainer = normal;
    const UiNode mine = row.Image("MyselfContainer", "Theme_Card").Fill().Anchor(Side::Center).Tint(kMyselfRow);
    mine.Get<Image>()->stretch = true;
    ui->myselfContainer = mine;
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
    const UiNode stars = content.Pill("Stars");
    stars.Image("StarIcon", "Icon_Star", 44);
    ui->lbl_Star = stars.Number("Amount");
    const UiNode power = content.Pill("Power");
    power.Image("PowerIcon", "Icon_Power", 44);
    ui->lbl_MemberPower = power.Number("Amount");
    ui->btn_Info = content.Button("Info", "Dialogs/Clan_Row_View", &UI_LeagueMember_Item::OnBtnItemClicked);
}

void UI_LeagueMember_Item::OnEnable() {
    if (lbl_Your)
        lbl_Your->SetText(ScriptLocalization::Get("Your"));
}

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
    if (places.yourX)
        yourContainer->SetLocalPosition({*places.yourX - kMemberNamesMiddle, kLineY});
    // The leader's mark stands just before the name; the name and the last time online run to the box's end.
    leaderIcon->SetLocalPosition({places.nameX - kLeaderIconSize / 2 - 5 - kMemberNamesMiddle, kLineY});
    const float width = kMemberNamesRight - places.nameX - 10;
    lbl_MemberName->Object()->SetLocalPosition({places.nameX - kMemberNamesMiddle, kLineY});
    lbl_MemberName->SetWidth(width);
    lbl_OnlineState->Object()->SetLocalPosition({places.nameX - kMemberNamesMiddle, -kLineY});
    lbl_OnlineState->SetWidth(width);
    lbl_MemberName->SetText(data->name);
    lbl_MemberName->SetColor(mine ? Color::Bytes(57, 149, 58) : Color::Bytes(151, 57, 6));
    lbl_OnlineState->SetText(UIGlobal::GetDateTimeOffsetStringAgo(data->lastOnlineTime));
    lbl_OnlineState->SetColor(mine ? Color::Bytes(86, 171, 86) : Color::Bytes(173, 75, 42));
    lbl_LeagueLevel->SetText(std::to_string(data->numIndex + 1));
    texture_Avatar->picture = Avatar(data->profile);
    lbl_Star->SetText(std::to_string(data->star));
    lbl_MemberPower->SetText(std::to_string(data->power));
    btn_Info->SetActive(!mine);
}

void UI_LeagueMember_Item::OnBtnItemClicked() {
    if (!memberData)
        return;
    UIPanelData_LeagueMemberInfo{memberData}.Open(UIShowLayer::PopupNear);
}

namespace {

// The event row's names' box covers the row's coordinates from -360 to 240 across; its middle is at -60.
constexpr float kEventNamesWidth = 600;
constexpr float kEventNamesMiddle = -60;
constexpr float kEventNamesRight = kEventNamesMiddle + kEventNamesWidth / 2;
constexpr float kEventYourWidth = 130;
// The own row of a leader holds the own mark, the leader's mark and the name in a row: 42 units lie between the mark's
// end and the name's start.
constexpr float kEventLeaderIconSize = 40;

} // namespace

UI_LeagueEvent_Item::Places UI_LeagueEvent_Item::PlacesOf(bool mine, bool leader) {
    if (mine)
        return leader ? Places{-138, -180} : Places{-170, -218.9f};
    return leader ? Places{-91.6f, std::nullopt} : Places{-123, std::nullopt};
}

void UI_LeagueEvent_Item::Build(PanelBuilder<UI_LeagueEvent_Item>& ui) {
    const UiNode row = ui.Size(kRowWidth, 110).FillWidth().OnClick(&UI_LeagueRankedMemberRow::OnBtnItemClicked);
    const UiNode normal = row.Image("NormalContainer", "Theme_Card").Fill().Anchor(Side::Center);
    normal.Get<Image>()->stretch = true;
    ui->normalContainer = normal;
    const UiNode mine = row.Image("MyselfContainer", "Theme_Card").Fill().Anchor(Side::Center).Tint(kMyselfRow);
    mine.Get<Image>()->stretch = true;
    ui->myselfContainer = mine;
    const UiNode content = row.Row("Content").Fill().Anchor(Side::Center).Gap(18).Padding(20, 8);
    // The first three places wear their medals; the others a plate with the number.
    const UiNode place = content.Box("Place", 64, 64);
    ui->goldRank = place.Image("GoldRank", UIPanel_LeagueChestSlot::firstLevel_spriteName, 64);
    ui->silverRank = place.Image("SilverRank", UIPanel_LeagueChestSlot::secondLevel_spriteName, 64);
    ui->copperRank = place.Image("CopperRank", UIPanel_LeagueChestSlot::thirdLevel_spriteName, 64);
    const UiNode normalRank = place.Box("NormalRank", 64, 64);
    normalRank.Image("NormalRankBg", "Hud_Round", 60);
    ui->rankLabel = normalRank.Number("Rank");
    ui->normalRank = normalRank;
    ui->texture_Avatar = content.Image("Avatar", "Profile_picture_1", 80);
    const UiNode names = content.Box("Names", kEventNamesWidth, 94);
    const UiNode your = names.Pill("MyselfItem").Size(kEventYourWidth, 44).Pivot(Side::Right);
    ui->yourLabel = your.Number("YourLabel").FontSize(30).OneLine();
    ui->myselfItem = your;
    ui->leaderIcon = names.Image("LeaderIcon", "Icon_Leader", kEventLeaderIconSize);
    ui->memberNameLabel = names.Label("MemberName").Pivot(Side::Left).AlignText(TextAlign::Left).OneLine();
    ui->myNameLabel = names.Label("MyName").Pivot(Side::Left).AlignText(TextAlign::Left).OneLine();
    ui->outlineStateLabel = names.Small("", "OutlineState").Pivot(Side::Left).AlignText(TextAlign::Left).OneLine();
    content.Spacer();
    const UiNode coins = content.Pill("Coins");
    coins.Image("CoinIcon", "Event_Moonstone", 44);
    ui->getMagicCoinCountLabel = coins.Number("Amount");
    ui->scoreLabel = content.Number("Score").Width(200);
}

void UI_LeagueEvent_Item::OnEnable() {
    if (yourLabel)
        yourLabel->SetText(ScriptLocalization::Get("Your"));
}

void UI_LeagueRankedMemberRow::ShowRankedMember(const Shared<LeagueMemberData>& member, int place,
                                                const Ref<Image>& medal, const Ref<SceneObject>& number,
                                                const Ref<Label>& numberText) {
    static const char* const medals[] = {UIPanel_LeagueChestSlot::firstLevel_spriteName,
                                         UIPanel_LeagueChestSlot::secondLevel_spriteName,
                                         UIPanel_LeagueChestSlot::thirdLevel_spriteName};
    rankedMember = member;
    Object()->SetName(member->uid);
    const bool medalled = place >= 1 && place <= 3;
    medal->Object()->SetActive(medalled);
    if (medalled)
        medal->picture = medals[place - 1];
    number->SetActive(!medalled);
    numberText->SetText(std::to_string(place));
    texture_Avatar->picture = Avatar(member->profile);
    leaderIcon->SetActive(LeagueSystem::Instance()->IsLeagueLeader_ByUid(member->uid));
}

void UI_LeagueRankedMemberRow::OnBtnItemClicked() {
    if (!rankedMember)
        return;
    UIPanelData_LeagueMemberInfo{rankedMember}.Open(UIShowLayer::Popup);
}

void UI_LeagueEvent_Item::SetEventItemInfo(const LeagueEventMemberData& data, int rank) {
    eventMemberData = data;
    const Shared<LeagueMemberData>& member = data.leagueMemberData;
    rankedMember = member;
    Object()->SetName(member->uid);
    const auto league = LeagueSystem::Instance();
    const bool mine = league->IsMySelf_ByUid(member->uid);
    const bool leader = league->IsLeagueLeader_ByUid(member->uid);
    myselfContainer->SetActive(mine);
    myselfItem->SetActive(mine);
    myNameLabel->Object()->SetActive(mine);
    normalContainer->SetActive(!mine);
    memberNameLabel->Object()->SetActive(!mine);
    leaderIcon->SetActive(leader);
    const Places places = PlacesOf(mine, leader);
    const Ref<Label> name = mine ? myNameLabel : memberNameLabel;
    const float width = kEventNamesRight - places.nameX - 10;
    name->Object()->SetLocalPosition({places.nameX - kEventNamesMiddle, kNameY});
    name->SetWidth(width);
    if (places.myselfItemX)
        myselfItem->SetLocalPosition({*places.myselfItemX - kEventNamesMiddle, kMyselfItemY});
    // The leader's mark stands just before the name; the last time online runs below the name.
    leaderIcon->SetLocalPosition({places.nameX - kEventLeaderIconSize / 2 - 1 - kEventNamesMiddle, kNameY});
    outlineStateLabel->Object()->SetLocalPosition({places.nameX - kEventNamesMiddle, -kNameY});
    outlineStateLabel->SetWidth(width);
    myNameLabel->SetText(member->name);
    memberNameLabel->SetText(member->name);
    name->SetColor(mine ? Color::Bytes(57, 149, 58) : Color::Bytes(151, 57, 6));
    outlineStateLabel->SetText(UIGlobal::GetDateTimeOffsetStringAgo(member->lastOnlineTime));
    outlineStateLabel->SetColor(mine ? Color::Bytes(86, 171, 86) : Color::Bytes(173, 75, 42));
    texture_Avatar->picture = Avatar(member->profile);
    eventScoreShow = LeagueEventWidgets::GroupedScore(data.eventScore);
    scoreLabel->SetText(eventScoreShow);
    getMagicCoinCountLabel->SetText(Concat("x", data.magicCoinCount));
    goldRank->SetActive(rank == 1);
    silverRank->SetActive(rank == 2);
    copperRank->SetActive(rank == 3);
    normalRank->SetActive(rank < 1 || rank > 3);
    rankLabel->SetText(std::to_string(rank));
}

namespace {

// The names' box stands where the row's own coordinates run from -265 to 155 across; its middle is at -55. The names
// are placed by their middles, and each ends at the box's right end.
constexpr float kChestNamesWidth = 420;
constexpr float kChestNamesMiddle = -55;
constexpr float kChestSlotWidth = 660;
constexpr float kChestSlotPadding = 8;
constexpr float kChestSlotGap = 6;
constexpr float kChestPlaceWidth = 48;
constexpr float kChestAvatarSize = 56;
constexpr float kChestPointsWidth = 100;
static_assert(2 * kChestSlotPadding + 3 * kChestSlotGap + kChestPlaceWidth + kChestAvatarSize + kChestNamesWidth +
                  kChestPointsWidth <=
              kChestSlotWidth);
// The name's line stands this far above the row's middle, the last-online line a little further below.
constexpr float kSlotLineY = 15;

// Where the leader's mark and the name stand in a chest row, and how wide the name may be: the own row leaves room on
// the left for "You", a leader's mark pushes the name to the right.
struct ChestSlotPlaces {
    float markX;
    float nameX;
    float nameWidth;
};

ChestSlotPlaces ChestSlotPlacesOf(bool mine, bool leader) {
    if (mine)
        return leader ? ChestSlotPlaces{-154, 12, 282} : ChestSlotPlaces{0, -11, 328};
    return leader ? ChestSlotPlaces{-237, -28, 362} : ChestSlotPlaces{0, -48, 406};
}

} // namespace

void UIPanel_LeagueChestSlot::Build(PanelBuilder<UIPanel_LeagueChestSlot>& ui) {
    // The place, the picture, the names' box and the points fill the row's width between its paddings exactly, so
    // that the row's content, centred in it, starts at its left edge and the list clips nothing of it.
    const UiNode card = ui.Size(kChestSlotWidth, 100)
                            .Card()
                            .Fill()
                            .AsRow()
                            .Gap(kChestSlotGap)
                            .Padding(kChestSlotPadding, 8)
                            .OnClick(&UI_LeagueRankedMemberRow::OnBtnItemClicked);
    const UiNode place = card.Box("Place", kChestPlaceWidth, 64);
    ui->LeagueLevelFrontSprite = place.Image("Medal", "RankingListGoldMedal", 56);
    const UiNode other = place.Box("Other", kChestPlaceWidth, 64);
    other.Image("OtherBg", "Hud_Round", kChestPlaceWidth);
    ui->lbl_LeagueLevel = other.Number("Number");
    ui->LeagueLevelOtherSprite = other;
    ui->texture_Avatar = card.Image("Avatar", "Profile_picture_1", kChestAvatarSize);
    const UiNode names = card.Box("Names", kChestNamesWidth, 84);
    ui->leaderIcon = names.Image("LeaderIcon", "Icon_Leader", 44).At(0, kSlotLineY);
    ui->lbl_self_MemberName = names.Label("MemberName").AlignText(TextAlign::Left).OneLine();
    ui->lbl_you = names.Small("", "You").Width(80).At(-217 - kChestNamesMiddle, kSlotLineY);
    ui->lbl_self_OnlineState = names.Small("", "OnlineState").AlignText(TextAlign::Left).OneLine();
    const UiNode points = card.Box("Points", kChestPointsWidth, 64);
    ui->lbl_Myself_MemberPower = points.Number("MyPoints").Tint(Color::Bytes(57, 149, 58));
    ui->lbl_MemberPower = points.Number("MemberPoints");
    // The own row is drawn in green, the others' in brown.
    ui->myselfContainer = ui->lbl_you->Object();
    ui->normalContainer = ui->lbl_self_OnlineState->Object();
}

void UIPanel_LeagueChestSlot::SetMemberItemInfo(const LeagueChestMemberData& data, int num) {
    memberData = data;
    const auto league = LeagueSystem::Instance();
    const LeagueMemberData& member = *data.leagueMemberData;
    ShowRankedMember(data.leagueMemberData, num + 1, LeagueLevelFrontSprite, LeagueLevelOtherSprite, lbl_LeagueLevel);
    const bool mine = league->IsMySelf_ByUid(member.uid);
    myselfContainer->SetActive(mine);
    normalContainer->SetActive(!mine);
    const bool leader = league->IsLeagueLeader_ByUid(member.uid);
    const ChestSlotPlaces places = ChestSlotPlacesOf(mine, leader);
    leaderIcon->SetLocalPosition({places.markX - kChestNamesMiddle, kSlotLineY});
    lbl_self_MemberName->SetWidth(places.nameWidth);
    lbl_self_MemberName->Object()->SetLocalPosition({places.nameX - kChestNamesMiddle, kSlotLineY});
    lbl_self_OnlineState->SetWidth(places.nameWidth);
    lbl_self_OnlineState->Object()->SetLocalPosition({places.nameX - kChestNamesMiddle, -kSlotLineY - 6});
    lbl_self_MemberName->SetText(member.name);
    lbl_self_MemberName->SetColor(mine ? Color::Bytes(57, 149, 58) : Color::Bytes(151, 57, 6));
    lbl_self_OnlineState->SetText(UIGlobal::GetDateTimeOffsetStringAgo(member.lastOnlineTime));
    lbl_you->SetText(ScriptLocalization::Get("Dialogs/Clan_Chest_You"));
    lbl_Myself_MemberPower->Object()->SetActive(mine);
    lbl_Myself_MemberPower->SetText(std::to_string(data.chestPoint));
    lbl_MemberPower->Object()->SetActive(!mine);
    lbl_MemberPower->SetText(std::to_string(data.chestPoint));
}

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

void UI_LeagueSearch_Tween::OnEnable() {
    for (const Ref<Button>& collider : colliders)
        collider->SetEnabled(false);
    for (const Ref<WidgetTweener>& tween : {tweenPosition, tweenRotation}) {
        if (!tween)
            continue;
        tween->PlayForward();
        tween->ResetToBeginning();
        tween->SetEnabled(false);
    }
    if (iconTran)
        iconTran->SetLocalRotation(0);
    if (containerTran)
        containerTran->SetLocalPosition({0, kClosedContainerY});
    tweenHeight.progress = 0;
    tweenHeight.direction = -1;
    if (bgSprite)
        bgSprite->SetHeight(kClosedHeight);
    GetComponent<Widget>()->SetHeight(kClosedHeight);
    isShowContainer = false;
}

void UI_LeagueSearch_Tween::ShowOrHide(bool useMoreOption) {
    isShowContainer = useMoreOption;
    for (const Ref<Button>& collider : colliders)
        collider->SetEnabled(useMoreOption);
    for (const Ref<WidgetTweener>& tween : {tweenPosition, tweenRotation}) {
        if (tween && useMoreOption)
            tween->PlayForward();
        else if (tween)
            tween->PlayReverse();
    }
    tweenHeight.direction = useMoreOption ? 1 : -1;
}

void UI_LeagueSearch_Tween::Update() {
    const float before = tweenHeight.progress;
    tweenHeight.progress = Math::Clamp01(before + tweenHeight.direction * Time::UnscaledDelta() / kSeconds);
    if (tweenHeight.progress == before || !bgSprite)
        return;
    const float height = Math::Lerp(tweenHeight.from, tweenHeight.to, tweenHeight.progress);
    bgSprite->SetHeight(height);
    GetComponent<Widget>()->SetHeight(height);
}

void UI_League_TopTipWindow::ShowTopWindow(const std::string& title, const std::string& body) {
    lbl_Title->SetText(title);
    lbl_Desc->SetText(body);
    Object()->SetActive(true);
}

void UI_League_TopTipWindow::HideTopWindow() {
    if (Object()->IsActiveSelf())
        Object()->SetActive(false);
}

void UI_LeagueFlag_Item::Build(PanelBuilder<UI_LeagueFlag_Item>& ui) {
    const UiNode tile = ui.Size(120, 120).OnClick(&UI_LeagueFlag_Item::OnBtnFlagChooseClicked);
    ui->btn_leagueFlagItem = tile;
    ui->chooseBg = tile.Image("ChooseBg", "Hud_RoundGold", 120);
    ui->flagIcon = tile.Image("FlagIcon", "AllianceFlag1", 96);
    ui->sprite_CheckIcon = tile.Image("Check", "Icon_Check", 44).Anchor(Side::BottomRight, -4, 4);
}

void UI_LeagueFlag_Item::SetItemInfo(bool isCurrentChose, const std::string& flag,
                                     Action<const std::string&> chooseCB) {
    m_flag = flag;
    // Named by the emblem's number, as "Flag7".
    Object()->SetName(Text::Replace(flag, LeagueData::LeagueFlag_Prefix, "Flag"));
    chooseOneItemCB = std::move(chooseCB);
    flagIcon->picture = flag;
    chooseBg->SetActive(isCurrentChose);
    sprite_CheckIcon->SetActive(isCurrentChose);
}

void UI_LeagueFlag_Item::OnBtnFlagChooseClicked() {
    if (chooseOneItemCB)
        chooseOneItemCB(m_flag);
}

// --- Info ---

void UIPanel_LeagueInfo::Build(PanelBuilder<UIPanel_LeagueInfo>& ui) {
    ui.Add<Component_Kivo_IsModal>();
    const UiNode body = ui.Dialog("Dialogs/Clan_Info_Title", &PopupUIBase::ClickCloseBtnEvent, 1200);
    ui->btn_Close = ui.Find("Container").Find("Close");
    const UiNode head = body.Row("Head").Gap(24);
    ui->avatarIcon = head.Image("Flag", "AllianceFlag1", 130);
    const UiNode names = head.Column("Names").Align(Side::Left).Gap(8);
    ui->lbl_LeagueName = names.Heading("", "LeagueName");
    const UiNode totals = names.Row("Totals").Gap(16);
    const UiNode power = totals.Pill("Power");
    power.Image("PowerIcon", "Icon_Power", 44);
    ui->lbl_LeaguePower = power.Number("Amount");
    const UiNode stars = totals.Pill("Stars");
    stars.Image("StarIcon", "Icon_Star", 44);
    ui->lbl_LeagueStar = stars.Number("Amount");
    ui->lbl_LeagueMemberCount = totals.Label("MemberCount");
    const UiNode facts = body.Column("Facts").Gap(10);
    const auto fact = [&](const char* name, const char* caption, Ref<Label>& tip, Ref<Label>& value) {
        const UiNode row = facts.Row(Concat(name, "Row")).Gap(20);
        tip = row.Small(caption, Concat(name, "Caption")).Width(340).AlignText(TextAlign::Left);
        value = row.Label(name).Width(720).AlignText(TextAlign::Left);
    };
    fact("Leader", "Dialogs/Clan_Role_Message_Role_Leader", ui->lbl_Tip_Leader, ui->lbl_Leader);
    fact("Description", "Dialogs/Clan_Main_UI_Create_Clan_Desc", ui->lbl_Tip_Desc, ui->lbl_Desc);
    fact("Language", "Dialogs/Clan_Main_UI_Create_Clan_Favorite_Language", ui->lbl_Tip_Language, ui->lbl_Language);
    fact("Type", "Dialogs/Clan_Main_UI_Create_Clan_Type", ui->lbl_Tip_LeagueType, ui->lbl_LeagueType);
    const UiNode tipRow = facts.Row("TypeTipRow").Gap(20);
    tipRow.Spacer(340);
    ui->lbl_LeagueTypeDesc = tipRow.Small("", "TypeTip").Width(720).AlignText(TextAlign::Left);
    fact("Established", "Dialogs/Clan_Main_UI_Established", ui->lbl_Tip_CreateDateTime, ui->lbl_CreateDateTime);
    fact("MinPower", "Dialogs/Clan_Info_MinPower", ui->lbl_Tip_MinTumlinPower, ui->lbl_MinTumlinPower);
    const UiNode join = body.Button("Join", "", &UIPanel_LeagueInfo::Join);
    ui->btn_Join = join;
    ui->btn_JoinCollider = join;
    ui->lbl_Join = join;
}

void UIPanelData_LeagueInfo::Open(UIShowLayer layer) const {
    UIPanel_LeagueInfo::next = *this;
    UIManager::Instance()->OpenUIPanel("Kivo/UIPanel_LeagueInfo", layer);
}

void UIPanel_LeagueInfo::OnShowBegin() {
    leagueData = next.leagueData;
    if (!leagueData) {
        Log::Info("leaugeData is null");
        return;
    }
    const LeagueData& data = *leagueData;
    avatarIcon->picture = data.leagueFlag;
    lbl_LeagueName->SetText(data.leagueName);
    lbl_LeaguePower->SetText(std::to_string(data.TotalPower));
    lbl_LeagueStar->SetText(std::to_string(data.TotalStar));
    lbl_LeagueMemberCount->SetText(
        Format("{0} /30 {1}", data.membersCount, ScriptLocalization::Get("Dialogs/Clan_Main_UI_Members")));
    lbl_Leader->SetText(data.leaderInfo ? data.leaderInfo->name : "");
    lbl_Desc->SetText(data.leagueDescription);
    lbl_Language->SetText(data.LeagueLanguageDisplay());
    lbl_LeagueType->SetText(LeagueSystem::GetLeagueTypeDisplayText(data.leagueType));
    lbl_LeagueTypeDesc->SetText(LeagueSystem::GetLeagueTypeTipText(data.leagueType));
    lbl_CreateDateTime->SetText(LanguageManager::ShortDate(data.createTime.DateTime()));
    lbl_MinTumlinPower->SetText(std::to_string(data.minPowerLimitCount));
    const auto league = LeagueSystem::Instance();
    // In the own club the leader edits it here, and other members see no button.
    const bool mine = league->HasLeague() && league->LeagueID == data.leagueID;
    btn_Join->SetActive(!mine || league->IsLeader());
    lbl_Join->SetText(ScriptLocalization::Get(mine ? "Dialogs/Clan_Main_UI_Edit" : "Dialogs/Clan_Main_UI_Detail_Join"));
    if (mine)
        return btn_JoinCollider->SetInteractable(true);
    DateTimeOffset end;
    const bool canJoin = !league->HasLeague() && UIGlobal::GetHomeTumlinsPower() >= data.minPowerLimitCount &&
                         data.membersCount <= LeagueSystem::kMostMembers - 1 && data.visibility &&
                         !league->IsPlayerBanned_JoinThisLeague(data.leagueID, end);
    btn_JoinCollider->SetInteractable(canJoin);
}

void UIPanel_LeagueInfo::Join() {
    if (IsClosing() || !leagueData || leagueData->leagueID.empty())
        return;
    const auto system = LeagueSystem::Instance();
    if (system->HasLeague() && system->LeagueID == leagueData->leagueID) {
        if (!system->IsLeader())
            return;
        if (const Ref<UIPanel_League> panel = OpenLeaguePanel())
            panel->RefreshAfterLeagueInfo();
        return ClickCloseBtnEvent();
    }
    const Shared<LeagueData> league = leagueData;
    LeagueSystem::Instance()->CloudFunction_Join(
        league->leagueID, Bind(this, [this, league] {
            ClickCloseBtnEvent();
            RefreshLeaguePanel();
            UIPanelData_LeagueJoined::Of(LeagueJoinedPanelType::StartChat, *league).Open(UIShowLayer::PopupFront);
            SevenDayTaskManager::Instance()->SatisfyAction_JoinSalon();
        }));
}

// --- Joined ---

UIPanelData_LeagueJoined UIPanelData_LeagueJoined::Of(LeagueJoinedPanelType type, const LeagueData& league) {
    UIPanelData_LeagueJoined data;
    data.panelType = type;
    data.leagueFlag = league.leagueFlag;
    data.leagueType = league.leagueType;
    data.leagueName = league.leagueName;
    return data;
}

UIPanelData_LeagueJoined UIPanelData_LeagueJoined::OfMyLeague(LeagueJoinedPanelType type) {
    const auto league = LeagueSystem::Instance();
    if (league->leagueData_Myself)
        return Of(type, *league->leagueData_Myself);
    UIPanelData_LeagueJoined data;
    data.panelType = type;
    return data;
}

void UIPanelData_LeagueJoined::Open(UIShowLayer layer) const {
    UIPanel_LeagueJoined::next = *this;
    UIManager::Instance()->OpenUIPanel("Kivo/UIPanel_LeagueJoined", layer);
}

void UIPanel_LeagueJoined::Build(PanelBuilder<UIPanel_LeagueJoined>& ui) {
    ui.Add<Component_Kivo_IsModal>();
    const UiNode body = ui.TitledDialog(&PopupUIBase::ClickCloseBtnEvent, 1100);
    ui->lbl_Title = ui.Find("Title");
    ui->btn_Close = ui.Find("Container").Find("Close");
    ui->sprite_LeagueIcon = body.Image("Flag", "AllianceFlag1", 160);

    const UiNode start = body.Column("StartChatBox").Gap(12);
    ui->lbl_Desc_Header = start.Heading("", "TypeHeader");
    ui->lbl_Desc_Body = start.Text("", "TypeBody");
    const UiNode startChat = start.Button("Okay", "Dialogs/Clan_Chat_Start", &PopupUIBase::ClickCloseBtnEvent);
    ui->Btn_StartChat = startChat;
    ui->lbl_StartChat = startChat;
    ui->startChatContainer = start;

    const UiNode leave = body.Column("LeaveBox").Gap(16);
    ui->lbl_Desc_Leave = leave.Text("", "LeaveText");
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

std::string UIPanel_LeagueJoined::LeaveText(const std::string& leagueName) {
    using State = LeagueWeeklyChestState;
    const auto league = LeagueSystem::Instance();
    const State chest = league->leagueWeeklyChestActivityState;
    const std::string plain = Text::Replace(ScriptLocalization::Get("Dialogs/Clan_Leave_Content"), "{0}", leagueName);
    if (chest != State::InProgress && chest != State::WaitForCollect && chest != State::NotOpen_ChangeLeague)
        return plain;
    if (league->isOpenEvent)
        return plain + "\r\n" + ScriptLocalization::Get("Salon/QuitSalonTips");
    return Text::Replace(ScriptLocalization::Get("Salon/Cheat/OutTips"), "{0}", leagueName);
}

void UIPanel_LeagueJoined::OnShowBegin() {
    using Type = LeagueJoinedPanelType;
    m_data = next;
    if (!m_data.leagueFlag.empty())
        sprite_LeagueIcon->picture = m_data.leagueFlag;
    const Type type = m_data.panelType;
    startChatContainer->SetActive(type == Type::StartChat);
    leaveContainer->SetActive(type == Type::LeaveNotLeader || type == Type::LeaveIsLeader);
    createContainer->SetActive(type == Type::Create);
    dailyMessageContainer->SetActive(type == Type::SetDailyMessage);
    changeLeaderContainer->SetActive(type == Type::ChangeLeader);
    const auto named = [this](const char* term) {
        return Text::Replace(ScriptLocalization::Get(term), "{0}", m_data.leagueName);
    };
    switch (type) {
    case Type::StartChat: {
        lbl_Title->SetText(named("Dialogs/Clan_Joined"));
        lbl_Desc_Header->SetText(Text::Replace(ScriptLocalization::Get("Dialogs/Clan_Joined_Type"), "{0}",
                                               LeagueSystem::GetLeagueTypeDisplayText(m_data.leagueType)));
        const char* body = m_data.leagueType == LeagueType::Hard   ? "Dialogs/Clan_Joined_Type_Kind3"
                           : m_data.leagueType == LeagueType::Easy ? "Dialogs/Clan_Joined_Type_Kind1"
                                                                   : "Dialogs/Clan_Joined_Type_Kind2";
        lbl_Desc_Body->SetText(ScriptLocalization::Get(body));
        break;
    }
    case Type::LeaveNotLeader:
        lbl_Title->SetText(ScriptLocalization::Get("Dialogs/Clan_Leave_Title"));
        lbl_Desc_Leave->SetText(LeaveText(m_data.leagueName));
        Btn_LeaveCollider->SetInteractable(true);
        break;
    case Type::LeaveIsLeader:
        lbl_Title->SetText(ScriptLocalization::Get("Dialogs/Clan_NotLeave_Title"));
        lbl_Desc_Leave->SetText(ScriptLocalization::Get("Dialogs/Clan_NotLeave_Content"));
        Btn_LeaveCollider->SetInteractable(false);
        break;
    case Type::Create: lbl_Title->SetText(named("Dialogs/Clan_Created_Title")); break;
    case Type::SetDailyMessage: {
        lbl_Title->SetText(ScriptLocalization::Get("Dialogs/Clan_Set_EditDailyMessage"));
        const auto& mine = LeagueSystem::Instance()->leagueData_Myself;
        input_inputField->SetText(mine ? mine->daily_message : "");
        break;
    }
    case Type::ChangeLeader: lbl_Title->SetText(ScriptLocalization::Get("Dialogs/Clan_Main_UI_Manage_Promote")); break;
    }
}

void UIPanel_LeagueJoined::Leave() {
    if (IsClosing() || m_data.panelType != LeagueJoinedPanelType::LeaveNotLeader)
        return;
    m_data.leaveCB();
    ClickCloseBtnEvent();
    // Leaving inside the club's event level takes the player home.
    const auto league = LeagueSystem::Instance();
    const std::string level = Game::CurrentLevelID();
    if (!league->nowLeagueEventLevelName.empty() && level == league->nowLeagueEventLevelName && league->isInitSystem &&
        league->isOpenEvent && level != "Level_Home")
        Game::Instance()->LoadLevel("Level_Home");
}

void UIPanel_LeagueJoined::Save() {
    const auto league = LeagueSystem::Instance();
    std::string daily = input_inputField->GetText();
    if (IsClosing() || !league->leagueData_Myself || !LeagueSystem::IsValidLeagueText(daily, true) ||
        daily == league->leagueData_Myself->daily_message)
        return;
    const LeagueData& data = *league->leagueData_Myself;
    league->CloudFunction_ChangeLeagueInfo(data.leagueName, data.leagueFlag, data.leagueType, data.leagueDescription,
                                           daily, data.LeagueLanguageCode(), data.minPowerLimitCount, data.visibility,
                                           Bind(this, [this] {
                                               ClickCloseBtnEvent();
                                               RefreshLeaguePanel();
                                           }));
}

void UIPanel_LeagueJoined::ChangeLeader() {
    if (IsClosing())
        return;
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

void UIPanelData_LeagueMemberInfo::Open(UIShowLayer layer) const {
    UIPanel_LeagueMemberInfo::next = *this;
    UIManager::Instance()->OpenUIPanel("Kivo/UIPanel_LeagueMemberInfo", layer);
}

void UIPanel_LeagueMemberInfo::OnShowBegin() {
    currentMemberData = next.memberData;
    RefreshMemberInfo();
}

void UIPanel_LeagueMemberInfo::RefreshMemberInfo() {
    const auto league = LeagueSystem::Instance();
    if (!league->HasLeague() || !currentMemberData || !league->leagueData_Myself) {
        btn_Left->SetActive(false);
        btn_right->SetActive(false);
        return;
    }
    const int count = league->leagueData_Myself->membersList
                          ? static_cast<int>(league->leagueData_Myself->membersList->size())
                          : league->leagueData_Myself->membersCount;
    btn_right->SetActive(currentMemberData->numIndex < count - 1);
    btn_Left->SetActive(currentMemberData->numIndex != 0);
    moreContainer->SetActive(false);
    texture_avatar->picture = Avatar(currentMemberData->profile);
    lbl_Name->SetText(currentMemberData->name);
    lbl_LastOnline->SetText(UIGlobal::GetDateTimeOffsetStringAgo(currentMemberData->lastOnlineTime));
    lbl_Power->SetText(std::to_string(currentMemberData->power));
    lbl_Star->SetText(std::to_string(currentMemberData->star));
    const bool mine = league->IsMySelf_ByUid(currentMemberData->uid);
    btn_More->SetActive(!mine && league->IsLeader());
    collider_BtnVisit->SetInteractable(!mine);
    const Ref<FriendsSystem> friends = FriendsSystem::Instance();
    collider_btnAddFriend->SetInteractable(!mine && !friends->IsMyFriend(currentMemberData->uid));
}

void UIPanel_LeagueMemberInfo::StepLeft() {
    Step(-1);
}

void UIPanel_LeagueMemberInfo::StepRight() {
    Step(1);
}

void UIPanel_LeagueMemberInfo::Step(int by) {
    const auto league = LeagueSystem::Instance();
    if (!currentMemberData || !league->leagueData_Myself || !league->leagueData_Myself->membersList)
        return;
    const auto& members = *league->leagueData_Myself->membersList;
    const int index = currentMemberData->numIndex + by;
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
    FriendsSystem::Instance()->InviteFriend(currentMemberData->uid, [] {
        Toast::ShowTip(ScriptLocalization::Get("Dialogs/Clan_Main_UI_Invite_Send"), InfoTextColorID::Green);
    });
}

void UIPanel_LeagueMemberInfo::Promote() {
    const auto league = LeagueSystem::Instance();
    if (IsClosing() || !currentMemberData || !league->IsLeader() || !league->leagueData_Myself)
        return;
    UIPanelData_LeagueJoined data = UIPanelData_LeagueJoined::OfMyLeague(LeagueJoinedPanelType::ChangeLeader);
    data.changeLeaderCB = Bind(this, [this, member = currentMemberData] {
        const auto league = LeagueSystem::Instance();
        league->CloudFunction_ChangeLeader(league->leagueData_Myself ? league->leagueData_Myself->leagueID : "",
                                           member->uid, Bind(this, [this] {
                                               ClickCloseBtnEvent();
                                               RefreshLeaguePanel();
                                           }));
    });
    data.Open(UIShowLayer::PopupFront);
}

void UIPanel_LeagueMemberInfo::Remove() {
    if (IsClosing() || !currentMemberData || !LeagueSystem::Instance()->IsLeader())
        return;
    LeagueSystem::Instance()->CloudFunction_RemoveMember(currentMemberData->uid, Bind(this, [this] {
                                                             ClickCloseBtnEvent();
                                                             RefreshLeaguePanel();
                                                         }));
}

// --- Warm-up and help ---

void UIPanel_LeagueWarmup::Build(PanelBuilder<UIPanel_LeagueWarmup>& ui) {
    ui.Add<Component_Kivo_IsModal>();
    const UiNode body = ui.Dialog("Dialogs/Clan_Join_Title", &PopupUIBase::ClickCloseBtnEvent, 1200);
    ui->lbl_Title = ui.Find("Title");
    ui->btn_Close = ui.Find("Container").Find("Close");
    ui->lbl_Desc = body.Text("Dialogs/Clan_Join_Condition", "Desc");
    ui->m_bar = body.ProgressBar("PowerBar", 600, 50);
    ui->lbl_PowerTip = body.Label("PowerTip");
    const UiNode offers = body.Row("Offers").Gap(20).Align(Side::Top);
    const auto offer = [&](const char* name, Picture picture, const char* title, const char* text,
                           Ref<Label>& titleLabel, Ref<Label>& bodyLabel) {
        const UiNode card = offers.Card(name).Width(340).Gap(8).Padding(16, 14);
        card.Image("Icon", picture, 110);
        titleLabel = card.Heading(title, "Title");
        bodyLabel = card.Small(text, "Body").Width(300);
    };
    offer("Join", "AllianceFlag7", "Dialogs/Clan_Join_Clan", "Dialogs/Clan_Join_Clan_Eenefit", ui->lbl_Title_Join,
          ui->lbl_Body_Join);
    offer("Social", "Icon_Gift", "Dialogs/Clan_Join_Sociality", "Dialogs/Clan_Join_Sociality_Eenefit",
          ui->lbl_Title_Social, ui->lbl_Body_Social);
    offer("Event", "Icon_Trophy", "Dialogs/Clan_Join_Event", "Dialogs/Clan_Join_Event_Eenefit", ui->lbl_Title_Event,
          ui->lbl_Body_Event);
    const UiNode play = body.Button("Play", "Dialogs/Clan_Join_Dragon", &PopupUIBase::ClickCloseBtnEvent);
    ui->btn_Play = play;
    ui->lbl_Play = play;
}

void UIPanel_LeagueWarmup::OnShowBegin() {
    const int power = UIGlobal::GetHomeTumlinsPower();
    m_bar->SetValue(std::clamp(static_cast<float>(power) / LeagueSystem::ShowLeagueLimitPower, 0.f, 1.f));
    lbl_PowerTip->SetText(Format("{0}/{1}  {2}", power, LeagueSystem::ShowLeagueLimitPower,
                                 ScriptLocalization::Get("Dialogs/Clan_Join_Dragonpower")));
}

void UIPanel_LeagueChestHelp::Build(PanelBuilder<UIPanel_LeagueChestHelp>& ui) {
    ui.Add<Component_Kivo_IsModal>();
    const UiNode body = ui.Dialog("Salon/Cheat/Help/CheatName", &PopupUIBase::ClickCloseBtnEvent, 1200);
    ui->help_Title_UILabel = ui.Find("Title");
    ui->btn_Close = ui.Find("Container").Find("Close");
    const UiNode top = body.Row("Top").Gap(30).Align(Side::Top);
    ui->Icon = top.Image("Icon", "Tumlin_Dragon_3", 200);
    const UiNode texts = top.Column("Texts").Gap(14).Align(Side::Left);
    ui->help_Rule_UILabel_1 = texts.Text("", "Rules").Width(820).AlignText(TextAlign::Left);
    ui->help_Tips_UILabel = texts.Small("", "Tips").Width(820).AlignText(TextAlign::Left);
    const UiNode remain = body.Row("Remain").Gap(12);
    ui->clockObj = remain.Image("ClockIcon", "Icon_Clock", 44);
    ui->help_Remain_UILabel = remain.Small("", "RemainLabel");
    ui->inLeague_Chest_DownTime_UILabel = remain.Label("DownTime");
    body.Button("Okay", "Script/Button_Okay", &PopupUIBase::ClickCloseBtnEvent);
}

void UIPanel_LeagueChestHelp::OnShowBegin() {
    help_Remain_UILabel->SetText(ScriptLocalization::Get("Script/StarterPack_TimeLeft"));
    help_Rule_UILabel_1->SetText(Concat(ScriptLocalization::Get("Salon/Cheat/Help/Tips1"), "\n",
                                        ScriptLocalization::Get("Salon/Cheat/Help/Tips2"), "\n",
                                        ScriptLocalization::Get("Salon/Cheat/Help/Tips3")));
    help_Tips_UILabel->SetText(ScriptLocalization::Get("Salon/Cheat/Help/Tips4"));
    updateTime = 1;
    ShowCountdown();
}

void UIPanel_LeagueChestHelp::Update() {
    updateTime += Time::Delta();
    if (updateTime < 1)
        return;
    updateTime = 0;
    ShowCountdown();
}

void UIPanel_LeagueChestHelp::ShowCountdown() {
    const auto& window = LeagueSystem::Instance()->activityOpenInfo_LeagueWeeklyChest;
    const TimeSpan left = window && window->NextRefreshDate != DateTimeOffset::MaxValue()
                              ? window->NextRefreshDate - TimeSystem::ServerDateTimeOffsetNow()
                              : TimeSpan();
    if (left.TotalSeconds() < 0.1) {
        help_Remain_UILabel->SetText(ScriptLocalization::Get("Script/Event_Scavenge_End"));
        clockObj->SetActive(false);
        inLeague_Chest_DownTime_UILabel->SetText("");
        return;
    }
    clockObj->SetActive(true);
    inLeague_Chest_DownTime_UILabel->SetText(UIGlobal::GetFormatTime_BySecond_ThreeUnit(left));
}

// --- Chest reward ---

void UIPanel_LeagueChestReward::Build(PanelBuilder<UIPanel_LeagueChestReward>& ui) {
    ui.Add<Component_Kivo_IsModal>();
    const UiNode body = ui.Dialog("Salon/Cheat/CheatName", &PopupUIBase::ClickCloseBtnEvent, 1300);
    ui->titleLabel = ui.Find("Title");
    ui->closeButton = ui.Find("Container").Find("Close");
    const UiNode chests = body.Row("Chests").Gap(40).Align(Side::Top);
    UIPanel_LeagueChestReward& panel = *ui.Panel();
    using Labels = std::array<Ref<Label>*, 3>;
    const auto column = [&](const char* name, const char* rarity, Ref<Label>& rarityLabel, Ref<Image>& chest,
                            const Labels& names, const Labels& counts) {
        const UiNode side = chests.Card(name).Width(560).Gap(10);
        rarityLabel = side.Heading(rarity, "Rarity");
        chest = side.Image("Chest", "Salon_Box_1", 170);
        for (int row = 0; row < 3; ++row) {
            const UiNode line = side.Row(Concat("Reward", row + 1)).Gap(16);
            *names[row] = line.Label("Name").Width(360);
            *counts[row] = line.Number("Count");
        }
        return side;
    };
    const UiNode ordinary = column("Ordinary", "Script/Rarity_Common", ui->ordinaryLabel, ui->drawnOrdinaryChest,
                                   {&panel.rewardLabel1, &panel.rewardLabel2, &panel.rewardLabel3},
                                   {&panel.numLabel1, &panel.numLabel2, &panel.numLabel3});
    const UiNode open = ordinary.Button("Open", "Obj/Action/Dragon_Life_Chest", &UIPanel_LeagueChestReward::Open);
    ui->openButton = open;
    ui->openLabel = open;
    const UiNode advanced = column("Advanced", "Script/Rarity_Rare", ui->advancedLabel, ui->drawnAdvancedChest,
                                   {&panel.doubleRewardLabel1, &panel.doubleRewardLabel2, &panel.doubleRewardLabel3},
                                   {&panel.doubleNumLabel1, &panel.doubleNumLabel2, &panel.doubleNumLabel3});
    const UiNode offer = advanced.Row("Offer").Gap(12);
    ui->tipRateLabel = offer.Pill("Rate").Label("RateText");
    ui->tipValueLabel = offer.Small("", "Discount");
    const UiNode buy = advanced.PriceButton("Buy", &UIPanel_LeagueChestReward::Buy);
    ui->buyButton = buy;
    ui->buyLabel = ui->buyButton->amount;
}

void UIPanel_LeagueChestReward::OnRefresh() {
    RefreshInfo();
}

void UIPanel_LeagueChestReward::OnShowBegin() {
    RefreshInfo();
}

void UIPanel_LeagueChestReward::RefreshInfo() {
    const auto league = LeagueSystem::Instance();
    leagueChestLevel = league->tempLevel;
    tipValueLabel->SetText(Text::Replace(ScriptLocalization::Get("InAppMessage_Sub_BigDiscount"), "\uFF01", "!"));
    tipRateLabel->SetText("x2");
    // Drawn again on each showing: the counts start from nothing.
    tumlinDragonNum = 0;
    randomEggNum = 0;
    randomObjectNum = 0;
    std::string dragonName;
    for (const auto& [key, items] : league->leagueChestRewardData.LeagueChestDict) {
        try {
            if (LeagueChestRewardData::LevelOfKey(key) != leagueChestLevel)
                continue;
        } catch (const std::exception&) {
            continue;
        }
        for (const auto& [name, count] : items) {
            if (name == "Tumlin_Dragon_0" || name == "Tumlin_Dragon_Nest") {
                tumlinDragonNum = count;
                dragonName = ScriptLocalization::Get("Obj/Name/" + name);
            } else if (name == "Loot_Random_Egg" || name == "Loot_Random_ConstellationEgg") {
                randomEggNum += count;
            } else {
                randomObjectNum += count;
            }
        }
    }
    drawnOrdinaryChest->picture = Concat("Salon_Box_", leagueChestLevel);
    drawnAdvancedChest->picture = Concat("Salon_Box_Advanced_", leagueChestLevel);
    const std::string names[3] = {dragonName, ScriptLocalization::Get("Salon/Cheat/High/tip1"),
                                  ScriptLocalization::Get("Salon/Cheat/High/tip2")};
    const int counts[3] = {tumlinDragonNum, randomEggNum, randomObjectNum};
    const Ref<Label> rewards[3] = {rewardLabel1, rewardLabel2, rewardLabel3};
    const Ref<Label> doubleRewards[3] = {doubleRewardLabel1, doubleRewardLabel2, doubleRewardLabel3};
    const Ref<Label> nums[3] = {numLabel1, numLabel2, numLabel3};
    const Ref<Label> doubleNums[3] = {doubleNumLabel1, doubleNumLabel2, doubleNumLabel3};
    for (int row = 0; row < 3; ++row) {
        rewards[row]->SetText(names[row]);
        doubleRewards[row]->SetText(names[row]);
        nums[row]->SetText(Concat("+", counts[row]));
        doubleNums[row]->SetText(Concat("+", counts[row] * 2));
    }
    buyButton->SetPrice(std::to_string(LeagueAdvancedChestPrice(leagueChestLevel)), "Icon_Gem");
}

void UIPanel_LeagueChestReward::Open() {
    if (IsClosing())
        return;
    LeagueSystem::Instance()->OpenLeagueChestOrDinary();
    ClickCloseBtnEvent();
}

void UIPanel_LeagueChestReward::Buy() {
    if (IsClosing())
        return;
    LeagueSystem::Instance()->BuyLeagueChestAdvanced();
    ClickCloseBtnEvent();
}
