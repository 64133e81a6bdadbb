/*
 * Checks how pictures are packed into shared pages and drawn from them. SkylinePacker is first
 * tried alone, by exact places and by a long run of mixed sizes. Two tests read colours back from
 * screenshots, so they see the atlas only by what it shows, and Atlas::HalvedIsEnough is asked
 * directly when a half-size copy will do.
 */
#include "engine/internal/Atlas.h"
#include "engine/internal/Canvas.h"
#include "engine/internal/SkylinePacker.h"
#include "engine/render/Screenshot.h"

#include <gmock/gmock.h>

namespace {

using Place = std::pair<int, int>;

// `sizes` are asked for in order, and `places` holds the answer expected at the same index.
struct PackingCase {
    const char* what;
    int width;
    int height;
    std::vector<std::pair<int, int>> sizes;
    // Where each lands; {-1, -1} where there is no room.
    std::vector<Place> places;
};

// One packer takes all the sizes, so each place depends on those before it. A refusal does not end
// the run: above 8 by 6 in an area of 8 by 8, a height of 3 is refused, yet two of 4 by 2 still
// fit.
std::vector<Place> Packed(const PackingCase& packing) {
    SkylinePacker packer(packing.width, packing.height);
    std::vector<Place> places;
    for (const auto [width, height] : packing.sizes) {
        const auto place = packer.Reserve(width, height);
        places.push_back(place ? Place{place->x, place->y} : Place{-1, -1});
    }
    return places;
}

} // namespace

TEST(AtlasPacking, PutsEachRectangleAsLowAsItFitsThenAsFarLeft) {
    // After 6 by 4 and 4 by 2 the tops stand at 4 and 2, so 8 by 1 spans both and rests at 4.
    const std::vector<PackingCase> cases{
        {"side by side along the bottom", 10, 10, {{6, 4}, {4, 2}, {4, 2}}, {{0, 0}, {6, 0}, {6, 2}}},
        {"on the lower of two steps, left of the higher", 10, 10, {{4, 2}, {6, 4}, {3, 3}}, {{0, 0}, {4, 0}, {0, 2}}},
        {"over a step it spans, at the higher one", 10, 10, {{6, 4}, {4, 2}, {8, 1}}, {{0, 0}, {6, 0}, {0, 4}}},
        {"runs of one height merge", 10, 10, {{5, 3}, {5, 3}, {10, 2}}, {{0, 0}, {5, 0}, {0, 3}}},
        {"a gap left under a wider one stays unused", 10, 6, {{4, 2}, {10, 2}, {6, 1}}, {{0, 0}, {0, 2}, {0, 4}}},
        {"exactly the whole area", 8, 8, {{8, 8}, {1, 1}}, {{0, 0}, {-1, -1}}},
        {"too wide, too tall or empty",
         8,
         8,
         {{9, 1}, {1, 9}, {0, 3}, {3, 0}},
         {{-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}}},
        {"no room left above", 8, 8, {{8, 6}, {4, 3}, {4, 2}, {4, 2}}, {{0, 0}, {-1, -1}, {0, 6}, {4, 6}}},
    };
    for (const PackingCase& packing : cases)
        EXPECT_EQ(Packed(packing), packing.places) << packing.what;
}

TEST(AtlasPacking, NeverOverlapsOrLeavesTheAreaUntilFull) {
    constexpr int kWidth = 96;
    constexpr int kHeight = 64;
    SkylinePacker packer(kWidth, kHeight);
    // The index of the rectangle that holds each pixel, row by row, or -1 while it is free.
    std::vector<int> owner(kWidth * kHeight, -1);
    int64_t area = 0;
    int placed = 0;
    for (int i = 0; i < 400; ++i) {
        // Widths run from 1 to 23 and heights from 1 to 17; a pair of sizes comes back only after
        // 23 * 17 = 391 rectangles.
        const int width = 1 + (i * 7) % 23;
        const int height = 1 + (i * 11) % 17;
        const auto place = packer.Reserve(width, height);
        if (!place)
            continue;
        // The bounds are checked before the loop, which indexes `owner` with these coordinates.
        ASSERT_GE(place->x, 0);
        ASSERT_GE(place->y, 0);
        ASSERT_LE(place->x + width, kWidth);
        ASSERT_LE(place->y + height, kHeight);
        for (int y = place->y; y < place->y + height; ++y)
            for (int x = place->x; x < place->x + width; ++x)
                ASSERT_EQ(std::exchange(owner[y * kWidth + x], i), -1) << "rectangle " << i << " at " << x << ", " << y;
        area += int64_t{width} * height;
        ++placed;
    }
    EXPECT_EQ(packer.ReservedArea(), area);
    EXPECT_GT(placed, 20);
    // More than 4,608 of the 6,144 pixels must be taken, so a packer that refuses too early fails
    // too.
    EXPECT_GT(area, kWidth * kHeight * 3 / 4);
}

