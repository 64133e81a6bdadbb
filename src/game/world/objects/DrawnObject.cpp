/*
 * Brings a board object to life and answers basic questions about it. OnCreate gathers components
 * and the scene nodes around the object, then OnStart leads through MainInitialization to
 * Initialize, which finds the definition, fills counters, takes a cell and announces the object.
 * The InitAs functions set the match state that Initialize reads, so they must run before it to
 * have their effect. Fog chests also get a countdown that ends in their removal. The remaining
 * functions are mostly small queries that lean on Definition, and several of them need it to be
 * set.
 */
#include "game/world/objects/DrawnObject.h"

#include "game/core/services/VorivTumlinsAppConfig.h"
#include "game/core/time/TimeSystem.h"
#include "game/core/wiring/NeededAnswers.h"
#include "game/creatures/behaviour/Being.h"
#include "game/creatures/behaviour/Monster.h"
#include "game/creatures/enemies/Component_ProjectileLauncher.h"
#include "game/creatures/enemies/Enemy.h"
#include "game/creatures/homes/Component_MonsterHome.h"
#include "game/economy/shop/Component_Constructible.h"
#include "game/level/Level.h"
#include "game/persistence/service/SaveSet.h"
#include "game/presentation/animation/IdleMotion.h"
#include "game/ui/text/GuiManager.h"
#include "game/world/board/Board.h"
#include "game/world/board/Cell.h"
#include "game/world/components/Component_DragMomentum.h"
#include "game/world/components/Component_Spawner.h"
#include "game/world/components/ObjectParts.h"
#include "game/world/components/TapsLeft_Visualizer.h"
#include "game/world/components/WorkableOn.h"
#include "game/world/definitions/MatchObjectDefinition.h"
#include "game/world/definitions/OnTapBehaviorDefinition.h"
#include "game/world/definitions/SpawnBehaviorDefinition.h"
#include "game/world/fog/FogChestSystem.h"
#include "game/world/loot/LootBundle.h"
#include "game/world/loot/LootOrb.h"
#include "game/world/meters/Component_ProgressMeter.h"
#include "game/world/meters/ProgressMeter_TimeDown.h"
#include "game/world/objects/MetaCell.h"

namespace {

constexpr const char* kFogChestMeter = "Kivo/InWorld/WorldUI_TimedownMeter_Dupe";

} // namespace

REGISTER_COMPONENT(DrawnObject);

// Builds or completes the chain root, animation target, object. The root comes first because the
// target is created beneath it, and both start at the object's own position so that nothing jumps.
void DrawnObject::OnCreate() {
    const Ref<SceneObject> self = Object();
    m_baseAnimComponent = GetComponent<Component_BaseAnimTween>();
    Constructible = GetComponent<Component_Constructible>();
    WorkableComponent = GetComponent<WorkableOn>();
    m_loot = GetComponent<LootOrb>();

    // Templates come with both; an object put together by hand gets them here.
    if (!m_root) {
        m_root = SceneObject::Create("Root", self->Parent());
        m_root->SetPosition(self->Position());
    }
    if (!m_localPositionAnimTarget) {
        m_localPositionAnimTarget = SceneObject::Create("PosAnimTarget", m_root);
        m_localPositionAnimTarget->SetPosition(self->Position());
        self->SetParent(m_localPositionAnimTarget);
    }

    // Recorded after any change of parent, since these are local values and would otherwise be
    // measured against the old parent.
    m_originalPosition = m_localPositionAnimTarget->LocalPosition();
    m_restingScale = m_originalScale = defaultScale = self->LocalScale();
    m_originalRotation = self->LocalRotation();
    shadow = m_root->GetComponentInChildren<ShadowCompanion>();
    if (const Ref<::Renderer> renderer = Renderer()) {
        defaultSortLayerId = m_originalSortingLayerID = renderer->SortingLayerIndex();
        // The distance from the object's Y to the top of its picture: a top at 5.5 and a Y of 4
        // give 1.5.
        m_originalHeightOffsetToTop = renderer->WorldBounds().Max().y - Y();
    }
}

void DrawnObject::OnStart() {
    MainInitialization();
    // Drops objects that no longer exist as well as those initialized by now, whether by this call
    // or an earlier one.
    Lists::RemoveAll(s_awaitingFirstFrame, [](Ref<DrawnObject> object) { return !object || object->m_initialized; });
}

