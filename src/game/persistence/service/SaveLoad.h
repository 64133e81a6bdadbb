#pragma once

#include "engine/scene/Component.h"

class SaveData_DrawnObject;

// The switch that holds saving back, the command that deletes every save, and the saved lists of rewards that wait in
// the camp or in an event area.
class SaveLoad {
public:
    // What the features above answer to saving, registered at start-up. Before that a reward named by its template
    // is not listed, and a deletion of every save leaves the running game as it is.
    struct Hooks {
        // The record of a new object of that template.
        Shared<SaveData_DrawnObject> (*newObjectRecord)(const std::string& prefabName);
        // A list of rewards that waits for an area now holds that many.
        void (*rewardsListed)(int count);
        // Builds the game anew from what is saved.
        void (*reloadGame)();
        // Readies a world object for a saved list of rewards.
        void (*prepareReward)(Ref<Component> object);
    };
    static void SetHooks(const Hooks& hooks);

    // True until the loader scene starts.
    static inline bool GameRecompiled_SAVE_DISABLED = true;
    static inline bool DISABLE_SAVE_FOR_SAVE_DELETION = false;
    static bool SAVE_DISABLED() { return GameRecompiled_SAVE_DISABLED || DISABLE_SAVE_FOR_SAVE_DELETION; }

    static void DELETE_ALL_SAVES();
    static void DELETE_ALL_SAVES_CONFIRMED();

    static Shared<SaveData_DrawnObject> AddItemToSavedBringHomeRewards(const std::string& prefabName);
    static Shared<SaveData_DrawnObject> AddItemToSavedBringHomeRewards(const Shared<SaveData_DrawnObject>& reward);
    static Shared<SaveData_DrawnObject> AddItemToSavedRewards_InEvent(const std::string& prefabName);
    static Shared<SaveData_DrawnObject> AddItemToSavedRewards_InEvent(const Shared<SaveData_DrawnObject>& reward);
    // Readies a world object for a saved list of rewards, before its record is taken: a creature forgets the level it
    // stood in. The object is the world object's component.
    static void ProcessRewardObjectForSave(Ref<Component> object);
};
