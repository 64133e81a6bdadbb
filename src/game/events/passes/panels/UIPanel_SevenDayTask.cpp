/*
 * Builds and drives two popups: the week panel, with day tabs, task rows and a score track, and
 * the pack panel, which sells one offer. The week panel keeps no progress of its own: each refresh
 * reads the SevenDayTaskManager again, and its tabs, rows and markers are pooled, filled anew and
 * hidden when spare. OnRefresh must build the tabs before it picks a day, and SwitchTab sets the
 * task list that the row methods rely on. A claim goes from the row to the manager, then back
 * through the panel's callbacks, which send tokens flying and sort the rows; the tokens landing
 * bring the score area up to date. The pack panel works from the data it was opened with and marks
 * the pack as bought under its SaveID.
 */
#include "game/events/passes/panels/UIPanel_SevenDayTask.h"

#include "engine/animation/Tweens.h"
#include "engine/widgets/Image.h"
#include "game/core/time/SecondTick.h"
#include "game/core/time/TimeSystem.h"
#include "game/economy/catalog/PremiumCurrencyPackDefinition.h"
#include "game/economy/gifts/CumulativePaymentManager.h"
#include "game/economy/purchase/Billing.h"
#include "game/economy/purchase/BillingSystemBase.h"
#include "game/hud/area/InLevel_UIEventHandler.h"
#include "game/hud/controller/CommonUISystem.h"
#include "game/hud/panel/HudParts.h"
#include "game/hud/panel/UIPanel_MainPanel.h"
#include "game/level/LevelDataManager.h"
#include "game/level/input/CameraManager.h"
#include "game/persistence/service/CampKeys.h"
#include "game/persistence/stores/MMUtils.h"
#include "game/sdk/bridge/ZentaSdk.h"
#include "game/ui/clipping/RendererClipping.h"
#include "game/ui/dialogs/ModalGenericDefinitions.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/helpers/UIGlobal.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/ui/widgets/Component_Kivo_DrawnObjectIcon.h"
#include "game/ui/widgets/GameUi.h"
#include "game/ui/widgets/SmallWidgets.h"

namespace {

constexpr float kRowWidth = 1000;
constexpr float kRowHeight = 140;
// Of a task's row: its description and bar, and its buttons.
constexpr float kMiddleWidth = 430;
constexpr float kButtonsWidth = 250;
constexpr float kRowsHeight = 390;
// Tied to the step width, since BuildScoreArea sizes the track by kStepWidth and spaces the
// markers by this.
constexpr float kMarkerWidth = UIPanel_SevenDayTask::kStepWidth;
constexpr float kMarkerMargin = 14;
// The share of the score bar that shows filled before the first step is reached.
constexpr float kBarStart = 0.02f;
// A token flies for 0.5 s and the next leaves 0.05 s after it, so five tokens leave within 0.2 s
// and the last lands about 0.7 s after the first set off.
constexpr float kTokenSeconds = 0.5f;
constexpr float kTokenGap = 0.05f;
// Used both as the condition for opening the friends panel and as the number in the message, so
// the two agree.
constexpr int kGiftPower = 60;
constexpr int kClubPower = 88;
constexpr const char* kBigPicture = "Tumlin_Dragonfly_4";
constexpr float kTabScale = 0.52f;
constexpr float kTabGap = -118;
// The pack's reward items: each one's room in the row, less this for every reward when the room follows their count.
constexpr float kPackItemSize = 120;
// With three rewards the cell is 470 - 3 * 50 = 320 wide, and taking off the item's own 120 leaves
// a gap of 200. From eight rewards on the gap is negative and the items overlap. The gem item is
// not counted.
constexpr float kPackCellWidth = 470;
constexpr float kPackCellShrink = 50;
constexpr const char* kShareLink = "https://vorivtumlins.invalid/share";

Ref<SevenDayTaskManager> Week() {
    return SevenDayTaskManager::Instance();
}

// The icons are scenery: they leave the game's random sequence as it was.
void ShowWeekIcon(Ref<Component_Kivo_DrawnObjectIcon> icon, const std::string& name) {
    std::string prefab;
    // A name that already is a prefab's is shown as it stands, and any other is mapped to one
    // first. The prefab string only receives the out parameter and is not read.
    const std::string shown =
        UIGlobal::IsRewardNamePrefab(name, prefab) ? name : UIGlobal::GetGiftRewardShowPrefabName(name);
    const Random::KeptSequence kept;
    // Rows and markers are filled again on each refresh, often with the same reward, so an icon
    // that already shows it is not drawn anew.
    if (icon->PrefabNameOfDrawnObject() != shown)
        icon->Show(shown);
}

// Called before another popup is opened from a task. Sharing and the message about unmet
// requirements do not call it, so the week panel stays up for them.
void CloseWeekPanel() {
    Ref<PopupUIBase> panel;
    if (UIManager::Instance()->TryGetUI(SevenDayTaskManager::PanelKey_Task, panel))
        UIManager::Instance()->HideUI(Ref<Oxa::UI::UIBase>(panel));
}

void OpenFromWeek(const char* key) {
    UIManager::Instance()->ShowUI(MakeShared<UIPanelDataBase>(key, UIShowLayer::Popup));
}

// Clips the world sprites under the content to the view.
Ref<UIScrollViewEffectClip> ClipsTo(Ref<ScrollView> view, Ref<SceneObject> content) {
    // The component sits on the view's own object. After rows or markers change, the panel calls
    // RefreshAllSpriteRenderStack on it so that it takes in the sprites now under the content.
    const Ref<UIScrollViewEffectClip> clip = view->Object()->AddComponent<UIScrollViewEffectClip>();
    clip->scrollViewTran = content;
    clip->areaWidget = view;
    return clip;
}

// A tab, row or marker, made from its template under its grid.
template <class Part>
Ref<Part> MakeFrom(const char* prefab, Ref<SceneObject> parent, const std::string& name) {
    // The prefab name must be one registered for the Part asked for, as the templates below are.
    const Ref<SceneObject> copy = Templates::Instantiate(prefab, parent);
    copy->SetName(name);
    return copy->GetComponent<Part>();
}

// Decides which unfinished tasks get a Go button, so it must agree with the switch in
// UI_SDT_TaskItem::Go: a type listed here without a case there would show a button that does
// nothing. Activate counts only for the long timed chest, and Go tests the same category.
bool IsGoType(const SevenDayTaskData& task) {
    using enum GameActionTypeID;
    return (task.taskType == Activate && task.targetCategory == CategoryID::TimedChestLong) ||
           task.taskType == GiveGifts || task.taskType == BindAccount || task.taskType == SharetoFB ||
           task.taskType == JoinSalon;
}

} // namespace

