#include "engine/internal/GlRenderer.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SpriteRenderer.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <sys/mman.h>
#include <unistd.h>

namespace {

Picture Plain(const std::string& name, std::array<uint8_t, 4> rgba, int clearPixels = 0) {
    Bitmap bitmap{64, 36, {}};
    for (int pixel = 0; pixel < bitmap.width * bitmap.height; ++pixel)
        bitmap.rgba.insert(bitmap.rgba.end(), rgba.begin(), rgba.end());
    for (int pixel = 0; pixel < clearPixels; ++pixel)
        bitmap.rgba[4 * pixel + 3] = 0;
    return Picture::FromBitmap(name, std::move(bitmap));
}

std::array<uint8_t, 3> At(const Bitmap& shot, Vec3 point) {
    const size_t at =
        4 * (size_t(shot.height - 1 - static_cast<int>(point.y)) * shot.width + static_cast<int>(point.x));
    return {shot.rgba[at], shot.rgba[at + 1], shot.rgba[at + 2]};
}

// The kilobytes of the mapping at that address that the process holds resident.
unsigned long ResidentKilobytes(const void* address) {
    std::ifstream smaps("/proc/self/smaps");
    std::string line;
    bool inside = false;
    while (std::getline(smaps, line)) {
        unsigned long start = 0;
        unsigned long end = 0;
        unsigned long kilobytes = 0;
        const auto at = reinterpret_cast<uintptr_t>(address);
        if (std::sscanf(line.c_str(), "%lx-%lx ", &start, &end) == 2 && line.find(' ') > line.find('-'))
            inside = start <= at && at < end;
        else if (inside && std::sscanf(line.c_str(), "Rss: %lu", &kilobytes) == 1)
            return kilobytes;
    }
    return 0;
}

} // namespace

