#pragma once

namespace MiniGame::VorivTwo {

NAMED_ENUM(VorivItemDiscoveryState, NONE = 0, Undiscovered = 1, Unlock = 2, Discovered = 3)

// How far the player has come to know each item, kept under "MMT_BookMap_" and the item's name.
class VorivItemDiscoverySystem {
public:
    static void Init();
    static void LoadData();
    static VorivItemDiscoveryState GetDiscoveryState(const std::string& prefabName);
    // Only ever upwards, and never past Discovered; true when it changed.
    static bool TryDiscovery(const std::string& prefabName, VorivItemDiscoveryState state);
    static void SaveData(const std::string& prefabName, VorivItemDiscoveryState state);
    static Json GetLocalData();
    static void SetLocalData(const Json& firestoreDataDict);

    static inline bool hasInit = false;
    static inline OrderedMap<std::string, VorivItemDiscoveryState> prefabDataDict;
};

} // namespace MiniGame::VorivTwo
