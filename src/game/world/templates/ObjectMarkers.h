#pragma once

// The templates that mark world objects: highlights on the ground, arrows, the lock and the label.
namespace ObjectMarkers {

// The em of the sign over an object, in world units: the smallest words that the board's signs print.
inline constexpr float kLabelLetters = 0.22f;

// The scale at which the light under an object of that footprint is shown.
float WhiteLightScale(int widthInCells, int heightInCells);

} // namespace ObjectMarkers
