#pragma once

#include "game/minigame/host/VorivTwoEnergy.h"

// The developer's door into the garden's energy: the balance and its count-down set outright, as no play sets them.
// Only the developer's tools, the driver and the tests include it (`tools/check_wallet.py`).
class VorivTwoEnergyCheats {
public:
    // Held, not saved, as a test that sets it up before it plays.
    static void Set(int amount) { VorivTwoEnergy::s_energy = amount; }
    // The count-down started this many seconds before it did.
    static void MoveCountDownBack(double seconds) {
        VorivTwoEnergy::s_countDownStart = VorivTwoEnergy::s_countDownStart.AddSeconds(-seconds);
    }
    static void StartCountDownAt(DateTimeOffset start) { VorivTwoEnergy::s_countDownStart = start; }
    static DateTimeOffset CountDownStart() { return VorivTwoEnergy::s_countDownStart; }
    static void ForgetTallies() {
        VorivTwoEnergy::s_spent.Clear();
        VorivTwoEnergy::s_earned.Clear();
    }
};
