/*
 * Lets the level code ask about versus play without knowing the event, by passing each question on
 * to ActivitySystem_PKLevel through one constant object registered during static initialisation.
 */
#include "game/events/versus/ActivitySystem_PKLevel.h"
#include "game/level/VersusLevels.h"

namespace {

// The versus event's answers to the levels.
class PKLevels final : public VersusLevels {
public:
    bool InPlay() const override { return ActivitySystem_PKLevel::InPKLevel(); }
    bool Plays(int levelIndex) const override {
        return ActivitySystem_PKLevel::Instance()->IsCurrentPKLevel(levelIndex);
    }
    void Enter(int levelIndex) const override { ActivitySystem_PKLevel::Instance()->EnterPKLevel(levelIndex); }
    void DropSave() const override { ActivitySystem_PKLevel::NeedDeletePKLevelData = true; }
    void Won(int levelIndex) const override {
        const auto versus = ActivitySystem_PKLevel::Instance();
        // A win counts only while the event is open and a versus level is in play; otherwise both
        // static marks keep their values.
        if (versus->OpenActivityNow() && versus->InPKLevel()) {
            ActivitySystem_PKLevel::NeedDeletePKLevelData = true;
            ActivitySystem_PKLevel::LastFinishPKLevelIndex = levelIndex;
        }
    }
};

const PKLevels kPKLevels;
[[maybe_unused]] const bool kPKLevelsGiven = (VersusLevels::Give(kPKLevels), true);

} // namespace
