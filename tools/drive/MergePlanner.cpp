/*
 * Searches for the cheapest good way to bring pieces together round an empty centre and merge them
 * with a last drop on it. Each free or yielding spot is tried as the centre. Search moves strays
 * next to the group one at a time, and as soon as a drop on the centre would merge enough pieces,
 * Consider ranks that list of drags against the best so far. The board is only simulated, by
 * passing changed sets of pieces down the recursion.
 */
#include "MergePlanner.h"

namespace {

using Spot = MergePlanner::Spot;
using Spots = MergePlanner::Spots;

// Bounds the branching: bringing in three strays before the last drag tries at most 3 * 3 * 3 = 27
// arrangements for a centre.
constexpr size_t kPlacesTriedForAPiece = 3;

std::array<Spot, 4> SpotsAround(Spot spot) {
    const auto [x, y] = spot;
    return {{{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}}};
}

int SquaredGap(Spot a, Spot b) {
    return (a.first - b.first) * (a.first - b.first) + (a.second - b.second) * (a.second - b.second);
}

Spots Without(Spots spots, Spot spot) {
    spots.erase(spot);
    return spots;
}

// The pieces that one dropped on the spot would merge with.
Spots PartnersOf(Spot spot, Spots pieces) {
    // The spot itself must not be among the pieces, or a neighbour would lead back to it and it
    // would count as its own partner. Erasing each piece as it is found keeps it from being
    // visited twice, so the loop ends.
    Spots partners;
    for (std::vector<Spot> open{spot}; !open.empty();) {
        const Spot next = open.back();
        open.pop_back();
        for (const Spot neighbor : SpotsAround(next)) {
            if (pieces.erase(neighbor)) {
                partners.insert(neighbor);
                open.push_back(neighbor);
            }
        }
    }
    return partners;
}

} // namespace

std::vector<MergePlanner::Drag> MergePlanner::Plan(const Layout& layout, int groupSize) {
    MergePlanner planner(layout, groupSize);
    // On equal ranks the first plan found stays, so a free centre wins over a yielding one.
    for (const Spots* land : {&layout.free, &layout.yielding})
        for (const Spot centre : *land)
            planner.Search(layout.pieces, centre, {});
    return planner.m_best;
}

// Grows the group round the centre, which stays empty until the last drag.
void MergePlanner::Search(const Spots& pieces, Spot centre, std::vector<Drag> drags) {
    const Spots group = PartnersOf(centre, pieces);
    std::vector<Spot> loose(pieces.begin(), pieces.end());
    std::erase_if(loose, [&](Spot piece) { return m_layout.rooted.contains(piece); });
    // Strays come first, the farthest of them first.
    std::ranges::stable_sort(loose, {},
                             [&](Spot piece) { return std::pair(group.contains(piece), -SquaredGap(piece, centre)); });

    // The piece is taken off the board before partners are counted, since a group linked only
    // through it falls apart when it is lifted. For a group of 3, two partners must remain.
    for (const Spot piece : loose) {
        if (const Spots partners = PartnersOf(centre, Without(pieces, piece));
            std::ssize(partners) >= m_groupSize - 1) {
            drags.push_back({piece, centre});
            return Consider(partners, std::move(drags));
        }
    }
    // One stray must move beside the group and another must be left for the last drop. As strays
    // are sorted first, a second entry that belongs to the group means there are too few.
    if (loose.size() < 2 || group.contains(loose[1]))
        return;

    const Spots others = Without(pieces, loose.front());
    // Every place touches the centre or the group, so each level of the recursion has at least one
    // stray fewer, which ends it.
    for (const Spot place : PlacesBeside(group, centre, others)) {
        Spots moved = others;
        moved.insert(place);
        drags.push_back({loose.front(), place});
        Search(moved, centre, drags);
        drags.pop_back();
    }
}

// Where a piece joins the group without merging too early.
std::vector<Spot> MergePlanner::PlacesBeside(const Spots& group, Spot centre, const Spots& pieces) const {
    Spots members = group;
    members.insert(centre);
    std::vector<Spot> places;
    // A place where the piece would meet two or more partners is refused, as the drop would merge
    // three at once. The centre is still empty, so it does not link the pieces around it.
    for (const Spot member : members)
        for (const Spot place : SpotsAround(member))
            if (!members.contains(place) && (m_layout.free.contains(place) || m_layout.yielding.contains(place)) &&
                PartnersOf(place, pieces).size() < 2)
                Lists::AddUnique(places, place);
    // Places where nothing has to make way come first, then the nearest to the centre, so the cut
    // below keeps the best.
    std::ranges::stable_sort(places, {}, [&](Spot place) {
        return std::pair(m_layout.yielding.contains(place), SquaredGap(place, centre));
    });
    places.resize(std::min(places.size(), kPlacesTriedForAPiece));
    return places;
}

void MergePlanner::Consider(const Spots& partners, std::vector<Drag> drags) {
    constexpr int kDragCost = 2;
    constexpr int kShoveCost = 3;
    constexpr int kChainReactionCost = 20;
    // The product appears where the last drag ends, and two linked products there would merge with
    // it. The penalty of 20 equals ten drags to free spots.
    int cost = PartnersOf(drags.back().to, m_layout.products).size() >= 2 ? kChainReactionCost : 0;
    for (const Drag& drag : drags)
        cost += kDragCost + (m_layout.yielding.contains(drag.to) ? kShoveCost : 0);

    const int healed = Lists::CountIf(partners, [&](Spot piece) { return m_layout.rooted.contains(piece); });
    // The dropped piece is added to its partners, then fives are taken out and then threes: 5, 6
    // and 7 pieces leave 0, 1 and 2 over, and 8 leave none.
    const int leftOver = (Lists::Count(partners) + 1) % 5 % 3;
    // Tuples compare from the left and the lower wins, so healing is negated and cost decides only
    // between plans equal in the other two.
    if (const Rank rank{-healed, leftOver, cost}; !m_bestRank || rank < *m_bestRank) {
        m_bestRank = rank;
        m_best = std::move(drags);
    }
}
