/*
 * Decides what a creature does next when nobody has given it an order, and finds a builder when
 * one is needed. The choice runs from fight to rest to work to filler, and the first step that
 * succeeds ends it. Work steps reserve their target before they start, so two creatures do not set
 * out for the same one. Population-wide counts limit how many harvest together, and homes on dead
 * land are left out of any search for rest.
 */
#include "game/creatures/behaviour/Monster.h"

#include "game/core/data/ObjectEnums.h"
#include "game/core/logging/LogUtils.h"
#include "game/core/play/PlayState.h"
#include "game/creatures/behaviour/Buildings.h"
#include "game/creatures/behaviour/MonsterDefinition.h"
#include "game/creatures/behaviour/MonsterStateID.h"
#include "game/creatures/enemies/Enemy.h"
#include "game/creatures/homes/Component_MonsterHome.h"
#include "game/presentation/effects/FloatingText.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/world/board/Board.h"
#include "game/world/definitions/CategoryID.h"
#include "game/world/globals/Globals.h"
#include "game/world/objects/DrawnObject.h"

namespace {

// In a camp this weak only one creature harvests at a time, which keeps the first lessons calm.
constexpr int k_powerOfStartingCamp = 2;

// Carriers count too, so a creature keeps its harvest slot until it has also left the DropItem
// state.
int CountHarvestersAndCarriers() {
    return Monster::CountNumInState(MonsterStateID::Harvest) + Monster::CountNumInState(MonsterStateID::DropItem);
}

// Homes on dead land cannot be entered.
std::vector<Ref<Component_MonsterHome>> HomesToGoTo() {
    if (!DrawnObject::CategoryObjects.ContainsKey(CategoryID::MonsterHouse))
        LogUtils::LogWarning("Monster could not find any Monster Homes in this level!");
    return Lists::Where(Component_MonsterHome::GetAllMonsterHomes(),
                        [](Ref<Component_MonsterHome> home) { return !home->m_drawnObject->Dead(); });
}

} // namespace

void Monster::ChooseAnAutonomousAction() {
    if (TryStartFight())
        return;
    const bool atHome = PlayState::InAHomeArea();
    // A fight is still possible with no capacity left, but work is not: the creature sleeps, or
    // takes a filler when no home will do.
    if (atHome && m_workCapacityLeft < 1) {
        if (!TrySendToSleep())
            PickFillerAction();
        return;
    }
    // The order of the tests matters, because TrySendToRelax starts the walk and so must come
    // after the roll. If no home is found, the creature goes on to look for work.
    if (atHome && IsBoardTooFullOfActiveMonsters() && Globals::Chance(k_relaxChanceWhenBoardTooFullOfMonsters) &&
        TrySendToRelax())
        return;
    // The camp switch binds creatures only in a home area; elsewhere they may work even when it is
    // off.
    const bool mayWork = PlayState::CampAutonomyOn || !atHome;
    if (!mayWork || !(TryStartBuilding() || TryStartHarvesting()))
        PickFillerAction();
}

bool Monster::TryStartFight() {
    const Ref<DrawnObject> target = GetClosestEnemy(GetPotentialEnemyTargets());
    if (target)
        InitiateAttackOn(target);
    return bool(target);
}

bool Monster::CanAutonomouslyAttack(Ref<DrawnObject> target) const {
    if (!target || !(target->IsAnEnemy() ? target->BeingIsAttackable() : target->AvailableForGeneralUse()))
        return false;
    const Vec2 offset = target->Position2D() - Position2D();
    // Reach is a square, not a circle: with a range of 3, an offset of (2.5, 2.5) is in reach at a
    // distance of about 3.5, while (3, 0) is not.
    return std::max(std::abs(offset.x), std::abs(offset.y)) < Definition->AttackInitiationRange;
}

std::vector<Ref<DrawnObject>> Monster::GetPotentialEnemyTargets() const {
    const auto canAttack = [&](Ref<DrawnObject> target) { return CanAutonomouslyAttack(target); };
    const auto enemies =
        Lists::Where(std::vector<Ref<DrawnObject>>(Enemy::Enemies.begin(), Enemy::Enemies.end()), canAttack);
    // Breakables count only when no enemy can be attacked, so a distant enemy within reach is
    // chosen over a nearer breakable.
    return enemies.empty() ? Lists::Where(LivingDragonBreakables, canAttack) : enemies;
}

Ref<DrawnObject> Monster::GetClosestEnemy(const std::vector<Ref<DrawnObject>>& targets) const {
    // The empty case must be caught first, since std::ranges::min needs at least one element.
    return targets.empty() ? nullptr : std::ranges::min(targets, {}, [&](Ref<DrawnObject> target) {
        return DistanceTo(target->Position2D());
    });
}

bool Monster::TryStartBuilding() {
    const bool willing =
        MonsterDef()->MonsterType == MonsterTypeID::Builder || Globals::Chance(k_buildChanceForNonBuilder);
    // Reserving comes last, so an unwilling creature never holds a target.
    return willing && Buildings::BuildingAvailableForWork() &&
           Buildings::TryReserveABuildTarget(this, AutonomyLevelID::Autonomous);
}

