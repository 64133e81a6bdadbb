#include "game/creatures/behaviour/Being.h"

#include "game/core/play/PlayState.h"
#include "game/creatures/behaviour/MonsterDefinition.h"
#include "game/economy/buffs/BuffImproveInfo.h"
#include "game/economy/buffs/BuffImproveManager.h"
#include "game/presentation/motion/Component_RotatesWithMovement.h"
#include "game/world/board/Board.h"
#include "game/world/board/Cell.h"
#include "game/world/definitions/MatchObjectDefinition.h"
#include "game/world/globals/Globals.h"
#include "game/world/loot/LootOrb.h"
#include "game/world/objects/MetaCell.h"

namespace {

constexpr float k_chanceOfDroppingBesideLikeObjectsInLevels = 0.5f;
constexpr int k_drawsForAJointOnOpenLand = 8;
constexpr int k_drawsForAWalkOnOpenLand = 8;
// How far, in cells, a wanderer's feet keep from the edge of the land, and the steps at which its way is checked.
constexpr float k_marginFromTheEdge = 0.25f;
constexpr float k_stepOfAWalkCheck = 0.25f;

// Land that is built and clear of fog all around a point, so that a creature standing there is seen on the ground.
bool OnOpenLand(const Board& board, Vec2 point) {
    const Vec2 grid = Board::MapWorldToGrid(point);
    for (const float dx : {-k_marginFromTheEdge, k_marginFromTheEdge})
        for (const float dy : {-k_marginFromTheEdge, k_marginFromTheEdge})
            if (!board.InBounds(grid.x + dx, grid.y + dy, true))
                return false;
    return true;
}

bool Within(const std::optional<Rect>& ground, Vec2 point) {
    return ground && ground->Contains(Board::MapWorldToGrid(point));
}

// A straight walk that stays on open land from its start to its end, and off the ground kept clear, but for the way
// out of it when it starts there: one that leads away from the ground's middle, not across the ground.
bool WalkOnOpenLand(const Board& board, Vec2 from, Vec2 to, const std::optional<Rect>& keptClear) {
    if (Within(keptClear, to))
        return false;
    const Vec2 a = Board::MapWorldToGrid(from);
    const Vec2 b = Board::MapWorldToGrid(to);
    const int steps = std::max(1, Math::CeilToInt(Vec2::Distance(a, b) / k_stepOfAWalkCheck));
    bool leaving = Within(keptClear, from);
    if (leaving && Vec2::Distance(Vec2::Lerp(a, b, 1.f / float(steps)), keptClear->Center()) <
                       Vec2::Distance(a, keptClear->Center()))
        return false;
    for (int step = 0; step <= steps; ++step) {
        const Vec2 point = Vec2::Lerp(from, to, float(step) / float(steps));
        leaving = leaving && Within(keptClear, point);
        if (!OnOpenLand(board, point) || (!leaving && Within(keptClear, point)))
            return false;
    }
    return true;
}

// The centre of the open cell nearest to a point, off the ground kept clear.
std::optional<Vec2> NearestOpenCell(const Board& board, Vec2 point, const std::optional<Rect>& keptClear) {
    std::optional<Vec2> nearest;
    for (const Ref<Cell>& cell : board.LivingCells)
        if (!Within(keptClear, cell->Center()) && OnOpenLand(board, cell->Center()) &&
            (!nearest || Vec2::Distance(cell->Center(), point) < Vec2::Distance(*nearest, point)))
            nearest = cell->Center();
    return nearest;
}

// A step to a corner of an open cell close by that a straight walk reaches, drawn from the decoration's numbers;
// none when there is none within a few cells. A corner, not a cell's middle, so that a creature at rest leaves the
// objects on the cells around it free to be taken.
std::optional<Vec2> StepCloseBy(const Board& board, Vec2 from, const std::optional<Rect>& keptClear) {
    constexpr float kReach = 3;
    constexpr float kLeastStep = 0.5f;
    std::vector<Vec2> steps;
    for (const Ref<Cell>& cell : board.LivingCells)
        for (const int dx : {0, 1})
            for (const int dy : {0, 1}) {
                const Vec2 corner = Board::MapGridToWorld(float(cell->XIndex() + dx), float(cell->YIndex() + dy));
                const float distance = Vec2::Distance(corner, from);
                if (distance > kLeastStep && distance < kReach && WalkOnOpenLand(board, from, corner, keptClear) &&
                    std::ranges::find(steps, corner) == steps.end())
                    steps.push_back(corner);
            }
    if (steps.empty())
        return std::nullopt;
    return Globals::DecorRandomElement(steps);
}

// Most of a camp's rectangle is sky and fog, where a wanderer would be lost from sight for minutes.
Vec2 RandomJointOnOpenLand(const Board& board) {
    for (int draw = 0; draw < k_drawsForAJointOnOpenLand; ++draw)
        if (const Vec2 joint = board.GetRandomPointOnInternalGridJoint(); board.InBounds_WorldSpace(joint, true))
            return joint;
    const Ref<Cell> cell = board.GetRandomLivingCell();
    return cell ? cell->Center() : board.GetRandomPointOnInternalGridJoint();
}

// A corner of a living cell, drawn from the decoration's numbers.
Vec2 DecorJointOnLand(const Board& board, Vec2 otherwise) {
    const Ref<Cell> cell = Globals::DecorRandomElement(board.LivingCells);
    return cell ? Board::MapGridToWorld(float(cell->XIndex() + Globals::DecorRandomInt(0, 1)),
                                        float(cell->YIndex() + Globals::DecorRandomInt(0, 1)))
                : otherwise;
}

} // namespace

