/*
 * Takes an activity through one initialization: read the configuration, load the state, find the
 * window, fit the state to it, build the view and set the deadline. When the deadline passes,
 * OnCycleEnd asks for a refresh.
 */
#include "game/events/passes/CycledActivity.h"

#include "game/core/time/TimerSystem.h"
#include "game/events/live/ActivitySystem.h"
#include "game/persistence/service/SaveClock.h"

void CycledActivity::InitActivity(const std::string& remoteConfig) {
    const ActivityModuleState config = ReadConfig(remoteConfig);
    if (config == ActivityModuleState::Closed) {
        SetInitState(ActivityModuleState::Closed);
        return;
    }
    if (config != ActivityModuleState::Success || !LoadData()) {
        SetInitState(ActivityModuleState::Error);
        return;
    }
    const DateTimeOffset now = Now();
    if (!FindWindow(now)) {
        SetInitState(ActivityModuleState::Closed);
        return;
    }
    FitStoredCycle(now);
    BuildView();
    SetInitState(ActivityModuleState::Success);
    const Ref<TimerRunner> timers =
        UsesGameClock() ? Ref<TimerRunner>(::TimerSystem::Instance()) : Ref<TimerRunner>(Oxa::TimerSystem::Instance());
    if (timers) {
        // The earlier deadline is removed first, so a repeated initialization does not leave two
        // running.
        if (nextRefreshTimer)
            timers->RemoveTimer(nextRefreshTimer);
        nextRefreshTimer = timers->AddTimer(StoredEnd(), Bind(&m_timerOwner, [this] { OnCycleEnd(); }));
    }
}

DateTimeOffset CycledActivity::Now() const {
    return SaveClock::AtLeastSeen(UsesGameClock() ? ::TimerSystem::ServerUtcNow() : Oxa::TimerSystem::ServerUtcNow());
}

void CycledActivity::FitStoredCycle(DateTimeOffset now) {
    DateTimeOffset& stored = StoredEnd();
    // Past the stored end the state is emptied for the new window. Before it, a differing end
    // means that the window moved, so the end alone is updated and progress stays.
    if (now > stored) {
        stored = WindowEnd();
        ClearCycle();
        SaveData();
    } else if (WindowEnd() != stored) {
        stored = WindowEnd();
        SaveData();
    }
}

void CycledActivity::OnCycleEnd() {
    SetInitState(ActivityModuleState::NeedRefresh);
    ActivitySystem::Instance()->RefreshActivity(false);
}
