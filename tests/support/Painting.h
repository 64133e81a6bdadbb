#pragma once

#include "engine/internal/Canvas.h"
#include "engine/internal/DrawList.h"

#include <gtest/gtest.h>

// The bytes of each quad that a list painted, up to its flags: a list that keeps its quads between frames must paint
// them as a new list would.
inline std::vector<std::string> PaintedBytes(const DrawList& list) {
    std::vector<std::string> quads;
    for (const Quad& quad : list.PaintedQuads())
        quads.emplace_back(reinterpret_cast<const char*>(&quad), offsetof(Quad, flags) + sizeof(Quad::flags));
    return quads;
}

// The scene as it stands, painted by a new list.
struct FreshPainting {
    FreshPainting() {
        list.CollectScene();
        passes = list.Paint(canvas);
    }

    DrawList list;
    Canvas canvas;
    std::vector<DrawList::Pass> passes;
};

// Expects the painting of a kept list, and its passes, to be the new list's.
inline void ExpectPaintedAsAnew(const DrawList& kept, const std::vector<DrawList::Pass>& keptPasses,
                                const FreshPainting& fresh, const std::string& name) {
    EXPECT_EQ(PaintedBytes(kept), PaintedBytes(fresh.list)) << name;
    ASSERT_EQ(keptPasses.size(), fresh.passes.size()) << name;
    for (size_t i = 0; i < keptPasses.size(); ++i)
        EXPECT_EQ(keptPasses[i].end, fresh.passes[i].end) << name;
}
