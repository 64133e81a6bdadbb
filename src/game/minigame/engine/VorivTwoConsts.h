/*
 * Compile-time strings without state or logic, in three groups: names of views and effects, names
 * of bus events, and keys of stored values. Using a constant in place of a literal turns a
 * misspelling into a compile error, where a mistyped literal would just match nothing. A view or
 * event name can change if its users and assets change with it, but a changed key leaves
 * everything stored under the old text unread.
 */
#pragma once

namespace MiniGame::VorivTwo {

// The mini-game's fixed names: view templates and effects (each spelled as its value), the events of its bus, and the
// keys of the key/value store. Those marked in `VorivTwoSystem::GetConfig_String` may be renamed by the name map.
struct VorivTwoConsts {
    // Floors, badges and effects.
    static constexpr const char* UI_Floor_1 = "UI_Floor_1";
    static constexpr const char* UI_Floor_2 = "UI_Floor_2";
    // A constant passed to `GetConfig_String` is also its own default. With no member
    // "ItemState_Box" in the name map the call returns "ItemState_Box"; with the member set to
    // "Crate" it returns "Crate".
    static constexpr const char* ItemState_Box = "ItemState_Box";
    static constexpr const char* ItemState_Bubble = "ItemState_Bubble";
    static constexpr const char* ItemState_Charge = "ItemState_Charge";
    static constexpr const char* ItemState_Clock = "ItemState_Clock";
    static constexpr const char* ItemState_Locked = "ItemState_Locked";
    static constexpr const char* ItemState_Task = "ItemState_Task";
    static constexpr const char* ItemState_TaskFinish = "ItemState_TaskFinish";
    static constexpr const char* ItemState_MaxLevel = "ItemState_MaxLevel";
    static constexpr const char* ItemState_DoubleEnergy = "ItemState_DoubleEnergy";
    static constexpr const char* ItemState_NeedEnergy = "ItemState_NeedEnergy";
    static constexpr const char* ItemSpine_BoxParticle = "ItemSpine_BoxParticle";
    static constexpr const char* ItemDead_Effect = "ItemDead_Effect";
    static constexpr const char* ItemVoriv_Effect = "ItemVoriv_Effect";
    static constexpr const char* Bubble_Effect = "Bubble_Effect";
    static constexpr const char* BubbleBroke_Effect = "BubbleBroke_Effect";
    static constexpr const char* ItemBoxBroke_Effect = "ItemBoxBroke_Effect";
    static constexpr const char* SpeedUpItem_Effect = "SpeedUpItem_Effect";
    static constexpr const char* SpeedUpItem_BeAffect = "SpeedUpItem_BeAffect";
    static constexpr const char* TimeBoosterEffect = "TimeBoosterEffect";
    static constexpr const char* FromBagToMapEffect = "FromBagToMapEffect";
    static constexpr const char* ItemClearCD_Effect = "ItemClearCD_Effect";

    // Events of the mini-game's bus.
    static constexpr const char* VorivTwoEvent_AddOrRemoveItem = "VorivTwoEvent_AddOrRemoveItem";
    // Events are told apart by their text, so no two of these values may be equal.
    static constexpr const char* VorivTwoEvent_GridFull = "VorivTwoEvent_GridFull";
    static constexpr const char* VorivTwoEvent_SwallowClick = "VorivTwoEvent_SwallowClick";
    static constexpr const char* VorivTwoEvent_ShowEnergyLessTip = "VorivTwoEvent_ShowEnergyLessTip";
    static constexpr const char* VorivTwoEvent_Voriv = "VorivTwoEvent_Voriv";
    static constexpr const char* VorivTwoEvent_MapDataChange = "VorivTwoEvent_MapDataChange";
    static constexpr const char* VorivTwoEvent_ShowNewDiscovery = "VorivTwoEvent_ShowNewDiscovery";

    // Keys of the key/value store; those ending in "_" are followed by a level name (an item name for the book).
    static constexpr const char* SaveKey_LevelName_Total = "MMT_LevelName_Total";
    // The level name is joined on directly: a level "Farm" keeps its board under
    // "MMT_LevelData_Farm". Board, bag and bubbles have separate prefixes, so each can be written
    // without touching the other two.
    static constexpr const char* SaveKey_LevelData_Prefix = "MMT_LevelData_";
    static constexpr const char* SaveKey_LevelStorePackData_Prefix = "MMT_LevelStorePackData_";
    static constexpr const char* SaveKey_LevelBubbleData_Prefix = "MMT_LevelBubbleData_";
    static constexpr const char* SaveKey_RewardBox_Reward_Prefix = "MMT_RewardBox_";
    static constexpr const char* SaveKey_BookMap_Prefix = "MMT_BookMap_";
    // There is no closing "_" because the bag's unlocks are not kept per level. This text is also
    // the beginning of the next key, so a search by prefix would find both.
    static constexpr const char* SaveKey_StoreUnlock = "MMT_StoreUnlock";
    static constexpr const char* SaveKey_StoreUnlockByGem = "MMT_StoreUnlockByGem";
    static constexpr const char* SaveKey_Energy_NewPlayer = "MMT_Energy_NewPlayer";
    static constexpr const char* SaveKey_Energy_StartTime = "MMT_Energy_StartTime";
    // `VorivTwoSystem::Init` reads this flag, with false for a missing key, and `SetDoubleEnergy`
    // writes it. One value serves all levels.
    static constexpr const char* SaveKey_DoubleEnergy = "MMT_DoubleEnergy";
    // The closing "_" is part of the value here and in the keys below. Code that joins a level
    // name must not add a second one, or it will miss what is already stored.
    static constexpr const char* SaveKey_Act1_StartTime = "MMT_Act1_StartTime_";
    static constexpr const char* SaveKey_Act1_EndTime = "MMT_Act1_EndTime_";
    static constexpr const char* SaveKey_Act1_LevelName = "MMT_Act1_LevelName_";
    static constexpr const char* SaveKey_Act1_CurrentLevel = "MMT_Act1_CurrentLevel_";
    static constexpr const char* SaveKey_Act1_CurrentList = "MMT_Act1_CurrentList_";
    static constexpr const char* SaveKey_Act1_FinishList = "MMT_Act1_FinishList_";
    static constexpr const char* SaveKey_Act1_FinishAll = "MMT_Act1_FinishAll_";
};

} // namespace MiniGame::VorivTwo