void Being::OnCreate() {
    FlipController = GetComponent<Component_RotatesWithMovement>();
    DrawnObject::OnCreate();
}

void Being::DestroyDrawnObject(DeathReasonID deathReason) {
    // The item hangs under this object, so it must be put down before the object goes.
    if (!PlayState::IsChangingScenes && !PlayState::IsShuttingDown)
        TryForceDropCarriedItem(true);
    DrawnObject::DestroyDrawnObject(deathReason);
}

Shared<BeingDefinition> Being::BeingDef() const {
    return Definition.As<BeingDefinition>();
}

bool Being::BadActionTarget() const {
    if (!m_actionTarget || m_actionTarget->IsDying())
        return true;
    return m_actionTarget->Definition->HarvestIsExhaustible() &&
           m_actionTarget->IsInState({MatchStateID::Matching, MatchStateID::ReservedForMatch});
}

bool Being::IsOverDeadTile() const {
    const Ref<Cell> cell = Board::Instance()->GetCell(X(), Y());
    return cell && cell->Dead();
}

void Being::SetFlipTarget(Ref<DrawnObject> target) {
    if (FlipController && target)
        FlipController->FlipTarget = target;
}

void Being::ClearFlipTarget() {
    if (FlipController)
        FlipController->FlipTarget = {};
}

void Being::EnableFlipController() {
    if (FlipController)
        FlipController->Enabled = true;
}

void Being::DisableFlipController() {
    if (FlipController)
        FlipController->Enabled = false;
}

void Being::SetToIdle() {
    m_targetCell = {};
    BeingSubState_UseObjectState = BeingSubState_UseObjectStateID::NONE;
    BeingSubState_DropItemState = BeingSubState_DropItemID::NONE;
    BeingSubState_InteractingWithCellState = BeingSubState_InteractWithCellID::NONE;
    BeingSubstate_InBattleState = BeingSubstate_InBattleID::NONE;
    m_actionTarget = {};
    m_metaCellToTravelTo = nullptr;
    m_idleTimer.Reset();
    DetachProgressBar();
}

void Being::SetToWander() {
    SetToIdle();
    BeingSubState_DropItemState = BeingSubState_DropItemID::PausingToThink;
}

void Being::CarryAndDrop(Ref<DrawnObject> carryObject) {
    AutonomyLevel = AutonomyLevelID::Autonomous;
    m_carryObject = carryObject;
    carryObject->YouAreBeingCarried(this);
    Update_DropItem_EnterPausingToThinkState();
}

