/*
 * Holds the values of one severity of dead land and switches a sprite between the dead and the
 * living look. Constructing a level also raises s_MaxDeadLevel where needed: levels 1, 3 and 2
 * leave it at 3.
 */
#include "game/world/land/DeadLevel.h"

DeadLevel::DeadLevel(int level, int deadHP, float saturation, float brightness, int revivalScore)
    : Level(level), HP(deadHP), DeadSaturation(saturation), DeadBrightness(brightness), RevivalScore(revivalScore) {
    s_MaxDeadLevel = std::max(s_MaxDeadLevel, level);
}

void DeadLevel::ApplyTo(Ref<SpriteRenderer> renderer) const {
    if (!renderer)
        return;
    renderer->SetShading(&Shading::saturation, DeadSaturation);
    renderer->SetShading(&Shading::value, DeadBrightness);
}

void DeadLevel::RestoreLivingLook(Ref<SpriteRenderer> renderer) {
    if (!renderer)
        return;
    renderer->SetShading(&Shading::saturation, 1);
    renderer->SetShading(&Shading::value, 1);
}
