/*
 * Reapplies a stored base scale each late update, multiplied by the camera manager's current zoom
 * counteraction.
 */
#include "game/level/input/Component_MaintainScale.h"

#include "game/level/input/CameraManager.h"

void Component_MaintainScale::OnStart() {
    m_originalScale = Object()->LocalScale();
}

void Component_MaintainScale::LateUpdate() {
    Object()->SetLocalScale(m_originalScale * CameraManager::ZoomCounteractionScale());
}
