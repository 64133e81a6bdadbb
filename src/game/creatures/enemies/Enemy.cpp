/*
 * Drives enemies through a state machine that Update advances one step per frame. After spawning
 * or idling, ChooseAction picks either a harmful action, breaking an object or killing a land
 * tile, or a harmless one, wandering or idling. A harmful action sets EnemyState and a substate of
 * its own and finishes through EndEvilAction, which releases what the action holds before going
 * idle. The shared Enemies list gains an enemy in MainInitialization and loses it in
 * DestroyDrawnObject, and the static searches work on that list.
 */
#include "game/creatures/enemies/Enemy.h"

#include "game/core/data/ObjectEnums.h"
#include "game/core/play/PlayState.h"
#include "game/core/random/RangeF.h"
#include "game/core/time/Timer.h"
#include "game/creatures/behaviour/Being.h"
#include "game/creatures/behaviour/Monster.h"
#include "game/creatures/behaviour/Shouts.h"
#include "game/creatures/enemies/EnemyDefinition.h"
#include "game/goals/level/GoalManager.h"
#include "game/level/PlayLevel.h"
#include "game/presentation/audio/AudioBundle.h"
#include "game/presentation/audio/AudioManager.h"
#include "game/presentation/effects/ParticleManager.h"
#include "game/presentation/motion/Component_RotatesWithMovement.h"
#include "game/ui/text/GuiManager.h"
#include "game/world/board/Board.h"
#include "game/world/board/Cell.h"
#include "game/world/globals/Globals.h"
#include "game/world/objects/DrawnObject.h"
#include "game/world/templates/ObjectTemplates.h"

AT_START_UP(ObjectTemplates::RegisterKind(
    "enemy",
    [](SceneObject& self) -> Ref<DrawnObject> {
        const Ref<Enemy> enemy = self.AddComponent<Enemy>();
        self.AddComponent<Component_RotatesWithMovement>();
        return enemy;
    },
    true));
// The eyes are handed to the Enemy component, which must already be on the object, and stay hidden
// until a harmful action starts.
AT_START_UP(ObjectTemplates::RegisterPartRole("eyes", [](SceneObject& self, Ref<SceneObject> part) {
    self.GetComponent<Enemy>()->m_EyesEvil = part;
    part->SetActive(false);
}));

namespace {

constexpr RangeF k_scaleVariation{0.8f, 1.2f};
constexpr float k_chanceOfAppearShout = 0.2f;
constexpr float k_chanceOfLaugh = 0.33f;

} // namespace

int Enemy::CountNumInState(EnemyStateID enemyState) {
    return Lists::CountIf(Enemies, [&](Ref<Enemy> enemy) { return enemy->EnemyState == enemyState; });
}

Ref<Enemy> Enemy::GetEnemyWithLeastLife() {
    const auto killable =
        Lists::Where(Enemies, [](Ref<Enemy> enemy) { return !enemy->Killed && enemy->IsInAKillableState(); });
    // The minimum of an empty range is undefined, hence the check. When several enemies share the
    // lowest HP, the one earliest in the list is returned.
    return killable.empty() ? nullptr : std::ranges::min(killable, {}, [](Ref<Enemy> enemy) { return enemy->HP; });
}

void Enemy::TryForceAllEnemiesToIdle() {
    // Carried items may be forced down but not destroyed. Enemies that refuse are left as they
    // are.
    for (const Ref<Enemy>& enemy : Enemies)
        enemy->SetToIdleIfInterruptible(true, false);
}

Shared<EnemyDefinition> Enemy::EnemyDef() const {
    return Definition.As<EnemyDefinition>();
}

void Enemy::OnCreate() {
    Being::OnCreate();
    const float factor = k_scaleVariation.Random();
    // Width and height share one factor, so the proportions hold. A scale of 1, 1, 1 with a factor
    // of 0.9 becomes 0.9, 0.9, 1. Both stored scales take the new size, so it counts as this
    // enemy's normal one.
    m_restingScale = m_originalScale = Object()->LocalScale().Scaled({factor, factor, 1});
    Object()->SetLocalScale(m_restingScale);
}

void Enemy::OnStart() {
    Being::OnStart();
    MainInitialization();
}

