/*
 * Runs one tutorial at a time as a cursor over its steps, and saves which tutorials are still
 * pending. RunTutorWithName sets the cursor before the first step; GoNextTutor ends the current
 * step and begins the next, or ends the tutorial when the list runs out. Because steps and tweens
 * may call back late, a serial that rises with each begun step and each ended tutorial shows
 * whether a callback is out of date. A tutorial marked done while it runs is held in a static set
 * and saved when it ends. Routines and event handlers around this start lessons as fog opens or
 * quests appear.
 */
#include "game/goals/tutorial/UI_TutorManager.h"
#include "game/persistence/service/CampKeys.h"
#include "game/persistence/service/SaveSet.h"

#include "game/core/logging/LogUtils.h"
#include "game/core/patterns/Singleton.h"
#include "game/core/play/GameStateID.h"
#include "game/core/play/PlaySession.h"
#include "game/core/play/PlayState.h"
#include "game/core/wiring/NeededAnswers.h"
#include "game/goals/level/GoalManager.h"
#include "game/goals/quest/DailyQuestManager.h"
#include "game/goals/tips/TomeTip.h"
#include "game/goals/tutorial/MergeLesson.h"
#include "game/goals/tutorial/TutorGameSteps.h"
#include "game/goals/tutorial/UI_TutorAtomBaseData.h"
#include "game/level/Level.h"
#include "game/level/LevelData.h"
#include "game/level/LevelDataManager.h"
#include "game/level/input/CameraManager.h"
#include "game/level/input/InputManager.h"
#include "game/sdk/bridge/ZentaSdk.h"
#include "game/ui/framework/Component_Kivo_IsModal.h"
#include "game/ui/framework/UIManager.h"
#include "game/world/board/Board.h"
#include "game/world/definitions/CategoryID.h"
#include "game/world/fog/Component_FogArea.h"
#include "game/world/fog/FogMap.h"
#include "game/world/objects/BoardTools.h"
#include "game/world/objects/DrawnObject.h"
#include "game/world/taps/Component_OnTapBehavior.h"

// The lessons that follow on from the opening of a home area's fog: the first area starts the merge lessons, C
// brings in the camp's goals, and any other ends the merge lessons.
namespace {

Routine StartMergeLesson(FogGroupID group) {
    const Ref<UI_TutorManager> tutor = UI_TutorManager::Instance();
    const Ref<Board> board = Board::Instance();
    if (tutor->IsRunning(TutorStep::Tip_EvilFog))
        tutor->GoNextTutor();
    co_await Seconds(1.5f);
    // Polls until no tutorial runs and the opened area has left the fog map. The board is tested
    // again after the waits, as it may go while the routine sleeps.
    while (board && (tutor->IsTutoring() || board->m_fogMap->GetFogArea(group)))
        co_await Seconds(0.2f);
    co_await Seconds(0.5f);
    // Another tutorial may have begun during the last half second, so that is asked again before
    // starting this one.
    if (!board || tutor->IsTutoring() || !UI_TutorManager::GetTutorState(TutorStep::SD_VorivStep1))
        co_return;
    tutor->RunTutorWithTutorStep(TutorStep::SD_VorivStep1);
    // With three or more pieces left the lesson plays from step 0. With two or fewer, the three
    // calls below carry it from step 0 to step 3.
    if (DrawnObject::GetDefObject(UI_TutorManager::kVorivStep1Prefab).size() > 2)
        co_return;
    // The grass has been merged already.
    for (int step = 0; step < 3; ++step)
        tutor->GoNextTutor();
}

void IntroduceCampGoals() {
    const Shared<LevelData> camp = LevelDataManager::Find(Level::LevelHomeID);
    camp->TryUpdateActiveGoalSetIfChainsExist();
    GoalManager::SetLevelGoalsTextAndState(camp->ActiveStarGoals, Level::LevelHomeID);
    GoalManager::RefreshActiveGoals();
    if (UI_TutorManager::GetTutorState(TutorStep::Tip_HomeLevelGoal))
        UI_TutorManager::Instance()->RunTutorWithTutorStep(TutorStep::Tip_HomeLevelGoal);
    // If the lesson has just started, this only notes it as done, and the save waits until it
    // ends.
    UI_TutorManager::UpdateTutorState(TutorStep::Tip_HomeLevelGoal, false);
}

void EndMergeLessons() {
    for (const TutorStep step : {TutorStep::SD_TapBall, TutorStep::SD_VorivStep1, TutorStep::SD_VorivStep2,
                                 TutorStep::Tome_Essence, TutorStep::Tome_DeadLand, TutorStep::SD_VorivStep3})
        UI_TutorManager::UpdateTutorState(step, false);
    // Raised after the marks, so a handler that asks GetTutorState already finds these lessons
    // done.
    Component_FogArea::OnMergeLessonsEnded.Raise();
}

void FollowOnFromAnOpenedArea(FogGroupID group) {
    if (group == FogGroupID::A0)
        PlaySession::Current()->StartRoutine(StartMergeLesson(group));
    else if (group == FogGroupID::C)
        IntroduceCampGoals();
    else
        EndMergeLessons();
}

} // namespace

