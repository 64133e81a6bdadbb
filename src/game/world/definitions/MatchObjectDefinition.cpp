/*
 * Loads the object sheets into shared static dictionaries, answers lookups from them and creates
 * world objects from the definitions found. A load clears the tables, then turns each row into a
 * definition, parses it and registers it by name and by code. Projectile links may stay pending
 * after that, and a later pass fills them in. Getters then combine the parsed fields with
 * localization, loot tables and level state at the moment of the call. Two start-up hooks hand the
 * name and code lookups to the save records and the code table, and both read the live
 * dictionaries.
 */
#include "game/world/definitions/MatchObjectDefinition.h"

#include "game/core/data/ConfigRow.h"
#include "game/core/data/UGameFileNames.h"
#include "game/core/services/VorivTumlinsAppConfig.h"
#include "game/creatures/behaviour/MonsterDefinition.h"
#include "game/economy/catalog/PlayerUtils.h"
#include "game/events/collections/ObjectAddDefinition.h"
#include "game/level/LevelData.h"
#include "game/persistence/records/objects/ComponentRecords.h"
#include "game/persistence/records/objects/SaveData_DrawnObject.h"
#include "game/ui/text/GuiManager.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/world/board/Board.h"
#include "game/world/definitions/ProjectileDefinition.h"
#include "game/world/definitions/Sheets.h"
#include "game/world/definitions/SpawnBehaviorDefinition.h"
#include "game/world/discovery/DiscoveryChain.h"
#include "game/world/discovery/ItemDiscoveries.h"
#include "game/world/globals/Globals.h"
#include "game/world/loot/LootTable.h"
#include "game/world/objects/DrawnObject.h"
#include "game/world/objects/MetaCell.h"
#include "game/world/objects/ObjectAnim.h"

namespace {

// These sheets are joined and read as one list of rows, so names and codes must be unique across
// the three of them together, not just within one.
constexpr std::array<const char*, 3> kObjectSheets{"Object_Definitions", "Object_Definitions_Event",
                                                   "Object_Definitions_Season"};

// An empty term gives an empty text without asking the localization, so a definition with no key
// for a text shows nothing there.
std::string TextOfTerm(const std::string& term) {
    return term.empty() ? "" : ScriptLocalization::Get(term);
}

} // namespace

// The name itself is tried first, so the rename table matters just for names that are not keys
// now. A record saved under either side of a rename can still find its definition this way. An
// empty name gives null at once.
Shared<MatchObjectDefinition> MatchObjectDefinition::GetDefinition(const std::string& name) {
    if (name.empty())
        return {};
    if (const Shared<MatchObjectDefinition>* found = Definitions.Find(name))
        return *found;
    const Ref<UGameFileNames> renames = UGameFileNames::Instance();
    if (const Shared<MatchObjectDefinition>* found = Definitions.Find(renames->GetOldName(name)))
        return *found;
    return Definitions.Get(renames->GetNewName(name));
}

// The out parameter is overwritten in either case: after a false result it is null and no longer
// holds what the caller had in it.
bool MatchObjectDefinition::TryGetValue(const std::string& name, Shared<MatchObjectDefinition>& definition) {
    definition = GetDefinition(name);
    return static_cast<bool>(definition);
}

Shared<MatchObjectDefinition> MatchObjectDefinition::OfRecord(const SaveData_DrawnObject& record) {
    return record.m_prefabName.empty() ? nullptr : GetDefinition(record.m_prefabName);
}

// The lambda captures nothing and searches the dictionary when it is called, so it can be
// registered before a single definition is loaded and still works after a reload.
AT_START_UP(
    (SaveData_DrawnObject::SetDefinitionLookup([](const std::string& prefabName) -> Shared<SavedObjectDefinition> {
         return MatchObjectDefinition::GetDefinition(prefabName);
     }),
     true));

