#pragma once

class LevelData;
class ModalChooseLevelDefinition;

// Decides which level stands behind each position of the level map and which are open, and lets the player enter one.
class LevelManager : public Component {
public:
    // What the economy answers a level's entry, from the start of the program: whether energy is free now, and the
    // offer of energy when there is too little of it for the entry's cost.
    static inline std::function<bool()> EnergyIsFree;
    static inline std::function<void(int cost)> EnergyOffer;

    static constexpr char str_LastEnterLevel_LevelIndex[] = "LastEnterLevel_LevelIndex";
    static constexpr char str_LastEnterLevel_maxCanPlayLevelIndex[] = "LastEnterLevel_maxCanPlayLevelIndex";

    struct LastEnterLevelInfo {
        std::string lastEnterLevelID;
        int lastEnterLevelIndex = 0;
        int oldStarCount = 0;
        int newStarCount = 0;
    };

    // The move of the player's portrait to the furthest playable level.
    struct AvatarUIInfo {
        bool isChange = false;
        int oldMaxCanPlayLevelIndex = 0;
        int newMaxCanPlayLevelIndex = 0;
    };

    static Ref<LevelManager> Instance() { return s_instance; }

    // The challenge level of the index while it is unfinished, else the numbered level.
    static Shared<LevelData> GetActiveLevelData(int levelIndex);
    static bool TryGetNormalLevelLevelData(int levelIndex, Shared<LevelData>& levelData);
    static int GetDisplayStarsNum(const Shared<LevelData>& levelData);
    static int GetEnergyCost(const Shared<LevelData>& levelData); // grows with every unfinished exit
    // Enters a level for its energy. The energy is charged once the level is built, in the frame that saves it
    // (`ChargeEntry`), so that a kill while it loads leaves the energy with the camp, and one after leaves it paid
    // with the level on disk.
    static bool EnterLevelAndChargeEnergy(std::string levelID);
    // Charges the energy of an entry into this level, if one waits for it; called once the level is built. Any other
    // area built in between drops the charge: the level it was for never started.
    static void ChargeEntry(const std::string& builtLevelID);
    // Gives back the energy charged for entering this level, once: the player left before its round began.
    static void RefundEntry(const std::string& levelID);
    // What `RefundEntry` would give back now: 0 when the entry into this level was not charged.
    static int RefundableEntry(const std::string& levelID);
    static void ShowLevelPanel(const Shared<ModalChooseLevelDefinition>& def = {}, bool isWait = false,
                               bool isGuide = false);
    static void SetLastEnterLevelIndex(int index);
    static int GetLastEnterMaxcanPlayLevelIndex();
    static void SetLastEnterMaxCanPlayLevelIndex(int index);

    void OnCreate() override { s_instance = this; }

    void RefreshUnlockLevelData();
    int TryGetUnLockMaxLevel();

    std::string lastLevelID;
    bool isNeedPlayChooseLevelBtnTween = false;
    // A lost timed round's "Try Again" leads to the map with the level's card open, for another start.
    bool opensLastLevelCard = false;
    LastEnterLevelInfo lastEnterLevelInfo;
    AvatarUIInfo avatarUIInfo;
    bool isRefresh = false;
    int minUnlockLevelIndex = 1;
    int maxUnlockLevelIndex = 1;
    Shared<LevelData> maxLevelData;
    int maxCanPlayLevelIndex = 1;
    int minLevelPageIndex = 1;
    int maxLevelPageIndex = 1;
    std::map<int, std::vector<Shared<LevelData>>> unlockLevelDataDict_ByPageIndex;

private:
    void NoteUnlocked(const Shared<LevelData>& level);

    struct EntryCharge {
        std::string levelID;
        int cost = 0;
        std::string reason;
    };

    static inline Ref<LevelManager> s_instance;
    static inline std::optional<EntryCharge> s_entryCharge;
};
