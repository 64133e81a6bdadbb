#pragma once

namespace Platform {

class Database;

// How fast play earns a score: at most `atOnce` in one go, and `anHour` more for each hour since the last score. A
// score that is sent is taken only within what play could have earned since the stored one, however often it comes.
struct EarnedPace {
    int64_t atOnce = 0;
    double anHour = 0;
    // Whether the time that a score leaves unused carries over to the next, for what comes in several requests at
    // once, one for each part of it; else the next score counts from the last at the earliest.
    bool unusedCarries = false;
};

// A stored score and the moment from which the pace counts what it may add: the last score's, or later, by the time
// that the pace takes to earn what a burst added beyond the time that had passed.
struct Earned {
    int64_t score = 0;
    DateTime stamp;
};

// The score and stamp that the server keeps of a `sent` score at `now`: the larger of the stored and the sent, and the
// stamp moved on by what it added. None when the sent score adds more than `atOnce` and the pace since the stamp, so
// that bursts of `atOnce` come no faster than the pace earns them. Unless the pace says that it carries over, the time
// that a score leaves unused is gone: the next score counts from `now` at the earliest.
std::optional<Earned> Earn(const EarnedPace& pace, const Earned& stored, int64_t sent, DateTime now);

// Adds a column to a table of a backend file that an older version wrote without it; the declaration gives its
// default, which the older rows take. Nothing happens when the table has it.
void AddMissingColumn(Database& backend, const char* table, const char* column, const char* declaration);

} // namespace Platform
