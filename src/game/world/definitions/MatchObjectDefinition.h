/*
 * Describes one kind of world object and keeps the registry of all loaded kinds. Static methods
 * load and look up definitions, while the methods of an instance create objects, compute values
 * and answer yes or no questions from the parsed fields. Many defaults carry meaning: -1, an empty
 * optional or a null pointer stands for a feature the object lacks, and the small predicates test
 * for just that. The fields are public and shared by whoever holds the definition, so a change to
 * one affects every object of that kind.
 */
#pragma once

#include "game/core/collections/UberDictionary.h"
#include "game/core/data/CurrencyID.h"
#include "game/core/data/ObjectEnums.h"
#include "game/core/data/ObjectFacts.h"
#include "game/core/random/RangeF.h"
#include "game/core/random/RangeI.h"
#include "game/creatures/enemies/Enemy.h"
#include "game/persistence/records/objects/SavedObjectDefinition.h"
#include "game/presentation/audio/AudioClipRef.h"
#include "game/ui/dialogs/FocalObject.h"
#include "game/world/definitions/CategoryID.h"
#include "game/world/definitions/MatchRecipe.h"
#include "game/world/definitions/Rarity.h"

class ConfigRow;
class DiscoveryChain;
class DrawnObject;
class LootTable;
class LootTableRef;
class MetaCell;
class MonsterDefinition;
class OnTapBehaviorDefinition;
class PrefabRef;
class ProjectileDefinition;
class SaveData_DrawnObject;
class SpawnBehaviorDefinition;
class ObjectAddDefinition;

NAMED_ENUM(MatchObjectDefinitionTypeID, Base, Monster, Enemy);
// A definition starts out as Undiscovered, and parsing moves those marked as known from the start
// to Discovered. The Undiscovered state also decides whether GetDupeChance adds its bonus.
NAMED_ENUM(DiscoveryItemStateID, NONE, Undiscovered, JustDiscoveredAndUnlockable, Discovered);

