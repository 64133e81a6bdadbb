#include "game/world/objects/DrawnObject.h"

#include "game/core/data/ObjectEnums.h"
#include "game/core/play/PlayState.h"
#include "game/core/wiring/NeededAnswers.h"
#include "game/level/Level.h"
#include "game/level/LevelData.h"
#include "game/level/input/CameraManager.h"
#include "game/persistence/records/objects/SaveData_DrawnObject.h"
#include "game/presentation/animation/Tween.h"
#include "game/presentation/audio/AudioBundle.h"
#include "game/presentation/audio/AudioManager.h"
#include "game/services/analytics/ZoAnalyticsHelper.h"
#include "game/ui/text/GuiManager.h"
#include "game/world/board/Board.h"
#include "game/world/board/Cell.h"
#include "game/world/definitions/CategoryID.h"
#include "game/world/definitions/GVUtils.h"
#include "game/world/definitions/MatchObjectDefinition.h"
#include "game/world/fog/Component_KeyObject.h"
#include "game/world/globals/Globals.h"
#include "game/world/loot/LootOrb.h"
#include "game/world/loot/LootTable.h"
#include "game/world/objects/EventLevelRules.h"
#include "game/world/objects/MetaCell.h"
#include "game/world/objects/ObjectAnim.h"
#include "game/world/pools/UPoolCache.h"

namespace {

// Rolls the loot table, so two calls may give different definitions. Callers should roll once and
// pass the result on.
Shared<MatchObjectDefinition> RollHomeEggStandIn() {
    return MatchObjectDefinition::GetDefinition(
        LootTable::GetLoot_CreateIfNecessary(LootTable::k_LOOT_FOR_HOME_EGG_PROXY_BELOW_MIN_DP)->DropPrefab());
}

// Outside the levels, a level's egg comes as a chest that suits the player's creature power.
Shared<MatchObjectDefinition> ProxyOfLevelEgg(const Shared<MatchObjectDefinition>& egg) {
    const bool inEventOrChallenge = PlayState::InAnEventArea() || PlayState::InAChallengeArea();
    // An egg without a home proxy is returned as it is in every area, and so is any egg when none
    // of the three area checks holds.
    if (egg->LEVEL_EGG_HomeProxy.empty() || !(PlayState::InAHomeArea() || inEventOrChallenge))
        return egg;
    const int power = DrawnObject::TotalDragonPower;
    if (inEventOrChallenge || power < egg->LEVEL_EGG_Proxy_MinDragonPower)
        return RollHomeEggStandIn();
    const int tier2Power =
        Math::ToInt(egg->LEVEL_EGG_Proxy_MinDragonPower * Globals::k_minDragonPowerMultiplierToDropT2ProxyChest());
    // The chance is rolled last, and only for an egg that has a tier 2 proxy and a player with
    // enough power. A failed roll falls back to the ordinary proxy.
    const bool isTier2 = !egg->LEVEL_EGG_HomeProxy_Tier2.empty() && power >= tier2Power &&
                         Globals::Chance(Globals::k_chanceOfTier2HomeEggProxyChest);
    return MatchObjectDefinition::GetDefinition(isTier2 ? egg->LEVEL_EGG_HomeProxy_Tier2 : egg->LEVEL_EGG_HomeProxy);
}

// The board's own egg list wins over the level data, which is consulted only if there is no board
// or its list is empty. If the chosen source gives no definition, the default egg is tried; null
// comes back only when that is unknown too.
Shared<MatchObjectDefinition> PickLevelEgg() {
    Shared<MatchObjectDefinition> egg;
    if (const Ref<Board> board = Board::Instance(); board && !board->LevelEggPrefabNames.empty())
        egg = MatchObjectDefinition::GetDefinition(Globals::RandomElement(board->LevelEggPrefabNames));
    else if (const Shared<LevelData> level = DrawnObject::CurrentLevelData())
        egg = level->GetRandomEggRewardDef();
    if (!egg)
        egg = MatchObjectDefinition::GetDefinition(Globals::k_DEFAULT_EGG);
    return egg ? ProxyOfLevelEgg(egg) : nullptr;
}

// Null means either that the prefab could not be created or that no DrawnObject was found in it,
// so callers test one result for both.
Ref<DrawnObject> InstantiateObject(const std::string& prefabName) {
    const Ref<SceneObject> root = Globals::CreateFromPrefab(prefabName);
    return root ? root->GetComponentInChildren<DrawnObject>(true) : nullptr;
}

void ReportChestReceived(Ref<DrawnObject> object) {
    if (GVUtils::IsGemLockedChest(object))
        ZoAnalyticsHelper::SendChestEvent("get", PlayState::CurrentLevelID(), object->Definition, object->m_guid);
}

} // namespace

