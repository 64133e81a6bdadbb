/*
 * Translates between a sprite's shading and an HSV, and blends two of them. ExtractFrom and
 * ApplyTo mirror each other for V from 0 to V_WHITE, so a colour read from one sprite can be put
 * on another.
 */
#include "game/presentation/effects/HSV.h"

std::string HSV::GetMaterialPropertyName(HSVChannelID channel) {
    return channel == HSVChannelID::H ? "_Hue" : channel == HSVChannelID::S ? "_Saturation" : "_Value";
}

std::optional<HSV> HSV::ExtractFrom(Ref<SceneObject> object) {
    const auto sprite = object ? object->GetComponentInChildren<SpriteRenderer>(true) : Ref<SpriteRenderer>();
    return sprite ? std::optional(ExtractFrom(sprite)) : std::nullopt;
}

HSV HSV::ExtractFrom(Ref<SpriteRenderer> sprite) {
    const Shading& shading = sprite->GetShading();
    // Undoes the split in ApplyTo: a V of 5.5 is stored as value 1 and flash 0.5, and reads back
    // as 1 + 0.5 * 9.
    return {shading.hueShift * 360, shading.saturation, shading.value + shading.flash * (V_WHITE - 1)};
}

HSV HSV::GetLerpSnapshot(HSV start, HSV end, float fraction) {
    return {Math::LerpUnclamped(start.H, end.H, fraction), Math::LerpUnclamped(start.S, end.S, fraction),
            Math::LerpUnclamped(start.V, end.V, fraction)};
}

HSV HSV::GetLerpSnapshot(HSV start, HSV end, float elapsed, float total) {
    // A total of zero or less gives the end at once instead of dividing by it.
    return GetLerpSnapshot(start, end, total > 0 ? elapsed / total : 1);
}

// Brightness above 1 washes the sprite towards white, which it reaches at V_WHITE.
void HSV::ApplyTo(Ref<SpriteRenderer> sprite) const {
    sprite->SetShading({H / 360, S, Math::Clamp01(V), Math::InverseLerp(1, V_WHITE, V)});
}
