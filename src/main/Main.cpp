/*
 * Starts the desktop game: reads the options, settles the data folder and the clock, opens the
 * window, installs the platform bridge, then starts the game and runs the window's loop until it
 * ends.
 */
#include "engine/host/GameWindow.h"
#include "engine/host/LaunchOptions.h"
#include "game/app/GameEntry.h"
#include "platform/DesktopSdk.h"

#include <chrono>
#include <random>

namespace {

std::filesystem::path DefaultDataFolder() {
    // A variable that is set but empty counts as unset, since it would give a path relative to the
    // working folder.
    if (const char* shared = std::getenv("XDG_DATA_HOME"); shared && *shared)
        return std::filesystem::path(shared) / "voriv-tumlins";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local/share/voriv-tumlins";
    throw Error("there is no home folder to save in; name one with --data-dir");
}

int Play(int argc, char** argv) {
    LaunchOptions options;
    std::optional<DateTime> start;
    const std::vector<LaunchOptions::Option> ownOptions{
        {"--now", "ISO-8601", "the clock's time at the start, which runs on from there (the computer's clock)",
         [&](const std::string& text) { start = DateTimeOffset::Parse(text).UtcDateTime(); }}};
    // Read returning false ends the program with success, before a window is opened.
    if (!options.Read(argc, argv, "tumlins [options]", ownOptions))
        return 0;
    if (!options.arguments.empty())
        throw UsageError("unexpected argument " + options.arguments.front());
    if (options.dataFolder.empty())
        options.dataFolder = DefaultDataFolder();

    if (start) {
        // Time passed is measured on the steady clock, so changing the computer's clock doesn't
        // move the game's: 90 seconds in, it shows the given start plus 90 seconds.
        WallClock::SetSource([from = *start, begun = std::chrono::steady_clock::now()] {
            return from.AddSeconds(std::chrono::duration<double>(std::chrono::steady_clock::now() - begun).count());
        });
    }
    GameWindow window("Voriv Tumlins", options.width, options.height);
    options.Apply();
    Random::Seed(std::random_device()());
    // The bridge takes the data folder, so that must be settled by now.
    NativeBridge::Install(Platform::DesktopSdk::Create(options.dataFolder, options.backendFile));
    StartGame();
    window.Run();
    Engine::Shutdown();
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    return LaunchOptions::Guard("tumlins", [&] { return Play(argc, argv); });
}
