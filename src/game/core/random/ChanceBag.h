#pragma once

#include "game/core/random/WeightedDraw.h"

template <class T>
struct ChanceBagPair {
    ChanceBagPair(T item, float weight) : Item(std::move(item)), Weight(weight) {}

    T Item;
    float Weight;
};

// A weighted bag that hands out its pairs, so that a drawn option which turns out to be unusable can be taken out.
template <class T>
class ChanceBag {
public:
    using Pair = ChanceBagPair<T>;

    ChanceBag() = default;
    // Items and weights in turn.
    template <class... More>
    ChanceBag(T item, float weight, More... more) {
        AddCouples(std::move(item), weight, std::move(more)...);
    }
    explicit ChanceBag(const std::vector<Pair>& pairs) {
        for (const Pair& pair : pairs) {
            Add(pair.Item, pair.Weight);
        }
    }

    int Count() const { return Lists::Count(m_items); }
    bool HasElements() const { return !m_items.empty(); }

    void Add(T item, float weight) {
        m_items.push_back(MakeShared<Pair>(std::move(item), weight));
        m_totalWeight += weight;
    }
    void Remove(Shared<Pair> pair) {
        if (Lists::Remove(m_items, pair)) {
            m_totalWeight -= pair->Weight;
        }
    }

    // Null for an empty bag, and on the rare draw that rounding carries past the last pair.
    Shared<Pair> RandomPair() const {
        const float roll = WeightedDraw::Roll(m_totalWeight);
        const int index = WeightedDraw::Find(m_items, roll, [](const Shared<Pair>& pair) { return pair->Weight; });
        return index < 0 ? Shared<Pair>() : m_items[index];
    }
    T Random() const {
        const Shared<Pair> pair = RandomPair();
        return pair ? pair->Item : T();
    }

private:
    template <class... More>
    void AddCouples(T item, float weight, More... more) {
        Add(std::move(item), weight);
        if constexpr (sizeof...(More) > 0) {
            AddCouples(std::move(more)...);
        }
    }

    std::vector<Shared<Pair>> m_items;
    float m_totalWeight = 0;
};
