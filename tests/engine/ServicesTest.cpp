/*
 * Checks the services around the scene: optional libraries loaded at run time, the stored
 * preferences, the draw list, the sound and the reading of assets. What depends on a fresh process
 * or on sudden death runs in a child process, whose exit and error output are judged. The drawing
 * tests build a scene, collect it into a DrawList and compare names, cameras or clips with an
 * expected list; those on kept state carry one list through a series of changes and hold it
 * against a new list made from the same scene. In such series each change builds on the ones
 * before, so their order matters.
 */
#include "engine/app/FileWalk.h"
#include "engine/internal/DrawList.h"
#include "engine/internal/Mixer.h"
#include "engine/internal/SharedLibrary.h"
#include "engine/internal/Synth.h"
#include "engine/net/Http.h"
#include "game/persistence/stores/StoreGate.h"
#include "support/LoopbackServer.h"
#include "support/Painting.h"

#include <gmock/gmock.h>

#include <csignal>
#include <numeric>

#include <dlfcn.h>

// The network library and what it brings are held only by a process that has sent a request. The library stays for
// the rest of the process, so the first request is sent in a process started afresh, whatever the tests before sent.
TEST(Http, LoadsTheNetworkLibraryWithTheFirstRequest) {
    const auto firstRequest = [] {
        // RTLD_NOLOAD only asks whether the library is already in the process; it gives null
        // instead of loading it, so the question does not change the answer.
        const auto isLoaded = [] { return dlopen("libcurl.so.4", RTLD_NOW | RTLD_NOLOAD) != nullptr; };
        const LoopbackServer server([](const std::string&) { return LoopbackServer::Reply{200, "answer"}; });
        // A frame runs before the first look, so the library must be absent from a running engine
        // too, not just from one that has done nothing yet.
        Engine::Step();
        const bool before = isLoaded();
        const Shared<HttpResponse> response = Http::Get(server.Url("/first"));
        const bool answered = LoopbackServer::RunUntil([&] { return response->isDone; });
        // The parent cannot see the child's variables, only its exit and what it wrote to stderr.
        // Everything to be checked therefore goes out in one line, which the pattern below
        // matches.
        std::fprintf(stderr,
                     "loaded before: %d, answered: %d, loaded after: %d, status %d, body \"%s\", error \"%s\"\n",
                     before, answered, isLoaded(), response->status, response->body.c_str(), response->error.c_str());
        // Ends the child at once with the code the parent expects, without running exit handlers
        // or static destructors.
        std::_Exit(0);
    };
    // In this style the child runs the test program anew instead of going on from a copy of the
    // parent's memory. A copy would already hold any library that earlier tests had loaded.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(firstRequest(), testing::ExitedWithCode(0),
                "loaded before: 0, answered: 1, loaded after: 1, status 200, body \"answer\", error \"\"");
}

TEST(SharedLibrary, TellsTheFirstThingMissing) {
    SharedLibrary absent("libno-such-library.so.0");
    // Starts out pointing at a real function, so the null found afterwards shows that a failed
    // Find clears the pointer and does not just leave it alone.
    size_t (*length)(const char*) = &std::strlen;
    absent.Find(length, "strlen");
    EXPECT_EQ(length, nullptr);
    EXPECT_THAT(absent.Failure(), testing::StartsWith("cannot be loaded: libno-such-library.so.0"));

    SharedLibrary c("libc.so.6");
    c.Find(length, "strlen");
    ASSERT_NE(length, nullptr);
    EXPECT_EQ(length("four"), 4u);
    EXPECT_EQ(c.Failure(), "");
    int (*missing)() = nullptr;
    // Two names are missing, and the failure must keep telling the first. The search for strlen
    // that follows succeeds, which neither clears the failure nor is hindered by it.
    c.Find(missing, "no_such_function_anywhere");
    c.Find(missing, "nor_this_one");
    c.Find(length, "strlen");
    EXPECT_EQ(missing, nullptr);
    EXPECT_NE(length, nullptr);
    EXPECT_EQ(c.Failure(), "lacks no_such_function_anywhere");
}

TEST(SharedLibrary, FillsATableOfFunctionsOrGivesNoneWithWhatIsMissing) {
    struct Table {
        size_t (*length)(const char*);
        int (*compare)(const char*, const char*);
    };
    // Holds some text beforehand, so the empty string after a success proves that the loader
    // writes it in that case too.
    std::string failure = "before";
    const auto found = LoadFunctions<Table>("libc.so.6", failure, LibraryFunction(&Table::length, "strlen"),
                                            LibraryFunction(&Table::compare, "strcmp"));
    ASSERT_TRUE(found);
    EXPECT_EQ(found->length("four"), 4u);
    EXPECT_EQ(found->compare("a", "a"), 0);
    EXPECT_EQ(failure, "");

    // One missing function is enough to get no table at all, even though strlen was found; a
    // caller never holds a table with a gap in it.
    EXPECT_FALSE(LoadFunctions<Table>("libc.so.6", failure, LibraryFunction(&Table::length, "strlen"),
                                      LibraryFunction(&Table::compare, "no_such_function_anywhere")));
    EXPECT_EQ(failure, "lacks no_such_function_anywhere");
    EXPECT_FALSE(LoadFunctions<Table>("libno-such-library.so.0", failure, LibraryFunction(&Table::length, "strlen")));
    EXPECT_THAT(failure, testing::StartsWith("cannot be loaded: "));
}

