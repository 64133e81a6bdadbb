#pragma once

// The developer console's switches that the game itself reads. The console sets them; the features read them, and the
// handlers of a simulated press clear it when they take it.
class ConsoleSwitches {
public:
    // A pending simulated press of the back button; the back-button handlers clear it when they take it.
    static inline bool TEST_SimulateAndroidBackButtonPress = false;
    // The merge controller offers a duplicate case after every merge.
    static inline bool TEST_ALWAYS_PROGRESSION_DUPE = false;
    // Levels are looked up as their challenge variant wherever they have one.
    static inline bool TEST_CHALLENGES_MODE_ENABLED = false;
    // A one-shot request from the HUD to show or hide the console.
    static inline bool ShowConsoleButtonPressed = false;
};
