#pragma once

#include "game/core/collections/UberDictionary.h"
#include "game/core/data/ObjectEnums.h"
#include "game/core/pools/IPoolCacheObject.h"
#include "game/core/time/TimeStamp.h"
#include "game/core/time/Timer.h"
#include "game/ui/widgets/PicturedObject.h"
#include "game/world/definitions/CategoryID.h"

class Being;
class Cell;
class Component_BaseAnimTween;
class Component_Constructible;
class Component_DragMomentum;
class Component_FilledDeathColor;
class Component_FilledWithDeath;
class Component_Kivo_DrawnObjectIcon;
class Component_MonsterHome;
class Component_ObjectContainer;
class Component_ObjectLabel;
class Component_ProgressMeter;
class Component_ProjectileLauncher;
class Component_Spawner;
class Enemy;
class Level;
class LevelData;
class LootBundle;
class LootOrb;
class MatchObjectDefinition;
class MetaCell;
class Monster;
class SaveData_DrawnObject;
class SaveData_LootBundle;
class ShadowCompanion;
class TapsLeft_Visualizer;
class WorkableOn;

// How an object is shown as an icon in a panel.
struct IconOptions {
    Ref<Component_Kivo_DrawnObjectIcon> container;
    RenderQueueModifierID renderQueueModifier = RenderQueueModifierID::FRONT;
    SortOrderTransferTypeID sortOrderRemapType = SortOrderTransferTypeID::LeaveAlone;
    bool anchorToBottomOfBounds = false;
    bool removeParticleSystems = false;
    bool changeSortingLayer = false;
};

// Everything that stands in the world: items, chests, eggs, buildings, loot orbs and, through Being, creatures.
//
// An object is three nested scene objects: the root, which carries the world position; an anchor, which local
// animations move; and the object's own, with this component, its renderer and its collider. OnCreate runs inside
// instantiation, MainInitialization on the first frame, so whatever the creator sets in between is seen by it.
// DestroyDrawnObject is the one road out.
class DrawnObject : public PicturedObject, public IPoolCacheObject {
public:
    using DrawnObjectHandler = Event<Ref<DrawnObject>>;

    static constexpr float k_SwoopDistanceRatioToCoverPer60thSecond = 0.125f;
    static constexpr float k_SwoopDistanceTolerance = 0.01f;
    static constexpr float k_SwoopForceCompleteTolerance = 0.15f;
    static constexpr float k_FlyToUISpeed_ScreenCoveredPerSecond = 1.5f;
    static constexpr float k_MatchSwoopDistanceRatioToCoverPer60thSecond = 0.2f;
    static constexpr float k_CarryObjectSize = 0.4f;
    static constexpr uint64_t k_NO_GUID = 0;
    static constexpr bool k_requireDoubleTapToActivate = false;
    static constexpr float k_timeToShrinkAndDie = 0.5f;
    static constexpr int k_minDynamicMeterWidth = 100;
    static constexpr float k_secondsToTimeoutHPMeter = 6;
    static constexpr float k_secondsTimeoutAfterTapToActivateBeforeDoubleTapSendsDragon = 2.5f;
    static constexpr float k_MIN_SHRINK_SCALE_FROM_TAP_AND_HARVEST = 0.5f;
    static constexpr float k_particleZPush = -0.5f;
    static constexpr const char* k_dailyChestPlinth = "DailyChestPlinth_Root";

    // ---- Life cycle
    void OnCreate() override;
    void OnStart() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;
    void OnCacheInit() override;
    void OnCacheReuse() override;
    void OnCacheRecycle() override;
    virtual void MainInitialization();
    // Idle objects without a running timer switch their per-frame step off; every change of state wakes them.
    virtual void WakeUp();
    virtual void Sleep();
    void InitAsIcon(const IconOptions& options);
    void InitAsKeyhole();
    void InitAsDrawOnly();
    void TriggerObjSpawnEvent();
    void NeighborCellJustRevived(Ref<Cell> neighborNowLiving);
    static void SceneChangeCleanup();

    // ---- Creation
    static Ref<DrawnObject> Create(const std::string& prefabName, const std::string& particlesToAddPrefab = "",
                                   float particleZPush = k_particleZPush, bool IsUseCache = true);
    // On a full board the object goes into the given loot orb, or into a new one, and the orb is returned.
    static Ref<DrawnObject> CreateAtPointAndSwoopToFreeCell(const std::string& prefabName, Vec2 creationPoint,
                                                            Ref<LootOrb> lootOrb = {},
                                                            const std::string& particlesPrefab = "",
                                                            bool shakeCameraVerticalImpact = false,
                                                            float particleZPush = k_particleZPush);
    static Ref<DrawnObject> CreateAtPointAndSwoopToFreeCell(const std::string& prefabName, float creationPoint_x,
                                                            float creationPoint_y, Ref<LootOrb> lootOrb = {},
                                                            const std::string& particlesPrefab = "",
                                                            bool shakeCameraVerticalImpact = false,
                                                            float particleZPush = k_particleZPush);
    static Ref<DrawnObject> CreateInFreeCell(const std::string& prefabName, const std::string& particlesPrefab = "",
                                             bool shakeCameraVerticalImpact = false, bool allowLootOrb = true,
                                             bool specifySearchCenter = false, Vec3 searchCenterOverride = {},
                                             float particleZPush = k_particleZPush, bool forceLootOrb = false);
    static Ref<DrawnObject> CreateAndSwoopAndSetCustomLootBundle(const std::string& prefabName, Vec2 creationPoint,
                                                                 const std::string& loot,
                                                                 const std::string& particlesPrefab = "",
                                                                 bool shakeCameraVerticalImpact = false,
                                                                 float particleZPush = k_particleZPush);
    // The name of what Create would make: the level egg, and what an event area does not allow, stand for other
    // objects.
    static std::string ResolveName(const std::string& prefabName);
    static bool ShouldSpawnIntoLootOrb(const std::string& prefabName);
    static bool CanCreateObjectPrefab(const std::string& prefabName) { return !prefabName.empty(); }
    static void CreateMatchParticlesFor(Ref<DrawnObject> obj);
    void AttachParticles(const std::string& particlesPrefab, float particleZPush = k_particleZPush, float offset_x = 0,
                         float offset_y = 0);
    void PlayMatchCreatedSound();
    void TryPlayUniqueAppearSound();
    Ref<DrawnObject> DestroyAndReplaceWith(const Shared<MatchObjectDefinition>& definitionOfObjectToCreate,
                                           bool wasConstructed = false);

