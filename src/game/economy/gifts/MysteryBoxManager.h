#pragma once

#include "game/core/patterns/Singleton.h"

// TODO(loyalty-rewards): not built yet.

// The lucky draw.
class MysteryBoxManager : public SingletonClass<MysteryBoxManager> {
public:
    bool IsValid() const { return false; }
    void ShowOrHideBtn(bool /*forceHide*/) {}
    void SetUpdate() {}
    void GainTicket(int, const std::string&) {}
};
