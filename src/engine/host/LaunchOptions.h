#pragma once

#include "base/Error.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

// A command line that cannot be understood.
class UsageError : public Error {
public:
    using Error::Error;
};

// The command line of every program that runs the game.
struct LaunchOptions {
    struct Option {
        std::string name;
        // Empty for a switch, which takes no value.
        std::string value;
        std::string help;
        // Throws an Error for a value that it does not take.
        std::function<void(const std::string&)> read;
    };

    std::filesystem::path dataFolder;
    std::filesystem::path backendFile;
    std::filesystem::path contentFolder;
    int width = 1280;
    int height = 720;
    // The developer tools are reachable.
    bool developer = false;
    std::vector<std::string> arguments;

    // False when it has printed the help instead.
    bool Read(int argc, char** argv, const std::string& usage, const std::vector<Option>& more = {});

    // Checks the folders, takes the data folder for this process alone, opens the log in it and sets the engine up.
    // Throws an Error that tells the player what is wrong.
    void Apply();

    // Runs a program's main function, turning what it throws into one line and an exit status.
    static int Guard(const char* program, const std::function<int()>& main);
};
