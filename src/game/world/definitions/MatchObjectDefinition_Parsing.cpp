/*
 * Turns one row of the object sheets into a filled definition, one group of columns after another.
 * Some steps reach beyond the definition: they enter it in the category lists and its chain, raise
 * the shared HP maximum and offer its tap behaviour to the chest variants. Columns that are
 * missing mostly leave the defaults, which mark a feature as absent. Contradictory rows are
 * reported and still loaded, while an unknown stored currency throws. Recipes must be loaded
 * before this runs, but projectiles may follow later.
 */
#include "game/world/definitions/MatchObjectDefinition.h"

#include "game/core/assets/PrefabRef.h"
#include "game/core/data/ConfigRow.h"
#include "game/core/data/CurrencyID.h"
#include "game/core/debug/DebugSystem.h"
#include "game/core/random/RangeF.h"
#include "game/core/random/RangeI.h"
#include "game/core/services/VorivTumlinsAppConfig.h"
#include "game/presentation/audio/AudioClipRef.h"
#include "game/ui/text/GuiManager.h"
#include "game/ui/text/LanguageManager.h"
#include "game/world/definitions/CategoryID.h"
#include "game/world/definitions/ChestVariants.h"
#include "game/world/definitions/MatchRecipe.h"
#include "game/world/definitions/OnTapBehaviorDefinition.h"
#include "game/world/definitions/ProjectileDefinition.h"
#include "game/world/definitions/Rarity.h"
#include "game/world/definitions/SpawnBehaviorDefinition.h"
#include "game/world/discovery/DiscoveryChain.h"
#include "game/world/globals/Globals.h"
#include "game/world/loot/LootTable.h"
#include "game/world/taps/CustomCalls.h"

namespace {

// Tells a missing column from a range that is given: without the column the result is empty, while
// a range of zero still counts as a value.
std::optional<RangeF> OptionalRange(const ConfigRow& row, const std::string& column) {
    return row.ContainsKey(column) ? std::optional(RangeF(row.GetString(column))) : std::nullopt;
}

} // namespace

// Identity comes first because the later steps use PrefabName in their messages and to find the
// recipe. The definition must already be owned by a shared pointer.
void MatchObjectDefinition::ParseFromJson(const ConfigRow& row) {
    ParseIdentity(row);
    ParseChain(row);
    ParseHandling(row);
    ParseValue(row);
    ParseHooks(row);
    ParseCombat(row);
    ParseLifeAndHarvest(row);
    LinkRecipe();
}

void MatchObjectDefinition::ParseIdentity(const ConfigRow& row) {
    Code = row.GetInt("Code");
    PrefabName = row.GetString("Prefab");
    ItemLevel = row.GetInt("iLvl");
    VisibleLevel = row.GetInt("VisibleLv");
    Saves = row.GetBool("Saves");
    CollectionBookSortOrder = row.GetInt("Sort");
    DragonPower = row.GetInt("DragonPower");
    CreationScore = row.GetInt("CreationScore");
    IsEgg = row.GetBool("IsEgg");
    IsDeadThing = row.GetBool("IsDead");
    // The default is true, so a row has to forbid direct spawning explicitly.
    CanSpawnDirectly = row.GetBool("IsSpawnDirectly", true);
    Strength = row.GetFloat("Strength");
    UsesDynamicStrength = row.GetBool("DynamicStrength");
    FloatRegister2 = row.GetFloat("FloatRegister2");
    FloatRegister3 = row.GetFloat("FloatRegister3");

    m_locKey_Name = row.GetString("KeyName");
    m_locKey_NamePlural = row.GetString("KeyPlural");
    m_locKey_Description = row.GetString("KeyDesc");
    m_locKey_Text2 = row.GetString("KeyText2");
    // Needs the key read just above, so it cannot move before it.
    EnglishName = LanguageManager::GetEnglish(m_locKey_Name);

    // The check keeps rows without categories away from ParseCategories, which treats an empty
    // list as an error.
    if (row.ContainsKey("Categories"))
        ParseCategories(Text::Split(row.GetString("Categories"), ','));
    // Two different fallbacks meet here: a missing column counts as Common, while a text that is
    // no known rarity becomes NONE.
    RarityId = EnumParse<RarityID>(row.GetString("Rarity", "Common")).value_or(RarityID::NONE);
    // The leading :: is needed because the member Rarity hides the class of the same name.
    Rarity = ::Rarity::Get(RarityId);
}

