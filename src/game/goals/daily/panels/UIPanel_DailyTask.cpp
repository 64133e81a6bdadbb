/*
 * Draws the day's goals as rows and the reward circle as five steps, and turns taps into claims,
 * purchases or a trip to where the goal is done. RefreshInfo fetches the state through UIHelper
 * and hands the same filtered goals to the circle and the rows; each SetInfo then sets what is
 * visible and stores the callbacks. After a claim the panel refreshes as a whole, since one goal
 * can change the state of the circle too. Update follows the countdown, and once the day is over
 * it reloads the goals and closes the panel.
 */
#include "game/goals/daily/panels/UIPanel_DailyTask.h"

#include "game/backend/config/RemoteConfig.h"
#include "game/backend/config/RemoteConfigSystem.h"
#include "game/core/data/CurrencyID.h"
#include "game/core/data/GiftReward.h"
#include "game/core/play/PlayState.h"
#include "game/core/time/SecondTick.h"
#include "game/core/time/TimeSystem.h"
#include "game/economy/currency/Currencies.h"
#include "game/economy/gifts/FreshmanRewardSystem.h"
#include "game/economy/gifts/LoginRewardSystem.h"
#include "game/economy/rewards/RewardItem.h"
#include "game/economy/shop/UberShopSystem.h"
#include "game/economy/spend/Purchases.h"
#include "game/events/collections/CollectCardSystem_Tumlins.h"
#include "game/goals/actions/GameActionTypeID.h"
#include "game/goals/daily/DailyGoalDefinition.h"
#include "game/goals/daily/DailyGoals.h"
#include "game/goals/daily/DailyGoalsManager.h"
#include "game/goals/daily/UIHelper.h"
#include "game/hud/controller/CommonUISystem.h"
#include "game/hud/controller/Hud.h"
#include "game/hud/panel/HudParts.h"
#include "game/hud/panel/UIPanel_MainPanel.h"
#include "game/level/LevelManager.h"
#include "game/sdk/bridge/ZentaSdk.h"
#include "game/ui/framework/PopupUIBase.h"
#include "game/ui/framework/UIEnums.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/helpers/UIGlobal.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/ui/widgets/Component_Kivo_DrawnObjectIcon.h"
#include "game/ui/widgets/GameUi.h"

namespace {

constexpr float kClaimedAlpha = 0.7f;
constexpr int kCircleSteps = 5;

// Two claims mean bought again, one means the free claim was made, none means still to come.
// Today's step with no claim depends on the goals: all done makes it TodayCanCollectFree,
// otherwise TodayNotFinish.
DailyTaskRewardType StateOf(const DailyGoalPermanentReward& step, bool allGoalsDone) {
    using enum DailyTaskRewardType;
    if (step.m_receivedTimes >= 2)
        return step.m_today ? TodayCollectedAndBought : FinishedAndBought;
    if (step.m_receivedTimes == 1)
        return step.m_today ? TodayCollectedAndNotBuy : FinishedAndNotBuy;
    return !step.m_today ? NotStart : allGoalsDone ? TodayCanCollectFree : TodayNotFinish;
}

// The centre of the widget on screen, passed along with a claim as the position at which the
// reward is received.
Vec3 ScreenPositionOf(Ref<SceneObject> widget) {
    return widget->GetComponent<Widget>()->ScreenRect().Center();
}

// Runs as a callback of TryExecuteWithServerTime, and opens nothing when there are no ad offers or
// login rewards are unavailable.
void OpenAdTasks() {
    if (!RemoteConfig::TryGetADShopDict().empty() && LoginRewardSystem::IsAvailable())
        UIManager::Instance()->OpenUIPanel(MakeShared<UIPanelData_DailyActivity>(true, 1), UIShowLayer::Normal,
                                           ShowUIType::RemoveAll);
}

} // namespace

