/*
 * Draws the views of two matched-play events, a competition and a level contest: the warm-up
 * before opening, the search for an opponent, and the running match with its tasks, rewards and
 * skip. Build methods lay out nodes and store the widgets in the panel's fields; a Set call then
 * fills them and stores the end time; after that Update compares that time with the server's
 * clock. Match state stays in two event singletons, picked by a bool through EventOf. When a match
 * runs out or is skipped, the whole panel is reopened instead of being patched in place.
 */
#include "game/events/versus/panels/CompetitionViews.h"

#include "engine/theme/PriceButton.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "game/core/data/CurrencyID.h"
#include "game/core/time/SecondTick.h"
#include "game/core/time/TimeSystem.h"
#include "game/economy/currency/Currencies.h"
#include "game/events/live/EventPanelData.h"
#include "game/events/versus/ActivitySystem_Competition.h"
#include "game/events/versus/ActivitySystem_PKLevel.h"
#include "game/level/LevelManager.h"
#include "game/level/panels/Component_Kivo_LevelInfoPanel.h"
#include "game/ui/dialogs/CommonPopupRecords.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/helpers/UIGlobal.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/ui/widgets/Component_Kivo_DrawnObjectIcon.h"
#include "game/ui/widgets/GameUi.h"

REGISTER_PANEL("Kivo/Competition/UI_PKLevel_Task", UI_PKLevel_Task);

namespace CompetitionUi {

// True selects the competition and false the level contest, and the views pass their own flag here
// to reach the right system. Instance() has to give a live object, since it is dereferenced at
// once.
MatchedEventSystem& EventOf(bool isActivityCompetition) {
    if (isActivityCompetition)
        return *ActivitySystem_Competition::Instance();
    return *ActivitySystem_PKLevel::Instance();
}

// The competition has priority. The level contest is the fallback, returned whenever the
// competition isn't open, so the result alone doesn't prove that any event is running.
MatchedEventSystem& OpenEvent() {
    return EventOf(ActivitySystem_Competition::Instance()->OpenActivityNow());
}

// Gives an empty picture unless the profile text passes both tests. The order matters: Exists is
// asked only about text that already counts as a plain picture name.
Picture Avatar(const std::string& profile) {
    if (!ActivityRank::IsPlainPictureName(profile) || !Picture::Exists(profile))
        return {};
    return Picture(profile);
}

// Fits the rank's sprite to the height limit. A rank without a sprite name hides the image, and a
// later rank with one shows it again, so the same image can be refilled any number of times.
void SetRankSprite(Ref<Image> image, Competition_MatchRankType rank, float maxHeight) {
    const std::string name = MatchedEventSystem::GetMatchRankSpriteName(rank);
    if (name.empty()) {
        image->picture = {};
        image->Object()->SetActive(false);
        return;
    }
    image->Object()->SetActive(true);
    image->picture = Picture(name);
    image->SetNativeSize();
    // The final size is worked out from the picture's own size, so the picture has to be assigned
    // first. It replaces the native size set just above.
    const auto [width, height] =
        MatchedEventSystem::GetSpriteWidth_BaseOnPixelRatio(image->picture.Size(), rank, maxHeight);
    image->SetSize(Vec2(width, height));
}

// Opens the combined panel anew with fresh panel data. The flag says which event it is for, and
// showType decides how it joins the panels already open.
void ReopenPanel(bool isActivityCompetition, ShowUIType showType) {
    UIManager::Instance()->OpenUIPanel(
        MakeShared<UIPanelData_CompetitionPanel>(isActivityCompetition, UIShowLayer::Popup, -1, false),
        UIShowLayer::Popup, showType);
}

} // namespace CompetitionUi

namespace {

// The row of the two players and the match's clock, in interface units: with these it fits the panel's sheet.
constexpr float kPlayerNameWidth = 190;
constexpr float kMatchClockWidth = 360;
// Used twice in the row, on either side of the clock. With an avatar of 110, a name of 190, a rank
// icon of 60 and two gaps of 12, a player takes 384; two players, the clock's 360 and these two
// gaps come to 1176, just under the 1180 allowed to the tip above them.
constexpr float kPlayersGap = 24;

// Builds the round avatar widget, unlike CompetitionUi::Avatar, which only looks up the picture to
// put in it. The image is 12 units smaller than its plate, so a plate of 170 holds an image of
// 158. Callers get the image and reach the plate as its parent.
Ref<Image> Avatar(const UiNode& parent, float size) {
    const UiNode plate = parent.Slot("Avatar", size);
    const Ref<Image> picture = plate.Image("texture_Avatar", {}, size - 12);
    picture->round = true;
    return picture;
}

} // namespace

// ---- warm-up ----