// Without a chain key the rest is skipped: the position stays at -1, there is no chain object and
// the state stays Undiscovered. The column for objects known from the start therefore has an
// effect on chained objects alone.
void MatchObjectDefinition::ParseChain(const ConfigRow& row) {
    m_locKey_Chain = row.GetString("KeyChain");
    HasChain = !m_locKey_Chain.empty();
    if (!HasChain)
        return;
    EnglishChainName = LanguageManager::GetEnglish(m_locKey_Chain);
    ChainPosition = row.GetInt("ChainOrder");
    // A missing English name is logged, but the object still joins its chain.
    if (EnglishChainName.empty())
        Log::Warning("locKey_Chain convert EnglishChainName is  null,m_locKey_Chain:" + m_locKey_Chain);
    // The chain receives the definition itself, so its English chain name and position are set
    // before this call.
    ChainObj = DiscoveryChain::AddToChain(SharedFromThis());
    if (row.GetBool("IsPredis"))
        m_discoveryState = DiscoveryItemStateID::Discovered;
}

// Fills both directions: the enum values on the definition and the definition in the shared lists.
// Categories is cleared first but the shared lists are only added to, so a second call for the
// same definition would list it there twice. Those lists are emptied by LoadMatchObjectDefs.
void MatchObjectDefinition::ParseCategories(const std::vector<std::string>& texts) {
    if (texts.empty()) {
        GuiManager::ErrorMessage("Expected a non-empty list of category strings if this method is called. Loading "
                                 "match object definition for: " +
                                 PrefabName);
        return;
    }
    Categories.clear();
    for (const std::string& text : texts) {
        Categories.push_back(Globals::GetEnumValue<CategoryID>(text));
        CategoryObjects[text].push_back(SharedFromThis());
    }
}

void MatchObjectDefinition::ParseHandling(const ConfigRow& row) {
    Draggable = row.GetBool("IsDrag");
    Selectable = row.GetBool("IsSelect");
    HideInfoAndHighlight = row.GetBool("IsHighlight");
    // Keeps the rule that whatever can be dragged can also be selected. The row is corrected in
    // memory and reported, so code after loading can rely on it.
    if (Draggable && !Selectable) {
        GuiManager::ErrorMessage("Object " + PrefabName +
                                 " is set to be draggable but not selectable. This makes no sense. Temporarily letting "
                                 "it be selectable. Please fix the definition.");
        Selectable = true;
    }
    Selected_GameTip = row.GetString("OnSelectedGameTip");
    OnCreatedDialogID = row.GetString("CreatedDialogID");

    // An object without a given size covers a single tile.
    WidthInTiles = row.GetInt("W", 1);
    HeightInTiles = row.GetInt("H", 1);
    // The sheet states the opposite of the field. An off-grid object needs no cell, so
    // CreateInMetaCell places it at the centre of the target without occupying it.
    RequiresCellPlacement = !row.GetBool("Off-Grid");
    CanDropFarOutOfBounds = row.GetBool("IsDropOut");
    // This combination is just reported; both flags keep the values from the row.
    if (CanDropFarOutOfBounds && RequiresCellPlacement)
        GuiManager::ErrorMessage("Object " + PrefabName +
                                 " has CanDropFarOutOfBounds set true, but it isn't an off-grid object.");
    KeepAtBirthPoint = row.GetBool("IsCreateBirthPoint");
    SpawnAtSpawnersRoot = row.GetBool("IsCreatedSpawnOther");
    ImmuneToDeathComponent = row.GetBool("IsImmuneDeath");

    TapBehavior = OnTapBehaviorDefinition::CreateIfHasBehaviors(row);
    // Works on the tap behaviour made on the line before, so the two must stay in this order.
    EnhancedChestValueAB::TryToEnhanceLootFor(SharedFromThis(), TapBehavior);
    NumTaps = RangeI(row.GetString("TapNum", "0"));
    // Without a tap count the range is read from "0", so its maximum is 0 and the taps are
    // unlimited. A maximum of 3 makes them limited.
    InfiniteTaps = NumTaps.Max < 1;
    ConfirmOnTap = row.GetBool("IsConfirm");
    ShowTapArrowBeforeFirstTap = row.GetBool("IsArrow");
    OnTapGemCost = row.GetInt("TapGemCost");
    // Hours become seconds: 1.5 gives 5400. Without the column the value stays at -1, which is
    // different from a given 0.
    if (row.ContainsKey("UnlockHours"))
        TimedUnlockSeconds = row.GetFloat("UnlockHours") * 3600;
}

