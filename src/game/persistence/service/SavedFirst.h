#pragma once

#include "base/Callback.h"

// What another party must hear of only once the saves hold all that came before it (a call that the server records as
// it is asked): it waits for a save of the set written behind play, so that the frame that asks it never waits for
// the disk.
class SavedFirst {
public:
    // Asks for a save of the set and runs `onDisk` once that save, which holds what changed before this call, is on
    // disk; runs `refused` in its place when the store refuses a save first, which ends play with its popup.
    static void Then(Action<> onDisk, Action<> refused);
};