void UI_CompetitionPanel_WarmUp::Build(PanelBuilder<UI_CompetitionPanel_WarmUp>& ui) {
    const auto self = ui.Panel();
    const UiNode column = ui.FitContent().Gap(18);
    ui->lbl_Title = column.Heading("", "lbl_Title");
    ui->TumlinPowerIcon = column.Image("TumlinPowerIcon", "Icon_Power", 140);
    const UiNode gate = column.Row("Gate").Gap(14);
    ui->lbl_TumlinPowerTitle = gate.Label("lbl_TumlinPowerTitle").FontSize(34);
    ui->lbl_TumlinPowerCount = gate.Number("lbl_TumlinPowerCount").FontSize(40);
    ui->btn_TumlinPowerTip = gate.IconButton(
        "btn_TumlinPowerTip", "Icon_Info",
        [self] {
            if (self)
                self->ShowGateTip();
        },
        64);
    ui->lbl_Tip = column.Label("lbl_Tip").FontSize(30);
    ui->lbl_TimerCountDown = column.Countdown("lbl_TimerCountDown");
}

// Reaching the requirement exactly counts as meeting it: 3 of 5 gives a red 3, while 5 of 5 gives
// a green 5. The colour tags wrap only the current count, so the requirement keeps the label's
// colour.
std::string UI_CompetitionPanel_WarmUp::GateText(int currentCount, int openrestrict) {
    return Format(currentCount < openrestrict ? "[FF172E]{0}[-]/{1}" : "[6DFE39]{0}[-]/{1}", currentCount,
                  openrestrict);
}

// Fills the view for either event and stores what Update and ShowGateTip read later: the flag, the
// requirement, the end time and the callback to run once that time has passed.
void UI_CompetitionPanel_WarmUp::SetWarmUpInfo(bool competition, DateTime end, int currentCount, int openrestrict,
                                               Action<> refresh) {
    isActivityCompetition = competition;
    openRestrict = openrestrict;
    // The power icon belongs to the competition's condition only; the level contest shows its
    // condition as text and a count.
    TumlinPowerIcon->SetActive(competition);
    lbl_Title->SetText(
        ScriptLocalization::Get(competition ? "Script/Event_Scavenge_Name" : "Script/Event_LevelPK_Name"));
    lbl_TumlinPowerTitle->SetText(
        ScriptLocalization::Get(competition ? "Script/Event_Scavenge_Condition" : "Script/Event_LevelPK_Condition"));
    lbl_Tip->SetText(
        ScriptLocalization::Get(competition ? "Script/Event_Scavenge_Start" : "Script/Event_LevelPK_Start"));
    lbl_TumlinPowerCount->SetText(GateText(currentCount, openrestrict));
    refreshPanelCB = std::move(refresh);
    endDateTime = end;
    canCountDown = true;
    timer = 1;
}

// Reads the flag and requirement left by SetWarmUpInfo. Only the competition's text has a {0} to
// fill with the requirement; the level contest repeats the condition already used as the view's
// caption.
void UI_CompetitionPanel_WarmUp::ShowGateTip() const {
    const std::string title =
        ScriptLocalization::Get(isActivityCompetition ? "Script/Event_Scavenge_Name" : "Script/Event_LevelPK_Name");
    const std::string body =
        isActivityCompetition
            ? Text::Replace(ScriptLocalization::Get("Script/Pre_Event_Popup_Requirements"), "{0}", ToText(openRestrict))
            : ScriptLocalization::Get("Script/Event_LevelPK_Condition");
    UIManager::Show(MakeShared<UIPanelData_CommonPopupSmall>(title, body, UIBtnType::Green,
                                                             ScriptLocalization::Get("UI/Btn/OK2"), Action<>{},
                                                             Action<>{}, UIShowLayer::PopupFront));
}

void UI_CompetitionPanel_WarmUp::Update() {
    if (!WholeSecondPassed(timer))
        return;
    timeSpan = endDateTime - TimeSystem::ServerUtcNow();
    lbl_TimerCountDown->SetText(UIGlobal::GetFormatTime_BySecond_ThreeUnit(timeSpan));
    // A span of exactly zero still counts as waiting; the switch needs the end time to lie in the
    // past.
    if (timeSpan >= TimeSpan::Zero())
        return;
    // The event re-evaluates its dates before the callback runs, so that whatever the callback
    // redraws is based on the new phase.
    CompetitionUi::EventOf(isActivityCompetition).RefreshActivity_ByDateTime();
    if (refreshPanelCB)
        refreshPanelCB();
}

// ---- matchmaking ----

void UI_Match_Player::Build(PanelBuilder<UI_Match_Player>& ui) {
    const UiNode column = ui.FitContent().Gap(8);
    ui->texture_Avatar = Avatar(column, 170);
    ui->lbl_Name = column.Label("lbl_Name").FontSize(28);
    const UiNode power = column.Row("Power").Gap(6);
    power.Image("PowerIcon", "Icon_Power", 44);
    ui->lbl_Power = power.Number("lbl_Power").FontSize(34);
    ui->sprite_MainIcon = column.Image("sprite_MainIcon", "HuntMedal1", 80);
}

