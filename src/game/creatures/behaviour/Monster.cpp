/*
 * Runs a creature frame by frame as a state machine: MonsterState picks the step, and the
 * sub-states inherited from Being mark how far it has come. A job goes from an Initiate method
 * through StartWalkingTo, the walk and BeginJob to a Continue method that repeats until the job
 * ends. A finished harvest leads on to carrying and dropping the item, which may in turn start a
 * build. In a home area, jobs use up m_workCapacityLeft. An action must be stopped while
 * MonsterState and m_actionTarget still describe it, since the stop methods release the target
 * from them.
 */
#include "game/creatures/behaviour/Monster.h"

#include "game/core/assets/PrefabDB.h"
#include "game/core/data/ObjectEnums.h"
#include "game/core/play/PlayState.h"
#include "game/core/random/RangeF.h"
#include "game/core/time/Timer.h"
#include "game/creatures/behaviour/Being.h"
#include "game/creatures/behaviour/MonsterAnim.h"
#include "game/creatures/behaviour/MonsterDefinition.h"
#include "game/creatures/behaviour/MonsterStateID.h"
#include "game/creatures/enemies/Component_ProjectileLauncher.h"
#include "game/creatures/enemies/Enemy.h"
#include "game/creatures/homes/Component_MonsterHome.h"
#include "game/economy/buffs/BuffImproveInfo.h"
#include "game/economy/buffs/BuffImproveManager.h"
#include "game/economy/currency/TumlinInfinityEnergy.h"
#include "game/economy/shop/Component_Constructible.h"
#include "game/goals/tutorial/MergeLesson.h"
#include "game/goals/tutorial/UI_TutorManager.h"
#include "game/level/LevelData.h"
#include "game/level/LevelManager.h"
#include "game/level/PlayLevel.h"
#include "game/presentation/motion/Component_RotatesWithMovement.h"
#include "game/services/notifications/UPushNotification.h"
#include "game/ui/text/GuiManager.h"
#include "game/world/board/Board.h"
#include "game/world/components/WorkableOn.h"
#include "game/world/fog/Component_FogArea.h"
#include "game/world/globals/Globals.h"
#include "game/world/meters/Component_ProgressMeter.h"
#include "game/world/objects/DrawnObject.h"
#include "game/world/objects/EarlyGame.h"
#include "game/world/templates/ObjectTemplates.h"

// Before the first level is won, the creatures of a camp whose goals have come in soon tire: a nudge toward it.
AT_START_UP((Component_FogArea::OnHomeAreaOpenedByTap.Add([](FogGroupID group) {
    Shared<LevelData> firstLevel;
    if (group == FogGroupID::C && LevelManager::TryGetNormalLevelLevelData(1, firstLevel) &&
        !firstLevel->EverCompleted())
        for (const Ref<Monster>& monster : Monster::Monsters)
            monster->m_workCapacityLeft = 1;
}),
             true));
// Creatures stand still while the board is sorted.
AT_START_UP((Globals::OnAutoSorting.Add(&Monster::SetPausedFromGuide), true));
AT_START_UP(ObjectTemplates::RegisterKind(
    "creature",
    [](SceneObject& self) -> Ref<DrawnObject> {
        const Ref<Monster> monster = self.AddComponent<Monster>();
        self.AddComponent<Component_RotatesWithMovement>();
        return monster;
    },
    true));

