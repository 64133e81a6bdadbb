#include "base/Geometry.h"

#include <gtest/gtest.h>

namespace {

// What both sizes of vector take from their shared algebra, for two points 5 apart: a blend held between its ends, a
// step towards a point that stops there, a direction of length 1 (none for zero), the compound sums, and an equality
// that reads every coordinate.
template <class V>
void ExpectTheAlgebraOf(V a, V b) {
    EXPECT_NE(a, b);
    EXPECT_EQ(V::Lerp(a, b, -1), a);
    EXPECT_EQ(V::Lerp(a, b, 2), b);
    EXPECT_EQ(V::Lerp(a, b, 0.5f), a + (b - a) * 0.5f);
    EXPECT_FLOAT_EQ(V::Distance(a, b), 5);
    EXPECT_EQ(V::MoveTowards(a, b, 7), b);
    const V halfway = V::MoveTowards(a, b, 2.5f);
    EXPECT_NEAR(V::Distance(a, halfway), 2.5f, 1e-5f);
    EXPECT_NEAR(V::Distance(halfway, b), 2.5f, 1e-5f);
    EXPECT_EQ(V().Normalized(), V());
    EXPECT_NEAR((b - a).Normalized().Magnitude(), 1, 1e-6f);
    V sum = a;
    sum += b;
    EXPECT_EQ(sum, a + b);
    sum -= b;
    EXPECT_EQ(sum, a);
    sum *= 2;
    EXPECT_EQ(sum, 2 * a);
}

TEST(Vectors, BothSizesTakeTheSameAlgebra) {
    {
        SCOPED_TRACE("flat");
        ExpectTheAlgebraOf(Vec2(1, 2), Vec2(4, 6));
    }
    {
        SCOPED_TRACE("deep");
        ExpectTheAlgebraOf(Vec3(1, 2, 3), Vec3(4, 6, 3));
        EXPECT_NE(Vec3(1, 2, 3), Vec3(1, 2, 4));
    }
}

} // namespace
