#pragma once

#include "game/core/patterns/Singleton.h"
#include "game/events/passes/ProgressPass.h"

// The level pass: rows reached as the player gets past numbered levels.
class LevelPassManager : public ProgressPass, public SingletonClass<LevelPassManager> {
public:
    // Raised with whether the HUD's pip of the pass shows.
    static inline Event<bool> OnPipSet;

    using LevelPassReward = Row;
    static constexpr const char* RemoteKey = "levelpass_reward";

    LevelPassManager();

    void ReceiveGift(bool isFree, int index);

    // The levels got past: the highest playable level's index less one.
    int Progress() const override;
    bool IsUnlocked() const override;
    int UnlockLv() const { return m_unlock; }

protected:
    std::string ConfigText() const override;
    void SetPip(bool on) const override;
};
