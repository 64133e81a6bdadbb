#pragma once

#include <cstdint>
#include <optional>
#include <vector>

// Places rectangles in an area of fixed size, each as low as it fits and then as far left. What is placed so far is
// seen from above: a row of level runs, with no room kept below them.
class SkylinePacker {
public:
    struct Place {
        int x = 0;
        int y = 0;
    };

    SkylinePacker(int width, int height);

    // The bottom left corner of a free place of that size, or none when there is none.
    std::optional<Place> Reserve(int width, int height);
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    // Of all places reserved so far, in square pixels.
    int64_t ReservedArea() const { return m_reserved; }

private:
    struct Run {
        int x = 0;
        int y = 0;
        int width = 0;
    };

    // Where a rectangle of that width lies when its left edge is on run `first`'s.
    int LowestOver(size_t first, int width) const;
    void Cover(int x, int top, int width);

    int m_width = 0;
    int m_height = 0;
    int64_t m_reserved = 0;
    // Left to right, covering the whole width, no two neighbours at one height.
    std::vector<Run> m_runs;
};
