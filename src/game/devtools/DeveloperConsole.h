#pragma once

// TODO(console): not built yet.

// The console itself.
class DeveloperConsole {
public:
    static inline bool ShowConsoleButtonPressed = false;
};
