/*
 * Checks the tween helpers on a real board object, on the camera and on a bare pose: which part
 * each tween moves, how long it lasts, where it ends and how it is stopped. Scale and rotation
 * tweens run on the object's body, while local moves run on a separate anchor, so tests look at
 * both. Most tests start a tween, step frames until none is left or a set time has passed, and
 * compare the pose within a small tolerance. The bare pose records the calls it receives, which
 * shows what the helpers tell their object without a board behind it.
 */
#include "game/level/input/CameraManager.h"
#include "game/level/input/Component_ShakeWatcher.h"
#include "game/presentation/animation/IdleMotion.h"
#include "game/presentation/animation/PosedObject.h"
#include "game/presentation/animation/Tween.h"
#include "game/world/objects/DrawnObject.h"
#include "support/GameFixture.h"

namespace {

constexpr float kNear = 1e-3f;

// A bush on the camp's board, standing still: its idle motion is off and nothing else moves it.
class TweenOnBoard : public GameTest {
protected:
    // The order matters: the idle motion is disabled first so that it starts no new tween, then
    // the tweens left on both body and anchor are stopped, and only then is the pose restored,
    // with nothing left running to move it again.
    TweenOnBoard() {
        Play("skip-tutorial\n clear\n put Bush_2 7 25\n wait 2");
        bush = DrawnObject::GetDefObject("Bush_2").at(0);
        Tween::DisableBaseAnims(bush);
        Tweens::Stop(Body());
        Tweens::Stop(bush->LocalPositionAnimTarget());
        bush->RestoreLocalPositionScaleRotation();
    }

    Ref<SceneObject> Body() const { return bush->Object(); }

    // Runs the game until no tween is left on the object, and returns how long that took, in seconds.
    float RunOut(Ref<SceneObject> object) {
        // The limit of 1800 frames, 30 seconds, keeps a tween that never ends from hanging the
        // test; it then shows up as a wrong duration. Only tweens on the given object are waited
        // for, not those on its anchor or children.
        int frames = 0;
        while (Tweens::Count(object) > 0 && frames < 60 * 30) {
            session.StepFrames(1);
            ++frames;
        }
        return frames / 60.f;
    }

    // The largest growth of the object's x scale over its resting scale until its tweens end.
    float PeakGrowth(Ref<SceneObject> object, float resting) {
        // Starting from 0 means that a dip below the resting scale is ignored. The loop also
        // consumes the tweens, so on return the object stands at its final scale and can be
        // checked at once.
        float peak = 0;
        for (int frame = 0; frame < 60 * 30 && Tweens::Count(object) > 0; ++frame) {
            session.StepFrames(1);
            peak = std::max(peak, object->LocalScale().x - resting);
        }
        return peak;
    }