namespace {

using UseState = BeingSubState_UseObjectStateID;

constexpr RangeF k_idleTimeRange{2.5f, 5.5f};
constexpr RangeF k_idleTimeRangeJustHarvested{0.5f, 1.5f};
// Seconds of a site's build timer that one second of work is worth, before buffs and the creature's own multiplier.
constexpr float k_baseBuildRate = 51;

float BuffValue(BuffImproveID buff) {
    return BuffImproveManager::Instance()->GetBuffValue(buff);
}

// The cells of a merge lesson that shows its pieces, or the ground that a lesson lights for a tap, such as the coin's,
// in grid units, with a margin for a creature's body: while it shows, what the lesson points at stands in clear view,
// with no creature in front of it.
std::optional<Rect> LessonsGround() {
    constexpr float kBodyMargin = 0.3f;
    const Ref<UI_TutorManager> tutor = UI_TutorManager::Instance();
    if (!tutor || !tutor->IsTutoring() || !tutor->IsCurrentRunningShowWorldMaskStep())
        return std::nullopt;
    const std::optional<MergeLesson> lesson = MergeLesson::Running();
    if (!lesson) {
        const std::optional<Rect> lit = tutor->GroundLitForATap();
        if (!lit)
            return std::nullopt;
        return Rect{lit->min - Vec2(kBodyMargin, kBodyMargin), lit->max + Vec2(kBodyMargin, kBodyMargin)};
    }
    // A cell counts here by its lower corner, so the upper bound below gets 1 more to cover the
    // last cell whole. Cells (2, 3) and (4, 3) with the drop cell (3, 3) give x from 1.7 to 5.3
    // and y from 2.7 to 4.3.
    Rect ground{lesson->dropCell.ToVector2(), lesson->dropCell.ToVector2()};
    for (const IntVector2 cell : lesson->cells)
        ground = ground.Union({cell.ToVector2(), cell.ToVector2()});
    return Rect{ground.min - Vec2(kBodyMargin, kBodyMargin), ground.max + Vec2(1 + kBodyMargin, 1 + kBodyMargin)};
}

bool OnGround(const std::optional<Rect>& ground, Ref<DrawnObject> object) {
    return ground && object && ground->Contains(Board::MapWorldToGrid(object->Position2D()));
}

} // namespace

void Monster::OnCreate() {
    Being::OnCreate();
    // Replaces the base's wait of 1.5 to 3 seconds. The same timer also paces the pause before a
    // stroll and before a carried item is taken to a cell.
    m_idleTimer = Timer(k_idleTimeRange);
}

Shared<MonsterDefinition> Monster::MonsterDef() const {
    return Definition.As<MonsterDefinition>();
}

Ref<Enemy> Monster::EnemyTarget() const {
    return m_actionTarget.As<Enemy>();
}

void Monster::Update() {
    Being::Update();
    if (m_initialized && Idle() && !PausedByGuide && PlayLevel::ActiveLevel() && !PlayState::IsSimulationPaused()) {
        // Runs before the state's own step, so a creature that is turned away takes its first step
        // off the ground in the same frame.
        KeepOffTheLessonsGround();
        MonsterUpdate();
    }
}

std::optional<Rect> Monster::GroundToKeepClear() const {
    return LessonsGround();
}

// A creature on a lesson's ground, or bound for it, leaves it by itself; one the player sends there goes.
void Monster::KeepOffTheLessonsGround() {
    // A carrier is left out because the drop step itself turns down places on the ground kept
    // clear.
    if (AutonomyLevel == AutonomyLevelID::UserDirected || InAHome() || MonsterState == MonsterStateID::DropItem ||
        MonsterState == MonsterStateID::Attack)
        return;
    const std::optional<Rect> ground = LessonsGround();
    if (!ground)
        return;
    const bool wandering = MonsterState == MonsterStateID::Wander;
    const bool atWork = MonsterState == MonsterStateID::Harvest || MonsterState == MonsterStateID::Build ||
                        MonsterState == MonsterStateID::WorkOn;
    // Without this exception, a creature walking off the ground would be given a new destination
    // on every frame until it was out.
    const bool leaving =
        wandering && BeingSubState_DropItemState == BeingSubState_DropItemID::EnRoute && !WandersTo(*ground);
    // Three cases send it away: it stands there and is not leaving, its job's target stands there,
    // or its stroll ends on or crosses the ground.
    if ((OnGround(ground, this) && !leaving) || (atWork && OnGround(ground, m_actionTarget)) ||
        (wandering && (WandersTo(*ground) || WandersAcross(*ground)))) {
        // The order matters. AbandonAction needs the old state and target to release a
        // reservation, and SetToWander puts the sub-state back to pausing, so the destination is
        // picked last and the creature sets off without a pause.
        AbandonAction();
        SetToWander();
        PickWanderDestination(false);
    }
}

void Monster::MonsterUpdate() {
    s_playedUserDirectedFeedbackThisFrame = false;
    switch (MonsterState) {
    case MonsterStateID::Idle: return MonsterUpdate_Idle();
    case MonsterStateID::Attack: return MonsterUpdate_Attack();
    case MonsterStateID::Harvest:
    case MonsterStateID::Build:
    case MonsterStateID::WorkOn: return MonsterUpdate_Job();
    case MonsterStateID::DropItem: return BeingUpdate_DropItem();
    case MonsterStateID::Wander: return BeingUpdate_Wander();
    case MonsterStateID::Sleep:
    case MonsterStateID::Relax: return MonsterUpdate_SleepOrRelax();
    }
}