std::string DrawnObject::ResolveName(const std::string& prefabName) {
    Shared<MatchObjectDefinition> standIn;
    if (prefabName == Globals::k_LEVEL_EGG) {
        standIn = PickLevelEgg();
    } else if (PlayState::InAnEventArea()) {
        // Only event areas replace ordinary objects, and only those in the NotInEvents category.
        // The level egg key never gets here, because ProxyOfLevelEgg has its own event rule.
        const Shared<MatchObjectDefinition> definition = MatchObjectDefinition::GetDefinition(prefabName);
        if (definition && definition->HasCategory(CategoryID::NotInEvents))
            standIn = RollHomeEggStandIn();
    }
    return standIn ? standIn->PrefabName : prefabName;
}

bool DrawnObject::IsLevelWinObject() const {
    return Definition->PrefabName == CurrentLevel()->Data->LevelCompletion_PrefabName;
}

// Event level rules get the first say on the name, before ResolveName. A name that can't be used
// still gives a placeholder instead of nothing; null is returned when instantiation fails, so
// callers must be ready for it. The object is not positioned here.
Ref<DrawnObject> DrawnObject::Create(const std::string& prefabName, const std::string& particlesToAddPrefab,
                                     float particleZPush, bool IsUseCache) {
    std::string name = prefabName;
    if (EventLevelRules::MadeInstead)
        if (std::optional<std::string> instead = EventLevelRules::MadeInstead(prefabName))
            name = *instead;
    if (name.empty()) {
        GuiManager::ErrorMessage("Tried to create drawnObject with null prefab!");
        return CreateTemporaryObject("StringEmpty", 1, 1);
    }
    // An unknown name gets a 1x1 placeholder, since no size is known for it.
    const Shared<MatchObjectDefinition> definition = MatchObjectDefinition::GetDefinition(ResolveName(name));
    if (!definition)
        return CreateTemporaryObject(name, 1, 1);
    // Here the definition exists but names no prefab, so the placeholder can take the real
    // footprint and keep the definition as its original.
    if (definition->PrefabName.empty())
        return CreateTemporaryObject(name, definition->WidthInTiles, definition->HeightInTiles, definition);

    // The pool serves only life particles, and only when the caller asks for it. Everything else
    // is instantiated afresh.
    const bool isPooled = IsUseCache && definition->HasCategory(CategoryID::LifeParticles);
    const Ref<DrawnObject> object = isPooled ? UPoolCache::Instance()->PopLifeParticle(definition->PrefabName)
                                             : InstantiateObject(definition->PrefabName);
    if (!object)
        return {};
    object->SetDefinition(definition);
    object->CreatedDuringAreaLoad = PlayState::GameState != GameStateID::InLevel;
    object->AttachParticles(particlesToAddPrefab, particleZPush);
    // Only objects whose definition saves join this list. Placeholders returned earlier never
    // reach it.
    if (definition->Saves)
        s_awaitingFirstFrame.push_back(object);
    return object;
}

Ref<DrawnObject> DrawnObject::CreateAtPointAndSwoopToFreeCell(const std::string& prefabName, float creationPoint_x,
                                                              float creationPoint_y, Ref<LootOrb> lootOrb,
                                                              const std::string& particlesPrefab,
                                                              bool shakeCameraVerticalImpact, float particleZPush) {
    return CreateAtPointAndSwoopToFreeCell(prefabName, Vec2(creationPoint_x, creationPoint_y), lootOrb, particlesPrefab,
                                           shakeCameraVerticalImpact, particleZPush);
}

