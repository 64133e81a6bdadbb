/*
 * Builds the enemy tower from one picture, a tap arrow and three hidden taunt texts, and gives it
 * idle, tap and destroy motions. The tower component holds the arrow and the texts, while a second
 * component on the same object drives the clips.
 */
#include "game/creatures/camp/Component_ZarorodTower.h"

#include "game/presentation/audio/AudioManager.h"
#include "game/world/globals/Globals.h"
#include "game/world/meters/ClearOfTheHud.h"

namespace {

constexpr std::array k_towerTaunts{"Script/ZarorodTower_Taunt_1", "Script/ZarorodTower_Taunt_2",
                                   "Script/ZarorodTower_Taunt_3"};

void AddTowerMotions(ClipAnimator& animator) {
    using enum Clip::Property;
    animator.defaultClip = "Idle";
    animator.clips["Idle"] = {2, {{"Body", ScaleY, {{0, 1}, {1, 1.03f}, {2, 1}}}}};
    animator.clips["Tap"] = {0.4f, {{"Body", Rotation, {{0, 0}, {0.1f, 6}, {0.25f, -4}, {0.4f, 0}}}}};
    // The body stretches to 1.1 in the first 0.2 s, then collapses to no height at 1 s, fading
    // over the second half.
    animator.clips["Destroy"] = {
        1, {{"Body", ScaleY, {{0, 1}, {0.2f, 1.1f}, {1, 0}}}, {"Body", Alpha, {{0.5f, 1}, {1, 0}}}}};
}

void BuildTower(Ref<SceneObject> root) {
    const float top = SpriteRenderer::Create("Body", root, "Zarorod_Cave_3")->LocalRect().max.y;
    const auto tower = root->AddComponent<Component_ZarorodTower>();
    tower->animation = root->AddComponent<Component_ZarorodTower_Anim>();
    tower->animation->animator = root->AddComponent<ClipAnimator>();
    AddTowerMotions(*tower->animation->animator);

    // The arrow and the taunts share one spot at the picture's upper edge, and stay hidden until
    // something shows them.
    const auto hideOnTop = [top](Ref<SceneObject> part) {
        part->SetLocalPosition({0, top});
        part->SetActive(false);
        return part;
    };
    tower->arrow = hideOnTop(Templates::Instantiate("TapArrow_Root", root));
    ClearOfTheHud::AddTo(tower->arrow, ClearOfTheHud::Way::PointOrHide);
    for (const char* term : k_towerTaunts) {
        const Ref<WorldText> taunt = WorldText::Create("Taunt", root, "", 0.26f);
        taunt->SetTerm(term);
        tower->TapTexts.push_back(hideOnTop(taunt->Object()));
    }
}

} // namespace

REGISTER_TEMPLATE("ZarorodTower", BuildTower);

void Component_ZarorodTower_Anim::OnStart() {
    // So that towers do not move in step.
    animator->Advance(Globals::DecorRandom(0.0f, 1.0f));
}

void Component_ZarorodTower_Anim::PlayTapAnim() {
    animator->Play("Tap");
    // The idle clip is queued behind the tap, or the tower would have nothing to go back to.
    animator->Queue(animator->defaultClip, true);
}

void Component_ZarorodTower_Anim::PlayDestroyAnim() {
    animator->Play("Destroy");
    AudioManager::Play(AudioManager::SFX_ZarorodTowerDestroyed);
}

void Component_ZarorodTower::CycleTapText() {
    HideTapText();
    // The remainder keeps the index in range: with three taunts, a tapCount of 4 shows the one at
    // index 1. The count is only read here, so the caller must advance it for the next taunt to
    // appear.
    if (!TapTexts.empty())
        TapTexts[size_t(tapCount) % TapTexts.size()]->SetActive(true);
}

void Component_ZarorodTower::HideTapText() {
    for (const Ref<SceneObject>& text : TapTexts)
        text->SetActive(false);
}