void Enemy::MainInitialization() {
    // Keeps a repeated call from entering the same enemy in the list twice.
    if (m_initialized)
        return;
    Being::MainInitialization();
    // Icons, destroyed objects and enemies outside an active level stay off the list, so counts
    // and searches pass over them.
    if (IsIcon || m_destroyedProperly || !PlayLevel::ActiveLevel())
        return;
    m_idleTimer = Timer(EnemyDef()->IdleTimeRange);
    Enemies.push_back(this);
}

void Enemy::SpawnInit() {
    EnemyState = EnemyStateID::Spawning;
    m_spawnTimer.Reset();
}

void Enemy::Update() {
    Being::Update();
    // The spawn and idle timers advance in EnemyUpdate, so they stand still during a pause or
    // while Idle() is false.
    if (Idle() && PlayLevel::ActiveLevel() && !PlayState::IsSimulationPaused())
        EnemyUpdate();
}

void Enemy::EnemyUpdate() {
    switch (EnemyState) {
    case EnemyStateID::Idle:
        m_idleTimer.Update(Time::Delta());
        if (m_idleTimer.Done())
            ChooseAction();
        break;
    case EnemyStateID::Spawning:
        m_spawnTimer.Update(Time::Delta());
        if (m_spawnTimer.Going())
            break;
        // When the spawn timer runs out there is a one in five chance of a shout. The first action
        // is then chosen at once, with no idle wait before it.
        if (Globals::DecorChance(k_chanceOfAppearShout))
            Shouts::Shout(ShoutCategoryID::EnemyAppear, ShoutPrefabID::FloatingTextPro_ShoutRed, this);
        ChooseAction();
        break;
    case EnemyStateID::DropItem: return BeingUpdate_DropItem();
    case EnemyStateID::Wander: return BeingUpdate_Wander();
    case EnemyStateID::KillTile: return UpdateKillingTile();
    case EnemyStateID::BreakSomething: return UpdateBreaking();
    // TryInitiateEvilAction starts nothing for this state, so there is nothing to advance.
    case EnemyStateID::StealSomething: break;
    }
}

void Enemy::ChooseAction() {
    // The tests run in order: home areas rule out harm, then the chance is rolled, and just then
    // is an action attempted. If any step fails the enemy turns to a harmless action, and the eyes
    // light up once something has really started.
    if (!PlayState::InAHomeArea() && Globals::Chance(EnemyDef()->Chance_EvilAction) && TryTakeEvilAction())
        ShowEvilEyes(true);
    else
        TakeBenignAction();
}

void Enemy::TakeBenignAction() {
    // Over dead land the enemy idles unless the wander chance succeeds; elsewhere it always
    // wanders.
    if (IsOverDeadTile() && !Globals::Chance(k_wanderChanceIfOverDeadTiles))
        SetToIdle();
    else
        SetToWander();
}

bool Enemy::TryTakeEvilAction() {
    const EnemyDefinition& definition = *EnemyDef();
    // In event areas tiles are spared unless more than the set number of cells are alive and at
    // least one monster is active.
    const bool mayKillTiles = !PlayState::InAnEventArea() || (Lists::Count(Board::Instance()->LivingCells) >
                                                                  k_LIVING_CELLS_NEEDED_TO_KILL_IN_EVENT_LEVEL &&
                                                              !Monster::ActiveMonsters.empty());
    OrderedMap<EnemyStateID, float> bag;
    if (definition.Steals)
        bag.Set(EnemyStateID::StealSomething, definition.Weight_Steal);
    if (definition.Breaks)
        bag.Set(EnemyStateID::BreakSomething, definition.Weight_Break);
    if (definition.KillsTiles && mayKillTiles)
        bag.Set(EnemyStateID::KillTile, definition.Weight_KillTile);
    // Draws by weight without putting failures back, so the loop ends after three attempts at
    // most. With weights 3 for breaking and 1 for tiles, breaking is tried first three times in
    // four; if it cannot start, the tile is tried next.
    while (!bag.empty()) {
        const EnemyStateID action = Globals::RandomElementWeighted(bag);
        if (TryInitiateEvilAction(action))
            return true;
        bag.Remove(action);
    }
    return false;
}