// No value means that there is no limit to report, either because the object spawns nothing or
// because its spawns are infinite. Callers that must tell these two apart need SpawnsObjects().
std::optional<int> MatchObjectDefinition::LimitedSpawnCharges() const {
    if (!SpawnDefinition || SpawnDefinition->HasInfiniteSpawns())
        return std::nullopt;
    return SpawnDefinition->SpawnCycleCharges;
}

bool MatchObjectDefinition::ContainsKey(const std::string& name) {
    return static_cast<bool>(GetDefinition(name));
}

// The results follow the order of the requested categories. An object listed under two of them is
// added for both, as nothing here filters out repeats.
std::vector<Shared<MatchObjectDefinition>>
MatchObjectDefinition::GetDefinitionsForCategories(const std::vector<std::string>& categories) {
    std::vector<Shared<MatchObjectDefinition>> definitions;
    for (const std::string& category : categories)
        Lists::AddRange(definitions, CategoryObjects.Get(category));
    return definitions;
}

// The whole load runs in one call: loadState becomes 1 at the start and the percentage jumps to 1
// at the end, with no steps between.
void MatchObjectDefinition::LoadMatchObjectDefs(int& loadState, float& scriptLoadPercent) {
    loadState = 1;
    // What the rows fill besides the definitions: their codes, categories, chains and market prices.
    Definitions.Clear();
    // The codes must go together with the definitions. If old codes stayed, the first row loaded
    // again would meet its own code and AddDefinitionToDictionary would throw.
    ObjCodeDict.Clear();
    CategoryObjects.Clear();
    DiscoveryChain::ForgetChains();
    // Parsing can only raise this maximum, so without the reset a reload would keep the highest HP
    // of the former rows.
    s_maxStartingHPFound = 1;
    MarketUtils::Prices.Clear();
    MarketUtils::ShowList.clear();
    ItemDiscoveries::NewDiscoveryList.clear();
    TapArrow_EverTappedList.clear();
    for (const ConfigRow& row : Sheets::Join(kObjectSheets))
        LoadFromJson(row);
    scriptLoadPercent = 1;
}

// An empty row counts as handled and gives true, like a loaded one, so the result does not tell
// whether a definition was made.
bool MatchObjectDefinition::LoadFromJson(const ConfigRow& row) {
    if (row.IsEmpty())
        return true;
    // The definition must be owned by a shared pointer before it is parsed, because parsing hands
    // SharedFromThis() to the category lists, the chain and the chest variants.
    const auto definition = MakeShared<MatchObjectDefinition>();
    definition->ParseFromJson(row);
    AddDefinitionToDictionary(definition);
    MarketUtils::AddMarket(definition);
    return true;
}

// The two kinds of clash end differently. A second definition with a known name is reported and
// left out of both dictionaries, so the first one stays. A second use of a code throws and ends
// the load, since a code must lead back to exactly one name.
void MatchObjectDefinition::AddDefinitionToDictionary(const Shared<MatchObjectDefinition>& definition) {
    if (Definitions.ContainsKey(definition->PrefabName)) {
        GuiManager::ErrorMessage("ERROR: Found two Match Object Definitions with the same Prefab Name! --> [" +
                                 definition->PrefabName + "]");
        return;
    }
    Definitions.Add(definition->PrefabName, definition);
    if (!ObjCodeDict.TryAdd(definition->Code, definition->PrefabName))
        throw Error(Format("The object definitions {0} and {1} have the same code, {2}",
                           ObjCodeDict.At(definition->Code), definition->PrefabName, definition->Code));
}

// The exchange empties the pending ID as it is looked up, so each ID is tried once. A second call
// passes over the definitions handled before and keeps the projectiles they have.
void MatchObjectDefinition::ResolveProjectiles() {
    for (const auto& [name, definition] : Definitions) {
        if (!definition->m_pendingProjectileID.empty())
            definition->ProjectileDef_BasicAttack =
                ProjectileDefinition::TryGetDef(std::exchange(definition->m_pendingProjectileID, ""));
    }
}

