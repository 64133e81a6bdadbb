#pragma once

#include "engine/internal/PictureData.h"

// One character of the game's typeface, or of the first fallback that has it. Lengths are in ems.
struct Glyph {
    float advance = 0;
    // Where its picture lies, from the pen on the baseline. Empty for a blank.
    Rect box;
    // A distance field: 0.5 on the contour, falling to 0 at kReach outside it.
    mutable PictureData field;

    static constexpr float kReach = 1.f / 6;
};

namespace Fonts {
const Glyph& GlyphOf(char32_t code, const std::string& preferredFont = {});
// Whether a typeface draws the letter: one that none has prints as nothing, the space it takes left out.
bool Draws(char32_t code, const std::string& preferredFont = {});
Bitmap PaintEmoji(const std::string& emoji);
} // namespace Fonts
