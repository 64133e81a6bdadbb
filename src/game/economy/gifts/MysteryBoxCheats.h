#pragma once

#include "game/economy/gifts/MysteryBoxManager.h"

// The developer's door into the lucky draw's tickets: their count set outright, as no play sets it. Only the
// developer's tools, the driver and the tests include it (`tools/check_wallet.py`).
class MysteryBoxCheats {
public:
    static void SetTickets(int amount) { MysteryBoxManager::Instance()->SetTicketAmount(amount); }
};
