#pragma once

#include "engine/assets/Picture.h"

// Draws the scene as it stands with the real renderer. Throws where no GL context can be had.
Bitmap TakeScreenshot();
