#include "engine/host/GameWindow.h"
#include "engine/internal/GlRenderer.h"
#include "engine/render/SpriteRenderer.h"

#include <gmock/gmock.h>

namespace {

// Six pictures new to the atlas, which fill three quarters of a page made for them, so that six more make it grow.
std::vector<Ref<SpriteRenderer>> LargePictures(int round) {
    std::vector<Ref<SpriteRenderer>> sprites;
    for (int i = 0; i < 6; ++i) {
        Bitmap bitmap{1000, 600, {}};
        for (int pixel = 0; pixel < bitmap.width * bitmap.height; ++pixel)
            bitmap.rgba.insert(bitmap.rgba.end(), {static_cast<uint8_t>(30 * i), 120, 200, 255});
        const Picture picture = Picture::FromBitmap(Format("round {0} picture {1}", round, i), std::move(bitmap));
        sprites.push_back(SpriteRenderer::Create(picture.Name(), {}, picture));
        // 432 of the 1,000 pixels across: large enough to be packed whole, not halved.
        sprites.back()->size = Vec2(6, 3.6);
        sprites.back()->Object()->SetLocalPosition({(i % 3 - 1) * 6.2, (i / 3 - 0.5) * 4.5});
    }
    return sprites;
}

} // namespace

// A window's own framebuffer counts its rows from the top. Once a draw had gone into it between two frames shown (the
// atlas lets go of an outgrown page with one), the clips of later frames were taken upside down: scroll views showed
// the band mirrored across the middle of the screen. Under Xvfb, tests/play/app/window_drawing.sh runs this.
TEST(RealWindow, ClipsStayInPlaceWhileTheAtlasGrowsBetweenFramesShown) {
    if (!std::getenv("DISPLAY"))
        GTEST_SKIP() << "needs a display";
    GameWindow window("Clipping", 1280, 720);
    Screen::SetSize(1280, 720);
    const Ref<Camera> camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    // Red over the whole screen, clipped to its lowest quarter.
    const Ref<SpriteRenderer> band = SpriteRenderer::Create("Band", {}, Picture::Solid());
    band->size = Vec2(100, 100);
    band->SetColor(Color::Red());
    band->sortingOrder = 1;
    const Rect view = camera->WorldRect();
    band->clipArea = Rect{view.min, {view.max.x, view.min.y + view.Height() / 4}};

    GlRenderer& renderer = GlRenderer::Instance();
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(Format("round {0}", round));
        const std::vector<Ref<SpriteRenderer>> sprites = LargePictures(round);
        renderer.DrawFrame();
        const Bitmap shot = renderer.ReadFrame();
        int inside = 0;
        int outside = 0;
        for (int i = 0; i < shot.width * shot.height; ++i)
            if (shot.rgba[4 * i] > 250 && shot.rgba[4 * i + 1] < 5)
                ++(i / shot.width >= shot.height * 3 / 4 ? inside : outside);
        EXPECT_EQ(inside, shot.width * shot.height / 4);
        EXPECT_EQ(outside, 0);
        renderer.Present();
        for (const Ref<SpriteRenderer>& sprite : sprites)
            DestroyImmediate(sprite->Object());
    }
}

// The game keeps to the landscape shapes that its interface is laid out for; a window of another shape shows it at the
// nearest of them, centred between black bars.
TEST(GameWindowArea, KeepsToShapesFromFourByThreeToTwentyOneByNine) {
    using Area = GameWindow::Area;
    struct Case {
        int width, height;
        Area area;
    };
    for (const Case& c :
         {Case{1280, 720, {0, 0, 1280, 720}}, Case{960, 720, {0, 0, 960, 720}}, Case{1680, 720, {0, 0, 1680, 720}},
          Case{480, 800, {0, 220, 480, 360}}, Case{1280, 1280, {0, 160, 1280, 960}},
          Case{3000, 720, {660, 0, 1680, 720}}, Case{0, 0, {0, 0, 0, 0}}})
        EXPECT_EQ(GameWindow::GameArea(c.width, c.height), c.area) << c.width << "x" << c.height;
}
