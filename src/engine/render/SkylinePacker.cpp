/*
 * Packs rectangles into a fixed area by tracking its skyline: runs, ordered by x, that together
 * span the full width and tell how high each stretch is taken. Reserve tries each run's left edge,
 * takes the lowest place and has Cover raise the skyline there. Places are never given back.
 */
#include "engine/internal/SkylinePacker.h"

#include <algorithm>

SkylinePacker::SkylinePacker(int width, int height)
    : m_width(width), m_height(height), m_runs{{.x = 0, .y = 0, .width = width}} {}

std::optional<SkylinePacker::Place> SkylinePacker::Reserve(int width, int height) {
    if (width <= 0 || height <= 0 || width > m_width || height > m_height)
        return std::nullopt;
    std::optional<Place> best;
    for (size_t first = 0; first < m_runs.size() && m_runs[first].x + width <= m_width; ++first) {
        const int y = LowestOver(first, width);
        // Strictly lower, so the leftmost of equal places wins. In a width of 10 with runs at
        // heights 3 (x 0 to 4) and 0 (x 4 to 10), a 6 by 2 request gets y 3 at x 0, then y 0 at x
        // 4, and takes the latter.
        if (y + height <= m_height && (!best || y < best->y))
            best = Place{m_runs[first].x, y};
    }
    if (best) {
        Cover(best->x, best->y + height, width);
        m_reserved += int64_t{width} * height;
    }
    return best;
}

int SkylinePacker::LowestOver(size_t first, int width) const {
    int y = 0;
    for (size_t run = first; run < m_runs.size() && m_runs[run].x < m_runs[first].x + width; ++run)
        y = std::max(y, m_runs[run].y);
    return y;
}

void SkylinePacker::Cover(int x, int top, int width) {
    const int end = x + width;
    std::vector<Run> runs;
    runs.reserve(m_runs.size() + 2);
    const auto add = [&](int from, int y, int to) {
        if (to <= from)
            return;
        // Pieces arrive from left to right without gaps, so equal heights in a row can merge into
        // one run.
        if (!runs.empty() && runs.back().y == y)
            runs.back().width += to - from;
        else
            runs.push_back({from, y, to - from});
    };
    // The new run starts where a run starts, so exactly one run holds its left edge.
    for (const Run& run : m_runs) {
        const int runEnd = run.x + run.width;
        // Each old run keeps what sticks out on the left and right of the new one; add drops the
        // empty pieces.
        add(run.x, run.y, std::min(runEnd, x));
        if (run.x <= x && x < runEnd)
            add(x, top, end);
        add(std::max(run.x, end), run.y, runEnd);
    }
    m_runs = std::move(runs);
}