// Each round draws pictures that are new to the atlas. The first is given a page that they fill to three quarters; the
// second fills the page again and it grows; the third fits; the fourth fills it, and it is emptied at its size, its old
// pixels left in place.
TEST(AtlasPages, PicturesShowTheirOwnPixelsWhileTheirPageIsRenewedBeneathThem) {
    Screen::SetSize(1280, 720);
    const Ref<Camera> camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    constexpr int kColumns = 3;
    constexpr int kRows = 2;
    for (int round = 0; round < 4; ++round) {
        std::vector<std::pair<Ref<SpriteRenderer>, std::vector<uint8_t>>> sprites;
        for (int i = 0; i < kColumns * kRows; ++i) {
            // Green tells the rounds apart, red and blue the pictures, so pixels left from an
            // earlier round cannot pass for new ones. All fit a byte: red ends at 220, green at
            // 210, blue at 50.
            const std::vector<uint8_t> color{static_cast<uint8_t>(40 * i + 20), static_cast<uint8_t>(60 * round + 30),
                                             static_cast<uint8_t>(200 - 30 * i)};
            Bitmap bitmap{1000, 600, {}};
            for (int pixel = 0; pixel < bitmap.width * bitmap.height; ++pixel)
                bitmap.rgba.insert(bitmap.rgba.end(), {color[0], color[1], color[2], 255});
            const Picture picture = Picture::FromBitmap(Format("round {0} picture {1}", round, i), std::move(bitmap));
            const Ref<SpriteRenderer> sprite = SpriteRenderer::Create(picture.Name(), {}, picture);
            // 432 of the 1,000 pixels across: large enough to be packed whole, not halved.
            sprite->size = Vec2(6, 3.6);
            // Centres 6.2 apart across and 4.5 apart up keep sprites of 6 by 3.6 from covering
            // each other.
            sprite->Object()->SetLocalPosition({(i % kColumns - 1) * 6.2, (i / kColumns - 0.5) * 4.5});
            sprites.emplace_back(sprite, color);
        }
        const Bitmap shot = TakeScreenshot();
        for (const auto& [sprite, color] : sprites) {
            const Vec3 middle = camera->WorldToScreenPoint(sprite->Object()->Position());
            // Screen points count y up from the bottom while the shot's rows start at the top, so
            // y = 0 is row 719 of 720.
            const size_t at =
                4 * (size_t(shot.height - 1 - static_cast<int>(middle.y)) * shot.width + static_cast<int>(middle.x));
            EXPECT_EQ(std::vector<uint8_t>(shot.rgba.begin() + at, shot.rgba.begin() + at + 3), color)
                << sprite->ObjectName();
        }
        // The next round puts its sprites at the same places, so these must be gone before its
        // shot.
        for (const auto& sprite : sprites)
            DestroyImmediate(sprite.first->Object());
    }
}