// The flag is raised before the work starts, so a repeated or nested call returns at once. An
// exception is logged and goes no further, and the object does not get a second attempt.
void DrawnObject::MainInitialization() {
    if (std::exchange(m_initialized, true))
        return;
    try {
        Initialize();
    } catch (const std::exception& e) {
        Log::Error(Concat("MainInitialization error!", e, " in ", ToString()));
    }
}

void DrawnObject::Initialize() {
    // Comes first because the root's name, and the text of ToString in messages, contain the guid.
    SetGuid();
    if (_matchState == MatchStateID::Death || !FindDefinitionByName())
        return;
    m_root->SetName(Concat(IsIcon ? "ICON: " : "", Definition->EnglishName, " [", m_guidString, "]"));
    // A picture stays one when it is sent flying before its first frame.
    if (IsIcon || IsOnlyAPicture())
        return;
    InitLocalDataFromDefinition_Universal();
    if (!CurrentLevel())
        return;

    // An object made only for its record takes no cell, and nobody is told of it.
    const bool isReal = _matchState != MatchStateID::ForSaveData;
    // A false here means the object has already been destroyed, so nothing below may run. Because
    // the category lists are filled afterwards, an object without room is not entered in them
    // here.
    if (isReal && !TakePlaceOnBoard())
        return;
    AddToCategoryLists();
    InitLocalDataFromDefinition_InLevelOnly();
    RefreshShrinkScaleFromTapOrHarvest();
    Init_TrySatisfyGoals();
    if (Definition->Draggable && !Definition->RequiresCellPlacement)
        m_dragMomentum = Object()->GetOrAddComponent<Component_DragMomentum>();
    // Set before the creation callback, so that the callback already sees an object that is in the
    // world.
    m_hasEnteredWorld = true;
    if (Definition->Event_CreatedFunction)
        Definition->Event_CreatedFunction(this);
    // The creation callback may have destroyed the object. Without this check it would still be
    // decorated and announced.
    if (m_destroyedProperly)
        return;
    if (isReal && _matchState != MatchStateID::Keyhole)
        AddCreationDecorations();
    if (Definition->IsFog) {
        // The depth is updated before the object is disabled.
        UpdateZ(true);
        SetEnabled(false);
    }
    if (isReal && !IsAMonster())
        TriggerObjSpawnEvent();
    if (!IsTemporary)
        isOriginalObjectInitialized = true;
    // Kept last because a chest whose time has run out is destroyed inside this call.
    StartFogChestCountdown();
}

// Tries the object's own name and then the name with "_Root", so "Tree" is followed by
// "Tree_Root". A definition that is already set is kept. If none is found the root is destroyed,
// and false stops Initialize.
bool DrawnObject::FindDefinitionByName() {
    if (!Definition)
        SetDefinition(MatchObjectDefinition::GetDefinition(ObjectName()));
    if (!Definition)
        SetDefinition(MatchObjectDefinition::GetDefinition(ObjectName() + "_Root"));
    if (!Definition)
        Destroy(m_root);
    return static_cast<bool>(Definition);
}

// False when there was no room, and the object has become a loot orb.
bool DrawnObject::TakePlaceOnBoard() {
    // Objects that need no cell, already have one or are being carried skip the search for room.
    // Of these, only the ones that need no cell may get death components: a new one unless it is
    // immune, a loaded one only if it was dead when saved as well.
    if (!RequiresCellPlacement() || m_metaCell || _matchState == MatchStateID::BeingCarried) {
        if (!RequiresCellPlacement() && !MakeImmuneToDeathOnCreation && (!LoadedFromSave || WasDeadWhenSaved))
            TryAddDeathComponents();
        return true;
    }
    // During play, whoever creates an object also places it.
    if (CurrentLevel()->LoadComplete)
        return true;

    // Reached only while the level is still loading. The object is moved to the centre of the
    // footprint found, so its picture and its cells agree.
    const Shared<MetaCell> footprint = Board::Instance()->GetMetaCell_CenteredOn(X(), Y(), this, true);
    if (!footprint)
        GuiManager::ErrorMessage("Could not get meta cell for: " + ToString() +
                                 ". Board is too full. Putting it into a loot orb intead.");
    else
        SetRootPosition(footprint->Center);
    if (!footprint || footprint->Occupied()) {
        // A missing footprint and an occupied one end the same way. The orb is made from this
        // instance, so it must come before the destruction.
        LootOrb::CreateFromInstance(this);
        DestroyDrawnObject_Immediate();
        return false;
    }
    OccupyMetaCell(footprint);
    return true;
}

