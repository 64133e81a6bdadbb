#pragma once

NAMED_ENUM(HSVChannelID, H = 0, S = 1, V = 2)

// How a sprite is recoloured: a hue shift in degrees, and factors on its saturation and brightness.
struct HSV {
    static constexpr float V_WHITE = 10;
    static constexpr float V_BLACKOUT = -1;

    static HSV BrightWhite() { return {0, 1, V_WHITE}; }
    static HSV Blackout() { return {0, 0, V_BLACKOUT}; }
    static float DefaultValue(HSVChannelID channel) { return channel == HSVChannelID::H ? 0.f : 1.f; }
    static std::string GetMaterialPropertyName(HSVChannelID channel);

    // The values of the first sprite under the object; none without a sprite.
    static std::optional<HSV> ExtractFrom(Ref<SceneObject> object);
    static HSV ExtractFrom(Ref<SpriteRenderer> sprite);
    static HSV GetLerpSnapshot(HSV start, HSV end, float fraction);
    static HSV GetLerpSnapshot(HSV start, HSV end, float elapsed, float total);
    void ApplyTo(Ref<SpriteRenderer> sprite) const;

    float H = 0;
    float S = 1;
    float V = 1;
};
