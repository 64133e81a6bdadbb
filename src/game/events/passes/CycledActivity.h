#pragma once

#include "game/sdk/social/ActivityBases.h"

namespace Oxa {
class TimerBase;
}

// An activity whose window repeats every so many days and whose stored state belongs to one window: the first
// initialization after the stored window's end empties it. The activities differ in their configuration, their state
// and their view; the steps of an initialization, the new cycle and the deadline that starts the next one are here.
class CycledActivity : public ActivityBase {
public:
    void InitActivity(const std::string& remoteConfig) final;

protected:
    // Reads the configuration and answers how that went: Closed closes the activity, anything but Success is an error.
    virtual ActivityModuleState ReadConfig(const std::string& remoteConfig) = 0;
    // Reads the stored state; false when it cannot be read.
    virtual bool LoadData() = 0;
    // Finds the window that holds now and starts a fresh view of it; false when none does.
    virtual bool FindWindow(DateTimeOffset now) = 0;
    virtual DateTimeOffset WindowEnd() const = 0;
    // The end of the window the stored state belongs to.
    virtual DateTimeOffset& StoredEnd() = 0;
    // Empties the stored state for a new cycle, keeping what outlives a cycle.
    virtual void ClearCycle() = 0;
    virtual void SaveData() = 0;
    // Fills the view from the configuration and the state.
    virtual void BuildView() = 0;

    bool Running() const { return InitState() == ActivityModuleState::Success; }
    // The registry's activities follow the SDK's clock; the game's own may follow the game's server clock.
    virtual bool UsesGameClock() const { return false; }
    // That clock, held at the latest moment that the saves have seen: a start whose clock was put back into an earlier
    // window keeps the window that the game reached, with its progress and its claims.
    DateTimeOffset Now() const;

private:
    // Moves the stored state to the current window: a new cycle once the stored one has ended, else the end that the
    // configuration may have moved.
    void FitStoredCycle(DateTimeOffset now);
    void OnCycleEnd();

    Shared<Oxa::TimerBase> nextRefreshTimer;
    // Owns the deadline's callback, so that the callback goes with the activity.
    Tracked m_timerOwner;
};
