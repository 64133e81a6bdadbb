#include "engine/internal/Fonts.h"

#include <gtest/gtest.h>

namespace {

// How tall a letter's ink stands, and how much ink a row a quarter down from its top crosses, in field pixels.
struct Ink {
    float height = 0;
    float across = 0;
};

Ink InkOf(char32_t code) {
    const Bitmap field = Fonts::GlyphOf(code).field.paint();
    const auto inked = [&](int x, int y) { return field.rgba[4 * (y * field.width + x) + 3] >= 128; };
    int top = field.height, bottom = -1;
    for (int y = 0; y < field.height; ++y)
        for (int x = 0; x < field.width; ++x)
            if (inked(x, y)) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    Ink ink{static_cast<float>(bottom - top + 1), 0};
    const int row = top + (bottom - top) / 4;
    for (int x = 0; x < field.width; ++x)
        ink.across += inked(x, row) ? 1.f : 0.f;
    return ink;
}

} // namespace

// The game's typeface has no Cyrillic: its stand-in draws "Русский" beside "English" as tall and as heavy.
TEST(Fonts, CyrillicLettersStandAsTallAndAsHeavyAsLatinOnes) {
    for (const auto [latin, cyrillic] : {std::pair{U'H', U'Н'}, std::pair{U'T', U'Т'}, std::pair{U'E', U'Е'}}) {
        const Ink ours = InkOf(latin), theirs = InkOf(cyrillic);
        ASSERT_GT(ours.height, 10) << static_cast<int>(latin);
        EXPECT_NEAR(theirs.height / ours.height, 1, 0.06) << static_cast<int>(cyrillic);
        EXPECT_NEAR(theirs.across / ours.across, 1, 0.2) << static_cast<int>(cyrillic);
    }
}