    // ---- Placeholders for objects whose definition or picture is missing
    static Ref<DrawnObject> CreateTemporaryObject(const std::string& prefabName, int width, int height,
                                                  const Shared<MatchObjectDefinition>& originalDef = {});
    static Shared<MatchObjectDefinition> GetTemporaryObjectDef(int width, int height);
    static std::string GetDimensionSuffix(int width, int height);
    void SetAsTemporary(const std::string& prefabName, const Shared<MatchObjectDefinition>& temporaryDef,
                        const Shared<MatchObjectDefinition>& originalDef);
    Ref<DrawnObject> SwapWithOriginal();

    // ---- Icons
    static Ref<DrawnObject>
    CreateIcon_ForKivo(const std::string& prefabName, Ref<Component_Kivo_DrawnObjectIcon> Kivo_Container,
                       bool anchorToBottomOfBounds = false, bool removeParticleSystems = false,
                       RenderQueueModifierID renderQueueModifier = RenderQueueModifierID::FRONT,
                       bool changeSortingLayer = true,
                       SortOrderTransferTypeID sortOrderRemapType = SortOrderTransferTypeID::CollapseToZ,
                       bool IsAdjustScaleByChainSize = false);
    static Ref<DrawnObject> CreateIcon_ForKivo(const std::string& prefabName, const IconOptions& options);
    static Ref<DrawnObject> CreateIcon_ForInWorld(const std::string& prefabName);
    static Ref<DrawnObject> CreateIcon_ForInWorld(const std::string& prefabName, Vec3 worldPos);
    void DestroyDrawnObject_UI_Icon();
    // What an icon in a panel asks of the object it pictures.
    std::string PicturedPrefabName() const override;
    ObjectFacts PicturedFacts() const override;
    bool IsPicturedCreature() const override { return IsAMonster(); }
    bool StandsAsIcon() const override;
    Ref<SceneObject> PictureAnchor() const override { return Icon_SuperRootForAnchor; }
    float ChainPlace() const override;
    void DestroyPicture() override { DestroyDrawnObject_UI_Icon(); }
    void SetMasked() { isMasked = true; }

    // ---- Identity and registries
    // The level being played and its table row, null outside an area. The application object registers at start-up
    // how the level is read; until it has there is none. Answers the reader that it replaces.
    using LevelReader = Shared<Level> (*)();
    static LevelReader SetLevelReader(LevelReader reader) { return std::exchange(s_levelReader, reader); }
    static Shared<Level> CurrentLevel() { return s_levelReader ? s_levelReader() : nullptr; }
    static Shared<LevelData> CurrentLevelData();
    // Whether a level is being played now, past its start and short of its end.
    static bool InAPlayingLevel();
    static Ref<DrawnObject> TryGetFromGuidMap(uint64_t guid);
    static int GetObjectCountOfType(const Shared<MatchObjectDefinition>& definition);
    // These return copies, which may be walked while objects come and go.
    static std::vector<Ref<DrawnObject>> GetAllDrawnObjects();
    static std::vector<Ref<DrawnObject>> GetDefObject(const std::string& prefabName);
    static std::vector<Ref<DrawnObject>> GetDrawnObjectsByCategoryID(CategoryID categoryId);
    static std::vector<Ref<DrawnObject>> GetCanBringHomeList();
    static std::vector<int> GetLootTreasuresList(CategoryID cateId);
    static void LogAdhoc(const std::string& message);
    std::string GetPrefabName() const;
    std::string ToString() const;
    void SetDefinition(const Shared<MatchObjectDefinition>& def);
    void SetDefinition(const std::string& prefabName);
    uint64_t GUID() const { return m_guid; }
    const std::string& GUID_String() const { return m_guidString; }
    void ResetToNewGuid();
    void AddToGuidMap();
    void AddToCategoryLists();
    void RemoveFromCategoryLists();
    bool HasCategory(CategoryID category) const;
    bool HasSameMetaCellSizeAs(Ref<DrawnObject> obj2) const;
    int CompareTo(Ref<DrawnObject> other) const;
    Ref<Monster> AsMonster();
    Ref<Enemy> AsEnemy();
    Ref<Being> AsBeing();
    bool IsAMonster() const;
    // Asked of every object in every frame, so told without a cast.
    bool IsABeing() const override { return false; }
    // A Tumlin with a home that it is away from; no other object is.
    virtual bool Summoned() const { return false; }
    bool IsAnEnemy() const;
    bool IsLoot() const { return static_cast<bool>(m_loot); }
    bool IsFogChest() const { return !FogChest_ID.empty(); }
    bool IsProgressionDupe() const;
    bool IsUniversalEgg() const;
    Ref<Component_MonsterHome> Home() const;
    Ref<Component_BaseAnimTween> BaseAnimComponent() const override { return m_baseAnimComponent; }
    float Strength() const;
    void SetStrength(float value);

    // ---- State
    MatchStateID MatchState() const { return _matchState; }
    MatchStateID State() const { return _matchState; }
    void SetMatchState(MatchStateID value);
    bool IsInState(std::initializer_list<MatchStateID> states) const;
    bool Verify() const;
    bool Idle() const { return _matchState == MatchStateID::Idle; }
    bool IsDying() const override { return _matchState == MatchStateID::Dying || _matchState == MatchStateID::Death; }
    bool IsFlyingToUI() const { return _matchState == MatchStateID::FlyingToUI; }
    // Dead means standing on dead land, not destroyed.
    bool Dead() const { return static_cast<bool>(DeathComponent); }
    bool ShowDead() const { return Dead() || FillDeathColor; }
    // Rises each time that ShowDead may have changed for any object: the field of either component written, or either
    // component or the object destroyed. The same count at two moments means the same answer for every object, so
    // that the swaying parts need not ask their owners in every frame.
    static uint64_t ShowDeadChanges() { return s_showDeadChanges; }
    static void ShowDeadMayHaveChanged() { ++s_showDeadChanges; }
    bool InFog() const;
    bool OnAnyDeadCell() const;
    bool RequiresCellPlacement() const;
    bool HasActiveTimers() const;
    bool HasSavablePosition() const;
    bool CanDieFromTimeoutRightNow() const;
    bool ShouldCheckForSpriteFlip() const override;
    bool CanLoseLifetimeRightNow() const;
    bool CanSpawnObjectsRightNow() const;
    bool InTappableState() const;
    bool IsInAKillableState() const;
    bool BeingIsAttackable() const;
    bool IsInASellableState(bool ignoreSellable = false) const;
    virtual bool IsInASelectableState(bool checkTutor = true) const;
    bool IsInADraggableState() const;
    virtual bool CanBringHome();
    virtual bool IsMergeableFromDragonBookUI();
    static bool IsTypeMergeableFromDragonBook(const Shared<MatchObjectDefinition>& definition);
    static int CountMergesForDragonBookPIP();

