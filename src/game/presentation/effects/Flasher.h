#pragma once

#include "game/presentation/effects/HSV.h"

class PosedObject;

// Flashes the sprites of an object for a moment, then gives them their colours back and removes itself.
class Flasher : public Component {
public:
    static constexpr float k_FLASH_FAST = 0.15f;

    static void FlashWhite(Ref<PosedObject> object);
    static void FlashWhite(Ref<SceneObject> root);
    static void NudgeHue(Ref<PosedObject> object, bool alsoBrighten = false);
    static void NudgeHue(Ref<SceneObject> root, bool alsoBrighten = false);
    static void Flash(Ref<SceneObject> root, HSV start, HSV target, float seconds);
    static bool IsFlashing(Ref<SceneObject> root);

    void Update() override;
    void OnDestroy() override;

private:
    struct Sprite {
        Ref<SpriteRenderer> renderer;
        Shading original;
        Shading applied;

        // False once something else, such as healing, has recoloured it.
        bool IsStillOurs() const { return renderer && renderer->GetShading() == applied; }
    };

    void Apply(HSV values);

    std::vector<Sprite> m_spriteRenderers;
    HSV m_start;

    HSV m_end;
    float m_totalTargetDuration = 0;
    float m_secondsElapsed = 0;
};
