/*
 * Holds the state of one creature together with the lists and limits that the whole population
 * shares. MonsterState says what the creature is busy with, while the work capacity and the level
 * IDs say whether it can work and where it belongs. An action begins either with an order that
 * names a target or with ChooseAnAutonomousAction, which looks for a fight, rest, building or
 * harvesting before it settles for a filler. Harvesting and building start on a target that is
 * already reserved, so reserving comes first and the Initiate call second.
 */
#pragma once

#include "game/core/data/ObjectEnums.h"
#include "game/core/play/PlayState.h"
#include "game/core/time/Timer.h"
#include "game/creatures/behaviour/Being.h"
#include "game/creatures/behaviour/DragonIntent.h"
#include "game/creatures/behaviour/MonsterStateID.h"

// Names are enough here because the header holds these types only through Ref and Shared. Code
// that uses their members includes their own headers, as Monster_Choices.cpp does for Enemy and
// MonsterDefinition.
class Component_ProgressMeter;
class DrawnObject;
class Enemy;
class MonsterDefinition;
class SaveData_Monster;

// One of the player's creatures. It fights, harvests, builds and works, by its own choice or on an order, and at home
// it sleeps when its work capacity is spent.
class Monster : public Being {
public:
    static constexpr int k_maxActiveMonsters = 16;
    static constexpr float k_userDirectedMoveSpeedMultiplier = 5.0f;
    // Rolled only at home and only while the board is too full: about one choice in three then
    // tries to relax, and the rest go on to look for work.
    static constexpr float k_relaxChanceWhenBoardTooFullOfMonsters = 0.33f;
    // A creature that is not a Builder must pass this roll each time it looks for building work,
    // so about three tries in ten go further. A Builder skips the roll.
    static constexpr float k_buildChanceForNonBuilder = 0.3f;
    // Applies to filler actions over dead ground: on average one in five wanders and four stand
    // idle. Over other ground the filler is to wander.
    static constexpr float k_wanderChanceIfOverDeadTiles = 0.2f;
    static constexpr float k_chanceOfDragonGreeting = 0.3f;
    static constexpr const char* k_dragonNameBaseLocKey = "DragonName/Name_";
    static constexpr int k_maxDragonNameIndex = 279;

    // Includes creatures inside a home, so NumMonsters counts the sleepers too.
    static inline std::vector<Ref<Monster>> Monsters;
    // Those that are not inside a home.
    static inline std::vector<Ref<Monster>> ActiveMonsters;
    // Fastest builder first.
    static inline std::vector<Ref<Monster>> BestBuilders;
    // From a creature's guid to that of the home it was saved in. Homes fill them as they load; creatures empty them.
    static inline OrderedMap<uint64_t, uint64_t> LoadingSleeperToHomeGuidMap;
    static inline OrderedMap<uint64_t, uint64_t> LoadingRelaxerToHomeGuidMap;
    // The limit is this plus the earned extra: 2 + 0 lets two creatures harvest or carry at once,
    // 2 + 1 lets three.
    static inline int s_baseNumConcurrentHarvesters = 2;
    static inline int s_earnedAdditionalConcurrentHarvesters = 0;
    static inline bool Cheat_AllAutonomyOn = true;
    // A reference to the flag in PlayState, not a copy, so a write through either name is seen
    // through both.
    static inline bool& PausedByGuide = PlayState::CreaturesPausedByGuide;

    // The whole population.
    static void SetPausedFromGuide(bool pause) { PausedByGuide = pause; }
    static int NumMonsters() { return int(Monsters.size()); }
    static int CountNumInState(MonsterStateID state);
    // Asks with zero newcomers, which tests the board as it stands.
    static bool IsBoardTooFullOfActiveMonsters() { return WouldBoardBeTooFullOfActiveMonstersWithNMore(0); }
    static bool WouldBoardBeTooFullOfActiveMonstersWithNMore(int n);
    static bool ExistHome();
    static bool AllMonstersAlseep();
    static int NumConcurrentHarvestersAllowed();
    static int GetTotalWorkCapacity();
    static int GetTotalRemainingWorkCapacity();
    static int GetTotalDragonsDiscovered();
    static int TryGetCampTotalStars();
    static void SetBestDragons(std::string& bestDragon1, std::string& bestDragon2, std::string& bestDragon3);
    static void SetHomeFocus();
    static std::string RandomStockName();
    static void ResetAllMonsterCapacity();
    static void Save_TryForceAllMonstersToIdle();
    static void Monster_SceneChangeCleanup();
    static void LevelLoadComplete();