    // ---- Position and looks
    Ref<SceneObject> Root() const override { return m_root; }
    Ref<SceneObject> LocalPositionAnimTarget() const override { return m_localPositionAnimTarget; }
    Vec3 RestingScale() const override { return m_restingScale; }
    Vec3 OriginalPosition() const override { return m_originalPosition; }
    float OriginalRotation() const override { return m_originalRotation; }
    bool WasLoadedFromSave() const override { return LoadedFromSave; }
    bool IsShownAsIcon() const override { return IsIcon; }
    Ref<::Renderer> Renderer() const;
    float X() const { return RootPosition().x; }
    float Y() const { return RootPosition().y; }
    float Z() const { return RootPosition().z; }
    Vec3 RootPosition() const;
    Vec2 Position2D() const;
    float DrawnX() const { return DrawnObjectPosition().x; }
    float DrawnY() const { return DrawnObjectPosition().y; }
    Vec3 DrawnObjectPosition() const;
    Vec2 DrawnObjectPosition2D() const;
    Vec3 PositionTopCenter() const override;
    Vec3 DrawnPivotOffsetFromCenter() const;
    Vec3 DrawnCenter() const;
    float Width() const { return 2 * HalfWidth(); }
    float Height() const { return 2 * HalfHeight(); }
    float HalfWidth() const;
    float HalfHeight() const;
    bool AtOriginalLocalTransform() const override;
    bool Intersects(Ref<DrawnObject> target) const;
    Ref<DrawnObject> GetClosest(const std::vector<Ref<DrawnObject>>& objs) const;
    // Only the three-number forms change the depth.
    void SetRootPosition(float x, float y);
    void SetRootPosition(float x, float y, float z);
    void SetRootPosition(Vec2 position);
    void SetRootPosition(Vec3 position);
    void SetLocalRootPosition(float x, float y);
    void SetLocalRootPosition(float x, float y, float z);
    void SetLocalRootPosition(Vec3 position);
    void SetLocalPosition(float x, float y);
    void SetLocalPosition(float x, float y, float z);
    void SetDrawnPosition(float x, float y, float z = 0);
    void MoveRootPosition(Vec2 step);
    void MoveRootPosition(float dx, float dy) { MoveRootPosition(Vec2{dx, dy}); }
    void MoveRootPositionAtSpeedInDirection(Vec2 direction, float speed);
    void MoveRootTowardAtSpeed(Vec2 destination, float speed);
    void MoveRootToward_WithRubberBand(Vec2 destination, float ratioOfDistanceToCoverPerFrame, float maxSpeed);
    void MoveOffGridObjInBoundsIfNeeded();
    void SetLocalScaleToXOnLargestSide(float size);
    void ScaleRestingScale(float factor);
    void RestoreLocalScale();
    void RestoreLocalRotation();
    void RestoreLocalPositionScaleRotation() override;
    void RefreshShrinkScaleFromTapOrHarvest();
    // The root's z is the draw depth; smaller is in front.
    void UpdateZ(bool forceUpdate = false);
    float GetProperZDepth() const;
    void Tween_MoveTo_Root_OnCompleteCallback() override { UpdateZ(true); }
    void SetSortLayer(int setLayerID);
    void SetDefaultSortLayer() { SetSortLayer(defaultSortLayerId); }

    // ---- Decorations
    // An object carries one meter at most: a second request returns the first.
    Ref<Component_ProgressMeter> AttachProgressBar(const std::string& barPrefabName,
                                                   bool searchForLabelToUpdate = false, float verticalOffset = 0,
                                                   Ref<SceneObject> overrideRelativePosition = {},
                                                   float horizontalDisplacement = 0);
    void DetachProgressBar();
    Ref<Component_ProgressMeter> GetProgressBar() const { return m_meter; }
    bool HasProgressMeter() const { return static_cast<bool>(m_meter); }
    // A term or a plain text; the empty text removes the label.
    void SetLabel(const std::string& newLabel);
    void ClearLabel() { SetLabel(""); }
    bool HasLabel() const { return static_cast<bool>(ObjectLabel); }
    void TryAddDeathComponents();
    void TryRemoveDeathComponents();
    void TryAddFillDeathColor();
    void TryRemoveFillDeathColor();
    void TryAddLock();
    void TryRemoveLock(bool playUnlockVFXandAudio = true);
    bool IsLockedStarterBundleObject() const;
    bool IsLockedTimedBundleChest() const;
    void TryAddTapArrow(bool showEvenIfItemTypeHadArrowBefore = false);
    void ForceAddTapArrow() { TryAddTapArrow(true); }
    void AddArrowWithTimer(float continueTime);
    bool TryAddDoubleTapArrow();
    void TryRemoveTapArrow();
    // The arrow that asks for a tap or a double tap, while it stands over the object.
    Ref<SceneObject> TapArrow() const { return m_tapArrow; }
    void AddFlashToPotentialMatchObject();
    void RemoveFlashFromPotentialMatchObject();
    // Brightens what the object shows towards white and back, without end, or stops: the drops that lie in a pile
    // flash so, which the tutorial's flash of eggs, a tenth off their blue, is too faint for. Asking again while it
    // flashes changes nothing.
    void FlashAsPartOfAPile(bool on);
    void Emission(bool isOn, bool destory = false);
    void GlowIfWishedFor();

