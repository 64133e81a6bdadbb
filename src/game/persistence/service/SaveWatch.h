#pragma once

#include "game/persistence/service/SaveSet.h"

// The watch over the save set's rule that no change waits without a save: in a build for developers, and wherever
// TUMLINS_CHECK_SAVES=1 (every test and play script), it compares about once a second of play what the set would write
// now with what it last wrote, and names the file and the key of any change that has gone unsaved for two seconds
// with no save asked for it. A player's build without the switch never looks.
//
// A save asked for covers every change made before the save is built, so the watch looks only while none is asked for
// nor being granted, and while no opened fog is clearing: a difference then is a change that nothing will save. It is
// named once it has stood for `kGrace` seconds, which leaves a feature the time of `SaveSet::Request()` to ask.
//
// What it exempts, and why, is listed in docs/saving.md.
class SaveWatch {
public:
    // A held change with no save asked for it: the file, and the key in it, as a JSON path ("/3/0/12") or, in
    // "_campKeys", the key of `CampKeys` ("/FT_points").
    struct Change {
        std::string file;
        std::string key;
        bool operator==(const Change&) const = default;
    };

    static constexpr float kEvery = 1;
    static constexpr float kGrace = SaveSet::kRequestDelay;

    // What TUMLINS_CHECK_SAVES asks of the watch: 1 looks and stops, "log" looks and logs, 0 does not look. None for
    // an empty value, which leaves the build's own choice; any other value is refused with an error that names it, so
    // that a word that was meant to turn the watch on never turns it off.
    enum class Mode { Off, Logs, Stops };
    static std::optional<Mode> ParseMode(std::string_view text);
    // Whether the watch looks: in a build for developers unless TUMLINS_CHECK_SAVES=0, elsewhere only with
    // TUMLINS_CHECK_SAVES=1 or log. An unknown value stops the program with its reason as the watch is first asked.
    static bool IsOn();
    // Whether a change named stops the program, with its name, as a needed answer left ungiven does; otherwise it is
    // logged as an error. As the watch is on, at first.
    static bool Stops();
    // For tests of the watch itself; none gives back what the switch chose.
    static void SetOn(std::optional<bool> on, std::optional<bool> stops);
    // Whether the live object with this id of the area walks by itself (a creature, an enemy), which the game tells
    // the watch at start-up: where it stands is no held change.
    static void SetWalks(bool (*walks)(const std::string& objectId));

    // Looks, when a look is due. Runs last in every frame, after the set's own save.
    static void Update();
    // A save of the set was written: what it last wrote has changed.
    static void NoteSaved();
    // The changes named in this world, in the order they were named.
    static std::vector<Change> Named();
    // The held changes that a look finds now against what the set last wrote, exemptions left out; for tests and for
    // the watch itself.
    static std::vector<Change> Differences();
};
