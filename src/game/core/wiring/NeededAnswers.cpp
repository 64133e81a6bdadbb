/*
 * Keeps a list of named checks for the life of the program and asks them afresh on each call, so
 * the result reflects what is given at that moment.
 */
#include "game/core/wiring/NeededAnswers.h"

namespace {
struct NeededAnswer {
    std::string name;
    NeededAnswers::Given given;
};

// Made on first use: the answers name themselves while the program's statics are still being made.
std::vector<NeededAnswer>& Needed() {
    static std::vector<NeededAnswer> needed;
    return needed;
}
} // namespace

bool NeededAnswers::Need(const std::string& name, Given given) {
    // Names are not compared, so one that is named twice is asked and reported twice.
    Needed().push_back({name, std::move(given)});
    return true;
}

std::vector<std::string> NeededAnswers::Missing() {
    std::vector<std::string> missing;
    for (const NeededAnswer& answer : Needed())
        if (!answer.given())
            missing.push_back(answer.name);
    return missing;
}

int NeededAnswers::ReportMissing() {
    // Asked once, so that the count answered matches the names logged.
    const std::vector<std::string> missing = Missing();
    for (const std::string& name : missing)
        Log::Error("Start-up left a needed answer ungiven: " + name);
    return Lists::Count(missing);
}
