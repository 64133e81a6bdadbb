#pragma once

#include "game/economy/rewards/GiftReward.h"

// The typed remote values, each with its built-in default.
class RemoteConfig {
public:
    struct DupeAdLimit {
        int probability = 0; // Percent.
        int limit = 0;
    };
    using Table = OrderedMap<std::string, Json>;

    static bool IsUseDefault() { return true; }
    // Ends with "/"; empty while no asset host is set.
    static std::string AssetUriBasePath();
    static int FirestoreSaveInterval(); // Seconds.
    static int BubbleNumLimit();
    static DupeAdLimit GetDumpADLimit();
    static bool IsDotCompleteLevel(int levelIndex);
    static bool IsDisplayUserLayerPack();
    // Old template names to new ones.
    static OrderedMap<std::string, std::string> GetConvertPrefabNames();
    static std::string GetFogChestJson();
    static std::string GetFogChestRewardJson();
    static bool TryGetCloudLevelShopTagDict(const std::string& levelId, std::vector<std::string>& tags);
    // Empty for a group that is absent or empty.
    static std::string TryGetGroupRewardRandom(const std::string& groupName);

    static Table TryGetADShopDict();
    static Table TryGetSignInRewardDict();
    static int TryGet_DisplayADBottle();
    static int TryGet_DisplayADChest();
    static int AD_bottle(); // Seconds between two bottles.
    static GiftReward ADReward_bottle();
    static GiftReward ADReward_BoatTotalReward();
};
