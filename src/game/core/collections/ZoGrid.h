#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

// The index of a cell in a `ZoGrid`.
struct ZoIndex {
    int x = 0;
    int y = 0;

    static constexpr ZoIndex zero() { return {}; }
    // Visits the rectangle row by row, leaving out the row and column of `to`.
    template <class Visitor>
    static void Enumerate(ZoIndex from, ZoIndex to, Visitor fn) {
        for (int y = from.y; y < to.y; ++y) {
            for (int x = from.x; x < to.x; ++x) {
                fn(ZoIndex{x, y});
            }
        }
    }

    Vec2 ToVector2() const { return {static_cast<float>(x), static_cast<float>(y)}; }
    // Mixes the column into the high bits, wrapping like 32-bit arithmetic.
    int GetHashCode() const { return static_cast<int>((static_cast<uint32_t>(x) * 397u) ^ static_cast<uint32_t>(y)); }
    std::string ToString() const { return Format("({0}, {1})", x, y); }

    ZoIndex operator+(ZoIndex other) const { return {x + other.x, y + other.y}; }
    ZoIndex operator-(ZoIndex other) const { return {x - other.x, y - other.y}; }
    bool operator==(const ZoIndex&) const = default;
};

template <>
struct std::hash<ZoIndex> {
    size_t operator()(ZoIndex index) const { return static_cast<size_t>(index.GetHashCode()); }
};

// A rectangular grid. Outside it, reads give the default value and writes are ignored, so neighbours can be probed
// without checks.
template <class T>
class ZoGrid {
public:
    ZoGrid() = default;
    ZoGrid(int width, int height)
        : ZoGrid(std::vector<std::vector<T>>(std::max(height, 0), std::vector<T>(std::max(width, 0)))) {
        dimensions.x = std::max(width, 0);
    }
    explicit ZoGrid(ZoIndex size) : ZoGrid(size.x, size.y) {}
    explicit ZoGrid(std::vector<std::vector<T>> rows) : data(std::move(rows)) {
        dimensions = {data.empty() ? 0 : static_cast<int>(data.front().size()), static_cast<int>(data.size())};
    }

    template <class Source>
    void Init(Source getData) {
        ZoIndex::Enumerate(ZoIndex::zero(), dimensions, [&](ZoIndex index) { Set(index, getData(index)); });
    }
    bool InBounds(ZoIndex index) const {
        return index.x >= 0 && index.x < dimensions.x && index.y >= 0 && index.y < dimensions.y;
    }
    T Get(ZoIndex index) const { return InBounds(index) ? T(data.at(index.y).at(index.x)) : T(); }
    void Set(ZoIndex index, T val) {
        if (InBounds(index)) {
            data.at(index.y).at(index.x) = std::move(val);
        }
    }
    template <class Visitor>
    void Enumerate(Visitor fn) const {
        ZoIndex::Enumerate(ZoIndex::zero(), dimensions, [&](ZoIndex index) { fn(index, Get(index)); });
    }

    ZoIndex dimensions;
    // Rows first.
    std::vector<std::vector<T>> data;
};
