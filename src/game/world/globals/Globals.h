/*
 * Gathers the tuning values and world helpers that the rest of the game calls as statics. Most
 * creation helpers come down to CreateFromPrefab and may give none, so callers check the result.
 * The drop helpers take an object that already exists and find it a cell; the _OrShoveIntoOrb
 * forms first ask whether the board has room and may hand back an orb in its place. The tuning
 * values that are not constexpr are plain shared state, written once Init has run.
 */
#pragma once

#include "game/core/collections/UberDictionary.h"
#include "game/core/data/CurrencyID.h"
#include "game/core/data/ObjectEnums.h"
#include "game/core/globals/GlobalValues.h"
#include "game/core/patterns/Singleton.h"

class DrawnObject;
class LootTable;
class MatchObjectDefinition;
class MetaCell;

// Swoop sends the object flying from where it stands to its new place. Jump sets it down there
// within the same call.
NAMED_ENUM(ObjectPlacementMoveTypeID, Swoop = 0, Jump = 1);

// The game's shared tuning values and the helpers that create, place and measure world objects, beside the values of
// GlobalValues that know nothing of the world.

class Globals : public Singleton<Globals>, public GlobalValues {
public:
    static constexpr int k_minFreeLivingTiles = 2;
    static constexpr int k_minFreeLivingTilesToInitiateHarvests = 3;
    static constexpr int k_minFreeLivingTilesForBeingToCreateObjects = 5;
    static constexpr float k_chanceOfTier2HomeEggProxyChest = 0.2f;
    static inline const std::string k_LEVEL_EGG = "LEVEL_EGG";
    static inline const std::string k_DEFAULT_EGG = "Dragon_Crimson_0";

    // Written by Init.
    static inline UberDictionary<CurrencyID, int> CurrencyBaseStorageAmounts{"CurrencyBaseStorageAmounts", "Globals"};
    // Chances are fractions of one: 0.2 stands for one time in five.
    static inline float k_chanceToGetFreeItemOnLevelRecomplete = 0;
    static inline bool DropBonusPoints_InHomeLevels = false;
    static inline bool DropBonusPoints_InAwayLevels = false;
    static inline int DropBonusPoints_MinStars = 0;
    static inline float k_rareEggChance = 0;
    static inline float k_pickAndChoose_EliteNestChance = 0;
    static inline float k_pickAndChoose_ExaltedNestChance = 0;
    static inline float k_pickAndChoose_BasicEggIsFreeChance = 0;
    static inline float k_pickAndChoose_BasicEggIsFreeChance_VictoryChest = 0;
    static inline float k_pickAndChoose_ChanceOfBasicEggIfNotFree = 0;

    static void Init();
    // The product of two app config values, looked up at each call.
    static float k_minDragonPowerMultiplierToDropT2ProxyChest();

    // Creating objects from templates. An unknown name gives none.
    static Ref<SceneObject> CreateFromPrefab(const std::string& prefabName);
    static Ref<SceneObject> CreateFromPrefabAt(const std::string& prefabName, Vec3 position);
    static Ref<SceneObject> CreateFromPrefabAt(const std::string& prefabName, float x, float y, float z = 0);
    // Unlike the overloads without a rotation, this one also reports an error when the template
    // gives no object.
    static Ref<SceneObject> CreateFromPrefabAt(const std::string& prefabName, Vec3 position, float rotationDegrees);
    // Clones the original and sets the copy upright at the position, whatever the original's
    // rotation. A null original is reported and gives none.
    static Ref<SceneObject> CreateFromGameObject(Ref<SceneObject> original, Vec3 position = {});
    static Ref<SceneObject> CreateNewRoot();
    // The particles become a child of parentParticlesTo, or of the widget when no parent is given,
    // and so move and vanish with it.
    static Ref<SceneObject> CreateParticlesOverUI(const std::string& particlesPrefabName,
                                                  Ref<Widget> uiToCreateParticlesOver,
                                                  Ref<SceneObject> parentParticlesTo = {});
    // These particles stay outside the interface's hierarchy and follow their target through a
    // component.
    static Ref<SceneObject> CreateUIParticles(const std::string& particlePrefabName, Ref<SceneObject> uiToAttachTo);
    static void RemoveAllParticleSystemsFrom(Ref<SceneObject> object);
    static void RemoveShadows(Ref<DrawnObject> drawnObject);
    static Shared<LootTable> TryGetLoot(const std::string& lootName);

