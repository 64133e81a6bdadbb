/*
 * Builds the rows, emblem tiles and two dialogs used around the club window, and fills them with
 * data. A tapped row hands its club to UIPanelData_LeagueInfo, whose Open stores it in the shared
 * UIPanel_LeagueInfo::next, from which OnShowBegin reads it. The one button of that dialog either
 * opens the player's own club for editing or sends a join request, whose reply closes the dialog
 * and redraws the club window. Where a class has a Build, it must run before the other methods,
 * which use the widget references stored there.
 */
#include "game/social/league/panels/LeaguePanels.h"

#include "game/events/passes/SevenDayTaskManager.h"
#include "game/social/league/LeagueSystem.h"
#include "game/social/league/panels/LeaguePanelParts.h"
#include "game/social/league/panels/UIPanel_League.h"
#include "game/ui/framework/Component_Kivo_IsModal.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/helpers/UIGlobal.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/ui/widgets/GameUi.h"

using LeaguePanelParts::kRowWidth;
using LeaguePanelParts::OpenLeaguePanel;
using LeaguePanelParts::RefreshLeaguePanel;

// --- Rows ---

void UI_LeagueSearch_Item::Build(PanelBuilder<UI_LeagueSearch_Item>& ui) {
    const UiNode row = ui.Size(kRowWidth, 126).Card().Fill().AsRow().Gap(20).Padding(20, 8);
    ui->leagueIcon = row.Image("Flag", "AllianceFlag1", 90);
    const UiNode names = row.Column("Names").Align(Side::Left);
    ui->lbl_leagueName = names.Heading("", "Name").Width(520).AlignText(TextAlign::Left).OneLine();
    ui->lbl_memberCount = names.Small("", "Facts");
    row.Spacer();
    ui->lbl_powerCount = GameUi::IconAmount(row, "Power", "PowerIcon", "Icon_Power", 48);
    ui->searchItemBtn = row.Button("View", "Dialogs/Clan_Row_View", &UI_LeagueSearch_Item::ClickItemBtn);
}

// Keeps the club for ClickItemBtn and draws it. The data is dereferenced at once, so it must not
// be null; a second call simply overwrites the row, which lets one row be used for another club.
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
    // A row that has not been given a club yet has nothing to open, so the tap is ignored.
    if (!leagueData)
        return;
    UIPanelData_LeagueInfo{leagueData}.Open(UIShowLayer::PopupNear);
}

// Puts the entry into its closed state at once, without animation: buttons off, icon unturned,
// container at its closed offset and both heights at kClosedHeight. It undoes whatever state the
// entry was left in when it was last disabled.
void UI_LeagueSearch_Tween::OnEnable() {
    for (const Ref<Button>& collider : colliders)
        collider->SetEnabled(false);
    for (const Ref<WidgetTweener>& tween : {tweenPosition, tweenRotation}) {
        if (!tween)
            continue;
        // The tween is disabled last, so that the PlayForward before it does not leave the opening
        // animation running.
        tween->PlayForward();
        tween->ResetToBeginning();
        tween->SetEnabled(false);
    }
    if (iconTran)
        iconTran->SetLocalRotation(0);
    if (containerTran)
        containerTran->SetLocalPosition({0, kClosedContainerY});
    // Progress 0 with direction -1 is a resting state: Update clamps the next step back to 0, sees
    // no change and returns until ShowOrHide turns the direction round.
    tweenHeight.progress = 0;
    tweenHeight.direction = -1;
    if (bgSprite)
        bgSprite->SetHeight(kClosedHeight);
    GetComponent<Widget>()->SetHeight(kClosedHeight);
    isShowContainer = false;
}

// Starts the opening or closing and returns at once. The two tweeners move the icon and container,
// while the height is left to Update, which follows tweenHeight.direction. Progress is not reset,
// so a change of mind halfway continues from the present height instead of jumping.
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
    // Progress runs from 0 to 1 in kSeconds of unscaled time, so a paused or slowed game does not
    // hold it up. Opening from 0, after half of kSeconds it is 0.5 and the height lies midway
    // between from and to.
    tweenHeight.progress = Math::Clamp01(before + tweenHeight.direction * Time::UnscaledDelta() / kSeconds);
    // At either end the clamp gives back the old value, so a resting entry sets no heights.
    if (tweenHeight.progress == before || !bgSprite)
        return;
    const float height = Math::Lerp(tweenHeight.from, tweenHeight.to, tweenHeight.progress);
    bgSprite->SetHeight(height);
    // The entry's own widget takes the same height as its background, so that the space it claims
    // grows and shrinks with what is drawn.
    GetComponent<Widget>()->SetHeight(height);
}

void UI_LeagueFlag_Item::Build(PanelBuilder<UI_LeagueFlag_Item>& ui) {
    const UiNode tile = ui.Size(120, 120).OnClick(&UI_LeagueFlag_Item::OnBtnFlagChooseClicked);
    ui->btn_leagueFlagItem = tile;
    ui->chooseBg = tile.Image("ChooseBg", "Hud_RoundGold", 120);
    ui->flagIcon = tile.Image("FlagIcon", "AllianceFlag1", 96);
    ui->sprite_CheckIcon = tile.Image("Check", "Icon_Check", 44).Anchor(Side::BottomRight, -4, 4);
}