    // Orders that pick their creature.
    static void TrySendDragonToInteractWithTarget_FromDoubleTap(Ref<DrawnObject> target);
    static void TrySendAttackerToTarget(Ref<DrawnObject> target);
    static void TrySendAllAttackersToTarget(Ref<DrawnObject> enemy);
    static void SendAllAvailableToWorkOn(Ref<DrawnObject> target);
    static Ref<Monster> FindAvailableDragon();
    static Ref<Monster> FindAvailableMonster(const std::string& name);
    // Not a plain query: the creature it returns has already been set to idle, so call it only
    // when there is work to give. The result is empty when no builder can be had.
    static Ref<Monster> GetMostEligibleBuilder();

    // Pictures that the player chose for a kind of creature, by template name.
    static void SetUploadPicDictMap(const std::string& name, const std::string& imagePath);
    static bool CheckUploadPicName(const std::string& name);
    static void LoadTextureFromLocal(const std::string& relativePath, Action<Picture> callback);

    void OnCreate() override;
    void OnStart() override;
    void Update() override;
    void MainInitialization() override;
    void DestroyDrawnObject(DeathReasonID deathReason) override;
    std::string GetDescriptionForInfoBar() override;
    bool TryClaimForMatch(Ref<DrawnObject> requester) override;
    bool IsMergeableFromDragonBookUI() override;
    void Select() override;
    void Deselect() override;
    bool UpdateDragTargetFeedback(Ref<DrawnObject> dropTarget) override;
    void DroppedOnPotentialActionObject(Ref<DrawnObject> target, bool showFeedbackTextIfAvailable) override;
    void SetToIdle() override;
    void SetToWander() override;
    void CarryAndDrop(Ref<DrawnObject> carryObject) override;
    void JustDroppedCarryItem(Ref<DrawnObject> carryItem, bool wasForcedByPlayerInteraction) override;

    Shared<MonsterDefinition> MonsterDef() const;
    Ref<Enemy> EnemyTarget() const;
    bool IsActive() const;
    // On its way to a home or inside one.
    bool InAHome() const { return MonsterState == MonsterStateID::Sleep || MonsterState == MonsterStateID::Relax; }
    // An empty level ID marks a creature without a home level; AwayFromHome and Summoned are then
    // false wherever it stands.
    bool HasAHome() const { return !m_homeLevelID.empty(); }
    bool IsHome() const;
    bool AwayFromHome() const { return HasAHome() && !IsHome(); }
    bool Summoned() const override { return AwayFromHome(); }
    bool IsFreeToBuild() const;
    bool CanInterruptToBuild() const;

    // Starting and stopping actions. The caller already holds the reservation that an action needs.
    void InitiateHarvestOnReservedObject(Ref<DrawnObject> target, AutonomyLevelID autonomyLevel);
    void InitiateBuildOnReservedObject(Ref<DrawnObject> target, AutonomyLevelID autonomyLevel);
    void InitiateWorkOnObject(Ref<DrawnObject> target, AutonomyLevelID autonomyLevel);
    // The target may also be a breakable object, since TryStartFight passes on whatever
    // GetPotentialEnemyTargets found.
    void InitiateAttackOn(Ref<DrawnObject> enemy);
    void InitiatePlayerDirectedAttackOn(Ref<DrawnObject> target);
    void DroppedOnPotentialActionObjectFromGuide(Ref<DrawnObject> target) {
        DroppedOnPotentialActionObject(target, true);
    }
    // Check the result: GetMostEligibleBuilder hands out a creature only when this returns true,
    // and otherwise tries the next one.
    bool SetToIdleIfInterruptible(bool allowForceDropOfItem);
    void ChooseAnAutonomousAction();
    bool TrySendToSleep();
    bool TrySendToRelax();

