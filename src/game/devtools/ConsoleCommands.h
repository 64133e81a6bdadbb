#pragma once

// TODO(console): not built yet.

// The developer console's commands and test switches.
class ConsoleCommands {
public:
    static inline bool TEST_SimulateAndroidBackButtonPress = false;
    static inline bool TEST_ALWAYS_PROGRESSION_DUPE = false;
    static inline bool TEST_CHALLENGES_MODE_ENABLED = false;
};