    Ref<DrawnObject> bush;
};

TEST_F(TweenOnBoard, APunchOfAWorldObjectGrowsWithItsRestingScaleAndSettlesBackOnIt) {
    // The resting scale and the current one are made to differ, so the check after the punch shows
    // which of them it starts from.
    bush->m_restingScale = {2, 2, 1};
    Body()->SetLocalScale({1.5f, 1.5f, 1});
    Tween::PunchScale(bush, "Pop");
    EXPECT_EQ(Body()->LocalScale(), Vec3(2, 2, 1)) << "the punch starts from the resting scale";
    const float peak = PeakGrowth(Body(), 2);
    // Half of a resting scale of 2: the punch reaches towards 1, and no further.
    EXPECT_GT(peak, 0.5f);
    EXPECT_LE(peak, 1 + kNear);
    EXPECT_NEAR(Body()->LocalScale().x, 2, kNear);
    EXPECT_NEAR(Body()->LocalScale().y, 2, kNear);
}

TEST_F(TweenOnBoard, PunchesLastTheirDefaultTimeOrTheGivenMagnitudeOfIt) {
    // The default punch lasts 1.5 seconds. A magnitude of 2 on a scene object stretches that to 3
    // seconds, whereas an explicit time of 0.5 holds as given, whatever the amount that follows
    // it.
    const struct {
        const char* what;
        std::function<void(Ref<DrawnObject>)> punch;
        float seconds;
    } cases[] = {
        {"a world object", [](Ref<DrawnObject> object) { Tween::PunchScale(object, "Pop"); }, 1.5f},
        {"a scene object", [](Ref<DrawnObject> object) { Tween::PunchScale(object->Object(), "Pop"); }, 1.5f},
        {"twice the magnitude", [](Ref<DrawnObject> object) { Tween::PunchScale(object->Object(), "Pop", 2.f); }, 3},
        {"a given time", [](Ref<DrawnObject> object) { Tween::PunchScale(object, "Pop", 0.5f, 0.2f); }, 0.5f},
    };
    // Each punch has run out before the next begins, so the durations do not overlap.
    for (const auto& [what, punch, seconds] : cases) {
        punch(bush);
        EXPECT_NEAR(RunOut(Body()), seconds, 0.05f) << what;
    }
}

TEST_F(TweenOnBoard, APunchOfASceneObjectGrowsByTheAmountGivenWhateverItsScale) {
    Body()->SetLocalScale({3, 3, 1});
    Tween::PunchScale(Body(), "Pop", 2.f);
    // At a scale of 3 the growth still stays within 1, unlike the world object's punch, whose
    // reach follows its resting scale. The magnitude of 2 does not raise that limit either.
    const float peak = PeakGrowth(Body(), 3);
    EXPECT_GT(peak, 0.5f);
    EXPECT_LE(peak, 1 + kNear);
    EXPECT_NEAR(Body()->LocalScale().x, 3, kNear);
}

TEST_F(TweenOnBoard, TurningToAnAngleTakesItInThreeHundredSixtiethsWhileTurningByTakesDegrees) {
    // A target of 90 is read as 90 / 360 = 0.25 degrees, so passing plain degrees here turns the
    // object hardly at all. The relative turn after it adds its full 90 degrees, which gives
    // 90.25.
    Tween::RotateTo(bush, "Turn", 0.2f, 90);
    RunOut(Body());
    EXPECT_NEAR(Body()->LocalRotation(), 0.25f, kNear);

    Tween::RotateBy(bush, "Turn", 0.2f, 90);
    RunOut(Body());
    EXPECT_NEAR(Body()->LocalRotation(), 90.25f, kNear);
}

TEST_F(TweenOnBoard, OnlyScaleTweensCountAsAScaleAnimation) {
    const struct {
        const char* what;
        std::function<void(Ref<DrawnObject>)> start;
        bool scales;
    } cases[] = {
        {"punch", [](Ref<DrawnObject> object) { Tween::PunchScale(object, "Pop"); }, true},
        {"scale to", [](Ref<DrawnObject> object) { Tween::ScaleTo(object, "Grow", 1, 2, 2); }, true},
        {"scale by", [](Ref<DrawnObject> object) { Tween::ScaleBy(object, "Grow", 1, 2); }, true},
        {"move", [](Ref<DrawnObject> object) { Tween::MoveBy(object->Object(), "Slide", 1, 1, 0); }, false},
        {"rotate", [](Ref<DrawnObject> object) { Tween::RotateBy(object, "Turn", 1, 45); }, false},
    };
    for (const auto& [what, start, scales] : cases) {
        start(bush);
        EXPECT_EQ(Tween::ObjectHasScaleAnimPlaying(bush), scales) << what;
        // Clearing the tweens keeps a scale tween of one case from answering for the next.
        Tween::StopTweensOn(bush);
    }
}

TEST_F(TweenOnBoard, StoppingByKindStopsThoseWhoseKindBeginsWithIt) {
    // Six tweens, chosen so that some kinds share a beginning. Scale stops both ScaleTo and
    // ScaleBy but not the punch, whose kind begins with Punch; ScaleBy stops only itself.
    const auto startAll = [this] {
        Tween::PunchScale(bush, "Pop", false);
        Tween::ScaleTo(bush, "Grow", 1, 2, 2);
        Tween::ScaleBy(bush, "Grow", 1, 2);
        Tween::MoveTo(bush, "Slide", 1, 1, 1);
        Tween::MoveBy(bush, "Slide", 1, 1, 0);
        Tween::RotateBy(bush, "Turn", 1, 45);
    };
    const Ref<SceneObject> anchor = bush->LocalPositionAnimTarget();
    // Moves run on the anchor and the rest on the body, so both must be counted for a stopped move
    // to show.
    const auto left = [&] { return Tweens::Count(Body()) + Tweens::Count(anchor); };
    const struct {
        TweenTypeID type;
        int stopped;
    } cases[] = {
        {TweenTypeID::Scale, 2}, {TweenTypeID::ScaleBy, 1},    {TweenTypeID::Move, 2},   {TweenTypeID::MoveBy, 1},
        {TweenTypeID::Punch, 1}, {TweenTypeID::PunchScale, 1}, {TweenTypeID::Rotate, 1}, {TweenTypeID::RotateBy, 1},
    };
    for (const auto& [type, stopped] : cases) {
        startAll();
        // Only the difference is compared, so the check does not depend on how many tweens the
        // helpers put on the two objects.
        const int before = left();
        Tween::StopTweensOfTypeOn(bush, type);
        EXPECT_EQ(before - left(), stopped) << EnumName(type);
        Tween::StopTweensOn(bush);
    }
}

TEST_F(TweenOnBoard, StoppingEveryTweenPutsTheObjectBackInItsRestingPose) {
    const Vec3 scale = Body()->LocalScale();
    const Vec3 place = bush->LocalPositionAnimTarget()->LocalPosition();
    Tween::ScaleTo(bush, "Grow", 1, 3, 3);
    Tween::MoveBy(bush, "Slide", 1, 2, 0);
    Tween::RotateBy(bush, "Turn", 1, 45);
    // Thirty frames bring the one-second tweens halfway, so the object is well away from rest when
    // they are stopped.
    session.StepFrames(30);
    Tween::StopTweensOn(bush);
    // One more frame shows that no leftover tween moves the object off its resting pose again.
    session.StepFrames(1);
    EXPECT_EQ(Tweens::Count(Body()), 0);
    EXPECT_EQ(Body()->LocalScale(), scale);
    EXPECT_EQ(bush->LocalPositionAnimTarget()->LocalPosition(), place);
    EXPECT_NEAR(Body()->LocalRotation(), bush->m_originalRotation, kNear);
}

TEST_F(TweenOnBoard, EasingBackRestoresThePoseWithoutSnapping) {
    const Vec3 scale = Body()->LocalScale();
    const Vec3 place = bush->LocalPositionAnimTarget()->LocalPosition();
    // The pose is disturbed directly rather than by tweens, so the easing back is the only thing
    // that can restore it.
    Body()->SetLocalScale(scale * 2.f);
    Body()->SetLocalRotation(30);
    bush->LocalPositionAnimTarget()->SetLocalPosition(place + Vec3(1, 1, 0));
    Tween::EaseBackToOriginalEverything(bush);
    session.StepFrames(1);
    // The scale starts at twice its resting value; a first frame still above 1.2 times shows a
    // gradual return. The whole return takes about 0.2 seconds.
    EXPECT_GT(Body()->LocalScale().x, scale.x * 1.2f) << "it eases rather than jumps";
    EXPECT_NEAR(RunOut(Body()), 0.2f, 0.05f);
    EXPECT_NEAR(Body()->LocalScale().x, scale.x, kNear);
    EXPECT_NEAR(Body()->LocalRotation(), bush->m_originalRotation, kNear);
    EXPECT_NEAR(Vec3::Distance(bush->LocalPositionAnimTarget()->LocalPosition(), place), 0, kNear);
}

TEST_F(TweenOnBoard, TheCameraFadeCoversTheScreenAndClearsItWithOneOverlay) {
    // The overlay's object is a scene root found by name, so a second one created by a later fade
    // would raise this count.
    const auto fades = [] {
        return Lists::CountIf(Scenes::Roots(), [](const auto& root) { return root->Name() == "CameraFade"; });
    };
    Tween::FadeCameraOut(0.5f);
    Play("wait 1");
    EXPECT_NEAR(ScreenOverlay::GetColor().a, 1, kNear);
    // Both fades are asked for in the same frame, and the later one must win: the screen ends
    // clear, not black.
    Tween::FadeCameraOut(0.5f);
    Tween::FadeCameraIn(0.5f);
    Play("wait 1");
    EXPECT_NEAR(ScreenOverlay::GetColor().a, 0, kNear);
    EXPECT_EQ(fades(), 1);
}

// A defeat fades the screen out on its way off the board; the next area must not open under that black.
TEST_F(TweenOnBoard, TheCameraFadeGoesWithTheAreaThatAskedForIt) {
    Play("enter Level_2_1");
    Tween::FadeCameraOut(0.5f);
    Play("wait 1");
    // Without a screen that is black beforehand, the clear one after the change of area would
    // prove nothing.
    ASSERT_NEAR(ScreenOverlay::GetColor().a, 1, kNear);
    Play("enter Level_Home\n wait 1");
    EXPECT_NEAR(ScreenOverlay::GetColor().a, 0, kNear);
}

TEST_F(TweenOnBoard, CameraShakesLastTheirTimeAndLeaveTheCameraWhereItWas) {
    const Ref<SceneObject> camera = Camera::Main()->Object();
    const struct {
        const char* what;
        std::function<void()> shake;
        float seconds;
    } cases[] = {
        {"plain", [] { Tween::ShakeCamera(); }, 0.5f},
        {"three times as strong", [] { Tween::ShakeCamera(3.f); }, 1.5f},
        {"land killed", [] { Tween::ShakeCamera_LandKilled(); }, 1},
        {"defeat", [] { Tween::ShakeCamera_Defeated(); }, 5},
    };
    for (const auto& [what, shake, seconds] : cases) {
        // The place is read again before each shake, so every case is measured against where the
        // camera stood just then.
        const Vec3 before = camera->Position();
        shake();
        EXPECT_NEAR(RunOut(camera), seconds, 0.05f) << what;
        EXPECT_NEAR(Vec3::Distance(camera->Position(), before), 0, kNear) << what;
    }
}

// The board's camera has a shake handler, so that an impact shakes it alone and the camera keeps following the player.
TEST_F(TweenOnBoard, AnImpactShakesTheCamerasShakeHandlerUpAndDownOnly) {
    const Ref<Component_ShakeWatcher> handler = CameraManager::ShakeHandler();
    // The handler is used right below, so the test has to end here if there is none.
    ASSERT_TRUE(handler);
    const Ref<SceneObject> shaken = handler->Object();
    const Vec3 before = shaken->Position();
    Tween::ShakeCamera_VerticalImpact();
    // The main camera's own object must carry no tween, or the shake would compete with its
    // following of the player.
    EXPECT_EQ(Tweens::Count(Camera::Main()->Object()), 0);
    float reach = 0;
    for (int frame = 0; frame < 60 && Tweens::Count(shaken) > 0; ++frame) {
        session.StepFrames(1);
        // The sideways place is checked in every frame, since a drift that came back by the end
        // would escape the final check.
        EXPECT_NEAR(shaken->Position().x, before.x, kNear);
        reach = std::max(reach, std::abs(shaken->Position().y - before.y));
    }
    // The reach must be above zero, as a shake that never started would pass the upper limit and
    // the return check too.
    EXPECT_GT(reach, 0);
    EXPECT_LE(reach, 0.075f + kNear);
    EXPECT_NEAR(Vec3::Distance(shaken->Position(), before), 0, kNear);
}

TEST_F(TweenOnBoard, AMissingObjectIsIgnoredByEveryOperation) {
    // Two empty references of different types are needed because the helpers are overloaded for
    // world objects and scene objects, and each overload has to cope with its own.
    const Ref<DrawnObject> none;
    const Ref<SceneObject> nothing;
    Tween::PunchScale(none, "Pop");
    Tween::PunchScale(none, "Pop", 1, 0.5f);
    Tween::PunchScale(nothing, "Pop");
    Tween::PunchPosition(nothing, "Punch", 1, 1, 1);
    Tween::ShakePosition(nothing, "Shake", 1, 1);
    Tween::MoveTo(none, "Slide", 1, 1, 1);
    Tween::MoveTo(nothing, "Slide", true, 1, 1, 1);
    Tween::MoveTo_Root(none, "Slide", 1, 1, 1);
    Tween::MoveBy(none, "Slide", 1, 1, 1);
    Tween::ScaleBy(none, "Grow", 1, 2);
    Tween::ScaleTo(none, "Grow", 1, 2, 2);
    Tween::ScaleToZero(none, "Shrink", 1);
    Tween::ScaleTo_Root(none, "Grow", 1, 2, 2);
    Tween::RotateBy(none, "Turn", 1, 45);
    Tween::RotateByWithCallback(none, "Turn", 1, 45);
    Tween::RotateTo(none, "Turn", 1, 45);
    Tween::StopImmediate(none);
    Tween::StopTweensOn(none);
    Tween::StopTweensOfTypeOn(none, TweenTypeID::Move);
    Tween::StopBaseAnims(none);
    Tween::DisableBaseAnims(none);
    Tween::EnableBaseAnims(none);
    Tween::EaseBackToOriginalEverything(none);
    EXPECT_FALSE(Tween::ObjectHasScaleAnimPlaying(none));
    // With no object there is no scale to relate to, and the answer is 0 rather than the 2 passed
    // in, so a caller that multiplies by it gets nothing.
    EXPECT_EQ(Tween::GetRelativeScaleFactor(none, 2), 0);
    // A second of play gives anything the calls might have left behind the chance to run.
    Play("wait 1");
}

// A pose of three bare scene objects with nothing of the world behind it. It rests at the origin, unscaled and
// unturned, though it names another pose to ease back to.
class StandInPose : public PosedObject {
public:
    // The objects are nested as root, anchor, body, with the component on the body. Object() is
    // therefore what scale and turn tweens act on, while a move of the root carries the other two
    // along.
    static Ref<StandInPose> Make() {
        const Ref<SceneObject> root = SceneObject::Create("Root");
        const Ref<SceneObject> anchor = SceneObject::Create("Anchor", root);
        const Ref<StandInPose> pose = SceneObject::Create("Body", anchor)->AddComponent<StandInPose>();
        pose->root = root;
        pose->anchor = anchor;
        return pose;
    }