void MatchObjectDefinition::ParseValue(const ConfigRow& row) {
    // A row takes an object off sale with a negative number, as GetIsSellable accepts 0 and above.
    m_baseSellValue = row.GetInt("SellValue");
    m_eventBaseSellValue = row.GetInt("EventSellValue");
    ConfirmSell = row.GetBool("IsConfirmSell");
    // Read just when given, so the default NONE stays for rows without such a category.
    if (row.ContainsKey("StopSellCategory"))
        PreventSellIfLastInThisCategory = Globals::GetEnumValue<CategoryID>(row.GetString("StopSellCategory"));
    m_marketPrice = row.GetFloat("MarketPrice");
    DisallowAsPrefabLoot = row.GetBool("DAPL");

    // The cost doubles as the switch: 0 allows taking the object home for free, -1 forbids it.
    // Without the column it cannot be taken home either, and the forced listing is not read.
    if (row.ContainsKey("BringHomeCost")) {
        TakeHomeCost = row.GetInt("BringHomeCost");
        ForceIntoTakeHomeList = row.GetBool("ForceHome");
        CanTakeHome = TakeHomeCost >= 0;
    }
    if (row.ContainsKey("LevelEggHomeProxy")) {
        LEVEL_EGG_HomeProxy = row.GetString("LevelEggHomeProxy");
        LEVEL_EGG_HomeProxy_Tier2 = row.GetString("LEHP_T2");
        // The threshold is scaled by a setting and rounded to a whole number: 30 with a multiplier
        // of 1.5 gives 45.
        LEVEL_EGG_Proxy_MinDragonPower =
            Math::RoundToInt(row.GetFloat("EggMinDP") * VorivTumlinsAppConfig::LOCKED_CHEST_APPEARANCE_MULTIPLIER());
    }
    // An empty column leaves the currency at its initial value. A text that names no currency
    // throws, with the object and the text in the message, instead of passing for that initial
    // value.
    if (const std::string currency = row.GetString("StoresCurrencyEnum"); !currency.empty()) {
        const std::optional<CurrencyID> stored = EnumParse<CurrencyID>(currency);
        if (!stored)
            throw Error("The object definition " + PrefabName + " stores an unknown currency: " + currency);
        CurrencyTypeStored = *stored;
    }
    // The cost is read just beside its chance, so a cost without a chance is ignored. The event
    // pair below follows the same rule.
    if (row.ContainsKey("DupeChance")) {
        m_dupeChance = row.GetFloat("DupeChance");
        m_dupeCostGems = row.GetInt("DupeCost");
    }
    if (row.ContainsKey("EventDupeChance")) {
        m_eventDupeChance = row.GetFloat("EventDupeChance");
        m_eventDupeCostGems = row.GetInt("EventDupeCost");
    }
    // Either chance is enough to read the number. The current value serves as the fallback, so it
    // stays at -1 when the column is missing.
    if (row.ContainsKey("DupeChance") || row.ContainsKey("EventDupeChance"))
        dupeADNumber = row.GetInt("KeyClass", dupeADNumber);
}

void MatchObjectDefinition::ParseHooks(const ConfigRow& row) {
    // The row names its callbacks, and the names become function pointers here, once, so no search
    // by name is needed when the events happen.
    Event_CreatedFunction = CustomCalls::FindObjectHook(row.GetString("CreatedCustomFunc"));
    Event_DestroyedFunction = CustomCalls::FindDestroyedHook(row.GetString("DestroyedCustomFunc"));
    Event_AdjacentTileRestored = CustomCalls::FindObjectHook(row.GetString("AdjacentTileRestoredCallback"));
    _sfxUniqueAppearByMatchingRef = AudioClipRef(row.GetString("SFXAppear"));
    _chainBonusLootTableRef = LootTableRef::FromColumn(row, "LootDrop");
    // Without the column the reference stays null, and WinProxyPrefab() then gives an empty name.
    if (row.ContainsKey("WinProxy"))
        _winProxyPrefabRef = MakeShared<PrefabRef>(row.GetString("WinProxy"));
}