// With show false the player is a placeholder: a question mark for the power, no name, no avatar
// and no rank, and the player argument isn't read. That is how the opponent's side looks until a
// match is found.
void UI_Match_Player::SetPlayerInfo(bool show, const Competition_MatchPlayer& player) {
    if (!show) {
        // The parent is the plate made by Avatar, so the frame disappears together with the
        // picture.
        texture_Avatar->Object()->Parent()->SetActive(false);
        lbl_Power->SetText("?");
        lbl_Name->SetText("");
        sprite_MainIcon->Object()->SetActive(false);
        return;
    }
    lbl_Power->SetText(ToText(player.tumlinPower));
    lbl_Name->SetText(player.name);
    // SetRankSprite also switches the icon back on after a placeholder, or leaves it hidden when
    // the rank has no sprite.
    CompetitionUi::SetRankSprite(sprite_MainIcon, player.rank, 80);
    texture_Avatar->Object()->Parent()->SetActive(true);
    texture_Avatar->picture = CompetitionUi::Avatar(player.profile);
}

void UI_CompetitionPanel_Match::Build(PanelBuilder<UI_CompetitionPanel_Match>& ui) {
    const auto self = ui.Panel();
    const UiNode column = ui.FitContent().Gap(14);
    ui->lbl_TimeCountDown = column.Countdown("lbl_TimeCountDown");
    const UiNode players = column.Row("Players").Gap(80);
    ui->match_Player_Me = AddPart<UI_Match_Player>(players, "match_Player_Me");
    players.Heading("", "Versus").Term("Script/Event_Scavenge_VS").FontSize(64);
    ui->match_Player_opponent = AddPart<UI_Match_Player>(players, "match_Player_opponent");
    // One box holds both the buttons and the status text, which take turns in it: ShowStatus hides
    // the buttons when it shows the text, and UpdateSecond hides the text when searching is
    // possible.
    const UiNode actions = column.Box("Actions", 900, 200);
    const UiNode buttons = actions.Column("Buttons").Gap(10);
    ui->lbl_CountDown = buttons.Label("lbl_CountDown").FontSize(30);
    ui->btn_StartSearch = buttons.Button("btn_StartSearch", "Script/Event_Scavenge_Fight", [self] {
        if (self)
            self->OnBtnStartSearchClicked();
    });
    ui->btn_Cancel = buttons.Button(
        "btn_Cancel", "Script/Button_Cancel",
        [self] {
            if (self)
                self->onBtnCancelClicked();
        },
        ButtonStyle::Red);
    ui->lbl_FinishSearchTip = actions.Label("lbl_FinishSearchTip").FontSize(34).MaxSize(860);
    ui->lbl_NextRefresh = actions.Label("lbl_NextRefresh").FontSize(26).At(0, -60);
}

// Stores the dates and callback, fills both player cards, then lets UpdateSecond choose between
// the buttons and a status text. With startFight true the view announces the found match for a few
// seconds before calling refresh.
void UI_CompetitionPanel_Match::SetMatchPlayerInfo(bool competition, const Competition_ActivityDate& dates,
                                                   const Competition_MatchPlayer& me, bool startFight, Action<> refresh,
                                                   bool showOpponent, const Competition_MatchPlayer& opponent) {
    // A blank between the words and the time, as the ranking view has.
    titleStr = ScriptLocalization::Get("Script/Event_Scavenge_Left") + " ";
    refreshAction = std::move(refresh);
    isActivityCompetition = competition;
    activityDateTime = dates;
    // The same end time is kept twice: Update's running clock reads this copy, while UpdateSecond
    // reads the one inside activityDateTime. Both have to change together.
    EndDateTime = dates.endDateTime;
    timer = 1;
    activityCountDown = true;
    match_Player_Me->SetPlayerInfo(true, me);
    match_Player_opponent->SetPlayerInfo(showOpponent, opponent);
    lbl_FinishSearchTip->Object()->SetActive(false);
    showStartFight = startFight;
    // UpdateSecond takes one off before it tests the count, and the call below is the first step.
    // So 5 becomes 4 at once, and refreshAction runs on the fifth call.
    showStartFightCountDown = startFight ? 5 : 0;
    canUpdateSecond = true;
    // Draws the right state straight away, so that leftovers of an earlier fill don't stay visible
    // until the next tick.
    UpdateSecond();
}

// The searching form: no opponent card, no announcement and an empty refresh callback.
void UI_CompetitionPanel_Match::SetMatchPlayerInfo(bool competition, const Competition_ActivityDate& dates,
                                                   const Competition_MatchPlayer& me) {
    SetMatchPlayerInfo(competition, dates, me, false, {}, false, {});
}