// Places taken while the level loads ask for no save, and neither do mere pictures.
void DrawnObject::AskToSavePlace() const {
    const Shared<Level> level = CurrentLevel();
    if (level && level->LoadComplete && !IsOnlyAPicture())
        SaveSet::Request();
}

void DrawnObject::InitLocalDataFromDefinition_Universal() {
    if (Definition->SpawnsObjects()) {
        m_spawnComponent = Object()->GetOrAddComponent<Component_Spawner>();
        m_spawnComponent->Init(this);
    }
    // A loaded object keeps its saved counters. Drawing them again would give back taps, charges
    // and health that had been used up.
    if (!LoadedFromSave)
        DrawCountersFrom(Definition);
}

void DrawnObject::DrawCountersFrom(const Shared<MatchObjectDefinition>& definition) {
    if (definition->SpawnsObjects() && !definition->SpawnDefinition->HasInfiniteSpawns())
        m_spawnChargesLeft = definition->SpawnDefinition->SpawnCycleCharges;
    // One random draw fills both fields, so a draw of 3 means 3 taps left out of 3. Two draws
    // could leave more taps than the object started with.
    m_tapsLeft = m_startingTaps = definition->NumTaps.Random();
    if (definition->TapBehavior && definition->TapBehavior->RechargesTaps)
        m_tapRechargeTimer.emplace(definition->TapBehavior->RechargeTapEveryNSeconds);
    if (definition->HarvestIsExhaustible())
        m_harvestChargesLeft = m_startingHarvestCharges = definition->HarvestCharges;
    if (definition->DiesAfterTimeout())
        m_deathTimer.emplace(*definition->LifetimeRange);
    HP = definition->StartingHP;
}

void DrawnObject::InitLocalDataFromDefinition_InLevelOnly() {
    if (HasCategory(CategoryID::MonsterHouse))
        m_homeComponent = GetComponent<Component_MonsterHome>();
    if (Definition->Shoots()) {
        // A missing launcher is logged and left null, and CleanUpProjectiles checks for that.
        m_projectileLauncher = GetComponentInChildren<Component_ProjectileLauncher>(true);
        if (m_projectileLauncher)
            m_projectileLauncher->Init(this);
        else
            Log::Error("Prefab for " + Definition->PrefabName +
                       " has projectile data, but has no Component_ProjectileLauncher on it. That should be attached "
                       "to a separate game object at the location of projectile origin under the DrawnObject.");
    }
    if (Definition->TapBehavior && Definition->TapBehavior->Has_AutoTap)
        m_autoTapTimer.emplace(Definition->TapBehavior->AutoTap_Seconds);
    // Comes after the tap counters have been drawn or loaded, so the visualizer is told once there
    // is a real amount to show.
    if (m_tapVisualizer)
        m_tapVisualizer->TapAmountChanged();
}

void DrawnObject::StartFogChestCountdown() {
    // Removes an earlier timer first, so that starting again never leaves two running for one
    // chest.
    StopFogChestCountdown();
    if (!IsFogChest())
        return;

    const Shared<FogChestConfigData> config = FogChestSystem::Instance()->FindConfig(FogChest_ID);
    const Ref<ParticleEmitter> glitter = GetComponentInChildren<ParticleEmitter>();
    if (config && config->costType == RewardCostType::Gems && glitter)
        glitter->settings.colors = {Color::Hex(0xD814FF), Color::Hex(0xFF86F5)};
    // The end moment itself counts as expired. Such a chest goes at once, without a meter or a
    // timer.
    if (FogChest_EndDateTimeOffset <= TimeSystem::ClientDateTimeOffsetUtcNow()) {
        DestroyDrawnObject_Immediate();
        return;
    }

    const Ref<Component_ProgressMeter> meter = AttachProgressBar(kFogChestMeter, false, 0.5f, {}, 0.07f);
    meter->KeepClearOfTheHud();
    meter->CallOnUpdatePerSec(Bind(this, [this](Ref<ProgressMeter_TimeDown>, Ref<Label>) { ShowFogChestTimeLeft(); }));
    // Both conditions are tested again when the timer fires, because the chest's state or its end
    // time may have changed since the timer was set.
    const auto expire = [this] {
        if (IsFogChest() && FogChest_EndDateTimeOffset <= TimeSystem::ClientDateTimeOffsetUtcNow())
            TrySetToSetToDying(DeathReasonID::FogChestTimeOut);
    };
    // The ID is kept because StopFogChestCountdown needs it to remove the timer.
    fogChestTimerID = TimeSystem::Instance()->AddTimer(FogChest_EndDateTimeOffset, {}, Bind(this, expire))->TimerID;
}

