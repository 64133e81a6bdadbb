#pragma once

#include "game/economy/gifts/DailyGemPass.h"

// One of the later daily passes; the manager holds one of each kind.
class DailyPass_V2 : public DailyGemPass {
public:
    using DailyGemPass::DailyGemPass;

    // None for a pass with no day left.
    static Shared<DailyPass_V2> InitFromSaveData(const Shared<SaveData_DailyPass>& record);
};