    // ---- Creature power
    static void AddDragonPower(int amount);
    static int GetCampDragonPower();
    static int TryGetCampDragonPower_FromSavedHomeStats();
    static void CheatDragonPowerTo(int power);
    bool ShouldCountDragonPower() const;
    void TryTrackNewDragonPower();
    void ReduceDragonPower();

    // ---- Taps and selection
    virtual void Tapped();
    virtual void DoubleTapped();
    virtual void Select();
    virtual void Deselect();
    virtual std::string GetDescriptionForInfoBar();
    bool Selected() const { return m_selected; }
    bool Highlighted() const { return static_cast<bool>(m_highlight); }
    Ref<SceneObject> HighLightRing() const { return highLightRing; }
    bool HasTapsAvailable() const;
    bool OnTapRequiresPayment() const;
    bool WasUnlockedWithGems() const;
    void ShowConfirmationPopup();
    void ConfirmedTap();
    void TriggerTapBehavior();
    void TryReplenishTap();
    void TapPaymentConfirmed();
    void SetTutorTapAction(Action<> action, int needTapCount = 1);
    void SetTutorDoubleTapAction(Action<> action);
    void HighlightGreen();
    void RemoveHighlight();
    void RemoveHighlightWhite(bool isSelf);
    void WhiteHighLight();
    void RemoveWhiteLight();
    static bool ExChangeTooFull();
    bool IsCanExChange() const;
    void TryExchangeLootMeter();

    // ---- Dragging and placement
    void StartingDrag();
    void OnDrag(float dragDelta_x, float dragDelta_y);
    using Component::OnDrag;
    void PlayerDroppedFromDrag();
    bool Dragging_CanBeMovedMOM() const { return Idle(); }
    void UpdateDragOrClickTargetCell(Shared<MetaCell> newTargetCell, bool createGreenArrowFeedback = false,
                                     bool expectCurrentTargetMetaCellToBeNull = false,
                                     bool forceOccupyNewTargetImmediately = false);
    void UpdateDragToFreeOffGrid(const Shared<MetaCell>& originMetaCell);
    void TrySwitchToSwooping();
    void SwoopOffGridTo(float newWorldX, float newWorldY, bool showGreenArrow = false, bool userDirected = false);
    void SwoopOffGridTo(Vec2 newWorldPos, int speed = 1);
    bool SwoopToCell_IsCloseEnoughToForceComplete() const;
    void SwoopToCell_ForceComplete();
    void OccupyMetaCell(Shared<MetaCell> newMetaCell, bool useOverlappingSlot = false);
    // The object has been put in a place of its area during play (on a cell, off the grid, into an orb), however it
    // came there: a step of play, which asks for a save of the set. The area's building places its saved objects
    // without asking.
    void AskToSavePlace() const;
    void OverlapOccupyMetaCell(const Shared<MetaCell>& newMetaCell) { OccupyMetaCell(newMetaCell, true); }
    void VacateMetaCell();
    void TryOccupyTargetMetaCellByPushingOccupants_OtherwiseInvalidPlacementDrop();
    void ForcePushHomelessObjectToNewLocationOrOrb(const Shared<MetaCell>& nearCell);
    void InvalidPlacementDrop();
    bool TrySwapObjectWith_OrMatchOverlap(Ref<DrawnObject> obj);
    bool SwapMetaCellsWith(Ref<DrawnObject> obj);
    void SetToAutoSortState(const Shared<MetaCell>& anchorCellTarget);
    Ref<DrawnObject> GetDropTarget(bool getDrawnTouchObject = false);
    Ref<DrawnObject> GetDropTargetUnder(Vec2 underThisPoint, bool getDrawnTouchObject = false);
    void CheckForDropOnMonsterActionTarget(bool showFeedbackTextIfAvailable);
    // Only creatures act on what they are dragged over.
    virtual bool UpdateDragTargetFeedback(Ref<DrawnObject> dropTarget);
    virtual void DroppedOnPotentialActionObject(Ref<DrawnObject> potentialTarget, bool showFeedbackTextIfAvailable);
    static void ShowDropTargetHighlight(Ref<DrawnObject> dropTarget, const std::string& infoText);
    static void HideDropTargetHighlightAndInfo();
    bool CheckForTumlinsTree();
    // Dropping an object on dead land does not tap it; the feedback for that is kept for when it does.
    bool CheckForDeadDropAutoTapConditions() const { return false; }
    void HideAnyDeadDropAutoTargetFeedback() {}
    void ShowDeadDropAutoTapTargetFeedback();
    void TryFlyToUIAtScreenLocation(Ref<SceneObject> uiTarget, Action<> hitUICallback = {});
    void TryFlyToUIAtScreenLocationByDrawnOnly(Ref<SceneObject> uiTarget, Action<> hitUICallback = {});

    // ---- Merging
    std::vector<Ref<DrawnObject>>& MatchPartners() { return m_matchPartners; }
    void SetMatchPartners(std::vector<Ref<DrawnObject>> partners) { m_matchPartners = std::move(partners); }
    bool IsMatchLeader() const;
    int NumItemsUsedInMatch() const { return m_matchInputOverflowPast3 - m_matchObjectRemainders + 3; }
    virtual bool TryClaimForMatch(Ref<DrawnObject> requesterToIgnore);
    void ReleaseMatchReservation();
    bool IsValidInputCategoryMatch(Ref<DrawnObject> otherObject) const;
    void CheckForMatchPartners();
    void CheckForMatchPartners_OffGrid();
    // Finds the group around a footprint without claiming it.
    void CheckForMatchPartnersInCell(const Shared<MetaCell>& cellToCheckWithRespectTo,
                                     std::vector<Ref<DrawnObject>>& matchPartners);
    bool CheckForEnoughMatchPartnersWithRespectToCell(const Shared<MetaCell>& cellToCheckWithRespectTo);
    bool EnoughMatchPartners() const;
    void ClearMatchPartners();
    // Merges with m_matchPartners as they stand; the group size is not tested again.
    bool TryActivateMatch();
    bool TryFindAndTriggerAnyMerges();
    void MatchCreated_CelebrateSpecialObject(const Shared<MatchObjectDefinition>& definitionOfCelbratedObject,
                                             const std::string& victoryTextKey, bool addLabelWithItemName);