void MatchObjectDefinition::ParseCombat(const ConfigRow& row) {
    Stealable = row.GetBool("IsSteal");
    // The field's own default of -1 is the fallback, so an object without an HP column has no HP.
    // This must come before the HasHP() check below.
    StartingHP = row.GetInt("HP", StartingHP);
    // An HP of 50 lifts a maximum of 1 to 50, while the -1 of an object without HP changes
    // nothing.
    s_maxStartingHPFound = std::max(s_maxStartingHPFound, StartingHP);
    DieVFXPrefabName = row.GetString("DestroyedVFX");
    if (row.ContainsKey("DestroyedVFX") && !HasHP())
        GuiManager::ErrorMessage("Object Definition for " + PrefabName +
                                 " has value for Destroyed VFX, but has no HP defined.");

    _breaksIntoRef = LootTableRef::FromColumn(row, "Break: Breaks Into");
    // Who may break the object and how many pieces result is read just when there is something to
    // break into. Without the table both flags stay false. The count falls back to "2".
    if (_breaksIntoRef) {
        EnemyBreakable = row.GetBool("IsEnemyBreak");
        DragonBreakable = row.GetBool("IsDragonBreak");
        BreakIntoCountRange = RangeI(row.GetString("Break: Count Range", "2"));
    }

    const std::string projectileID = row.GetString("Projectile ID: Basic Attack");
    // An empty dictionary means that the projectile sheet has not been loaded yet, so the ID is
    // kept for ResolveProjectiles. When projectiles are present, for instance on a reload that
    // finds them still loaded, the link is made at once.
    if (ProjectileDefinition::Definitions.IsEmpty())
        m_pendingProjectileID = projectileID;
    else
        ProjectileDef_BasicAttack = ProjectileDefinition::TryGetDef(projectileID);
    AttackInitiationRange = row.GetFloat("Attack Initiation Range");
    AttackDistanceRange = OptionalRange(row, "Attack Distance Range");

    _onDefeated_Loot1Ref = LootTableRef::FromColumn(row, "Defeated: Loot 1");
    _onDefeated_Loot2Ref = LootTableRef::FromColumn(row, "Defeated: Loot 2");
    // The count belongs to the second loot table and is skipped without it. If the table is given
    // but not the count, the range is read from "0".
    if (_onDefeated_Loot2Ref)
        OnDefeated_Loot2CountRange = RangeI(row.GetString("Defeated: Loot 2 Drop Count Range", "0"));
}

void MatchObjectDefinition::ParseLifeAndHarvest(const ConfigRow& row) {
    LifetimeRange = OptionalRange(row, "LifetimeRange");
    InstaDeathOnDie = row.GetBool("IsInstaDie");
    _deathLootTableRef = LootTableRef::FromColumn(row, "DeathLootTableRef");
    _transformOnLevelWinLootTableRef = LootTableRef::FromColumn(row, "LootSwap");
    // This column decides whether the object spawns at all; the behaviour then reads what it needs
    // from the whole row.
    if (row.ContainsKey("LootSpawnNearby"))
        SpawnDefinition = MakeShared<SpawnBehaviorDefinition>(row);

    // Stands before the early return, so it is read for objects without harvest loot too.
    MaxConcurrentHarvesters = row.GetInt("MaxConcurrentHarvesters", 1);
    // Everything below applies to harvestable objects alone, and for the others the defaults stay,
    // such as 0 charges and 0 seconds. A new column meant for every object has to be read above
    // this line.
    if (row.GetString("HarvestLoot").empty())
        return;
    _harvestLootRef = LootTableRef::FromColumn(row, "HarvestLoot");
    HarvestSeconds = row.GetFloat("HarvestSeconds");
    // A count of 3 makes the harvest exhaustible, while 0 leaves it without an end; see
    // HarvestIsExhaustible().
    HarvestCharges = row.GetInt("HarvestCharges");
    HarvestTimeoutSeconds = row.GetFloat("HarvestTimeoutSeconds");
    HarvestRequiresDeadLand = row.GetBool("IsHarvestRequireDeadLand");
    PreventHomeAutonomyHarvest = row.GetBool("StopHomeHarvest");
    ShrinkWithHarvest = row.GetBool("IsHarvestShrink");
}

// Recipes are found by the object's own PrefabName. Having none is allowed and just makes
// Matchable() false.
void MatchObjectDefinition::LinkRecipe() {
    MatchRecipe = ::MatchRecipe::MatchRecipes.Get(PrefabName);
    // Many objects may rightly have no recipe, so the note is written just when the debug switch
    // is on.
    if (!MatchRecipe && DebugSystem::PrintNoMatchRecipeWarning)
        Log::Info("Build Match Object Definition for [" + PrefabName +
                  "). It has no recipes to match into. Is this okay?");
}
