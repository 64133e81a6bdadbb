#pragma once

#include "game/core/data/CurrencyID.h"
#include "game/core/random/RangeI.h"

class DrawnObject;
class LootBundle;
class MatchObjectDefinition;
class OnTapBehaviorDefinition;

// Carries out the taps on one object as its definition describes them: drops the loot, gives the tap back when there
// is no room for it, and runs the tap function that the definition names.
class Component_OnTapBehavior : public Component {
public:
    // What a tap function that a table names does to the tapped object. A feature carries out the taps on its own
    // objects and registers its functions while statics are initialised.
    using TapFunction = void (*)(Component_OnTapBehavior& tap);

    static bool RegisterTapFunction(const std::string& name, TapFunction function);
    // Null for a name that is no tap function.
    static TapFunction FindTapFunction(const std::string& name);

    // Tap functions that the object sheets name, each defined and registered beside the feature whose objects it
    // taps: the currencies' pickups, the daily chest's plinth, the starter pack's and the timed bundles' dialog, the
    // Tumlins' homes, the alarm clock's bonus, the storehouse, the monument, the quest ship and the tome tip.
    static void CustomCall_EmblemTapped(Component_OnTapBehavior& tap);
    static void CustomCall_StoneTapped(Component_OnTapBehavior& tap);
    static void CustomCall_PremiumTapped(Component_OnTapBehavior& tap);
    static void CustomCall_PointsTapped(Component_OnTapBehavior& tap);
    static void CustomCall_EnergyTapped(Component_OnTapBehavior& tap);
    static void CustomCall_OnDailyChestPlinthTapped(Component_OnTapBehavior& tap);
    static void OpenDialogForTimedBundleOrStarterPack(Component_OnTapBehavior& tap, const std::string& bundleId,
                                                      bool wasBundlePurchased);
    static void CustomCall_MonsterHomeTapped(Component_OnTapBehavior& tap);
    static void CustomCall_OnTapAlarmBonus(Component_OnTapBehavior& tap);
    static void CustomCall_TumlinStoreHouseTapped(Component_OnTapBehavior& tap);
    static void CustomCall_TapMonument(Component_OnTapBehavior& tap);
    static void CustomCall_OnTapDivoShip(Component_OnTapBehavior& tap);
    static void CustomCall_TomeTipTapped(Component_OnTapBehavior& tap);

    void OnCreate() override;
    void OnDestroy() override;

    void Tap();

    Ref<DrawnObject> Owner() const { return m_owner; }
    // The tap's loot, dropped into orbs or into free cells; emptying into orbs destroys the tapped object.
    void DropLoot_UseLootOrbs();
    void DropLoot_NotInOrbs();
    void EmptyIntoOrbs();
    // A pickup flies to a place on the HUD and shows how much it brought there.
    void FlyTo(Ref<SceneObject> target);
    void ShowAmount(const std::string& text, CurrencyID currency);
    // A timed card asks before it is used up; the effect is given the card's definition.
    void AskToUseCard(const std::string& titleTerm, const std::string& bodyTerm,
                      void (*effect)(const Shared<MatchObjectDefinition>&));

    // A feature that takes the taps on some of its objects itself, as the league takes its chests': such a tap costs
    // none of the object's taps and does nothing else. Registered while statics are initialised.
    struct TapTaker {
        bool (*takes)(const std::string& name, Ref<DrawnObject> tapped);
        void (*take)(Ref<DrawnObject> tapped);
    };
    static inline TapTaker Taker{};
    static bool TakenByItsFeature(const std::string& name, Ref<DrawnObject> tapped) {
        return Taker.takes && Taker.takes(name, tapped);
    }

    // Shows the season's card packs that one tap dropped, by name and count.
    static inline void (*ShowSeasonPacks)(const OrderedMap<std::string, int>& packs) = nullptr;