// Chooses between three outcomes. With room, the object itself swoops in from the creation point.
// On a full board with an orb given, the treasure goes into that orb, and its object is returned
// without a new appearance. On a full board without one, or for an unknown definition, a new orb
// swoops in instead.
Ref<DrawnObject> DrawnObject::CreateAtPointAndSwoopToFreeCell(const std::string& prefabName, Vec2 creationPoint,
                                                              Ref<LootOrb> lootOrb, const std::string& particlesPrefab,
                                                              bool shakeCameraVerticalImpact, float particleZPush) {
    if (prefabName.empty()) {
        GuiManager::ErrorMessage(
            "Trying to create a null prefab, most likely from requesting a prefab for an malformed ID.");
        return {};
    }
    const std::string name = ResolveName(prefabName);
    const Shared<MatchObjectDefinition> definition = MatchObjectDefinition::GetDefinition(name);
    // An unknown definition does not count as a full board, so it skips the given orb and gets a
    // new one below.
    const bool isBoardFull = definition && !HasRoomFor(definition, creationPoint);
    if (isBoardFull && lootOrb) {
        lootOrb->AddTreasure(name);
        return lootOrb->m_drawnObject;
    }
    const Ref<DrawnObject> object = !definition || isBoardFull ? LootOrb::Create(name) : Create(name);
    if (object)
        object->AppearAndSwoopFrom(creationPoint, particlesPrefab, shakeCameraVerticalImpact, particleZPush);
    return object;
}

// Doesn't ask HasRoomFor, so a full board does not turn the object into an orb here. The loot is
// added before the object appears and starts its swoop.
Ref<DrawnObject> DrawnObject::CreateAndSwoopAndSetCustomLootBundle(const std::string& prefabName, Vec2 creationPoint,
                                                                   const std::string& loot,
                                                                   const std::string& particlesPrefab,
                                                                   bool shakeCameraVerticalImpact,
                                                                   float particleZPush) {
    const Ref<DrawnObject> object = Create(prefabName);
    object->CustomLootBundle()->AddLoot(loot);
    object->AppearAndSwoopFrom(creationPoint, particlesPrefab, shakeCameraVerticalImpact, particleZPush);
    return object;
}

// Objects that need no cells always have room. For the others the board must both accept the
// definition and have an empty block of its size to offer.
bool DrawnObject::HasRoomFor(const Shared<MatchObjectDefinition>& definition, Vec2 near) {
    if (!definition->RequiresCellPlacement)
        return true;
    return !Board::Instance()->BoardTooFullFor(definition) &&
           Board::Instance()->GetNearestEmptyMetaCell(near, definition->WidthInTiles, definition->HeightInTiles);
}

void DrawnObject::AppearAndSwoopFrom(Vec2 point, const std::string& particlesPrefab, bool shakeCamera,
                                     float particleZPush) {
    // The position must be set first: the match particles are created at the root position, and
    // the swoop is meant to start from this point.
    SetRootPosition(point);
    UpdateZ(true);
    ObjectAnim::PlayNewObjectAppear(this);
    CreateMatchParticlesFor(this);
    Globals::SwoopDropToFreeMetaCell(this);
    AttachParticles(particlesPrefab, particleZPush);
    if (shakeCamera)
        Tween::ShakeCamera_VerticalImpact();
}

