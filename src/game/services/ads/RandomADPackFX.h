#pragma once

// Flies the random ad pack's icon from a point of the board into its place on the HUD, then shakes it every few
// seconds to draw the eye. Nothing shakes until one of the two flights has run.
class RandomADPackFX : public Component {
public:
    static constexpr const char* kMoveTweenName = "Btn_RandomADPack_Icon_move";
    static constexpr float kShakeEverySeconds = 4;

    // A short tween from the board point into place.
    void SetFX(Vec3 worldPos);
    // A curved, accelerating flight towards `targetLocalPos`, computed frame by frame.
    Routine ShowFXTween();

    void Update() override;

    bool canShake = false;
    Vec3 targetLocalPos;
    Vec3 velocity;
    Vec3 directA;
    float speed = 300;
    float timer = 0;
};