AT_START_UP((Component_FogArea::OnHomeAreaOpenedByTap.Add(&FollowOnFromAnOpenedArea), true));
AT_START_UP((
    Component_OnTapBehavior::FogTapWaits =
        [] {
            const Ref<UI_TutorManager> tutor = UI_TutorManager::Instance();
            // Fog taps wait while a tutorial runs, except in the fog lesson, which holds them only
            // as long as its tip is showing.
            return tutor->IsTutoring() &&
                   (!tutor->IsRunning(TutorStep::Tip_EvilFog) || tutor->IsCurrentTutorShowingTip());
        },
    true));

namespace {
// Counted from 0 in the loaded list of steps. Adding or removing an earlier step in the data means
// changing this number too.
constexpr int kFirstTutorMaskIndex = 4;
constexpr float kShortPollSeconds = 0.1f;
constexpr float kLongPollSeconds = 0.2f;

// A tutorial's retention id is its place here, counted from 1.
constexpr TutorStep kRetentionOrder[] = {
    TutorStep::SD_MysteryIsland, TutorStep::SD_DragonEggs,     TutorStep::Tip_EvilFog,   TutorStep::SD_VorivStep1,
    TutorStep::SD_VorivStep2,    TutorStep::Tome_Essence,      TutorStep::Tome_DeadLand, TutorStep::SD_TapBall,
    TutorStep::SD_VorivStep3,    TutorStep::Tip_TapCoin,       TutorStep::Tip_ItemStore, TutorStep::Tome_TapEggNests,
    TutorStep::Tip_DragonBook,   TutorStep::Tip_HomeLevelGoal, TutorStep::Tip_AllAsleep, TutorStep::Tip_FreshMan,
    TutorStep::Tip_QuestGiver,   TutorStep::Tip_DailyTask};

// SD_TapBall is stored under Tutor_SD_TapBall. Renaming an enum value therefore loses its saved
// state, and the tutorial reads as pending again.
std::string TutorStateKey(std::string_view name) {
    return Concat("Tutor_", name);
}

// Tip_EvilFog stands at index 2 and is reported as 3. A new entry anywhere but at the end
// renumbers those after it. Names that are not in the table, such as Level7, report nothing.
void TrackRetention(const std::string& name) {
    for (int i = 0; i < Lists::Count(kRetentionOrder); ++i)
        if (name == EnumName(kRetentionOrder[i]))
            ZentaSdk::Instance()->TrackRetentionStep(i + 1, name);
}

// Flashes the eggs of which there are enough to merge.
void FlashMergeableEggs(bool flash) {
    std::map<std::string, std::vector<Ref<DrawnObject>>> eggsByKind;
    for (const Ref<DrawnObject>& egg : Tools::GetDrawnObjectsByCategoryID(CategoryID::Eggs))
        if (!egg->Dead() && !egg->InFog())
            eggsByKind[egg->GetPrefabName()].push_back(egg);
    // Four eggs of one kind flash when the size is 3, but not when it is 5.
    const size_t mergeSize = PlayState::PreferDragonVoriv5 ? 5 : 3;
    for (const auto& [kind, eggs] : eggsByKind) {
        // Kinds below the size have their flash removed rather than being skipped, so eggs that
        // dropped from three to two stop flashing on the next call.
        for (const Ref<DrawnObject>& egg : eggs) {
            if (flash && eggs.size() >= mergeSize)
                egg->AddFlashToPotentialMatchObject();
            else
                egg->RemoveFlashFromPotentialMatchObject();
        }
    }
}
} // namespace

