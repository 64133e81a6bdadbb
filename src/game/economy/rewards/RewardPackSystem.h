#pragma once

#include "game/core/patterns/Singleton.h"
#include "game/economy/rewards/RewardPackItem.h"
#include "game/ui/framework/UIEnums.h"

// Grants lists of pack rewards. Currencies are credited at once; the rest waits in a saved queue for each level and
// comes out, in one loot orb, when the player is in that level.
class RewardPackSystem : public SingletonClass<RewardPackSystem> {
public:
    // Raised as a reward adds pieces to the jigsaw, when the HUD's pip of the puzzle counts them.
    static inline Event<> OnJigsawPiecesAdded;
    // Adds pieces to the jigsaw, as the jigsaw gives it when the program starts; false when it takes none.
    static inline std::function<bool(int pieces)> AddJigsawPieces;

    void GiveReward(const std::vector<RewardPackItem>& rewards, bool showRewardsPanel = true,
                    ShowUIType showUIType = ShowUIType::AddFirst, const std::string& tip = "",
                    bool isLockCamera = false, Action<> callback = {}, bool isSortingLayerPanel = false);
    void GiveReward(int spiltNum, const std::vector<RewardPackItem>& rewards, bool showRewardsPanel = true,
                    ShowUIType showUIType = ShowUIType::AddFirst, const std::string& tip = "",
                    bool isLockCamera = false, Action<> callback = {});
    void GiveReward(const RewardPackItem& reward, bool showRewardsPanel = true, const std::string& tip = "",
                    bool isLockCamera = false);
    void TryGiveRewardInCurrentScene(const std::string& tip = "", bool isLockCamera = false);

    static constexpr const char* SaveKey_RewardPack = "RewardPackSave_";

private:
    std::vector<RewardPackItem>& TryLoadRewardDataInLevel(const std::string& levelID);
    void SaveRewardData_Level(const std::string& levelID);
    // Queues what is no currency, and returns the currencies.
    std::vector<RewardPackItem> AddRewardPackItem(const std::vector<RewardPackItem>& list);
    // Returns the rewards that were refused.
    std::vector<RewardPackItem> GiveRewardDirectly(const std::string& tipName,
                                                   const std::vector<RewardPackItem>& rewardList, bool isLockCamera);

    std::map<std::string, std::vector<RewardPackItem>> packDict;
};