TEST(Preferences, SurviveAKillAndKeepTheirTypes) {
    const StoreGate::Unwatched store("the store's own test, with keys of no feature");
    Application::DataFolder();
    const auto writeAndDie = [] {
        Preferences::SetInt("count", 7);
        Preferences::SetFloat("ratio", 2);
        Preferences::SetString("name", "7");
        Preferences::SetInt("gone", 1);
        Preferences::DeleteKey("gone");
        // SIGKILL cannot be caught, so no destructor, exit handler or late save gets a chance.
        // What the parent reads below must have reached the store within each call that set it.
        std::raise(SIGKILL);
    };
    EXPECT_EXIT(writeAndDie(), testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(Preferences::GetInt("count"), 7);
    EXPECT_EQ(Preferences::GetFloat("ratio"), 2);
    EXPECT_EQ(Preferences::GetString("name"), "7");
    // The text "7" looks like a number but was stored as a string, so asking for an int gives the
    // fallback of -1 and not 7.
    EXPECT_EQ(Preferences::GetInt("name", -1), -1);
    EXPECT_FALSE(Preferences::HasKey("gone"));
}

// Each way of changing the preferences tells the watch before the change is made, with what the key held then; a
// watch set gives back the one that it replaces, so that the game's own is kept by whoever watches in its place.
TEST(Preferences, TellTheirWatchOfEachChangeBeforeItIsMade) {
    const StoreGate::Unwatched store("the store's own test, with keys of no feature");
    Application::DataFolder();
    // The watch is held as a plain function and so can capture nothing; it reaches this list and
    // the helper below because both are static.
    static std::vector<std::string> told;
    // Describes the key by asking for it as an int, a float and a string, with -1, -1 and "-" as
    // the answers for a type that it does not hold. An int of 1 thus reads "1/-1/-", and a key
    // that is absent "none".
    static std::string (*const held)() = [] {
        if (!Preferences::HasKey("k"))
            return std::string("none");
        return Format("{0}/{1}/{2}", Preferences::GetInt("k", -1), Preferences::GetFloat("k", -1),
                      Preferences::GetString("k", "-"));
    };
    // Reads the store from within the watch, so the text shows the state at the moment of the call
    // and tells whether the change had been made yet. A change of the whole store comes with an
    // empty key, written here as "*".
    const Preferences::WriteWatch watch = [](const std::string& key, Preferences::Change change) {
        told.push_back(Format("{0} {1} {2}", key.empty() ? "*" : key, static_cast<int>(change), held()));
    };
    const Preferences::WriteWatch game = Preferences::WatchWrites(watch);
    ASSERT_NE(game, nullptr) << "the game watches the preferences from its start";

    struct Case {
        const char* way;
        std::function<void()> change;
        std::vector<std::string> told;
    };
    // Each case expects to find what the one before it left: SetFloat is told of the int 1 that
    // SetInt stored, and DeleteKey of the string "three".
    const std::vector<Case> cases{
        {"SetInt", [] { Preferences::SetInt("k", 1); }, {"k 0 none"}},
        {"SetFloat", [] { Preferences::SetFloat("k", 2.5f); }, {"k 0 1/-1/-"}},
        {"SetString", [] { Preferences::SetString("k", "three"); }, {"k 0 -1/2.5/-"}},
        {"DeleteKey", [] { Preferences::DeleteKey("k"); }, {"k 1 -1/-1/three"}},
        {"DeleteAll",
         [] {
             // Gives DeleteAll something to delete, then drops the call caused by doing so.
             // DeleteAll tells the watch twice: as change 2 while the key still holds 4, and as
             // change 3 when it is already gone.
             Preferences::SetInt("k", 4);
             told.clear();
             Preferences::DeleteAll();
         },
         {"* 2 4/-1/-", "* 3 none"}},
    };
    for (const Case& test : cases) {
        told.clear();
        test.change();
        EXPECT_EQ(told, test.told) << test.way;
    }
    // Puts the game's own watch back for whatever runs after this test, and in doing so checks
    // that the replaced one is returned.
    EXPECT_EQ(Preferences::WatchWrites(game), watch) << "gives back the watch that it replaces";
}

// A second name of an outside store laid at the preferences' place, or a link swapped in there after the walk, is not
// written through: the outside store stays as it was, and the preferences are held for the run.
TEST(Preferences, WriteNoStoreOutsideThroughALinkOrASecondName) {
    const StoreGate::Unwatched store("the store's own test, with keys of no feature");
    const std::filesystem::path file = Application::DataFolder() / "preferences.db";
    const std::filesystem::path outside = Application::DataFolder().parent_path() / "outside_preferences.db";
    const struct {
        const char* what;
        bool hardLink;
    } cases[] = {{"a second name", true}, {"a link swapped in after the walk", false}};
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        // The store must be closed before its files are taken away. The two suffixes are those of
        // SQLite's write-ahead log and shared memory files; left behind, they would not fit the
        // new database of this round.
        Preferences::Close();
        for (const char* suffix : {"", "-wal", "-shm"}) {
            std::filesystem::remove(file.string() + suffix);
            std::filesystem::remove(outside.string() + suffix);
        }
        // Makes a genuine store and closes it before the copy, so the outside file is a valid
        // database that would accept a write if one reached it.
        Preferences::SetInt("kept", 1);
        Preferences::Close();
        std::filesystem::copy_file(file, outside);
        std::filesystem::remove(file);
        if (test.hardLink)
            std::filesystem::create_hard_link(outside, file);
        // The callback runs between the check of a path and the act on it. The hard link is
        // already in place when the check is made, whereas the symbolic link appears only now,
        // after the check has found no file there.
        FileWalk::SetBetweenCheckAndAct([&](const std::filesystem::path& path) {
            if (!test.hardLink && path == file)
                std::filesystem::create_symlink(outside, file);
        });
        const std::optional<std::string> before = Files::Read(outside);
        Preferences::SetInt("planted", 2);
        Preferences::Save();
        Preferences::Close();
        // The callback refers to this round's variables, so it is taken out before the round ends;
        // later writes then go through undisturbed.
        FileWalk::SetBetweenCheckAndAct({});
        EXPECT_TRUE(Files::Read(outside) == before) << "the store outside is changed";
        // Such a side file would show that the outside database had been opened through the link,
        // even if its main file kept the same bytes.
        EXPECT_FALSE(std::filesystem::exists(outside.string() + "-wal"));
        std::filesystem::remove(file);
    }
    std::filesystem::remove(outside);
    // The value written while the link was in place was held in memory only, so it is gone after
    // the close. With the link removed, the next write creates a store of its own, and its value
    // outlives a close.
    EXPECT_EQ(Preferences::GetInt("planted", 0), 0);
    Preferences::SetInt("planted", 3);
    Preferences::Close();
    EXPECT_EQ(Preferences::GetInt("planted", 0), 3) << "a store of its own is written again";
}

TEST(Drawing, OrdersByLayerThenOrderThenDepthAndKeepsGroupsTogether) {
    SceneObject::Create("Camera")->AddComponent<Camera>();
    const auto add = [](const std::string& name, Ref<SceneObject> parent, const std::string& layer, int order,
                        float z) {
        SpriteRenderer::Create(name, parent, Picture::Solid(), layer, order)->Object()->SetLocalPosition({0, 0, z});
    };
    const Ref<SceneObject> group = SceneObject::Create("Group");
    group->AddComponent<SortingGroup>();
    // The layer counts first, so fog comes last in spite of its order of -9 and its depth of 9. In
    // the Default layer, order 0 runs from far (1) through the group (0) to near (-1), and raised
    // follows with order 1. Inside the group its members sort by their own layers, Ground before
    // Fog, which have no say outside it.
    add("fog", {}, "Fog", -9, 9);
    add("raised", {}, "Default", 1, 9);
    add("near", {}, "Default", 0, -1);
    add("grouped top", group, "Fog", 5, 0);
    add("grouped base", group, "Ground", 0, 0);
    add("far", {}, "Default", 0, 1);
    // Lies far to the side of the camera's view and so must not be listed.
    SpriteRenderer::Create("out of view", {}, Picture::Solid())->Object()->SetLocalPosition({99, 0});

    DrawList list;
    list.CollectScene();
    std::vector<std::string> order;
    for (const DrawList::Item& item : list.Items())
        order.push_back(item.graphic->ObjectName());
    EXPECT_THAT(order, testing::ElementsAre("far", "grouped base", "grouped top", "near", "raised", "fog"));
}

