#include "engine/internal/TweenState.h"
#include "engine/widgets/Image.h"

#include <gmock/gmock.h>

#include <bit>
#include <cmath>

TEST(Tweens, EveryEaseIsContinuousFromStartToEnd) {
    for (const Ease ease : EnumValues<Ease>()) {
        EXPECT_NEAR(Eased(ease, 1e-5f), 0, 0.01f) << EnumName(ease);
        EXPECT_NEAR(Eased(ease, 1 - 1e-5f), ease == Ease::Punch ? 0 : 1, 0.01f) << EnumName(ease);
    }
    EXPECT_FLOAT_EQ(Eased(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_GT(Eased(Ease::OutBack, 0.7f), 1);
}

// Asked in another order, with the same time under two eases and two times a float apart under one, each ease gives
// what it gave before, to the bit.
TEST(Tweens, AnEaseAskedAgainGivesTheSameForItsOwnEaseAndTime) {
    const std::pair<Ease, float> kAsked[] = {
        {Ease::InOutSine, 0.3f}, {Ease::OutQuad, 0.3f}, {Ease::OutQuad, std::nextafter(0.3f, 1.f)},
        {Ease::InOutSine, 0.7f}, {Ease::OutBack, 0.7f}, {Ease::InOutSine, std::nextafter(0.7f, 0.f)},
        {Ease::Linear, 0.3f},    {Ease::Punch, 0.3f},   {Ease::InOutSine, 0.3f},
    };
    std::vector<float> first;
    for (const auto& [ease, t] : kAsked)
        first.push_back(Eased(ease, t));
    EXPECT_NE(first[0], first[1]);
    EXPECT_NE(first[1], first[2]);
    EXPECT_EQ(first[0], first[8]);
    for (size_t round = 0; round < 3; ++round)
        for (size_t i = std::size(kAsked); i-- > 0;) {
            const auto& [ease, t] = kAsked[(i * 5 + round) % std::size(kAsked)];
            EXPECT_EQ(std::bit_cast<uint32_t>(Eased(ease, t)),
                      std::bit_cast<uint32_t>(first[(i * 5 + round) % std::size(kAsked)]))
                << EnumName(ease) << " at " << t;
        }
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

// A tween leaves the list of running ones in the frame after it is killed, ends, is taken into a sequence or loses its
// target, and the frames without any such change between keep the rest.
TEST(Tweens, LeaveTheRunningListInTheFrameAfterTheyStop) {
    const std::vector<std::shared_ptr<TweenState>>& running = RunningTweens();
    Engine::StepFrames(1);
    const size_t before = running.size();
    const Ref<SceneObject> kept = SceneObject::Create("kept");
    const Ref<SceneObject> lost = SceneObject::Create("lost");
    const TweenHandle killed = Tweens::MoveBy(kept, {1, 0}, 10);
    Tweens::MoveBy(kept, {0, 1}, 0.05f);
    Tweens::MoveBy(lost, {1, 0}, 10);
    const TweenHandle step = Tweens::ScaleTo(kept, {2, 2}, 10);
    Tweens::Value({}, 0, 1, 10, [](float) {});
    Engine::StepFrames(1);
    EXPECT_EQ(running.size(), before + 5);
    killed.Kill();
    Engine::StepFrames(1);
    EXPECT_EQ(running.size(), before + 4) << "killed";
    Engine::Run(0.1f);
    EXPECT_EQ(running.size(), before + 3) << "ended";
    DestroyImmediate(lost);
    Engine::StepFrames(1);
    EXPECT_EQ(running.size(), before + 2) << "its target gone";
    Tweens::Sequence(kept).Append(step);
    Engine::StepFrames(1);
    EXPECT_EQ(running.size(), before + 2) << "taken into a sequence, which runs in its place";
    Engine::StepFrames(3);
    EXPECT_EQ(running.size(), before + 2);
    Tweens::StopEverything();
    Engine::StepFrames(1);
    EXPECT_EQ(running.size(), before);
    Destroy(kept);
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

// A sequence's ease bends its timeline, so that its steps play sooner or later than the clock says; unset, it runs
// evenly, whatever the eases of its steps.
TEST(Tweens, AnEasedSequencePlaysItsStepsAtTheEasedTime) {
    struct Case {
        std::optional<Ease> ease;
        float halfway;    // Where the steps have taken the object at half the time.
        float callbackAt; // When the callback between the steps comes, in seconds.
    };
    const Case cases[] = {{std::nullopt, 5, 0.5f},
                          {Ease::Linear, 5, 0.5f},
                          {Ease::InQuad, 2.5f, std::sqrt(0.5f)},
                          {Ease::OutQuad, 7.5f, 1 - std::sqrt(0.5f)},
                          {Ease::InCubic, 1.25f, std::cbrt(0.5f)}};
    for (const Case& c : cases) {
        const std::string name = c.ease ? EnumName(*c.ease) : "unset";
        const Ref<SceneObject> object = SceneObject::Create("object");
        float calledAt = -1;
        double clock = 0;
        const TweenHandle sequence = Tweens::Sequence(object)
                                         .Append(Tweens::MoveToX(object, 5, 0.5f).SetEase(Ease::Linear))
                                         .AppendCallback([&] { calledAt = float(clock); })
                                         .Append(Tweens::MoveToX(object, 10, 0.5f).SetEase(Ease::Linear));
        if (c.ease)
            sequence.SetEase(*c.ease);
        for (int frame = 0; frame < 30; ++frame, clock += 1.0 / 60)
            Engine::StepFrames(1);
        EXPECT_NEAR(object->LocalPosition().x, c.halfway, 0.2f) << name;
        for (int frame = 0; frame < 40; ++frame, clock += 1.0 / 60)
            Engine::StepFrames(1);
        EXPECT_FLOAT_EQ(object->LocalPosition().x, 10) << name;
        EXPECT_NEAR(calledAt, c.callbackAt, 0.04f) << name;
        Destroy(object);
    }
}

// The largest difference of two colours in any channel.
float Apart(Color a, Color b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)});
}

// A fade and a tint take the graphic's look from what it is when they begin, not when they were asked for, to the one
// asked for; a fade leaves the colour's other channels as they stand.
TEST(Tweens, AFadeOrATintBlendsFromTheLookAtItsStartToTheOneAsked) {
    struct Case {
        const char* what;
        std::function<TweenHandle(Ref<Graphic>)> start;
        Color halfway;
        Color end;
    };
    const Case cases[] = {
        {"fade", [](Ref<Graphic> graphic) { return Tweens::FadeTo(graphic, 0, 1); }, {0, 1, 0, 0.25f}, {0, 1, 0, 0}},
        {"tint",
         [](Ref<Graphic> graphic) { return Tweens::ColorTo(graphic, {1, 0, 1, 0}, 1); },
         {0.5f, 0.5f, 0.5f, 0.25f},
         {1, 0, 1, 0}},
    };
    for (const Case& c : cases) {
        const Ref<SceneObject> object = SceneObject::Create("object");
        const Ref<Image> image = object->AddComponent<Image>();
        image->SetColor({1, 0, 0, 1});
        c.start(image).SetEase(Ease::Linear);
        image->SetColor({0, 1, 0, 0.5f});
        Engine::StepFrames(30);
        EXPECT_LT(Apart(image->GetColor(), c.halfway), 0.02f) << c.what;
        Engine::Run(1);
        EXPECT_EQ(image->GetColor(), c.end) << c.what;
        Destroy(object);
    }
}
