/*
 * Keeps the table of the camp's merge lessons and compares a lesson with what stands on the board.
 * Find picks a lesson by its tutorial's name, and Running does so for the tutorial being played.
 * Pieces, CanBePlayed and AwaitsHealing all rest on PieceAt. When the three pieces and the drop
 * cell are there, exactly one of CanBePlayed and AwaitsHealing is true; when something is missing,
 * both are false.
 */
#include "game/goals/tutorial/MergeLesson.h"

#include "game/core/data/IntVector2.h"
#include "game/goals/tutorial/UI_TutorManager.h"
#include "game/world/board/Board.h"
#include "game/world/board/Cell.h"
#include "game/world/objects/DrawnObject.h"

std::optional<MergeLesson> MergeLesson::Find(const std::string& tutorialName) {
    using T = UI_TutorManager;
    // Each row gives the tutorial, the prefab, the three places with the piece to drag first, and
    // the drop cell. Allows and CanBePlayed depend on that order.
    static const MergeLesson lessons[] = {
        {TutorStep::SD_DragonEggs,
         T::kFirstEggPrefab,
         {{{T::SD_DragonEggs_PCX1, T::SD_DragonEggs_PCY}, {7, 24}, {7, 26}}},
         {T::SD_DragonEggs_PCX2, T::SD_DragonEggs_PCY}},
        {TutorStep::SD_VorivStep1,
         T::kVorivStep1Prefab,
         {{{T::SD_VorivStep1_PCX, T::SD_VorivStep1_PCY1}, {5, 27}, {7, 27}}},
         {T::SD_VorivStep1_PCX, T::SD_VorivStep1_PCY2}},
        {TutorStep::SD_VorivStep2,
         T::kVorivStep2Prefab,
         {{{T::SD_VorivStep2_PCX, T::SD_VorivStep2_PCY1}, {5, 28}, {7, 28}}},
         {T::SD_VorivStep2_PCX, T::SD_VorivStep2_PCY2}},
        {TutorStep::SD_VorivStep3,
         T::kVorivStep3Prefab,
         {{{T::SD_VorivStep3_PCX, T::SD_VorivStep3_PCY1}, {5, 29}, {6, 29}}},
         {T::SD_VorivStep3_PCX, T::SD_VorivStep3_PCY2}},
    };
    // The name must match the enum's spelling exactly.
    for (const MergeLesson& lesson : lessons)
        if (tutorialName == EnumName(lesson.tutorial))
            return lesson;
    return std::nullopt;
}

// Gives nothing both when no tutorial is running and when the running one is not a merge lesson.
std::optional<MergeLesson> MergeLesson::Running() {
    const auto tutorial = UI_TutorManager::Instance()->CurrentRunningTutorData();
    return tutorial ? Find(tutorial->Name) : std::nullopt;
}

bool MergeLesson::Allows(Ref<Cell> cell) const {
    if (!cell)
        return false;
    const IntVector2 place{cell->XIndex(), cell->YIndex()};
    // The pieces at cells[1] and cells[2] are not tested for, so a drag can start only from the
    // first.
    return place == cells[0] || place == dropCell;
}

// One null stands for a missing board, a missing cell, an empty cell and an occupant of another
// prefab.
Ref<DrawnObject> MergeLesson::PieceAt(IntVector2 place) const {
    const Ref<Board> board = Board::Instance();
    const Ref<Cell> cell = board ? board->GetCell(place.x, place.y) : nullptr;
    const Ref<DrawnObject> occupant = cell ? cell->Occupant() : nullptr;
    return occupant && occupant->GetPrefabName() == prefab ? occupant : nullptr;
}

std::vector<Ref<DrawnObject>> MergeLesson::Pieces() const {
    std::vector<Ref<DrawnObject>> pieces;
    for (const IntVector2 place : cells)
        if (const Ref<DrawnObject> piece = PieceAt(place))
            pieces.push_back(piece);
    return pieces;
}

bool MergeLesson::CanBePlayed() const {
    const Ref<Board> board = Board::Instance();
    if (!board)
        return false;
    const Ref<Cell> drop = board->GetCell(dropCell.x, dropCell.y);
    // The first piece is known to exist before its Dead is asked. Only that piece and the drop
    // cell must be alive; the other two may be withered.
    return PieceAt(cells[0]) && PieceAt(cells[1]) && PieceAt(cells[2]) && !PieceAt(cells[0])->Dead() && drop &&
           !drop->Dead();
}

bool MergeLesson::AwaitsHealing() const {
    const Ref<Board> board = Board::Instance();
    const Ref<Cell> drop = board ? board->GetCell(dropCell.x, dropCell.y) : nullptr;
    const std::vector<Ref<DrawnObject>> pieces = Pieces();
    // The count is compared first, so front() is never called on an empty list, and with all three
    // found the front one is the piece to drag.
    return drop && pieces.size() == cells.size() && (pieces.front()->Dead() || drop->Dead());
}