REGISTER_PANEL(SevenDayTaskManager::PanelKey_Task, UIPanel_SevenDayTask);
REGISTER_PANEL(SevenDayTaskManager::PanelKey_Pack, UIPanel_SevenDayPack);
// These three are the templates that MakeFrom copies for tabs, rows and markers, under the same
// name constants.
REGISTER_PANEL(UIPanel_SevenDayTask::_tabPrefab, UI_SubTab);
REGISTER_PANEL(UIPanel_SevenDayTask::_taskItemPrefab, UI_SDT_TaskItem);
REGISTER_PANEL(UIPanel_SevenDayTask::_rewardItemPrefab, SevenDayTask::UI_SDT_RewardItem);

// --- A task ---

void UI_SDT_TaskItem::Build(PanelBuilder<UI_SDT_TaskItem>& ui) {
    ui.Size(kRowWidth, kRowHeight);
    const auto card = ui.Card("Card").Size(kRowWidth - 10, kRowHeight - 8).AsRow().Gap(18).Padding(18, 6);
    const auto score = card.Column("Score").Width(110).Gap(2);
    score.Image("Token", "Icon_Points", 56);
    ui->_labelRewardScore = score.Number("Count").FontSize(28);
    // The tokens of a claim set off from the score column.
    ui->_animStartPos = score;
    const auto middle = card.Column("Middle").Width(kMiddleWidth).Gap(8).Align(Side::Left);
    ui->_taskDesc = middle.Label("Description").FontSize(28).Width(kMiddleWidth);
    ui->_taskSlider = middle.ProgressBar("Progress", kMiddleWidth - 20, 38);
    const auto reward = card.Slot("Reward", 104);
    ui->_taskReward2 = GameUi::Icon(reward, "Icon", 84);
    ui->_taskReward2Num = reward.Number("Count").FontSize(26).Anchor(Side::BottomRight, -4, 2);
    // The buttons keep within their place beside the reward, however long their word.
    const auto buttons = card.Box("Buttons", kButtonsWidth, 100);
    const auto fit = [](const UiNode& button) {
        // The button is drawn at 0.8, so its limits are given in unscaled units: 250 / 0.8 is
        // 312.5, less 70 for the sides leaves 242.5 for the word, which shows as 194.
        button.Scale(0.8f).Find("Label").MaxSize(kButtonsWidth / 0.8f - 70);
        return button;
    };
    const auto self = ui.Panel();
    const auto claim = fit(buttons.Button("Claim", "Dialogs/Messaging_Claim", [self] { self->Claim(); }));
    ui->_btnClaim = claim;
    ui->_labelClaim = claim.Get<Label>();
    const auto go = fit(buttons.Button("Go", "Script/DailyTask_Go", [self] { self->Go(); }, ButtonStyle::Blue));
    ui->_btnGo = go;
    ui->_labelGo = go.Get<Label>();
    // Has no action, for it stands for two states in SetInfo: a task already paid, and one that is
    // unfinished and has nowhere to go.
    const auto done = fit(buttons.Button("Done", "TaskResult/Received", {}, ButtonStyle::Green));
    GameUi::SetStyle(done.Get<Button>(), UIBtnType::Grey);
    ui->_goCompleted = done;
    ui->_labelCompleted = done.Get<Label>();
    ui->_goMask = ui.Layer("Mask").Background("Hud_Tile", Color(0, 0, 0, 0.25f)).Hidden();
}

// Gives 1 as "① " and 11 as "⑪ ", with the space after; 0, negatives and 12 upward give nothing.
// The upper bound must stay equal to the length of the table.
std::string UI_SDT_TaskItem::GetIndexSyntax(int index) {
    static const char* const kCircled[] = {"①", "②", "③", "④", "⑤", "⑥", "⑦", "⑧", "⑨", "⑩", "⑪"};
    return index >= 1 && index <= 11 ? std::string(kCircled[index - 1]) + " " : "";
}

// Fills the text in one of three ways: no parameter leaves the description as it is, a parameter
// with "$" swaps one piece of it for a localized text, and any other parameter is formatted in. On
// false the text is left untouched and the caller logs the task.
bool UI_SDT_TaskItem::DescriptionOf(const SevenDayTaskData& data, std::string& text) {
    const std::string desc = ScriptLocalization::Get(data.desc);
    if (data.descParam.empty()) {
        text = desc;
    } else if (Text::Contains(data.descParam, "$")) {
        // The part before the "$" is the piece to look for in the description and the part after
        // it is a localization key: "X$Some/Key" puts the text of Some/Key where X stands.
        const std::vector<std::string> parts = Text::Split(data.descParam, "$");
        text = Text::Replace(desc, parts[0], ScriptLocalization::Get(parts.size() > 1 ? parts[1] : ""));
    } else {
        // A description without a place for its parameter stands as it is; one that asks for more fails.
        try {
            text = Format(desc, data.descParam);
        } catch (const std::exception&) {
            return false;
        }
    }
    // Reached by all three ways, so the number leads the text whichever was taken.
    text = GetIndexSyntax(data.taskIndex) + text;
    return true;
}

