/*
 * Runs the goal slots of the HUD, the panel that explains a goal, the to-win card and the home
 * star tally. The slot whose panel is open is kept as one index in CommonUISystem, and taps,
 * feedback and goal changes go through it. Progress and completion arrive as calls with a slot
 * index and run on as routines that wait before touching the HUD. Much can change during such a
 * wait, so the routines look up the slot, level and area again after it. Feedback is handed to
 * UIManager as an action instead of being shown directly.
 */
#include "game/hud/area/InLevel_UIEventHandler.h"

#include "game/core/play/GameStateID.h"
#include "game/core/play/PlayState.h"
#include "game/goals/level/Goal.h"
#include "game/goals/level/GoalManager.h"
#include "game/goals/level/panels/UI_GoalContainer.h"
#include "game/goals/level/panels/UI_GoalInfo.h"
#include "game/hud/controller/CommonUISystem.h"
#include "game/hud/panel/UIPanel_MainPanel.h"
#include "game/level/LevelDataManager.h"
#include "game/level/LevelStates.h"
#include "game/level/PlayLevel.h"
#include "game/level/panels/Component_ToWinPanel.h"
#include "game/presentation/animation/Tween.h"
#include "game/presentation/audio/AudioManager.h"
#include "game/ui/dialogs/ModalGenericDefinitions.h"
#include "game/ui/framework/UIEnums.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/world/definitions/MatchObjectDefinition.h"
#include "game/world/fog/Component_FogArea.h"
#include "game/world/globals/Globals.h"
#include "game/world/info/panels/GoalFog_InfoPanel.h"

namespace {

// Serves two waits: from a goal's step to its progress note, and from the completion feedback to
// the drop of its reward.
constexpr float kFeedbackDelay = 1.5f;

Ref<UI_GoalContainer> GoalSlots() {
    return CommonUISystem::MainPanel()->GoalContainer;
}

// Returned by reference so that callers can assign through it. The value k_NO_ACTIVE_GOAL_PANEL
// stands for a closed panel.
int& OpenGoalIndex() {
    return CommonUISystem::Instance()->m_activeGoalInfoPanel;
}

// None for a slot without a goal.
Shared<Goal> GoalInSlot(int index) {
    // The list is fetched on every call, so an index means whichever goal holds the slot now, not
    // the one it held earlier.
    const auto goals = GoalManager::StarGoals();
    return Lists::HasIndex(goals, index) ? goals[index] : nullptr;
}

// The to-win card reaches down over the first goal's row, where that goal's notes appear: a note takes its place.
void MakeRoomForNote(Ref<Component_Kivo_GoalProgressPopup> note) {
    const auto card = CommonUISystem::MainPanel()->ToWinPanel;
    if (card->IsShowing() && card->Area().Overlaps(note->Area()))
        card->Hide();
}

} // namespace

void InLevel_UIEventHandler::InitGoalProgressPopups() {
    for (const auto& popup : GoalSlots()->GoalProgressPopups)
        popup->Hide();
}

void InLevel_UIEventHandler::GoalSlotTapped(int index) {
    const auto goal = GoalInSlot(index);
    if (!goal)
        return;
    // Once the last goal of a chain is complete there is no next goal to move on to, so the tap
    // ends here.
    const auto chain = PlayLevel::CurrentLevelData()->GoalChain(goal->ChainID);
    if (!chain.empty() && chain.back()->Complete())
        return;
    if (goal->Complete()) {
        // OnNextQuestClick takes no index and finds its goal through the open index, so the slot
        // is stored first. That call resets the index again when it hides the panel.
        OpenGoalIndex() = index;
        return OnNextQuestClick();
    }
    if (GoalSlots()->GoalButtons_Full[index]->IsActiveInHierarchy())
        GoalManager::SetGoalButtonState(index, goal);
    ToggleGoalInfoPanel(index);
}

