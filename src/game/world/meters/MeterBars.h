#pragma once

#include "game/world/meters/Component_ProgressMeter.h"
#include "game/world/templates/ObjectMarkers.h"

// The pieces from which the templates of in-world bars are made.
namespace MeterBars {

// The colours of a fill, as turns of the colour wheel away from the theme's green.
inline constexpr float kGreen = 0;
inline constexpr float kOrange = -0.16f;
inline constexpr float kRed = -0.27f;
inline constexpr float kBlue = 0.3f;
inline constexpr float kPurple = 0.52f;

// The size of a bar's words, in its own units: at the bars' scale in the world, the em of the signs over objects, so
// that a bar reads as well as the signs beside it.
inline constexpr float kLetters =
    ObjectMarkers::kLabelLetters / Component_ProgressMeter::k_KivotoWorldProgressMeterScale;
// How high a bar stands, with room for its words.
inline constexpr float kHeight = 68;
// Where a line of words above a bar stands, from the bar's middle.
inline constexpr float kLineAbove = 66;

// Makes an empty root a bar, with its Slider on the root and the slider's label as its first label.
UiNode Bar(Ref<SceneObject> root, float width = 240, float hue = kGreen, float height = kHeight);
// At the right end of the bar.
UiNode SpeedUpButton(const UiNode& bar);

} // namespace MeterBars