void MatchObjectDefinition::CleanUpAfterLoad() {
    // Whatever is still pending names a projectile that never loaded, and is reported as such.
    ResolveProjectiles();
}

// The order matters: parsing looks up the recipe by name, so the recipes must be back before the
// rows are read and may go only after the last row. A definition holds its recipe through a shared
// pointer and so keeps it after the clean-up.
void MatchObjectDefinition::ReloadGameData() {
    // The recipes were let go after the first load, and the new definitions need them.
    ::MatchRecipe::LoadRecipes();
    // The load needs somewhere to write its progress, but nobody watches it here, so both values
    // are dropped.
    int loadState = 0;
    float percent = 0;
    LoadMatchObjectDefs(loadState, percent);
    ::MatchRecipe::CleanUp();
    CleanUpAfterLoad();
}

Ref<DrawnObject> MatchObjectDefinition::CreateInstance() const {
    return DrawnObject::Create(PrefabName);
}

// Gives null when the target has no cell, when it is occupied or when no object could be created;
// callers must check. Just the first case is reported, so an occupied cell is an ordinary refusal.
// The test for occupation also applies to off-grid objects, though they do not take the cell
// themselves.
Ref<DrawnObject> MatchObjectDefinition::CreateInMetaCell(const Shared<MetaCell>& target, bool isLevelLoad,
                                                         bool isFromFreshMapData) const {
    if (!target || !target->HasCell()) {
        GuiManager::ErrorMessage("CreateInMetaCell! target.HasCell false");
        return {};
    }
    if (target->Occupied())
        return {};
    const Ref<DrawnObject> object = CreateInstance();
    if (!object)
        return {};

    // The flag and position are set before the object takes its cell and before the appear
    // animation starts, so both steps find it already in place.
    object->CreatedDuringFreshMapLoad = isFromFreshMapData;
    object->SetRootPosition(target->Center);
    if (object->RequiresCellPlacement())
        object->OccupyMetaCell(target);
    // Objects made during play get the appear animation. Those made while a level loads get it
    // just when the board asks for it, and the board is consulted in that case alone.
    if (!isLevelLoad || Board::Instance()->PlayObjectAppearAnimsOnLoad())
        ObjectAnim::PlayNewObjectAppear(object);
    object->GlowIfWishedFor();
    return object;
}

// Without the flag the creation counts as made during play, so the appear animation is started as
// well.
Ref<DrawnObject> MatchObjectDefinition::CreateInMetaCell_SwoopFrom(const Shared<MetaCell>& target, Vec2 origin) const {
    return CreateInMetaCell_SwoopFrom(target, false, origin);
}

// The object is created at its target first, and takes the cell there if it needs one. The swoop
// from the origin starts after that, so the place is already held while the object travels. If
// creation is refused there is no swoop and the result is null.
Ref<DrawnObject> MatchObjectDefinition::CreateInMetaCell_SwoopFrom(const Shared<MetaCell>& target, bool isLevelLoad,
                                                                   Vec2 origin) const {
    const Ref<DrawnObject> object = CreateInMetaCell(target, isLevelLoad);
    if (object)
        Globals::SwoopDropToMetaCell(object, target, origin);
    return object;
}

// Asking an object without a recipe is reported as an error, so check Matchable() first.
std::vector<std::string> MatchObjectDefinition::GetMatchOutputList() const {
    if (MatchRecipe)
        return MatchRecipe->GetPrefabsOfOutputs();
    GuiManager::ErrorMessage("Trying to create a match output from an object that isn't matchable: " + PrefabName);
    return {};
}

// A negative sell value marks an object as not for sale, while 0 means it can be sold for nothing.
// Dead things cannot be sold inside a level, whatever their value. With no current level that ban
// does not apply.
bool MatchObjectDefinition::GetIsSellable(bool isEvent) const {
    const Shared<LevelData> level = DrawnObject::CurrentLevelData();
    if (IsDeadThing && level && level->IsALevel())
        return false;
    return (isEvent ? m_eventBaseSellValue : m_baseSellValue) >= 0;
}

