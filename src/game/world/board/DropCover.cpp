#include "game/world/board/DropCover.h"

#include "engine/app/Application.h"
#include "game/level/input/CameraManager.h"
#include "game/world/board/Board.h"
#include "game/world/fog/FogSigns.h"
#include "game/world/meters/HudCover.h"
#include "game/world/objects/MetaCell.h"

namespace {

constexpr float kFaded = 0.01f;
// How far above its ground an object standing in a cell is drawn.
constexpr float kDrawnHeight = 0.8f;

// The world's box around a footprint's ground and what stands on it.
Rect DrawnOver(const MetaCell& footprint) {
    const float left = static_cast<float>(footprint.m_xCellIndexLowerLeft);
    const float bottom = static_cast<float>(footprint.m_yCellIndexLowerLeft);
    const float right = left + static_cast<float>(footprint.m_widthInCells);
    const float top = bottom + static_cast<float>(footprint.m_heightInCells);
    Rect ground{Board::MapGridToWorld(left, bottom), Board::MapGridToWorld(left, bottom)};
    for (const Vec2 corner :
         {Board::MapGridToWorld(right, bottom), Board::MapGridToWorld(left, top), Board::MapGridToWorld(right, top)})
        ground = ground.Union(Rect{corner, corner});
    ground.max.y += kDrawnHeight;
    return ground;
}

// The HUD's elements that stand over the world where a press would take them instead of what lies below: those that
// keep a dragged object from being set down under them. A faded part hides nothing, nor does what it holds.
void AddCovering(const Ref<SceneObject>& object, float alpha, std::vector<Rect>& covering) {
    if (!object->IsActiveSelf())
        return;
    if (const Ref<Widget> widget = object->GetComponent<Widget>()) {
        alpha *= widget->Alpha();
        if (alpha < kFaded)
            return;
        if (widget->IsEnabled() && widget->BlocksPointer() && !widget->ignoresPointer)
            covering.push_back(widget->ScreenRect());
    }
    for (const Ref<SceneObject>& child : object->Children())
        AddCovering(child, alpha, covering);
}

} // namespace

DropCover DropCover::Now() {
    DropCover cover;
    cover.m_signs = FogSignsDrawn();
    cover.m_screen = Rect{{}, Vec2(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()))};
    const Ref<SceneObject> hud = HudCover::Get().Panel();
    if (!hud || !hud->IsActiveInHierarchy())
        return cover;
    AddCovering(hud, 1, cover.m_hud);
    return cover;
}

bool DropCover::Hides(const MetaCell& footprint) const {
    const Rect ground = DrawnOver(footprint);
    for (const Rect& sign : m_signs)
        if (sign.Overlaps(ground))
            return true;
    const Ref<Camera> camera = CameraManager::Camera();
    if (m_hud.empty() || !camera)
        return false;
    const Rect onScreen{camera->WorldToScreenPoint(ground.min).XY(), camera->WorldToScreenPoint(ground.max).XY()};
    if (!onScreen.Overlaps(m_screen))
        return false;
    for (const Rect& element : m_hud)
        if (element.Overlaps(onScreen))
            return true;
    return false;
}
