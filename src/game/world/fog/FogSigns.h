#pragma once

#include "base/Geometry.h"

#include <vector>

// What the fogs' signs cover of the world, each with its progress bar: texts that float over the world keep clear of
// them, so that the player can read what a fog needs.
std::vector<Rect> FogSignsDrawn();