// A crowd sorts by another way than a handful of sprites: by layer, order across zero, depth with negative values and
// ties, and by the place in the tree when all of those are equal. More planes than a frame usually has take yet
// another way. A crowd in a sorting group is sorted within it, after the runs of the sprites met before it, and the
// group then sorts as one among them.
TEST(Drawing, OrdersACrowdAsAHandful) {
    SceneObject::Create("Camera")->AddComponent<Camera>();
    // The 400 orders run from -200 to 199, so the crowd spreads over far more planes than the five
    // orders below can give.
    std::vector<int> manyOrders(400);
    std::iota(manyOrders.begin(), manyOrders.end(), -200);
    const std::vector<int> fewOrders{-300, -1, 0, 1, 40000};
    const std::vector<std::pair<std::string, std::vector<int>>> cases{
        {"few planes", fewOrders}, {"many planes", manyOrders}, {"in a group", fewOrders}};
    const std::array layers{"Fog", "Default", "Ground"};
    // The negative and the positive zero are equal depths, so sprites at either of them must fall
    // back on their place in the tree.
    const std::array depths{-2.5f, -0.f, 0.f, 0.25f, 7.f, 1e6f};
    struct Key {
        int layer;
        int order;
        float z;
        size_t place;
    };
    // A fixed seed gives the same crowd on every run, so a failure can be repeated.
    RandomSource random(7);
    Ref<SceneObject> crowd;
    for (const auto& [name, orders] : cases) {
        // The crowd of the case before is put to sleep so that it is not collected with the new
        // one. In the first round the handle is still empty.
        SetActive(crowd, false);
        // Over the group, whatever its crowd holds.
        std::vector<std::string> over;
        if (name == "in a group")
            for (const std::string overName : {"over", "over too"}) {
                // These two stand before the group in the tree but in the Fog layer, while the
                // group sorts as one item in its default layer. They must follow the entire crowd,
                // even its Fog sprites with the much higher order of 40000.
                SpriteRenderer::Create(overName, {}, Picture::Solid(), "Fog", 100);
                over.push_back(overName);
            }
        crowd = SceneObject::Create(name);
        if (!over.empty())
            crowd->AddComponent<SortingGroup>();
        std::vector<Key> keys;
        for (size_t place = 0; place < 300; ++place) {
            const int layer = random.Range(0, 3);
            const Key key{SortingLayers::IndexOf(layers[layer]), orders[random.Range(0, std::ssize(orders))],
                          depths[random.Range(0, 6)], place};
            SpriteRenderer::Create(ToText(place), crowd, Picture::Solid(), layers[layer], key.order)
                ->Object()
                ->SetLocalPosition({0, 0, key.z});
            keys.push_back(key);
        }
        // The place is unique, so no two keys are equal and the expected order is fully
        // determined, although this sort is not a stable one. An order of 40000 counts as 32767,
        // and a depth of 7 sorts as -7, ahead of 0.25.
        std::ranges::sort(keys, [](const Key& a, const Key& b) {
            // Orders beyond a short's range count as its limit; farther, that is deeper, comes first.
            const auto tie = [](const Key& key) {
                return std::tuple(key.layer, std::min(key.order, int{INT16_MAX}), -key.z, key.place);
            };
            return tie(a) < tie(b);
        });
        std::vector<std::string> expected;
        for (const Key& key : keys)
            expected.push_back(ToText(key.place));
        expected.insert(expected.end(), over.begin(), over.end());

        // The second collection starts from the order that the first left.
        DrawList list;
        for (const char* collection : {"first", "second"}) {
            list.CollectScene();
            std::vector<std::string> order;
            for (const DrawList::Item& item : list.Items())
                order.push_back(item.graphic->ObjectName());
            EXPECT_EQ(order, expected) << name << ", " << collection << " collection";
        }
    }
}

// A list that is collected frame after frame starts from the order of the frame before; whatever moved since, it
// must come out as a new list does.
TEST(Drawing, OrdersACrowdThatMovesAsANewListDoes) {
    SceneObject::Create("Camera")->AddComponent<Camera>();
    // Zero stands here twice to make equal depths frequent; only the place in the tree decides
    // between them.
    const std::array depths{-1.f, 0.f, 0.f, 0.5f, 2.f};
    RandomSource random(11);
    std::vector<Ref<SceneObject>> crowd;
    for (int place = 0; place < 300; ++place) {
        const Ref<SpriteRenderer> sprite =
            SpriteRenderer::Create(ToText(place), {}, Picture::Solid(), place % 3 == 0 ? "Ground" : "Default");
        sprite->Object()->SetLocalPosition({0, 0, depths[random.Range(0, std::ssize(depths))]});
        crowd.push_back(sprite->Object());
    }
    // Shifts every so-manieth sprite: with 37, the nine sprites 0, 37, 74 and so on up to 296. The
    // shifts of one half turn some of the depths exactly into others, such as 0.5 into 0, which
    // makes new ties.
    const auto nudge = [&](int every, float by) {
        for (size_t i = 0; i < crowd.size(); i += every)
            crowd[i]->SetLocalPosition(crowd[i]->LocalPosition() + Vec3(0, 0, by));
    };
    const std::vector<std::pair<std::string, std::function<void()>>> frames{
        {"nothing moves", [] {}},
        {"a few step past their neighbours", [&] { nudge(37, 0.5f); }},
        {"one leaps across the crowd", [&] { crowd[5]->SetLocalPosition({0, 0, -9}); }},
        {"ties are made", [&] { nudge(11, -0.5f); }},
        {"all move a little",
         [&] {
             for (const Ref<SceneObject> sprite : crowd)
                 sprite->SetLocalPosition(sprite->LocalPosition() + Vec3(0, 0, random.Range(-0.1f, 0.1f)));
         }},
        {"one leaves the view", [&] { crowd[9]->SetLocalPosition({99, 0}); }},
        {"one comes back", [&] { crowd[9]->SetLocalPosition({0, 0, 0.25f}); }},
        {"half are shuffled", [&] {
             for (size_t i = 0; i < crowd.size(); i += 2)
                 crowd[i]->SetLocalPosition({0, 0, depths[random.Range(0, std::ssize(depths))]});
         }}};
    const auto names = [](const DrawList& list) {
        std::vector<std::string> order;
        for (const DrawList::Item& item : list.Items())
            order.push_back(item.graphic->ObjectName());
        return order;
    };
    DrawList kept;
    // Collects once before the first change, so even the frame in which nothing moves starts from
    // an earlier order.
    kept.CollectScene();
    for (const auto& [name, move] : frames) {
        move();
        kept.CollectScene();
        // Has no earlier order to start from, which makes it the measure for the kept list: the
        // two may reach their order by different ways but must agree on it.
        DrawList fresh;
        fresh.CollectScene();
        EXPECT_EQ(names(kept), names(fresh)) << name;
    }
}

