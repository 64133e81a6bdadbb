#pragma once

#include "game/core/patterns/Singleton.h"

class RewardPackContainer;

// One item of the star shop.
struct CollectCardShopItem {
    std::string id;
    int cost = 0;
};

// The star shop's items, from remote configuration.
class CollectCardShopConfig {
public:
    static constexpr const char* configKey = "collectCardShop";

    static void Init();
    static inline OrderedMap<std::string, CollectCardShopItem> totalConfigDict;
    static inline bool Isinit = false;
};

// The game's side of the seasonal card album: it starts the model with the tables, the camp's creature power and the
// game's callbacks, keeps the season's pictures downloaded, shows the album's entry only when they are there and the
// season runs, copies the progress to its cloud document, and turns card packs into coins while the album is hidden.
class CollectCardSystem_Tumlins : public SingletonClass<CollectCardSystem_Tumlins> {
public:
    static constexpr const char* kCloudCollection = "collectcard_data";
    static constexpr const char* SaveKey_StartTime = "CollectCardStartTime";
    static constexpr const char* SaveKey_EndTime = "CollectCardEndTime";
    // Raised as the album's groups change, when the group panel that is open draws itself again.
    static inline Event<> OnGroupsChanged;
    static constexpr const char* SaveKey_StartLv = "CollectCardStartLv";
    static constexpr const char* kGroupPanel = "Kivo/CollectCard/UIPanel_CollectCardGroup";

    // At start-up (false), after a reload from the saves (true), when the power reaches the season's threshold and
    // when the model restarts itself for a new season.
    void InitCollectCardSystem(bool Isrelod = false);
    // The season runs and its pictures have arrived.
    bool CanShowIcon() const;
    // While the album is hidden, the name of the coins that replace a card pack; true when it was replaced.
    bool NeedChangeCardPackageItem(const std::string& rewardName, std::string& changedName) const;
    void SaveDataToFirestore() const;
    void SetSaveDataFromFirestore() const;
    bool HasCollectCard() const;

    // The star shop and the card-to-stars exchange, which nothing in the game offers yet.
    bool HasEnoughPoint(int cost) const;
    void TryBuyCardShopItem(const std::string& id, Vec3 pos);
    bool CanChangeScore(const std::string& cardID) const;
    int GetCardToScore(const std::string& cardID) const;
    void ChangeCardToScore(const std::string& cardID, Action<> successCB = {});

    static bool IsDifferenceSeasonReward(const std::string& rewardName);
    static std::string GetCurSeasonPackOrChest(const std::string& preName);
    // The sprite key of a name: the name itself, else its entry in the card atlas, else the name.
    static std::string GetSpriteNameWithAtlas(const std::string& name);

    // Called with the camp's creature power whenever it changes in a home area.
    Action<int> levelUpAction;

    bool IsCollectCardDownLoadComplete = false;
    int needChickCount = 0;
    int hasChickCount = 0;

private:
    void CheckOpen(int curLevel);
    void DownloadSeasonArt(const std::string& season);
    void OnArtArrived(int generation);
    void WriteKeys() const;
    static void GiveRewards(const RewardPackContainer& container, bool showPanel);
    static void RefreshGroupView();

    bool hasInitSystem = false;
    std::string cardJson;
    std::string pondJson;
    // Tells apart the answers of an earlier request of the pictures.
    int m_artGeneration = 0;
};
