#include <gmock/gmock.h>

TEST(Tweens, EveryEaseIsContinuousFromStartToEnd) {
    for (const Ease ease : EnumValues<Ease>()) {
        EXPECT_NEAR(Eased(ease, 1e-5f), 0, 0.01f) << EnumName(ease);
        EXPECT_NEAR(Eased(ease, 1 - 1e-5f), ease == Ease::Punch ? 0 : 1, 0.01f) << EnumName(ease);
    }
    EXPECT_FLOAT_EQ(Eased(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_GT(Eased(Ease::OutBack, 0.7f), 1);
}

TEST(Tweens, StackAreCountedAndStopByNameOrKind) {
    const Ref<SceneObject> object = SceneObject::Create("object");
    Tweens::MoveBy(object, {6, 0}, 1).SetEase(Ease::Linear).SetName("slide");
    Tweens::PunchScale(object, {1, 1}, 0.4f).SetName("pop");
    Engine::StepFrames(3);
    Tweens::PunchScale(object, {1, 1}, 0.4f).SetName("pop");
    EXPECT_EQ(Tweens::CountNamed(object, "pop"), 2);
    EXPECT_EQ(Tweens::CountKind(object, "Scale"), 2);

    Engine::StepFrames(27);
    Tweens::StopKind(object, "Move");
    Engine::Run(1);
    EXPECT_NEAR(object->LocalPosition().x, 3, 1e-3f);
    EXPECT_EQ(object->LocalScale(), Vec3::One());
    EXPECT_EQ(Tweens::Count(object), 0);
}

TEST(Tweens, EndWithTheirTargetWithoutCompleting) {
    const Ref<SceneObject> object = SceneObject::Create("object");
    const TweenHandle tween = Tweens::MoveTo(object, {1, 0}, 0.1f).OnComplete([] { FAIL(); });
    Destroy(object);
    Engine::Run(1);
    EXPECT_FALSE(tween);
}

TEST(Tweens, ALoopingSequencePlaysItsStepsInEachRound) {
    const Ref<SceneObject> object = SceneObject::Create("object");
    std::vector<float> seen;
    Tweens::Sequence(object)
        .Append(Tweens::MoveToX(object, 5, 0.5f))
        .AppendCallback([&] { seen.push_back(object->LocalPosition().x); })
        .AppendInterval(0.2f)
        .Append(Tweens::MoveToX(object, 0, 0.3f))
        .SetLoops(LoopType::Loop, 2)
        .OnComplete([&] { seen.push_back(object->LocalPosition().x); });
    Engine::Run(3);
    EXPECT_THAT(seen, testing::ElementsAre(5, 5, 0));
}