// Keeps the pointer and not a copy, so the task must outlive the row's use of it: Claim and Go
// read it when a button is tapped. BuildRows calls this again whenever a row is given another
// task.
void UI_SDT_TaskItem::SetInfo(int, SevenDayTaskData* data, Action<Vec3, int> animFly, Action<> refreshAction) {
    m_data = data;
    m_animFly = std::move(animFly);
    m_refresh = std::move(refreshAction);
    _labelRewardScore->SetText(Format("x{0}", data->rewardScore));
    // The icon's parent is the whole reward slot, so the picture and its count go together when
    // the task has no reward. Only the first reward of the list is shown.
    _taskReward2->Object()->Parent()->SetActive(!data->rewardList.empty());
    if (!data->rewardList.empty()) {
        ShowWeekIcon(_taskReward2, data->rewardList.front().name);
        _taskReward2Num->SetText(Format("x{0}", data->rewardList.front().num));
    }
    std::string text;
    if (DescriptionOf(*data, text))
        _taskDesc->SetText(text);
    else
        Log::Error("desc或descParam配置错误 | " + data->desc + " | " + data->descParam);
    // A goal of 0 would divide by zero, so the bar counts it as 1. Only the bar is clamped: 7 done
    // of 5 fills it and the label still reads 7/5.
    const int goal = std::max(data->timesToComplete, 1);
    _taskSlider->SetValue(std::clamp(float(data->TimesDoneSoFar) / float(goal), 0.0f, 1.0f));
    _taskSlider->label->SetText(Format("{0}/{1}", data->TimesDoneSoFar, data->timesToComplete));
    _btnClaim->SetActive(data->CanClaim());
    _goCompleted->SetActive(data->IsCompleted);
    _goMask->SetActive(data->IsCompleted);
    // Rows are reused, so a Go button left from another task has to go first; only the branch for
    // go types below brings it back.
    _btnGo->SetActive(false);
    // The order matters: a paid task is settled first, then one ready to claim, and only an
    // unfinished one is asked whether it has somewhere to go.
    if (data->IsCompleted) {
        _labelCompleted->SetText(ScriptLocalization::Get("TaskResult/Received"));
    } else if (data->CanClaim()) {
        _labelClaim->SetText(ScriptLocalization::Get("Dialogs/Messaging_Claim"));
    } else if (IsGoType(*data)) {
        _labelGo->SetText(ScriptLocalization::Get("Script/DailyTask_Go"));
        _btnGo->SetActive(true);
    } else {
        // An unfinished task without a place to go shows the grey button with the claim word. It
        // lacks the dark mask, which only completed tasks get.
        _goCompleted->SetActive(true);
        _labelCompleted->SetText(ScriptLocalization::Get("Dialogs/Messaging_Claim"));
    }
}

void UI_SDT_TaskItem::Claim() {
    // Asks again at the tap, as the task may have changed since the row was filled.
    if (!m_data || !m_data->CanClaim())
        return;
    // Comes before the callbacks, because the panel's refresh sorts by the state that this
    // changes.
    Week()->Task_TryCompletedTask(m_data->taskId);
    if (_animStartPos && m_animFly)
        m_animFly(_animStartPos->Position(), m_data->rewardScore);
    // Must be last: RefreshPanel sorts the tasks and fills the rows anew, after which m_data may
    // point to another task. The score for the tokens is read before that.
    if (m_refresh)
        m_refresh();
}

void UI_SDT_TaskItem::Go() {
    if (!m_data || m_data->IsCompleted)
        return;
    using enum GameActionTypeID;
    switch (m_data->taskType) {
    case Activate:
        if (m_data->targetCategory != CategoryID::TimedChestLong)
            return;
        CloseWeekPanel();
        OpenFromWeek(LevelDataManager::UnlockedRewardsYet() ? "Kivo/UIPanel_VictoryChestRoom"
                                                            : "Kivo/UIPanel_ChooseLevel");
        break;
    case GiveGifts:
        // Needs both the level finished and a home power of at least 60, so 59 is refused; the
        // message then opens over the week panel.
        if (LevelDataManager::EverCompleted("Level_1_1") && UIGlobal::GetHomeTumlinsPower() >= kGiftPower) {
            CloseWeekPanel();
            OpenFromWeek("Kivo/UIPanel_Friends");
        } else {
            UIManager::Instance()->ShowUI(ModalGeneric1ButtonDefinition::Presets::Simple1Button(
                ScriptLocalization::Get("Dialogs/Friend_Main_Tab_Title"),
                Format(ScriptLocalization::Get("Script/Event_Popup_Requirements_Not_Met"), kGiftPower)));
        }
        break;
    case BindAccount:
        CloseWeekPanel();
        OpenFromWeek("Kivo/UIPanel_AccountLogin");
        break;
    case SharetoFB:
        ZentaSdk::Instance()->ShareWithURL("shareTofriend", kShareLink, ScriptLocalization::Get("Script/Share_Body"),
                                           "#VorivTumlins");
        Week()->SatisfyAction_ShareToFB();
        break;
    case JoinSalon:
        CloseWeekPanel();
        if (UIGlobal::GetHomeTumlinsPower() >= kClubPower) {
            // Goes through the HUD's own button handler, so entry from a task and from the main
            // screen take the same path. Without a main panel the week panel just closes.
            if (const auto hud = CommonUISystem::MainPanel())
                hud->OnBtnLeagueClicked();
        } else {
            // The club's tree is shown while the warm-up tells what opens it.
            if (const auto area = InLevel_UIEventHandler::Instance()) {
                // Either the area or the tree may be missing; the camera then stays where it is
                // and the warm-up still opens.
                if (const auto tree = area->leagueTree())
                    CameraManager::Instance()->CenterAt(tree->Object()->Position().x, tree->Object()->Position().y);
            }
            OpenFromWeek("Kivo/UIPanel_LeagueWarmup");
        }
        break;
    default: break;
    }
}

// --- A step of the score ---