REGISTER_PANEL("Kivo/UIPanel_DailyTask", UIPanel_DailyTask);
REGISTER_PANEL("Kivo/UI_DailyTask_Task", UI_DailyTask_Task);

void UI_DailyTask_Reward::Build(PanelBuilder<UI_DailyTask_Reward>& ui) {
    const auto self = ui.Panel();
    ui.Size(228, 226);
    // The click reads m_rewardName when it happens, so it shows the reward of the latest SetInfo.
    const auto slot =
        ui.Slot("Slot", 140).At(0, 40).OnClick([self] { UIGlobal::ShowDrawnObjectInfoWindow(self->m_rewardName); });
    ui->lightContainer = slot.Image("Today", "Hud_RoundGold", 134);
    ui->canCollectedParticle = HudParts::Rays(slot, "Rays", 250);
    ui->m_icon = GameUi::Icon(slot, "Icon", 104);
    ui->m_count = slot.Number("Count").FontSize(30).Anchor(Side::BottomRight, -6, 2);
    ui->finishCheckIcon = ui.Image("Check", "Icon_Check", 64).At(0, -70);
    ui->lbl_Counts_Progress = ui.Label("Progress").At(0, -70);
    // Shared by the free and the priced button, of which SetInfo shows at most one. It looks up
    // collectCB on each tap, so a refresh can replace the callback without rebuilding the buttons.
    const auto collect = [self] { self->collectCB(ScreenPositionOf(self->Object())); };
    ui->btn_Collect = ui.Button("ClaimStep", "Script/RV_ClaimButton", collect).Scale(0.7f).At(0, -72);
    ui->m_claimAgain = ui.PriceButton("ClaimAgain", collect).Scale(0.66f).At(0, -72);
}

void UI_DailyTask_Reward::SetInfo(const GiftReward& giftReward, DailyTaskRewardType taskType, int gemsCost,
                                  const std::string& progress, Action<Vec3> collect) {
    using enum DailyTaskRewardType;
    const bool spent = taskType == TodayCollectedAndBought || taskType == FinishedAndBought;
    collectCB = std::move(collect);
    m_rewardName = UIGlobal::GetGiftRewardShowPrefabName(giftReward.name);
    m_icon->Show(m_rewardName);
    m_icon->GetComponent<Widget>()->SetAlpha(spent ? kClaimedAlpha : 1);
    m_count->SetText(UIGlobal::GetGiftRewardShowCount(giftReward.name, giftReward.num));
    // Relies on the order of DailyTaskRewardType: the four states of today's step come first and
    // end with TodayCollectedAndBought. A new or moved value has to respect that.
    lightContainer->SetActive(taskType <= TodayCollectedAndBought);
    // The rays mark only today's step. An earlier one that can still be bought again gets its
    // button without them.
    canCollectedParticle->SetActive(taskType == TodayCanCollectFree || taskType == TodayCollectedAndNotBuy);
    finishCheckIcon->SetActive(spent);
    // The progress text shares its place with the check mark; it is emptied in all states but
    // TodayNotFinish, so the two never overlap.
    lbl_Counts_Progress->SetText(taskType == TodayNotFinish ? progress : "");
    btn_Collect->Object()->SetActive(taskType == TodayCanCollectFree);
    m_claimAgain->Object()->SetActive(taskType == TodayCollectedAndNotBuy || taskType == FinishedAndNotBuy);
    m_claimAgain->SetCaption(ScriptLocalization::Get("Script/ClaimAgain"));
    GameUi::SetPrice(m_claimAgain, CurrencyID::Premium, gemsCost);
}