Ref<UI_TutorManager> UI_TutorManager::Instance() {
    return s_instance ? s_instance : PersistentHost<UI_TutorManager>::Get("UI_TutorManager");
}

bool UI_TutorManager::GetTutorState(TutorStep step) {
    // A lesson done while it still runs has no saved mark yet, so the set has to be asked before
    // the saves.
    if (s_doneWhileRunning.contains(std::string(EnumName(step))))
        return false;
    // The default of 1 makes a tutorial with no saved mark pending.
    return CampKeys::GetInt(TutorStateKey(EnumName(step)), 1, CampKeys::From::Preferences) > 0;
}

void UI_TutorManager::UpdateTutorState(TutorStep step, bool state) {
    UpdateTutorState(std::string(EnumName(step)), state);
}

void UI_TutorManager::UpdateTutorState(const std::string& name, bool state) {
    // Reads s_instance rather than Instance(), so that saving a state does not create a manager.
    const Ref<UI_TutorManager> tutor = s_instance;
    if (!state && tutor && tutor->IsTutoring() && tutor->CurrentRunningTutorData_->Name == name) {
        s_doneWhileRunning.insert(name);
        return;
    }
    // Drops an earlier note for this name. Otherwise a lesson set back to pending would still read
    // as done, and would be saved so when the running tutorial ends.
    s_doneWhileRunning.erase(name);
    // A lesson's progress is saved with the camp it was played on.
    CampKeys::SetInt(TutorStateKey(name), state ? 1 : 0);
    SaveSet::Request();
}

void UI_TutorManager::FinishAllTutorials() {
    for (const TutorStep step : EnumValues<TutorStep>())
        UpdateTutorState(step, false);
}

void UI_TutorManager::OnCreate() {
    s_instance = this;
    // The manager outlives its scene and its running state goes with it, which is why
    // OnSceneLoaded has to stop the tutorial.
    Object()->KeepAcrossScenes();
    CampKeys::OnReload.Add(this, &UI_TutorManager::CheckNewPlayerAgain);
}

void UI_TutorManager::OnStart() {
    if (!UI_TutorData_)
        UI_TutorData_ = UI_TutorData::GetDataByJson();
    if (!UI_TutorData_)
        Log::Error("The tutorial data failed to initialize; tutorials will not work.");
    Scenes::Loaded().Add(this, &UI_TutorManager::OnSceneLoaded);
    StartRoutine(CheckVorivEggTip());
}

void UI_TutorManager::Update() {
    // The world mask hides the interface, but a dialog that holds the board has to be seen to be closed.
    if (_fingelGuide)
        SetKivoCameraState(PlayState::IsModalShowingInLevel());
    WatchMergeLesson();
}

