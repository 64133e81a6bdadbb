#include "game/goals/tutorial/MergeLesson.h"

#include "game/core/data/IntVector2.h"
#include "game/goals/tutorial/UI_TutorManager.h"
#include "game/world/board/Board.h"
#include "game/world/board/Cell.h"
#include "game/world/objects/DrawnObject.h"

std::optional<MergeLesson> MergeLesson::Find(const std::string& tutorialName) {
    static const MergeLesson lessons[] = {
        {TutorStep::SD_DragonEggs, UI_TutorManager::kFirstEggPrefab, {{{6, 25}, {7, 24}, {7, 26}}}, {7, 25}},
        {TutorStep::SD_VorivStep1, UI_TutorManager::kVorivStep1Prefab, {{{6, 26}, {5, 27}, {7, 27}}}, {6, 27}},
        {TutorStep::SD_VorivStep2, UI_TutorManager::kVorivStep2Prefab, {{{6, 27}, {5, 28}, {7, 28}}}, {6, 28}},
        {TutorStep::SD_VorivStep3, UI_TutorManager::kVorivStep3Prefab, {{{4, 28}, {5, 29}, {6, 29}}}, {4, 29}},
    };
    for (const MergeLesson& lesson : lessons)
        if (tutorialName == EnumName(lesson.tutorial))
            return lesson;
    return std::nullopt;
}

bool MergeLesson::CanBePlayed() const {
    const Ref<Board> board = Board::Instance();
    if (!board)
        return false;
    const auto pieceAt = [&](IntVector2 place) -> Ref<DrawnObject> {
        const Ref<Cell> cell = board->GetCell(place.x, place.y);
        const Ref<DrawnObject> occupant = cell ? cell->Occupant() : nullptr;
        return occupant && occupant->GetPrefabName() == prefab ? occupant : nullptr;
    };
    const Ref<Cell> drop = board->GetCell(dropCell.x, dropCell.y);
    return pieceAt(cells[0]) && pieceAt(cells[1]) && pieceAt(cells[2]) && !pieceAt(cells[0])->Dead() && drop &&
           !drop->Dead();
}