namespace SevenDayTask {

// Serves both as a marker on the track and as the goal shown apart at its end. Only markers get
// RefreshInfo, so whatever depends on progress has to be set there and not in SetInfo.
void UI_SDT_RewardItem::Build(PanelBuilder<UI_SDT_RewardItem>& ui) {
    ui.Size(kMarkerWidth, 190);
    const auto column = ui.Column("Step").Gap(2);
    const auto self = ui.Panel();
    const auto slot = column.Slot("Reward", 96);
    ui->_go_effect = HudParts::Rays(slot, "Glow", 130);
    ui->icon = GameUi::Icon(slot, "Icon", 78);
    ui->num = slot.Number("Count").FontSize(24).Anchor(Side::BottomRight, -2, 2);
    ui->_sp_mask = slot.Image("Paid", "Icon_Check", 56).Anchor(Side::TopRight, 2, 2);
    // Over the reward, there while the step can be paid.
    ui->_btnReceive = slot.Layer("Receive")
                          .OnClick([self] {
                              // The callback doubles as the permission: RefreshInfo stores it only
                              // while the step can be paid. The call to the manager names no step,
                              // so the manager decides which one is paid, and the refresh then
                              // shows the result.
                              if (self->m_refreshMainDown) {
                                  Week()->Task_TryReceiveProgressReward();
                                  self->m_refreshMainDown();
                              }
                          })
                          .Hidden();
    const auto mark = column.Pill("Score");
    mark.Image("Token", "Icon_Points", 30);
    ui->_labelPartScore = mark.Number("Number").FontSize(24);
}

// Sets what does not change with the player's progress. The score is written even for a step
// without rewards, whose icon and count are then left alone.
void UI_SDT_RewardItem::SetInfo(const SevenDayProgressData& data) {
    _labelPartScore->SetText(ToText(data.progressScore));
    if (data.rewardList.empty())
        return;
    const auto& reward = data.rewardList.front();
    ShowWeekIcon(icon, reward.name);
    num->SetText(Format("x{0}", reward.num));
}

// Sets what changes with progress, and has to run again after the score or the received progress
// moves.
void UI_SDT_RewardItem::RefreshInfo(const SevenDayProgressData& data, int curScore, int progressReceived,
                                    Action<> refreshMainDown) {
    index = data.progressId;
    _sp_mask->SetActive(Received(data, progressReceived));
    const bool claimable = CanReceive(data, curScore, progressReceived);
    // The glow and the tap layer switch together, so a step that glows is one that can be tapped.
    if (_go_effect) {
        _go_effect->SetActive(claimable);
        _btnReceive->SetActive(claimable);
    }
    // Dropping the callback disarms the tap as well, besides hiding its layer.
    m_refreshMainDown = claimable ? std::move(refreshMainDown) : Action<>();
}

// Works only for markers, to which BuildScoreArea gives the centring component; the goal shown
// apart has none and returns here.
void UI_SDT_RewardItem::CenterSelf() {
    if (!_centerOnChild)
        return;
    // The callback holds the component itself, so it does not depend on this marker when the
    // movement ends.
    const Ref<UICenterOnChild> centre = _centerOnChild;
    // The component rests disabled and Recenter returns at once in that state, so it has to be
    // enabled first. It is switched off again when the spring arrives.
    centre->SetEnabled(true);
    centre->onFinished = [centre] {
        if (centre)
            centre->SetEnabled(false);
    };
    centre->Recenter(Object());
}

void UICenterOnChild::Recenter(Ref<SceneObject> child) {
    if (!IsEnabled() || !scrollView || !child)
        return;
    // Positions are read just below, so a pending layout has to be settled first or the distance
    // would be measured from old places.
    scrollView->LayOutNow();
    // How far the child stands from the middle of the view, in the view's own space, so scaling of
    // the dialog does not distort it.
    const Vec2 away =
        scrollView->Object()->InverseTransformPoint(child->Position()).XY() - scrollView->LocalRect().Center();
    const bool sideways = scrollView->axis == ScrollView::Axis::Horizontal;
    // With an offset of 100, a child 200 to the right of the middle asks for 300; if the end of
    // the content is at 250 it stops there. The vertical distance is negated because y grows
    // upward while the offset grows downward.
    const float offset =
        std::clamp(scrollView->Offset() + (sideways ? away.x : -away.y), 0.0f, scrollView->MaxOffset());
    scrollView->SpringTo(offset, Bind(this, [this] {
                             if (onFinished)
                                 onFinished();
                         }));
}

} // namespace SevenDayTask

// --- The panel ---

void UIPanel_SevenDayTask::Build(PanelBuilder<UIPanel_SevenDayTask>& ui) {
    const auto body = ui.TitledDialog(&UIPanel_SevenDayTask::ClickCloseBtnEvent, Theme::kWideDialogWidth).Gap(8);
    ui->_title = ui.Find("Container").Find("Title").Get<Label>();
    ui->_btnClose = ui.Find("Container/Sheet/Close");
    const auto head = body.Row("Head").Gap(20);
    ui->_leftBigImage = GameUi::Icon(head, "Picture", 130);
    const auto about = head.Column("About").Gap(6).Width(700);
    ui->_desc = about.Label("Description").FontSize(26).Width(700);
    ui->_timeCount = about.Countdown("TimeLeft");
    // The tabs are drawn smaller than they are laid out; the gap takes back the room they do not use.
    ui->_tabGrid = body.Row("Days").Gap(kTabGap);
    ui->_taskItemGrid = body.ScrollColumn("Tasks", kRowsHeight).Gap(6);
    // ScrollColumn gives back the content, to which rows are added; the view that scrolls it is
    // one node up. The track below is taken apart the same way.
    ui->_scrollView = UiNode(ui->_taskItemGrid, ui.Panel()).Up();
    ui->_scrollViewEffectClip = ClipsTo(ui->_scrollView, ui->_taskItemGrid);

    // The track is as wide in view as the shortest track, so that a week of few steps shows them all at once. The last
    // step shown apart stands clear of the track's last marker, whose score runs wider than the marker.
    const auto score = body.Row("ScoreArea").Gap(28);
    const auto total = score.Column("Total").Gap(2).Width(100);
    total.Image("Token", "Icon_Points", 64);
    ui->_labelCurScore = total.Number("Score").FontSize(32);
    ui->_goAnimEndPos = total;
    const auto track = score.Column("TrackColumn").Width(kTrackMinWidth).ScrollRow("Track", 240);
    ui->_mainDownScrollView = track.Up();
    ui->_scrollViewEffectClip_MainDown = ClipsTo(ui->_mainDownScrollView, track);
    const auto widget = track.Box("Steps", kTrackMinWidth, 230);
    ui->_mainScoreWidget = widget;
    ui->_mainScoreSlider = widget.ProgressBar("Bar", kTrackMinWidth, 26).At(0, -90);
    // The score already stands beside the track, so the bar's own label is switched off.
    ui->_mainScoreSlider->label->Object()->SetActive(false);
    ui->_progressGrid = widget.Row("Markers").Gap(0).At(0, 20);
    // The last step shown apart, as a goal: it is paid on the track, so it neither glows nor takes a tap.
    ui->_finalRewardItem = AddPart<SevenDayTask::UI_SDT_RewardItem>(score, "Final");
    // BuildScoreArea calls only SetInfo on this item, so both stay hidden as set here.
    ui->_finalRewardItem->_go_effect->SetActive(false);
    ui->_finalRewardItem->_sp_mask->SetActive(false);
    ui->_goAnimRoot = ui.Layer("Flying").Depth(10);
    // A hidden template: FlyTokens clones it and has to activate each clone.
    ui->_goAnimPrefab = UiNode(ui->_goAnimRoot).Image("Token", "Icon_Points", 56).Hidden();
    // Sits on the track's view, where BuildScoreArea looks it up for each new marker. It starts
    // disabled, which is the state CenterSelf expects and returns it to.
    const Ref<SevenDayTask::UICenterOnChild> centre = track.Up().Add<SevenDayTask::UICenterOnChild>();
    centre->scrollView = ui->_mainDownScrollView;
    centre->SetEnabled(false);
}