// Outside the interface, an object's layer picks the first camera, by depth, whose mask has it; with none, it is not
// drawn.
TEST(Drawing, DrawsEachObjectWithTheFirstCameraOfItsLayer) {
    constexpr int kEffects = 9;
    constexpr int kHidden = 31;
    const Ref<Camera> world = SceneObject::Create("World")->AddComponent<Camera>();
    // The effects layer is in both masks. The world camera has the lower depth and must win it,
    // while the interface layer is left to the overlay and layer 31 is in neither mask.
    world->layerMask = Layers::Mask(Layers::kDefault) | Layers::Mask(kEffects);
    const Ref<Camera> overlay = SceneObject::Create("Overlay")->AddComponent<Camera>();
    overlay->depth = 1;
    overlay->layerMask = Layers::Mask(Layers::kUi) | Layers::Mask(kEffects);
    const std::vector<std::tuple<std::string, int, Camera*>> sprites{{"ground", Layers::kDefault, world.Get()},
                                                                     {"panel", Layers::kUi, overlay.Get()},
                                                                     {"spark", kEffects, world.Get()},
                                                                     {"hidden", kHidden, nullptr}};
    for (const auto& [name, layer, camera] : sprites)
        SpriteRenderer::Create(name, {}, Picture::Solid())->Object()->SetLayer(layer);

    DrawList list;
    list.CollectScene();
    for (const auto& [name, layer, camera] : sprites) {
        const auto item = std::ranges::find(list.Items(), name,
                                            [](const DrawList::Item& item) { return item.graphic->ObjectName(); });
        // A null camera stands for an object that is not to be drawn, so it must be absent from
        // the list and has no view to look up.
        if (!camera) {
            EXPECT_EQ(item, list.Items().end()) << name;
            continue;
        }
        ASSERT_NE(item, list.Items().end()) << name;
        // An item does not hold its camera: the way leads from the item to its context, from there
        // to the index of a view, and from the view to the camera.
        EXPECT_EQ(list.Views()[list.ContextOf(*item).view].camera, camera) << name;
    }
}

// Neighbours in the list share what they inherit when it is the same, and only then.
TEST(Drawing, KeepsTheClipOfEachGraphic) {
    SceneObject::Create("Camera")->AddComponent<Camera>();
    const Rect clip{{-1, -1}, {1, 1}};
    // The row goes from open to clipped, stays clipped and opens again. It would fail if the
    // second clipped sprite lost the shared clip, and also if the last one inherited it.
    const std::vector<std::pair<std::string, std::optional<Rect>>> sprites{
        {"open", std::nullopt}, {"clipped", clip}, {"clipped too", clip}, {"open again", std::nullopt}};
    for (const auto& [name, area] : sprites)
        SpriteRenderer::Create(name, {}, Picture::Solid())->clipArea = area;

    DrawList list;
    list.CollectScene();
    std::vector<std::pair<std::string, std::optional<Rect>>> drawn;
    for (const DrawList::Item& item : list.Items())
        drawn.emplace_back(item.graphic->ObjectName(), list.ContextOf(item).clip);
    EXPECT_EQ(drawn, sprites);
}

// The draw list keeps what it found below each root until the shape of that tree changes.
TEST(Drawing, FollowsEachChangeToTheShapeOfTheTree) {
    SceneObject::Create("Camera")->AddComponent<Camera>();
    const Ref<SceneObject> a = SceneObject::Create("A");
    const Ref<SceneObject> b = SceneObject::Create("B");
    const Ref<SceneObject> a1 = SpriteRenderer::Create("a1", a, Picture::Solid())->Object();
    const Ref<SceneObject> a2 = SpriteRenderer::Create("a2", a, Picture::Solid())->Object();
    const Ref<SceneObject> b1 = SpriteRenderer::Create("b1", b, Picture::Solid())->Object();
    Ref<SpriteRenderer> onA;
    const auto drawn = [] {
        DrawList list;
        list.CollectScene();
        std::vector<std::string> names;
        for (const DrawList::Item& item : list.Items())
            names.push_back(item.graphic->ObjectName());
        return names;
    };
    using Names = std::vector<std::string>;
    EXPECT_EQ(drawn(), (Names{"a1", "a2", "b1"}));

    // The sprites share a layer, an order and a depth, so the names follow the walk through the
    // tree until the sorting group comes in. Reparenting appends: a1 moves behind b1 when it is
    // put under B.
    const std::vector<std::pair<std::function<void()>, Names>> steps{
        {[&] { a2->SetAsFirstSibling(); }, {"a2", "a1", "b1"}},
        {[&] { a->SetActive(false); }, {"b1"}},
        {[&] { a->SetActive(true); }, {"a2", "a1", "b1"}},
        {[&] { a1->SetParent(b); }, {"a2", "b1", "a1"}},
        {[&] { a1->GetComponent<SpriteRenderer>()->SetEnabled(false); }, {"a2", "b1"}},
        {[&] { DestroyImmediate(a1); }, {"a2", "b1"}},
        {[&] {
             // A sprite on the root itself is drawn before those of its children, hence "A" ahead
             // of "a2".
             onA = a->AddComponent<SpriteRenderer>();
             onA->picture = Picture::Solid();
         },
         {"A", "a2", "b1"}},
        {[&] {
             // Destroy takes effect only in the course of a frame, so a step has to run before the
             // sprite is gone from the list.
             Destroy(onA);
             Engine::Step();
         },
         {"a2", "b1"}},
        {[&] { b1->SetParent(nullptr); }, {"a2", "b1"}},
        {[&] { b1->SetAsFirstSibling(); }, {"b1", "a2"}},
        {[&] { a->AddComponent<SortingGroup>()->SetSortingLayer("Fog"); }, {"b1", "a2"}},
        {[&] { a->SetAsFirstSibling(); }, {"b1", "a2"}},
        {[&] { SpriteRenderer::Create("c1", SceneObject::Create("C"), Picture::Solid()); }, {"b1", "c1", "a2"}},
    };
    for (size_t i = 0; i < steps.size(); ++i) {
        steps[i].first();
        EXPECT_EQ(drawn(), steps[i].second) << "after step " << i;
    }
}

