#pragma once

// Fills the game's named contexts, before the module framework starts.
class ContextInitializer {
public:
    static void Initialize();
};
