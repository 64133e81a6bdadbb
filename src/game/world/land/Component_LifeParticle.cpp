/*
 * Drives a drawn object that flies at a target and spends its strength there. On each update the
 * player's touch may pick a dead cell; otherwise the particle keeps or replaces its target, hands
 * it to Component_BurstToTarget and checks for arrival. A hit damages the enemy or heals the cell,
 * and with no target at all the strength becomes points; both ways end in Kill(). OnStart() has to
 * run before Update(), since it fetches the two components that Update() relies on.
 */
#include "game/world/land/Component_LifeParticle.h"

#include "game/core/data/ObjectEnums.h"
#include "game/core/play/PlayState.h"
#include "game/creatures/enemies/Enemy.h"
#include "game/goals/tutorial/TutorStep.h"
#include "game/goals/tutorial/UI_TutorManager.h"
#include "game/presentation/audio/AudioBundle.h"
#include "game/presentation/audio/AudioManager.h"
#include "game/presentation/effects/FloatingText.h"
#include "game/presentation/effects/FloatingTextManager.h"
#include "game/world/board/Board.h"
#include "game/world/board/Cell.h"
#include "game/world/definitions/CategoryID.h"
#include "game/world/globals/Globals.h"
#include "game/world/land/Component_BurstToTarget.h"
#include "game/world/mover/MasterObjectMover.h"
#include "game/world/objects/DrawnObject.h"
#include "game/world/objects/MetaCell.h"
#include "game/world/objects/ObjectAnim.h"

REGISTER_COMPONENT(Component_LifeParticle);

namespace {

bool NeedsHealing(Ref<Cell> cell) {
    return cell && cell->Dead() && cell->DeathComponent()->NeedsMoreHealing();
}

// Until the shop has been introduced, healing frees the tutorial's life orb first.
Ref<Cell> CellOfTutorialLifeOrb() {
    if (!UI_TutorManager::GetTutorState(TutorStep::Tip_ItemStore))
        return {};
    const auto orb = Lists::Find(DrawnObject::GetDrawnObjectsByCategoryID(CategoryID::LifeOrbs),
                                 [](Ref<DrawnObject> object) { return object->Dead() && object->m_metaCell; });
    return orb ? orb->m_metaCell->OppositeAnchor() : nullptr;
}

} // namespace

void Component_LifeParticle::OnStart() {
    m_drawnObject = GetComponent<DrawnObject>();
    m_componentBurstToTarget = Object()->GetOrAddComponent<Component_BurstToTarget>();
    // An icon counts as finished from the start, so Update() leaves it alone. The flag is or-ed to
    // keep a true that OnCacheInit() has already set.
    m_die = m_die || m_drawnObject->IsIcon;
}

// Drops both targets so that a reused particle does not go on chasing something from its former
// life. m_die stays true until OnReuse() clears it, which keeps Update() idle in between. The
// burst component is still unset if OnStart() has not run, hence the check.
void Component_LifeParticle::OnRecycle() {
    m_targetTile = {};
    m_targetEnemy = {};
    if (m_componentBurstToTarget)
        m_componentBurstToTarget->SetNewTarget({});
    m_die = true;
}

bool Component_LifeParticle::HasValidEnemy() const {
    return m_targetEnemy && m_targetEnemy->Verify() && !m_targetEnemy->Killed;
}

bool Component_LifeParticle::HasValidTile() const {
    return NeedsHealing(m_targetTile);
}

// A valid enemy wins over a valid tile, the same order that CheckIfTargetReached() and HitTarget()
// use. The result is null when neither is valid.
Ref<SceneObject> Component_LifeParticle::TargetObject() const {
    if (HasValidEnemy())
        return m_targetEnemy->Object();
    return HasValidTile() ? m_targetTile->Object() : nullptr;
}

void Component_LifeParticle::Update() {
    if (m_die || FollowPlayerTouch())
        return;
    if (!HasValidTarget())
        ChooseNewTarget();
    // ChooseNewTarget() may just have turned the particle into points, and then there is nothing
    // left to steer at or to hit.
    if (m_die)
        return;
    m_componentBurstToTarget->SetNewTarget(TargetObject());
    if (CheckIfTargetReached())
        HitTarget();
}

