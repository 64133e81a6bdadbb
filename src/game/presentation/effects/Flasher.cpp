/*
 * Adds a short-lived component to an object that tints its sprites with a start colour and blends
 * them back to a target over time. FlashWhite and NudgeHue read the object's own HSV, derive the
 * start from it and do nothing if none can be read. Flash records each sprite's shading, Update
 * drives the blend, and OnDestroy restores what was recorded.
 */
#include "game/presentation/effects/Flasher.h"

#include "game/presentation/animation/PosedObject.h"
#include "game/presentation/effects/HSV.h"

void Flasher::FlashWhite(Ref<PosedObject> object) {
    if (object)
        FlashWhite(object->Object());
}

void Flasher::FlashWhite(Ref<SceneObject> root) {
    if (const auto own = HSV::ExtractFrom(root))
        Flash(root, {own->H, own->S, HSV::V_WHITE}, *own, k_FLASH_FAST);
}

void Flasher::NudgeHue(Ref<PosedObject> object, bool alsoBrighten) {
    if (object)
        NudgeHue(object->Object(), alsoBrighten);
}

void Flasher::NudgeHue(Ref<SceneObject> root, bool alsoBrighten) {
    if (const auto own = HSV::ExtractFrom(root))
        Flash(root, {own->H + 180, own->S, own->V + (alsoBrighten ? 0.5f : 0)}, *own, k_FLASH_FAST);
}

void Flasher::Flash(Ref<SceneObject> root, HSV start, HSV target, float seconds) {
    // A second flash is refused while one runs, because it would record the tinted shading as the
    // original and later restore that.
    if (!root || IsFlashing(root))
        return;
    const auto flasher = root->AddComponent<Flasher>();
    flasher->m_start = start;
    flasher->m_end = target;
    flasher->m_totalTargetDuration = seconds;
    // `applied` starts equal to the original so that the first Apply accepts the sprite as still
    // ours.
    for (const auto& renderer : root->GetComponentsInChildren<SpriteRenderer>(true))
        flasher->m_spriteRenderers.push_back({renderer, renderer->GetShading(), renderer->GetShading()});
    flasher->Apply(start);
}

bool Flasher::IsFlashing(Ref<SceneObject> root) {
    return root && root->GetComponent<Flasher>();
}

void Flasher::Update() {
    m_secondsElapsed += Time::Delta();
    if (m_secondsElapsed >= m_totalTargetDuration)
        Destroy(Ref<Component>(this));
    else
        Apply(HSV::GetLerpSnapshot(m_start, m_end, m_secondsElapsed, m_totalTargetDuration));
}

void Flasher::OnDestroy() {
    for (const Sprite& sprite : m_spriteRenderers)
        if (sprite.IsStillOurs())
            sprite.renderer->SetShading(sprite.original);
}

void Flasher::Apply(HSV values) {
    for (Sprite& sprite : m_spriteRenderers) {
        if (!sprite.IsStillOurs())
            continue;
        values.ApplyTo(sprite.renderer);
        // Read back after tinting, since IsStillOurs compares against exactly what the renderer
        // holds.
        sprite.applied = sprite.renderer->GetShading();
    }
}