// A list that keeps the quads of what did not change must paint, after each kind of change, what a new list paints.
TEST(Drawing, KeptQuadsFollowEachChangeAsAFreshListPaintsIt) {
    const Ref<Camera> camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    const Ref<Camera> overlay = SceneObject::Create("Overlay")->AddComponent<Camera>();
    constexpr int kOverlaid = 9;
    overlay->depth = 1;
    overlay->layerMask = Layers::Mask(kOverlaid);
    const auto bitmap = [](int width, int height) {
        // Every byte is 200, the alpha included, so the pictures are slightly see-through.
        return Bitmap{width, height, std::vector<uint8_t>(size_t{4} * width * height, 200)};
    };
    const Picture wide = Picture::FromBitmap("Kept_Wide", bitmap(64, 16));
    const Picture tall = Picture::FromBitmap("Kept_Tall", bitmap(16, 64));
    const Ref<SceneObject> parent = SceneObject::Create("Parent");
    parent->SetLocalPosition({0.5f, 0.25f});
    std::vector<Ref<SpriteRenderer>> sprites;
    // The remainders spread the sprites over two parents, two pictures, two layers and five
    // depths. Sprite 9, for example, hangs under the parent, shows the tall picture, lies in the
    // Default layer and has a depth of 0.04.
    for (int i = 0; i < 12; ++i) {
        const Ref<SpriteRenderer> sprite = SpriteRenderer::Create(ToText(i), i % 2 ? parent : Ref<SceneObject>(),
                                                                  i % 3 ? wide : tall, i % 4 ? "Default" : "Ground");
        sprite->Object()->SetLocalPosition({0.1f * i - 0.6f, 0.05f * i, 0.01f * (i % 5)});
        sprites.push_back(sprite);
    }
    const Ref<SpriteRenderer> stretched = sprites[3];
    // Remembered because one of the changes resizes the screen, which is not part of the scene
    // built here; the last line of the test sets it back.
    const Vec2 screenSize = Screen::Size();
    const Ref<SpriteRenderer> child = sprites[5];

    // The changes add up, and several come in pairs, such as faded out and in, disabled and
    // enabled, or put to sleep and woken. The second of a pair checks that quads kept from before
    // the first do not come back out of date.
    const std::vector<std::pair<std::string, std::function<void()>>> changes{
        {"nothing", [] {}},
        {"an object moved", [&] { sprites[0]->Object()->SetLocalPosition({0.3f, -0.2f}); }},
        {"its parent moved", [&] { parent->SetLocalPosition({-0.4f, 0.1f}); }},
        {"its parent turned and stretched",
         [&] {
             parent->SetLocalRotation(20);
             parent->SetLocalScale({1.5f, 0.5f, 1});
         }},
        {"turned", [&] { sprites[2]->Object()->SetLocalRotation(-35); }},
        {"brought nearer", [&] { sprites[4]->Object()->SetLocalPosition({0, 0, -2}); }},
        {"another picture", [&] { sprites[6]->picture = tall; }},
        {"stretched to a size", [&] { stretched->size = Vec2(1.5f, 0.4f); }},
        {"its size let go", [&] { stretched->size.reset(); }},
        {"flipped", [&] { sprites[7]->flipX = true; }},
        {"flipped upright", [&] { child->flipY = true; }},
        {"tinted", [&] { sprites[8]->SetColor({1, 0.5f, 0.25f}); }},
        {"faded out", [&] { sprites[9]->SetAlpha(0); }},
        {"faded in", [&] { sprites[9]->SetAlpha(0.5f); }},
        {"shaded", [&] { sprites[10]->SetShading(&Shading::flash, 0.5f); }},
        {"greyed", [&] { child->SetGrey(true); }},
        {"disabled", [&] { sprites[11]->SetEnabled(false); }},
        {"enabled", [&] { sprites[11]->SetEnabled(true); }},
        {"ordered before the rest", [&] { sprites[1]->sortingOrder = -5; }},
        {"another sorting layer", [&] { sprites[0]->SetSortingLayer("Fog"); }},
        {"another queue", [&] { sprites[2]->renderQueue = 2000; }},
        {"additive", [&] { sprites[6]->additive = true; }},
        {"clipped", [&] { sprites[8]->clipArea = Rect{{-0.2f, -0.2f}, {0.2f, 0.2f}}; }},
        {"clipped round", [&] { sprites[8]->clipRound = true; }},
        {"clipped no more", [&] { sprites[8]->clipArea = std::nullopt; }},
        {"drawn by the other camera", [&] { sprites[4]->Object()->SetLayer(kOverlaid); }},
        {"the camera moved", [&] { camera->Object()->SetLocalPosition({0.2f, 0.1f}); }},
        {"the camera zoomed", [&] { camera->orthographicSize *= 0.8f; }},
        {"a picture replaced under its name", [&] { Picture::FromBitmap("Kept_Wide", bitmap(32, 32)); }},
        {"the parent put to sleep", [&] { parent->SetActive(false); }},
        {"and woken", [&] { parent->SetActive(true); }},
        {"one destroyed", [&] { DestroyImmediate(sprites[0]->Object()); }},
        {"one made", [&] { SpriteRenderer::Create("new", parent, tall)->Object()->SetLocalPosition({0.2f, 0}); }},
        {"configured from settings",
         [&] {
             // Sets several properties in one call, from settings instead of through the setters,
             // so the kept quads must notice changes made this way as well.
             sprites[2]->Configure(Json::Parse(
                 R"({"picture": "Kept_Tall", "flipX": true, "size": [0.5, 0.3], "layer": "Ground", "order": 3,
                     "additive": true, "color": "80FF40C0"})"));
         }},
        {"cloned", [&] { sprites[3]->Object()->Clone(parent)->SetLocalPosition({-0.3f, 0.3f}); }},
        {"put first among its siblings", [&] { sprites[7]->Object()->SetAsFirstSibling(); }},
        {"taken from its parent", [&] { sprites[10]->Object()->SetParent(nullptr, false); }},
        {"its parent's layer set for the subtree", [&] { parent->SetLayerRecursively(kOverlaid); }},
        {"and set back", [&] { parent->SetLayerRecursively(Layers::kDefault); }},
        {"the overlay drawing every layer", [&] { overlay->layerMask = ~0u; }},
        {"the overlay disabled", [&] { overlay->SetEnabled(false); }},
        {"the overlay enabled, drawing its own layer",
         [&] {
             // While the overlay was off its mask still held every layer. It is narrowed again
             // here, before the next painting, so that the later changes find the cameras divided
             // as at the start.
             overlay->SetEnabled(true);
             overlay->layerMask = Layers::Mask(kOverlaid);
         }},
        {"the window resized", [&] { Screen::SetSize(Screen::Width() / 2, Screen::Height() * 3 / 4); }},
        {"a picture replaced by a file's bytes",
         [&] { Picture::FromEncoded("Kept_Tall", bitmap(24, 40).EncodePng(), {24, 40}); }},
        {"hidden", [&] { child->SetEnabled(false); }},
        {"its parent moved while hidden", [&] { parent->SetLocalPosition({0.3f, -0.1f}); }},
        {"and moved again", [&] { parent->SetLocalPosition({-0.2f, 0.2f}); }},
        {"shown again", [&] { child->SetEnabled(true); }},
        {"put to sleep as in a pool", [&] { sprites[9]->Object()->SetActive(false); }},
        {"changed while asleep",
         [&] {
             // Nothing of this can be seen while the sprite sleeps. The next change wakes it, and
             // it must then show the new picture, alpha and place instead of the quads from before
             // its sleep.
             sprites[9]->picture = wide;
             sprites[9]->SetAlpha(1);
             sprites[9]->Object()->SetLocalPosition({0.4f, 0.4f});
         }},
        {"woken from the pool", [&] { sprites[9]->Object()->SetActive(true); }},
        {"a second sprite on an object", [&] { sprites[4]->Object()->AddComponent<SpriteRenderer>()->picture = wide; }},
        {"the first of the two tinted", [&] { sprites[4]->SetColor({0.2f, 0.4f, 1}); }},
        {"moved and tinted at once",
         [&] {
             sprites[11]->Object()->SetLocalPosition({-0.5f, -0.3f});
             sprites[11]->SetColor({0.9f, 0.9f, 0.3f});
         }},
        {"flipped and flipped back",
         [&] {
             // Both writes fall between two paintings, so the sprite ends up as it was painted
             // last, and the picture must be the same as before.
             sprites[6]->flipY = true;
             sprites[6]->flipY = false;
         }},
        {"nothing again", [] {}},
    };
    DrawList kept;
    kept.KeepQuadsBetweenFrames(true);
    Canvas keptCanvas;
    kept.CollectScene();
    // Paints once before the changes begin, so the first frame, in which nothing changes, already
    // has quads to keep.
    kept.Paint(keptCanvas);
    for (const auto& [name, change] : changes) {
        change();
        kept.CollectScene();
        const std::vector<DrawList::Pass> keptPasses = kept.Paint(keptCanvas);
        // Paints the same scene with a list that has kept nothing, after the kept list has
        // painted, so both see the scene in the same state.
        const FreshPainting fresh;
        ExpectPaintedAsAnew(kept, keptPasses, fresh, name);
        // Equal pictures alone would not show that quads are reused. In the two frames without a
        // change, not a single sprite may be drawn anew.
        if (name.starts_with("nothing"))
            EXPECT_EQ(kept.DrawnAnew(), 0u) << name;
    }
    // Guards against a list that passes the comparisons by drawing everything again: in the last
    // frame more than eight sprites must have come from kept quads.
    EXPECT_GT(kept.KeptDrawn(), 8u);
    Screen::SetSize(screenSize.x, screenSize.y);
}