void DrawnObject::ShowFogChestTimeLeft() {
    if (!IsFogChest() || !m_meter || !m_meter->timeDownUI())
        return;
    m_meter->timeDownUI()->m_label_header->SetText("");
    // Passes the whole span and then what is left of it, in seconds. A chest that runs from 10:00
    // to 12:00 gives 7200 and 1800 at 11:30.
    m_meter->ShowCountdown((FogChest_EndDateTimeOffset - FogChest_StartDateTimeOffset).TotalSeconds(),
                           (FogChest_EndDateTimeOffset - TimeSystem::ClientDateTimeOffsetUtcNow()).TotalSeconds());
}

void DrawnObject::StopFogChestCountdown() {
    // The ID is emptied as it is handed over, so stopping twice removes the timer once.
    if (!fogChestTimerID.empty())
        TimeSystem::Instance()->RemoveTimer(std::exchange(fogChestTimerID, ""));
}

// With IsIcon set, Initialize stops after naming the root: an icon gets no counters, no cell and
// no spawn event.
void DrawnObject::InitAsIcon(const IconOptions& options) {
    SetMatchState(MatchStateID::Icon);
    _iconOptions = options;
    IsIcon = true;
}

// Unlike an icon, a keyhole still goes through placement on the board and only misses the creation
// decorations.
void DrawnObject::InitAsKeyhole() {
    SetMatchState(MatchStateID::Keyhole);
}

void DrawnObject::InitAsDrawOnly() {
    SetMatchState(MatchStateID::DrawOnly);
    IsIcon = true;
}

void DrawnObject::WakeUp() {
    SetEnabled(true);
}

// Does nothing unless the update optimisation is switched on, whereas WakeUp enables the object
// regardless.
void DrawnObject::Sleep() {
    if (VorivTumlinsAppConfig::UPDATE_OPTIMISATION_ENABLED())
        SetEnabled(false);
}

void DrawnObject::TriggerObjSpawnEvent() {
    OnObjectSpawn.Raise(this);
}

void DrawnObject::NeighborCellJustRevived(Ref<Cell> /*neighborNowLiving*/) {
    if (Definition && Definition->Event_AdjacentTileRestored)
        Definition->Event_AdjacentTileRestored(this);
}

Shared<LevelData> DrawnObject::CurrentLevelData() {
    const Shared<Level> level = CurrentLevel();
    return level ? level->Data : nullptr;
}

bool DrawnObject::InAPlayingLevel() {
    const Shared<Level> level = CurrentLevel();
    return level && level->State() == LevelStateID::Playing;
}

// The object's own name wins, and the original definition is the fallback. The result is empty
// when there is neither.
std::string DrawnObject::GetPrefabName() const {
    return PrefabName.empty() && OriginalDefinition ? OriginalDefinition->PrefabName : PrefabName;
}

std::string DrawnObject::ToString() const {
    return Concat(Definition ? GetPrefabName() : ObjectName(), " [", m_guidString, "]");
}

void DrawnObject::LogAdhoc(const std::string& message) {
    Log::Info(Format("({0}) [DrawnObject] {1}", Time::Now(), message));
}

// Sets both definitions together, since GetPrefabName falls back on the original one. A null is
// accepted silently, which lets FindDefinitionByName try one name after another.
void DrawnObject::SetDefinition(const Shared<MatchObjectDefinition>& def) {
    Definition = OriginalDefinition = def;
}

// An unknown name clears both definitions, replacing whatever was set, and shows an error.
void DrawnObject::SetDefinition(const std::string& prefabName) {
    SetDefinition(MatchObjectDefinition::GetDefinition(prefabName));
    if (!Definition)
        GuiManager::ErrorMessage(
            "Trying to create a DrawnObject from a prefab name that does not link to any MatchObjectDefinition: " +
            prefabName);
}

