#include "game/social/friends/ZoWanderer.h"

#include <gmock/gmock.h>

namespace {

// One step of a visited camp's creature: 2 units a second at a factor of 0.65, over a frame of 1/60 s.
constexpr float kStep = 2.f * 0.65f * Engine::kFrameSeconds;
// Half a second of rest between legs.
constexpr int kRestFrames = 30;

// A wanderer at the origin that walks to the given destinations in turn, resting half a second before each.
struct Walker {
    explicit Walker(std::vector<Vec2> legs) : destinations(std::move(legs)) {
        wanderer = SceneObject::Create("Creature")->AddComponent<ZoWanderer>();
        wanderer->Init(2.f, 0.65f, RangeF(0.5f, 0.5f), [this] {
            const Vec2 next = destinations[std::min(asked++, destinations.size() - 1)];
            return ZoDestination{{next, next.y}};
        });
    }
    // Its destinations go with it.
    ~Walker() { DestroyImmediate(wanderer->Object()); }
    Vec3 Position() const { return wanderer->Object()->Position(); }

    std::vector<Vec2> destinations;
    size_t asked = 0;
    Ref<ZoWanderer> wanderer;
};

// It stays still until started; then it rests, walks a step a frame straight to its destination, with its depth
// following its height, and lands exactly on it; a destination where it stands keeps it still.
TEST(ZoWanderer, RestsThenWalksAStepAFrameStraightOntoItsDestination) {
    Walker walker({{3, 4}, {3, 4}});
    Engine::StepFrames(kRestFrames * 2);
    EXPECT_EQ(walker.asked, 0u);
    EXPECT_EQ(walker.Position(), Vec3());

    walker.wanderer->StartWandering();
    Engine::StepFrames(kRestFrames - 1);
    EXPECT_EQ(walker.Position(), Vec3());
    Engine::StepFrames(11);
    EXPECT_EQ(walker.asked, 1u);
    // Along the line to (3, 4), which is 5 away, some ten steps out.
    const Vec3 between = walker.Position();
    EXPECT_NEAR(between.x / between.y, 0.75f, 1e-4f);
    EXPECT_NEAR(Vec2(between.x, between.y).Magnitude(), 10 * kStep, 1.5f * kStep);
    EXPECT_EQ(between.z, between.y);

    // 5 units take some 231 steps; the frame after the last one it stands on the destination.
    Engine::StepFrames(240);
    EXPECT_EQ(walker.Position(), Vec3(3, 4, 4));
    // The second leg leads to where it stands: it does not move.
    Engine::StepFrames(kRestFrames + 5);
    EXPECT_EQ(walker.asked, 2u);
    EXPECT_EQ(walker.Position(), Vec3(3, 4, 4));
}

// Stopped during a walk, it stays where it was; disabled by other means, it ends its leg and walks no other.
TEST(ZoWanderer, StoppingHaltsAtOnceWhileDisablingLetsTheLegEnd) {
    for (const bool stop : {true, false}) {
        Walker walker({{0, 2}, {5, 5}});
        walker.wanderer->StartWandering();
        Engine::StepFrames(kRestFrames + 20);
        const Vec3 between = walker.Position();
        ASSERT_GT(between.y, 0.f) << stop;
        ASSERT_LT(between.y, 2.f) << stop;
        if (stop)
            walker.wanderer->StopWandering();
        else
            walker.wanderer->SetEnabled(false);
        Engine::StepFrames(kRestFrames * 8);
        EXPECT_EQ(walker.Position(), stop ? between : Vec3(0, 2, 2)) << stop;
        EXPECT_EQ(walker.asked, 1u) << stop;
    }
}

} // namespace