// Kept sprites share the walk's context in their view; the sprites between them that the list draws with one of
// their own, in the other camera's view, clipped or under a group, must not lend theirs to the next.
TEST(Drawing, KeptQuadsTakeTheirOwnViewAndClipBesideSpritesDrawnOtherwise) {
    constexpr int kOverlaid = 9;
    // Takes only the overlaid layer away from this camera, so that each sprite belongs to exactly
    // one of the two.
    SceneObject::Create("Camera")->AddComponent<Camera>()->layerMask = ~Layers::Mask(kOverlaid);
    const Ref<Camera> overlay = SceneObject::Create("Overlay")->AddComponent<Camera>();
    overlay->depth = 1;
    overlay->layerMask = Layers::Mask(kOverlaid);
    // Makes the second view twice as large as the first, so a sprite painted with its neighbour's
    // view would come out at the wrong size and place.
    overlay->orthographicSize *= 2;
    // In the walk's order: what each is, and how the list draws it.
    const std::vector<std::string> row{"plain", "overlaid", "plain",   "clipped",  "plain", "grouped",
                                       "plain", "overlaid", "clipped", "overlaid", "plain"};
    std::vector<Ref<SceneObject>> objects;
    for (size_t i = 0; i < row.size(); ++i) {
        Ref<SceneObject> object;
        if (row[i] == "grouped") {
            object = SceneObject::Create("Group");
            object->AddComponent<SortingGroup>();
            // The sprite sits below the group's object. It is that object which is placed and
            // moved, so the sprite follows as a descendant of a sorting group.
            SpriteRenderer::Create("in group", object, Picture::Solid());
        } else {
            const Ref<SpriteRenderer> sprite = SpriteRenderer::Create(row[i], {}, Picture::Solid());
            if (row[i] == "clipped")
                sprite->clipArea = Rect{{-0.5f, -0.5f}, {0.1f, 0.5f}};
            object = sprite->Object();
            if (row[i] == "overlaid")
                object->SetLayer(kOverlaid);
        }
        // Sets the eleven sprites in a row from -0.75 to 0.75, with depths that repeat in threes,
        // so that the order of drawing differs from the order of the walk.
        object->SetLocalPosition({0.15f * static_cast<float>(i) - 0.75f, 0, 0.01f * static_cast<float>(i % 3)});
        objects.push_back(object);
    }
    const auto move = [&](size_t i) {
        objects[i]->SetLocalPosition(objects[i]->LocalPosition() + Vec3(0.01f, 0.02f, 0));
    };
    // The indices pick the neighbours: 2 follows an overlaid sprite, 4 a clipped one and 6 the
    // group, while 7 and 9 are overlaid ones behind a plain and a clipped one. A moved sprite is
    // worked out afresh right after a neighbour with another context.
    const std::vector<std::pair<std::string, std::function<void()>>> frames{
        {"nothing", [] {}},
        {"a plain one after an overlaid one moved", [&] { move(2); }},
        {"a plain one after a clipped one moved", [&] { move(4); }},
        {"a plain one after a group moved", [&] { move(6); }},
        {"an overlaid one after a plain one moved", [&] { move(7); }},
        {"an overlaid one after a clipped one moved", [&] { move(9); }},
        {"every other one moved",
         [&] {
             for (size_t i = 0; i < objects.size(); i += 2)
                 move(i);
         }},
        {"all moved",
         [&] {
             for (size_t i = 0; i < objects.size(); ++i)
                 move(i);
         }},
        {"nothing again", [] {}},
    };
    DrawList kept;
    kept.KeepQuadsBetweenFrames(true);
    Canvas keptCanvas;
    for (const auto& [name, change] : frames) {
        change();
        kept.CollectScene();
        const std::vector<DrawList::Pass> keptPasses = kept.Paint(keptCanvas);
        const FreshPainting fresh;
        EXPECT_EQ(kept.PaintedCount(), row.size()) << name;
        // There must be one pass for each camera. This is an assertion that stops the test, as the
        // next line reads the second pass, which must cover the three overlaid sprites of the row.
        ASSERT_EQ(fresh.passes.size(), 2u);
        EXPECT_EQ(fresh.passes[1].end - fresh.passes[0].end, 3u) << name;
        ExpectPaintedAsAnew(kept, keptPasses, fresh, name);
    }
    // After a last frame in which nothing moved, most of the kept path must really have been in
    // use, or the comparisons above would say nothing about it.
    EXPECT_GT(kept.KeptDrawn(), 4u);
}