// A result of 0 can mean either not sellable or worth nothing; GetIsSellable tells which.
int MatchObjectDefinition::GetSellValue(bool isEvent) const {
    if (!GetIsSellable(isEvent))
        return 0;
    return isEvent ? m_eventBaseSellValue : m_baseSellValue;
}

// The first-time bonus raises a chance but does not create one. While undiscovered, 0.25 becomes
// 0.35 and 0.95 is capped at 1, but 0 stays 0. Once the state is anything else, the plain chance
// is returned.
float MatchObjectDefinition::GetDupeChance(bool isEvent) const {
    const float chance = isEvent ? m_eventDupeChance : m_dupeChance;
    if (chance <= 0)
        return 0;
    return m_discoveryState == DiscoveryItemStateID::Undiscovered ? std::min(chance + k_firstTimeDupeChanceBonus, 1.0f)
                                                                  : chance;
}

bool MatchObjectDefinition::HasDupeChance(bool isEvent) const {
    return GetDupeChance(isEvent) > 0;
}

// The number replaces the {0} in the translated label, so each language decides where it stands. A
// label "Level {0}" with level 3 gives "Level 3"; below level 1 the text is empty.
std::string MatchObjectDefinition::GetVisibleLevelText() const {
    return HasVisibleLevel() ? Text::Replace(ScriptLocalization::Get("Script/ObjectLevelLabel_WithNumber"), "{0}",
                                             ToText(VisibleLevel))
                             : "";
}

std::string MatchObjectDefinition::GetVisibleLevelTextShortParenthetical() const {
    return HasVisibleLevel() ? Text::Replace(ScriptLocalization::Get("Script/ObjectLevelLabel_WithNumber_Short"), "{0}",
                                             ToText(VisibleLevel))
                             : "";
}

bool MatchObjectDefinition::HasCategory(CategoryID category) const {
    return Lists::Contains(Categories, category);
}

// Width and height are compared separately, so a 1 by 2 object differs from a 2 by 1 one although
// the areas are equal. The other definition must not be null.
bool MatchObjectDefinition::IsSameSize(const Shared<MatchObjectDefinition>& other) const {
    return WidthInTiles == other->WidthInTiles && HeightInTiles == other->HeightInTiles;
}

std::string MatchObjectDefinition::Name() const {
    return TextOfTerm(m_locKey_Name);
}

// The two failures differ: with no plural key the singular name is returned, but a key whose
// translation is empty gives an empty text. Both are reported.
std::string MatchObjectDefinition::NamePlural() const {
    if (m_locKey_NamePlural.empty()) {
        GuiManager::ErrorMessage("Trying to get plural for thing that has no plural defined: " + Name());
        return Name();
    }
    const std::string plural = ScriptLocalization::Get(m_locKey_NamePlural);
    if (plural.empty())
        GuiManager::ErrorMessage("No plural name found for object, but code is trying to use it: " + PrefabName);
    return plural;
}

std::string MatchObjectDefinition::ChainName() const {
    return TextOfTerm(m_locKey_Chain);
}

// The wake test text replaces the description of objects whose key contains the monster house
// prefix, and just while the setting is on. The setting is read at each such call, so a change
// shows without a reload.
std::string MatchObjectDefinition::DescriptionShort_Base() const {
    if (Text::Contains(m_locKey_Description, "Desc/MonsterHouse_") &&
        VorivTumlinsAppConfig::MANUAL_WAKE_SLEEP_ENABLED())
        return ScriptLocalization::Get("Script/Home_Description_WakeTest");
    return TextOfTerm(m_locKey_Description);
}

ObjectFacts MatchObjectDefinition::Facts() const {
    return {Name(), PrefabName, VisibleLevel, DragonPower, DescriptionShort_Base()};
}

