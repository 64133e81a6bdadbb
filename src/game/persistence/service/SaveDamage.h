#pragma once

// What follows when part of the save turns out to be lost and the game goes on without it.
class SaveDamage {
public:
    // Holds uploads back until the cloud's copy has been offered, and tells the player once an area is playable.
    static void NoteLoss();

private:
    static Routine TellPlayer();

    static inline bool s_noticeWaits = false;
};
