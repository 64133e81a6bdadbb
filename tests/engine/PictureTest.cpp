#include "engine/assets/Picture.h"
#include "base/Files.h"
#include "base/Format.h"
#include "engine/assets/PngEncoder.h"
#include "engine/internal/Canvas.h"
#include "engine/internal/PictureData.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SpriteRenderer.h"

#include <gmock/gmock.h>
#include <unistd.h>

namespace {

// A picture of noise from a linear congruential draw of that seed, which no compression makes smaller.
Bitmap Noise(uint32_t seed) {
    Bitmap noise{301, 203, {}};
    for (uint32_t state = seed; noise.rgba.size() < size_t{4} * noise.width * noise.height;) {
        state = state * 1664525 + 1013904223;
        noise.rgba.push_back(static_cast<uint8_t>(state >> 24));
    }
    return noise;
}

} // namespace

// Noise, which no compression makes smaller, and a single clear pixel.
TEST(Pictures, APngHoldsThePixelsItWasMadeOf) {
    const Bitmap noise = Noise(1);
    for (const Bitmap& bitmap : {noise, Bitmap{1, 1, {0, 0, 0, 0}}}) {
        const std::string png = bitmap.EncodePng();
        EXPECT_TRUE(png.starts_with("\x89PNG"));
        const Bitmap read = Bitmap::Decode(png);
        EXPECT_EQ(read.width, bitmap.width);
        EXPECT_EQ(read.height, bitmap.height);
        EXPECT_TRUE(read.rgba == bitmap.rgba);
    }
}

// A picture given a few rows at a time, as a frame is read back, is the same picture.
TEST(Pictures, APngGivenInStripsHoldsTheWholePicture) {
    Bitmap bitmap{37, 29, {}};
    for (int i = 0; i < 4 * bitmap.width * bitmap.height; ++i)
        bitmap.rgba.push_back(static_cast<uint8_t>(i * 7 + i / 97));
    for (const int strip : {1, 5, 29}) {
        PngEncoder encoder(bitmap.width, bitmap.height);
        for (int top = 0; top < bitmap.height; top += strip)
            encoder.AddRows(&bitmap.rgba[size_t{4} * top * bitmap.width], std::min(strip, bitmap.height - top));
        EXPECT_TRUE(Bitmap::Decode(encoder.Finish()).rgba == bitmap.rgba) << strip << " rows at a time";
    }
}

// A PNG handed to a sink as it is made, as a screenshot is written into its file, is the same file, in more than one
// chunk of the compressed pixels for noise, and the encoder keeps none of it.
TEST(Pictures, APngHandedToASinkIsTheSameFile) {
    const Bitmap noise = Noise(7);
    const std::string whole = noise.EncodePng();
    std::string given;
    int handed = 0;
    PngEncoder encoder(noise.width, noise.height, [&](std::string_view bytes) {
        given += bytes;
        ++handed;
    });
    encoder.AddRows(noise.rgba.data(), noise.height);
    EXPECT_EQ(encoder.Finish(), "");
    EXPECT_TRUE(given == whole);
    // The header, at least two chunks of pixels and the end.
    EXPECT_GE(handed, 4);
}

TEST(Pictures, APngRefusesTooFewOrTooManyRows) {
    const std::vector<uint8_t> rows(4 * 3 * 2, 255);
    PngEncoder early(3, 2);
    early.AddRows(rows.data(), 1);
    EXPECT_THROW(early.Finish(), std::exception);
    PngEncoder late(3, 2);
    late.AddRows(rows.data(), 2);
    EXPECT_THROW(late.AddRows(rows.data(), 1), std::exception);
    EXPECT_THROW(PngEncoder(0, 2), std::exception);
}

// The frame read back and encoded strip by strip is the frame read back whole.
TEST(Pictures, AScreenshotAsPngIsTheScreenshot) {
    Screen::SetSize(1280, 720);
    const Ref<Camera> camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    Bitmap stripes{64, 64, {}};
    for (int i = 0; i < stripes.width * stripes.height; ++i)
        stripes.rgba.insert(stripes.rgba.end(),
                            {static_cast<uint8_t>(i / 64 * 4), 90, static_cast<uint8_t>(i % 64), 255});
    const Picture picture = Picture::FromBitmap("stripes", std::move(stripes));
    const Ref<SpriteRenderer> sprite = SpriteRenderer::Create("stripes", {}, picture);
    sprite->size = Vec2(3, 2);
    sprite->Object()->SetLocalPosition({-2, 1.5});
    const Bitmap whole = TakeScreenshot();
    const std::string png = TakeScreenshotPng();
    const Bitmap encoded = Bitmap::Decode(png);
    EXPECT_EQ(encoded.width, whole.width);
    EXPECT_EQ(encoded.height, whole.height);
    EXPECT_TRUE(encoded.rgba == whole.rgba);

    // Written into a file as it is encoded, in place of what the file held; into a folder that cannot be made, not at
    // all, and nothing is left beside it.
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / Format("shots{0}", getpid());
    std::filesystem::create_directories(folder);
    ASSERT_TRUE(Files::WriteAtomic(folder / "shot.png", "an older picture"));
    EXPECT_TRUE(WriteScreenshotPng(folder / "shot.png"));
    EXPECT_TRUE(Files::Read(folder / "shot.png") == png);
    EXPECT_FALSE(WriteScreenshotPng(folder / "shot.png" / "inside.png"));
    EXPECT_EQ(Files::List(folder).size(), 1u);
    std::filesystem::remove_all(folder);
    DestroyImmediate(sprite->Object());
    DestroyImmediate(camera->Object());
}

