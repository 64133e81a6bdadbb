#pragma once

#include "game/core/patterns/Singleton.h"

// TODO(crawl-tower): not built yet.

// The crawl tower.
class WonderLandManager : public SingletonClass<WonderLandManager> {
public:
    void LoadData() {}
    void ReadConfig() {}
    void ReInfo() {}
    void RefreshPopup() {}
    void UpdatePower(int) {}
    void AddAmount(int) {}
    void TryShowUIPanel() {}
    bool IsOpen() const { return false; }
    bool IsJustDragonPowerOut() const { return false; }

    DateTimeOffset EndDate;
};