void UIPanel_SevenDayTask::InitPanel() {
    PopupUIBase::InitPanel();
    SetUIInfo(UITweenSpeed::Immediate, UICycleType::Cycle);
    SetMaskAction(&UIPanel_SevenDayTask::ClickCloseBtnEvent);
    _title->SetText(ScriptLocalization::Get("UI/Title/Event_7Day_Carnival"));
    _desc->SetText(ScriptLocalization::Get("UI/Desc/Event_7Day_Carnival"));
    MMUtils::SetBool(SevenDayTaskManager::Key_ShowedPanel, true);
}

// Opens the earliest day with a pip if that day is already past, else today. On day 4, pips on
// days 2 and 3 give 2, while a first pip on day 6 gives 4. The result is kept within 1 and the
// last day of the event, so today may lie beyond it.
int UIPanel_SevenDayTask::OpeningDay(int today, const std::vector<bool>& pips) {
    int lowest = 0;
    for (int i = 0; i < int(pips.size()) && lowest == 0; ++i) {
        if (pips[size_t(i)])
            lowest = i + 1;
    }
    const int day = lowest > 0 && lowest < today ? lowest : today;
    return std::clamp(day, 1, SevenDayTaskManager::TotalTaskContinueDay);
}

void UIPanel_SevenDayTask::OnRefresh() {
    const Ref<SevenDayTaskManager> week = Week();
    {
        const Random::KeptSequence kept;
        _leftBigImage->Show(kBigPicture);
    }
    const int today = week->Task_GetContinueDay();
    BuildTabs(today);
    std::vector<bool> pips;
    for (size_t i = 0; i < m_tabs.size(); ++i) {
        if (!m_tabs[i]->Object()->IsActiveSelf())
            continue;
        // BuildTabs hides only tabs at the end, so the pips gathered here run on from day 1
        // without a hole, as OpeningDay needs to turn an index into a day.
        pips.push_back(week->Task_GetDayPipState(int(i) + 1));
        m_tabs[i]->SetPip(pips.back());
    }
    // The day is settled from the pips above, before the login is reported. The rows and the score
    // area are built after the report, so they read whatever it changed.
    const int day = OpeningDay(today, pips);
    week->SatisfyAction_Login();
    SwitchTab(day);
    BuildScoreArea();
    // The clock reads from the first frame shown, not from the first tick a second later.
    _timeCount->SetText(TimeLeft());
}

// Uses the server's clock, the same one by which Update closes the panel.
std::string UIPanel_SevenDayTask::TimeLeft() {
    return UIGlobal::GetFormatTime_BySecond_ThreeUnit(Week()->Task_GetEndTime() - TimeSystem::ServerUtcNow());
}

// Tabs are made once and used again, so opening the panel a second time only fills them anew.
void UIPanel_SevenDayTask::BuildTabs(int today) {
    const int days = Week()->Task_GetAllTaskByDay().Count();
    for (int i = 0; i < days; ++i) {
        if (i >= int(m_tabs.size()))
            m_tabs.push_back(MakeFrom<UI_SubTab>(_tabPrefab, _tabGrid, Concat("Day", i + 1)));
        const Ref<UI_SubTab> tab = m_tabs[size_t(i)];
        tab->Object()->SetActive(true);
        tab->Object()->SetLocalScale(Vec3(kTabScale, kTabScale, 1));
        // The flag is true for days still to come: on day 3 it is set from tab 4 on.
        tab->SetInfo(i + 1, Format(ScriptLocalization::Get("Script/Login_Bonus_Day"), i + 1), i + 1 > today,
                     Bind(this, &UIPanel_SevenDayTask::SwitchTab));
    }
    // Spare tabs are hidden and not destroyed, which is why OnRefresh skips the inactive ones when
    // it collects pips.
    for (size_t i = size_t(days); i < m_tabs.size(); ++i)
        m_tabs[i]->Object()->SetActive(false);
}

void UIPanel_SevenDayTask::SwitchTab(int index) {
    m_day = index;
    std::vector<SevenDayTaskData*>* tasks = Week()->Task_GetTaskByDay(index);
    // An unknown day falls back to the empty list, so m_dayTasks is not null from here on.
    // BuildRows and RefreshPanel read it without a test, so they must not run before this method.
    m_dayTasks = tasks ? tasks : &m_empty;
    // Sorts the list the manager handed out, in place. Being stable, it keeps tasks of equal
    // priority in their order.
    std::ranges::stable_sort(*m_dayTasks, [](const SevenDayTaskData* a, const SevenDayTaskData* b) {
        return a->SortPriority() < b->SortPriority();
    });
    for (size_t i = 0; i < m_tabs.size(); ++i)
        m_tabs[i]->SetState(int(i) + 1 == index);
    BuildRows();
    // Another day starts from the top. RefreshPanel leaves this out, so a claim does not move the
    // list under the player.
    _scrollView->ResetPosition();
    _scrollViewEffectClip->RefreshAllSpriteRenderStack();
}

// The pool grows to the longest day seen: after a day of 8 tasks, a day of 5 fills the first five
// rows and hides three.
void UIPanel_SevenDayTask::BuildRows() {
    const Action<Vec3, int> fly = Bind(this, &UIPanel_SevenDayTask::FlyScoreAnim);
    const Action<> refresh = Bind(this, &UIPanel_SevenDayTask::RefreshPanel);
    for (size_t i = 0; i < m_dayTasks->size(); ++i) {
        if (i >= m_rows.size())
            m_rows.push_back(MakeFrom<UI_SDT_TaskItem>(_taskItemPrefab, _taskItemGrid, "Task"));
        const Ref<UI_SDT_TaskItem> row = m_rows[i];
        row->Object()->SetName(Concat("Task_", (*m_dayTasks)[i]->taskId));
        row->Object()->SetActive(true);
        row->SetInfo(int(i), (*m_dayTasks)[i], fly, refresh);
    }
    for (size_t i = m_dayTasks->size(); i < m_rows.size(); ++i)
        m_rows[i]->Object()->SetActive(false);
}

// Runs after a claim, from inside the row's own handler. It leaves the score alone, since that
// follows when the tokens land and call RefreshMainDown.
void UIPanel_SevenDayTask::RefreshPanel() {
    std::ranges::stable_sort(*m_dayTasks, [](const SevenDayTaskData* a, const SevenDayTaskData* b) {
        return a->SortPriority() < b->SortPriority();
    });
    BuildRows();
    _scrollViewEffectClip->RefreshAllSpriteRenderStack();
    // The claim may have been the last one open for the day, so its pip is asked for again. Days
    // count from 1 and tabs from 0.
    if (Lists::HasIndex(m_tabs, m_day - 1))
        m_tabs[size_t(m_day - 1)]->SetPip(Week()->Task_GetDayPipState(m_day));
}