void InLevel_UIEventHandler::ToggleGoalInfoPanel(int index) {
    // With slot 1 open, a tap on slot 1 gives opens = false: the index is cleared and the panel
    // goes. A tap on slot 2 gives opens = true: the panel stays active and is filled with the new
    // goal's text.
    const bool opens = index != OpenGoalIndex();
    OpenGoalIndex() = opens ? index : CommonUISystem::k_NO_ACTIVE_GOAL_PANEL;
    if (opens) {
        // The to-win card and the goal panel exclude each other; ShowToWinInfoPanel does the same
        // the other way round.
        HideToWinInfoPanel();
        GoalManager::SetGoalInfoPanelTextAndState(index);
    }
    GoalSlots()->goalInfoPanel->Universal_Goals_InfoPanel->SetActive(opens);
}

void InLevel_UIEventHandler::ShowGoalInfoPanel(int index) {
    // Toggling the slot that is already open would close it, so that case is left alone.
    if (index != OpenGoalIndex())
        ToggleGoalInfoPanel(index);
}

void InLevel_UIEventHandler::HideGoalInfoPanel() {
    GoalSlots()->goalInfoPanel->Universal_Goals_InfoPanel->SetActive(false);
    OpenGoalIndex() = CommonUISystem::k_NO_ACTIVE_GOAL_PANEL;
}

// The result tells the caller whether a panel was open to be closed.
bool InLevel_UIEventHandler::CloseGoalInfoPanel() {
    if (OpenGoalIndex() == CommonUISystem::k_NO_ACTIVE_GOAL_PANEL)
        return false;
    HideGoalInfoPanel();
    return true;
}

void InLevel_UIEventHandler::GoalInfoPanelClicked() {
    HideGoalInfoPanel();
}

void InLevel_UIEventHandler::OnNextQuestClick() {
    // With an empty slot or an unfinished goal nothing advances, and the call just closes the
    // panel.
    if (const auto goal = GoalInSlot(OpenGoalIndex()); goal && goal->Complete()) {
        AudioManager::Play(AudioManager::SFX_ShortCelebration_1);
        // The order matters: the level may first switch to the next goals of its chains, then the
        // manager refreshes its active goals, and the list read below is the refreshed one.
        PlayLevel::CurrentLevelData()->TryUpdateActiveGoalSetIfChainsExist();
        GoalManager::RefreshActiveGoals();
        GoalManager::HomeLoaded_RefreshHaveObjectGoals();
        const auto goals = GoalManager::StarGoals();
        // Stops at the shorter of the two lists: five goals with three slot buttons update slots 0
        // to 2.
        for (int i = 0; i < Lists::Count(goals) && SupportsGoal(i); ++i)
            GoalManager::SetGoalButtonState(i, goals[i]);
    }
    // Comes after the goal lookup above, since hiding clears the index that the lookup depends on.
    HideGoalInfoPanel();
    GoalManager::DragonPowerChanged();
}

void InLevel_UIEventHandler::AdSkipGoal() {
    // Skipping is for levels; in a home area, or with no goal panel open, the call does nothing.
    if (const auto goal = GoalInSlot(OpenGoalIndex()); goal && !PlayState::InAHomeArea())
        goal->Skip();
}

void InLevel_UIEventHandler::TryShowFogGoalInfoPanel(Ref<Component_FogArea> fogArea) {
    const auto goal = fogArea->m_fogGoal;
    UIManager::Instance()->OpenUIPanel(MakeShared<ModalDefinition_GoalFogInfo>(
        goal->m_countLabelText, goal->Text(), ScriptLocalization::Get("UI/Challenge/TumlinPower")));
}

void InLevel_UIEventHandler::ToWinGoal_InfoPanelToggle() {
    if (CommonUISystem::MainPanel()->ToWinPanel->IsShowing())
        HideToWinInfoPanel();
    else
        ShowToWinInfoPanel();
}

void InLevel_UIEventHandler::ShowToWinInfoPanel() {
    HideGoalInfoPanel();
    CommonUISystem::MainPanel()->ToWinPanel->Show();
}

