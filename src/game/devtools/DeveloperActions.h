#pragma once

#include "game/devtools/ConsoleMethod.h"

// Console commands that put the developer tools themselves to work: the self-tests, the debug panels, the frame-rate
// label and the aids. They exist only in developer mode, beside the cheat commands.
class DeveloperActions {
public:
    static const std::vector<ConsoleMethod>& Methods();

    // Runs the self-tests of the save layer on an object of their own, which replaces the one of an earlier run.
    static void RunSelfTests();
};