    // ---- Work by creatures and enemies
    bool AvailableForGeneralUse() const;
    bool Harvest_IsAvailable(AutonomyLevelID autonomyLevel) const;
    bool Build_IsAvailable() const;
    bool WorkOnIsAvailable() const;
    bool HasActionsAvailable(AutonomyLevelID forAutonomyLevel) const;
    bool HasUsers() const { return !m_users.empty(); }
    bool HarvestSlotsAvailable(AutonomyLevelID autonomyLevel) const;
    bool TryReserveForGeneralUse(Ref<DrawnObject> reserver);
    bool TryReserveForBuild(Ref<DrawnObject> reserver);
    bool TryReserveForHarvest(Ref<Monster> reserver, AutonomyLevelID autonomyLevel);
    void ReleaseFromUse(Ref<DrawnObject> user);
    void ReleaseFromHarvestReservation(Ref<Monster> harvester);
    Ref<DrawnObject> Harvest();
    void HarvestExhausted();
    void YouAreBeingCarried(Ref<DrawnObject> carrier);
    void BeDroppedFromCarry(const Shared<MetaCell>& targetMetaCell);
    void YouAreGoingToBeDroppedIntoLootOrbFromCarry();
    // These answer whether the object died.
    bool DoDamage(float delta);
    bool UpdateHP(float delta);
    void TryShowHealthMeter();
    void UpdateHealthMeter();
    virtual void DieFromNoHP();
    bool InRangeToAttack(Ref<DrawnObject> target) const;
    bool HasDragonAttackers() const { return m_numDragonAttackers > 0; }
    void Attackers_DragonStartedAttacking() { ++m_numDragonAttackers; }
    void Attackers_DragonFinishedAttacking() { --m_numDragonAttackers; }
    bool EnemeyCanTargetForUse() const { return AvailableForGeneralUse(); }
    bool TryClaimForEnemyAction();
    void UnclaimByEnemy();
    void CleanUpProjectiles();
    void TweenRotateByOnCompleteCallback(const std::string& animationName) override;
    void TweenBuildOnUpdateCallback(const std::string& animationName);
    void ActivateHarvestVFX();
    void ActivateBuildVFX();

    // ---- Held loot and value
    // Made empty on first use.
    const Shared<LootBundle>& CustomLootBundle();
    void SetCustomLootBundle(const Shared<LootBundle>& bundle) { m_customLootBundle = bundle; }
    bool HasCustomLoot() const;
    void InitCustomLootBundleData(const Shared<SaveData_LootBundle>& data);
    int SellValue() const;
    void SetDynamicSellValue(int coinAmount);
    bool IsLastOfProtectedCategory() const;
    void TrySell(bool disableConfirm = false, bool ignoreSellable = false);
    void Event_TrySellConfirmed();

    // ---- Saving
    virtual bool ShouldSave();
    bool ShouldSaveToLevelFile();
    Shared<SaveData_DrawnObject> GetSaveDataObject();
    void InitFromSaveData(const Shared<SaveData_DrawnObject>& data);
    static Ref<DrawnObject> LoadFromSave_Entity(const Shared<SaveData_DrawnObject>& loadData,
                                                bool droppedFromInstanceLoot = false);
    static std::vector<Ref<DrawnObject>> GetSaveList();
    static std::vector<Shared<SaveData_DrawnObject>> GetSaveDataForAllDrawnObjects();
    // The record of a fresh object of the definition.
    static Shared<SaveData_DrawnObject> Create_SaveData(const Shared<MatchObjectDefinition>& defToCreateFrom);

    // ---- Leaving the world
    bool TrySetToSetToDying(DeathReasonID deathReason, bool instakillOverride = false,
                            float timeToShrinkAndDie = k_timeToShrinkAndDie);
    virtual void DestroyDrawnObject(DeathReasonID deathReason);
    void DestroyDrawnObject() { DestroyDrawnObject(m_deathReason); }
    // Without the destroy event.
    void DestroyDrawnObject_Immediate(DeathReasonID deathReason);
    void DestroyDrawnObject_Immediate() { DestroyDrawnObject_Immediate(m_deathReason); }
    // Leaves the scene object standing as a mere picture.
    void DestroyComponent();

    // The registries hold the live objects of the current area and are emptied at every scene change.
    static inline UberDictionary<uint64_t, Ref<DrawnObject>> GuidMap{"GuidMap", "DrawnObject"};
    static inline UberDictionary<Shared<MatchObjectDefinition>, std::vector<Ref<DrawnObject>>> DrawnObjectLists{
        "DrawnObjectLists", "DrawnObject"};
    static inline UberDictionary<CategoryID, std::vector<Ref<DrawnObject>>> CategoryObjects{"CategoryObjects",
                                                                                            "DrawnObject"};
    static inline std::vector<Ref<DrawnObject>> Harvestables;
    static inline std::vector<Ref<DrawnObject>> OffGridObjects;
    static inline std::vector<Ref<DrawnObject>> Buildables;
    static inline std::vector<Ref<DrawnObject>> Stealables;
    static inline std::vector<Ref<DrawnObject>> EnemyBreakables;
    static inline std::vector<Ref<DrawnObject>> LivingDragonBreakables;
    static inline std::vector<Ref<DrawnObject>> ProgressionDupeList;
    static inline uint64_t s_guidCounter = 1;
    static inline uint64_t s_highestGuidFound = 0;
    static inline int TotalDragonPower = 0;
    // The power and its last report are one world's camp's; they go as the world ends.
    static void ForgetCampPower();
    static inline DragonPowerHeadlineStyleID DragonPowerHeadlineStyle = DragonPowerHeadlineStyleID::OverallDelta;
    static inline bool autoSorting = false;
    static inline bool autoMatching = false;

