#pragma once

#include "game/core/random/WeightedDraw.h"

template <class T>
struct ElementWeightPair {
    ElementWeightPair(T element, float weight, int selectTimes = 0)
        : Weight(weight), SelectedTimes(std::max(selectTimes, 0)), Element(std::move(element)) {}

    bool IsUnSelect() const { return SelectedTimes < 1; }

    float Weight;
    int SelectedTimes;
    T Element;
};

// The pairs that both weighted lists keep in order, and the reads that they answer alike. `badIndex` tells of an
// index past the end, which gives null.
template <class Pair, void (*badIndex)()>
class WeightedPairs {
public:
    Pair* operator[](int index) {
        if (index >= Count()) {
            badIndex();
            return nullptr;
        }
        return &Lists::At(Elements, index);
    }
    int Count() const { return Lists::Count(Elements); }
    auto GetTotalItem() const { return Lists::Select(Elements, std::mem_fn(&Pair::Element)); }

    std::vector<Pair> Elements;
};

// Draws elements in proportion to their weights, and counts how often each was drawn. An index past the end is
// reported to the player's screen.
template <class T>
class WeightedList : public WeightedPairs<ElementWeightPair<T>, &WeightedDraw::ReportBadIndex> {
public:
    using Pair = ElementWeightPair<T>;
    using WeightedPairs<Pair, &WeightedDraw::ReportBadIndex>::Elements;

    int UnSelectCount() const { return Lists::CountIf(Elements, std::mem_fn(&Pair::IsUnSelect)); }
    std::vector<int> SelectTimeList() const { return Lists::Select(Elements, std::mem_fn(&Pair::SelectedTimes)); }

    void Add(T element, float weight, int selectTimes = 0) {
        Elements.emplace_back(std::move(element), weight, selectTimes);
        SumOfWeights += weight;
    }
    void AddRange(const WeightedList& list) {
        for (const Pair& pair : std::vector<Pair>(list.Elements)) {
            Add(pair.Element, pair.Weight, pair.SelectedTimes);
        }
    }

    // A default value when the list is empty.
    T GetRandomElementWeighted() { return Draw(Elements, SumOfWeights); }
    // A default value once every element of positive weight has been drawn.
    T GetRandomUnSelectElementWeighted() {
        std::vector<std::reference_wrapper<Pair>> undrawn;
        float total = 0;
        for (Pair& pair : Elements) {
            if (pair.IsUnSelect()) {
                undrawn.emplace_back(pair);
                total += pair.Weight;
            }
        }
        return total > 0 ? Draw(undrawn, total) : T();
    }

    float SumOfWeights = 0;

private:
    template <class Pairs>
    static T Draw(Pairs& pairs, float total) {
        const int index = WeightedDraw::Find(pairs, WeightedDraw::Roll(total), [](const Pair& p) { return p.Weight; });
        if (pairs.empty()) {
            return T();
        }
        Pair& drawn = index < 0 ? pairs.back() : pairs[index];
        drawn.SelectedTimes += index < 0 ? 0 : 1;
        return drawn.Element;
    }
};

namespace Oxa {

template <class T>
struct ElementWeightPair {
    ElementWeightPair(T element, float weight) : Weight(weight), Element(std::move(element)) {}

    float Weight;
    T Element;
};

// The SDK module's weighted list: it counts no draws, can remove elements and uses the engine's generator. An index
// past the end is logged.
template <class T>
class WeightedList : public WeightedPairs<ElementWeightPair<T>, &WeightedDraw::LogBadIndex> {
public:
    using Pair = ElementWeightPair<T>;
    using WeightedPairs<Pair, &WeightedDraw::LogBadIndex>::Elements;

    Pair* GetPairByElement(const T& element) {
        const int index = IndexOf(element);
        return index < 0 ? nullptr : &Elements[index];
    }
    bool IsNullOrEmpty() const { return Elements.empty(); }
    float SumOfWeights() const { return m_sumOfWeights; }

    void Add(T element, float weight) {
        Elements.emplace_back(std::move(element), weight);
        m_sumOfWeights += weight;
    }
    // Skips the elements whose weight is not positive.
    WeightedList& AddRange(const std::vector<T>& elements, const std::vector<float>& weights) {
        for (size_t i = 0; i < std::min(elements.size(), weights.size()); ++i) {
            if (weights[i] > 0) {
                Add(elements[i], weights[i]);
            }
        }
        return *this;
    }
    void AddRange(const WeightedList& list) {
        for (const Pair& pair : std::vector<Pair>(list.Elements)) {
            Add(pair.Element, pair.Weight);
        }
    }
    void Remove(const T& element) {
        if (const int index = IndexOf(element); index >= 0) {
            m_sumOfWeights -= Elements[index].Weight;
            Lists::RemoveAt(Elements, index);
        }
    }
    void Clear() { *this = {}; }

    T GetRandomElementWeighted() const {
        const float roll = WeightedDraw::RollWithEngine(m_sumOfWeights);
        const int index = WeightedDraw::Find(Elements, roll, std::mem_fn(&Pair::Weight));
        if (Elements.empty()) {
            return T();
        }
        return (index < 0 ? Elements.back() : Elements[index]).Element;
    }

private:
    int IndexOf(const T& element) const {
        return Lists::FindIndex(Elements, [&](const Pair& pair) { return pair.Element == element; });
    }

    float m_sumOfWeights = 0;
};

} // namespace Oxa
