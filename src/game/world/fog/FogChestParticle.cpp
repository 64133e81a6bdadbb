/*
 * Hangs two additive sprites on a chest and switches them from one shared clock: one flashes twice
 * in each cycle, the other rises once.
 */
#include "game/world/fog/FogChestParticle.h"

REGISTER_COMPONENT(FogChestParticle);

namespace {

constexpr Vec3 k_glintStart{0.2, 0.1, -0.24};
constexpr Vec3 k_flashPosition{0.2, 0.45, -0.24};
constexpr float k_glintRisePerSecond = 0.5f;
constexpr float k_cycleSeconds = 5;

Ref<SceneObject> CreateGlint(Ref<SceneObject> chest, const std::string& picture, Vec3 position) {
    const auto glint = SpriteRenderer::Create(picture, chest, picture);
    glint->size = Vec2(0.45, 0.45);
    glint->additive = true;
    glint->Object()->SetLocalPosition(position);
    glint->Object()->SetActive(false);
    return glint->Object();
}

} // namespace

void FogChestParticle::OnCreate() {
    particle = CreateGlint(Object(), "Glow", k_glintStart);
    particle2 = CreateGlint(Object(), "Rays", k_flashPosition);
}

void FogChestParticle::Tint(Color color) {
    for (const Ref<SceneObject>& glint : {particle, particle2})
        glint->GetComponent<SpriteRenderer>()->SetColor(color);
}

void FogChestParticle::Update() {
    // The clock starts at showTime, so a new chest begins with the rising glint. The remainder
    // keeps it below 5: 4.99 + 0.02 becomes 0.01.
    time = std::fmod(time + Time::Delta(), k_cycleSeconds);
    particle2->SetActive((time >= 0.7f && time <= 1.0f) || (time >= 2.0f && time <= 2.6f));
    particle->SetActive(time >= showTime && time < closeTime);
    // At 4.6 the glint has risen 0.5 above its start. Before 3.6 the offset is negative, but the
    // glint is inactive then.
    particle->SetLocalPosition(k_glintStart + Vec3(0, (time - showTime) * k_glintRisePerSecond));
}
