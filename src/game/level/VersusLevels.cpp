/*
 * Holds one pointer that starts at a do-nothing default, so Get needs no null check.
 */
#include "game/level/VersusLevels.h"

namespace {

class NoVersusLevels final : public VersusLevels {
public:
    bool InPlay() const override { return false; }
    bool Plays(int) const override { return false; }
    void Enter(int) const override {}
    void DropSave() const override {}
    void Won(int) const override {}
};

const NoVersusLevels kNoVersusLevels;
const VersusLevels* s_versusLevels = &kNoVersusLevels;

} // namespace

const VersusLevels& VersusLevels::Get() {
    return *s_versusLevels;
}

void VersusLevels::Give(const VersusLevels& levels) {
    // Only the address is kept, so the given object must outlive every later use.
    s_versusLevels = &levels;
}