TEST(AtlasHalving, HoldsAPictureHalvedOnlyWhereNoQuadOfItReadsItsWholePixels) {
    struct Case {
        const char* what;
        // The quad's corners on the screen for a picture of 100 pixels square, drawn whole.
        std::array<Vec2, 4> corners;
        bool halved;
    };
    // The corners go round from the origin; `turn` is in radians, and `up` is `across` turned by a
    // quarter.
    const auto square = [](float side, float turn = 0) {
        const Vec2 across = Vec2(std::cos(turn), std::sin(turn)) * side;
        const Vec2 up(-across.y, across.x);
        return std::array<Vec2, 4>{Vec2(), across, across + up, up};
    };
    // What counts is how many of the picture's pixels fall on one screen pixel: 100 / 50 = 2 is
    // too few for the halved copy, 100 / 33 = 3 and 100 / 16 = 6.25 suit it, 100 / 12 = 8.3 is too
    // many. Turned by 0.7, a side of 40 has 2.5 along itself but only 2.5 * cos 0.7 = 1.9 along
    // the screen's axes.
    const std::vector<Case> cases{
        {"as large as it is", square(100), false},
        {"at half its size, where the sampler may still take its whole pixels", square(50), false},
        {"at a third", square(33), true},
        {"at a sixth", square(16), true},
        {"at a quarter, turned", square(25, 0.7f), true},
        {"at two fifths, turned, where the texels a pixel along the axes are fewer", square(40, 0.7f), false},
        {"at an eighth, where a halved picture's smallest level would show", square(12), false},
        {"a third as wide and as tall as it is: the narrower side gives the level",
         {Vec2(), Vec2(33, 0), Vec2(33, 100), Vec2(0, 100)},
         true},
        {"a third as wide and a tenth as tall", {Vec2(), Vec2(33, 0), Vec2(33, 10), Vec2(0, 10)}, false},
        {"no area at all", {Vec2(), Vec2(33, 0), Vec2(66, 0), Vec2(99, 0)}, true},
    };
    const std::array<Vec2, 4> whole = Canvas::CornersOf({{0, 0}, {1, 1}});
    for (const Case& test : cases)
        EXPECT_EQ(Atlas::HalvedIsEnough(test.corners, whole, {100, 100}), test.halved) << test.what;
    // The same corners pass above with the whole picture as source; here only 30 of its 100 pixels
    // spread over 33, about 0.9 for each.
    EXPECT_FALSE(Atlas::HalvedIsEnough(square(33), Canvas::CornersOf({{0, 0}, {0.3f, 0.3f}}), {100, 100}))
        << "a third of the picture drawn at a third of its size reads its pixels one to one";
}

// Stripes a pixel wide show as stripes only from the picture's whole pixels; at half size they are an even grey.
TEST(AtlasHalving, APictureHeldHalvedIsPackedWholeAgainOnceDrawnLarger) {
    Screen::SetSize(1280, 720);
    const Ref<Camera> camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    constexpr int kSide = 256;
    Bitmap stripes{kSide, kSide, {}};
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            const uint8_t level = x % 2 == 0 ? 255 : 0;
            stripes.rgba.insert(stripes.rgba.end(), {level, level, level, 255});
        }
    const Picture picture = Picture::FromBitmap("stripes a pixel wide", std::move(stripes));
    const Ref<SpriteRenderer> sprite = SpriteRenderer::Create(picture.Name(), {}, picture);
    const float pixelsPerUnit = camera->WorldToScreenPoint({1, 0, 0}).x - camera->WorldToScreenPoint({0, 0, 0}).x;
    // The difference between the lightest and the darkest of a row of pixels across the middle of the sprite.
    const auto contrast = [&](float pixels) {
        sprite->size = Vec2(pixels, pixels) / pixelsPerUnit;
        const Bitmap shot = TakeScreenshot();
        const Vec3 middle = camera->WorldToScreenPoint(sprite->Object()->Position());
        const int y = shot.height - 1 - static_cast<int>(middle.y);
        int lightest = 0;
        int darkest = 255;
        // These sixteen pixels stay inside the sprite even when it is 64 across. Red alone is
        // read, as the stripes are grey.
        for (int x = static_cast<int>(middle.x) - 8; x < static_cast<int>(middle.x) + 8; ++x) {
            lightest = std::max<int>(lightest, shot.rgba[4 * (size_t(y) * shot.width + x)]);
            darkest = std::min<int>(darkest, shot.rgba[4 * (size_t(y) * shot.width + x)]);
        }
        return lightest - darkest;
    };
    // The small drawing must come first, so that the large one has to bring the whole pixels back.
    // At a quarter, four columns, two light and two dark, fall on each screen pixel and even out;
    // at full size each column has its own.
    EXPECT_LT(contrast(kSide / 4.f), 40) << "a quarter of its size";
    EXPECT_GT(contrast(kSide), 200) << "as large as it is, after a quarter";
    EXPECT_LT(contrast(kSide / 4.f), 40) << "a quarter of its size again";
    EXPECT_GT(contrast(kSide), 200) << "as large as it is, after a quarter again";
    DestroyImmediate(sprite->Object());
}