    static inline DrawnObjectHandler OnVorivStart;
    static inline DrawnObjectHandler OnBecomeAlive;
    static inline DrawnObjectHandler OnObjectSpawn;
    static inline DrawnObjectHandler OnObjectDestroy;
    // A made object whose definition names a tip asks for it; the tips show it a moment later, while the object lives.
    static inline Event<Ref<DrawnObject>, std::string> OnCreationTipAsked;
    // The dragon power of the objects in play changed, from the first count to the second; the goals and the events
    // that go by it hear it.
    static inline Event<int, int> OnDragonPowerChanged;
    // The camp's power changed while the camp is played, from the count given; heard before OnCampPowerAnnounced.
    static inline Event<int> OnCampPowerChanged;
    // The camp's power as its saved stats give it, as the levels answer; 0 while none does.
    static inline std::function<int()> SavedCampPower;
    // An object was made, uncovered or sold, which may give the creatures' book something new to show.
    static inline DrawnObjectHandler OnBookMayChange;
    // The player sold an object for the emblems given, or threw it away for none; the balance and the tasks that count
    // sales hear it.
    static inline Event<Ref<DrawnObject>, int> OnSold;
    // An object came into the player's hands in play, as made or as called out of its home; the goals and tasks that
    // count what the player has hear it.
    static inline DrawnObjectHandler OnHad;
    // An object of the kind that wins the level was made; the goals see whether the level is won.
    static inline DrawnObjectHandler OnWinObjectMade;
    // A merge made the object named as its master output; the achievements, the gift packs and the guide hear it.
    static inline Event<Ref<DrawnObject>, std::string> OnMergeMade;
    // What the competition counts: a kind made anew, and a kind that stands on the board in that number more, as a map
    // lays it or a merge leaves it over.
    static inline Event<std::string> OnMadeAnew;
    static inline Event<std::string, int> OnKindRemains;
    // Whether the player is past the newcomer's days, in which a held object is not exchanged, as the gifts answer.
    static inline std::function<bool()> IsPastTheNewcomersDays;
    // What the shop and the levels answer of the player: whether the starter pack and a timed bundle chest, by its
    // name in lower case, are bought, and how many stars are earned. None is bought and none earned while they do not.
    static inline std::function<bool()> StarterPackBought;
    static inline std::function<bool(const std::string& chest)> TimedChestBought;
    static inline std::function<int()> StarsEarned;
    // Raised as a tap on an object waits for the player to confirm it over the object.
    static inline DrawnObjectHandler OnTapConfirmationAsked;
    // What the HUD shows of the board: the info bar of the selected object, the note over a drop target, the camp's
    // power and the book's button.
    static inline DrawnObjectHandler OnSelectedWithInfo;
    static inline DrawnObjectHandler OnDeselected;
    static inline Event<Ref<DrawnObject>, std::string> OnDropTargetShown;
    static inline Event<> OnDropTargetHidden;
    static inline Event<> OnCampPowerAnnounced;
    static inline Event<> OnDragonBookEarned;
    // A special make is celebrated with this text; while none hears it, nothing is celebrated.
    static inline Event<std::string> OnCelebrated;
    // Frames the view where it stands for a moment: the seconds of the way in, then of the hold.
    static inline Event<float, float> OnMomentFramed;
    // What the HUD answers while it stands: where its sell button is in the world, and whether a widget is part of the
    // info bar.
    static inline std::function<std::optional<Vec3>()> SellButtonInWorld;
    static inline std::function<bool(Ref<SceneObject>)> IsPartOfTheInfoBar;

    // Scene structure and attached components
    Ref<SceneObject> m_root;
    Ref<SceneObject> m_localPositionAnimTarget;
    Ref<SceneObject> Icon_SuperRootForAnchor;
    Ref<ShadowCompanion> shadow;
    Ref<Component_BaseAnimTween> m_baseAnimComponent;
    Ref<Component_Constructible> Constructible;
    Ref<WorkableOn> WorkableComponent;
    Ref<LootOrb> m_loot;
    Ref<Component_ObjectContainer> ObjContainer;
    Ref<Component_DragMomentum> m_dragMomentum;
    Ref<Component_Spawner> m_spawnComponent;
    Ref<Component_ProjectileLauncher> m_projectileLauncher;
    Ref<Component_MonsterHome> m_homeComponent;
    Ref<Component_ObjectLabel> ObjectLabel;
    // Written only where ShowDeadMayHaveChanged is called after.
    Ref<Component_FilledWithDeath> DeathComponent;
    Ref<Component_FilledDeathColor> FillDeathColor;
    Ref<Component_ProgressMeter> m_meter;
    Ref<TapsLeft_Visualizer> m_tapVisualizer;
    AudioClip OnTapAudioOverride;

    // The pose that animations return to
    Vec3 m_restingScale;
    Vec3 m_originalScale;
    Vec3 defaultScale;
    Vec3 m_originalPosition;
    float m_originalRotation = 0; // in degrees
    float m_originalHeightOffsetToTop = 0;
    int defaultSortLayerId = 0;
    int m_originalSortingLayerID = 0;
    Vec3 LastPosition;
    bool ForceUpdateZ = false;

    // Identity
    uint64_t m_guid = k_NO_GUID;
    std::string m_guidString;
    Action<> SetGuidCallBack;
    Shared<MatchObjectDefinition> Definition;
    // What a placeholder stands for; otherwise the same as Definition.
    Shared<MatchObjectDefinition> OriginalDefinition;
    std::string PrefabName;
    int WidthCell = 0;
    int HeightCell = 0;

    // Origin and life cycle
    bool m_initialized = false;
    bool LoadedFromSave = false;
    bool WasDeadWhenSaved = false;
    bool isOriginalObjectInitialized = false;
    bool IsTemporary = false;
    bool CreatedDuringFreshMapLoad = false;
    // Made while an area was being built or rebuilt (its fog, its scenery, what its save brings back), not in play.
    bool CreatedDuringAreaLoad = false;
    bool MakeImmuneToDeathOnCreation = false;
    bool m_justBuilt = false;
    bool m_destroyedImmediately = false;
    bool m_destroyedProperly = false;
    bool didDestroyComponent = false;
    bool IsIcon = false;
    IconOptions _iconOptions;
    bool isMasked = false;
    bool IsUseCahce = false;
    bool Killed = false;
    DeathReasonID m_deathReason = DeathReasonID::None;
    // Counts down the lifetime, and then the shrinking of a dying object.
    std::optional<Timer> m_deathTimer;

    // Placement. The two footprints differ only while the object travels.
    Shared<MetaCell> m_metaCell;
    Shared<MetaCell> m_targetMetaCell;
    bool m_userDirectedOnGridSwoop = false;
    bool m_selected = false;

