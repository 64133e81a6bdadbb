#include "game/ui/widgets/UIButtonScale.h"

void UIButtonScale::OnEnable() {
    if (!needBreath)
        return;
    anim = Tweens::Sequence(Object()).SetDelay(1).SetLoops(LoopType::Loop);
    for (const auto& [scale, seconds] : {std::pair{0.94f, 0.35f}, {1.1f, 0.55f}, {0.98f, 0.35f}, {1.f, 0.35f}})
        anim.Append(Tweens::ScaleTo(Object(), saveScale * scale, seconds).SetEase(Ease::InOutSine));
}

void UIButtonScale::Rest() {
    if (!anim)
        return;
    anim.Kill();
    Object()->SetLocalScale(saveScale);
}
