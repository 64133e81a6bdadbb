#include "game/creatures/camp/Component_ZarorodTower.h"

#include "game/hud/audio/AudioManager.h"
#include "game/world/globals/Globals.h"

void Component_ZarorodTower_Anim::OnStart() {
    // So that towers do not move in step.
    animator->Advance(Globals::Random(0.0f, 1.0f));
}

void Component_ZarorodTower_Anim::PlayTapAnim() {
    animator->Play("Tap");
    animator->Queue(animator->defaultClip, true);
}

void Component_ZarorodTower_Anim::PlayDestroyAnim() {
    animator->Play("Destroy");
    AudioManager::Play(AudioManager::SFX_ZarorodTowerDestroyed);
}

void Component_ZarorodTower::CycleTapText() {
    HideTapText();
    if (!TapTexts.empty())
        TapTexts[size_t(tapCount) % TapTexts.size()]->SetActive(true);
}

void Component_ZarorodTower::HideTapText() {
    for (const Ref<SceneObject>& text : TapTexts)
        text->SetActive(false);
}
