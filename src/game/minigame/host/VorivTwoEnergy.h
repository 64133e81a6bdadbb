#pragma once

// The mini-game's own energy: producers spend it, it comes back one point every 120 s up to 100, and bonuses add to it
// without a cap. One store per run, kept under the "MMT_Energy" keys. Its clock is the SDK's timer system.
class VorivTwoEnergy {
public:
    static constexpr int MaxAutoAddCount_Energy_Commmon = 100;
    static constexpr int chargeEnergySeconds = 120;
    static constexpr const char* kCurrencyName = "VorivTwoEnergy";

    static int MaxAutoAddCount_Energy() { return MaxAutoAddCount_Energy_Commmon; }

    // Loads the store and, the first time, follows the timer system's seconds.
    static void Init();
    static void LoadData();
    static void SaveData();

    static bool AddEnergy(int addNum, const std::string& reason);
    static bool SpendEnergy(int count, const std::string& reason);
    static bool IsEnergyFull() { return Energy > MaxAutoAddCount_Energy_Commmon - 1; }
    static bool StartCountDown() { return EnergyStartCountDate != DateTimeOffset::MinValue(); }
    // What the count-down label shows: to the period's start plus 121 s; zero when no count-down runs.
    static TimeSpan NextAddEnergyDate();

    static void RefreshEnergyValue();
    static void StartEnergyCountDown();
    static void EndEnergyCountDown();
    static void CheckEnergyFull();
    static bool AddEnergyAuto(int addNum);

    // Reports the energy spent and earned per reason since the last report, and clears the tallies.
    static void TrickEnergy();

    static Json GetLocalData();
    static void SetLocalData(const Json& data);

    static inline bool HasAddNewPlayerEnergy = false;
    static inline int Energy = 0;
    static inline DateTimeOffset EnergyStartCountDate = DateTimeOffset::MinValue();
    static inline bool hasInit = false;
    static inline OrderedMap<std::string, int> trickEnergyDic;
    static inline OrderedMap<std::string, int> earnEnergyDic;

private:
    static DateTimeOffset ReadStartDate(const std::string& text);
};