// Gives the number of matches allowed from the start of the event up to now, not for today alone.
// At or before the start it is 0, which UpdateSecond takes as no cap to apply.
int UI_CompetitionPanel_Match::DailyMatchCap(DateTime start, DateTime now) {
    const double days = (now - start).TotalDays();
    if (days <= 0)
        return 0;
    // A day that has begun counts in full: 0.1 days gives one day's allowance, and 1.5 days rounds
    // up to 2 and gives two. What wasn't played on the first day therefore stays available on the
    // second.
    return MatchedEventSystem::OneDayMaxMatchCount * static_cast<int>(std::ceil(static_cast<float>(days)));
}

// Asks the event system to start searching; the buttons aren't touched here. They change when the
// callback runs UpdateSecond, which reads IsActiveMatch. The callback holds the event by
// reference, so that system has to outlive the request.
void UI_CompetitionPanel_Match::OnBtnStartSearchClicked() {
    MatchedEventSystem& event = CompetitionUi::EventOf(isActivityCompetition);
    event.CloudFunction_ActiveMatch(true, Bind(this, [this, &event] {
                                        // The search clock starts when the callback runs, not at
                                        // the click, and uses server time because UpdateSecond
                                        // subtracts it from server time. It is set even if the
                                        // view is hidden by then; only the redraw is skipped.
                                        event.startSearchDateTime = TimeSystem::ServerUtcNow();
                                        if (Object()->IsActiveInHierarchy())
                                            UpdateSecond();
                                    }));
}

// Counterpart of the start button: the same call with false, and again the view is redrawn only
// from the callback and only while it is visible.
void UI_CompetitionPanel_Match::onBtnCancelClicked() {
    CompetitionUi::EventOf(isActivityCompetition).CloudFunction_ActiveMatch(false, Bind(this, [this] {
                                                                                if (Object()->IsActiveInHierarchy())
                                                                                    UpdateSecond();
                                                                            }));
}

// Runs two clocks: the search state is redrawn once per whole second, while the event's remaining
// time is written on every call until the event ends.
void UI_CompetitionPanel_Match::Update() {
    if (WholeSecondPassed(timer)) {
        if (canUpdateSecond)
            UpdateSecond();
    }
    if (!activityCountDown)
        return;
    timeSpan = EndDateTime - TimeSystem::ServerUtcNow();
    lbl_TimeCountDown->SetText(titleStr + UIGlobal::GetFormatTime_BySecond_ThreeUnit(timeSpan));
    if (timeSpan < TimeSpan::Zero()) {
        // Cleared before anything else, so that the end text stays in place and the event is
        // refreshed once, not on every later call.
        activityCountDown = false;
        lbl_TimeCountDown->SetText(ScriptLocalization::Get("Script/Event_Scavenge_End"));
        CompetitionUi::EventOf(isActivityCompetition).RefreshActivity_ByDateTime();
    }
}

// Replaces the buttons and search clock with a single message. The resting flag decides whether
// the extra line below the message is switched on as well.
void UI_CompetitionPanel_Match::ShowStatus(const std::string& term, bool resting) {
    lbl_CountDown->Object()->SetActive(false);
    btn_StartSearch->SetActive(false);
    btn_Cancel->SetActive(false);
    lbl_FinishSearchTip->Object()->SetActive(true);
    lbl_FinishSearchTip->SetText(ScriptLocalization::Get(term));
    lbl_NextRefresh->Object()->SetActive(resting);
    if (resting)
        lbl_NextRefresh->SetText("");
}