// One kind of world object: its row of the object sheets, keyed by the name of its template. Definitions are loaded
// at start-up and live for the whole run.
class MatchObjectDefinition : public EnableShared<MatchObjectDefinition>,
                              public FocalObject,
                              public SavedObjectDefinition {
public:
    using ObjectHook = void (*)(Ref<DrawnObject>);
    using DestroyedHook = void (*)(Ref<DrawnObject>, DeathReasonID);

    // An absolute addition to the chance and not a factor: 0.1 here means ten percentage points.
    static constexpr float k_firstTimeDupeChanceBonus = 0.1f;

    virtual ~MatchObjectDefinition() = default;

    // Lookups try the name as it is, then its old name, then its new one.
    static Shared<MatchObjectDefinition> GetDefinition(const std::string& name);
    static bool TryGetValue(const std::string& name, Shared<MatchObjectDefinition>& definition);
    static bool ContainsKey(const std::string& name);
    // The definition of the record's template; null for a record without one or of an unknown template.
    static Shared<MatchObjectDefinition> OfRecord(const SaveData_DrawnObject& record);
    // This is the live dictionary and not a copy, so changes made through it reach every lookup.
    static UberDictionary<std::string, Shared<MatchObjectDefinition>>& GetMap() { return Definitions; }
    static std::vector<Shared<MatchObjectDefinition>>
    GetDefinitionsForCategories(const std::vector<std::string>& categories);

    static void LoadMatchObjectDefs(int& loadState, float& scriptLoadPercent);
    static bool LoadFromJson(const ConfigRow& row);
    static void AddDefinitionToDictionary(const Shared<MatchObjectDefinition>& definition);
    // Gives the object rows their projectiles, whose sheet loads after theirs.
    static void ResolveProjectiles();
    // Call this once the projectile sheet is in, since it makes the last attempt to link pending
    // projectiles.
    static void CleanUpAfterLoad();
    // Replaces all definitions with new ones. Pointers taken earlier stay valid through shared
    // ownership but refer to the old data, so look them up again afterwards.
    static void ReloadGameData();

    // Fills a fresh definition from its row and enters it in chains and categories. It does not
    // add it to Definitions; AddDefinitionToDictionary does that afterwards.
    void ParseFromJson(const ConfigRow& row);
    void ParseCategories(const std::vector<std::string>& texts);

    Ref<DrawnObject> CreateInstance() const;
    Ref<DrawnObject> CreateInMetaCell(const Shared<MetaCell>& target, bool isLevelLoad = false,
                                      bool isFromFreshMapData = false) const;
    Ref<DrawnObject> CreateInMetaCell_SwoopFrom(const Shared<MetaCell>& target, Vec2 origin) const;
    Ref<DrawnObject> CreateInMetaCell_SwoopFrom(const Shared<MetaCell>& target, bool isLevelLoad, Vec2 origin) const;

    // A fresh roll of the recipe; empty without one.
    std::vector<std::string> GetMatchOutputList() const;
    // The event flag picks one of two separate sell values, with no fallback from one to the
    // other. The dupe chance and its cost work the same way.
    bool GetIsSellable(bool isEvent) const;
    int GetSellValue(bool isEvent) const;
    float GetDupeChance(bool isEvent) const;
    bool HasDupeChance(bool isEvent) const;
    // 0 may simply mean that the row gives no chance for this mode, so check HasDupeChance first.
    int GetDupeCostGems(bool inEvent) const { return inEvent ? m_eventDupeCostGems : m_dupeCostGems; }
    int GetDupeADNumber() const { return dupeADNumber; }
    float GetStrength() const { return Strength; }
    std::string GetVisibleLevelText() const;
    std::string GetVisibleLevelTextShortParenthetical() const;
    bool HasCategory(CategoryID category) const;
    bool IsSameSize(const Shared<MatchObjectDefinition>& other) const;

    std::string Name() const;
    std::string NamePlural() const;
    std::string ChainName() const;
    std::string DescriptionShort_Base() const;
    ObjectFacts Facts() const;
    const std::string& FocalPrefabName() const override { return PrefabName; }
    bool IsFocalCreature() const override { return IsAMonsterDef(); }
    ObjectFacts FocalFacts() const override { return Facts(); }
    void FormatRarityLabels(const Ref<Label>& name, const Ref<Label>& rarity) const override;
    std::optional<int> LimitedSpawnCharges() const override;
    std::string Text2() const;
    virtual std::string InfoPanelHeadlineText() const;
    const std::string& ChainLocID() const { return m_locKey_Chain; }
    float MarketPrice() const { return m_marketPrice; }
    int AreaInTiles() const { return WidthInTiles * HeightInTiles; }
    Shared<MonsterDefinition> AsMonsterDef() const;
    bool IsAMonsterDef() const;
    Shared<ObjectAddDefinition> AddDefinition() const;
    bool HasDragonPower() const { return DragonPower > 0; }
    bool HasVisibleLevel() const { return VisibleLevel > 0; }
    // Depends on the recipe linked at the end of parsing, so it is false until then.
    bool Matchable() const { return static_cast<bool>(MatchRecipe); }
    // With 0 charges, the default, a harvest does not run out. The same answer comes for objects
    // that cannot be harvested at all.
    bool HarvestIsExhaustible() const { return HarvestCharges > 0; }
    bool SpawnsObjects() const { return static_cast<bool>(SpawnDefinition); }
    // The presence of a range decides this, not its length.
    bool DiesAfterTimeout() const { return LifetimeRange.has_value(); }
    bool HasHP() const { return StartingHP > 0; }
    // Stays false while the projectile is still pending, so ask after the projectiles have been
    // resolved.
    bool Shoots() const { return static_cast<bool>(ProjectileDef_BasicAttack); }
    // True for objects from the fifth place of their chain on that show no level. Position 5 with
    // level 0 qualifies; position 4 does not, nor does position 6 with level 1. Objects without a
    // chain have position -1 and fail.
    bool IsWonder() const { return VisibleLevel < 1 && ChainPosition > 4; }
    bool IsDecayObject() const;
    Shared<LootTable> BreaksInto() const;
    Shared<LootTable> HarvestLoot() const;
    Shared<LootTable> DeathLootTable() const;
    Shared<LootTable> TransformOnLevelWinLootTable() const;
    Shared<LootTable> ChainBonusLootTable() const;
    Shared<LootTable> OnDefeated_Loot1() const;
    Shared<LootTable> OnDefeated_Loot2() const;
    std::string WinProxyPrefab() const;
    AudioClip SFX_UniqueAppearByMatchingSound() const { return _sfxUniqueAppearByMatchingRef.AudioClip(); }

    // Keyed by PrefabName, which must therefore not change once a definition has been added.
    static inline UberDictionary<std::string, Shared<MatchObjectDefinition>> Definitions{"Definitions",
                                                                                         "MatchObjectDefinition"};
    // Leads from a code back to the PrefabName. It must be filled and cleared together with
    // Definitions.
    static inline OrderedMap<int, std::string> ObjCodeDict;
    // By the category's text as the row spells it.
    static inline OrderedMap<std::string, std::vector<Shared<MatchObjectDefinition>>> CategoryObjects;
    static inline std::vector<std::string> TapArrow_EverTappedList;
    // Highest StartingHP among the rows parsed since the last load, and at least 1 even when no
    // object has HP.
    static inline int s_maxStartingHPFound = 1;

    // Identity and texts
    std::string PrefabName;
    int Code = 0;
    MatchObjectDefinitionTypeID Type = MatchObjectDefinitionTypeID::Base;
    // These are localization keys and not texts. The getters translate them at each call, so a
    // definition holds no text that could go stale when the language changes.
    std::string m_locKey_Name;
    std::string m_locKey_NamePlural;
    std::string m_locKey_Description;
    std::string m_locKey_Chain;
    std::string m_locKey_Text2;
    // Taken once during parsing, unlike Name(), so it does not follow the current language.
    std::string EnglishName;
    // The same categories as enum values, for HasCategory; lookups from a category to its objects
    // go through CategoryObjects.
    std::vector<CategoryID> Categories;
    // Null when the rarity has no record, so test it before use.
    Shared<::Rarity> Rarity;
    // Also for the rarities that have no record (Premium, Event).
    RarityID RarityId = RarityID::NONE;
    int ItemLevel = 1;
    // Values below 1 mean that no level is shown; see HasVisibleLevel().
    int VisibleLevel = -1;
    bool IsEgg = false;
    bool IsFog = false;
    bool IsDeadThing = false;
    bool CanSpawnDirectly = true;
    bool Saves = false;

    // Discovery
    bool HasChain = false;
    std::string EnglishChainName;
    int ChainPosition = -1; // 1-based
    // Null exactly as long as the definition has not been put into a chain.
    Shared<DiscoveryChain> ChainObj;
    DiscoveryItemStateID m_discoveryState = DiscoveryItemStateID::Undiscovered;
    int CollectionBookSortOrder = 0;

    // Placement and handling, beside the footprint of SavedObjectDefinition
    bool CanDropFarOutOfBounds = false;
    bool KeepAtBirthPoint = false;
    bool SpawnAtSpawnersRoot = false;
    bool Draggable = false;
    bool Selectable = false;
    bool HideInfoAndHighlight = false;
    bool ImmuneToDeathComponent = false;
    std::string Selected_GameTip;
    std::string OnCreatedDialogID;

    // Merging
    Shared<::MatchRecipe> MatchRecipe;
    int CreationScore = 0;
    int DragonPower = 0;

    // Taps
    Shared<OnTapBehaviorDefinition> TapBehavior;
    // A maximum below 1 is read as unlimited taps, and InfiniteTaps stores that result.
    RangeI NumTaps{0, 0};
    bool InfiniteTaps = false;
    bool EverTapped = false;
    bool ShowTapArrowBeforeFirstTap = false;
    bool ConfirmOnTap = false;
    // -1 means that there is no timed unlock. The sheet gives hours, and they are converted when
    // read.
    float TimedUnlockSeconds = -1;
    int OnTapGemCost = 0;

    // Harvest, spawning and lifetime
    int MaxConcurrentHarvesters = 1;
    bool PreventHomeAutonomyHarvest = false;
    float HarvestSeconds = 0;
    float HarvestTimeoutSeconds = 0;
    int HarvestCharges = 0;
    bool HarvestRequiresDeadLand = false;
    bool ShrinkWithHarvest = false;
    // Null for objects that spawn nothing.
    Shared<SpawnBehaviorDefinition> SpawnDefinition;
    // Empty for objects that do not time out.
    std::optional<RangeF> LifetimeRange;
    bool InstaDeathOnDie = false;

    // Combat
    int StartingHP = -1;
    bool Stealable = false;
    bool EnemyBreakable = false;
    bool DragonBreakable = false;
    // Has meaning just for objects with a table to break into; for the others it stays at 0.
    RangeI BreakIntoCountRange{0, 0};
    std::string DieVFXPrefabName;
    // Filled during parsing if the projectiles are already there, otherwise by ResolveProjectiles.
    Shared<ProjectileDefinition> ProjectileDef_BasicAttack;
    float AttackInitiationRange = 0;
    std::optional<RangeF> AttackDistanceRange;
    RangeI OnDefeated_Loot2CountRange{0, 0};

    // Value
    int m_baseSellValue = -1;
    // Negative means not for sale during events, even if the ordinary value allows a sale.
    int m_eventBaseSellValue = -1;
    bool ConfirmSell = false;
    CategoryID PreventSellIfLastInThisCategory = CategoryID::NONE;
    // Derived from TakeHomeCost during parsing, so a later change of the cost does not update it.
    bool CanTakeHome = false;
    int TakeHomeCost = 0;
    bool ForceIntoTakeHomeList = false;
    float m_dupeChance = 0;
    float m_eventDupeChance = 0;
    int m_dupeCostGems = 0;
    int m_eventDupeCostGems = 0;
    // One number for both the ordinary and the event chance; -1 when the row gives none.
    int dupeADNumber = -1;
    float m_marketPrice = 0;
    CurrencyID CurrencyTypeStored{};
    bool DisallowAsPrefabLoot = false;

    // What a level egg becomes at home
    std::string LEVEL_EGG_HomeProxy;
    std::string LEVEL_EGG_HomeProxy_Tier2;
    // Already scaled by the app setting at load time, so a later change of that setting needs a
    // reload to count here.
    int LEVEL_EGG_Proxy_MinDragonPower = 0;

    // Numbers whose meaning depends on the type
    float Strength = 0;
    float FloatRegister2 = 0;
    float FloatRegister3 = 0;
    bool UsesDynamicStrength = false;

    // Plain function pointers, null until the row's names are looked up; test them before a call.
    ObjectHook Event_CreatedFunction = nullptr;
    DestroyedHook Event_DestroyedFunction = nullptr;
    ObjectHook Event_AdjacentTileRestored = nullptr;

    // References to loot tables and not the tables themselves. Use the getters above, which
    // resolve them on each call.
    Shared<LootTableRef> _breaksIntoRef;
    Shared<LootTableRef> _harvestLootRef;
    Shared<LootTableRef> _deathLootTableRef;
    Shared<LootTableRef> _transformOnLevelWinLootTableRef;
    Shared<LootTableRef> _chainBonusLootTableRef;
    Shared<LootTableRef> _onDefeated_Loot1Ref;
    Shared<LootTableRef> _onDefeated_Loot2Ref;
    Shared<PrefabRef> _winProxyPrefabRef;
    AudioClipRef _sfxUniqueAppearByMatchingRef;

private:
    // These steps are called in turn by ParseFromJson. They share no local state but work on the
    // same fields, so a step may rely on what an earlier one has set.
    void ParseIdentity(const ConfigRow& row);
    void ParseChain(const ConfigRow& row);
    void ParseHandling(const ConfigRow& row);
    void ParseValue(const ConfigRow& row);
    void ParseHooks(const ConfigRow& row);
    void ParseCombat(const ConfigRow& row);
    void ParseLifeAndHarvest(const ConfigRow& row);
    // Needs PrefabName and the loaded recipes.
    void LinkRecipe();

    // Set until the projectile sheet has loaded.
    std::string m_pendingProjectileID;
};