void Being::JustDroppedCarryItem(Ref<DrawnObject>, bool) {}

float Being::DistanceTo(Vec2 point) const {
    return Vec2::Distance(Position2D(), point);
}

bool Being::TravelTo(Vec2 point, float speed) {
    const bool arrives = DistanceTo(point) <= speed * Time::Delta();
    if (arrives)
        SetRootPosition(point);
    else
        MoveRootTowardAtSpeed(point, speed);
    return arrives;
}

void Being::Update_EnRoute(float speed, float range) {
    if (DistanceTo(m_actionTarget->Position2D()) < speed * Time::Delta() + range)
        BeingSubState_UseObjectState = BeingSubState_UseObjectStateID::JustArrivedAtObject;
    else
        MoveRootTowardAtSpeed(m_actionTarget->Position2D(), speed);
}

void Being::Update_InteractWithCell_EnRoute(float interactionRange, float speed) {
    const Vec2 center = m_targetCell->Center();
    if (TravelTo(center, speed) || DistanceTo(center) < interactionRange)
        BeingSubState_InteractingWithCellState = BeingSubState_InteractWithCellID::JustArrived;
}

void Being::Update_DropItem_EnterPausingToThinkState() {
    BeingSubState_DropItemState = BeingSubState_DropItemID::PausingToThink;
    m_idleTimer.Reset();
}

void Being::BeingUpdate_DropItem() {
    if (!m_carryObject) {
        SetToIdle();
    } else if (BeingSubState_DropItemState == BeingSubState_DropItemID::JustArrived) {
        Update_DropItem_TravelToCell_JustArrivedAtCell();
    } else if (BeingSubState_DropItemState != BeingSubState_DropItemID::EnRoute) {
        Update_TravelToCell_PickingDestination();
    } else if (TravelTo(m_metaCellToTravelTo->Center, BeingDef()->CarrySpeed)) {
        BeingSubState_DropItemState = BeingSubState_DropItemID::JustArrived;
    }
}

IntVector2 Being::CarriedFootprintSize() const {
    const MatchObjectDefinition& item = *m_carryObject->Definition;
    return item.RequiresCellPlacement ? IntVector2(item.WidthInTiles, item.HeightInTiles) : IntVector2::one();
}

void Being::Update_TravelToCell_PickingDestination() {
    m_idleTimer.Update(Time::Delta());
    if (m_idleTimer.Going())
        return;
    const Ref<Board> board = Board::Instance();
    const IntVector2 size = CarriedFootprintSize();
    m_metaCellToTravelTo = nullptr;
    if (!board->BoardTooFullFor(m_carryObject->Definition)) {
        if (PlayState::InAHomeArea() || Globals::Chance(k_chanceOfDroppingBesideLikeObjectsInLevels))
            m_metaCellToTravelTo = FindPlaceBesideLikeObjects(size);
        if (!m_metaCellToTravelTo)
            m_metaCellToTravelTo = board->GetNearestEmptyMetaCell(Position2D(), size.x, size.y);
    }
    if (m_metaCellToTravelTo && OnGroundKeptClear(m_metaCellToTravelTo))
        m_metaCellToTravelTo = NearestEmptyPlaceOffTheGroundKeptClear(size);
    if (m_metaCellToTravelTo)
        BeingSubState_DropItemState = BeingSubState_DropItemID::EnRoute;
    else
        m_idleTimer.Reset();
}

bool Being::OnGroundKeptClear(const Shared<MetaCell>& place) const {
    const std::optional<Rect> keptClear = GroundToKeepClear();
    return place && Within(keptClear, place->Center);
}

// What a creature carries is set down off the ground kept clear, such as a lesson's cells, on the nearest empty living
// place beside it.
Shared<MetaCell> Being::NearestEmptyPlaceOffTheGroundKeptClear(IntVector2 size) const {
    const Ref<Board> board = Board::Instance();
    const Vec2 here = Position2D();
    Shared<MetaCell> nearest;
    for (const Ref<Cell>& cell : board->LivingCells) {
        const Shared<MetaCell> place =
            board->GetMetaCell_WithLowerLeftIndex(cell->XIndex(), cell->YIndex(), size.x, size.y);
        if (place && place->HasCell() && !place->Occupied() && place->Alive() && !place->DeadOrFog() &&
            !OnGroundKeptClear(place) &&
            (!nearest || Vec2::Distance(place->Center, here) < Vec2::Distance(nearest->Center, here)))
            nearest = place;
    }
    return nearest;
}

