#pragma once

#include "game/devtools/ConsoleMethod.h"

// How the developer console reads a typed line and chooses which registered operation to run.
namespace ConsoleLine {

struct Command {
    // The text before the first space, as typed.
    std::string name;
    std::vector<std::string> arguments;
    // The line began with "print " in any letter case.
    bool print = false;
};

// Splits a line into its command and arguments. A space outside double quotes ends an argument; a quoted part
// ends at the next double quote; empty arguments are dropped.
Command Parse(const std::string& line);
std::vector<std::string> SplitArguments(const std::string& text);

// Reads one argument as a parameter of that type: nothing when it stops the filling, an empty value when it leaves
// the parameter empty and the filling goes on.
std::optional<ConsoleValue> ReadArgument(ConsoleParameterType type, const std::string& argument);

struct Choice {
    int method = -1;
    std::vector<ConsoleValue> values;
};

// Among the methods whose name equals `name` exactly, the one that the arguments fill best: the most parameters
// filled from arguments, then the fewest parameters, then the first registered. `method` is -1 when none is named so.
Choice Choose(const std::vector<ConsoleMethod>& methods, const std::string& name,
              const std::vector<std::string>& arguments);

} // namespace ConsoleLine
