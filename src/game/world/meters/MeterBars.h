#pragma once

// The pieces from which the templates of in-world bars are made.
namespace MeterBars {

// The colours of a fill, as turns of the colour wheel away from the theme's green.
inline constexpr float kGreen = 0;
inline constexpr float kOrange = -0.16f;
inline constexpr float kRed = -0.27f;
inline constexpr float kBlue = 0.3f;
inline constexpr float kPurple = 0.52f;

// Makes an empty root a bar, with its Slider on the root and the slider's label as its first label.
UiNode Bar(Ref<SceneObject> root, float width = 240, float hue = kGreen, float height = 56);
// At the right end of the bar.
UiNode SpeedUpButton(const UiNode& bar);

} // namespace MeterBars
