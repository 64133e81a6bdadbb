/*
 * Drives decorative components frame by frame and checks what can be seen of them: the snow
 * globe's shake flag and flakes, the tilt effect's transform, the pictures worn in clothing slots,
 * the clips a group of babies shares, and the width of a walker as it turns. Each test builds
 * small scene objects, changes a position or an input, steps the engine and reads the result. The
 * gyroscope reading is static state shared between effects, so the test that sets it also clears
 * it.
 */
#include "game/presentation/animation/SkeletalVisuals.h"
#include "game/presentation/decor/SnowGlobe.h"
#include "game/presentation/decor/TiltEffects.h"
#include "game/presentation/motion/Component_RotatesWithMovement.h"

#include <gmock/gmock.h>

namespace {

constexpr int kFramesPerSecond = 60;

// The side markers stand 100 units either side of the centre, which is the radius the flakes are
// measured against. Flake i starts at (9i - 40, 5i - 20), so the last of twelve starts at (59,
// 35), about 69 from the centre and still inside.
Ref<SceneObject> MakeGlobe(int flakes) {
    const Ref<SceneObject> globe = SceneObject::Create("Globe");
    const Ref<SnowGlobeSnowSystem> system = globe->AddComponent<SnowGlobeSnowSystem>();
    system->m_sideMarker_left = SceneObject::Create("Left", globe);
    system->m_sideMarker_left->SetLocalPosition({-100, 0, 0});
    system->m_sideMarker_right = SceneObject::Create("Right", globe);
    system->m_sideMarker_right->SetLocalPosition({100, 0, 0});
    for (int i = 0; i < flakes; ++i) {
        const Ref<SceneObject> flake = SceneObject::Create("Flake", globe);
        flake->SetLocalPosition({float(i * 9 - 40), float(i * 5 - 20), 0});
        flake->AddComponent<SnowGlobeSnowParticle>();
    }
    Engine::Step();
    return globe;
}

// Which of the frames were shakes, while the globe moves on the frames marked with 'm'.
std::string ShakesWhileMoving(const std::string& moves) {
    const Ref<SceneObject> globe = MakeGlobe(0);
    std::string shakes;
    for (const char move : moves) {
        if (move == 'm')
            globe->SetPosition(globe->Position() + Vec3{0.05f, 0, 0});
        // The move comes before the step and the flag is read after it, so character i of the
        // result answers character i of the input.
        Engine::Step();
        shakes += globe->GetComponent<SnowGlobeSnowSystem>()->WasShaken ? 's' : '.';
    }
    return shakes;
}

TEST(SnowGlobe, AShakeIsAPulseAfterTwoMovingFramesInARow) {
    // Single moves with rests between them never count. In the last case the pulses fall on the
    // second, fourth and sixth moving frames: a pulse uses up its pair, and the seventh move only
    // begins a new one.
    EXPECT_EQ(ShakesWhileMoving("..m..m.."), "........");
    EXPECT_EQ(ShakesWhileMoving(".mm..."), "..s...");
    EXPECT_EQ(ShakesWhileMoving("mmmmmmm."), ".s.s.s..");
}

TEST(SnowGlobe, FlakesStayInsideTheGlassWhileItIsShakenAbout) {
    const Ref<SceneObject> globe = MakeGlobe(12);
    float farthest = 0;
    for (int frame = 0; frame < 20 * kFramesPerSecond; ++frame) {
        // Ten frames of every 120 jerk the globe from side to side and lift it by 0.3 each. The
        // sideways moves cancel out over a burst, but the globe climbs by 3, which is why the
        // flakes are measured in its local space.
        if (frame % 120 < 10)
            globe->SetPosition(globe->Position() + Vec3{frame % 2 ? 0.5f : -0.5f, 0.3f, 0});
        Engine::Step();
        for (const auto& flake : globe->GetComponentsInChildren<SnowGlobeSnowParticle>())
            farthest = std::max(farthest, flake->Object()->LocalPosition().XY().Magnitude());
    }
    EXPECT_GT(farthest, 50);
    EXPECT_LT(farthest, 100);
}

TEST(TiltEffects, TheyStayStillWithoutAGyroscopeAndFollowTheTurnWithOne) {
    TiltEffect::RotationRate.reset();
    const Ref<SceneObject> still = SceneObject::Create("Still");
    const auto stillEffect = still->AddComponent<GyroscopeEffect_TransformMovement>();
    Engine::Step();
    // With no reading in its first frame the effect switches itself off, and the later check on
    // this object shows that a reading arriving afterwards does not wake it.
    EXPECT_FALSE(stillEffect->IsEnabled());

    // The rates are in radians a second, so one second turns the device by 10, -20 and 30 degrees.
    // That gives x = 20 at one unit a degree, y = 10 * 2 = 20, and a rotation of -30. The starting
    // place (7, 7) is not added to the result.
    TiltEffect::RotationRate = Vec3{Math::kDegToRad * 10, -Math::kDegToRad * 20, Math::kDegToRad * 30};
    const Ref<SceneObject> tilted = SceneObject::Create("Tilted");
    tilted->SetLocalPosition({7, 7, 0});
    const auto effect = tilted->AddComponent<GyroscopeEffect_TransformMovement>();
    effect->m_rotateAroundZWithYaw = true;
    effect->m_yMovementPerDegreeRotation = 2;
    Engine::Run(1);
    // One unit a degree turned since it was enabled, on the device's roll and pitch.
    EXPECT_NEAR(tilted->LocalPosition().x, 20, 0.5f);
    EXPECT_NEAR(tilted->LocalPosition().y, 20, 0.5f);
    EXPECT_NEAR(tilted->LocalRotation(), -30, 0.8f);
    EXPECT_EQ(still->LocalPosition(), Vec3());
    TiltEffect::RotationRate.reset();
}

// A single white pixel is enough, because the outfits are compared by picture name alone.
Picture Swatch(const std::string& name) {
    return Picture::FromBitmap(name, Bitmap{1, 1, {255, 255, 255, 255}});
}

class Dressing : public testing::Test {
protected:
    Dressing() {
        const Ref<SceneObject> character = SceneObject::Create("Character");
        for (const char* slot : {"Hat", "Shirt", "Shoes"})
            SpriteRenderer::Create(slot, character, Picture(), "Default");
        skeleton = character->AddComponent<ClipAnimator>();
        // The two skins overlap only on the shirt; the hat is in one and the shoes in the other.
        // The names worn therefore tell which skin won a slot and which merely filled a gap.
        skeleton->skins["base"] = {{"Hat", Swatch("BaseHat")}, {"Shirt", Swatch("BaseShirt")}};
        skeleton->skins["default"] = {{"Shirt", Swatch("PlainShirt")}, {"Shoes", Swatch("PlainShoes")}};
        clothes = character->AddComponent<Component_ClothesVisuals>();
        clothes->templateSkinName = "base";
        Engine::Step();
    }