// A quad that covers the whole frame with opaque pixels hides all that was drawn before it, which is then not drawn at
// all; one that lets the smallest part of what lies under it show leaves everything drawn. Either way the picture is
// what the quads paint one over the other.
TEST(FrameDrawing, LeavesOutWhatAnOpaqueQuadOverTheWholeFrameHides) {
    Screen::SetSize(1280, 720);
    const Ref<Camera> camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    const Rect view = camera->WorldRect();
    const struct {
        const char* what;
        Picture picture;
        float alpha;
        Vec2 size;
        bool hides;
    } cases[] = {
        {"opaque, the frame's size", Plain("cover opaque", {40, 90, 160, 255}), 1, view.Size(), true},
        {"opaque, larger than the frame", Plain("cover opaque", {40, 90, 160, 255}), 1, view.Size() * 1.3f, true},
        {"drawn a little see-through", Plain("cover opaque", {40, 90, 160, 255}), 0.98f, view.Size(), false},
        {"with one clear pixel", Plain("cover with a hole", {40, 90, 160, 255}, 1), 1, view.Size(), false},
        {"short of the frame by a pixel", Plain("cover opaque", {40, 90, 160, 255}), 1,
         view.Size() - Vec2(2 * view.Width() / 1280, 0), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Ref<SpriteRenderer> under = SpriteRenderer::Create("Under", {}, Plain("under", {250, 20, 20, 255}));
        under->size = view.Size() / 4;
        under->sortingOrder = 1;
        const Ref<SpriteRenderer> cover = SpriteRenderer::Create("Cover", {}, c.picture);
        cover->size = c.size;
        cover->SetAlpha(c.alpha);
        cover->sortingOrder = 2;
        const Ref<SpriteRenderer> over = SpriteRenderer::Create("Over", {}, Plain("over", {20, 220, 20, 255}));
        over->size = view.Size() / 8;
        over->Object()->SetLocalPosition({view.Width() / 4, 0, 0});
        over->sortingOrder = 3;

        // The second frame draws the cover and what lies over it from the quads kept, and what lies under it anew: the
        // frame's quads come in two pieces, the hiding quad first in the second.
        for (const char* frame : {"drawn anew", "drawn from kept quads"}) {
            SCOPED_TRACE(frame);
            const Bitmap shot = TakeScreenshot();
            EXPECT_EQ(GlRenderer::Instance().QuadsDrawn(), c.hides ? 2u : 3u);
            const std::array<uint8_t, 3> middle = At(shot, camera->WorldToScreenPoint({0, 0, 0}));
            if (c.alpha == 1)
                EXPECT_EQ(middle, (std::array<uint8_t, 3>{40, 90, 160}));
            else
                EXPECT_GT(middle[0], 40);
            EXPECT_EQ(At(shot, camera->WorldToScreenPoint(over->Object()->Position())),
                      (std::array<uint8_t, 3>{20, 220, 20}));
            under->picture = Plain("under again", {250, 20, 20, 255});
        }
        for (const auto& sprite : {under, cover, over})
            DestroyImmediate(sprite->Object());
    }
}

// A frame composed as the last one is known as such before it is drawn, and any change of what it would show, however
// small, is told apart: a sprite moved by a pixel, tinted, faded, a picture painted anew under the same name, another
// size of the screen, a camera's clear; a change that nothing shows, under an opaque quad over the whole frame, is not.
TEST(FrameDrawing, AFrameComposedAsTheLastOneHasItsKeyAndAnyChangeAnother) {
    Screen::SetSize(1280, 720);
    const Ref<Camera> camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    const Ref<SpriteRenderer> sprite = SpriteRenderer::Create("Still", {}, Plain("still", {200, 120, 40, 255}));
    sprite->size = camera->WorldRect().Size() / 4;
    GlRenderer& renderer = GlRenderer::Instance();
    const auto key = [&] {
        renderer.ComposeFrame();
        const uint64_t composed = renderer.ComposedFrameKey();
        renderer.RenderComposedFrame();
        return composed;
    };
    // The first frame places the picture in the atlas.
    key();
    const uint64_t still = key();
    EXPECT_EQ(key(), still);

    const float pixel = camera->WorldRect().Width() / 1280;
    const struct {
        const char* what;
        std::function<void()> change, undo;
    } cases[] = {
        {"moved by a pixel", [&] { sprite->Object()->SetLocalPosition({pixel, 0, 0}); },
         [&] { sprite->Object()->SetLocalPosition({}); }},
        {"tinted", [&] { sprite->SetColor({1, 0.99f, 1, 1}); }, [&] { sprite->SetColor({1, 1, 1, 1}); }},
        {"faded", [&] { sprite->SetAlpha(0.9f); }, [&] { sprite->SetAlpha(1); }},
        {"painted anew", [&] { Plain("still", {20, 120, 40, 255}); }, [&] { Plain("still", {200, 120, 40, 255}); }},
        {"another screen", [&] { Screen::SetSize(1280, 721); }, [&] { Screen::SetSize(1280, 720); }},
        {"a camera's clear", [&] { camera->background = Color::Red(); }, [&] { camera->background.reset(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.change();
        EXPECT_NE(key(), still);
        c.undo();
        // A picture painted anew may take another place in the atlas.
        key();
        const uint64_t settled = key();
        EXPECT_EQ(key(), settled);
    }

    // What an opaque quad over the whole frame hides is not drawn, and its changes change nothing.
    const Ref<SpriteRenderer> cover = SpriteRenderer::Create("Cover", {}, Plain("cover", {40, 90, 160, 255}));
    cover->size = camera->WorldRect().Size();
    cover->sortingOrder = 2;
    key();
    const uint64_t covered = key();
    EXPECT_NE(covered, still);
    sprite->Object()->SetLocalPosition({10 * pixel, 0, 0});
    EXPECT_EQ(key(), covered);
    cover->SetAlpha(0.5f);
    EXPECT_NE(key(), covered);
    for (const auto& object : {sprite, cover})
        DestroyImmediate(object->Object());
    DestroyImmediate(camera->Object());
}

// The walk over the graphics below an object meets those that a search of its components by type finds: its own, even
// while it is inactive, and those of the descendants that are active themselves.
TEST(GraphicsBelow, AreThoseThatTheComponentSearchFinds) {
    const Ref<SceneObject> top = SceneObject::Create("Top");
    top->AddComponent<SpriteRenderer>();
    const Ref<SceneObject> panel = CreateWidget("Panel", top)->Object();
    panel->AddComponent<SpriteRenderer>();
    SpriteRenderer::Create("Deep", SpriteRenderer::Create("Middle", panel, Picture::Solid())->Object(),
                           Picture::Solid());
    const Ref<SceneObject> asleep = SpriteRenderer::Create("Asleep", top, Picture::Solid())->Object();
    SpriteRenderer::Create("UnderAsleep", asleep, Picture::Solid());
    asleep->SetActive(false);
    const auto walked = [](const SceneObject& object) {
        std::set<const Graphic*> graphics;
        ForEachGraphicBelow(object, [&](const Graphic& graphic) { EXPECT_TRUE(graphics.insert(&graphic).second); });
        return graphics;
    };
    const auto searched = [](const SceneObject& object) {
        std::set<const Graphic*> graphics;
        for (const Ref<Graphic>& graphic : object.GetComponentsInChildren<Graphic>())
            graphics.insert(graphic.Get());
        return graphics;
    };
    for (const Ref<SceneObject> object : {top, panel, asleep}) {
        EXPECT_EQ(walked(*object), searched(*object)) << object->Name();
        EXPECT_FALSE(walked(*object).empty()) << object->Name();
    }
    EXPECT_EQ(walked(*top).size(), 5u);
    top->SetActive(false);
    EXPECT_EQ(walked(*top), searched(*top));
    DestroyImmediate(top);
}

// The cameras draw by rising depth, then the one on the older object first, and the first that draws a layer is its
// camera. The order and the main camera are kept between asks: a depth set, layers set or added to, a camera turned
// off and on again, one made anew and one destroyed each show at the next ask.
TEST(Cameras, StandByDepthThenAgeThroughEachChange) {
    const auto make = [](const char* name, float depth) {
        const Ref<Camera> camera = SceneObject::Create(name)->AddComponent<Camera>();
        camera->depth = depth;
        return camera;
    };
    std::vector<Ref<Camera>> made{make("First", 0), make("Second", -1), make("Interface", 5)};
    const Ref<Camera> first = made[0], second = made[1], interface = made[2];
    interface->layerMask = Layers::Mask(Layers::kUi);
    const Ref<SceneObject> button = SceneObject::Create("Button");
    button->SetLayer(Layers::kUi);
    const auto order = [&] {
        std::vector<std::string> names;
        for (const Ref<Camera>& camera : Camera::All())
            if (std::ranges::find(made, camera) != made.end())
                names.push_back(camera->Object()->Name());
        return Text::Join(" ", names) + ", main " + Camera::Main()->Object()->Name() + ", the button's " +
               Camera::Of(button)->Object()->Name();
    };
    ASSERT_EQ(order(), "Second First Interface, main Second, the button's Interface");

    second->depth = 3;
    EXPECT_EQ(order(), "First Second Interface, main First, the button's Interface");
    first->SetEnabled(false);
    EXPECT_EQ(order(), "Second Interface, main Second, the button's Interface");
    first->SetEnabled(true);
    EXPECT_EQ(order(), "First Second Interface, main First, the button's Interface");
    made.push_back(make("Third", 0));
    EXPECT_EQ(order(), "First Third Second Interface, main First, the button's Interface");
    first->depth = 4;
    EXPECT_EQ(order(), "Third Second First Interface, main Third, the button's Interface");
    interface->depth = -2;
    second->layerMask |= Layers::Mask(Layers::kUi);
    EXPECT_EQ(order(), "Interface Third Second First, main Third, the button's Interface");
    interface->SetEnabled(false);
    EXPECT_EQ(order(), "Third Second First, main Third, the button's Second");
    made[3]->layerMask = Layers::Mask(Layers::kUi);
    EXPECT_EQ(order(), "Third Second First, main Second, the button's Third");
    DestroyImmediate(made[3]->Object());
    EXPECT_EQ(order(), "Second First, main Second, the button's Second");
}

// A GL context lets go of the code pages of the libraries that it loaded. Those pages are read again from their files
// as they are used, so only a mapping that holds nothing but its file's pages may be let go of: one written to, as a
// debugger's breakpoint writes, would lose what was written. Mappings made before the context are left resident.
TEST(LoadedCode, IsLetGoOfWhereItHoldsOnlyItsFilesPages) {
    const std::filesystem::path file = std::filesystem::temp_directory_path() / ("code" + std::to_string(getpid()));
    const size_t size = 4 * sysconf(_SC_PAGESIZE);
    std::ofstream(file, std::ios::binary) << std::string(size, 'c');
    std::FILE* opened = std::fopen(file.c_str(), "rb");
    ASSERT_NE(opened, nullptr);
    const auto map = [&](int protection) {
        auto* bytes = static_cast<char*>(mmap(nullptr, size, protection, MAP_PRIVATE, fileno(opened), 0));
        EXPECT_NE(bytes, MAP_FAILED);
        for (size_t at = 0; at < size; at += 64)
            EXPECT_EQ(bytes[at], 'c');
        return bytes;
    };
    char* before = map(PROT_READ | PROT_EXEC);
    const CodeMappings mappings = FileCodeMappings();
    char* loaded = map(PROT_READ | PROT_EXEC);
    char* written = map(PROT_READ | PROT_WRITE | PROT_EXEC);
    written[0] = 'w';
    ASSERT_GT(ResidentKilobytes(loaded), 0);

    LetGoOfLoadedCode(mappings);
    EXPECT_EQ(ResidentKilobytes(loaded), 0);
    EXPECT_GT(ResidentKilobytes(before), 0);
    EXPECT_GT(ResidentKilobytes(written), 0);
    EXPECT_EQ(written[0], 'w');
    EXPECT_EQ(loaded[0], 'c') << "read again from the file";
    for (char* bytes : {before, loaded, written})
        munmap(bytes, size);
    std::fclose(opened);
    std::filesystem::remove(file);
}