// A kept sprite that has only moved, or whose colour or shading alone changed, is not drawn again: its kept quads get
// new corners, and a new colour and effect. Whatever it draws, and whatever comes with or between those changes, each
// frame must be what a new list paints.
TEST(Drawing, KeptQuadsOfASpriteThatOnlyMovedOrWasTintedAreRedoneAsItWouldDrawThem) {
    const Ref<Camera> camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    const auto bitmap = [](int width, int height) {
        return Bitmap{width, height, std::vector<uint8_t>(size_t{4} * width * height, 200)};
    };
    const Picture plain = Picture::FromBitmap("Placed_Plain", bitmap(32, 16));
    const Picture sliced = Picture::FromBitmap("Placed_Sliced", bitmap(24, 24));
    // The borders cut the 24 by 24 picture into columns of 6, 12 and 6 pixels and rows of 8, 12
    // and 4, so a sprite stretched with it has more corners to be redone than a plain one.
    sliced.Data()->lowBorder = {6, 8};
    sliced.Data()->highBorder = {6, 4};
    const Picture hulled = Picture::FromBitmap("Placed_Hulled", bitmap(20, 20));
    // The outline joins the middles of the four edges into a diamond, so the corners of the quad
    // are not those of the picture's rectangle.
    hulled.Data()->hull = std::array<Vec2, 4>{Vec2(0.5f, 0), Vec2(1, 0.5f), Vec2(0.5f, 1), Vec2(0, 0.5f)};
    const Ref<SceneObject> parent = SceneObject::Create("Parent");
    const auto add = [&](const std::string& name, Picture picture, Ref<SceneObject> under, Vec3 at) {
        const Ref<SpriteRenderer> sprite = SpriteRenderer::Create(name, under, picture);
        sprite->Object()->SetLocalPosition(at);
        return sprite;
    };
    const Ref<SpriteRenderer> one = add("plain", plain, {}, {-0.5f, 0.2f, 0});
    const Ref<SpriteRenderer> nine = add("sliced", sliced, parent, {0.3f, -0.2f, 0.5f});
    nine->size = Vec2(1.2f, 0.7f);
    const Ref<SpriteRenderer> four = add("hulled", hulled, parent, {-0.2f, -0.4f, -0.5f});
    const Ref<SpriteRenderer> solid = add("solid", Picture::Solid(), {}, {0.6f, 0.4f, 0.25f});
    const Ref<SpriteRenderer> flipped = add("flipped", plain, parent, {0.1f, 0.5f, 0});
    flipped->flipX = true;
    const auto step = [](const Ref<SpriteRenderer>& sprite, Vec3 by) {
        sprite->Object()->SetLocalPosition(sprite->Object()->LocalPosition() + by);
    };
    struct Frame {
        std::string name;
        std::function<void()> change;
        // False for a change that is collected but not painted. The quads then lag behind by more
        // than one collection, and the next painting has to make up for everything since the last
        // one.
        bool painted = true;
    };
    const std::vector<Frame> frames{
        {"nothing", [] {}},
        {"each moved",
         [&] {
             for (const Ref<SpriteRenderer>& sprite : {one, nine, four, solid, flipped})
                 step(sprite, {0.05f, -0.03f, 0});
         }},
        {"their parent turned and stretched",
         [&] {
             // Three of the sprites hang under this parent. Their own local places stay the same,
             // yet their corners on the screen must be redone.
             parent->SetLocalRotation(25);
             parent->SetLocalScale({1.3f, 0.6f, 1});
         }},
        {"moved again", [&] { step(one, {0.1f, 0.1f, 0}); }},
        {"moved and tinted",
         [&] {
             step(solid, {-0.1f, 0, 0});
             solid->SetColor({1, 0.3f, 0.3f});
         }},
        {"moved and given another picture",
         [&] {
             // The move alone would allow the kept quads to be shifted, but the new picture brings
             // another outline with it. New corners on the old quads would be wrong here.
             step(one, {0, -0.1f, 0});
             one->picture = hulled;
         }},
        {"moved and flipped back",
         [&] {
             step(flipped, {0.02f, 0, 0});
             flipped->flipX = false;
         }},
        {"moved and sized",
         [&] {
             step(nine, {0, 0.05f, 0});
             nine->size = Vec2(0.5f, 1.5f);
         }},
        {"moved out of view", [&] { step(four, {50, 0, 0}); }},
        {"moved back into view", [&] { step(four, {-50, 0.1f, 0}); }},
        {"moved without a painting", [&] { parent->SetLocalPosition({0.2f, 0.1f}); }, false},
        {"then nothing", [] {}},
        {"moved without a painting again", [&] { step(one, {-0.2f, 0, 0}); }, false},
        {"then moved", [&] { step(one, {0.05f, 0.05f, 0}); }},
        {"brought nearer past the others", [&] { step(nine, {0, 0, -3}); }},
        {"the camera moved", [&] { camera->Object()->SetLocalPosition({0.1f, -0.1f}); }},
        {"moved after the camera", [&] { parent->SetLocalPosition({-0.1f, 0}); }},
        {"each tinted",
         [&] {
             for (const Ref<SpriteRenderer>& sprite : {one, nine, four, solid, flipped})
                 sprite->SetColor({0.5f, 0.8f, 1, 0.9f});
         }},
        {"flashed", [&] { nine->SetShading(&Shading::flash, 0.6f); }},
        {"flashed more and moved",
         [&] {
             nine->SetShading(&Shading::flash, 0.9f);
             step(nine, {0.02f, 0.02f, 0});
         }},
        {"greyed and its hue shifted",
         [&] {
             four->SetGrey(true);
             four->SetShading(&Shading::hueShift, 0.3f);
         }},
        {"made additive and tinted",
         [&] {
             // Switches the way of blending along with the colour; the next frame then changes
             // only the colour of a sprite that is already additive.
             solid->additive = true;
             solid->SetColor({0.2f, 1, 0.2f, 0.7f});
         }},
        {"tinted while additive", [&] { solid->SetColor({1, 1, 0.2f, 0.5f}); }},
        {"faded out", [&] { one->SetAlpha(0); }},
        {"tinted while faded out", [&] { one->SetColor({1, 0, 0, 0}); }},
        {"faded in", [&] { one->SetAlpha(0.8f); }},
        {"tinted out of view",
         [&] {
             // Tinted in the same frame in which it leaves the view. When it returns, its kept
             // quads must show the new colour as well as the new place.
             step(flipped, {50, 0, 0});
             flipped->SetColor({0.3f, 0.3f, 0.3f, 1});
         }},
        {"back into view", [&] { step(flipped, {-50, 0, 0}); }},
        {"tinted without a painting", [&] { four->SetColor({0.9f, 0.1f, 0.5f, 1}); }, false},
        {"then nothing once more", [] {}},
        {"tinted without a painting again", [&] { four->SetColor({0.1f, 0.9f, 0.5f, 1}); }, false},
        {"then moved out of view without a painting", [&] { step(four, {50, 0, 0}); }, false},
        {"then moved back", [&] { step(four, {-50, 0, 0}); }},
        {"tinted and given another picture",
         [&] {
             nine->SetColor({1, 1, 1, 1});
             nine->picture = plain;
         }},
        {"nothing at the end", [] {}},
    };
    DrawList kept;
    kept.KeepQuadsBetweenFrames(true);
    Canvas keptCanvas;
    size_t placed = 0;
    for (const auto& [name, change, painted] : frames) {
        change();
        kept.CollectScene();
        // Leaves after the collection and before the painting, so the list has seen the change
        // while its quads still show the state before it.
        if (!painted)
            continue;
        kept.Paint(keptCanvas);
        placed += kept.PlacedAnew();
        const FreshPainting fresh;
        EXPECT_EQ(PaintedBytes(kept), PaintedBytes(fresh.list)) << name;
        // In these two frames nothing but the place or the colour of the five sprites differs, and
        // all five are in view, so each must be redone from its kept quads.
        if (name == "each moved" || name == "each tinted")
            EXPECT_EQ(kept.PlacedAnew(), 5u) << name;
    }
    // The two frames checked above account for ten, so the shortcut must have been taken in other
    // frames as well.
    EXPECT_GT(placed, 10u);
}