    // Lists the slots in a fixed order with a space after each, the last included, and a dash for
    // a slot without a picture.
    std::string Worn() const {
        std::string names;
        for (const char* slot : {"Hat", "Shirt", "Shoes"}) {
            const Picture picture = skeleton->Object()->Find(slot)->GetComponent<SpriteRenderer>()->picture;
            names += (picture ? picture.Name() : "-") + " ";
        }
        return names;
    }

    Ref<ClipAnimator> skeleton;
    Ref<Component_ClothesVisuals> clothes;
};

TEST_F(Dressing, EquippingBuildsOnWhatWasEquippedUntilTheSkinIsFlattened) {
    EXPECT_EQ(Worn(), "BaseHat BaseShirt - ");
    clothes->Equip("Hat", Swatch("Crown"));
    clothes->Equip("Shirt", Swatch("Cape"));
    EXPECT_EQ(Worn(), "Crown Cape - ");

    // The base skin wins over the default one where both dress a slot.
    clothes->OptimizeSkin();
    // Flattening drops the crown and the cape put on before it, and the default skin supplies the
    // shoes that the base skin lacks.
    EXPECT_EQ(Worn(), "BaseHat BaseShirt PlainShoes ");
    clothes->Equip("Shoes", Swatch("Boots"));
    EXPECT_EQ(Worn(), "BaseHat BaseShirt Boots ");

    clothes->ResetDefault();
    // The default skin now takes the shirt and shoes, while the hat, which it does not dress,
    // stays as the base skin has it.
    EXPECT_EQ(Worn(), "BaseHat PlainShirt PlainShoes ");
}

TEST(BabyGroup, TheGroupIdlesThreeTimesBetweenFacesThatAllShareAtOnce) {
    const auto makeBaby = [](const std::string& name) {
        const Ref<SceneObject> baby = SceneObject::Create(name);
        const Ref<ClipAnimator> skeleton = baby->AddComponent<ClipAnimator>();
        skeleton->clips["idle"].duration = 1;
        for (const char* face : {"look", "surprise", "clap", "laugh", "drink"})
            skeleton->clips[face].duration = 2;
        baby->AddComponent<TavrelAnimationPlay>();
        return skeleton;
    };
    const std::vector<Ref<ClipAnimator>> babies{makeBaby("A"), makeBaby("B"), makeBaby("C")};
    TavrelAnimationPlay::SetBabyList(babies);
    Engine::Step();

    // Runs of one animation, in frames, as the group plays them.
    std::vector<std::pair<std::string, int>> runs;
    for (int frame = 0; frame < 30 * kFramesPerSecond; ++frame) {
        // The group is advanced by hand once a frame, before the engine moves the clips on.
        TavrelAnimationPlay::OnPlayUpdate();
        const std::string clip = babies[0]->CurrentClip();
        for (const auto& baby : babies)
            ASSERT_EQ(baby->CurrentClip(), clip);
        // The faces are drawn at random, so they are folded into one kind and only the lengths of
        // the runs are compared.
        const std::string kind = clip == "idle" ? "idle" : "face";
        // A frame without a clip neither opens a run nor adds to one.
        if (!clip.empty() && (runs.empty() || runs.back().first != kind))
            runs.emplace_back(kind, 0);
        if (!clip.empty())
            ++runs.back().second;
        Engine::Step();
    }
    ASSERT_GE(runs.size(), 6);
    // The opening idle lasts four plays of one second, 240 frames, where later idles last three.
    // The final run is left out of the loop below because the end of the test may cut it short.
    EXPECT_NEAR(runs[0].second, 4 * kFramesPerSecond, 4);
    for (size_t i = 1; i + 1 < runs.size(); ++i)
        EXPECT_NEAR(runs[i].second, (runs[i].first == "idle" ? 3 : 2) * kFramesPerSecond, 4) << i;
}

TEST(BabyGroup, EachFaceIsDrawnAboutAFifthOfTheTime) {
    const Ref<SceneObject> baby = SceneObject::Create("Baby");
    baby->AddComponent<ClipAnimator>();
    baby->AddComponent<TavrelAnimationPlay>();
    Engine::Step();
    std::map<std::string, int> drawn;
    for (int i = 0; i < 5000; ++i)
        ++drawn[TavrelAnimationPlay::GetRandomBabyAnimationState().animatioName];
    ASSERT_EQ(drawn.size(), 5);
    // 5000 even draws among five faces give 1000 each with a standard deviation of about 28, so a
    // margin of 150 leaves random failures very unlikely.
    for (const auto& [face, count] : drawn)
        EXPECT_NEAR(count, 1000, 150) << face;
}

// A walker that trembles on the spot keeps the side it faces, and is never left edge-on.
TEST(FacingTurner, ATrembleOnTheSpotTurnsNobody) {
    const Ref<SceneObject> walker = SceneObject::Create("Walker");
    walker->AddComponent<ZoRotator>();
    Engine::Step();
    // Half a second of steady walking completes the turn, so the tremble starts from a full width
    // of 1.
    for (int frame = 0; frame < 30; ++frame) {
        walker->SetPosition(walker->Position() + Vec3{0.05f, 0, 0});
        Engine::Step();
    }
    ASSERT_FLOAT_EQ(walker->LocalScale().x, 1) << "it faces the way it walked";
    for (int frame = 0; frame < 60; ++frame) {
        walker->SetPosition(walker->Position() + Vec3{frame % 2 ? 0.001f : -0.001f, 0, 0});
        Engine::Step();
        ASSERT_FLOAT_EQ(walker->LocalScale().x, 1) << "frame " << frame;
    }
    Destroy(walker);
}

// A walker that turns round shows one side, then the other, and in no frame between stands edge-on as a thin sliver.
TEST(FacingTurner, ATurnIsNeverDrawnEdgeOn) {
    const Ref<SceneObject> walker = SceneObject::Create("Walker");
    walker->AddComponent<ZoRotator>();
    Engine::Step();
    // The same walker goes on through all three legs, so the later two turn it from left to right
    // and back from a settled side.
    for (const float step : {0.05f, -0.05f, 0.05f}) {
        std::vector<float> widths;
        for (int frame = 0; frame < 30; ++frame) {
            walker->SetPosition(walker->Position() + Vec3{step, 0, 0});
            Engine::Step();
            widths.push_back(walker->LocalScale().x);
        }
        // A mirrored walker has a negative x scale, so the width is taken without its sign.
        for (size_t frame = 0; frame < widths.size(); ++frame)
            ASSERT_GE(std::abs(widths[frame]), FacingTurner::k_narrowestWidth)
                << "step " << step << ", frame " << frame;
        ASSERT_FLOAT_EQ(widths.back(), step > 0 ? 1 : -1) << "it ends facing the way it walks, " << step;
        EXPECT_LT(std::abs(widths[2]), 1) << "the turn is seen, not a jump, " << step;
    }
    Destroy(walker);
}

} // namespace