// Picks the one state to show, and the order of the tests sets their priority: ended event, found
// match, used-up cap, closing hours, rest after a match, and last the search buttons. It reads the
// event afresh on each call, so changes made elsewhere show up by the next tick.
void UI_CompetitionPanel_Match::UpdateSecond() {
    const MatchedEventSystem& event = CompetitionUi::EventOf(isActivityCompetition);
    const DateTime now = TimeSystem::ServerUtcNow();
    const DateTime end = activityDateTime.endDateTime;
    // MinValue stands for dates that aren't set. Without this test it would lie before now, and
    // the view would announce the end of an event it knows nothing about.
    if (end == DateTime::MinValue())
        return;
    if (end < now) {
        Log::Warning("活动已经结束");
        return ShowStatus("Script/Event_Scavenge_End");
    }
    // A found match comes before the cap and the closing hours, so a match that used up the last
    // allowance is still announced and opened.
    if (showStartFight) {
        --showStartFightCountDown;
        ShowStatus("Script/Event_Scavenge_Begin");
        if (showStartFightCountDown > 0)
            return;
        // Cleared before the callback, so that a later tick can't run it again. Nothing in the
        // view is touched after the callback, which may lead to the panel being rebuilt.
        showStartFight = false;
        if (refreshAction)
            refreshAction();
        return;
    }
    // The cap follows the age of the event, so it is worked out again on each call and rises by
    // itself when another day begins. Reaching it is enough to stop the search.
    const int cap = DailyMatchCap(activityDateTime.startDateTime, now);
    if (cap > 0 && event.totalMatch >= 0 && event.totalMatch >= cap) {
        if (isActivityCompetition)
            Log::Warning("今日匹配超过60局,禁止匹配");
        return ShowStatus("Script/Event_Scavenge_60times");
    }
    // Searching needs more than four hours left: with 4 hours and 1 second the buttons can show,
    // while at exactly 4 hours the closing message does.
    if ((end - now).TotalHours() > 4) {
        // For five seconds after the last match the search stays shut: a match finished at
        // 12:00:00 allows a new search from 12:00:05 on.
        if (event.lastTaskFinishDate + TimeSpan::FromSeconds(5) > now) {
            if (isActivityCompetition)
                Log::Warning("休息5秒钟");
            return ShowStatus("Script/Event_Scavenge_Rest", true);
        }
        if (isActivityCompetition)
            Log::Warning(event.IsActiveMatch ? "匹配中 IsActiveMatch == true" : "匹配中 IsActiveMatch == false");
        if (event.IsActiveMatch) {
            btn_StartSearch->SetActive(false);
            btn_Cancel->SetActive(true);
            lbl_CountDown->Object()->SetActive(true);
            searchCountDownTimespan = now - event.startSearchDateTime;
            const std::string searching = ScriptLocalization::Get("Script/Event_Scavenge_Match");
            // In the first second only the word is shown, so the clock never starts at zero. After
            // that the elapsed time is added, and the whole text is written anew on each tick.
            lbl_CountDown->SetText(searchCountDownTimespan.TotalSeconds() >= 1
                                       ? " " + searching + ":  " +
                                             UIGlobal::GetFormatTime_BySecond_ThreeUnit(searchCountDownTimespan)
                                       : searching);
        } else {
            btn_StartSearch->SetActive(true);
            btn_Cancel->SetActive(false);
            lbl_CountDown->Object()->SetActive(false);
        }
        lbl_FinishSearchTip->Object()->SetActive(false);
        lbl_NextRefresh->Object()->SetActive(false);
        return;
    }
    // Reached only inside the last four hours, because the branch above returns in every case.
    Log::Warning("活动结束前4小时，不能匹配");
    ShowStatus("Script/Event_Scavenge_Stop");
}

// ---- in-match ----

void UI_Competition_PlayerContainer::Build(PanelBuilder<UI_Competition_PlayerContainer>& ui) {
    const UiNode row = ui.FitContent().AsRow().Gap(12);
    ui->texture_Avatar = Avatar(row, 110);
    const UiNode text = row.Column("Text").Gap(4).Align(Side::Left);
    // A long camp name shrinks, so that both players and the clock between them stay on the sheet.
    ui->lbl_PlayerName = text.Label("lbl_PlayerName").FontSize(28).MaxSize(kPlayerNameWidth, 40);
    const UiNode power = text.Row("Power").Gap(6);
    power.Image("PowerIcon", "Icon_Power", 36);
    ui->lbl_TumlinPower = power.Number("lbl_TumlinPower").FontSize(28);
    ui->sprite_Rank = row.Image("sprite_Rank", "HuntMedal1", 60);
}

// Unlike the card in the search view, this one has no placeholder form, as both players are known
// once a match runs. The caller chooses the height limit for the rank sprite.
void UI_Competition_PlayerContainer::SetPlayerInfo(const Competition_MatchPlayer& player, float maxHeight) {
    lbl_PlayerName->SetText(player.name);
    lbl_TumlinPower->SetText(ToText(player.tumlinPower));
    CompetitionUi::SetRankSprite(sprite_Rank, player.rank, maxHeight);
    texture_Avatar->picture = CompetitionUi::Avatar(player.profile);
}

void UI_Competition_Task::Build(PanelBuilder<UI_Competition_Task>& ui) {
    const auto self = ui.Panel();
    const UiNode row = ui.FitContent().Card("Task").AsRow().Padding(20, 8).Gap(18);
    const UiNode left = row.Column("Left").Gap(4);
    ui->slider_Task_Left = left.ProgressBar("slider_Task_Left", 360, 36);
    ui->lbl_Task_Left_Progress = left.Label("lbl_Task_Left_Progress").FontSize(26);
    // The name is read at the moment of the click, so one handler serves whatever task SetTaskInfo
    // put in the row last. Before the first fill the name is empty and a click does nothing.
    const UiNode icon = row.Box("btn_TaskItem", 110, 110).OnClick([self] {
        if (self && !self->prefabName.empty())
            UIGlobal::ShowDrawnObjectInfoWindow(self->prefabName);
    });
    ui->btn_TaskItem = icon;
    ui->drawnObjectIcon = GameUi::Icon(icon, "drawnObjectIcon", 100);
    ui->task_mask = icon.Box("task_mask", 110, 110).Background("Hud_Round", Color(0, 0, 0, 0.35f));
    ui->task_CheckIcon = icon.Image("task_CheckIcon", "Icon_Check", 64);
    const UiNode right = row.Column("Right").Gap(4);
    ui->slider_Task_Right = right.ProgressBar("slider_Task_Right", 360, 36);
    ui->lbl_Task_Right_Progress = right.Label("lbl_Task_Right_Progress").FontSize(26);
}

