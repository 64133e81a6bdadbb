#pragma once

NAMED_ENUM(HapticTypes, Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact)

// The hook through which gameplay asks for a haptic pulse. The game keeps haptics off, so it never vibrates.
class VibrateSystem {
public:
    static void Haptic(HapticTypes = HapticTypes::Selection) {}
    static void SetHapticsActive(bool) {}
};
