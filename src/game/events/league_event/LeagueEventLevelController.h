#pragma once

#include "game/core/data/CurrencyID.h"

class Component_TomeTipObj;
class DrawnObject;
class SceneObject;
class ShopMenu_ItemDefinition;
struct LeagueEventConfig;
namespace TumlinsTimer {
class Timer_DeadTime;
}

// One row of "Event_Salon_Gift": how long a wish on a target lasts and what the event shop offers meanwhile.
struct LeagueEventWishBaseData {
    LeagueEventWishBaseData() = default;
    LeagueEventWishBaseData(std::string chain, int minutes, std::string shopShow, std::string id)
        : wishChainName(std::move(chain)),
          wishTime(minutes),
          wishShop_Show(std::move(shopShow)),
          saveID(std::move(id)) {}
    std::string wishChainName;
    int wishTime = 0;
    std::string wishShop_Show;
    std::string saveID;
};

// A card of the event level's vault: the object it gives and its price.
struct LeagueEventVaultCard {
    std::string PackPrefabName;
    CurrencyID CurrencyType = CurrencyID::Premium;
    int BaseCost = 0;
};

// The league event's level: points for every merge, the track of ten tiers that pay bring-home rewards and unlock
// wish targets, the wishing well whose wish multiplies the points of one chain for a while, the event shop, the vault
// of four cards and the object rules that hold only there. It lives as long as the league system and keeps its state
// in the league event record.
class LeagueEventLevelController : public Tracked {
public:
    static constexpr int card1CountDownSecond = 10800;

    // The goblin shop's widget on the event's map, as the level fills it: whether a wish runs, and the wish's item
    // that it sells (none for an empty name).
    class ShopWidget : public Component {
    public:
        virtual void Info(bool isWish) = 0;
        virtual void SetShowItem(const std::string& itemName, const std::string& id) = 0;
    };
    // The wish's target widget over the well, as the level closes it at the wish's end.
    class WishTargetWidget : public Component {
    public:
        virtual void CloseWishTargetPanel() = 0;
    };
    // Given by the widgets as the program starts: the coin prompt over the well, and the wish's target widget over
    // the well with the targets that it names.
    static inline std::function<Ref<SceneObject>()> SpawnCoinWidget;
    static inline std::function<Ref<SceneObject>(const std::vector<std::string>& targets)> SpawnWishTarget;
    // Where a widget stands: above the first object of that name on the board, and above the wishing well.
    static Vec3 OverObject(const std::string& prefab);
    // An object of the event's shop widget bought for `cost` gems into the level, with the lasting rise of price of
    // its row, if it has one. False, with nothing done, when the gems fall short.
    static bool BuyShopObject(const std::string& objectName, int cost, const ShopMenu_ItemDefinition* row);
    static Vec3 OverWell() { return OverObject("Salon_WishingWell"); }
    static constexpr int card1Cost = 8;
    static constexpr int card2Cost = 60;
    static constexpr int card3Cost = 290;
    static constexpr int card4Cost = 690;
    static constexpr const char* AnyTarget = "SalonEvent/Any";

    LeagueEventLevelController();

    // --- Level, tiers and points ---
    void EnterLeagueEventLevel();
    void InfoAfterEnterLevel();
    void Load(const struct LeagueEventSaveData& record);
    void RefreshUnlockWish();
    // The index of the highest tier that so many own points reach, -1 when none: what `RefreshUnlockWish` finds, for
    // the places that need it outside the event level, where `nowEventUnlockIndex` is not kept up to date.
    static int HighestTierReached(const LeagueEventConfig& config, int points);
    void RefreshKivo_EventBar();
    void GiveEventBarRewards(int start, int end);
    int GetEventPoint(const class MatchObjectDefinition& definition) const;
    // The multiplier of a wish target's merge: by object level, 5 for a level below 1.
    int WishMultiplier(int itemLevel) const;
    void TrySetCreationPoints(int point, Ref<DrawnObject> object);
    void GiveGoalReward();
    int GetStarCount(int& total) const;
    void Clear();