void InLevel_UIEventHandler::HideToWinInfoPanel() {
    CommonUISystem::MainPanel()->ToWinPanel->Hide();
}

bool InLevel_UIEventHandler::SupportsGoal(int goalUIIndex) const {
    return Lists::HasIndex(GoalSlots()->GoalButtons_Empty, goalUIIndex);
}

void InLevel_UIEventHandler::GoalProgressedButNotComplete(int uiIndex, bool playProgressFeedback,
                                                          const Shared<Goal>& goal) {
    // Steps that come together, as healed cells do, share one note.
    const std::string name = "GoalProgress" + ToText(uiIndex);
    // The slot index is part of the routine's name, so a waiting note in slot 0 holds back further
    // ones for slot 0 but not for slot 1.
    if (playProgressFeedback && SupportsGoal(uiIndex) && !Routines::IsRunning(this, name))
        StartRoutine(PlayGoalProgress(uiIndex, goal), name);
}

// The goal is taken by value because the routine goes on after its caller has returned, when a
// reference could dangle.
Routine InLevel_UIEventHandler::PlayGoalProgress(int uiIndex, Shared<Goal> goal) {
    co_await Seconds(kFeedbackDelay);
    // A goal completed during the wait gets its feedback from PlayGoalCompletion, so the progress
    // note is dropped.
    if (goal && !goal->Complete())
        ShowGoalFeedback(uiIndex, goal, false);
}

void InLevel_UIEventHandler::CompleteGoal(int uiIndex, const Shared<Goal>& goal, float delay) {
    if (!goal || !SupportsGoal(uiIndex))
        return;
    // Both routines start now and run side by side. With a delay of 1 the completion shows after 1
    // second and the stars are counted again after 2.
    StartRoutine(PlayGoalCompletion(uiIndex, goal, delay));
    StartRoutine(Event_RetallyTotalStarCount(2 * delay));
}

Routine InLevel_UIEventHandler::PlayGoalCompletion(int uiIndex, Shared<Goal> goal, float delay) {
    // The player may have moved the slot on to the next goal in the meantime.
    const auto stillInSlot = [&] {
        // Reads the active level without a null check, so inItsArea must have been confirmed since
        // the last wait.
        return GoalInSlot(uiIndex) == goal && PlayLevel::ActiveLevel()->State() != LevelStateID::Complete;
    };
    // An area left while this waits has no board and no slots any more, and its HUD goes with it; the reward stays
    // owed, and drops when the goal's area is played again.
    std::string area;
    bool rewarded = false;
    if (const Shared<Level> level = PlayLevel::ActiveLevel()) {
        area = level->ID;
        // Settled before the first wait, while the level that defines the reward is known to be
        // there.
        rewarded = level->Data && !level->Data->GoalRewardPrefab().empty();
    } else {
        co_return;
    }
    const auto inItsArea = [&] {
        // The ID is compared as well, since a different level may have been started during the
        // wait.
        return PlayState::GameState == GameStateID::InLevel && PlayLevel::ActiveLevel() &&
               PlayLevel::ActiveLevel()->ID == area;
    };
    // Noted before the first wait, so that each early return below leaves the debt in place.
    if (rewarded)
        GoalManager::OweReward(area, *goal);
    co_await Seconds(delay);
    if (!inItsArea())
        co_return;
    if (stillInSlot()) {
        GoalManager::SetGoalButtonState(uiIndex, goal);
        ShowGoalFeedback(uiIndex, goal, true);
    }
    if (rewarded) {
        // With a delay of 1, the feedback comes at 1 second and the reward at 2.5.
        co_await Seconds(kFeedbackDelay);
        if (!inItsArea())
            co_return;
        // Taking the debt off the books decides whether the reward drops, so a debt that is no
        // longer there pays nothing.
        if (GoalManager::TakeOwedReward(area, *goal))
            goal->DropReward();
        // Acts as the player's tap on a completed goal and moves the slot on, unless its chain is
        // finished. Without a reward the slot waits for a real tap.
        if (stillInSlot())
            GoalSlotTapped(uiIndex);
    }
    UIManager::Instance()->TryShowTipActionWithoutUI(false, Bind(this, &InLevel_UIEventHandler::UpdateMissionProgress));
}