// Expects the steps in rising order of score, as the loop stops at the first one not yet reached.
// No steps give an empty bar.
float UIPanel_SevenDayTask::CalcSlider(int curScore, const std::vector<SevenDayProgressData>& dataList) {
    if (dataList.empty())
        return 0;
    int reached = 0;
    int last = 0;
    float fraction = 0;
    for (const SevenDayProgressData& step : dataList) {
        if (curScore >= step.progressScore) {
            ++reached;
            last = step.progressScore;
            continue;
        }
        // Keeps a step whose score is not above the last one from dividing by zero or by a
        // negative number.
        if (step.progressScore - last >= 1)
            fraction = float(curScore - last) / float(step.progressScore - last);
        break;
    }
    const int n = int(dataList.size());
    // Needed for a single step above all: once it is reached the fraction is still 0, and the
    // formula below would show the bar as 0.02 full.
    if (reached == n)
        return 1;
    // From the first step on, this counts segments: the whole ones passed plus the part of the
    // current one. With steps at 10, 30 and 60 and a score of 45, two are reached and the fraction
    // is 0.5, so f is 1.5 and the bar fills to 1.5 * 0.98 / 2 + 0.02 = 0.755.
    const float f = reached == 0 ? fraction : fraction + float(reached - 1);
    // A single step has no segments between steps: its bar is the way to it.
    const float fill = n > 1 ? f * (1 - kBarStart) / float(n - 1) + kBarStart : kBarStart + (1 - kBarStart) * fraction;
    return std::clamp(fill, 0.0f, 1.0f);
}

// Turns a step's id, counted from 1, into the index of the marker to centre on. Id 12 gives 11,
// ids up to 5 give 4 and ids from 31 give 30, so the view rests near an end instead of chasing its
// last markers. A short track clamps further: with 3 markers, id 2 gives 2.
int UIPanel_SevenDayTask::CenteredPosition(int progressId, int markerCount) {
    const int wanted = progressId <= 5 ? 4 : progressId >= 31 ? 30 : progressId - 1;
    return std::clamp(wanted, 0, std::max(markerCount - 1, 0));
}

void UIPanel_SevenDayTask::BuildScoreArea() {
    const Ref<SevenDayTaskManager> week = Week();
    _labelCurScore->SetText(ToText(week->Task_GetCurScore()));
    const std::vector<SevenDayProgressData>& steps = week->Task_GeyProgressData();
    if (steps.empty())
        return;
    // A few steps still fill the least width, and more of them make the track longer so that it
    // scrolls.
    const float width = std::max(kStepWidth * float(steps.size()), kTrackMinWidth);
    _mainScoreWidget->GetComponent<Widget>()->SetSize({width, 230});
    // Each marker stands where the bar's fill reaches once its step is reached: the first at the start of the bar, the
    // last at its end, the others evenly between, as the fill goes. The bar stops half a marker and a margin short of
    // each end of the track, so that the first and the last stand whole on it with their scores, which run wider.
    const float bar = width - kMarkerWidth - 2 * kMarkerMargin;
    _mainScoreSlider->GetComponent<Widget>()->SetSize({bar, 26});
    const int count = int(steps.size());
    // With 5 steps and a bar of 1000, the spacing is 980 / 4 = 245 and the first marker stands at
    // 20 - 500 = -480, measured from the middle of the bar, which puts the last at 500, its end. A
    // single step goes straight to the end, as CalcSlider fills the bar towards it.
    const float spacing = count > 1 ? (1 - kBarStart) * bar / float(count - 1) : 0;
    const float firstAt = count > 1 ? kBarStart * bar - bar / 2 : bar / 2;
    // The row's gap runs from edge to edge, so a marker's width comes off the spacing. The row is
    // placed by its middle, halfway between the first and last markers: at 10 in the example
    // above.
    UiNode(_progressGrid)
        .Gap(spacing - kMarkerWidth)
        .At(firstAt + spacing * float(count - 1) / 2, _progressGrid->LocalPosition().y);
    _mainScoreSlider->SetValue(CalcSlider(week->Task_GetCurScore(), steps));
    _finalRewardItem->SetInfo(steps.back());
    const Action<> refresh = Bind(this, &UIPanel_SevenDayTask::RefreshMainDown);
    // -1 stands for none. Later steps overwrite earlier ones, so each ends as the furthest step of
    // its kind.
    int lastClaimable = -1, lastReceived = -1;
    for (size_t i = 0; i < steps.size(); ++i) {
        if (i >= m_markers.size()) {
            m_markers.push_back(
                MakeFrom<SevenDayTask::UI_SDT_RewardItem>(_rewardItemPrefab, _progressGrid, Concat("Step", i + 1)));
            // Without this CenterSelf would return at once.
            m_markers.back()->_centerOnChild = _mainDownScrollView->GetComponent<SevenDayTask::UICenterOnChild>();
        }
        const Ref<SevenDayTask::UI_SDT_RewardItem> marker = m_markers[i];
        marker->Object()->SetActive(true);
        marker->SetInfo(steps[i]);
        marker->RefreshInfo(steps[i], week->Task_GetCurScore(), week->Task_GetProgressReceived(), refresh);
        if (SevenDayTask::UI_SDT_RewardItem::CanReceive(steps[i], week->Task_GetCurScore(),
                                                        week->Task_GetProgressReceived()))
            lastClaimable = steps[i].progressId;
        if (SevenDayTask::UI_SDT_RewardItem::Received(steps[i], week->Task_GetProgressReceived()))
            lastReceived = steps[i].progressId;
    }
    for (size_t i = steps.size(); i < m_markers.size(); ++i)
        m_markers[i]->Object()->SetActive(false);
    // Back to the start first; with nothing claimable or received, the track stays there.
    _mainDownScrollView->ResetPosition();
    _scrollViewEffectClip_MainDown->RefreshAllSpriteRenderStack();
    // A reward waiting to be taken comes before the last one received.
    const int focus = lastClaimable >= 0 ? lastClaimable : lastReceived;
    if (focus >= 0)
        Center(CenteredPosition(focus, int(steps.size())));
}

void UIPanel_SevenDayTask::Center(int position) {
    // Also turns away position 0 when there are no markers.
    if (!Lists::HasIndex(m_markers, position))
        return;
    const Ref<SevenDayTask::UI_SDT_RewardItem> marker = m_markers[size_t(position)];
    // Once the markers just shown have their places.
    After(0, Bind(this, [marker] {
              if (marker)
                  marker->CenterSelf();
          }));
}