void Monster::MonsterUpdate_Idle() {
    if (!Cheat_AllAutonomyOn)
        return;
    // The wait runs on while the creature is selected or highlighted; only the choice of an action
    // is held back.
    m_idleTimer.Update(Time::Delta());
    if (m_idleTimer.Done() && !Selected() && !Highlighted())
        ChooseAnAutonomousAction();
}

void Monster::MonsterUpdate_Attack() {
    if (BadActionTarget()) {
        AbandonAction();
    } else if (BeingSubstate_InBattleState == BeingSubstate_InBattleID::GetIntoPosition) {
        BeingUpdate_Attack_GetIntoPosition(BeingDef()->FastSpeed);
    } else if (BeingSubstate_InBattleState == BeingSubstate_InBattleID::JustArrivedAtTarget) {
        // This sub-state lasts a single frame, so the target is told once per approach that an
        // attack began. StopAttacking sends the matching end.
        m_actionTarget->Attackers_DragonStartedAttacking();
        BeingSubstate_InBattleState = BeingSubstate_InBattleID::Attacking;
    } else {
        MaintainAttackPosition(BeingDef()->FastSpeed);
    }
}

// Harvesting, building and working on a monument: walk there, begin, then carry on until done or disturbed.
void Monster::MonsterUpdate_Job() {
    const bool atWork = BeingSubState_UseObjectState == UseState::UsingObject;
    // The target is checked first because everything after it reads m_actionTarget. Selecting the
    // target disturbs only work that has begun, not the walk to it.
    if (BadActionTarget() || (atWork && m_actionTarget->Selected()))
        AbandonAction();
    else if (BeingSubState_UseObjectState == UseState::EnRoute)
        Update_EnRoute(BeingDef()->WalkSpeed *
                       (AutonomyLevel == AutonomyLevelID::UserDirected ? k_userDirectedMoveSpeedMultiplier : 1));
    else if (!atWork)
        BeginJob();
    else if (MonsterState == MonsterStateID::Harvest)
        ContinueHarvest();
    else if (MonsterState == MonsterStateID::Build)
        ContinueBuild();
    else
        ContinueWorkOn();
}

// Building and monument work spend a unit of capacity here, at the start. A harvest spends its
// unit in FinishHarvest, and only if it yields an item.
void Monster::BeginJob() {
    BeingSubState_UseObjectState = UseState::UsingObject;
    if (MonsterState == MonsterStateID::Harvest) {
        m_harvestSecondsLeft = TotalHarvestSeconds();
        _meter = AttachProgressBar("Kivo/InWorld/WorldUI_Slider_Harvest");
        _meter->KeepClearOfTheHud();
        _meter->SetFill(0);
        MonsterAnim::PlayHarvest(this);
        return;
    }
    if (MonsterState == MonsterStateID::WorkOn && !m_actionTarget->WorkableComponent) {
        GuiManager::ErrorMessage("Dragon is trying to Work On an object that has now WorkableOn component: " +
                                 m_actionTarget->ObjectName());
        AbandonAction();
        return;
    }
    MonsterAnim::PlayBuild(this);
    TryUseAWorkCapacity();
    m_workOnTimer.Reset();
}

// The buff is a fraction added to 1: 30 seconds with a buff of 0.5 and a multiplier of 1 take 30 /
// 1.5 = 20 seconds.
float Monster::TotalHarvestSeconds() const {
    return m_actionTarget->Definition->HarvestSeconds /
           ((1 + BuffValue(BuffImproveID::Dragon_Collection_Speed)) * MonsterDef()->HarvestSpeedMultiplier);
}

void Monster::ContinueHarvest() {
    // The seconds left were fixed in BeginJob. With 12 of 20 left, the bar stands at 1 - 12 / 20 =
    // 0.4. An infinite time never runs out, and infinity divided by infinity is not a number, so
    // the bar is then left alone.
    m_harvestSecondsLeft -= Time::Delta();
    if (m_harvestSecondsLeft <= 0)
        FinishHarvest();
    else if (_meter && std::isfinite(m_harvestSecondsLeft))
        _meter->SetFill(1 - m_harvestSecondsLeft / TotalHarvestSeconds());
}

