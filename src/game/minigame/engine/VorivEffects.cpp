/*
 * Registers a template for each of the board's effects at start-up; instantiating one runs Build,
 * which hangs a picture and a burst of particles on the new root. Play and Stop then work on the
 * emitters found under an effect and quietly ignore a null one.
 */
#include "game/minigame/engine/VorivEffects.h"

#include "engine/render/ParticleEmitter.h"

namespace MiniGame::VorivTwo {

namespace {

// Effects are drawn in units of about a cell of the board, their particles too.
constexpr float kParticleUnit = 100;

struct EffectLook {
    const char* name;
    const char* particles;
};

// The first name does double duty: it is the template's name and the name of the picture that
// Build looks up.
constexpr EffectLook kEffects[] = {
    {"ItemVoriv_Effect", "VorivFx_Merge"},       {"Effect_Boom_Big", "VorivFx_Boom"},
    {"ItemDead_Effect", "VorivFx_Dead"},         {"BubbleBroke_Effect", "VorivFx_BubbleBroke"},
    {"FromBagToMapEffect", "VorivFx_FromBag"},   {"TimeBoosterEffect", "VorivFx_Booster"},
    {"Effect_VorivAboveOther", "VorivFx_Above"}, {"ItemSpine_BoxParticle", "VorivFx_Spin"},
};

bool RegisterEffects() {
    // The lambda copies the entry, since it runs long after this loop has ended.
    for (const EffectLook& effect : kEffects)
        Templates::Register(
            effect.name, [effect](Ref<SceneObject> root) { VorivEffects::Build(root, effect.name, effect.particles); });
    return true;
}

AT_START_UP(RegisterEffects());

} // namespace

void VorivEffects::Build(Ref<SceneObject> root, const std::string& picture, const std::string& particles) {
    if (Picture::Exists(picture)) {
        const Ref<Image> image = root->AddComponent<Image>();
        image->picture = Picture(picture);
        image->SetNativeSize();
        // The picture lies over the board and must not take the taps meant for it.
        image->ignoresPointer = true;
    }
    // Without such a template the effect is left with its picture alone.
    const Ref<SceneObject> burst = Templates::Instantiate(particles, root);
    if (!burst)
        return;
    burst->SetName("Particles");
    burst->SetLocalScale(kParticleUnit);
    burst->SetLayerRecursively(Layers::kUi);
}

void VorivEffects::Play(Ref<SceneObject> effect) {
    if (!effect)
        return;
    for (const Ref<ParticleEmitter>& emitter : effect->GetComponentsInChildren<ParticleEmitter>(true))
        emitter->Play();
}

void VorivEffects::Stop(Ref<SceneObject> effect) {
    if (!effect)
        return;
    for (const Ref<ParticleEmitter>& emitter : effect->GetComponentsInChildren<ParticleEmitter>(true)) {
        emitter->Stop();
        emitter->Clear();
    }
}

} // namespace MiniGame::VorivTwo
