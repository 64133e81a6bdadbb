/*
 * Publishes its object's local movement since the previous update, measured from the position
 * stored by OnStart.
 */
#include "game/level/input/Component_ShakeWatcher.h"

void Component_ShakeWatcher::OnStart() {
    m_lastFramePosition = Object()->LocalPosition().XY();
}

void Component_ShakeWatcher::Update() {
    const Vec2 position = Object()->LocalPosition().XY();
    ShakeAmountThisFrame = position - std::exchange(m_lastFramePosition, position);
}
