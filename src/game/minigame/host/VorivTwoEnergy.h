#pragma once

class VorivTwoEnergyCheats;
class VorivTwoEnergyRestore;

// The mini-game's own energy: producers spend it, it comes back one point every 120 s up to 100, and bonuses add to it
// without a cap. One store per run, kept under the keys that start MMT_Energy. Its clock is the SDK's timer system.
// A balance of the wallet's kind (docs/economy.md, One wallet): what it holds changes only through its ways in, each
// saved as it is made, and the raw balance below is private:
// - a spend (`Pay`): the balance tested and the energy taken, or nothing taken when it does not cover the count;
// - a grant of a claim (`Grant`): what a reward, a mail, a pack or an ad gives, past the refill's cap; the claim's
//   once-only mark is the caller's record, saved with the energy;
// - the time's refill (`RefreshEnergyValue`), up to the cap.
// The saves as they are read come in through `VorivTwoEnergyRestore`, the developer's tools and the tests through
// `VorivTwoEnergyCheats`.
class VorivTwoEnergy {
    friend class VorivTwoEnergyCheats;
    friend class VorivTwoEnergyRestore;

public:
    static constexpr int MaxAutoAddCount_Energy_Commmon = 100;
    static constexpr int chargeEnergySeconds = 120;
    static constexpr const char* kCurrencyName = "VorivTwoEnergy";

    static int MaxAutoAddCount_Energy() { return MaxAutoAddCount_Energy_Commmon; }

    // Loads the store and, the first time, follows the timer system's seconds.
    static void Init();
    // Reads the balance and its count-down from the store, as a start does.
    static void LoadData();

    static int Amount() { return s_energy; }
    // A spend: false, with nothing taken, for a count below 1 or one that the balance does not cover.
    [[nodiscard]] static bool Pay(int count, const std::string& reason);
    // A grant of a claim, past the refill's cap: false, with nothing credited, for an amount below 1 or a balance at
    // the largest count it holds.
    static bool Grant(int amount, const std::string& reason);
    static bool IsEnergyFull() { return s_energy > MaxAutoAddCount_Energy_Commmon - 1; }
    static bool StartCountDown() { return s_countDownStart != DateTimeOffset::MinValue(); }
    // What the count-down label shows: to the period's start plus 121 s; zero when no count-down runs.
    static TimeSpan NextAddEnergyDate();
    // The time's refill: the whole periods run since the count-down started, up to the cap.
    static void RefreshEnergyValue();

    // What was spent and earned per reason since the last report.
    static const OrderedMap<std::string, int>& SpentSinceReport() { return s_spent; }
    static const OrderedMap<std::string, int>& EarnedSinceReport() { return s_earned; }
    // Reports the energy spent and earned per reason since the last report, and clears the tallies.
    static void TrickEnergy();

    // The store as the mini-game's data carries it.
    static Json GetLocalData();

private:
    static DateTimeOffset ReadStartDate(const std::string& text);
    static void SaveData();
    static void StartEnergyCountDown();
    static void EndEnergyCountDown();
    static void CheckEnergyFull();
    static bool AddEnergyAuto(int addNum);
    // The store set outright from the mini-game's data, as a load gives it back.
    static void SetLocalData(const Json& data);
    // What one world kept: the next start reads the store and follows its own timer again.
    static void ForgetTheWorld();
    [[maybe_unused]] static const bool s_forgetsWithTheWorld;

    static inline bool s_hasNewPlayerEnergy = false;
    static inline int s_energy = 0;
    static inline DateTimeOffset s_countDownStart = DateTimeOffset::MinValue();
    static inline bool s_following = false;
    static inline OrderedMap<std::string, int> s_spent;
    static inline OrderedMap<std::string, int> s_earned;
};
