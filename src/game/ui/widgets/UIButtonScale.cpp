/*
 * Scales a button with tweens: a looping breath starts on enable, and a press ends it and shrinks
 * the target until release. OnCreate comes first, since presses start from the rest scale that it
 * settles.
 */
#include "game/ui/widgets/UIButtonScale.h"

void ScalingButton::OnCreate() {
    if (!tweenTarget)
        tweenTarget = Object();
    if (!_manualTag)
        saveScale = tweenTarget->LocalScale();
}

void ScalingButton::OnEnable() {
    if (!needBreath)
        return;
    anim.Kill();
    anim = Tweens::Sequence(Object()).SetDelay(1).SetLoops(LoopType::Loop);
    // One breath lasts 1.6 seconds and ends at factor 1, the rest size, so the loop joins
    // smoothly.
    for (const auto& [scale, seconds] : {std::pair{0.94f, 0.35f}, {1.1f, 0.55f}, {0.98f, 0.35f}, {1.f, 0.35f}})
        anim.Append(Tweens::ScaleTo(Object(), BreathScale() * scale, seconds).SetEase(Ease::InOutSine));
}

void ScalingButton::OnPress(bool pressed) {
    constexpr float kPressedScale = 0.9f;
    constexpr float kPressSeconds = 0.06f;
    anim.Kill();
    Tweens::Stop(tweenTarget);
    Tweens::ScaleTo(tweenTarget, saveScale * (pressed ? kPressedScale : 1), kPressSeconds);
}

namespace Oxa::UIExtension {

void UIButtonScale::OnCreate() {
    constexpr float kSmallButton = 100;
    ScalingButton::OnCreate();
    if (const auto image = GetComponent<Image>(); image && needRaycastPadding) {
        const Vec2 size = tweenTarget->GetComponent<Widget>()->Size();
        // A widget of 80 by 40 gets a padding of 20 by 10; one of 200 by 50 gets 24 by 6.
        image->hitPadding = size * (std::max(size.x, size.y) < kSmallButton ? 0.25f : 0.12f);
    }
}

void UIButtonScale::OnDisable() {
    anim.Kill();
    Object()->SetLocalScale(saveScale);
}

} // namespace Oxa::UIExtension
