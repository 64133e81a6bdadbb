/*
 * Builds a hidden object that shows the picture of a creature in front of turning rays, and plays
 * a single two-second clip on it on request. Build wires the animator's completion to
 * OnAnimationOver; Show stores a callback and starts the clip, and its end hides the object and
 * runs that callback.
 */
#include "game/creatures/camp/Component_FirstDragonAnimation.h"

#include "game/world/templates/ObjectTemplates.h"

REGISTER_TEMPLATE("FirstDragonAnimation", Component_FirstDragonAnimation::Build);

namespace {
constexpr const char* k_appearClip = "Appear";
} // namespace

void Component_FirstDragonAnimation::Build(Ref<SceneObject> root) {
    using enum Clip::Property;
    SpriteRenderer::Create("Rays", root, "Rays", "Floating Text")->SetColor(Theme::kGold);
    SpriteRenderer::Create("Creature", root, ObjectTemplates::PictureOf("Dragon_Grass_1_Root"), "Floating Text", 1);

    const auto animation = root->AddComponent<Component_FirstDragonAnimation>();
    animation->animator = root->AddComponent<ClipAnimator>();
    // The creature pops up to 1.8, settles at 1.5 by 0.6 s, holds until 1.7 s and shrinks to
    // nothing at 2 s.
    animation->animator->clips[k_appearClip] = {
        2,
        {{"Creature", Scale, {{0, 0}, {0.4f, 1.8f}, {0.6f, 1.5f}, {1.7f, 1.5f}, {2, 0}}},
         {"Rays", Rotation, {{0, 0}, {2, -120}}},
         {"Rays", Alpha, {{0, 0}, {0.4f, 1}, {1.6f, 1}, {2, 0}}}}};
    animation->animator->completed.Add(animation, [animation](const std::string&) { animation->OnAnimationOver(); });
    root->SetActive(false);
}

void Component_FirstDragonAnimation::Show(Action<> completion) {
    callback = std::move(completion);
    Object()->SetActive(true);
    animator->Play(k_appearClip);
}

void Component_FirstDragonAnimation::OnAnimationOver() {
    Object()->SetActive(false);
    // The callback is taken out before it runs, so one that calls Show again does not have its new
    // callback wiped.
    std::exchange(callback, {})();
}
