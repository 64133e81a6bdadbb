/*
 * Builds and plays the effect of a breaking item box. Build, registered as the effect's template,
 * joins the particle effect, a clip animator and the tween on one object. PlayTween then starts
 * both, and the animator's completed event hides the object again.
 */
#include "game/minigame/host/VorivItemPlayTween.h"

#include "game/minigame/engine/VorivEffects.h"
#include "game/minigame/engine/VorivTwoConsts.h"

REGISTER_TEMPLATE(MiniGame::VorivTwo::VorivTwoConsts::ItemBoxBroke_Effect, VorivItemPlayTween::Build);

namespace {

// The lid bursts: it swells and fades while its splinters fly.
Clip DieClip() {
    Clip clip;
    // Equals the time of the last key in each curve, so change them together. The alpha stays at 1
    // until 0.2 and reaches 0 at 0.6, just as the scale reaches 1.5.
    clip.duration = 0.6f;
    clip.curves = {
        {"", Clip::Property::Scale, {{0, 1}, {0.15f, 1.25f}, {0.6f, 1.5f}}},
        {"", Clip::Property::Alpha, {{0, 1}, {0.2f, 1}, {0.6f, 0}}},
        {"", Clip::Property::Y, {{0, 0}, {0.6f, 18}}},
    };
    return clip;
}

} // namespace

void VorivItemPlayTween::Build(Ref<SceneObject> root) {
    MiniGame::VorivTwo::VorivEffects::Build(root, MiniGame::VorivTwo::VorivTwoConsts::ItemBoxBroke_Effect,
                                            "VorivFx_BoxBroke");
    const Ref<ClipAnimator> animator = root->AddComponent<ClipAnimator>();
    animator->clips[kClip] = DieClip();
    const Ref<VorivItemPlayTween> tween = root->AddComponent<VorivItemPlayTween>();
    // PlayTween throws without this reference, and the subscription on the next line is what hides
    // the effect once the clip has run.
    tween->skeletonAnimation = animator;
    animator->completed.Add(&*tween, &VorivItemPlayTween::OnClipDone);
}

void VorivItemPlayTween::PlayTween() {
    if (!skeletonAnimation)
        throw Error("the box's effect has no animation");
    MiniGame::VorivTwo::VorivEffects::Play(Object());
    skeletonAnimation->Play(kClip, false, 0);
}

void VorivItemPlayTween::OnClipDone(const std::string& clip) {
    // The event carries the clip's name, so a different clip finishing on this animator leaves the
    // object shown.
    if (clip == kClip)
        Object()->SetActive(false);
}