// No enemy knows how to steal.
bool Enemy::TryInitiateEvilAction(EnemyStateID action) {
    const bool started = (action == EnemyStateID::KillTile && TryStartKillingTile()) ||
                         (action == EnemyStateID::BreakSomething && TryStartBreaking());
    if (started)
        MaybeLaugh();
    return started;
}

void Enemy::MaybeLaugh() {
    if (Globals::DecorChance(k_chanceOfLaugh))
        AudioManager::PlayAt(AudioManager::SFX_Bundle_EnemyLaugh, BundlePlayTypeID::Random, Root());
}

bool Enemy::TryStartBreaking() {
    // Breaking is done by shooting, so an enemy without a launcher cannot do it.
    if (!m_projectileLauncher || Board::Instance()->BoardTooFullForBeingToMakeNewObjects())
        return false;
    // Candidates must still exist, be free for use and be no higher than the level limit. With a
    // limit of 3, an object of level 3 qualifies and one of level 4 does not.
    m_actionTarget = Globals::RandomElement(Lists::Where(EnemyBreakables, [&](Ref<DrawnObject> object) {
        return object && object->AvailableForGeneralUse() &&
               object->Definition->ItemLevel <= EnemyDef()->Break_UpToLevel;
    }));
    if (!m_actionTarget)
        return false;
    EnemyState = EnemyStateID::BreakSomething;
    BeingSubstate_InBattleState = BeingSubstate_InBattleID::GetIntoPosition;
    ChooseDesiredAttackPosition();
    // The launcher runs on its own Update and may fire while the enemy is still moving into
    // position. CleanUpEvilAction takes the target off its list again.
    m_projectileLauncher->StartShootingAt(m_actionTarget);
    return true;
}

void Enemy::UpdateBreaking() {
    if (BadActionTarget()) {
        EndEvilAction();
    } else if (BeingSubstate_InBattleState == BeingSubstate_InBattleID::GetIntoPosition) {
        BeingUpdate_Attack_GetIntoPosition(EnemyDef()->FastSpeed);
    } else if (BeingSubstate_InBattleState == BeingSubstate_InBattleID::JustArrivedAtTarget) {
        // The claim is made on arrival, and its result is stored before the board is checked
        // again. If the board has filled up meanwhile, EndEvilAction can then see the claim and
        // release it.
        m_holdsTarget = m_actionTarget->TryClaimForEnemyAction();
        if (!m_holdsTarget || Board::Instance()->BoardTooFullForBeingToMakeNewObjects()) {
            EndEvilAction();
            return;
        }
        m_usageTimer.Set(EnemyDef()->SecondsToAttackForRange);
        SetFlipTarget(m_actionTarget);
        BeingSubstate_InBattleState = BeingSubstate_InBattleID::Attacking;
    } else {
        // The damage comes from the launcher's projectiles; here the enemy just waits until its
        // time is up or the target is killed.
        m_usageTimer.Update(Time::Delta());
        if (m_usageTimer.Done() || m_actionTarget->Killed)
            EndEvilAction();
    }
}

bool Enemy::TryStartKillingTile() {
    m_targetCell = Globals::RandomElement(Board::Instance()->LivingCells);
    if (!m_targetCell)
        return false;
    EnemyState = EnemyStateID::KillTile;
    BeingSubState_InteractingWithCellState = BeingSubState_InteractWithCellID::EnRoute;
    return true;
}

void Enemy::UpdateKillingTile() {
    const EnemyDefinition& definition = *EnemyDef();
    // Checked on each update, because the cell may die on the way or from this enemy's own work,
    // and both end the action.
    if (m_targetCell->Dead()) {
        EndEvilAction();
    } else if (BeingSubState_InteractingWithCellState == BeingSubState_InteractWithCellID::EnRoute) {
        Update_InteractWithCell_EnRoute(definition.AttackObjectRange, definition.FastSpeed);
    } else if (BeingSubState_InteractingWithCellState == BeingSubState_InteractWithCellID::JustArrived) {
        // The substate moves on right away, so the effects and sounds below start once per visit.
        BeingSubState_InteractingWithCellState = BeingSubState_InteractWithCellID::Interacting;
        ParticleManager::AddLoopedParticlesTo(definition.ChannelSpellPrefabEffectName,
                                              m_projectileLauncher ? m_projectileLauncher->Object() : Object(),
                                              GUID_String());
        AudioManager::PlayAt(AudioManager::SFX_Bundle_EnemyChamberDarkMagic, BundlePlayTypeID::Random, Object());
        m_darkMagicAudioLoopID = AudioManager::LoopAt(AudioManager::SFX_EnemyChannelMagic_LOOP, Object());
    } else {
        // Adds the share of the full time that this frame covers. With KillTile_Seconds at 4, a
        // frame of 0.02 seconds adds 0.005, so 200 such frames add up to 1.
        m_targetCell->AddDeadeningProgress(Time::Delta() / definition.KillTile_Seconds, definition.KillTile_UpToLevel);
    }
}

