/*
 * Checks the integer cell index, the linear projection from cells to world positions and the
 * random point in a box against values worked out by hand. The projection's determinant is static,
 * so constructing another projection replaces it for all of them.
 */
#include "game/core/collections/ZoGrid.h"
#include "game/social/friends/ZoIsometric.h"

#include <gmock/gmock.h>

namespace {

TEST(CampGrid, IndicesHashCombineAndEnumerateRowByRow) {
    // The hash is x * 397 xor y in 32 bits: {3, 5} gives 1191 ^ 5 = 1186, and the largest int
    // wraps round to 2^31 - 397 = 2147483251.
    const struct {
        ZoIndex index;
        int hash;
    } hashes[] = {{{1, 0}, 397}, {{0, 1}, 1}, {{-1, 0}, -397}, {{3, 5}, 1186}, {{0x7fffffff, 0}, 2147483251}};
    for (const auto& c : hashes)
        EXPECT_EQ(c.index.GetHashCode(), c.hash) << c.index.ToString();

    EXPECT_EQ((ZoIndex{4, -2}).ToString(), "(4, -2)");
    EXPECT_EQ((ZoIndex{1, 2} + ZoIndex{3, -5}), (ZoIndex{4, -3}));
    EXPECT_EQ((ZoIndex{1, 2} - ZoIndex{3, -5}), (ZoIndex{-2, 7}));
    EXPECT_NE((ZoIndex{1, 2}), (ZoIndex{2, 1}));

    const auto visit = [](ZoIndex from, ZoIndex to) {
        std::vector<std::string> seen;
        ZoIndex::Enumerate(from, to, [&](ZoIndex index) { seen.push_back(index.ToString()); });
        return seen;
    };
    // x runs fastest and the upper corner is excluded, so a range without width or with its
    // corners swapped visits nothing.
    EXPECT_THAT(visit({0, 0}, {2, 2}), testing::ElementsAre("(0, 0)", "(1, 0)", "(0, 1)", "(1, 1)"));
    EXPECT_THAT(visit({0, 0}, {0, 5}), testing::IsEmpty());
    EXPECT_THAT(visit({3, 3}, {1, 1}), testing::IsEmpty());
}

TEST(CampGrid, TheProjectionRepeatsTheWorldHeightAsDepthAndKeepsTheLastDeterminant) {
    const ZoIsometric camp(1.202107f, -0.49975f, 0.261094f, 0.60745f);
    EXPECT_NEAR(ZoIsometric::AD_minus_BC, 0.8607016f, 1e-6f);
    const Vec3 p = camp.GetPosition3D(1, 0);
    EXPECT_FLOAT_EQ(p.x, 1.202107f);
    EXPECT_FLOAT_EQ(p.y, 0.261094f);
    EXPECT_FLOAT_EQ(p.z, 0.261094f);
    const Vec2 q = camp.GetPosition2D(2, 3);
    EXPECT_FLOAT_EQ(q.x, 2 * 1.202107f - 3 * 0.49975f);
    EXPECT_FLOAT_EQ(q.y, 2 * 0.261094f + 3 * 0.60745f);

    const ZoIsometric other(2, 1, 1, 3);
    // 2 * 3 - 1 * 1, from the newer object.
    EXPECT_FLOAT_EQ(ZoIsometric::AD_minus_BC, 5);
    EXPECT_EQ(other.ToString(), "(A: 2, B: 1, C: 1, D: 3)");
}

TEST(CampGrid, RandomPointsStayInsideTheBox) {
    // Centre and size: x spans 4 ± 1 and y spans -2 ± 3.
    const Bounds box({4, -2, 0}, {2, 6, 1});
    bool leftHalf = false;
    bool rightHalf = false;
    for (int draw = 0; draw < 200; ++draw) {
        const Vec2 p = ZoBoundsExtensions::RandomPoint(box);
        EXPECT_GE(p.x, 3);
        EXPECT_LE(p.x, 5);
        EXPECT_GE(p.y, -5);
        EXPECT_LE(p.y, 1);
        (p.x < 4 ? leftHalf : rightHalf) = true;
    }
    EXPECT_TRUE(leftHalf && rightHalf);
}

} // namespace