Shared<MetaCell> Being::FindPlaceBesideLikeObjects(IntVector2 size) const {
    const Ref<Board> board = Board::Instance();
    const Shared<MatchObjectDefinition> item = m_carryObject->Definition;
    Board::MetaCells likeObjects = board->GetMetaCellsWithOccupantOfType(item);
    if (likeObjects.empty())
        likeObjects = board->GetMetaCellsWithOccupantOfSameChainAs(item->EnglishChainName, item->ChainPosition);
    return board->GetEmptyMetaCellNear(Globals::RandomElement(likeObjects), false, -1, size.x, size.y,
                                       CellProximitySearchTypeID::PreferCloser,
                                       CellAdjacencySearchTypeID::PreferAdjacent);
}

void Being::Update_DropItem_TravelToCell_JustArrivedAtCell() {
    if (m_metaCellToTravelTo->Occupied() || m_metaCellToTravelTo->Dead() || OnGroundKeptClear(m_metaCellToTravelTo) ||
        Board::Instance()->BoardTooFullFor(m_carryObject->Definition))
        Update_DropItem_EnterPausingToThinkState();
    else
        DropCarriedItemNow(false);
}

void Being::DropCarriedItemNow(bool wasForcedByPlayerInteraction) {
    const Ref<DrawnObject> item = std::exchange(m_carryObject, {});
    item->BeDroppedFromCarry(m_metaCellToTravelTo);
    SetToIdle();
    JustDroppedCarryItem(item, wasForcedByPlayerInteraction);
}

void Being::DestroyCarryObjectWhileCarried() {
    if (m_carryObject)
        std::exchange(m_carryObject, {})->DestroyDrawnObject_Immediate();
}

bool Being::TryForceDropCarriedItem(bool destroyObjectIfNoRoom) {
    if (!m_carryObject)
        return true;
    const Ref<Board> board = Board::Instance();
    const IntVector2 size = CarriedFootprintSize();
    if (!board->BoardTooFullFor(m_carryObject->Definition)) {
        if (const Shared<MetaCell> place = board->GetNearestEmptyMetaCell(Position2D(), size.x, size.y)) {
            m_metaCellToTravelTo = place;
            DropCarriedItemNow(true);
            return true;
        }
    }
    // No room, for an item of any size: it goes on in a loot orb rather than being lost. The orb starts where the item
    // was held and comes down to the ground, on a free cell beside the carrier or at its feet when none is left.
    m_carryObject->YouAreGoingToBeDroppedIntoLootOrbFromCarry();
    const Ref<DrawnObject> orb = LootOrb::CreateFromInstance(m_carryObject);
    if (!orb && !destroyObjectIfNoRoom)
        return false;
    if (orb) {
        const Vec2 ground = board->GetEmptyWorldPointNear(Position2D());
        orb->SwoopOffGridTo(ground.x, ground.y);
    }
    DestroyCarryObjectWhileCarried();
    return true;
}

void Being::BeingUpdate_Wander() {
    if (BeingSubState_DropItemState == BeingSubState_DropItemID::PausingToThink) {
        m_idleTimer.Update(Time::Delta());
        if (m_idleTimer.Done())
            PickWanderDestination();
        return;
    }
    const float buff = BuffImproveManager::Instance()->GetBuffValue(BuffImproveID::Dragon_Move_Speed);
    if (TravelTo(m_travelDestination, BeingDef()->WalkSpeed * (1 + buff) * BeingDefinition::k_WanderSpeedFactor))
        SetToIdle();
}

