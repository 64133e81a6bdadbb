/*
 * Passes each question about a new player's progress on to the one source held in s_source.
 * Without a source, each question gets a fixed answer and the two commands do nothing, so callers
 * need no check of their own.
 */
#include "game/world/objects/EarlyGame.h"

#include "game/core/play/PlayState.h"
#include "game/core/wiring/NeededAnswers.h"

namespace {

// Not owned: nothing here deletes it, so the source must outlive its registration or be taken away
// first.
const EarlyGame::Source* s_source = nullptr;

} // namespace

AT_START_UP(NeededAnswers::Need("lessons of the early game", [] { return s_source != nullptr; }));

void EarlyGame::SetSource(const Source* source) {
    s_source = source;
}

bool EarlyGame::HasWonFirstLevel() {
    return s_source && s_source->HasWonFirstLevel();
}

bool EarlyGame::IsFogGoalOpen(FogGroupID group) {
    return s_source && s_source->IsFogGoalOpen(group);
}

bool EarlyGame::IsInCampBefore(FogGroupID group) {
    // Without a source this is false even though the first level counts as not won, because no fog
    // goal is open then.
    return PlayState::InAHomeArea() && !HasWonFirstLevel() && IsFogGoalOpen(group);
}

bool EarlyGame::IsTutoring() {
    return s_source && s_source->IsTutoring();
}

bool EarlyGame::ALessonPoints() {
    return s_source && s_source->ALessonPoints();
}

bool EarlyGame::IsMergeLessonRunning() {
    return s_source && s_source->IsMergeLessonRunning();
}

bool EarlyGame::IsTapLessonPending(const std::string& prefabName) {
    return s_source && s_source->IsTapLessonPending(prefabName);
}

void EarlyGame::StartTapLesson(const std::string& prefabName) {
    if (s_source)
        s_source->StartTapLesson(prefabName);
}

bool EarlyGame::WaitsForSecondMergeLesson() {
    return s_source && s_source->WaitsForSecondMergeLesson();
}

bool EarlyGame::IsHomeGoalTipPending() {
    return s_source && s_source->IsHomeGoalTipPending();
}

void EarlyGame::AdvanceMergeLesson() {
    if (s_source)
        s_source->AdvanceMergeLesson();
}

bool EarlyGame::LessonAllowsTouching(Ref<Cell> cell) {
    // The three permission questions fall back to true, unlike the others, so that a missing
    // source blocks no input.
    return !s_source || s_source->LessonAllowsTouching(cell);
}

bool EarlyGame::LessonAllowsDraggingTo(Ref<Cell> cell) {
    return !s_source || s_source->LessonAllowsDraggingTo(cell);
}

bool EarlyGame::LessonAllowsSelecting(Ref<DrawnObject> object) {
    return !s_source || s_source->LessonAllowsSelecting(object);
}

bool EarlyGame::IsGuidePlaying() {
    return s_source && s_source->IsGuidePlaying();
}
