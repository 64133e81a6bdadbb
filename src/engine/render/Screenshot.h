#pragma once

#include "engine/assets/Picture.h"

#include <filesystem>

// Draws the scene as it stands with the real renderer. Throws where no GL context can be had.
Bitmap TakeScreenshot();
// The same as a PNG file, encoded as the frame is read back, so that the frame is never held whole.
std::string TakeScreenshotPng();
// The same, written into that file as it is encoded, so that the file is never held whole either; the file is replaced
// in one step, or left as it was. False when it cannot be written.
bool WriteScreenshotPng(const std::filesystem::path& file);
