/*
 * Swings an object along `direction` on a sine, up to Length either side of the start position,
 * once SetStartPos has been called.
 */
#include "game/presentation/motion/Floating.h"

void Floating::SetStartPos(Vec3 position) {
    startPos = position;
    active = true;
}

void Floating::Update() {
    if (!active)
        return;
    currentAngle = Math::Repeat(currentAngle + Time::Delta() * speed, 2 * Math::kPi);
    Object()->SetPosition(startPos + direction.Normalized() * std::sin(currentAngle) * Length);
}