void Monster::FinishHarvest() {
    DetachProgressBar();
    // The item is taken before StopHarvesting, which releases the target and empties
    // m_actionTarget. That in turn comes before CarryAndDrop, because once the state is DropItem,
    // StopCurrentAction would no longer release the harvest reservation.
    const Ref<DrawnObject> item = m_actionTarget->Harvest();
    StopHarvesting();
    if (!item) {
        SetToIdle();
        return;
    }
    CarryAndDrop(item);
    TryUseAWorkCapacity();
}

void Monster::ContinueBuild() {
    const Ref<Component_Constructible> site = m_actionTarget->Constructible;
    // Here the buff is added to the base rate, not applied as a fraction: a buff of 9 and a
    // multiplier of 1.5 make one second of work worth (51 + 9) * 1.5 = 90.
    if (site)
        site->AddProgress(Time::Delta() * (k_baseBuildRate + BuffValue(BuffImproveID::Dragon_Build_Speed)) *
                          MonsterDef()->BuildSpeedMultiplier);
    if (!site || site->Done)
        AbandonAction();
}

void Monster::ContinueWorkOn() {
    const Ref<WorkableOn> work = m_actionTarget->WorkableComponent;
    if (!work) {
        AbandonAction();
        return;
    }
    m_workOnTimer.Update(Time::Delta());
    // One full run of the timer adds up to VisibleLevel: at level 3 with a timer of 2 seconds,
    // each second adds 1.5.
    work->AddWorkProgress(Time::Delta() / m_workOnTimer.OriginalTime() * Definition->VisibleLevel);
    if (m_workOnTimer.Going())
        return;
    // Each round is paid for when it starts, so a creature with no capacity left still finishes
    // the round it is in and leaves only at its end.
    if (m_workCapacityLeft <= 0) {
        AbandonAction();
        return;
    }
    m_workOnTimer.Reset();
    TryUseAWorkCapacity();
}

void Monster::MonsterUpdate_SleepOrRelax() {
    // Picking the creature up, or losing the home, cancels the trip. The animation is stopped only
    // in the sub-state in which it plays. This check also guards the later uses of m_actionTarget.
    if (BadActionTarget() || Selected() || Highlighted()) {
        if (BeingSubState_UseObjectState == UseState::StartUsingObject)
            MonsterAnim::StopGoInside(this);
        SetToIdle();
        return;
    }
    const bool sleeps = MonsterState == MonsterStateID::Sleep;
    if (BeingSubState_UseObjectState == UseState::EnRoute) {
        Update_EnRoute(BeingDef()->WalkSpeed * (1 + BuffValue(BuffImproveID::Dragon_Move_Speed)));
    } else if (BeingSubState_UseObjectState == UseState::JustArrivedAtObject) {
        // A creature that came to relax goes in only when too many are active on the board, and
        // otherwise turns idle at the door. One that came to sleep goes in regardless.
        if (!sleeps && !IsBoardTooFullOfActiveMonsters()) {
            SetToIdle();
            return;
        }
        m_monsterStateDelay.Set(MonsterAnim::k_PlayGoInside_AnimTime);
        BeingSubState_UseObjectState = UseState::StartUsingObject;
        MonsterAnim::PlayGoInside(this, m_actionTarget->Home());
    } else if (BeingSubState_UseObjectState == UseState::StartUsingObject) {
        m_monsterStateDelay.Update(Time::Delta());
        if (m_monsterStateDelay.Going())
            return;
        // Set after the animation's time has passed, so that EnterHome is called once; no branch
        // here acts on UsingObject.
        BeingSubState_UseObjectState = UseState::UsingObject;
        m_actionTarget->Home()->EnterHome(this, sleeps ? HomeEnterReasonID::Sleep : HomeEnterReasonID::Relax, false);
        UPushNotification::Instance()->SendPushMonsterWakeUP();
    }
}

