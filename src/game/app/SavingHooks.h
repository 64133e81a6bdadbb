#pragma once

class SaveData_PlayerData;

// Gives saving what only the features above it know: what the live game writes into the player's record and takes
// back from a loaded one, and the area being played that the save set holds.
class SavingHooks {
public:
    static void Install();

private:
    // Takes a record that the saves loaded back into the live game, as the record's restore: only the saves' applying
    // of what they read runs it. The live event takes a player data's records here alone.
    static void RestorePlayer(SaveData_PlayerData& record);
};