// A merge lesson allows one drag only, so it lets go once that drag can no longer be made.
void UI_TutorManager::WatchMergeLesson() {
    constexpr float kPatienceSeconds = 2; // longer than a merge takes, or a stray piece to return
    const auto lesson = MergeLesson::Running();
    if (!lesson || !IsCurrentRunningShowWorldMaskStep() || lesson->CanBePlayed()) {
        // A playable moment starts the count afresh, so the lesson must stay unplayable for the
        // whole two seconds.
        m_lessonUnplayableSeconds = 0;
        return;
    }
    // Time with the button held is not counted, but does not reset the count either: 1.5 seconds,
    // a drag, then 0.5 more reach the limit.
    if (InputManager::IsDown(KeyInputID::MainAction))
        return;
    m_lessonUnplayableSeconds += Time::Delta();
    if (m_lessonUnplayableSeconds >= kPatienceSeconds)
        CheckTutor();
}

// What a tutorial waits for has gone with the scene.
void UI_TutorManager::OnSceneLoaded(const std::string&) {
    if (IsTutoring())
        StopCurrentTutor();
}

bool UI_TutorManager::IsRunning(TutorStep step) const {
    return CurrentRunningTutorData_ && CurrentRunningTutorData_->Name == EnumName(step);
}

Shared<UI_TutorAtomBaseData> UI_TutorManager::GetCureentRunningIndexData() const {
    return IsTutoring() ? CurrentRunningTutorData_->GetDataByIndex(CurrentRunningDataIndex_) : nullptr;
}

bool UI_TutorManager::IsCurrentRunningShowWorldMaskStep() const {
    return static_cast<bool>(GetCureentRunningIndexData().As<UI_TutorShowWorldMask>());
}

void UI_TutorManager::RunTutorWithName(const std::string& name) {
    // A second tutorial is refused, not queued. Its saved state is untouched, so it stays pending
    // for a later call.
    if (IsTutoring()) {
        Log::Error(
            Format("The tutorial {0} has not ended, so {1} cannot start.", CurrentRunningTutorData_->Name, name));
        return;
    }
    const Shared<UI_TutorAtomData> tutorial = UI_TutorData_ ? UI_TutorData_->GetTutorAtomData(name) : nullptr;
    if (!tutorial)
        return;
    if (tutorial->GetDataCount() == 0) {
        Log::Warning("The tutorial has no steps: " + name);
        return;
    }

    CurrentRunningTutorData_ = tutorial;
    // No step has index -1, so the GoNextTutor below has nothing to end and moves straight to step
    // 0.
    CurrentRunningDataIndex_ = -1;
    ResetHint();
    // Done before the first step begins, so that a panel which that step opens is not closed
    // again.
    if (!tutorial->allowUIwhenTutor)
        UIManager::Instance()->CloseAllUI();
    InputManager::m_fingerCount = 0;
    if (const auto camera = CameraManager::Instance())
        camera->ReleaseForTutor();
    GoNextTutor();
}

void UI_TutorManager::RunTutorWithTutorStep(TutorStep step) {
    RunTutorWithName(std::string(EnumName(step)));
}

void UI_TutorManager::RunTutorWithIndex(int index) {
    // Index 7 runs the tutorial named Level7.
    RunTutorWithName(Concat("Level", index));
}

void UI_TutorManager::GoNextTutor() {
    if (!IsTutoring())
        return;
    // The old step is ended before the index moves. From the last of three steps the index goes
    // from 2 to 3, where there is no step, and the tutorial ends.
    if (const auto step = GetCureentRunningIndexData())
        step->OnEndTutor(UI_TutorLayer_);
    ++CurrentRunningDataIndex_;
    if (const auto step = GetCureentRunningIndexData())
        BeginStep(step);
    else
        EndCurrentTutor();
}

void UI_TutorManager::BeginStep(const Shared<UI_TutorAtomBaseData>& step) {
    // Raised before OnBeginTutor, so that an action the step takes from NextStepAction there
    // carries the step's own serial.
    ++m_stepSerial;
    step->OnBeginTutor(UI_TutorLayer_, CurrentRunningTutorData_->tutorAnimator);
}

Action<> UI_TutorManager::NextStepAction() {
    // An action taken at serial 7 does nothing once a tap has begun the next step at 8. Without
    // the test, a late timer would skip the step that the player has just reached.
    return Bind(this, [this, serial = m_stepSerial] {
        if (m_stepSerial == serial)
            GoNextTutor();
    });
}