// Fills one row with the player's own progress on the left and the opponent's on the right, both
// against the same target.
void UI_Competition_Task::SetTaskInfo(const std::string& name, int target, int own, int opponent) {
    prefabName = name;
    if (!name.empty())
        drawnObjectIcon->Show(name);
    lbl_Task_Left_Progress->SetText(Format("{0} / {1}", own, target));
    lbl_Task_Right_Progress->SetText(Format("{0} / {1}", opponent, target));
    // A target below 1 gives an empty bar instead of a division by zero. The cast keeps the
    // fraction: 3 of 4 gives 0.75, where whole-number division would give 0.
    slider_Task_Left->SetValue(target < 1 ? 0 : static_cast<float>(own) / target);
    slider_Task_Right->SetValue(target < 1 ? 0 : static_cast<float>(opponent) / target);
    // Only the player's own progress decides the mask and check mark; an opponent who has finished
    // shows just in the right bar.
    const bool done = own >= target;
    task_mask->SetActive(done);
    task_CheckIcon->SetActive(done);
}

// Lays out a level row with a star on each side, the player's left and the opponent's right. Each
// dark star stays in place, and SetTaskInfo only switches the lit one that shares its box.
void UI_PKLevel_Task::Build(PanelBuilder<UI_PKLevel_Task>& ui) {
    const UiNode row = ui.FitContent().Card("Task").AsRow().Padding(20, 8).Gap(24);
    const UiNode left = row.Box("Left", 80, 80);
    left.Image("LeftDark", "Icon_StarEmpty", 70);
    ui->leftLightIcon = left.Image("leftLightIcon", "Icon_Star", 70);
    const UiNode middle = row.Column("Middle").Gap(6).Width(420);
    ui->lbl_LevelName = middle.Label("lbl_LevelName").FontSize(32);
    ui->lbl_Progress = middle.Label("lbl_Progress").FontSize(24);
    const UiNode go = row.Button("btn_GoToLevel", "Script/Challenge_Start_Go", {}, ButtonStyle::Blue).Scale(0.8f);
    ui->btn_GoToLevel = go;
    ui->lbl_GoToLevel = go.Get<Label>();
    const UiNode right = row.Box("Right", 80, 80);
    right.Image("RightDark", "Icon_StarEmpty", 70);
    ui->rightLightIcon = right.Image("rightLightIcon", "Icon_Star", 70);
}

void UI_PKLevel_Task::SetTaskInfo(const std::string& levelIndex, int totalTimes, int meProgress, int yourProgress) {
    levelIndexStr = levelIndex;
    lbl_LevelName->SetText(ScriptLocalization::Get("Script/GameLevel_Singular") + " " + levelIndex);
    // The total is used twice by its index: own 1, opponent 2 and total 3 give 1/3 on the left and
    // 2/3 on the right.
    lbl_Progress->SetText(Format("{0}/{2}  —  {1}/{2}", meProgress, yourProgress, totalTimes));
    leftLightIcon->SetActive(meProgress >= totalTimes);
    rightLightIcon->SetActive(yourProgress >= totalTimes);
    lbl_GoToLevel->SetText(ScriptLocalization::Get("Script/Challenge_Start_Go"));
    // The button is built with an empty handler and gets its target here. The lambda keeps its own
    // copy of the text, so it doesn't depend on the caller's string, and each new fill replaces
    // the earlier target.
    btn_GoToLevel->SetOnClick([text = levelIndex] { OnBtnGOTOClicked(text); });
}

// Opens the information dialog of the level named by the text. Text that isn't a number, or a
// number with no normal level behind it, ends the call without opening anything.
void UI_PKLevel_Task::OnBtnGOTOClicked(const std::string& text) {
    Log::Warning("levelIndex:" + text);
    const auto index = Parse::Int(text);
    if (!index)
        return;
    Shared<LevelData> level;
    if (!LevelManager::TryGetNormalLevelLevelData(*index, level) || !level)
        return;
    UIManager::Instance()->OpenUIPanel(MakeShared<LevelInfoModalDialogDefinition>(level), UIShowLayer::PopupNear,
                                       ShowUIType::AddFirst);
}

