#include "game/events/maps/TumlinsTowerEffect.h"

namespace {

constexpr const char* kGlowRoutine = "TumlinsTowerGlowEffect";

} // namespace

void TumlinsTowerEffect::OnEnable() {
    StopRoutine(kGlowRoutine);
    StartRoutine(TumlinsTowerGlowEffect(), kGlowRoutine);
}

void TumlinsTowerEffect::OnDisable() {
    StopRoutine(kGlowRoutine);
}

void TumlinsTowerEffect::ApplyOffset() {
    // The line's brightness follows the light: it flashes while the light passes and dims once it has gone.
    if (towerLineSpriteRender)
        towerLineSpriteRender->SetShading(&Shading::flash, std::clamp(uvOffset, 0.0f, 1.0f) * 0.6f);
}

Routine TumlinsTowerEffect::TumlinsTowerGlowEffect() {
    while (true) {
        uvOffset = kStartOffset;
        while (uvOffset > kEndOffset) {
            co_await NextFrame();
            uvOffset -= kSpeed * Time::Delta();
            ApplyOffset();
        }
        uvOffset = kRestOffset;
        ApplyOffset();
        if (gemsGlowParticle)
            gemsGlowParticle->Play();
        co_await Seconds(kPauseSeconds);
    }
}
