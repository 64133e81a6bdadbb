#pragma once

#include "base/Callback.h"
#include "base/Geometry.h"

#include <filesystem>
#include <string>

// The process and the device that it runs on.
namespace Application {

// Where saves, preferences and logs lie. Tests that set none get a temporary one.
const std::filesystem::path& DataFolder();
void SetDataFolder(const std::filesystem::path& folder);

std::string Version();
// The user's locale, such as "en_US".
std::string SystemLocale();
void SetSystemLocale(const std::string& locale);
std::string DeviceModel();
std::string OperatingSystem();
int MemoryMegabytes();

// Developer mode (`--developer`): the console and the other developer tools exist only in it.
bool IsDeveloperMode();
void SetDeveloperMode(bool on);

int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

// Ends the game after this frame, as closing the window does.
void Quit();
bool IsQuitRequested();
bool IsPaused();

// Hands a web, store or "mailto:" address to the desktop, without a shell. Other schemes are refused.
bool OpenUrl(const std::string& url);
std::string Clipboard();
void SetClipboard(const std::string& text);

// For plain objects; components override OnApplicationPause and OnApplicationQuit.
Event<bool>& PauseChanged();
Event<>& Quitting();
Event<>& LowMemory();
// Raised once a frame, after the components' updates.
Event<>& Updated();

} // namespace Application

// The picture that the game draws, in pixels, with the origin at the bottom left.
namespace Screen {
int Width();
int Height();
Vec2 Size();
float Dpi();
// The highest that the display offers, in hertz; 0 without a display.
int RefreshRate();
Rect SafeArea();
void SetSize(int width, int height);
} // namespace Screen