    Ref<SceneObject> Root() const override { return root; }
    Ref<SceneObject> LocalPositionAnimTarget() const override { return anchor; }
    Ref<Component_BaseAnimTween> BaseAnimComponent() const override { return {}; }
    // The resting values named here and below differ from the pose's real ones of scale 1, the
    // origin and no turn. A tween that reads them ends somewhere else than one that starts from
    // the actual transform.
    Vec3 RestingScale() const override { return {2, 2, 1}; }
    Vec3 OriginalPosition() const override { return {0.5f, 0.25f, 0}; }
    float OriginalRotation() const override { return 10; }
    bool AtOriginalLocalTransform() const override { return false; }
    // Only notes the call and moves nothing, so a test can tell that a restore was asked for apart
    // from what the tween code does itself.
    void RestoreLocalPositionScaleRotation() override { heard.push_back("restored"); }
    void Tween_MoveTo_Root_OnCompleteCallback() override { heard.push_back("root moved"); }
    void TweenRotateByOnCompleteCallback(const std::string& name) override { heard.push_back("turned " + name); }
    bool IsABeing() const override { return false; }
    bool IsDying() const override { return false; }
    bool WasLoadedFromSave() const override { return false; }
    bool IsShownAsIcon() const override { return false; }
    bool ShouldCheckForSpriteFlip() const override { return false; }
    Vec3 PositionTopCenter() const override { return {}; }