// The lighter counterpart of BuildScoreArea: it makes no markers, changes no sizes and does not
// reset the scroll, so that one must have run first. It runs as each token lands and after a step
// is paid.
void UIPanel_SevenDayTask::RefreshMainDown() {
    const Ref<SevenDayTaskManager> week = Week();
    const std::vector<SevenDayProgressData>& steps = week->Task_GeyProgressData();
    _labelCurScore->SetText(ToText(week->Task_GetCurScore()));
    _mainScoreSlider->SetValue(CalcSlider(week->Task_GetCurScore(), steps));
    const Action<> refresh = Bind(this, &UIPanel_SevenDayTask::RefreshMainDown);
    int lastClaimable = -1;
    // Bounded by both lists, as the markers may be fewer than the steps.
    for (size_t i = 0; i < steps.size() && i < m_markers.size(); ++i) {
        m_markers[i]->RefreshInfo(steps[i], week->Task_GetCurScore(), week->Task_GetProgressReceived(), refresh);
        if (SevenDayTask::UI_SDT_RewardItem::CanReceive(steps[i], week->Task_GetCurScore(),
                                                        week->Task_GetProgressReceived()))
            lastClaimable = steps[i].progressId;
    }
    // Moves only towards a reward that can be taken. With none left the track stays where the
    // player has it, without falling back to the last one received.
    if (lastClaimable >= 0)
        Center(CenteredPosition(lastClaimable, int(steps.size())));
}

// The number of tokens comes from FlyingTokens, so it need not equal the score gained.
void UIPanel_SevenDayTask::FlyScoreAnim(Vec3 startPos, int count) {
    StartRoutine(FlyTokens(startPos, FlyingTokens(count)));
}

Routine UIPanel_SevenDayTask::FlyTokens(Vec3 start, int amount) {
    for (int i = 0; i < amount; ++i) {
        // Asked on each turn, because the routine sleeps between tokens and the layer may be gone
        // when it wakes.
        if (!_goAnimRoot)
            co_return;
        const Ref<SceneObject> token = _goAnimPrefab->Clone(_goAnimRoot);
        token->SetActive(true);
        token->SetPosition(start);
        token->SetLocalScale(Vec3::One() * 0.5f);
        Tweens::ScaleTo(token, 1.0f, kTokenSeconds);
        // Moves in world space, since the row and the total lie under different parents.
        Tweens::MoveTo(token, _goAnimEndPos->Position(), kTokenSeconds, Space::World)
            .SetEase(Ease::Linear)
            .OnComplete(Bind(this, [this, token] {
                Destroy(token);
                // Reads the whole score from the manager instead of adding to it, so the first
                // token to land already shows the final number and the later ones change nothing.
                RefreshMainDown();
            }));
        co_await Seconds(kTokenGap);
    }
}

void UIPanel_SevenDayTask::Update() {
    // Runs every frame but goes on only once per second.
    if (!WholeSecondPassed(m_second))
        return;
    if (TimeSystem::ServerUtcNow() > Week()->Task_GetEndTime()) {
        // Closing may take longer than a second, so a panel already on its way out is not closed
        // again. The return also keeps a negative time off the clock.
        if (!IsClosing())
            ClickCloseBtnEvent();
        return;
    }
    _timeCount->SetText(TimeLeft());
}

// --- The day's pack ---

namespace {

// One reward of the pack in its row: the picture, and the count at its bottom right.
UiNode PackItem(Ref<SceneObject> row, const std::string& name) {
    // SetItem finds the parts by the names "Icon" and "Count", so these must stay. The box holds
    // no drawn icon yet; SetItem adds that component when it makes an item.
    const auto item = UiNode(row).Slot(name, kPackItemSize);
    item.Box("Icon", 96, 96);
    item.Number("Count").FontSize(26).Anchor(Side::BottomRight, -4, 2);
    return item;
}

} // namespace

void UIPanel_SevenDayPack::Build(PanelBuilder<UIPanel_SevenDayPack>& ui) {
    const auto body = ui.TitledDialog(&UIPanel_SevenDayPack::ClickCloseBtnEvent).Gap(12);
    ui->_label_header = ui.Find("Container").Find("Title").Get<Label>();
    ui->_label_body = body.Label("Body").FontSize(26);
    const auto show = body.Box("Show", 560, 220);
    ui->_drawnObjectIcon = GameUi::Icon(show, "Picture", 200);
    const auto off = show.Pill("Off").Anchor(Side::TopRight, 0, 0);
    ui->_ui_disCount = off;
    ui->lb_ui_disCount = off.Number("Text").FontSize(30);
    ui->_grid_itemRoot = body.Row("Items").Gap(10);
    ui->_prefab_item = PackItem(ui->_grid_itemRoot, "Item").Hidden();
    const auto time = body.Countdown("TimeLeft");
    ui->lb_ui_timeCount = time;
    // The node around the clock, kept so that SetTimeCount can hide the whole of it for a pack
    // without an end.
    ui->_ui_timeCount = time.Up();
    // The button starts without a word, as SetBuyButton writes the price or the sold-out text into
    // it.
    const auto buy = body.Button("Buy", "", &UIPanel_SevenDayPack::Buy, ButtonStyle::Orange);
    ui->_btn_buy = buy;
    ui->_label_price = buy.Get<Label>();
}

void UIPanel_SevenDayPack::InitPanel() {
    PopupUIBase::InitPanel();
    SetUIInfo(UITweenSpeed::Normal, UICycleType::Destory);
    SetMaskAction(&UIPanel_SevenDayPack::ClickCloseBtnEvent);
    // May be null, so the methods that use it test it first.
    m_data = UIPanelData.As<UIData_SevenDayTask>();
}

void UIPanel_SevenDayPack::OnRefresh() {
    if (!m_data)
        return;
    _label_header->SetText(m_data->Title);
    _label_body->SetText(m_data->Body);
    _label_body->Object()->SetActive(!m_data->Body.empty());
    SetDisCount(*m_data);
    SetItem(*m_data);
    SetTimeCount(*m_data);
    SetBuyButton(*m_data);
    ShowBigImage();
}

void UIPanel_SevenDayPack::SetDisCount(const UIData_SevenDayTask& data) {
    _ui_disCount->SetActive(!data.Off.empty());
    lb_ui_disCount->SetText(data.Off);
}