    // --- Wishes ---
    void ReflashWishArrayForUI(const std::string& target);
    bool IsWishTarget(Ref<DrawnObject> object) const;
    void DragOnLeagueWishWell(Action<> callback);
    bool TryDragPetOnLeagueWishWell(Action<> callback);
    void RefreshWishTarget(const std::string& target);
    void RefreshWishTarget(int index);
    void EndWish();
    void WishTimeOver();
    void SetHighLight(bool isOn, bool destory);
    // The wish table's objects for a chain name, or none.
    static const std::vector<std::string>* WishTableRow(const std::string& chainName);
    // Draws the coin's wish target from the unlocked list: one more draw over all but the last after "Any".
    static std::string DrawCoinTarget(const std::vector<std::string>& unlocked, const LeagueEventConfig* config,
                                      const std::function<int(int)>& drawBelow);

    // --- Vault ---
    std::vector<std::string> RefreshActivity_ColorBubble() const;
    std::vector<std::optional<LeagueEventVaultCard>> VaultCards() const;
    std::optional<std::vector<std::string>> GetPotentialRewardList(int cardIndex) const;
    void BuyColorBubbleCard(int cardIndex);
    bool CanCollectedFreeCard() const;
    DateTimeOffset GetNextFreeCardCanCollectedDateTime() const;
    void MinusOneHourFreeCardCanCollectedTime();
    bool CanShowFreeCardAD() const;

    // --- Well, shop and world widgets ---
    void HealLandCell(Ref<DrawnObject> object);
    void SpanWishWellWorldUI();
    void SpawnShowShop();
    void SetWishWell(bool open);

    // --- Object rules ---
    bool ChangeOutputInLegueEvent(const std::string& output, std::string& replacement) const;
    bool ChangeHarvestOutputInLegueEvent(const std::string& output, std::string& replacement) const;
    // The shelter that a living stone gives, counted by the event's names of the stones; none for another object.
    static std::optional<std::string> StoneShelter(const std::string& prefabName);
    void MatchInLegueEvent(Ref<DrawnObject> object);
    bool IsBlockTobeWonderItem(const std::string& name) const;
    bool TryCreateFloatingItem(float speed, const std::string& name);

    Ref<DrawnObject> brokenWishWell;
    Ref<DrawnObject> wishWell;
    std::vector<std::string> unlockWishList;
    int nowEventUnlockIndex = -1;
    DateTimeOffset lastStartWishTime;
    Shared<TumlinsTimer::Timer_DeadTime> leagueEventRefreshWishWellTimer;
    Ref<SceneObject> showShop;
    bool isShowShop = false;
    bool isSpanWishWellWorldUI = false;
    Ref<SceneObject> UI_DragCoinIntoWishWell;
    Ref<SceneObject> UIPanel_CheckOrChangeTarget;
    bool hasGiveGoalReward = false;
    int64_t lastCollectFreeDate = 0;
    int freeCardWatchADCount = 0;
    bool isNeedOpenWishEndPanel = false;
    int wishPointCount = 0;
    // The points of the wish whose wish-ended panel was queued last; the panel shows them.
    int endedWishPointCount = 0;
    bool isDragOn = false;
    std::array<std::string, 3> wishTargetLocalChainID;
    OrderedMap<std::string, std::vector<std::string>> dragPetWishlist;
    bool isHighLight = false;
    bool isWish = false;
    float leftWishTimeSecond = 0;
    std::string nowEventWishTarget;
    std::vector<std::string> wishUITargetArray;
    Shared<TumlinsTimer::Timer_DeadTime> leagueEventNextRefreshWishWellTimer;
    OrderedMap<std::string, std::string> windSeeds;
    int nowleft = 0;
    OrderedMap<std::string, LeagueEventWishBaseData> wishBaseDataDic;
    std::vector<std::string> blockWonderList;
    bool isOnClickChangeTargetBtn = false;
    std::array<int, 8> pointTimesArray{};
    std::array<int, 10> pointArray{};
    static inline Ref<Component_TomeTipObj> tipObj;

private:
    // The target's row of "Event_Salon_Gift", when it has one.
    const LeagueEventWishBaseData* WishRow(const std::string& target) const;
    void ArmWishEndTimer(DateTimeOffset end);
    void OnWishTimer();
    void ShowMissingForWell(const std::string& prefab, const std::string& nameTerm) const;
    Routine FlyIntoWell(Ref<DrawnObject> object, Ref<DrawnObject> well, bool isCoin, Action<> callback);
    void MakeBrokenWell();
    Ref<DrawnObject> FirstLive(const std::string& prefab, bool selectable) const;
};
