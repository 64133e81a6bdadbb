#pragma once

// What follows when part of the save turns out to be lost, or restored from the store's copy, and the game goes on.
class SaveDamage {
public:
    // Holds uploads back until the cloud's copy has been offered, and tells the player once an area is playable.
    static void NoteLoss();
    // The same for files taken from the store's copy in place of their damaged or lost rows; the player is told what
    // was restored. A loss noted as well is told instead.
    static void NoteRestored(const std::vector<std::string>& fileIds);

private:
    static Routine TellPlayer();
    static void Wait();

    static inline bool s_noticeWaits = false;
    static inline bool s_lost = false;
    static inline std::vector<std::string> s_restored;
};
