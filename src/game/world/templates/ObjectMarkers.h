#pragma once

// The templates that mark world objects: highlights on the ground, arrows, the lock and the label.
namespace ObjectMarkers {

// The scale at which the light under an object of that footprint is shown.
float WhiteLightScale(int widthInCells, int heightInCells);

} // namespace ObjectMarkers
