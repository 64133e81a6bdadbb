#pragma once

// Gathers frame time in `seconds` and answers true once for each whole second gathered, keeping the part of a second
// left over, so that a label refreshed once a second keeps pace with the clock instead of falling behind by a frame.
inline bool WholeSecondPassed(float& seconds) {
    seconds += Time::Delta();
    if (seconds < 1)
        return false;
    seconds -= 1;
    return true;
}
