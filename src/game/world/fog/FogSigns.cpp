/*
 * Gathers one world rectangle per fog area from the board's fog map. The sign and its progress bar
 * widen the same rectangle, and an area with neither showing adds nothing, so the result can be
 * shorter than the list of areas.
 */
#include "game/world/fog/FogSigns.h"

#include "game/world/board/Board.h"
#include "game/world/fog/Component_FogArea.h"
#include "game/world/fog/FogMap.h"
#include "game/world/meters/Component_ProgressMeter.h"
#include "game/world/objects/DrawnObject.h"

namespace {

// A part that is null or hidden in the hierarchy leaves the rectangle as it was.
void AddSignPartDrawn(Ref<SceneObject> part, std::optional<Rect>& drawn) {
    if (part && part->IsActiveInHierarchy())
        WidenByDrawn(*part, drawn);
}

} // namespace

std::vector<Rect> FogSignsDrawn() {
    std::vector<Rect> signs;
    const Ref<Board> board = Board::Instance();
    if (!board || !board->m_fogMap)
        return signs;
    for (const Ref<Component_FogArea>& area : board->m_fogMap->AllAreas()) {
        if (!area)
            continue;
        std::optional<Rect> drawn;
        AddSignPartDrawn(area->Sign, drawn);
        if (const auto meter = area->m_drawnObject ? area->m_drawnObject->GetProgressBar() : nullptr)
            AddSignPartDrawn(meter->ProgressBar, drawn);
        if (drawn)
            signs.push_back(*drawn);
    }
    return signs;
}