void InLevel_UIEventHandler::ShowGoalFeedback(int uiIndex, const Shared<Goal>& goal, bool complete) {
    UIManager::Instance()->TryShowTipActionWithoutUI(
        false, Bind(this, [=] {
            // Everything in here is looked up when the action runs, which may be later than the
            // request, so it follows the panel open at that time.
            const auto slots = GoalSlots();
            // If this goal's panel is open its text is renewed in place, and a note beside it
            // would say the same twice.
            if (OpenGoalIndex() == uiIndex)
                GoalManager::SetGoalInfoPanelTextAndState(uiIndex);
            else {
                slots->GoalProgressPopups[uiIndex]->Show(goal->m_countLabelText, goal->Complete());
                MakeRoomForNote(slots->GoalProgressPopups[uiIndex]);
            }
            AudioManager::Play(complete ? AudioManager::SFX_QuestComplete : AudioManager::SFX_QuestProgressed);
            Globals::CreateUIParticles(complete ? "ParticleRoot_GoalCompleteUI" : "ParticleRoot_GoalProgressUI",
                                       slots->GoalButtons_Empty[uiIndex]);
        }));
}

Routine InLevel_UIEventHandler::Event_RetallyTotalStarCount(float delay) {
    co_await Seconds(delay);
    if (!PlayState::InAHomeArea())
        co_return;
    UIManager::Instance()->TryShowTipActionWithoutUI(false, Bind(this, [this] {
                                                         // The tally shown at the end depends on the two
                                                         // steps before it: stars earned in play are noted,
                                                         // then the total is counted anew.
                                                         LevelDataManager::NoteStarsEarnedInPlay();
                                                         LevelDataManager::ReTallyNumStarsEarned();
                                                         TryUpdateHomeStarTally(true);
                                                     }));
}

void InLevel_UIEventHandler::TryUpdateHomeStarTally(bool playFeedback) {
    const auto panel = CommonUISystem::MainPanel();
    // Done even without feedback; the flag and a hidden tally hold back just the sound and the
    // animation.
    CommonUISystem::Instance()->ResetGoal();
    if (!playFeedback || !panel->StarTally_Obj->IsActiveSelf())
        return;
    AudioManager::PlayAtGui(AudioManager::SFX_HomeStarCountIncreased, panel->StarTally_Obj);
    // Stars counted in quick succession do not start a second punch on top of a running one.
    if (!Tween::ObjectHasScaleAnimPlaying(panel->StarTally_Label->Object()))
        Tween::PunchScale(panel->StarTally_Label->Object(), "PunchStarTally");
}

void InLevel_UIEventHandler::StarTallyTapped() {
    std::string body = ScriptLocalization::Get("Script/Dialog_LevelStarsEarned_Body");
    // The localized text carries the placeholders: with 12 stars earned of 90, "{0} of {1}" would
    // read "12 of 90".
    body = Text::Replace(body, "{0}", ToText(LevelDataManager::TotalStarsEarned()));
    body = Text::Replace(body, "{1}", ToText(LevelDataManager::TotalStarsPossible()));
    const auto dialog = ModalGeneric1ButtonDefinition::Presets::Simple1Button(
        ScriptLocalization::Get("Script/Dialog_LevelStarsEarned_Title"), body,
        ScriptLocalization::Get("Script/Button_Okay"), true, MatchObjectDefinition::GetDefinition("Tutorial_GoalStar"),
        true);
    UIManager::Instance()->OpenUIPanel(dialog, UIShowLayer::PopupFront);
}
