/*
 * Waits a random delay, then starts an endless up-and-down tween from the current height. The
 * tween runs apart from the routine, so StopAllRoutines can cancel only a hover still in its
 * delay.
 */
#include "game/presentation/motion/ZoFlying.h"

#include "game/core/random/RangeF.h"

void ZoFlying::Init(float displacement, float secondsPerLeg, RangeF delayRange) {
    displacementY = displacement;
    animationDuration = secondsPerLeg;
    animationDelayRange = delayRange;
}

void ZoFlying::StartFlying() {
    SetEnabled(true);
    StartRoutine(Hover());
}

void ZoFlying::StopFlying() {
    SetEnabled(false);
    StopAllRoutines();
}

Routine ZoFlying::Hover() {
    co_await Seconds(animationDelayRange.DecorRandom());
    Tweens::MoveToY(Object(), Object()->LocalPosition().y + displacementY, animationDuration)
        .SetEase(Ease::InOutQuad)
        .SetLoops(LoopType::PingPong);
}
