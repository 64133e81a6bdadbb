#include "Tactics.h"

#include "MergePlanner.h"
#include "game/app/Game.h"
#include "game/core/data/IntVector2.h"
#include "game/level/LevelStates.h"
#include "game/world/board/Board.h"
#include "game/world/board/Cell.h"
#include "game/world/definitions/MatchObjectDefinition.h"
#include "game/world/objects/DrawnObject.h"
#include "session/SetUp.h"

namespace {

constexpr int kMostDragsOfOneCommand = 60;
constexpr int kSecondsOfPatience = 30;
constexpr int kMissesOfAStuckPiece = 3;
// Long enough for a merge and the chain reaction after it.
constexpr float kSecondsAfterDrag = 2;

IntVector2 GridOf(MergePlanner::Spot spot) {
    return {spot.first, spot.second};
}

// Empty once the level is over. Throws for an unknown name.
MergePlanner::Layout LayoutOf(const std::string& name) {
    Shared<MatchObjectDefinition> kind;
    if (!MatchObjectDefinition::TryGetValue(name, kind))
        throw Error("no object is named " + name);
    MergePlanner::Layout layout;
    if (Game::ActiveLevel()->State() != LevelStateID::Playing)
        return layout;

    const std::vector<std::string> products =
        kind->Matchable() ? kind->GetMatchOutputList() : std::vector<std::string>();
    for (const Ref<Cell> cell : Board::Instance()->EmptyLivingCells)
        layout.free.emplace(cell->XIndex(), cell->YIndex());
    for (const Ref<Cell> cell : Board::Instance()->AllCells) {
        const Ref<DrawnObject> object = cell->Occupant();
        if (!object || !SetUp::IsOnBoard(object))
            continue;
        const MergePlanner::Spot spot{cell->XIndex(), cell->YIndex()};
        if (object->Definition == kind) {
            layout.pieces.insert(spot);
            if (object->Dead())
                layout.rooted.insert(spot);
        } else if (object->Definition->Draggable && !object->Dead()) {
            layout.yielding.insert(spot);
        }
        if (Lists::Contains(products, object->GetPrefabName()))
            layout.products.insert(spot);
    }
    return layout;
}

std::vector<MergePlanner::Spot> LoosePieces(const std::string& name) {
    const MergePlanner::Layout layout = LayoutOf(name);
    std::vector<MergePlanner::Spot> loose;
    std::ranges::set_difference(layout.pieces, layout.rooted, std::back_inserter(loose));
    return loose;
}

} // namespace

void Tactics::MergeAll(const std::string& name, int groupSize, std::optional<int> mostDrags) {
    // Planned afresh after every drag, for whatever was shoved aside lands by chance.
    // A piece that drags keep leaving where it was (out of reach of the camera, say) is planned around as if rooted.
    std::map<MergePlanner::Spot, int> missed;
    for (int drags = 0; drags < kMostDragsOfOneCommand; ++drags) {
        if (mostDrags && drags >= *mostDrags)
            return;
        MergePlanner::Layout layout = LayoutOf(name);
        for (const auto& [spot, misses] : missed) {
            if (misses >= kMissesOfAStuckPiece && layout.pieces.contains(spot))
                layout.rooted.insert(spot);
        }
        const std::vector<MergePlanner::Drag> plan = MergePlanner::Plan(layout, groupSize);
        if (plan.empty())
            return;
        const Ref<Cell> from = SetUp::CellAt(GridOf(plan.front().from));
        const Ref<DrawnObject> piece = from->Occupant();
        Move(GridOf(plan.front().from), GridOf(plan.front().to));
        if (piece && from->Occupant() == piece)
            ++missed[plan.front().from];
    }
    throw Error("the drags do not lead to a merge");
}

void Tactics::TapEach(const std::string& name, int times, float pauseSeconds) {
    for (const MergePlanner::Spot spot : LoosePieces(name)) {
        WaitUntilUncovered(GridOf(spot));
        if (!Lists::Contains(LoosePieces(name), spot))
            continue;
        // A later tap on the selected object only lets go of it. The cell is the one that the tap goes to, which may
        // stand empty a moment while what was there swoops off.
        const Ref<DrawnObject> piece = SetUp::CellAt(GridOf(spot))->Occupant();
        if (piece && piece->Selected()) {
            m_player.Tap(GridOf(spot));
            m_session.Wait(1);
        }
        m_player.Tap(GridOf(spot), times);
        m_session.Wait(pauseSeconds);
    }
}

void Tactics::Bring(const std::string& name, IntVector2 cell) {
    const std::vector<MergePlanner::Spot> loose = LoosePieces(name);
    if (loose.empty())
        throw Error("there is none on living land");
    Move(GridOf(loose.front()), cell);
}

void Tactics::Move(IntVector2 from, IntVector2 to) {
    WaitUntilUncovered(from);
    m_player.Drag(from, to);
    m_session.Wait(kSecondsAfterDrag);
}

void Tactics::WaitUntilUncovered(IntVector2 position) {
    const Ref<Cell> cell = SetUp::CellAt(position);
    for (int waited = 0; waited < kSecondsOfPatience && cell->Occupied() && !Player::CanGrip(cell); ++waited)
        m_session.Wait(1);
}