    bool HasWorkCapacityAvailable() const;
    void TryUseAWorkCapacity();
    void RefreshWorkCapacity(int bonusEnergy = 0);

    void SetActiveState(bool active);
    void ExitedHome(bool setToWander, Ref<DrawnObject> homeObject);
    void ForceSleep();
    void TryEjectFromHome();

    // Gives the creature the name that the player chose, shown at once where it is selected, and asks for the save
    // that holds it.
    void Rename(const std::string& name);

    Shared<SaveData_Monster> GetMonsterSaveDataObject();
    void InitMonsterFromSaveData(const Shared<SaveData_Monster>& record);

    // Sleep and Relax are set when the walk to a home starts, not on arrival, which is why InAHome
    // also covers creatures still on their way.
    MonsterStateID MonsterState = MonsterStateID::Idle;
    std::string FirstName;
    std::string m_homeLevelID;
    std::string m_currentLevelID;
    // At home, a value below 1 rules out new autonomous work and sends the creature to look for a
    // place to sleep. Away from home the choice of action ignores it.
    int m_workCapacityLeft = 0;
    int m_workCapacityInitial = 0;

protected:
    // No value means that no ground is barred. The harvest search compares the rectangle with grid
    // cells, so it must be in grid units, not world units.
    std::optional<Rect> GroundToKeepClear() const override;

private:
    void MonsterUpdate();
    void KeepOffTheLessonsGround();
    void MonsterUpdate_Idle();
    void MonsterUpdate_Attack();
    void MonsterUpdate_Job();
    void MonsterUpdate_SleepOrRelax();
    void BeginJob();
    void ContinueHarvest();
    void ContinueBuild();
    void ContinueWorkOn();
    float TotalHarvestSeconds() const;
    void FinishHarvest();
    // The state is the purpose of the walk, such as Sleep for a walk to a home, and not a separate
    // walking state.
    void StartWalkingTo(Ref<DrawnObject> target, MonsterStateID state, AutonomyLevelID autonomyLevel);
    // Releases whatever the current action holds; the state stays.
    void StopCurrentAction();
    void AbandonAction();
    void StopAttacking();
    void StopHarvesting();
    void StopBuilding();
    void StopWorkingOn();
    void AddSleepZZParticle();

    // True from any of these three ends the choice. They are asked in this order, and the first
    // success keeps the later ones from taking a second target.
    bool TryStartFight();
    bool TryStartBuilding();
    bool TryStartHarvesting();
    bool CanAutonomouslyAttack(Ref<DrawnObject> target) const;
    std::vector<Ref<DrawnObject>> GetPotentialEnemyTargets() const;
    Ref<DrawnObject> GetClosestEnemy(const std::vector<Ref<DrawnObject>>& targets) const;
    // Both caps count the whole population, so one creature that starts to harvest can close
    // harvesting to the others.
    static bool HarvesterCapHit();
    static bool HarvesterCapForHomeStartHit();
    bool TryFindHarvestTarget();
    bool TryFindHarvestTarget_FromList(const std::vector<Ref<DrawnObject>>& list);
    void PickFillerAction();

    bool TryAcceptWorkOrder(Ref<DrawnObject> target);
    void PlayUserDirectedFeedback();
    void SendByOrderTo(Ref<DrawnObject> target);

    // The order must hold after each insertion: GetMostEligibleBuilder takes the first match and
    // relies on it being the fastest.
    void InsertInBestBuildersList();
    void InitLevelIDs();
    void FindTemporaryHomeObject();
    void JustBorn();
    void TryShowGreeting();
    Routine Co_ShowGreeting();
    void TryAddExtraActionsOnBeingHatched();
    void TryFlyToBookButton();
    void InitMonsterFromSaveData_TryRestoreSleepingOrRelaxingState();

    static inline bool s_playedUserDirectedFeedbackThisFrame = false;
    static inline OrderedMap<std::string, std::string> m_uploadPicDict;

    DragonIntent m_userCampIntent;
    Timer m_monsterStateDelay{1.0f};
    Timer m_workOnTimer{0.5f};
    float m_harvestSecondsLeft = 0;
    Ref<Component_ProgressMeter> _meter;
    Ref<SceneObject> m_sleepyParticle;
};