// A wanderer walks on land only: never over the sky beyond the cliffs, nor into fog, nor onto ground that it keeps
// clear. One that stands off it, as one just set down may, walks back to the nearest open cell. The first choice
// draws the game's own numbers, as a stroll always has; the choices after one turned down draw the decoration's, so
// that what the game draws next stays as it was.
void Being::PickWanderDestination(bool firstFromTheGamesNumbers) {
    const Board& board = *Board::Instance();
    const Vec2 here = Position2D();
    const std::optional<Rect> keptClear = GroundToKeepClear();
    bool found = false;
    for (int draw = 0; draw < k_drawsForAWalkOnOpenLand && !found; ++draw) {
        const bool games = firstFromTheGamesNumbers && draw == 0;
        const bool nearHome =
            PlayState::InAHomeArea() && m_beingHomeObject &&
            (games ? Globals::Chance(k_chanceOfWanderNearHome) : Globals::DecorChance(k_chanceOfWanderNearHome));
        const auto offset = [games] {
            return games ? Globals::Random(-k_wanderNearHomeRadius, k_wanderNearHomeRadius)
                         : Globals::DecorRandom(-k_wanderNearHomeRadius, k_wanderNearHomeRadius);
        };
        if (nearHome) {
            m_travelDestination = m_beingHomeObject->Position2D();
            m_travelDestination.x += offset();
            m_travelDestination.y += offset();
        } else {
            m_travelDestination = games ? RandomJointOnOpenLand(board) : DecorJointOnLand(board, here);
        }
        found = WalkOnOpenLand(board, here, m_travelDestination, keptClear);
    }
    if (!found) {
        const bool standsWell = OnOpenLand(board, here) && !Within(keptClear, here);
        m_travelDestination =
            (standsWell ? StepCloseBy(board, here, keptClear) : NearestOpenCell(board, here, keptClear)).value_or(here);
    }
    BeingSubState_DropItemState = BeingSubState_DropItemID::EnRoute;
}

bool Being::WandersTo(Rect ground) const {
    return BeingSubState_DropItemState == BeingSubState_DropItemID::EnRoute &&
           ground.Contains(Board::MapWorldToGrid(m_travelDestination));
}

// A stroll chosen before the ground was kept clear may lead across it from outside.
bool Being::WandersAcross(Rect ground) const {
    if (BeingSubState_DropItemState != BeingSubState_DropItemID::EnRoute)
        return false;
    const Vec2 here = Position2D();
    if (ground.Contains(Board::MapWorldToGrid(here)))
        return false;
    const float length = Vec2::Distance(Board::MapWorldToGrid(here), Board::MapWorldToGrid(m_travelDestination));
    const int steps = std::max(1, Math::CeilToInt(length / k_stepOfAWalkCheck));
    for (int step = 1; step <= steps; ++step)
        if (ground.Contains(Board::MapWorldToGrid(Vec2::Lerp(here, m_travelDestination, float(step) / float(steps)))))
            return true;
    return false;
}

void Being::ChooseDesiredAttackPosition() {
    if (!Definition->AttackDistanceRange)
        return;
    const float distance = Definition->AttackDistanceRange->Random();
    m_attackPositionOffsetFromTarget.y = Globals::RandomSignFlip(Globals::Random(k_attackPositionYRangeOfX * distance));
    m_attackPositionOffsetFromTarget.x = Globals::RandomSignFlip(distance);
    if (!Board::Instance()->InBounds_WorldSpace(AttackPosition()))
        m_attackPositionOffsetFromTarget.x *= -1;
}

Vec2 Being::AttackPosition() const {
    return m_actionTarget->Position2D() + m_attackPositionOffsetFromTarget;
}

void Being::BeingUpdate_Attack_GetIntoPosition(float speed) {
    if (DistanceTo(AttackPosition()) <= k_attackPositionTolerance)
        BeingSubstate_InBattleState = BeingSubstate_InBattleID::JustArrivedAtTarget;
    else
        MoveRootTowardAtSpeed(AttackPosition(), speed);
}

void Being::MaintainAttackPosition(float maxSpeed) {
    MoveRootToward_WithRubberBand(AttackPosition(), k_attackPositionTolerance, maxSpeed);
}
