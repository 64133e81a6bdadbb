#pragma once

#include "engine/assets/Picture.h"

// Draws the scene as it stands with the real renderer. Throws where no GL context can be had.
Bitmap TakeScreenshot();
// The same as a PNG file, encoded as the frame is read back, so that the frame is never held whole.
std::string TakeScreenshotPng();
