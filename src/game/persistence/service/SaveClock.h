#pragma once

// The latest moment of the game's clock that the saves have seen. Every save of the set carries it, with the number of
// the save, so a start knows how far the game has come even when the device's clock, or the server's, has since been
// put back. What a claim of a day, a week or a window is held against reads the clock through here: a day claimed
// stays claimed until the clock passes the latest moment the saves have seen, and a window that the clock runs back
// into neither pays again nor empties the progress of the window that the game has reached.
class SaveClock {
public:
    // The game's clock (server time once it has answered, the device's before), or the latest moment that the saves
    // have seen, those read and those written since, where that is later.
    static DateTime Now();
    // Any other clock, held the same way.
    static DateTimeOffset AtLeastSeen(DateTimeOffset clock);

    // The text that a save carries: the latest moment, counting the clock as it stands, which the save has seen.
    static std::string ForSave();
    // Takes a save's text as it is read. A later moment that this run has seen stays; text that does not read as a
    // moment (a save of an older version, which carried none) leaves the latest as it was.
    static void Take(const std::string& saved);
};