void UI_DailyTask_Task::Build(PanelBuilder<UI_DailyTask_Task>& ui) {
    const auto self = ui.Panel();
    const auto row = ui.FitContent().Card("Task").AsRow().Padding(24, 12);
    ui->taskContainer = row;
    ui->m_taskIcon = GameUi::Icon(row, "Icon", 96);
    const auto middle = row.Column("Middle").Width(520).Gap(6);
    ui->lbl_Task = middle.Text("", "Description").FontSize(30);
    ui->m_progress = middle.ProgressBar("Progress", 440, 36);
    row.Label("Reward", ScriptLocalization::Get("Dialogs/Level_UI_Reward") + ":").FontSize(26);
    const auto reward = row.Box("Prize", 88, 88);
    ui->m_rewardIcon = GameUi::Icon(reward, "RewardIcon", 84);
    ui->m_rewardCount = reward.Number("Count").FontSize(28).Anchor(Side::BottomRight, 12, -6);
    const auto action = row.Box("Action", 250, 100);
    ui->btn_Search =
        action.Button("Go", "Script/DailyTask_Go", [self] { self->searchCB(); }, ButtonStyle::Blue).Scale(0.8f);
    ui->btn_Complete = action
                           .Button("ClaimTask", "Script/RV_Progess_ClaimButton",
                                   [self] { self->collectCB(ScreenPositionOf(self->btn_Complete)); })
                           .Scale(0.8f);
    ui->taskCheckIcon = action.Image("Check", "Icon_Check", 76);
}

// The goal needs a definition with a Reward1, as both are dereferenced; RefreshInfo passes only
// goals that have a reward.
void UI_DailyTask_Task::SetInfo(DailyGoals& goal, Action<> search, Action<Vec3> collect) {
    const DailyGoalDefinition& definition = *goal.GoalDefinition();
    searchCB = std::move(search);
    collectCB = std::move(collect);
    m_taskIcon->Show(UIGlobal::GetGiftRewardShowPrefabName(definition.IconPrefab));
    lbl_Task->SetText(Text::Replace(ScriptLocalization::Get(definition.KeyDec), "{0}", ToText(definition.Count)));
    // An open goal at 3 of 10 fills the bar to 0.3; a complete one shows it full whatever its
    // count says.
    m_progress->SetValue(goal.Complete() ? 1 : Math::InverseLerp(0, definition.Count, goal.TimesDoneSoFar));
    m_progress->label->SetText(Format("{0}/{1}", goal.TimesDoneSoFar, definition.Count));

    std::string reward;
    // The row shows the pack that replaces the defined one. When no change is needed, the defined
    // name is used.
    if (!CollectCardSystem_Tumlins::Instance()->NeedChangeCardPackageItem(definition.Reward1->prefabName, reward))
        reward = definition.Reward1->prefabName;
    m_rewardIcon->Show(UIGlobal::GetGiftRewardShowPrefabName(reward));
    m_rewardCount->SetText(UIGlobal::GetGiftRewardShowCount(reward, definition.Reward1->num));
    // An open goal offers Go, a complete one Claim, and a claimed one shows the check mark on a
    // faded row.
    btn_Search->SetActive(!goal.Complete());
    btn_Complete->SetActive(goal.Complete() && !goal.m_received);
    taskCheckIcon->SetActive(goal.m_received);
    taskContainer->SetAlpha(goal.m_received ? kClaimedAlpha : 1);
}

void UIPanel_DailyTask::Build(PanelBuilder<UIPanel_DailyTask>& ui) {
    const auto body =
        ui.Dialog("Script/DailyTask", &UIPanel_DailyTask::ClickCloseBtnEvent, Theme::kWideDialogWidth).Gap(10);
    const auto header = body.Row("Header");
    ui->lbl_CountDownTip = header.Label("Caption").FontSize(30);
    ui->lbl_timeCountDown = header.Countdown("TimeLeft");
    header.IconButton(
        "Help", "Icon_Info", [] { Hud::ShowNotice("Script/DailyGoal_Title", "Script/DailyGoal_Content"); }, 68);
    const auto circle = body.Row("Circle").Gap(12);
    // The step widgets are created once here and reused by each refresh, which addresses them by
    // index; kCircleSteps is therefore also the limit in RefreshCircle.
    for (int step = 1; step <= kCircleSteps; ++step)
        ui->dailyTask_Rewards.push_back(AddPart<UI_DailyTask_Reward>(circle, "Step" + ToText(step)));
    ui->uiTable = body.ScrollColumn("Tasks", 440).Gap(8);
}