    // Taps, work and strength
    int m_tapsLeft = 0;
    int m_startingTaps = 0;
    bool m_onTapCostPaid = false;
    Action<> tutorTapAction;
    int tutorNeedTapCount = 1;
    Action<> tutorDoubleTapAction;
    std::vector<Ref<DrawnObject>> m_users;
    std::vector<Ref<Monster>> m_harvesters;
    int m_harvestChargesLeft = 0;
    int m_startingHarvestCharges = -1;
    int m_spawnChargesLeft = 0;
    float HP = 0;

    // Loot and offers
    Shared<LootBundle> m_customLootBundle;
    bool DroppedFromInstanceLoot = false;
    std::string AssignedBundleID;
    bool IsUnExChange = false;
    int dupeADCount = 0;
    int flyADRewardIndex = -1;
    std::string seasonIslandWaterOriginPrefab;

    // Merging. The partner list is empty while no group is held.
    std::vector<Ref<DrawnObject>> m_matchPartners;
    Ref<DrawnObject> m_matchTarget;
    int m_extraMatchTriples = 0;
    int m_bonusMatchOutputsFrom5Matches = 0;
    int m_matchInputOverflowPast3 = 0;
    int m_matchObjectRemainders = 0;
    bool CreatedByMatch = false;
    bool MasterCreatedByMatch = false;
    bool WasTheMasterMatchOutput = false;
    bool IsLeftoverFromMatch = false;
    uint64_t MatchChainOriginatorGuid = k_NO_GUID;
    int ChainReactionDepth = 0;

    // Fog
    bool IsFogArea = false;
    std::string FogChest_ID;
    DateTimeOffset FogChest_StartDateTimeOffset;
    DateTimeOffset FogChest_EndDateTimeOffset;

private:
    inline static uint64_t s_showDeadChanges = 0;

    // Creation
    static bool HasRoomFor(const Shared<MatchObjectDefinition>& definition, Vec2 near);
    static Ref<DrawnObject> CreateAsIcon(const std::string& prefabName, const IconOptions& options);
    static Ref<DrawnObject> KeepIconIfSame(Ref<Component_Kivo_DrawnObjectIcon> container,
                                           const std::string& prefabName);
    void MoveIntoContainer();
    void AppearAndSwoopFrom(Vec2 point, const std::string& particlesPrefab, bool shakeCamera, float particleZPush);
    Ref<SceneObject> CreateParticles(const std::string& particlesPrefab, float particleZPush, Vec2 offset = {});
    std::string ReasonAgainstSwap(const std::string& key) const;

    // Initialisation
    void Initialize();
    void SetGuid();
    bool FindDefinitionByName();
    bool TakePlaceOnBoard();
    void InitLocalDataFromDefinition_Universal();
    void InitLocalDataFromDefinition_InLevelOnly();
    void DrawCountersFrom(const Shared<MatchObjectDefinition>& definition);
    void Init_TrySatisfyGoals();
    void AnnounceCreation();
    bool IsLevelWinObject() const;
    int DeadLevelUnderneath() const;
    void AddCreationDecorations();
    void TryInitTapVisualizer();
    void TryGiveCreationPoints();
    void DropBonusPoints();
    void TryCreateChainBonusEssence();
    void TryAddWinObjectParticles();
    void TryShowCreationDialog();
    void ThrowDragonPowerFloatingText();
    Routine Co_ThrowDragonPowerFloatingText();
    static void TrackCampPowerRecord();
    static void AnnounceCampPower(int previous);
    void StartFogChestCountdown();
    void ShowFogChestTimeLeft();
    void StopFogChestCountdown();
    void StartRevivalTutorial();
    bool CanShowArrow() const;
    Ref<SceneObject> CreateArrow(const std::string& prefabName, float top, Ref<SceneObject> parent);

    // The per-frame step
    void UpdateState();
    void Update_FirstIdle();
    void SleepWhenNothingRuns();
    // Covers that share of the way; true, without a move, once the rest is within reach.
    bool StepToward(Vec2 target, float ratioPer60thSecond);
    void Update_SwoopToCell();
    void Update_SwoopToOffGridLocation();
    void Update_Matching();
    void Update_FlyingToUI();
    void UpdateDying();
    void UpdateExchangeLootMeter();
    void UpdateSorting();
    void UpdateLifetimeAndTimers();
    void TriggerDeathLootTableAndKillMe();
    bool IsOnlyAPicture() const { return _matchState == MatchStateID::Icon || _matchState == MatchStateID::DrawOnly; }

    // Placement
    bool TryOccupyTargetCell();
    bool TryOverlapOccupyTargetCell();
    bool TryOccupyTargetMetaCellByPushingOccupants();
    void TakeNow(const Shared<MetaCell>& footprint, bool showGreenArrow = false);
    void ApproachTarget(bool showGreenArrow);
    void WithdrawFrom(const Shared<MetaCell>& previousTarget);
    Shared<MetaCell> FindRoomBesideObstacle() const;
    void Settle();
    void BecomeLootOrb();
    Shared<MetaCell> FindRoomNear(const Shared<MetaCell>& place, bool allowOverlapOfCenter, int radius) const;
    void UpdatePushListForNewTargetMetaCell();
    void AddToPushList(Ref<DrawnObject> obj, const Shared<MetaCell>& pushZone);
    void RemoveFromPushList(int atIndex);
    void ClearCurrentPushList();
    void ShiftSortingOrder(int steps);
    void AddGreenArrow(Vec2 target);
    void RemoveGreenArrow();
    bool IsStorableEgg() const;
    bool AddScoreForTumlinsTree();
    bool CheckForTumlinHouse();
    void ReturnRefusedEgg();
    Routine FlyIntoHouse(Ref<DrawnObject> house);

    // Taps and highlights
    void UpdateEverTapped();
    bool WantsTapConfirmation() const;
    void ShowSelectionTip();
    static Routine CheckDragonBookTutor();
    void ShowHighlight(const std::string& prefabName);
    void HighlightWhite();
    bool SetGridObjectHighlight(const std::string& prefabBaseWithoutDimensions);
    std::string GetHighlightPrefabName(const std::string& colour, const std::string& colourInReport) const;
    std::string GetBlueHighlightPrefabName() const;
    std::string GetBlackHighlightPrefabName() const;
    std::string GetBrownHighlightPrefabName() const;

