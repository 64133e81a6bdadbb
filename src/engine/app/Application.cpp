/*
 * Answers queries about the process, the device and the picture from state held for the whole
 * process, and asks SDL for the rest. Setters write to one shared ApplicationState or to the two
 * screen globals, with no lock, and getters read them back. Clipboard and address calls first
 * check for a real video driver, and without one leave the desktop alone.
 */
#include "engine/app/Application.h"

#include "BuildSettings.h"
#include "base/Files.h"
#include "engine/internal/FrameClock.h"

#include <SDL.h>

namespace {

// A data folder that goes when the process ends.
struct TemporaryFolder {
    std::filesystem::path path;

    TemporaryFolder() {
        std::string pattern = std::filesystem::temp_directory_path() / "voriv-tumlins-XXXXXX";
        if (!mkdtemp(pattern.data()))
            throw Error("Cannot make a temporary folder");
        // mkdtemp has by now written the real name over the X's in the pattern.
        path = pattern;
    }
    ~TemporaryFolder() { Files::Delete(path); }
};

struct ApplicationState {
    std::filesystem::path dataFolder;
    std::string locale = "en_US";
    std::string clipboard;
    int targetFrameRate = 60;
    bool developerMode = false;
    bool quitRequested = false;
};

ApplicationState& App() {
    static ApplicationState state;
    return state;
}

constinit int g_screenWidth = 1280;
constinit int g_screenHeight = 720;

bool HasDesktop() {
    // Null until SDL's video is initialised, so an earlier call counts as having no desktop.
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && std::string_view(driver) != "offscreen";
}

} // namespace

namespace Application {

const std::filesystem::path& DataFolder() {
    if (App().dataFolder.empty()) {
        // Made at most once, and only if the folder is asked for while none is set.
        static const TemporaryFolder temporary;
        App().dataFolder = temporary.path;
    }
    return App().dataFolder;
}

void SetDataFolder(const std::filesystem::path& folder) {
    App().dataFolder = folder;
}
std::string Version() {
    return BuildSettings::kVersion;
}
std::string SystemLocale() {
    return App().locale;
}
void SetSystemLocale(const std::string& locale) {
    App().locale = locale;
}
std::string DeviceModel() {
    return "Desktop";
}
std::string OperatingSystem() {
    return SDL_GetPlatform();
}
int MemoryMegabytes() {
    return SDL_GetSystemRAM();
}
bool IsDeveloperMode() {
    return App().developerMode;
}
void SetDeveloperMode(bool on) {
    App().developerMode = on;
}
int TargetFrameRate() {
    return App().targetFrameRate;
}
void SetTargetFrameRate(int framesPerSecond) {
    App().targetFrameRate = framesPerSecond;
}
void Quit() {
    // Only raises a flag, which nothing here lowers; the caller runs on.
    App().quitRequested = true;
}
bool IsQuitRequested() {
    return App().quitRequested;
}
bool IsPaused() {
    return g_frameClock.paused;
}

bool OpenUrl(const std::string& url) {
    constexpr std::array kSchemes{"https://", "http://", "market://", "mailto:"};
    if (std::ranges::none_of(kSchemes, [&](const char* scheme) { return url.starts_with(scheme); }))
        return false;
    // Without a desktop an accepted address counts as opened, though nothing opens.
    return !HasDesktop() || SDL_OpenURL(url.c_str()) == 0;
}

std::string Clipboard() {
    if (!HasDesktop())
        return App().clipboard;
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text.get();
}

void SetClipboard(const std::string& text) {
    // Kept here too, since Clipboard reads this copy when there is no desktop.
    App().clipboard = text;
    if (HasDesktop())
        SDL_SetClipboardText(text.c_str());
}

Event<bool>& PauseChanged() {
    // Built on the first call, so it can be used even while other globals are being initialised.
    static Event<bool> event;
    return event;
}

Event<>& Quitting() {
    static Event<> event;
    return event;
}

Event<>& LowMemory() {
    static Event<> event;
    return event;
}

Event<>& Updated() {
    static Event<> event;
    return event;
}

} // namespace Application

namespace Screen {

int Width() {
    return g_screenWidth;
}
int RefreshRate() {
    int highest = 0;
    SDL_DisplayMode mode;
    // Walks the modes of display 0 until SDL refuses the index: rates of 60, 144 and 75 give 144.
    for (int i = 0; SDL_WasInit(SDL_INIT_VIDEO) && SDL_GetDisplayMode(0, i, &mode) == 0; ++i)
        highest = std::max(highest, mode.refresh_rate);
    return highest;
}
int Height() {
    return g_screenHeight;
}
Vec2 Size() {
    return Vec2(g_screenWidth, g_screenHeight);
}

// Thresholds in inches were made for a screen held in the hand, so the window counts as one of that height.
float Dpi() {
    constexpr float kHeightInInches = 4.5f;
    // A height of 720 gives 160, and 1080 gives 240; the width plays no part.
    return g_screenHeight / kHeightInInches;
}

Rect SafeArea() {
    return {{}, Size()};
}

void SetSize(int width, int height) {
    // At least one pixel each way, so SetSize(0, 0) gives 1 by 1 and Dpi stays above zero.
    g_screenWidth = std::max(width, 1);
    g_screenHeight = std::max(height, 1);
}

} // namespace Screen