void UIPanel_DailyTask::InitPanel() {
    PopupUIBase::InitPanel();
    SetUIInfo(UITweenSpeed::Slow, UICycleType::Destory);
}

// Brings the HUD's daily task button back in a home area and hides it elsewhere.
void UIPanel_DailyTask::OnRemove() {
    CommonUISystem::MainPanel()->ShowOrHideDailyTask(PlayState::InAHomeArea());
}

// Works once per second, and not while closing, so the reload below does not repeat during the
// closing animation.
void UIPanel_DailyTask::Update() {
    if (!WholeSecondPassed(timer) || IsClosing())
        return;
    // Zero is still shown; only a negative value means the refresh time has passed, so that Reload
    // finds a new date and picks new goals.
    if (RefreshCountdown() >= 0)
        return;
    DailyGoalsManager::Instance()->Reload();
    ClickCloseBtnEvent();
}

int UIPanel_DailyTask::RefreshCountdown() {
    const int secondsLeft = UIHelper::GetDailyObjectivesRefreshTimeStamp().SecondsLeft();
    lbl_timeCountDown->SetText(UIGlobal::GetFormatTime(secondsLeft, 2));
    return secondsLeft;
}

void UIPanel_DailyTask::RefreshInfo() {
    // The text's placeholder for the time is emptied, because the countdown has a label of its own
    // beside it.
    lbl_CountDownTip->SetText(
        Text::Replace(ScriptLocalization::Get("Script/Daily_Quest _Giver_UI_TimeLeft"), "{0}", ""));
    RefreshCountdown();
    // Goals without a reward are left out here, so they get no row and are not required for the
    // day's step of the circle either.
    const auto goals =
        Lists::Where(UIHelper::GetDailyObjectivesTask(), [](const auto& goal) { return goal->HasReward(); });
    RefreshCircle(goals);
    RefreshRows(goals);
}

// The step of the day opens when all shown goals are complete, claimed or not: with 2 of 3 done it
// reads 2/3 and stays closed.
void UIPanel_DailyTask::RefreshCircle(const std::vector<Shared<DailyGoals>>& goals) {
    const int done = Lists::CountIf(goals, [](const auto& goal) { return goal->Complete(); });
    const auto steps = UIHelper::GetDailyObjectivesRewards();
    // Bounded by both the steps and the widgets, so a circle of another length does not index past
    // either.
    for (int i = 0; i < std::min(Lists::Count(steps), kCircleSteps); ++i) {
        const DailyTaskRewardType state = StateOf(steps[i], done == Lists::Count(goals));
        dailyTask_Rewards[i]->SetInfo({steps[i].item->prefabName, steps[i].item->num}, state, steps[i].m_gemsToAgain,
                                      Format("[983A07]{0}/{1}[-]", done, goals.size()),
                                      Bind(this, [=, this](Vec3 position) { ClaimStep(i, state, position); }));
    }
}

// The buttons appear only for the free claim and for buying again, so any state but
// TodayCanCollectFree leads to the purchase. If the player can't afford it, nothing is bought and
// the refresh redraws the same state.
void UIPanel_DailyTask::ClaimStep(int index, DailyTaskRewardType state, Vec3 position) {
    const int price = UIHelper::GetDailyObjectivesRewards().at(index).m_gemsToAgain;
    if (state == DailyTaskRewardType::TodayCanCollectFree) {
        UIHelper::FinishCompleteDaily(position);
    } else if (Currencies::CanAffordOrTip(CurrencyID::Premium, price)) {
        Purchases::BuyDailyStepAgain(index, position);
    }
    RefreshInfo();
}