// Draws one emblem and marks it if it is the current choice. The mark is set here and not by the
// tap, so moving it to another tile takes new SetItemInfo calls for both tiles.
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
    // The tile passes on the full emblem name, prefix included, and leaves the choice itself to
    // the callback. An empty callback makes the tile inert.
    if (chooseOneItemCB)
        chooseOneItemCB(m_flag);
}

// --- Info ---

void UIPanel_LeagueInfo::Build(PanelBuilder<UIPanel_LeagueInfo>& ui) {
    ui.Add<Component_Kivo_IsModal>();
    const UiNode body = ui.Dialog("Dialogs/Clan_Info_Title", &PopupUIBase::ClickCloseBtnEvent, 1200);
    // Container, Close and Sheet are looked up by name among what ui.Dialog has just made, so
    // these lines have to follow that call.
    ui->btn_Close = ui.Find("Container").Find("Close");
    // It opens over the clubs window: standing a little low, it keeps its ribbon under the window's title.
    ui.Find("Container").Find("Sheet").At(0, -80);
    const UiNode head = body.Row("Head").Gap(24);
    ui->avatarIcon = head.Image("Flag", "AllianceFlag1", 110);
    const UiNode names = head.Column("Names").Align(Side::Left).Gap(8);
    ui->lbl_LeagueName = names.Heading("", "LeagueName");
    const UiNode totals = names.Row("Totals").Gap(16);
    ui->lbl_LeaguePower = GameUi::IconAmount(totals, "Power", "PowerIcon", "Icon_Power");
    ui->lbl_LeagueStar = GameUi::IconAmount(totals, "Stars", "StarIcon", "Icon_Star");
    ui->lbl_LeagueMemberCount = totals.Label("MemberCount");
    const UiNode facts = body.Column("Facts").Gap(6);
    // Adds one caption and value pair and hands both labels back through the reference parameters.
    // The value starts 360 from the row's left edge: 340 for the caption and 20 for the gap.
    const auto fact = [&](const char* name, const char* caption, Ref<Label>& tip, Ref<Label>& value) {
        const UiNode row = facts.Row(Concat(name, "Row")).Gap(20);
        tip = row.Small(caption, Concat(name, "Caption")).Width(340).AlignText(TextAlign::Left);
        value = row.Label(name).Width(720).AlignText(TextAlign::Left);
    };
    fact("Leader", "Dialogs/Clan_Role_Message_Role_Leader", ui->lbl_Tip_Leader, ui->lbl_Leader);
    fact("Description", "Dialogs/Clan_Main_UI_Create_Clan_Desc", ui->lbl_Tip_Desc, ui->lbl_Desc);
    fact("Language", "Dialogs/Clan_Main_UI_Create_Clan_Favorite_Language", ui->lbl_Tip_Language, ui->lbl_Language);
    fact("Type", "Dialogs/Clan_Main_UI_Create_Clan_Type", ui->lbl_Tip_LeagueType, ui->lbl_LeagueType);
    // The type's explanation has no caption of its own. A spacer of 340 and the same gap of 20 put
    // it exactly under the type's value in the row above.
    const UiNode tipRow = facts.Row("TypeTipRow").Gap(20);
    tipRow.Spacer(340);
    ui->lbl_LeagueTypeDesc = tipRow.Small("", "TypeTip").Width(720).AlignText(TextAlign::Left);
    fact("Established", "Dialogs/Clan_Main_UI_Established", ui->lbl_Tip_CreateDateTime, ui->lbl_CreateDateTime);
    fact("MinPower", "Dialogs/Clan_Info_MinPower", ui->lbl_Tip_MinTumlinPower, ui->lbl_MinTumlinPower);
    // The caption is left empty because OnShowBegin picks it, either edit or join. The three
    // references stored below all lead to this one button: one hides it, one enables it and one
    // sets its text.
    const UiNode join = body.Button("Join", "", &UIPanel_LeagueInfo::Join);
    ui->btn_Join = join;
    ui->btn_JoinCollider = join;
    ui->lbl_Join = join;
}