// Builds a fixed number of slots and leaves the strip hidden until ShowMatchRewardContainer is
// called. Slots, icons, counts and names are parallel lists, so index i means the same reward in
// all four.
void UI_Competition_MatchRewardContainer::Build(PanelBuilder<UI_Competition_MatchRewardContainer>& ui) {
    const auto self = ui.Panel();
    ui.Size(700, 200).At(300, 150);
    const UiNode bubble = ui.Bubble("Strip").Padding(16);
    const UiNode grid = bubble.Row("grid").Gap(12);
    ui->grid = grid;
    for (int i = 0; i < kSlots; ++i) {
        // The index is captured by value, so each slot keeps its own number after the loop. The
        // name is looked up at the click, and an empty one opens nothing.
        const UiNode slot = grid.Slot("Slot" + ToText(i), 130).OnClick([self, i] {
            if (self && i < Lists::Count(self->shownNames) && !self->shownNames[i].empty())
                UIGlobal::ShowDrawnObjectInfoWindow(self->shownNames[i]);
        });
        ui->slots.push_back(slot);
        ui->drawnObjectIconArray.push_back(GameUi::Icon(slot, "Icon", 100));
        ui->lbl_CountArray.push_back(slot.Number("Count").FontSize(28).Anchor(Side::BottomRight, -4, 4));
    }
    // Gives each slot a name entry from the start, since ShowMatchRewardContainer assigns by index
    // and doesn't grow the list.
    ui->shownNames.resize(kSlots);
    ui.Object()->SetActive(false);
}

void UI_Competition_MatchRewardContainer::HideMatchRewardContainer() {
    Object()->SetActive(false);
}

bool UI_Competition_MatchRewardContainer::IsShown() const {
    return Object()->IsActiveSelf();
}

// No list at all hides the strip, while an empty list shows it with all slots off. With two
// rewards, slots 0 and 1 are on and the rest off; rewards beyond kSlots aren't shown.
void UI_Competition_MatchRewardContainer::ShowMatchRewardContainer(
    const std::optional<std::vector<GiftReward>>& rewards) {
    if (!rewards)
        return HideMatchRewardContainer();
    Object()->SetActive(true);
    for (int i = 0; i < kSlots; ++i) {
        slots[i]->SetActive(i < Lists::Count(*rewards));
        if (i >= Lists::Count(*rewards))
            continue;
        const std::string shown = UIGlobal::GetGiftRewardShowPrefabName((*rewards)[i].name);
        if (shown.empty())
            continue;
        shownNames[i] = shown;
        drawnObjectIconArray[i]->Show(shown);
        lbl_CountArray[i]->SetText(Format("x{0}", (*rewards)[i].num));
    }
}

// The competition's form, with item tasks as rows; BuildLevel makes the same view with level
// tasks.
void UI_CompetitionPanel_Competition::Build(PanelBuilder<UI_CompetitionPanel_Competition>& ui) {
    BuildCommon(ui, false);
}

void UI_CompetitionPanel_Competition::BuildLevel(PanelBuilder<UI_CompetitionPanel_Competition>& ui) {
    BuildCommon(ui, true);
}

// Shared by both forms. The level flag is stored because later methods use it to pick the filled
// row list and the event system: only one of the two lists gets rows, the other stays empty.
void UI_CompetitionPanel_Competition::BuildCommon(PanelBuilder<UI_CompetitionPanel_Competition>& ui, bool level) {
    const auto self = ui.Panel();
    ui->isLevelEvent = level;
    const UiNode column = ui.FitContent().Gap(10);
    ui->lbl_TopTip = column.Label("lbl_TopTip").FontSize(26).MaxSize(1180);
    const UiNode top = column.Row("Top").Gap(kPlayersGap);
    ui->meContainer = AddPart<UI_Competition_PlayerContainer>(top, "meContainer");
    // The clock's words are long in some languages ("Verbleibende Zeit"): it shrinks to its room between the players.
    ui->lbl_timerCountDown = top.Countdown("lbl_timerCountDown").MaxSize(kMatchClockWidth, 50);
    ui->opponentContainer = AddPart<UI_Competition_PlayerContainer>(top, "opponentContainer");
    const UiNode tasks = column.Column("grid_Task").Gap(8);
    ui->grid_Task = tasks;
    for (int i = 0; i < kTaskRows; ++i) {
        if (level)
            ui->levelTaskItemArray.push_back(AddPart<UI_PKLevel_Task>(tasks, "Task" + ToText(i)));
        else
            ui->taskItemArray.push_back(AddPart<UI_Competition_Task>(tasks, "Task" + ToText(i)));
    }
    const UiNode bottom = column.Row("Bottom").Gap(40);
    bottom.Button(
        "btn_RankReward", "Script/Event_Scavenge_MatchReward",
        [self] {
            if (self)
                self->OnBtnMatchRewardContainerClicked();
        },
        ButtonStyle::Blue);
    const UiNode skip = bottom.PriceButton(
        "btn_Skip",
        [self] {
            if (self)
                self->OnBtnSkipMatchClicked();
        },
        ButtonStyle::Red);
    ui->btn_Skip = skip;
    ui->lbl_SkipCost = skip.Get<Label>();
}