// Overwrites the target without stopping an action under way, so a creature at work must be
// stopped first or its old target stays reserved. Only an order from the player is kept as the
// intent; the creature's own choices leave that as it was.
void Monster::StartWalkingTo(Ref<DrawnObject> target, MonsterStateID state, AutonomyLevelID autonomyLevel) {
    m_actionTarget = target;
    MonsterState = state;
    BeingSubState_UseObjectState = UseState::EnRoute;
    AutonomyLevel = autonomyLevel;
    if (autonomyLevel == AutonomyLevelID::UserDirected)
        m_userCampIntent.Set(target, state);
}

void Monster::InitiateHarvestOnReservedObject(Ref<DrawnObject> target, AutonomyLevelID autonomyLevel) {
    StartWalkingTo(target, MonsterStateID::Harvest, autonomyLevel);
}

void Monster::InitiateBuildOnReservedObject(Ref<DrawnObject> target, AutonomyLevelID autonomyLevel) {
    StartWalkingTo(target, MonsterStateID::Build, autonomyLevel);
}

void Monster::InitiateWorkOnObject(Ref<DrawnObject> target, AutonomyLevelID autonomyLevel) {
    StartWalkingTo(target, MonsterStateID::WorkOn, autonomyLevel);
}

void Monster::InitiateAttackOn(Ref<DrawnObject> enemy) {
    SetFlipTarget(enemy);
    MonsterState = MonsterStateID::Attack;
    BeingSubstate_InBattleState = BeingSubstate_InBattleID::GetIntoPosition;
    m_actionTarget = enemy;
    if (m_projectileLauncher)
        m_projectileLauncher->StartShootingAt(enemy);
    // Comes after m_actionTarget is set, because the choice tests whether the position beside that
    // target lies within the board.
    ChooseDesiredAttackPosition();
}

// States without a branch need no release here. A carried item stays in the creature's hold.
void Monster::StopCurrentAction() {
    if (MonsterState == MonsterStateID::Attack)
        StopAttacking();
    else if (MonsterState == MonsterStateID::Harvest)
        StopHarvesting();
    else if (MonsterState == MonsterStateID::Build)
        StopBuilding();
    else if (MonsterState == MonsterStateID::WorkOn)
        StopWorkingOn();
}

void Monster::AbandonAction() {
    StopCurrentAction();
    SetToIdle();
}

void Monster::StopAttacking() {
    // Only the Attacking sub-state has reported a start, so only it reports an end. The target is
    // not emptied here, because the launcher still needs it; SetToIdle does that.
    if (m_actionTarget && BeingSubstate_InBattleState == BeingSubstate_InBattleID::Attacking)
        m_actionTarget->Attackers_DragonFinishedAttacking();
    ClearFlipTarget();
    if (m_projectileLauncher)
        m_projectileLauncher->StopShootingAt(m_actionTarget);
}

void Monster::StopHarvesting() {
    MonsterAnim::StopHarvest(this);
    if (m_actionTarget)
        std::exchange(m_actionTarget, {})->ReleaseFromHarvestReservation(this);
}

void Monster::StopBuilding() {
    MonsterAnim::StopBuild(this);
    if (m_actionTarget)
        std::exchange(m_actionTarget, {})->ReleaseFromUse(this);
}

void Monster::StopWorkingOn() {
    MonsterAnim::StopBuild(this);
    // Work on a monument takes no reservation in InitiateWorkOnObject, so there is none to give
    // back.
    m_actionTarget = {};
}

// Drops the target without releasing it. For a creature at work, AbandonAction is the way to idle.
void Monster::SetToIdle() {
    Being::SetToIdle();
    MonsterState = MonsterStateID::Idle;
    AutonomyLevel = AutonomyLevelID::Autonomous;
}

void Monster::SetToWander() {
    Being::SetToWander();
    // Set after the base call, which goes through the virtual SetToIdle and so leaves the state at
    // Idle.
    MonsterState = MonsterStateID::Wander;
}

void Monster::CarryAndDrop(Ref<DrawnObject> carryObject) {
    MonsterState = MonsterStateID::DropItem;
    BeingSubState_UseObjectState = UseState::NONE;
    Being::CarryAndDrop(carryObject);
    // The base call resets the idle timer, so this shorter wait has to be set after it or it would
    // be lost.
    m_idleTimer.TimeTravelTo(k_idleTimeRangeJustHarvested.Random());
}

