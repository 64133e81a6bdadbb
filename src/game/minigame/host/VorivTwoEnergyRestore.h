#pragma once

#include "game/minigame/host/VorivTwoEnergy.h"

// The saves' door into the garden's energy: the store that the mini-game's data gives back, set outright as it was
// saved. Only the loading of the mini-game's data includes it (`tools/check_wallet.py`).
class VorivTwoEnergyRestore {
public:
    static void FromLocalData(const Json& data) { VorivTwoEnergy::SetLocalData(data); }
};