// A picture kept as its file's bytes is drawn as the same picture made from its pixels.
TEST(Pictures, APictureKeptAsItsFileIsDrawnAsItsPixels) {
    Screen::SetSize(1280, 720);
    const Ref<Camera> camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    Bitmap rings{48, 40, {}};
    for (int y = 0; y < rings.height; ++y)
        for (int x = 0; x < rings.width; ++x)
            rings.rgba.insert(rings.rgba.end(),
                              {static_cast<uint8_t>((x * x + y * y) % 256), static_cast<uint8_t>(x * 5),
                               static_cast<uint8_t>(y * 6), static_cast<uint8_t>(x < 8 ? 0 : 255)});
    const auto shot = [&](const Picture& picture) {
        const Ref<SpriteRenderer> sprite = SpriteRenderer::Create("rings", {}, picture);
        sprite->size = Vec2(3, 2.5);
        const Bitmap frame = TakeScreenshot();
        DestroyImmediate(sprite->Object());
        return frame;
    };
    const Picture fromFile = Picture::FromEncoded("rings as a file", rings.EncodePng(), Vec2(48, 40));
    EXPECT_EQ(fromFile.Size(), Vec2(48, 40));
    const Bitmap drawnFromFile = shot(fromFile);
    const Bitmap drawnFromPixels = shot(Picture::FromBitmap("rings as pixels", rings));
    EXPECT_TRUE(drawnFromFile.rgba == drawnFromPixels.rgba);
    EXPECT_FALSE(drawnFromFile.rgba == TakeScreenshot().rgba);
    DestroyImmediate(camera->Object());
}

// A ground tile is drawn as its four-sided outline instead of its box: nothing of the picture may lie outside that
// outline, and the quad drawn for the whole picture stands on it.
TEST(Pictures, AGroundTileDrawsAsItsOutlineAndNothingLiesOutsideIt) {
    const auto inside = [](const std::array<Vec2, 4>& hull, Vec2 point) {
        for (int i = 0; i < 4; ++i) {
            const Vec2 edge = hull[(i + 1) % 4] - hull[i];
            const Vec2 to = point - hull[i];
            if (edge.x * to.y - edge.y * to.x < 0)
                return false;
        }
        return true;
    };
    for (const std::string kind : {"Grass", "Dead", "Sand", "Stone"}) {
        for (const std::string& name : {"Ground_" + kind + "_A", "Ground_" + kind + "_B"}) {
            PictureData& picture = *Picture(name).Data();
            ASSERT_TRUE(picture.hull) << name;
            const Bitmap bitmap = picture.paint();
            int outside = 0;
            for (int y = 0; y < bitmap.height; ++y)
                for (int x = 0; x < bitmap.width; ++x)
                    if (bitmap.rgba[size_t{4} * (y * bitmap.width + x) + 3] > 0 &&
                        !inside(*picture.hull, {(x + 0.5f) / bitmap.width, 1 - (y + 0.5f) / bitmap.height}))
                        ++outside;
            EXPECT_EQ(outside, 0) << name;

            Canvas canvas;
            canvas.DrawPicture(picture, Rect{{10, 20}, {10 + 2 * picture.size.x, 20 + picture.size.y}}, Color());
            ASSERT_EQ(canvas.quads.size(), 1u);
            for (int i = 0; i < 4; ++i) {
                EXPECT_EQ(canvas.quads[0].source[i], (*picture.hull)[i]) << name;
                EXPECT_NEAR(canvas.quads[0].corners[i].x, 10 + 2 * picture.size.x * (*picture.hull)[i].x, 1e-3f);
                EXPECT_NEAR(canvas.quads[0].corners[i].y, 20 + picture.size.y * (*picture.hull)[i].y, 1e-3f);
            }
            // Part of a picture is still drawn as its rectangle.
            canvas.DrawPicture(picture, Rect{{0, 0}, {1, 1}}, Color(), Rect{{0, 0}, {0.5f, 1}});
            EXPECT_EQ(canvas.quads[1].source[1], Vec2(0.5f, 0));
        }
    }
}