    // What an event's pickup does in a home area, where no event is played: it pays one coin.
    static inline TapFunction PayOneCoinInAHomeArea = nullptr;
    // The bar of the event being played, which its pickups fly into; it answers while statics are initialised. As a
    // pickup arrives the bar fills: from the event's progress before the pickup to that after it, or, in a level of the
    // tower, to the tier and the points in it that the tower's level holds then.
    static inline Ref<SceneObject> (*EventBarTarget)() = nullptr;
    static inline Event<int, int> OnEventPickupArrived;
    static inline Event<std::string, int, int, int> OnTowerPickupArrived;

    // While a lesson runs, a tap on fog waits, unless the lesson is the evil fog's and shows no tip now. The tutorial
    // answers while statics are initialised.
    static inline bool (*FogTapWaits)() = nullptr;
    // A marker that stands on a fog's object and takes its taps, as the season island's does: true when one took it.
    // Answered while statics are initialised.
    static inline bool (*FogTapTakenByItsMarker)(Component_OnTapBehavior& tap) = nullptr;
    // Raised as a tap is given back because no cell was free for what it drops.
    static inline Event<> OnRefundedForLackOfRoom;
    // Raised as a tap plays its sound and particles.
    static inline Event<> OnTapPlayed;
    // Raised with the key that opens a tapped area of the cloud dungeon.
    static inline Event<std::string> OnCloudKeyTipAsked;

    // Where a pickup flies to on the HUD, and the banners there that offer to spend a store that is full. The HUD
    // gives it as the program starts.
    class HudTargets {
    public:
        virtual ~HudTargets() = default;
        static const HudTargets& Get();
        static void Give(const HudTargets& targets);

        // The icon of the currency's bar; the player's portrait takes the points.
        virtual Ref<SceneObject> BarIcon(CurrencyID currency) const = 0;
        virtual Ref<SceneObject> Portrait() const = 0;
        // The banner that offers to spend the coins (on eggs) or the stone (on buildings) when their store is full.
        virtual bool SpendBannerShows(CurrencyID full) const = 0;
        virtual void ShowSpendBanner(CurrencyID full) const = 0;
    };

private:
    void SetDropCountToItemsLeftInCustomLootBundleIfAvailable();
    void AddBonusLootTo(const Shared<LootBundle>& bundle) const;
    void DropExtra(const std::string& prefabName, std::vector<std::string>& droppedNames);
    void ShowDrop(Ref<DrawnObject> dropped);
    void TryAttachDropParticlesTo(Ref<DrawnObject> droppedItem);
    void PositionTapSpawn(Ref<DrawnObject> objSpawnedFromTap);
    void RefuseTapForLackOfRoom();
    void RefundATap();
    void CheckForDoneWithAllTaps();
    void PlayTapEffects();

    // Pickups
    void CustomCall_EventCurrencyTapped();

    // Offers and timed cards
    void CustomCall_ProgressionDupeDialogOpen();
    void CustomCall_ProgressionDupePurchasedTap();
    void CustomCall_FlyADTapped();
    void CustomCall_InfiniteOrganize();
    void CustomCall_InfiniteVoriv();

    // Other special objects
    void CustomCall_NeighborHealerActivate();
    void CustomCall_FogAreaTapped();
    void CustomCall_FogAreaTapped_CloudDungeon();
    void CustomCall_KeyTapped_CloudDungeon();
    void CustomCall_EggNestTapped();
    void CustomCall_ScorePuzzle_Generator();
    void CustomCall_TapTemporaryObject();
    void CustomCall_MysteryEggTapped();
    void CustomCall_ShakeCamera();
    void CustomCall_WaterIconTapped();
    void Drop_Loot_CustomLootOnly();
    Routine FlyToSeasonIsland();
    void ArriveAtSeasonIsland();

    // Names that tables may still carry.
    void CustomCall_LevelNumPackage() {}
    void CustomCall_JeweledEggTapped() {}

    Ref<DrawnObject> m_owner;
    Shared<OnTapBehaviorDefinition> m_behavior;
    // How many rolls one orb takes.
    RangeI m_lootOrbCapacity{1, 5};
    // Outlives a refunded tap, so that the next tap goes on with the same drops.
    int m_lootLeftToDrop = 0;
    bool m_tapBehaviorSuccess = true;
    std::optional<RoutineHandle> seasonIsland;
};
