/*
 * Keeps a pointer to the given cover without owning it, so the cover must outlive its use.
 */
#include "game/world/meters/HudCover.h"

namespace {
const HudCover* s_given = nullptr;
}

const HudCover& HudCover::Get() {
    if (!s_given)
        throw Error("The HUD has given no cover of the screen");
    return *s_given;
}

void HudCover::Give(const HudCover& cover) {
    s_given = &cover;
}