    // Dropping into free cells.
    static void MoveDropToFreeMetaCell(Ref<DrawnObject> obj, ObjectPlacementMoveTypeID moveType,
                                       bool allowStickyCells = true);
    // Differs from MoveDropToFreeMetaCell in that occupied cells are allowed too, and cells that
    // the player cannot see are not passed over.
    static void MoveDropToNearMetaCell(Ref<DrawnObject> obj, ObjectPlacementMoveTypeID moveType,
                                       bool allowStickyCells = true);
    static void SwoopDropToFreeMetaCell(Ref<DrawnObject> obj);
    static void JumpDropToFreeMetaCell(Ref<DrawnObject> obj);
    // The caller chooses the target, and no search or check for room takes place here.
    static void SwoopDropToMetaCell(Ref<DrawnObject> obj, const Shared<MetaCell>& target, Vec2 startingPosition);
    // These give the object that was dropped: a new loot orb when the board was full.
    static Ref<DrawnObject> MoveDropToFreeMetaCell_OrShoveIntoOrb(Ref<DrawnObject> obj, bool wasObjectCreatedThisFrame,
                                                                  ObjectPlacementMoveTypeID moveType);
    static Ref<DrawnObject> SwoopDropToFreeMetaCell_OrShoveIntoOrb(Ref<DrawnObject> obj,
                                                                   bool wasObjectCreatedThisFrame = true);
    // The particles appear where the object or its orb has come to rest; an empty name asks for
    // none.
    static Ref<DrawnObject> JumpDropToFreeMetaCell_OrShoveIntoOrb(Ref<DrawnObject> obj,
                                                                  bool wasObjectCreatedThisFrame = true,
                                                                  const std::string& particlesPrefab = "",
                                                                  bool parentParticles = false,
                                                                  bool shakeCameraVerticalImpact = false);
    // Drops what is left of a collected currency as one object that carries the amount. On a full
    // board the remainder is lost and logged.
    static void HandleCurrencyRemainderCreation(Vec2 startLocation, const std::string& remainderPrefab, int remainder);
    static Routine DrawnObjectAutoSort();
    // Raised as the auto sort begins and ends.
    static inline Event<bool> OnAutoSorting;
    // Whether the level being played is the league's event level; the league answers while statics are initialised.
    static inline bool (*InALeagueEventLevelQuery)() = nullptr;
    // Without a registered query the answer is false.
    static bool InALeagueEventLevel() { return InALeagueEventLevelQuery && InALeagueEventLevelQuery(); }

    // Picking.
    static Ref<DrawnObject> GetObjectUnderScreenPoint(float screenX, float screenY);
    // Gives whatever scene object owns the collider that was hit, with none of the rules about
    // fog, death or creatures that GetObjectUnderScreenPoint applies.
    static Ref<SceneObject> GetGameObjectUnderScreenPoint(float screenX, float screenY);
    // By default just objects with a definition are listed; the flag lets in touch objects that
    // have none.
    static std::vector<Ref<DrawnObject>> GetObjectsUnderWorldPoint(float worldX, float worldY,
                                                                   bool getDrawnTouchObject = false);
    static Vec3 GetScreenCenter_Screenpace();
    static Vec3 GetScreenCenter_WorldSpace();

    // Bounds and transforms.
    static void SetLocalScaleToXOnLargestSide(Ref<SceneObject> object, float largestSideTargetSize);
    // Gives the position back unchanged when it is acceptable, and otherwise a random point on the
    // board's grid.
    static Vec3 WideLevelBoundsCheck(const Shared<MatchObjectDefinition>& definition, Vec3 position);
    static float DistanceBetween(Ref<SceneObject> obj1, Ref<SceneObject> obj2);
    // LeaveAlone changes the layer and keeps the orders; the other types also rewrite each
    // sprite's order.
    static void SetSortingLayerOnAll(Ref<SceneObject> root, const std::string& sortingLayerName,
                                     SortOrderTransferTypeID sortOrderRemapType = SortOrderTransferTypeID::LeaveAlone);

    // Random draws beyond those of GlobalValues.
    static float RandomDEBUG(float min, float max, int originalMin, int originalMax);

    static void GarbageCollect() {}

    static void SendFeedbackEmail_General(const std::string& emailSubject);
    static void SendFeedbackEmail_Negative();

    // Timed effects.
    static void WaitThenDo(float seconds, Action<> actionOnComplete, bool abortIfSceneChanges = true);
    // Both forms return at once, and the launches follow from a routine that ends with the scene.
    static void PlayFireworks(int amount);
    static void PlayFireworksAt(int amount, Vec3 worldPosition);
    static void PlaySingleFireworkAt(bool scatterAroundScreen, Vec3 worldPosition);
    // Shows nothing outside a home area, or when the headline style is not the overall delta.
    static void Specific_ThrowDragonPowerFloatingText(Ref<DrawnObject> dragonPowerOwnerToShowOver, int deltaToShow);
    // The action has already run when this returns, so callers must not count on a delay.
    static void DownloadAsset(const std::string& assetName, Action<> action);

private:
    static void LoadGlobalVariables();
};