bool Component_LifeParticle::FollowPlayerTouch() {
    const Ref<Cell> touched = MasterObjectMover::Instance()->DeathCellUnderCursor();
    // A touched cell that is already the target gives false, so that Update() goes on to the
    // arrival check. Returning true for it would hold off the hit for as long as the cursor rests
    // on the cell.
    if (!NeedsHealing(touched) || touched == m_targetTile || !(PlayState::InAHomeArea() || PlayState::InAnEventArea()))
        return false;
    m_targetTile = touched;
    m_componentBurstToTarget->SetNewTarget(TargetObject());
    return true;
}

// A coin flip decides which kind of target is tried first, and the other kind is the fallback. The
// last search is skipped when the enemy was already tried, so no kind is searched twice.
void Component_LifeParticle::ChooseNewTarget() {
    const bool prefersEnemy = Globals::CoinFlip();
    if (prefersEnemy)
        ChooseNewTarget_Enemy();
    if (!HasValidTarget())
        ChooseNewTarget_Tile();
    if (!HasValidTarget() && !prefersEnemy)
        ChooseNewTarget_Enemy();
    if (HasValidTarget())
        return;
    DropPoints();
    Kill();
}

void Component_LifeParticle::ChooseNewTarget_Enemy() {
    m_targetEnemy = Enemy::GetEnemyWithLeastLife();
}

void Component_LifeParticle::ChooseNewTarget_Tile() {
    const Ref<Board> board = Board::Instance();
    if (!board)
        return;
    m_targetTile = CellOfTutorialLifeOrb();
    if (HasValidTile())
        return;
    const Vec2 here = m_drawnObject->Position2D();
    const Board::Cells candidates =
        board->GetDeadCellsClosestTo(here, k_numTargetsToChooseFrom, DeadCellSearchID::NeedsHealing);
    if (candidates.empty())
        return;
    // Near and lightly dead cells are preferred.
    const float farthest = Vec2::Distance(here, candidates.back()->Center());
    // The last candidate is taken as the farthest, which relies on the list running from near to
    // far. If that distance is 4, a level 1 cell at distance 1 weighs (4 + 1 - 1) / 1 = 4, while a
    // level 2 cell at distance 4 weighs (4 + 1 - 4) / 4 = 0.25. The added 1 keeps the farthest
    // cell's weight above zero, and a level below 1 counts as 1 to avoid dividing by zero.
    m_targetTile = Globals::RandomElementWeighted(Lists::Select(candidates, [&](Ref<Cell> cell) {
        const int level = std::max(cell->DeathComponent()->DeadLevel()->Level, 1);
        return std::pair(cell, (farthest + 1 - Vec2::Distance(here, cell->Center())) / (level * level));
    }));
}

// With no valid enemy the tile is dereferenced, so a target must have been chosen beforehand, as
// Update() does.
bool Component_LifeParticle::CheckIfTargetReached() const {
    if (m_componentBurstToTarget->ReachedTarget())
        return true;
    return HasValidEnemy() ? m_drawnObject->Intersects(m_targetEnemy)
                           : m_targetTile->ContainsPoint(m_drawnObject->Position2D());
}

void Component_LifeParticle::HitTarget() {
    AudioManager::PlayAt(AudioManager::SFX_Bundle_LifeParticleHit, BundlePlayTypeID::Random, Object()->Position());
    if (HasValidEnemy()) {
        Globals::CreateFromPrefabAt("ParticleRoot_LifeParticleHitEnemy", m_targetEnemy->RootPosition());
        ObjectAnim::PlayObjectHitByProjectile(m_targetEnemy);
        m_targetEnemy->DoDamage(m_drawnObject->Strength());
    } else {
        m_targetTile->DeathComponent()->HitByLifeParticle(m_drawnObject->Strength(),
                                                          m_drawnObject->Definition->ItemLevel);
    }
    Kill();
}

// The strength is cut to a whole number, so 7.9 pays 7 points.
void Component_LifeParticle::DropPoints() const {
    const int points = int(m_drawnObject->Strength());
    FloatingText::CreateObjectMatchedPointsText(points, FloatingTextManager::PointsAmountNames.front(), m_drawnObject);
    if (const Shared<Level> level = DrawnObject::CurrentLevel())
        level->UpdatePointsCount(points);
}

// m_die is set first, so later updates do nothing while the object is dying. An object that does
// not enter the dying state is destroyed outright instead.
void Component_LifeParticle::Kill() {
    m_die = true;
    if (!m_drawnObject->TrySetToSetToDying(DeathReasonID::ReachedTarget))
        m_drawnObject->DestroyDrawnObject(DeathReasonID::ReachedTarget);
}
