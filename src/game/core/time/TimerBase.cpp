/*
 * Every timer takes its id from `Oxa::TimerSystem`, whichever system runs it, so one counter
 * serves both.
 */
#include "game/core/time/TimerBase.h"

#include "game/core/time/TimerSystem.h"

namespace Oxa {

TimerBase::TimerBase(Action<> finishCB)
    : TimerID(Oxa::TimerSystem::GenerateUniqueID()), finishCB(std::move(finishCB)) {}

bool Timer_DeadTime::IsFinish() const {
    return Oxa::TimerSystem::ServerUtcNow() >= DeadTime;
}

} // namespace Oxa