// Takes the list by value, as it sorts it for display. The prefixes build the order: "0-" puts
// claimable goals first, "Z-" claimed ones last, and open goals sort by their bare id. This holds
// while those ids sort between the two prefixes.
void UIPanel_DailyTask::RefreshRows(std::vector<Shared<DailyGoals>> goals) {
    Lists::SortBy(goals, [](const auto& goal) {
        return (goal->m_received ? "Z-" : goal->Complete() ? "0-" : "") + goal->GoalID;
    });
    // Existing rows are reused. Surplus ones are destroyed before their reference is dropped, and
    // missing ones are created below, so rows and goals match one to one.
    for (; taskItemList.size() > goals.size(); taskItemList.pop_back())
        Destroy(taskItemList.back()->Object());
    while (taskItemList.size() < goals.size())
        taskItemList.push_back(
            Templates::Instantiate("KIVO/UI_DailyTask_Task", uiTable)->GetComponent<UI_DailyTask_Task>());
    for (size_t i = 0; i < goals.size(); ++i) {
        // The callbacks hold the shared pointer itself, so the goal stays alive even if the
        // manager replaces its list while the row is shown.
        const auto goal = goals[i];
        taskItemList[i]->SetInfo(*goal, Bind(this, [this, goal] { GoTo(goal->GoalType()); }),
                                 Bind(this, [this, goal](Vec3 position) {
                                     // The result is not needed: the refresh shows the goal's
                                     // actual state whether the claim was accepted or not.
                                     UIHelper::FinishObjectivesTask(goal->GoalID, position);
                                     RefreshInfo();
                                 }));
    }
}

// An action whose place can't be reached now also gives false, such as CompleteLevel outside a
// home area or WatchAD for a freshman.
bool GoToTaskPlace(GameActionTypeID action) {
    using enum GameActionTypeID;
    if (action == CompleteLevel && PlayState::InAHomeArea()) {
        LevelManager::ShowLevelPanel();
    } else if (action == WatchAD && !FreshmanRewardSystem::Instance()->IsFreshman()) {
        // True is returned once the request is made, even if OpenAdTasks then opens nothing.
        TimeSystem::TryExecuteWithServerTime(OpenAdTasks);
    } else if ((action == ShopShopping || DailyGoalsManager::IsSpendActionTypeID(action)) && PlayState::InAHomeArea()) {
        UberShopSystem::OpenUberShop();
    } else if (action == VisitOthers || action == GiveGifts) {
        // Counts as handled even without a main panel; only the arrow is left out.
        if (const Ref<UIPanel_MainPanel> hud = CommonUISystem::MainPanel())
            hud->ShowFriendBtnArrow();
    } else {
        return false;
    }
    return true;
}

// Closes the panel before opening the destination, and ignores a second tap while it is closing.
// Actions without a branch here just close it.
void UIPanel_DailyTask::GoTo(GameActionTypeID action) {
    using enum GameActionTypeID;
    if (IsClosing())
        return;
    ClickCloseBtnEvent();
    if (GoToTaskPlace(action))
        return;
    if (action == FollowFB) {
        ZentaSdk::Instance()->OpenUrl(RemoteConfigSystem::GetRemoteConfig("social_page_url"));
        // No event reports this action, so it is counted by hand as the page is opened.
        DailyGoalsManager::Instance()->RegistActionSatisfyOnce(FollowFB);
    } else if (action == CompleteFarmPanel || action == CompleteDivoShip) {
        // Hiding comes first, since it would otherwise take the newly shown panel away as well.
        UIManager::Instance()->HideAllUI();
        Hud::Show(action == CompleteFarmPanel ? "KIVO/UIPanel_FarmPanel" : "KIVO/UIPanel_DivoShipBattlePassPanel",
                  UIShowLayer::Normal);
    }
}