// Chooses what to release by EnemyState, so it must run before the state is changed. In a state
// other than these two it does nothing, which makes it fit to call on any destruction.
void Enemy::CleanUpEvilAction() {
    if (EnemyState == EnemyStateID::KillTile) {
        ParticleManager::RemoveLoopedParticlesFrom(EnemyDef()->ChannelSpellPrefabEffectName, Object(), GUID_String());
        // An ID of -1 means that no loop is playing, as when the enemy never reached the cell.
        // Resetting it here prevents a second stop.
        if (m_darkMagicAudioLoopID >= 0)
            AudioManager::StopLoop(std::exchange(m_darkMagicAudioLoopID, -1));
    } else if (EnemyState == EnemyStateID::BreakSomething) {
        ClearFlipTarget();
        m_projectileLauncher->StopShootingAt(m_actionTarget);
        // The flag is cleared even if the target is gone, so an old claim cannot carry over to the
        // next one.
        if (std::exchange(m_holdsTarget, false) && m_actionTarget)
            m_actionTarget->UnclaimByEnemy();
    }
}

void Enemy::EndEvilAction() {
    CleanUpEvilAction();
    SetToIdle();
}

void Enemy::ShowEvilEyes(bool shown) {
    SetActive(m_EyesEvil, shown);
}

void Enemy::SetToIdle() {
    Being::SetToIdle();
    EnemyState = EnemyStateID::Idle;
    // Harmful actions end by going idle, so this is where the eyes go dark again.
    ShowEvilEyes(false);
}

void Enemy::SetToWander() {
    Being::SetToWander();
    EnemyState = EnemyStateID::Wander;
}

void Enemy::CarryAndDrop(Ref<DrawnObject> carryObject) {
    EnemyState = EnemyStateID::DropItem;
    Being::CarryAndDrop(carryObject);
}

// Returns true if the enemy is now idle. Idling and wandering can be interrupted freely, while
// carrying an item needs permission and a successful drop. Any other state is refused and left
// unchanged.
bool Enemy::SetToIdleIfInterruptible(bool allowForceDropOfItem, bool allowDestructionOfDropItem) {
    if (EnemyState == EnemyStateID::DropItem) {
        if (!allowForceDropOfItem || !TryForceDropCarriedItem(allowDestructionOfDropItem))
            return false;
    } else if (EnemyState != EnemyStateID::Idle && EnemyState != EnemyStateID::Wander) {
        GuiManager::ErrorMessage("Unhandled state in Enemy::SetToIdleIfInterruptible()");
        return false;
    }
    SetToIdle();
    return true;
}

void Enemy::Tapped() {
    Being::Tapped();
    // A single tap asks for one attacker, a double tap for all of them.
    if (BeingIsAttackable())
        Monster::TrySendAttackerToTarget(this);
}

void Enemy::DoubleTapped() {
    Being::DoubleTapped();
    if (BeingIsAttackable())
        Monster::TrySendAllAttackersToTarget(this);
}

void Enemy::DieFromNoHP() {
    // The goals are told here and not in DestroyDrawnObject, so an enemy removed for another
    // reason is not reported by this class as killed.
    GoalManager::ZarorodKilled();
    Being::DieFromNoHP();
}

void Enemy::DestroyDrawnObject(DeathReasonID deathReason) {
    // Cleanup needs the state as it was, so it comes before the reset to Idle. After that reset, a
    // repeated call finds nothing left to release. The enemy also leaves the shared list before
    // the base class destroys it.
    CleanUpEvilAction();
    EnemyState = EnemyStateID::Idle;
    Lists::Remove(Enemies, this);
    Being::DestroyDrawnObject(deathReason);
}