// The mixer library and its decoders are held only by a run that opens the sound device, which the driver never does.
TEST(Audio, TheMixerIsLoadedWithTheSoundDeviceAndPlaysOnceItIsOpen) {
    // Asks whether the library is in the process already, without loading it.
    const auto isLoaded = [] { return dlopen("libSDL2_mixer-2.0.so.0", RTLD_NOW | RTLD_NOLOAD) != nullptr; };
    const std::string clip = Csv::ParseRecords(Assets::Read("sound/clips.csv")).at(0).at("clip");
    Engine::Step();
    EXPECT_FALSE(isLoaded());
    // With no device open, playing gives 0, the number that stands for no voice, and does not fail
    // in any other way.
    EXPECT_EQ(Mixer::Play(clip, 1, false, 1, 0), 0);
    // SDL's dummy driver stands in for a sound card, so the test runs on a machine without one. It
    // has to be chosen before the device is opened.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Mixer::Open();
    EXPECT_TRUE(isLoaded());
    const int voice = Mixer::Play(clip, 1, true, 0.5f, -0.5f);
    EXPECT_NE(voice, 0);
    Mixer::SetPaused(voice, true);
    Mixer::Stop(voice);
    Mixer::Close();
    EXPECT_EQ(Mixer::Play(clip, 1, false, 1, 0), 0);
}

TEST(Audio, EveryRecipeIsAudibleAndEndsWithoutAClick) {
    std::set<std::string> heard;
    for (const Csv::Record& row : Csv::ParseRecords(Assets::Read("sound/clips.csv"))) {
        const SoundRecipe* recipe = SoundRecipe::ForClip(row.at("clip"));
        // Comes before the check for repeats, so every clip in the table must have a recipe, even
        // where several clips share one that has been rendered already.
        ASSERT_TRUE(recipe) << row.at("clip");
        if (!heard.insert(row.at("recipe")).second)
            continue;
        const std::vector<float> samples = recipe->Render();
        // The loudest sample must lie above 0.03, or the clip could hardly be heard, and below
        // 0.9, which leaves room under the full level of 1.
        EXPECT_THAT(std::ranges::max(samples), testing::AllOf(testing::Gt(0.03f), testing::Lt(0.9f)))
            << row.at("recipe");
        // A jump between the last sample and the first would be heard as a click if the clip were
        // repeated.
        EXPECT_NEAR(samples.back(), samples.front(), 0.05f) << row.at("recipe");
    }
}

TEST(Audio, InstrumentsWithoutAttackOrReleaseStillSoundClean) {
    // Attack and release both last no time at all. A volume curve that divided by them would yield
    // infinities or NaN, which the check for finite samples would catch.
    const Json instruments = Json::Parse(R"({"pluck": {"attack": 0, "release": 0, "partials": [[1, 1]]}})");
    const SoundRecipe recipe(Json::Parse(R"({"lines": [{"instrument": "pluck", "notes": "C5 C5:0 E5"}]})"), instruments,
                             0);
    const std::vector<float> samples = recipe.Render();
    EXPECT_TRUE(std::ranges::all_of(samples, [](float sample) { return std::isfinite(sample); }));
    // Finite samples could also be plain silence, so the loudest must show that the notes do
    // sound.
    EXPECT_GT(std::ranges::max(samples), 0.1f);
}

TEST(Audio, ASourceKeepsTimeWithoutADevice) {
    const Ref<AudioSource> source = SceneObject::Create("Source")->AddComponent<AudioSource>();
    source->clip = AudioClip("SFX_LevelComplete_1");
    source->Play();
    // Stops a tenth of a second before the end of the clip, where the source must still be
    // playing. The next 0.2 seconds go a tenth past the end. No device is opened in this test, so
    // the source has to tell its end from engine time.
    Engine::Run(source->clip.Length() - 0.1f);
    EXPECT_TRUE(source->IsPlaying());
    Engine::Run(0.2f);
    EXPECT_FALSE(source->IsPlaying());
}

TEST(Assets, APathCannotLeaveTheContentFolder) {
    // A file inside the folder is found first, so the two refusals below cannot come from a
    // content folder that is itself missing. They try the two ways out, a path that climbs and one
    // that is absolute, and both yield an empty result instead of an exception.
    EXPECT_TRUE(Assets::Exists("sound/clips.csv"));
    EXPECT_FALSE(Assets::TryRead("../CMakeLists.txt"));
    EXPECT_FALSE(Assets::TryRead("/etc/passwd"));
}
