#pragma once

// One severity of dead land: how much healing it takes, how drained it looks and what reviving it pays.
class DeadLevel {
public:
    DeadLevel(int level, int deadHP, float saturation, float brightness, int revivalScore);

    // Drains a sprite's colours to this level's look.
    void ApplyTo(Ref<SpriteRenderer> renderer) const;
    static void RestoreLivingLook(Ref<SpriteRenderer> renderer);

    static inline int s_MaxDeadLevel = 0;

    const int Level;
    const int HP;
    const float DeadSaturation;
    const float DeadBrightness;
    const int RevivalScore;
};