void UIPanelData_LeagueInfo::Open(UIShowLayer layer) const {
    // The data has to be in place before the panel opens, since OnShowBegin takes it from next.
    // There is a single slot, so a later Open replaces the club of an earlier one.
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
    // A club may come without its leader's details; the name is then left blank instead of
    // dereferencing a null.
    lbl_Leader->SetText(data.leaderInfo ? data.leaderInfo->name : "");
    lbl_Desc->SetText(data.leagueDescription);
    lbl_Language->SetText(data.LeagueLanguageDisplay());
    lbl_LeagueType->SetText(LeagueSystem::GetLeagueTypeDisplayText(data.leagueType));
    lbl_LeagueTypeDesc->SetText(LeagueSystem::GetLeagueTypeTipText(data.leagueType));
    lbl_CreateDateTime->SetText(data.createTime.ToString("d"));
    lbl_MinTumlinPower->SetText(std::to_string(data.minPowerLimitCount));
    const auto league = LeagueSystem::Instance();
    // In the own club the leader edits it here, and other members see no button.
    const bool mine = league->HasLeague() && league->LeagueID == data.leagueID;
    btn_Join->SetActive(!mine || league->IsLeader());
    lbl_Join->SetText(ScriptLocalization::Get(mine ? "Dialogs/Clan_Main_UI_Edit" : "Dialogs/Clan_Main_UI_Detail_Join"));
    // The own club leaves before the join test below, which would disable the button for a player
    // who already has a club.
    if (mine)
        return btn_JoinCollider->SetInteractable(true);
    DateTimeOffset end;
    // Joining needs a player without a club, enough power, a free place, a visible club and no
    // ban. With a limit of 30 members, a club of 29 can still be joined and one of 30 cannot.
    // IsPlayerBanned_JoinThisLeague needs a variable for its last argument; the value is not used
    // here.
    const bool canJoin = !league->HasLeague() && UIGlobal::GetHomeTumlinsPower() >= data.minPowerLimitCount &&
                         data.membersCount <= LeagueSystem::kMostMembers - 1 && data.visibility &&
                         !league->IsPlayerBanned_JoinThisLeague(data.leagueID, end);
    btn_JoinCollider->SetInteractable(canJoin);
}

void UIPanel_LeagueInfo::Join() {
    // Drops taps while the dialog is closing, as well as a dialog shown without a club or with a
    // club that has no id.
    if (IsClosing() || !leagueData || leagueData->leagueID.empty())
        return;
    const auto system = LeagueSystem::Instance();
    // The own club is tested again at the tap, because the button was set up when the dialog was
    // shown and membership or role may have changed since.
    if (system->HasLeague() && system->LeagueID == leagueData->leagueID) {
        if (!system->IsLeader())
            return;
        if (const Ref<UIPanel_League> panel = OpenLeaguePanel())
            panel->RefreshAfterLeagueInfo();
        return ClickCloseBtnEvent();
    }
    // The callback holds its own reference to the club, so the joined panel shows the club that
    // was asked for even if the dialog has been given another one in the meantime.
    const Shared<LeagueData> league = leagueData;
    LeagueSystem::Instance()->CloudFunction_Join(
        league->leagueID, Bind(this, [this, league] {
            // These steps wait for the reply. The dialog closes and the club window is redrawn
            // before the joined panel opens on the front layer, so it appears over a window that
            // already shows the new state.
            ClickCloseBtnEvent();
            RefreshLeaguePanel();
            UIPanelData_LeagueJoined::Of(LeagueJoinedPanelType::StartChat, *league).Open(UIShowLayer::PopupFront);
            SevenDayTaskManager::Instance()->SatisfyAction_JoinSalon();
        }));
}

// --- Warm-up ---

void UIPanel_LeagueWarmup::Build(PanelBuilder<UIPanel_LeagueWarmup>& ui) {
    ui.Add<Component_Kivo_IsModal>();
    const UiNode body = ui.Dialog("Dialogs/Clan_Join_Title", &PopupUIBase::ClickCloseBtnEvent, 1200);
    ui->lbl_Title = ui.Find("Title");
    ui->btn_Close = ui.Find("Container").Find("Close");
    ui->lbl_Desc = body.Text("Dialogs/Clan_Join_Condition", "Desc");
    ui->m_bar = body.ProgressBar("PowerBar", 600, 50);
    ui->lbl_PowerTip = body.Label("PowerTip");
    const UiNode offers = body.Row("Offers").Gap(20).Align(Side::Top);
    // Builds one benefit card and returns its two labels through the references. Three cards of
    // 340 with two gaps of 20 take 1060, which fits the dialog's 1200.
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
    // The play button shares the close button's handler, so it does nothing more than dismiss the
    // dialog.
    const UiNode play = body.Button("Play", "Dialogs/Clan_Join_Dragon", &PopupUIBase::ClickCloseBtnEvent);
    ui->btn_Play = play;
    ui->lbl_Play = play;
}

void UIPanel_LeagueWarmup::OnShowBegin() {
    const int power = UIGlobal::GetHomeTumlinsPower();
    // The cast keeps the fraction that a division of whole numbers would drop: a quarter of the
    // needed power fills a quarter of the bar. The clamp holds the bar at full once the power
    // exceeds the limit, while the text below still shows the real number.
    m_bar->SetValue(std::clamp(static_cast<float>(power) / LeagueSystem::ShowLeagueLimitPower, 0.f, 1.f));
    lbl_PowerTip->SetText(Format("{0}/{1}  {2}", power, LeagueSystem::ShowLeagueLimitPower,
                                 ScriptLocalization::Get("Dialogs/Clan_Join_Dragonpower")));
}