bool DrawnObject::HasCategory(CategoryID category) const {
    if (!Definition)
        return false;
    // This category is a union, met by either eggs or dragons, so it is resolved here and not
    // looked up in the definition.
    if (category == CategoryID::EggsandDragons)
        return Definition->HasCategory(CategoryID::Eggs) || Definition->HasCategory(CategoryID::Dragons);
    return Definition->HasCategory(category);
}

// Needs a non-null argument, and a definition on both objects.
bool DrawnObject::HasSameMetaCellSizeAs(Ref<DrawnObject> obj2) const {
    return Definition->IsSameSize(obj2->Definition);
}

// Orders by collection book position: 5 against 8 gives 0 - 1 = -1. Any object ranks after null,
// and a missing definition on either side counts as a tie.
int DrawnObject::CompareTo(Ref<DrawnObject> other) const {
    if (!other)
        return 1;
    if (!Definition || !other->Definition)
        return 0;
    const int own = Definition->CollectionBookSortOrder;
    const int theirs = other->Definition->CollectionBookSortOrder;
    return (own > theirs) - (own < theirs);
}

// Null when the object is of another class, so the result must be checked. AsEnemy and AsBeing
// work the same way.
Ref<Monster> DrawnObject::AsMonster() {
    return dynamic_cast<Monster*>(this);
}

Ref<Enemy> DrawnObject::AsEnemy() {
    return dynamic_cast<Enemy*>(this);
}

void DrawnObject::CleanUpProjectiles() {
    if (m_projectileLauncher)
        m_projectileLauncher->StopShooting();
}

Ref<Being> DrawnObject::AsBeing() {
    return dynamic_cast<Being*>(this);
}

bool DrawnObject::IsAMonster() const {
    return dynamic_cast<const Monster*>(this) != nullptr;
}

bool DrawnObject::IsAnEnemy() const {
    return dynamic_cast<const Enemy*>(this) != nullptr;
}

bool DrawnObject::IsProgressionDupe() const {
    return Definition && Definition->PrefabName.starts_with("ProgressionDupe_Case");
}

bool DrawnObject::IsUniversalEgg() const {
    return GetPrefabName() == "Universal_Egg";
}

// Filled during initialization in a level, and only for the monster house category. For other
// objects it shows an error and still returns null.
Ref<Component_MonsterHome> DrawnObject::Home() const {
    if (!m_homeComponent)
        GuiManager::ErrorMessage("Calling the Home property on DrawnObject on an object that has it set to null. This "
                                 "should never be possible.");
    return m_homeComponent;
}

// Needs a definition, which decides whether the object's own value or the shared one counts.
// SetStrength follows the same choice and changes nothing on objects with a fixed strength.
float DrawnObject::Strength() const {
    return Definition->UsesDynamicStrength ? m_dynamicStrength : Definition->Strength;
}

void DrawnObject::SetStrength(float value) {
    if (Definition->UsesDynamicStrength)
        m_dynamicStrength = value;
    else
        GuiManager::ErrorMessage(
            "Trying to set dynamic Strength value on an object that doesn't use dynamic strength: " + ToString());
}

// Creates the bundle on first use, so it never returns null. HasCustomLoot only looks, and creates
// nothing.
const Shared<LootBundle>& DrawnObject::CustomLootBundle() {
    if (!m_customLootBundle)
        m_customLootBundle = MakeShared<LootBundle>();
    return m_customLootBundle;
}

bool DrawnObject::HasCustomLoot() const {
    return m_customLootBundle && m_customLootBundle->HasLoot();
}

// Registers, under a readable name, a test of whether the hook has been set. The lambda reads the
// hook when the test is run, not at registration, so the hook may be filled in later.
AT_START_UP(NeededAnswers::Need("saved camp power", [] { return DrawnObject::SavedCampPower != nullptr; }));
AT_START_UP(NeededAnswers::Need("bought starter pack chest", [] { return DrawnObject::StarterPackBought != nullptr; }));
AT_START_UP(NeededAnswers::Need("bought timed bundle chests", [] { return DrawnObject::TimedChestBought != nullptr; }));