void UI_TutorManager::GoNextTutorAfter(float seconds) {
    if (seconds > 0)
        Tweens::DelayedCall(seconds, NextStepAction());
    else
        GoNextTutor();
}

void UI_TutorManager::EndCurrentTutor() {
    if (!IsTutoring())
        return;
    SetCurrentTutorAnimObjState(false);
    // Clearing the running tutorial first makes IsTutoring false, so UpdateTutorState below writes
    // the mark instead of holding it back again.
    const std::string name = std::exchange(CurrentRunningTutorData_, {})->Name;
    CurrentRunningDataIndex_ = -1;
    ++m_stepSerial;
    ClearMasks();
    TrackRetention(name);
    UpdateTutorState(name, false);
    // The set is emptied into a temporary first, because UpdateTutorState erases from it and would
    // disturb a loop over it.
    for (const std::string& done : std::exchange(s_doneWhileRunning, {}))
        UpdateTutorState(done, false);

    // These follow-ups come last, so whatever they set off finds no tutorial running and the
    // finished one already marked.
    if (name == EnumName(TutorStep::Tip_HomeLevelGoal)) {
        GoalManager::HealLandCell();
    } else if (name == EnumName(TutorStep::Tip_UnlockChest)) {
        OnChestLessonDone.Raise();
        PlaySession::Current()->isTutoringUnlockChest = false;
    }
}

void UI_TutorManager::StopCurrentTutor() {
    try {
        // A stopped tutorial is marked done like one played to its end, but its current step gets
        // no OnEndTutor. The camera lock and the creatures' pause are therefore lifted here, even
        // when no tutorial was running.
        EndCurrentTutor();
        ClearMasks();
        CameraManager::SetLocked(false);
        PlayState::CreaturesPausedByGuide = false;
    } catch (const std::exception& error) {
        LogUtils::LogErrorToSDK("StopCurrentTutor error!", error);
    }
}

// The mark is saved with the camp; a device of an older version kept it in the preferences, where it is read once.
bool UI_TutorManager::CheckNewPlayer() {
    // -1 means not checked yet. Once the value is 0 or more, the kept answer is returned and the
    // tutorials are not marked again.
    if (newPlayerValue >= 0)
        return IsNewPlayer;
    // Without a mark this reads 0, which counts as a returning player and finishes all tutorials.
    // A new player's mark must be above 0 when this runs.
    newPlayerValue = CampKeys::GetInt(kFirstPlayKey, 0, CampKeys::From::Preferences);
    IsNewPlayer = newPlayerValue > 0;
    if (!IsNewPlayer)
        FinishAllTutorials();
    return IsNewPlayer;
}

void UI_TutorManager::CheckNewPlayerAgain() {
    if (newPlayerValue < 0)
        return;
    // Without this reset, CheckNewPlayer would return the answer from the former saves.
    newPlayerValue = -1;
    CheckNewPlayer();
}

void UI_TutorManager::ReloadGameLoad() {
    IsNewPlayer = false;
    FinishAllTutorials();
    PlayState::CreaturesPausedByGuide = false;
    CameraManager::SetLocked(false);
}

Json UI_TutorManager::ExportProgress() {
    // The check comes before the loop because, for a returning player, it may first mark all
    // tutorials done, and the loop has to export those marks.
    Json progress = Json::Object({{"new_player", CheckNewPlayer()}});
    for (const TutorStep step : EnumValues<TutorStep>())
        progress.Set(EnumName(step), GetTutorState(step));
    return progress;
}

void UI_TutorManager::RestoreProgress(const Json& progress) {
    IsNewPlayer = progress["new_player"].AsBool();
    // Setting 0 or 1 also counts as a check made, so a later CheckNewPlayer does not finish
    // tutorials that are restored as pending below.
    newPlayerValue = IsNewPlayer ? 1 : 0;
    CampKeys::SetInt(kFirstPlayKey, newPlayerValue);
    for (const TutorStep step : EnumValues<TutorStep>())
        UpdateTutorState(step, progress[EnumName(step)].AsBool());
}

