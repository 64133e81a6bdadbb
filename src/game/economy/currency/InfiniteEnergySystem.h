#pragma once

#include "game/core/patterns/Singleton.h"

// A window of time in which entering a level costs no energy.
class InfiniteEnergySystem : public SingletonClass<InfiniteEnergySystem> {
public:
    void Init();
    void Load();
    void Save();
    void LoadFromRemote(DateTime endDate);
    bool IsInInfiniteTime();
    TimeSpan GetRemainTime();
    // Less than a second stands for the default length.
    void AddInfiniteEnergyOneTime(int second = 0);

    static constexpr const char* SaveKey_InfinteEnergy_EndDate = "SaveKey_InfinteEnergy_EndDate";
    static constexpr const char* MMKey_InfinteEnergy_EndDate = "IE_EndDate";
    static constexpr int perInfiniteMinutes = 30;

private:
    bool isInit = false;
    DateTime endDateTime;
};
