#pragma once

#include "game/core/patterns/Singleton.h"

// TODO(seasonal-events): not built yet.

// Welcomes a player back after a long absence.
class EventReturnedPlayerManager : public SingletonClass<EventReturnedPlayerManager> {
public:
    void LoadEventSaveData() {}
    bool isOpen() const { return false; }
    bool shouldShowGiftPannel() const { return false; }
    DateTime GetEndTime() const { return {}; }
    void DelayShowEventPanelPopup() {}
    void ShowEventPanelPackages() {}

    bool hasShowEntry = false;
};