// Fills the view for a running match. The strip and rewards are only kept here, for the reward
// button to use, and the cost is kept for the skip popup and its payment check.
void UI_CompetitionPanel_Competition::SetCompetitionInfo(int cost, const Competition_MatchPlayer& myself,
                                                         const Competition_MatchTask& match,
                                                         Ref<UI_Competition_MatchRewardContainer> strip,
                                                         const std::optional<std::vector<GiftReward>>& rewards) {
    lbl_TopTip->SetText(ScriptLocalization::Get(ActivitySystem_Competition::Instance()->OpenActivityNow()
                                                    ? "Script/Event_Scavenge_Description"
                                                    : "Script/Event_LevelPK_Description"));
    titleStr = ScriptLocalization::Get("Script/Event_Scavenge_Remaining") + " ";
    matchRewardContainer = strip;
    giftRewardsList = rewards;
    skipCost = cost;
    GameUi::SetPrice(btn_Skip, CurrencyID::Premium, cost);
    timer = 1;
    canCountDown = true;
    endDateTime = match.endTime;
    meContainer->SetPlayerInfo(myself, 60);
    opponentContainer->SetPlayerInfo(match.matchPlayer_opponent, 60);
    const int rows = isLevelEvent ? Lists::Count(levelTaskItemArray) : Lists::Count(taskItemArray);
    for (int i = 0; i < rows; ++i) {
        // A row needs a task and a progress value from both players. With three tasks but only two
        // values for the opponent, the third row is hidden instead of being read past the end of a
        // list. Tasks beyond the built rows aren't shown.
        const bool filled = match.taskList && match.myselfProgress && match.opponentProgress &&
                            i < Lists::Count(*match.taskList) && i < Lists::Count(*match.myselfProgress) &&
                            i < Lists::Count(*match.opponentProgress);
        const Ref<SceneObject> row = isLevelEvent ? levelTaskItemArray[i]->Object() : taskItemArray[i]->Object();
        row->SetActive(filled);
        if (!filled)
            continue;
        const auto& [key, target] = (*match.taskList)[i];
        if (isLevelEvent)
            levelTaskItemArray[i]->SetTaskInfo(key, target, (*match.myselfProgress)[i], (*match.opponentProgress)[i]);
        else
            taskItemArray[i]->SetTaskInfo(key, target, (*match.myselfProgress)[i], (*match.opponentProgress)[i]);
    }
}

// Does nothing until SetCompetitionInfo has set canCountDown, because endDateTime and the title
// text are filled only there.
void UI_CompetitionPanel_Competition::Update() {
    if (!canCountDown || !WholeSecondPassed(timer))
        return;
    timeSpan = endDateTime - TimeSystem::ServerUtcNow();
    lbl_timerCountDown->SetText(titleStr + UIGlobal::GetFormatTime_BySecond_ThreeUnit(timeSpan));
    if (timeSpan >= TimeSpan::Zero())
        return;
    // Stops the countdown first, so that the refresh and the reopening below are started once per
    // match and not on each later second.
    canCountDown = false;
    CompetitionUi::EventOf(!isLevelEvent).RefreshCloudData(false);
    CompetitionUi::ReopenPanel(!isLevelEvent, ShowUIType::RefreshSame);
}

// Works as a toggle on the strip handed over in SetCompetitionInfo, and does nothing if none was
// given. The rewards are written again each time it opens.
void UI_CompetitionPanel_Competition::OnBtnMatchRewardContainerClicked() {
    if (!matchRewardContainer)
        return;
    if (matchRewardContainer->IsShown())
        matchRewardContainer->HideMatchRewardContainer();
    else
        matchRewardContainer->ShowMatchRewardContainer(giftRewardsList);
}

// Only asks for confirmation: the cost stands in the text and on the button, and Skip runs when
// the player agrees.
void UI_CompetitionPanel_Competition::OnBtnSkipMatchClicked() {
    const std::string title = ScriptLocalization::Get("Script/Event_Scavenge_Skip_Title");
    const std::string body =
        Text::Replace(ScriptLocalization::Get("Script/Event_Scavenge_Skip_Content"), "{0}", ToText(skipCost));
    UIManager::Show(MakeShared<UIPanelData_CommonPopupSmall>(
        title, body, UIBtnType::Red, ToText(skipCost), Bind(this, &UI_CompetitionPanel_Competition::Skip), Action<>{},
        UIShowLayer::Popup, false, true, CurrencyID::Premium));
}

// Checks the balance at the moment of confirmation, not when the popup opens, and stops there if
// the cost can't be met. The price itself is handed to CloudFunction_SkipMatch; nothing is
// deducted in this method.
void UI_CompetitionPanel_Competition::Skip() {
    if (!Currencies::CanAffordOrTip(CurrencyID::Premium, skipCost))
        return;
    const int cost = skipCost;
    const bool competition = !isLevelEvent;
    // The callback captures just the flag, not the view, so it can still reopen the right panel if
    // this one has been closed in the meantime.
    CompetitionUi::EventOf(competition).CloudFunction_SkipMatch(cost, [competition] {
        CompetitionUi::ReopenPanel(competition, ShowUIType::RefreshSame);
    });
}
