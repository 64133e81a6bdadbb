#include "engine/assets/Picture.h"

#include <gmock/gmock.h>

// Noise, which no compression makes smaller, and a single clear pixel.
TEST(Pictures, APngHoldsThePixelsItWasMadeOf) {
    Bitmap noise{301, 203, {}};
    uint32_t state = 1;
    while (noise.rgba.size() < size_t{4} * noise.width * noise.height) {
        state = state * 1664525 + 1013904223;
        noise.rgba.push_back(static_cast<uint8_t>(state >> 24));
    }
    for (const Bitmap& bitmap : {noise, Bitmap{1, 1, {0, 0, 0, 0}}}) {
        const std::string png = bitmap.EncodePng();
        EXPECT_TRUE(png.starts_with("\x89PNG"));
        const Bitmap read = Bitmap::Decode(png);
        EXPECT_EQ(read.width, bitmap.width);
        EXPECT_EQ(read.height, bitmap.height);
        EXPECT_TRUE(read.rgba == bitmap.rgba);
    }
}