    // Merging
    bool CanStartMerges() const;
    bool MayChain() const;
    bool IsBlockedAsWonderItem() const;
    Shared<MatchObjectDefinition> DefinitionToSearchFor(const Shared<MetaCell>& footprint);
    void CheckForMatchPartners_CellBased();
    void CheckForMatchPartners_OffGridSubroutine();
    void AddVisualsToPotentialMatchPartners();
    void AddVisualsAsAMatchPartner(Ref<DrawnObject> master, const Shared<MetaCell>& masterTargetMetaCell);
    void SetStateForOffGridRematchTest();
    void SetToMatchingState(Ref<DrawnObject> matchLeaderTarget);
    void TryActivateMatch_TallyVorivOutputs_NormalLevel(int totalMatchInputs);
    void TryChainReactionMatch();
    void Update_Matching_MatchSlaveUpdate();
    void Update_Matching_CheckForFinaleReadiness();
    void RunFinaleWhenGathered();
    void RunFinale(const Shared<MatchObjectDefinition>& inputs, std::vector<std::string> outputs);
    void AbandonMerge();
    void ReturnFromMerge();
    Routine Celebrate(std::string victoryText);
    void AnnounceMerge(const std::string& masterOutputName);
    void JoinChainAsOutput(Ref<DrawnObject> output, uint64_t matchOriginatorGuid, int originatorChainDepth);
    Ref<DrawnObject> Update_Matching_HandleChanceDrops(uint64_t matchOriginatorGuid, int originatorChainDepth,
                                                       const std::vector<std::string>& prefabsToCreate,
                                                       Vec2 creationPoint);
    void Update_Matching_HandleExcessInputs(uint64_t matchOriginatorGuid, int originatorChainDepth,
                                            Ref<DrawnObject> matchOutput,
                                            const Shared<MatchObjectDefinition>& definitionOfMatchInputs);
    void HandletDragonPowerDeltaForCurrentMatch(Ref<DrawnObject> newObject);
    void MatchCreated_HandleSpecialCelebrations();
    static void MatchCreated_UpdateDup(Ref<DrawnObject> createdObject);
    static void TreatAsBonusDrop(Ref<DrawnObject> bonusDrop);

    // Work, selling and saving
    bool AddReserverToHarvestList(Ref<Monster> reserver, AutonomyLevelID autonomyLevel);
    void LeaveCarrier();
    Routine HideHealthMeterWhenQuiet();
    void DropDefeatLoot();
    void LetGoOfEverything();
    void AskToSell(const std::string& body, const std::string& secondPrefabName);
    bool MayHaveBeenSoldByMistake() const;
    void RecycleDefaultScale();
    void SaveDataConvertOriginalDefinition_Universal();
    void WritePlacement(SaveData_DrawnObject& data) const;
    void WriteCounters(SaveData_DrawnObject& data) const;
    void WriteComponents(SaveData_DrawnObject& data);
    void ReadIdentity(SaveData_DrawnObject& data);
    void ReadCounters(const SaveData_DrawnObject& data);
    bool ReadComponents(const SaveData_DrawnObject& data);

    static inline int lastTrackTotalDragonPower = -1;
    static inline DateTimeOffset lastTrackDate;
    // Made in this frame and not yet in any registry. A save must not miss them.
    static inline std::vector<Ref<DrawnObject>> s_awaitingFirstFrame;
    static inline Ref<SceneObject> s_dropTargetHighlight;
    static inline Ref<DrawnObject> s_dropTargetMostRecentTarget;
    static inline bool isDebugUpdate_Matching_CheckForFinaleReadinessError = true;

    MatchStateID _matchState = MatchStateID::Idle;
    mutable Ref<::Renderer> m_renderer;
    Ref<SceneObject> exchangeParticles;
    Ref<SceneObject> m_lock;
    Ref<SceneObject> m_tapArrow;
    Ref<SceneObject> m_highlight;
    Ref<SceneObject> m_highlightwhite;
    Ref<SceneObject> highLightRing;
    Ref<SceneObject> m_greenDownArrow;
    std::vector<std::pair<Ref<SceneObject>, Vec3>> m_defaultScaleDict;
    std::optional<Color> defaultColor;
    std::vector<TweenHandle> m_flashes;
    TweenHandle m_pileFlash;
    bool m_flashingAsPartOfAPile = false;

    bool _requiresCellPlacement = false;
    bool spawnComponentExists = false;
    bool m_onDestroyCalled = false;
    // Its created hook has run, now or before it was saved, so its destroyed hook is due.
    bool m_hasEnteredWorld = false;
    bool m_didFirstIdleUpdate = false;
    bool m_instakillOverride = false;
    bool m_dragonPowerTalliedThisLoad = false;

    Ref<SceneObject> m_uiTarget;
    Action<> m_hitUICallback;
    Vec2 m_offGridSwoopTarget;
    float swoopMoveSpeed = 1;
    bool m_userDirectedOffGridSwoop = false;
    Shared<MetaCell> autoSortAnchorCellTarget;
    // Where the current drag began.
    Shared<MetaCell> lastCell;
    bool isHaveCellEmpty = false;
    std::vector<Ref<DrawnObject>> m_pushList;
    bool isInHigherOrder = false;

    TimeStamp _selectObjectTimer = TimeStamp::TimeZero();
    std::optional<TimeStamp> m_tapToSendDragonTimeStamp;
    std::optional<Timer> m_autoTapTimer;
    std::optional<Timer> m_tapRechargeTimer;
    std::optional<Timer> m_harvestTimeoutTimer;
    std::optional<Timer> m_meterTimeout;
    int m_lastHarvestTapChargeTotalForShrink = -1;
    int m_numDragonAttackers = 0;
    int m_tweenRotateThrottle = 0;
    int m_tweenBuildVFXThrottle = 0;
    float m_dynamicStrength = 0;
    bool m_hasDynamicSellValue = false;
    int m_dynamicSellValue = 0;

    int m_dragonPowerCreatedInMatch = 0;
    bool m_readyToBeDestroyedOnMatchComplete = false;
    bool m_checkedForChainReactions = false;
    std::string fogChestTimerID;

    static inline LevelReader s_levelReader = nullptr;
};