int Monster::NumConcurrentHarvestersAllowed() {
    return s_baseNumConcurrentHarvesters + s_earnedAdditionalConcurrentHarvesters;
}

bool Monster::HarvesterCapHit() {
    // Asked before this creature joins the count: with 2 allowed, two already at work refuse a
    // third.
    return CountHarvestersAndCarriers() >= NumConcurrentHarvestersAllowed();
}

bool Monster::HarvesterCapForHomeStartHit() {
    // Holds only at exactly the starting power; at any other value the general cap decides alone.
    return PlayState::InAHomeArea() && TotalDragonPower == k_powerOfStartingCamp && CountHarvestersAndCarriers() > 0;
}

bool Monster::TryStartHarvesting() {
    if (!MonsterDef()->Harvests || HarvesterCapHit() || HarvesterCapForHomeStartHit())
        return false;
    if (!Board::Instance()->BoardTooFullForBeingToHarvest())
        return TryFindHarvestTarget();
    // Reached only by a creature that harvests and is under both caps, so the text appears when
    // space is the one obstacle.
    FloatingText::CreateInfoText(ScriptLocalization::Get("Script/Info_NeedMoreSpace"), InfoTextColorID::Red, this);
    return false;
}

bool Monster::TryFindHarvestTarget() {
    // The player's wish is a preference, not a limit: the exact target comes first, then others of
    // its kind in random order, then any harvestable.
    if (m_userCampIntent.ItemsAvailableForIntent(MonsterStateID::Harvest)) {
        if (TryFindHarvestTarget_FromList({m_userCampIntent.Target}) ||
            TryFindHarvestTarget_FromList(
                Globals::RandomizedListCopy(DrawnObjectLists.Get(m_userCampIntent.TargetDef))))
            return true;
    }
    return TryFindHarvestTarget_FromList(Globals::RandomizedListCopy(Harvestables));
}

bool Monster::TryFindHarvestTarget_FromList(const std::vector<Ref<DrawnObject>>& list) {
    const std::optional<Rect> keptClear = GroundToKeepClear();
    for (const Ref<DrawnObject>& source : list) {
        // Barred ground is skipped before the reservation, because a reserved source would start
        // the harvest at once.
        if (source && keptClear && keptClear->Contains(Board::MapWorldToGrid(source->Position2D())))
            continue;
        if (source && source->TryReserveForHarvest(this, AutonomyLevelID::Autonomous)) {
            InitiateHarvestOnReservedObject(source, AutonomyLevelID::Autonomous);
            return true;
        }
    }
    return false;
}

void Monster::PickFillerAction() {
    if (IsOverDeadTile() && !Globals::Chance(k_wanderChanceIfOverDeadTiles))
        SetToIdle();
    else
        SetToWander();
}

bool Monster::TrySendToSleep() {
    Ref<Component_MonsterHome> quietest;
    float shortestWait = 0;
    for (const Ref<Component_MonsterHome>& home : HomesToGoTo()) {
        const float wait = home->GetSleepSecondsLeftForAllOccupants();
        // The first home is taken whatever its wait. With waits of 30, 10 and 10 seconds, the
        // second replaces the first and a coin flip decides between the equal two.
        if (!quietest || wait < shortestWait || (wait == shortestWait && Globals::CoinFlip())) {
            quietest = home;
            shortestWait = wait;
        }
    }
    if (quietest)
        StartWalkingTo(quietest->m_drawnObject, MonsterStateID::Sleep, AutonomyLevelID::Autonomous);
    return bool(quietest);
}

bool Monster::TrySendToRelax() {
    // Unlike sleep, relaxing ignores how long the occupants still need and picks any home on
    // living land.
    const Ref<Component_MonsterHome> home = Globals::RandomElement(HomesToGoTo());
    if (home)
        StartWalkingTo(home->m_drawnObject, MonsterStateID::Relax, AutonomyLevelID::Autonomous);
    return bool(home);
}

bool Monster::IsFreeToBuild() const {
    return Idle() && (MonsterState == MonsterStateID::Idle || MonsterState == MonsterStateID::Wander);
}

bool Monster::CanInterruptToBuild() const {
    // Wider than IsFreeToBuild: any state will do except Sleep and Relax, as long as Idle() holds.
    return Idle() && !InAHome();
}

Ref<Monster> Monster::GetMostEligibleBuilder() {
    // Two full passes, so a free builder wins over a faster one that must be interrupted: if the
    // first in the list is harvesting and the second wanders, the second is asked first.
    for (const auto isEligible : {&Monster::IsFreeToBuild, &Monster::CanInterruptToBuild})
        for (const Ref<Monster>& builder : BestBuilders)
            if (std::invoke(isEligible, *builder) && builder->SetToIdleIfInterruptible(false))
                return builder;
    return {};
}
