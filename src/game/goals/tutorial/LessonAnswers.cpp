/*
 * Answers the world's questions about how far a new player has come, from the tutorial manager,
 * the merge lessons, the guide and the level being played. Install places one Lessons object
 * behind EarlyGame, so world code can ask without knowing the tutorials. Answers are worked out at
 * each call and not stored. StartTapLesson and AdvanceMergeLesson go further and move the
 * tutorials on. A tutorial's state, as used here, is true while it is still to come and is set to
 * false once it is done.
 */
#include "game/goals/tutorial/LessonAnswers.h"

#include "game/core/play/PlayState.h"
#include "game/goals/guide/GuidePlayManager.h"
#include "game/goals/level/Goal.h"
#include "game/goals/tips/BouncingArrow.h"
#include "game/goals/tutorial/MergeLesson.h"
#include "game/goals/tutorial/TutorStep.h"
#include "game/goals/tutorial/UI_TutorManager.h"
#include "game/level/LevelData.h"
#include "game/level/LevelDataManager.h"
#include "game/world/board/Cell.h"
#include "game/world/definitions/MatchObjectDefinition.h"
#include "game/world/globals/Globals.h"
#include "game/world/objects/DrawnObject.h"
#include "game/world/objects/EarlyGame.h"
#include "game/world/objects/MetaCell.h"

namespace {

// The tutorial that teaches tapping this object, if there is one.
std::optional<TutorStep> TapLessonFor(const std::string& prefabName) {
    if (prefabName == UI_TutorManager::kEggNestPrefab)
        return TutorStep::Tome_TapEggNests;
    if (prefabName == UI_TutorManager::kLifeOrbPrefab)
        return TutorStep::SD_TapBall;
    if (prefabName == UI_TutorManager::kCoinPrefab)
        return TutorStep::Tip_TapCoin;
    // Objects without a lesson of their own get no answer, and both tap lesson methods then do
    // nothing for them.
    return std::nullopt;
}

class Lessons final : public EarlyGame::Source {
public:
    // Keeps the function and not a level, so a change of level is seen at the next question.
    explicit Lessons(Shared<LevelData> (*currentLevel)()) : m_currentLevel(currentLevel) {}

    bool HasWonFirstLevel() const override { return LevelDataManager::HasWonFirstLevel(); }

    // False when no level is being played, when the level has no goal for this group, and when the
    // goal is complete.
    bool IsFogGoalOpen(FogGroupID group) const override {
        const Shared<LevelData> level = m_currentLevel();
        const Shared<Goal> goal = level ? level->FogGoals.Get(group) : nullptr;
        return goal && !goal->m_completed;
    }

    bool IsTutoring() const override { return UI_TutorManager::Instance()->IsTutoring(); }

    bool ALessonPoints() const override {
        // The list may hold empty references or arrows that are hidden. Only an arrow whose object
        // is active together with its parents counts as pointing.
        const auto lit = [](const Ref<BouncingArrow>& arrow) {
            return arrow && arrow->ArrowObj && arrow->ArrowObj->IsActiveInHierarchy();
        };
        return IsTutoring() || std::ranges::any_of(BouncingArrow::Arrows, lit);
    }

    bool IsMergeLessonRunning() const override {
        using enum TutorStep;
        return Lists::Any(std::array{SD_DragonEggs, SD_VorivStep1, SD_VorivStep2, SD_VorivStep3},
                          [](TutorStep step) { return UI_TutorManager::Instance()->IsRunning(step); });
    }

    // Pending means not yet done; it does not tell whether the lesson could start now.
    // StartTapLesson adds those tests.
    bool IsTapLessonPending(const std::string& prefabName) const override {
        const std::optional<TutorStep> lesson = TapLessonFor(prefabName);
        return lesson && UI_TutorManager::GetTutorState(*lesson);
    }

    void StartTapLesson(const std::string& prefabName) const override {
        const std::optional<TutorStep> lesson = TapLessonFor(prefabName);
        if (!lesson || !PlayState::InAHomeArea() || IsTutoring() || !UI_TutorManager::GetTutorState(*lesson))
            return;
        // Whoever has been shown the shop knows about coins.
        if (*lesson == TutorStep::Tip_TapCoin && !UI_TutorManager::GetTutorState(TutorStep::Tip_ItemStore))
            UI_TutorManager::UpdateTutorState(*lesson, false);
        else
            UI_TutorManager::Instance()->RunTutorWithTutorStep(*lesson);
    }

    // Asks whether the second merge lesson is still to come while no tutorial is running, so it
    // turns false as soon as any tutorial starts.
    bool WaitsForSecondMergeLesson() const override {
        return !IsTutoring() && UI_TutorManager::GetTutorState(TutorStep::SD_VorivStep2);
    }

    bool IsHomeGoalTipPending() const override { return UI_TutorManager::GetTutorState(TutorStep::Tip_HomeLevelGoal); }

    void AdvanceMergeLesson() const override {
        if (!IsMergeLessonRunning())
            return;
        // This must be read before GoNextTutor, which may end the egg tutorial, after which
        // IsRunning would no longer tell that it was the one that advanced.
        const bool hatchedFirstEggs = UI_TutorManager::Instance()->IsRunning(TutorStep::SD_DragonEggs);
        UI_TutorManager::Instance()->GoNextTutor();
        if (!hatchedFirstEggs || !UI_TutorManager::GetTutorState(TutorStep::Tip_EvilFog))
            return;
        // The fog tip is marked done as soon as it starts, so the test above will not let it start
        // from here again, even if the player leaves halfway.
        Globals::WaitThenDo(0.5f, [] {
            UI_TutorManager::Instance()->RunTutorWithTutorStep(TutorStep::Tip_EvilFog);
            UI_TutorManager::UpdateTutorState(TutorStep::Tip_EvilFog, false);
        });
    }

    // Touching is limited only by a merge lesson; other tutorials leave it free here.
    bool LessonAllowsTouching(Ref<Cell> cell) const override {
        const std::optional<MergeLesson> lesson = MergeLesson::Running();
        return !lesson || lesson->Allows(cell);
    }

    // Stricter than touching: during a tutorial that is not a merge lesson, no drag is allowed at
    // all.
    bool LessonAllowsDraggingTo(Ref<Cell> cell) const override {
        if (!IsTutoring())
            return true;
        const std::optional<MergeLesson> lesson = MergeLesson::Running();
        return lesson && lesson->Allows(cell);
    }

    bool LessonAllowsSelecting(Ref<DrawnObject> object) const override {
        const std::optional<MergeLesson> lesson = MergeLesson::Running();
        if (!lesson || !PlayState::InAHomeArea())
            return true;
        // In a merge lesson at home the object must be the lesson's own kind, be anchored on one
        // end of the drag, and be picked while the world mask step is running. An object without a
        // cell or a definition is refused.
        return object->m_metaCell && object->Definition &&
               UI_TutorManager::Instance()->IsCurrentRunningShowWorldMaskStep() &&
               lesson->Allows(object->m_metaCell->Anchor()) && object->Definition->PrefabName == lesson->prefab;
    }

    bool IsGuidePlaying() const override { return !GuidePlayManager::IsNoPlay(); }

private:
    Shared<LevelData> (*m_currentLevel)();
};

} // namespace

void LessonAnswers::Install(Shared<LevelData> (*currentLevel)()) {
    // EarlyGame is given a pointer to this object, so it must be static. A later call replaces the
    // object in the same storage, which keeps the address.
    static std::optional<Lessons> s_lessons;
    s_lessons.emplace(currentLevel);
    EarlyGame::SetSource(&*s_lessons);
}