void UIPanel_SevenDayPack::SetItem(const UIData_SevenDayTask& data) {
    // Without billing info the row is simply empty: no rewards and no gems.
    const std::vector<GiftReward> rewards =
        data.BillingInfo ? data.BillingInfo->GiftRewards : std::vector<GiftReward>();
    const int gems = data.BillingInfo ? data.BillingInfo->NumberOfGems : 0;
    // The room of each item narrows as more come.
    if (data.AutoCalcGrid)
        _grid_itemRoot->GetComponent<Widget>()->flow.gap =
            kPackCellWidth - kPackCellShrink * float(rewards.size()) - kPackItemSize;
    // Grows the pool until index i exists, then switches the item on, so a hidden one comes back
    // into use.
    const auto item = [this](size_t i) {
        while (m_items.size() <= i) {
            // Made as the template is: a copy would keep the template's place, outside the row.
            const Ref<SceneObject> copy = PackItem(_grid_itemRoot, Concat("Item", m_items.size() + 1));
            const Ref<SceneObject> picture = copy->Find("Icon");
            // The icon is drawn in front of its own box, which serves as the widget it is ordered
            // by.
            picture->AddComponent<Component_Kivo_DrawnObjectIcon>()->m_drawInFrontOf = picture->GetComponent<Widget>();
            m_items.push_back(copy);
        }
        const Ref<SceneObject> object = m_items[i];
        object->SetActive(true);
        return object;
    };
    const auto fill = [](Ref<SceneObject> object, const std::string& name, int count) {
        const auto icon = object->GetComponentInChildren<Component_Kivo_DrawnObjectIcon>();
        const Random::KeptSequence kept;
        if (icon->PrefabNameOfDrawnObject() != name)
            icon->Show(name);
        object->Find("Count")->GetComponent<Label>()->SetText(Concat("x", count));
    };
    for (size_t i = 0; i < rewards.size(); ++i)
        fill(item(i), UIGlobal::GetGiftRewardShowPrefabName(rewards[i].name), rewards[i].num);
    // Spare items are hidden before the gems are added, because the gems take the place just after
    // the rewards. With 4 items in the pool and 2 rewards, the third and fourth are hidden and the
    // third is then switched on again for the gems.
    try {
        for (size_t i = rewards.size(); i < m_items.size(); ++i)
            m_items[i]->SetActive(false);
        if (gems > 0)
            fill(item(rewards.size()), UIGlobal::GetCurrencyPrefabByCurrencyID(CurrencyID::Premium), gems);
    } catch (const std::exception& error) {
        Log::Warning(Concat("[UIPanel_SevenDayPack] SetItem Error! ", error.what()));
    }
}

void UIPanel_SevenDayPack::SetTimeCount(const UIData_SevenDayTask& data) {
    _ui_timeCount->SetActive(data.HasEndTime);
    // The clock reads from the first frame shown, not from the first tick a second later.
    if (data.HasEndTime)
        lb_ui_timeCount->SetText(UIGlobal::GetFormatTime_BySecond_ThreeUnit(data.EndTime - DateTime::UtcNow()));
}

// The flag is kept under the pack's SaveID, the key Buy sets once the purchase goes through.
// Without data or billing info it is false.
bool UIPanel_SevenDayPack::Bought() const {
    return m_data && m_data->BillingInfo &&
           CampKeys::GetBool(m_data->BillingInfo->SaveID, false, CampKeys::From::KeyValueStore);
}

// Once the pack is bought it stays sold out, whatever price arrives after.
void UIPanel_SevenDayPack::SetBuyButton(const UIData_SevenDayTask& data) {
    _btn_buy->SetActive(true);
    const int payId = data.BillingInfo ? Parse::Int(data.BillingInfo->VantelID).value_or(0) : 0;
    if (payId <= 0) {
        _label_price->SetText("???");
        return;
    }
    CumulativePaymentManager::TryShowCumulativePoint(_btn_buy, data.BillingInfo->SaveID);
    if (Bought()) {
        _label_price->SetText(ScriptLocalization::Get("sell out"));
        return;
    }
    // Holds the place until the price arrives, which may be after this method has returned.
    _label_price->SetText("???");
    BillingSystemBase::AddToPriceInfoWaitSearchList(
        payId,
        Bind(this,
             [this](BillingPriceInfo price) {
                 _label_price->SetText(Bought() ? ScriptLocalization::Get("sell out") : price.Price);
             }),
        true);
}

void UIPanel_SevenDayPack::Buy() {
    if (!m_data || !m_data->BillingInfo || Bought() || Parse::Int(m_data->BillingInfo->VantelID).value_or(0) <= 0)
        return;
    // The callback keeps its own share of the data, so it stays alive until the purchase is
    // answered.
    const Shared<UIData_SevenDayTask> data = m_data;
    Billing::TryMakePurchase(data->BillingInfo, Bind(this, [this, data](auto&&...) {
                                 // Set before the callback, so anything that it refreshes already
                                 // finds the pack bought.
                                 CampKeys::SetBool(data->BillingInfo->SaveID, true);
                                 if (data->PayCallBack)
                                     data->PayCallBack();
                                 UIManager::Instance()->HideUI(Ref<Oxa::UI::UIBase>(this));
                             }));
}

void UIPanel_SevenDayPack::ShowBigImage() {
    // Without a picture's name the icon is left as it is.
    if (!m_data || m_data->BigImageItemName.empty())
        return;
    const Random::KeptSequence kept;
    if (_drawnObjectIcon->PrefabNameOfDrawnObject() != m_data->BigImageItemName)
        _drawnObjectIcon->Show(m_data->BigImageItemName);
}

void UIPanel_SevenDayPack::Update() {
    m_second += Time::Delta();
    if (m_second <= 1)
        return;
    // The first tick comes a little over a second after the panel opens, and the count then starts
    // again from zero.
    OnUpdatePer1s();
    m_second = 0;
}

void UIPanel_SevenDayPack::OnUpdatePer1s() {
    const DateTime now = DateTime::UtcNow();
    // Without data the end is taken as now, so the panel does not count as expired and the clock
    // shows no time left.
    const DateTime end = m_data ? m_data->EndTime : now;
    if (end < now) {
        // Cleared first, so the close that follows runs with the quit confirmation switched off.
        if (m_data)
            m_data->HasQuitConfirm = false;
        if (!IsClosing())
            ClickCloseBtnEvent();
        return;
    }
    lb_ui_timeCount->SetText(UIGlobal::GetFormatTime_BySecond_ThreeUnit(end - now));
}
