#pragma once

class ParticleEmitter;
class SpriteRenderer;

// The tower as it stands in the camp: a light runs up along it, then its gems glow, again and again.
class TumlinsTowerEffect : public Component {
public:
    static constexpr float kStartOffset = 0.59f;
    static constexpr float kEndOffset = -0.2f;
    static constexpr float kRestOffset = -0.25f;
    static constexpr float kSpeed = 0.25f;
    static constexpr float kPauseSeconds = 5;

    // The camp shows no lock state on the tower.
    void ShowLockOrUnlock(bool) {}
    void OnEnable() override;
    void OnDisable() override;

    Ref<SpriteRenderer> towerLineSpriteRender;
    Ref<ParticleEmitter> gemsGlowParticle;
    // Where the running light stands along the line: 1 at its foot, below 0 past its top.
    float uvOffset = kStartOffset;

private:
    Routine TumlinsTowerGlowEffect();
    void ApplyOffset();
};
