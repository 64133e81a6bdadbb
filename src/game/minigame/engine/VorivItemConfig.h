#pragma once

#include "game/minigame/engine/CustomJSON.h"
#include "game/minigame/engine/VorivRewardItem.h"

namespace MiniGame::VorivTwo {

class VorivItemChain;
enum class VorivItemDiscoveryState : int;

// What an item does; the rules of each are spread over the item record, the controller and the item view.
NAMED_ENUM(VorivItemCategoryType, simple = 0, container = 1, consumable = 2, finiteContainer = 3, boxed = 4, opened = 5,
           produced = 6, wake = 7, dualSkills = 8, modelSwitch = 9, booster = 10, timeBoster = 11, taskBox = 12,
           universal = 13, splitUp = 14, used = 15, clean = 16, swallowC = 17, swallowZ = 18, swallowT = 19,
           swallowF = 20, swallowB = 21)

NAMED_ENUM(VorivItemRarityType, Simple = 0, Star1 = 1, star2 = 2, Star3 = 3, Star4 = 4, Star5 = 5)

// The sections of an item's tip panel.
NAMED_ENUM(VorivItemWindowType, universal = 0, count = 1, output = 2, special = 3, rare = 4, showBG = 5)

// One row of the item table "Object_Definitions_Voriv". Shared by every record of its name and never changed after
// loading.
class VorivItemConfig : public std::enable_shared_from_this<VorivItemConfig> {
public:
    int ItemId = 0;
    std::string PondId;
    std::string PrefabName;
    int ContainerChainLevel = 0;
    int OutputChainLevel = 0;
    int Level = 0;
    VorivItemRarityType RarityType = VorivItemRarityType::Simple;
    VorivRewardItem BookUnlockReward;
    int PrefabSpecialDisplay = 0;
    VorivItemCategoryType CategoryType = VorivItemCategoryType::simple;
    VorivItemWindowType WindowType = VorivItemWindowType::universal;
    int Hierarchy = 0;
    bool CanSelect = true;
    bool CanMove = false;
    bool CanVoriv = false;
    bool NeedEnergy = false;
    int PriceCoins = 0;
    int PriceGems = 0;
    int SellValue = 0;
    int Points = 0;
    int BubbleUnlockCost = 0;
    int UnLockCost = 0;
    std::string VorivOutputPrefab;
    float BubbleEqul = 0;
    int DieTime = 0;
    std::string BubbleDieOutputPrefab;
    int BoxOpenTime = 0;
    std::optional<std::vector<VorivRewardItem>> fixedSpawnList;
    int FinishChargeCost = 0;
    int Rareness = 0;
    int CanSpawnCountByOneCharge = 0;
    int TotalChargeCount = 0;
    int ChargeLoopCDSecond = 0;
    int CanSpawnCountByOneCharge_Auto = 0;
    int TotalChargeCount_Auto = 0;
    int ChargeLoopCDSecond_Auto = 0;
    std::string autoSpawnPrefab;
    bool NeedShowChargeIcon = false;
    bool NeedShowParticle = false;
    bool NeedShowSpawnEffect = false;
    bool NeedJoinCollection = false;
    std::string DieCreatePrefab;
    std::vector<std::string> swallowPondIdList;
    std::vector<int> swallowCountList;
    bool NeedShowSwallowIcon = false;
    std::vector<std::string> originList;
    std::vector<std::string> secondList;
    VorivRewardItem Strength;
    std::string OnTapCustomScript;
    std::string SameKind;
    std::string locKey_Name;
    std::string locKey_Description;
    std::string locKey_Chain;
    std::string locKey_Output;
    int SpeedUpSenconds = 0;
    int ModelSwitchSpawnCount1 = 0;
    int ModelSwitchSpawnCount2 = 0;
    std::string ModelSwitchPondID1;
    std::string ModelSwitchPondID2;
    int ModelSwitchCDTime = 0;
    int BatterPassExp = 0;
    OrderedMap<int, std::string> taskBoxPondDict;
    int ChainPosition = -1;
    Shared<VorivItemChain> Chain;
    int ShopRandomBagID = 0;
    int GemsRandomBagID = 0;
    int CoinsRandomBagID = 0;
    std::string KeyGiftName;

    bool IsMaxLevel() const { return VorivOutputPrefab.empty(); }
    bool CanUseDoubleEnergy() const { return CategoryType == VorivItemCategoryType::container; }
    bool IsSpawnPrefabWithDie() const { return !DieCreatePrefab.empty(); }
    bool HasChain() const { return !locKey_Chain.empty(); }
    const std::string& ChainID() const { return locKey_Chain; }
    const std::string& ChainName() const { return locKey_Chain; }
    VorivItemDiscoveryState DiscoveryState() const;

    // Sets the category when the text names one (or is its number), and lists the row under it.
    void ParseCategories(const std::string& text);
    // Everything the item can emit, once each, in the order found.
    std::vector<Shared<VorivItemConfig>> GetProbableOutput() const;

    // Reads the table and builds the chains. The registries are never cleared: the table is read once a run.
    static void LoadDefinition(const std::string& json);
    // None for a name that is not one of the table's items.
    static Shared<VorivItemConfig> Find(const std::string& prefabName);

    static inline OrderedMap<std::string, Shared<VorivItemConfig>> TotalConfigDict;
    static inline OrderedMap<VorivItemCategoryType, std::vector<Shared<VorivItemConfig>>> TotalCategoryObjects;
    static inline OrderedMap<int, std::string> ObjCodeDict;
    static inline OrderedMap<std::string, std::vector<std::string>> saveAllSpawn;

private:
    void ReadRow(const CustomJSONObject& row);
};

} // namespace MiniGame::VorivTwo