// Places the object directly, without a swoop, near the given center or the middle of the screen.
// Null means an unknown definition, a failed creation, or an orb that was needed but not allowed;
// forceLootOrb with allowLootOrb off therefore creates nothing.
Ref<DrawnObject> DrawnObject::CreateInFreeCell(const std::string& prefabName, const std::string& particlesPrefab,
                                               bool shakeCameraVerticalImpact, bool allowLootOrb,
                                               bool specifySearchCenter, Vec3 searchCenterOverride, float particleZPush,
                                               bool forceLootOrb) {
    const std::string name = ResolveName(prefabName);
    const Shared<MatchObjectDefinition> definition = MatchObjectDefinition::GetDefinition(name);
    if (!definition) {
        Log::Error("drawnObject is null or  its def is null. PrebabName：" + name);
        return {};
    }
    const Ref<Board> board = Board::Instance();
    const Vec2 center = specifySearchCenter ? searchCenterOverride.XY() : CameraManager::ScreenCenterWorldCoords();
    if (forceLootOrb || !HasRoomFor(definition, center)) {
        if (!allowLootOrb)
            return {};
        const Ref<DrawnObject> orb = LootOrb::Create(name);
        orb->SetRootPosition(center);
        ObjectAnim::PlayNewObjectAppear(orb);
        return Globals::JumpDropToFreeMetaCell_OrShoveIntoOrb(orb, true, "ParticleRoot_ShopBuyImpact", true, true);
    }

    const Ref<DrawnObject> object = Create(name);
    if (!object)
        return {};
    // This repeats the search made in HasRoomFor with the same center and size. For a definition
    // that needs cells, that check has already found a block, so the result is used directly.
    if (object->RequiresCellPlacement()) {
        const Shared<MetaCell> footprint =
            board->GetNearestEmptyMetaCell(center, definition->WidthInTiles, definition->HeightInTiles);
        object->OccupyMetaCell(footprint);
        object->SetRootPosition(footprint->Center);
    } else {
        // An object that needs no cells ignores the search center and appears on a random living
        // cell, or at the home spring position if there is none.
        const Ref<Cell> cell = board->GetRandomLivingCell(true);
        object->SetRootPosition(cell ? cell->Center() : Level::Level_Home_Spring_Position);
    }
    object->UpdateZ(true);
    ObjectAnim::PlayNewObjectAppear(object);
    object->AttachParticles(particlesPrefab, particleZPush);
    if (shakeCameraVerticalImpact)
        Tween::ShakeCamera_VerticalImpact();
    // Reached only when the chest itself was placed; one that went into an orb above is not
    // reported here.
    ReportChestReceived(object);
    return object;
}

bool DrawnObject::ShouldSpawnIntoLootOrb(const std::string& prefabName) {
    return !MatchObjectDefinition::ContainsKey(prefabName);
}

// Consumes this object: it is destroyed on success and also when the new definition is null or too
// large. Only a failed creation of the replacement leaves it in place, because the new object is
// made before the old one goes.
Ref<DrawnObject> DrawnObject::DestroyAndReplaceWith(const Shared<MatchObjectDefinition>& definitionOfObjectToCreate,
                                                    bool wasConstructed) {
    if (!definitionOfObjectToCreate) {
        GuiManager::ErrorMessage("DestroyAndReplaceWith definitionOfObjectToCreate == null (" +
                                 Definition->EnglishName + ")  ");
        DestroyDrawnObject();
        return {};
    }
    // Each dimension is compared separately, so a 2x1 object can't become a 1x2 one although the
    // area is equal. Equal or smaller footprints pass.
    if (definitionOfObjectToCreate->WidthInTiles > Definition->WidthInTiles ||
        definitionOfObjectToCreate->HeightInTiles > Definition->HeightInTiles) {
        GuiManager::ErrorMessage("A drawn object (" + Definition->EnglishName +
                                 ") is trying to replace is trying to replace itself with one that has a larger grid "
                                 "footprint in at least one dimension (" +
                                 definitionOfObjectToCreate->EnglishName + ")");
        DestroyDrawnObject();
        return {};
    }

    const Ref<DrawnObject> replacement = definitionOfObjectToCreate->CreateInstance();
    if (!replacement)
        return {};
    replacement->m_justBuilt = wasConstructed;
    // An object that is being dragged may be aiming at a place that is taken.
    Shared<MetaCell> footprint =
        m_targetMetaCell && m_targetMetaCell->CanBeOccupiedBy(this) ? m_targetMetaCell : m_metaCell;
    // Falls back to the object's own position when it has neither a usable target nor a cell
    // block.
    const Vec2 position = footprint ? footprint->Center : Position2D();
    // A smaller replacement can't reuse the old block, so it gets one of its own size centered on
    // the same spot.
    if (!HasSameMetaCellSizeAs(replacement))
        footprint = Board::Instance()->GetMetaCell_CenteredOn(position.x, position.y, replacement, true);
    // Position and footprint had to be read before this, since they come from this object. The
    // test for an occupied footprint comes after it, when the old object no longer stands in the
    // way.
    DestroyDrawnObject(DeathReasonID::Replaced);

    // Covers the cases without a usable footprint, including the start of the swoop. If the block
    // is free, the position is then moved to its center.
    replacement->SetRootPosition(position);
    if (replacement->RequiresCellPlacement()) {
        if (footprint && !footprint->Occupied()) {
            replacement->SetRootPosition(footprint->Center);
            replacement->OccupyMetaCell(footprint);
        } else {
            Globals::SwoopDropToFreeMetaCell(replacement);
        }
    }
    replacement->UpdateZ(true);
    ObjectAnim::PlayNewObjectAppear(replacement);
    CreateMatchParticlesFor(replacement);
    replacement->PlayMatchCreatedSound();
    return replacement;
}

