#pragma once

#include "game/core/patterns/Singleton.h"

// A window of time in which the creatures work without tiring.
class TumlinInfinityEnergy : public SingletonClass<TumlinInfinityEnergy> {
public:
    // Raised in a home area once the server's time is asked, with whether it answered: the HUD's entry of the energy
    // without end shows or hides by it.
    static inline Event<bool> OnServerTimeAsked;
    // Raised in a home area as infinite energy begins or grows: every creature works at full capacity again and every
    // sleeping dragon wakes.
    static inline Event<> OnCapacityRestored;

    void Init();
    void Load();
    void Save();
    // Restores this window and that of the player's energy from their shared cloud document.
    void LoadFromRemote();
    void AddInfinityTime(int seconds);
    void ResetAllMonsterCapacity();
    // False until the server's time is known.
    bool IsInInfinity();
    TimeSpan GetInfinityTimeLeft();
    int GetInfinityTotalSecond();

    static constexpr const char* SaveKey_TumlinInfinityDateTime = "TumlinInfinityDate";
    static constexpr const char* SaveKey_TumlinInfinityDate_TotalSec = "TumlinInfinityDate_totalSec";

private:
    void OnServerTime(bool success);
    void ApplyRemote(const Json& values);

    DateTime infinityEndDateTime;
    int totalInfinitySecond = 0;
    bool isInit = false;
};