    Ref<SceneObject> root;
    Ref<SceneObject> anchor;
    std::vector<std::string> heard;
};

TEST(TweenOnAPose, EachTweenOfAWorldObjectMovesThePartThatItNamesAndTellsTheObjectWhatItHears) {
    // Each case gives the final root, anchor, scale and turn, and the calls heard in order. The
    // punch ends at (2, 2, 1) because it starts from the named resting scale, while stopping
    // everything leaves scale 1 as the restore is only recorded. Easing home reaches all the named
    // values without a call to the pose.
    const struct {
        const char* what;
        std::function<void(Ref<PosedObject>)> tween;
        Vec3 root;
        Vec3 anchor;
        Vec3 scale;
        float turn;
        std::vector<std::string> heard;
    } cases[] = {
        {"move the anchor",
         [](auto pose) { Tween::MoveTo(pose, "Slide", 0.5f, 1, 2); },
         {},
         {1, 2, 0},
         {1, 1, 1},
         0,
         {}},
        {"move it by", [](auto pose) { Tween::MoveBy(pose, "Nudge", 0.5f, 1, 0); }, {}, {1, 0, 0}, {1, 1, 1}, 0, {}},
        {"move the root",
         [](auto pose) { Tween::MoveTo_Root(pose, "Drop", 0.5f, 3, 4); },
         {3, 4, 0},
         {},
         {1, 1, 1},
         0,
         {"root moved"}},
        {"scale the body", [](auto pose) { Tween::ScaleTo(pose, "Grow", 0.5f, 3, 3); }, {}, {}, {3, 3, 1}, 0, {}},
        {"punch from rest", [](auto pose) { Tween::PunchScale(pose, "Pop"); }, {}, {}, {2, 2, 1}, 0, {}},
        {"rock the body",
         [](auto pose) { Tween::RotateByWithCallback(pose, "Rock", 0.5f, 45); },
         {},
         {},
         {1, 1, 1},
         45,
         {"turned Rock"}},
        {"stop everything", [](auto pose) { Tween::StopTweensOn(pose); }, {}, {}, {1, 1, 1}, 0, {"restored"}},
        {"ease home",
         [](auto pose) { Tween::EaseBackToOriginalEverything(pose); },
         {},
         {0.5f, 0.25f, 0},
         {2, 2, 1},
         10,
         {}},
    };
    for (const auto& [what, tween, root, anchor, scale, turn, heard] : cases) {
        // A fresh pose for each case keeps the transform and the recorded calls of one tween out
        // of the next.
        const Ref<StandInPose> pose = StandInPose::Make();
        tween(pose);
        // Three seconds outlast the longest tween here, the default punch of 1.5 seconds.
        for (int frame = 0; frame < 60 * 3; ++frame)
            Engine::Step();
        EXPECT_NEAR(Vec3::Distance(pose->root->Position(), root), 0, kNear) << what;
        // The anchor is measured in local space, so that moving the root does not count as moving
        // the anchor.
        EXPECT_NEAR(Vec3::Distance(pose->anchor->LocalPosition(), anchor), 0, kNear) << what;
        EXPECT_NEAR(Vec3::Distance(pose->Object()->LocalScale(), scale), 0, kNear) << what;
        EXPECT_NEAR(pose->Object()->LocalRotation(), turn, kNear) << what;
        EXPECT_EQ(pose->heard, heard) << what;
        Destroy(pose->root);
    }
}

// Both idle motions stop at once when disabled, stay still while disabled, and start again once enabled.
TEST(IdleMotions, ADisabledMotionStopsOnceAndStaysStillUntilEnabled) {
    const Ref<StandInPose> pose = StandInPose::Make();
    const Ref<Component_BaseAnimTween> world = pose->Object()->AddComponent<Component_BaseAnimTween>();
    const Ref<SceneObject> plainObject = SceneObject::Create("Plain");
    const Ref<Component_GameObjBaseAnimTween> plain = plainObject->AddComponent<Component_GameObjBaseAnimTween>();
    // A horizontal movement gives both motions something to tween, without which a count of zero
    // after disabling would mean little.
    world->m_TweenPosX = plain->m_TweenPosX = 1;
    // The first motion is started by a direct call, the second by its own Update, which is also
    // what has to bring it back after it is enabled.
    world->StartAnim();
    plain->Update();
    ASSERT_TRUE(Tweens::Count(pose->Object()) > 0 && plain->IsStartAnim() && Tweens::Count(plainObject) > 0);

    world->DisableAnim();
    plain->DisableAnim();
    EXPECT_EQ(Tweens::Count(pose->Object()), 0);
    EXPECT_FALSE(plain->IsStartAnim());
    EXPECT_EQ(Tweens::Count(plainObject), 0);
    // An Update is what started this motion before, so it is the call that must do nothing while
    // the motion is disabled.
    plain->Update();
    EXPECT_FALSE(plain->IsStartAnim());
    // A second disabling stops nothing: a motion started meanwhile by hand runs on.
    world->StartAnim();
    world->DisableAnim();
    EXPECT_GT(Tweens::Count(pose->Object()), 0);

    plain->EnableAnim();
    plain->Update();
    EXPECT_TRUE(plain->IsStartAnim());
    EXPECT_GT(Tweens::Count(plainObject), 0);
    Destroy(pose->root);
    Destroy(plainObject);
}

} // namespace
