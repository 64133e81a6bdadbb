/*
 * Places an object at a random point of a strip taken from the view, then moves it along positive
 * x while it is idle. It is destroyed once it is well past the right edge of the board.
 */
#include "game/world/components/Component_WindCarried.h"

#include "game/core/play/PlayState.h"
#include "game/ui/text/GuiManager.h"
#include "game/world/board/Board.h"
#include "game/world/globals/Globals.h"
#include "game/world/objects/DrawnObject.h"

namespace {

constexpr Vec2 k_WindDirection{1, 0};
// How far inside the upper or lower edge of the camp an object flies when the view has left the land.
constexpr float kNearestToEdge = 5;
constexpr float kFarthestFromEdge = 8.5f;

} // namespace

void Component_WindCarried::OnCreate() {
    m_drawnObject = GetComponent<DrawnObject>();
    const Rect strip = GuiManager::GetWorldSpaceRectOfScreenByRatio(-0.3f, 0.75f, -0.1f, 0.45f);
    const float height = Object()->LocalPosition().y + m_drawnObject->Height();
    float y = Globals::Random(strip.min.y, strip.max.y) - height;
    // In a home area the chosen height may lie off the land, so it is drawn again inside the edge
    // that was passed. With land up to y = 40, a y of 50 becomes 31.5 to 35, less the height.
    if (PlayState::InAHomeArea()) {
        const Rect land = Board::Instance()->m_bounds.ToRect();
        if (y < land.min.y)
            y = land.min.y + Globals::Random(kNearestToEdge, kFarthestFromEdge) - height;
        else if (y > land.max.y)
            y = land.max.y - Globals::Random(kNearestToEdge, kFarthestFromEdge) - height;
    }
    m_drawnObject->SetRootPosition(Globals::Random(strip.min.x, strip.max.x), y);
}

void Component_WindCarried::Update() {
    if (!m_drawnObject || PlayState::IsSimulationPaused())
        return;
    if (m_drawnObject->Idle())
        m_drawnObject->MoveRootPositionAtSpeedInDirection(k_WindDirection, m_speed);
    const Rect land = Board::Instance()->m_bounds.ToRect();
    // For land 100 wide that ends at x = 100, the object goes once its x passes 135.
    if (m_drawnObject->X() > land.max.x + land.Width() * k_killWhenThisFarPastBoardRatio)
        m_drawnObject->DestroyDrawnObject();
}