bool UI_TutorManager::CheckTutor() {
    const auto lesson = MergeLesson::Running();
    if (!lesson)
        return true;
    // While that tutorial runs this is only a note, saved when it ends, even if the lesson can
    // still be played and is not skipped.
    UpdateTutorState(lesson->tutorial, false);
    if (!IsCurrentRunningShowWorldMaskStep() || lesson->CanBePlayed())
        return true;
    // When the first of these lessons can no longer be played, the second is given up with it.
    if (lesson->tutorial == TutorStep::SD_VorivStep1)
        UpdateTutorState(TutorStep::SD_VorivStep2, false);
    GoNextTutor();
    return false;
}

void UI_TutorManager::CheckFirstTutor() {
    // Begins the same step again without moving the index or calling OnEndTutor. The new serial
    // cancels any advance still waiting from its first start.
    if (DrawnObject::TotalDragonPower < 1 && CurrentRunningDataIndex_ == kFirstTutorMaskIndex &&
        IsCurrentRunningShowWorldMaskStep() && PlayState::GameState == GameStateID::InLevel &&
        !PlayState::IsShuttingDown)
        BeginStep(GetCureentRunningIndexData());
}

void UI_TutorManager::CheckQuestGiverTutor() {
    PlaySession::Current()->StartRoutine(WaitForPopupsThenShowQuestGiver());
}

Routine UI_TutorManager::WaitForPopupsThenShowQuestGiver() {
    const auto isBusy = [] {
        return Component_Kivo_IsModal::AreAnyPopupsShowing() || TomeTip::AnyTutorialShowing() ||
               Instance()->IsTutoring();
    };
    co_await Seconds(1);
    while (PlayState::InAHomeArea() && isBusy())
        co_await Seconds(kShortPollSeconds);
    if (!PlayState::InAHomeArea())
        co_return;
    // A popup may open during this last pause, so everything is tested again below. If the game is
    // busy by then, the lesson does not run and stays pending; without a quest it is marked done.
    co_await Seconds(kShortPollSeconds);

    const auto quests = DailyQuestManager::Current();
    if (!quests || !quests->HasQuest())
        UpdateTutorState(TutorStep::Tip_QuestGiver, false);
    else if (PlayState::InAHomeArea() && !isBusy() && PlayState::GameState == GameStateID::InLevel &&
             GetTutorState(TutorStep::Tip_QuestGiver))
        Instance()->RunTutorWithTutorStep(TutorStep::Tip_QuestGiver);
}

Routine UI_TutorManager::CheckVorivEggTip() {
    constexpr int kLeastPower = 2;
    constexpr int kMostPower = 3;
    constexpr float kFlashSeconds = 0.5f;
    while (true) {
        const bool isFreeAtHome = PlayState::IsLoaded() && !IsTutoring() &&
                                  PlayState::GameState == GameStateID::InLevel && PlayState::InAHomeArea();
        // Power 0 or 1 just waits, 2 or 3 renews the flashes every half second, and 4 or more
        // clears them and ends the routine.
        if (!isFreeAtHome || DrawnObject::TotalDragonPower < kLeastPower) {
            co_await Seconds(kLongPollSeconds);
            continue;
        }
        const bool stillLearning = DrawnObject::TotalDragonPower <= kMostPower;
        FlashMergeableEggs(stillLearning);
        if (!stillLearning)
            co_return;
        co_await Seconds(kFlashSeconds);
    }
}

// The function pointers in TheirPanels start as null and are set from outside this class. The
// condition holds once both make and showTip are there.
AT_START_UP(NeededAnswers::Need("tutorial panels", [] {
    return UI_TutorManager::TheirPanels.make != nullptr && UI_TutorManager::TheirPanels.showTip != nullptr;
}));