// The effect is created in world coordinates at the object's depth plus the push, then parented to
// the root so that it moves with the object.
Ref<SceneObject> DrawnObject::CreateParticles(const std::string& particlesPrefab, float particleZPush, Vec2 offset) {
    const Ref<SceneObject> particles =
        Globals::CreateFromPrefabAt(particlesPrefab, Vec3(Position2D() + offset, GetProperZDepth() + particleZPush));
    if (particles)
        particles->SetParent(m_root);
    return particles;
}

void DrawnObject::AttachParticles(const std::string& particlesPrefab, float particleZPush, float offset_x,
                                  float offset_y) {
    // An empty name means that no effect was asked for, which lets callers pass their particle
    // argument straight through.
    if (!particlesPrefab.empty())
        CreateParticles(particlesPrefab, particleZPush, {offset_x, offset_y});
}

// Works only on the object passed in and not on this one, which lets DestroyAndReplaceWith call it
// after its own object has been destroyed.
void DrawnObject::CreateMatchParticlesFor(Ref<DrawnObject> obj) {
    constexpr float kGrowthPerItemLevel = 0.2f;
    const auto attach = [&](const std::string& prefabName) {
        const Ref<SceneObject> effect = Globals::CreateFromPrefabAt(prefabName, obj->RootPosition());
        if (effect)
            effect->SetParent(obj->m_localPositionAnimTarget);
        return effect;
    };
    const Ref<SceneObject> burst = attach("ParticleRoot_MatchLow");
    // The effect's first emitter is its sparkles, of which a better object gets more and bigger ones.
    if (const Ref<ParticleEmitter> emitter = burst ? burst->GetComponentInChildren<ParticleEmitter>() : nullptr) {
        // Levels below 1 count as 1. Level 1 keeps the size and emits no extras (1 * 1 - 1 = 0);
        // level 3 grows sizes by 1 + 2 * 0.2 = 1.4 and emits 8 more; level 5 grows them by 1.8 and
        // emits 24. The size is set before Emit so that the extra particles use it.
        const int level = std::max(obj->Definition->ItemLevel, 1);
        const float growth = 1 + (level - 1) * kGrowthPerItemLevel;
        emitter->settings.size = {emitter->settings.size.min * growth, emitter->settings.size.max * growth};
        emitter->Emit(level * level - 1);
    }
    if (obj->IsAMonster() && PlayState::InAHomeArea())
        attach("ParticleRoot_ShopBuyImpact");
}

// A definition's own appear sound replaces the shared match sound, which is otherwise picked by
// item level.
void DrawnObject::PlayMatchCreatedSound() {
    if (Definition->SFX_UniqueAppearByMatchingSound())
        TryPlayUniqueAppearSound();
    else
        AudioManager::PlayAt_ItemLevelBased(AudioManager::SFX_Bundle_Match3_Object, BundlePlayTypeID::BasedOnItemLevel,
                                            DrawnObjectPosition(), Definition->ItemLevel);
}

void DrawnObject::TryPlayUniqueAppearSound() {
    AudioManager::PlayAt(Definition->SFX_UniqueAppearByMatchingSound(), DrawnObjectPosition());
}

// Width comes first: 2 and 1 give "2x1", so the placeholder definition looked up below is
// "Temporary_Object_2x1".
std::string DrawnObject::GetDimensionSuffix(int width, int height) {
    return Format("{0}x{1}", width, height);
}

Shared<MatchObjectDefinition> DrawnObject::GetTemporaryObjectDef(int width, int height) {
    return MatchObjectDefinition::GetDefinition("Temporary_Object_" + GetDimensionSuffix(width, height));
}

