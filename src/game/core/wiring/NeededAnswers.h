#pragma once

// The answers that the game's lower floors ask of the higher ones and cannot do right without: each names itself
// beside its hook, so that a start-up that leaves one ungiven is reported by name instead of playing on with the
// hook's quiet fallback (a land paid for and left locked, an object saved as unknown).
class NeededAnswers {
public:
    // True while the answer is given.
    using Given = std::function<bool()>;

    // Names an answer that every full start-up gives. Answers true, for AT_START_UP.
    static bool Need(const std::string& name, Given given);
    // The names of the needed answers that are not given now, in the order they were named.
    static std::vector<std::string> Missing();
    // Logs each missing answer as an error that names it, and answers how many there were.
    static int ReportMissing();
};