void Monster::JustDroppedCarryItem(Ref<DrawnObject> carryItem, bool wasForcedByPlayerInteraction) {
    // A forced drop starts no build, since the creature was interrupted to be free for something
    // else. The reservation is tried last, so it is taken only when the build follows.
    if (!wasForcedByPlayerInteraction && carryItem->Constructible && carryItem->TryReserveForBuild(this))
        InitiateBuildOnReservedObject(carryItem, AutonomyLevelID::Autonomous);
}

// False means the creature goes on as it was: it is in a home, or it carries an item that may not
// or cannot be put down. When the item went into an orb the state is still DropItem, and
// AbandonAction is what ends it.
bool Monster::SetToIdleIfInterruptible(bool allowForceDropOfItem) {
    if (InAHome())
        return false;
    if (MonsterState == MonsterStateID::DropItem && !(allowForceDropOfItem && TryForceDropCarriedItem(false)))
        return false;
    AbandonAction();
    return true;
}

bool Monster::HasWorkCapacityAvailable() const {
    // Outside a home area capacity is not spent, so even a creature with none left may work.
    return m_workCapacityLeft > 0 || !PlayState::InAHomeArea();
}

void Monster::TryUseAWorkCapacity() {
    // A new camp's lessons need their creatures awake. Its first nap, the last lesson, comes with the camp's goals.
    const bool lessonsLeft =
        EarlyGame::IsInCampBefore(FogGroupID::C) && UI_TutorManager::GetTutorState(TutorStep::Tip_HomeLevelGoal);
    const int lastUnit = lessonsLeft ? 1 : 0;
    if (PlayState::InAHomeArea() && ExistHome() && !TumlinInfinityEnergy::Instance()->IsInInfinity())
        m_workCapacityLeft = std::max(m_workCapacityLeft - 1, std::min(lastUnit, m_workCapacityLeft));
    if (m_workCapacityLeft == 0)
        AddSleepZZParticle();
}

void Monster::RefreshWorkCapacity(int bonusEnergy) {
    m_workCapacityLeft = m_workCapacityInitial = MonsterDef()->WorkCapacity + bonusEnergy;
    // Emptying the field lets AddSleepZZParticle make a new particle the next time capacity runs
    // out.
    Destroy(std::exchange(m_sleepyParticle, {}));
}

void Monster::AddSleepZZParticle() {
    if (m_sleepyParticle)
        return;
    const Ref<SceneObject> anchor = LocalPositionAnimTarget();
    m_sleepyParticle = PrefabDB::InstantiatePrefab("ParticleRoot_Zzz_Monster", anchor);
    // Placed halfway between the anchor and the top of the colliders: a top at 5 and an anchor at
    // 3 put it 1 above the anchor.
    if (m_sleepyParticle)
        m_sleepyParticle->SetLocalPosition(
            {0, (Globals::GetTotalColliderBounds(Object()).Max().y - anchor->Position().y) / 2});
}

bool Monster::IsActive() const {
    return Lists::Contains(ActiveMonsters, this);
}

// Keeps the scene object and the ActiveMonsters list in step. IsActive reads only the list, so
// switching the root directly would leave its answer out of date.
void Monster::SetActiveState(bool active) {
    Root()->SetActive(active);
    if (active)
        Lists::AddUnique(ActiveMonsters, this);
    else
        Lists::Remove(ActiveMonsters, this);
}

void Monster::ExitedHome(bool setToWander, Ref<DrawnObject> homeObject) {
    // Later strolls in a home area are mostly drawn around this object, and turning idle does not
    // clear it.
    m_beingHomeObject = homeObject;
    if (setToWander)
        SetToWander();
    else
        SetToIdle();
}

// A creature inside a home that relaxes there becomes a sleeper on the spot, without leaving. One
// that is not among the relaxers is left alone. Outside, it must first be interruptible, and a
// carried item may be put down for that.
void Monster::ForceSleep() {
    if (!HomeCurrentlyInside) {
        if (InAHome() || SetToIdleIfInterruptible(true))
            TrySendToSleep();
    } else if (Lists::Remove(HomeCurrentlyInside->Relaxers, this)) {
        HomeCurrentlyInside->Sleepers.push_back(this);
        MonsterState = MonsterStateID::Sleep;
    }
}

void Monster::TryEjectFromHome() {
    if (HomeCurrentlyInside)
        HomeCurrentlyInside->ForceDragonOutOfHome(this, false, false);
}