// Rarities without a record leave both labels as they were, so a reused label keeps its former
// text. Otherwise the rarity formats both: the first with the object's name, the second with its
// own.
void MatchObjectDefinition::FormatRarityLabels(const Ref<Label>& name, const Ref<Label>& rarity) const {
    if (!Rarity)
        return;
    Rarity->FormatRarityLabel(name, Name());
    Rarity->FormatRarityLabel(rarity, Rarity->Name());
}

std::string MatchObjectDefinition::Text2() const {
    return TextOfTerm(m_locKey_Text2);
}

// With the name "Oak", a label reading "Level" and level 3, this gives "Oak - Level 3".
std::string MatchObjectDefinition::InfoPanelHeadlineText() const {
    return HasVisibleLevel()
               ? Concat(Name(), " - ", ScriptLocalization::Get("Script/ObjectLevelLabel"), " ", VisibleLevel)
               : Name();
}

// The const is cast away because the result is a pointer to a mutable definition. The object must
// be owned by a shared pointer, or shared_from_this() fails.
Shared<MonsterDefinition> MatchObjectDefinition::AsMonsterDef() const {
    return Shared<MatchObjectDefinition>(std::const_pointer_cast<MatchObjectDefinition>(shared_from_this()))
        .As<MonsterDefinition>();
}

// This goes by the real C++ class and not by the Type field. Definitions made by LoadFromJson
// above are plain ones, so it is false for them.
bool MatchObjectDefinition::IsAMonsterDef() const {
    return dynamic_cast<const MonsterDefinition*>(this) != nullptr;
}

Shared<ObjectAddDefinition> MatchObjectDefinition::AddDefinition() const {
    return ObjectAddDefinition::Definitions.Get(PrefabName);
}

// The table is resolved for the test, so this asks for a loot table that is found and not just for
// a filled column.
bool MatchObjectDefinition::IsDecayObject() const {
    return static_cast<bool>(TransformOnLevelWinLootTable());
}

Shared<LootTable> MatchObjectDefinition::BreaksInto() const {
    return LootTableRef::Resolve(_breaksIntoRef);
}

Shared<LootTable> MatchObjectDefinition::HarvestLoot() const {
    return LootTableRef::Resolve(_harvestLootRef);
}

Shared<LootTable> MatchObjectDefinition::DeathLootTable() const {
    return LootTableRef::Resolve(_deathLootTableRef);
}

Shared<LootTable> MatchObjectDefinition::TransformOnLevelWinLootTable() const {
    return LootTableRef::Resolve(_transformOnLevelWinLootTableRef);
}

Shared<LootTable> MatchObjectDefinition::ChainBonusLootTable() const {
    return LootTableRef::Resolve(_chainBonusLootTableRef);
}

Shared<LootTable> MatchObjectDefinition::OnDefeated_Loot1() const {
    return LootTableRef::Resolve(_onDefeated_Loot1Ref);
}

Shared<LootTable> MatchObjectDefinition::OnDefeated_Loot2() const {
    return LootTableRef::Resolve(_onDefeated_Loot2Ref);
}

std::string MatchObjectDefinition::WinProxyPrefab() const {
    return _winProxyPrefabRef ? _winProxyPrefabRef->Prefab() : "";
}

namespace {

// An unknown name gives 0, so 0 works as "no definition" and a row should not use it as its code.
int DefinitionCode(const std::string& prefabName) {
    Shared<MatchObjectDefinition> definition;
    return MatchObjectDefinition::TryGetValue(prefabName, definition) ? definition->Code : 0;
}

std::string NameOfDefinitionCode(int code) {
    return MatchObjectDefinition::ObjCodeDict.Get(code);
}

// The variable exists for its initializer: the comma expression registers both functions during
// static initialization and then yields true.
[[maybe_unused]] const bool kDefinitionCodesGiven =
    (DefinitionCodes::SetTable({.codeOf = &DefinitionCode, .nameOf = &NameOfDefinitionCode}), true);

} // namespace