// Null is returned when no placeholder definition exists for this size or its prefab can't be
// instantiated. The requested name is kept on the placeholder for a later swap.
Ref<DrawnObject> DrawnObject::CreateTemporaryObject(const std::string& prefabName, int width, int height,
                                                    const Shared<MatchObjectDefinition>& originalDef) {
    const Shared<MatchObjectDefinition> temporaryDef = GetTemporaryObjectDef(width, height);
    const Ref<DrawnObject> object = temporaryDef ? InstantiateObject(temporaryDef->PrefabName) : nullptr;
    if (object)
        object->SetAsTemporary(prefabName, temporaryDef, originalDef);
    return object;
}

// Size and cell rules come from the placeholder's definition, so it fills the board as what it is,
// while PrefabName keeps the name of the object it stands for. If the original definition has no
// prefab name, the requested name is used.
void DrawnObject::SetAsTemporary(const std::string& prefabName, const Shared<MatchObjectDefinition>& temporaryDef,
                                 const Shared<MatchObjectDefinition>& originalDef) {
    Definition = temporaryDef;
    OriginalDefinition = originalDef;
    IsTemporary = true;
    PrefabName = originalDef && !originalDef->PrefabName.empty() ? originalDef->PrefabName : prefabName;
    WidthCell = temporaryDef->WidthInTiles;
    HeightCell = temporaryDef->HeightInTiles;
    _requiresCellPlacement = temporaryDef->RequiresCellPlacement;
}

// An empty result means the swap may go ahead; any other text is the reason, which
// SwapWithOriginal logs before leaving the placeholder untouched.
std::string DrawnObject::ReasonAgainstSwap(const std::string& key) const {
    if (key.empty())
        return "ObjectDefinitionMissing: We have no idea what this object is";
    if (Dead() || InFog())
        return "InvalidSwap: We are trying to swap a dead&Fog object: " + key;
    if (_matchState == MatchStateID::Keyhole && GetComponent<Component_KeyObject>())
        return "InvalidSwap: We are trying to swap a Keyhole object: " + key;
    // An icon is rebuilt from its stored options, so one without a container there is refused.
    if (IsIcon && !_iconOptions.container)
        return "InvalidSwap: We don't support swapping TapVisualiser objects: " + key;
    if (!MatchObjectDefinition::ContainsKey(key))
        return "ObjectDefinitionMissing: We are trying to swap temp without having the original definition: " + key;
    return {};
}

// Returns the object that takes the placeholder's place, which may be an icon or a loot orb. Null
// means that this was no placeholder, that the swap was refused, or that the creation failed.
Ref<DrawnObject> DrawnObject::SwapWithOriginal() {
    if (!IsTemporary)
        return {};
    const std::string key = GetPrefabName();
    if (const std::string refusal = ReasonAgainstSwap(key); !refusal.empty()) {
        Log::Error(refusal);
        return {};
    }
    if (IsIcon) {
        DestroyDrawnObject_UI_Icon();
        const Ref<DrawnObject> icon = CreateIcon_ForKivo(key, _iconOptions);
        if (icon && isMasked)
            icon->SetMasked();
        return icon;
    }

    const Shared<MatchObjectDefinition> original = MatchObjectDefinition::GetDefinition(key);
    // A placeholder of another size, such as the 1x1 one for an unknown name, may not fit the
    // original's footprint. An orb is made from this instance instead, and that must happen before
    // the instance is destroyed.
    if (!Definition->IsSameSize(original)) {
        const Ref<DrawnObject> orb = LootOrb::CreateFromInstance(this);
        DestroyDrawnObject(DeathReasonID::Replaced);
        return orb;
    }
    // The saved record has to be fetched while this object still exists, and is applied once the
    // replacement stands. A placeholder that was not loaded from a save has no record to hand
    // over.
    const Shared<SaveData_DrawnObject> record =
        LoadedFromSave && isOriginalObjectInitialized ? GetSaveDataObject() : nullptr;
    const Ref<DrawnObject> replacement = DestroyAndReplaceWith(original);
    if (replacement && record)
        replacement->InitFromSaveData(record);
    return replacement;
}

// The need counts as met only when all six event level rules are set; a single unset one makes the
// answer false. Create still tests MadeInstead itself before calling it.
AT_START_UP(NeededAnswers::Need("rules of event levels", [] {
    return EventLevelRules::MadeInstead && EventLevelRules::HarvestedInstead && EventLevelRules::KeepsFromWonders &&
           EventLevelRules::HidesMergePoints && EventLevelRules::Lights && EventLevelRules::CloudGemPrice;
}));
