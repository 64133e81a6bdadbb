/*
 * Counts the remaining lifetime down by frame time and destroys the object at zero.
 */
#include "game/presentation/animation/Component_AutoKillTimer.h"

void Component_AutoKillTimer::Update() {
    SecondsLeftToLive -= Time::Delta();
    if (SecondsLeftToLive <= 0)
        Destroy(Object());
}
