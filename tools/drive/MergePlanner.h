#pragma once

// Finds the drags that lead to a merge of one kind of object, on a snapshot of the board.
class MergePlanner {
public:
    using Spot = std::pair<int, int>;
    using Spots = std::set<Spot>;

    struct Layout {
        // Where the kind stands, and which of those are rooted in withered land.
        Spots pieces;
        Spots rooted;
        // Where a piece can be dropped: on nothing, or on something that makes way.
        Spots free;
        Spots yielding;
        // Where the merge's product already stands.
        Spots products;
    };

    struct Drag {
        Spot from;
        Spot to;
    };

    // The last drag makes the merge; empty when no group of that size can be formed. Prefers, in this order, to heal
    // the most land, to leave nothing over, and to need few drags and set off no further merge.
    static std::vector<Drag> Plan(const Layout& layout, int groupSize);

private:
    using Rank = std::tuple<int, int, int>;

    MergePlanner(const Layout& layout, int groupSize) : m_layout(layout), m_groupSize(groupSize) {}

    void Search(const Spots& pieces, Spot centre, std::vector<Drag> drags);
    void Consider(const Spots& partners, std::vector<Drag> drags);
    std::vector<Spot> PlacesBeside(const Spots& group, Spot centre, const Spots& pieces) const;

    const Layout& m_layout;
    int m_groupSize;
    std::optional<Rank> m_bestRank;
    std::vector<Drag> m_best;
};
