#include "engine/internal/Atlas.h"

#include "base/Log.h"

#include <GLES3/gl3.h>

namespace {

constexpr int kPageSide = 4096;
constexpr int kMipLevels = 3;
// One pixel of the smallest level. Cells lie on this grid and keep this margin, so that no level bleeds.
constexpr int kGrain = 1 << (kMipLevels - 1);

int RoundUp(int value, int step) {
    return (value + step - 1) / step * step;
}

// The bitmap with its colours multiplied by alpha, inside a margin that repeats its edges.
Bitmap PremultipliedCell(const Bitmap& bitmap) {
    Bitmap cell{RoundUp(bitmap.width + 2 * kGrain, kGrain), RoundUp(bitmap.height + 2 * kGrain, kGrain), {}};
    cell.rgba.resize(size_t{4} * cell.width * cell.height);
    uint8_t* out = cell.rgba.data();
    for (int y = 0; y < cell.height; ++y) {
        const uint8_t* row = &bitmap.rgba[size_t{4} * std::clamp(y - kGrain, 0, bitmap.height - 1) * bitmap.width];
        for (int x = 0; x < cell.width; ++x, out += 4) {
            const uint8_t* in = row + 4 * std::clamp(x - kGrain, 0, bitmap.width - 1);
            for (int channel = 0; channel < 3; ++channel)
                out[channel] = (in[channel] * in[3] + 127) / 255;
            out[3] = in[3];
        }
    }
    return cell;
}

Bitmap Halved(const Bitmap& bitmap) {
    Bitmap half{bitmap.width / 2, bitmap.height / 2, std::vector<uint8_t>(bitmap.rgba.size() / 4)};
    const size_t stride = size_t{4} * bitmap.width;
    uint8_t* out = half.rgba.data();
    for (int y = 0; y < half.height; ++y) {
        const uint8_t* in = &bitmap.rgba[2 * y * stride];
        for (int x = 0; x < half.width; ++x, in += 8)
            for (int i = 0; i < 4; ++i)
                *out++ = (in[i] + in[i + 4] + in[i + stride] + in[i + stride + 4] + 2) / 4;
    }
    return half;
}

} // namespace

const AtlasSpot& Atlas::Pack(PictureData& picture) {
    Bitmap bitmap{1, 1, {0, 0, 0, 0}};
    Log::Guard("picture " + picture.name, [&] { bitmap = picture.paint(); });
    Bitmap level = PremultipliedCell(bitmap);
    const Cell cell = Reserve(level.width, level.height);
    const Page& page = m_pages[cell.page];
    glBindTexture(GL_TEXTURE_2D, page.texture);
    for (int i = 0; i < kMipLevels; ++i) {
        if (i > 0)
            level = Halved(level);
        glTexSubImage2D(GL_TEXTURE_2D, i, cell.x >> i, cell.y >> i, level.width, level.height, GL_RGBA,
                        GL_UNSIGNED_BYTE, level.rgba.data());
    }
    const auto at = [&](int x, int y) {
        return Vec2(static_cast<double>(cell.x + kGrain + x) / page.width,
                    static_cast<double>(cell.y + kGrain + y) / page.height);
    };
    return picture.spot.emplace(AtlasSpot{cell.page, at(0, bitmap.height), at(bitmap.width, 0)});
}

Atlas::Cell Atlas::Reserve(int width, int height) {
    // Heights come in steps, so that pictures of like height share shelves.
    const int shelfHeight = RoundUp(height, height <= 128 ? 16 : 32);
    for (int index = 0;; ++index) {
        if (index == std::ssize(m_pages))
            AddPage(std::max(width, kPageSide), std::max(shelfHeight, kPageSide));
        Page& page = m_pages[index];
        for (Shelf& shelf : page.shelves)
            if (shelf.height == shelfHeight && shelf.used + width <= page.width)
                return {index, std::exchange(shelf.used, shelf.used + width), shelf.y};
        if (page.used + shelfHeight <= page.height && width <= page.width) {
            page.shelves.push_back({page.used, shelfHeight, width});
            return {index, 0, std::exchange(page.used, page.used + shelfHeight)};
        }
    }
}

void Atlas::AddPage(int width, int height) {
    Page& page = m_pages.emplace_back(Page{.width = width, .height = height});
    glGenTextures(1, &page.texture);
    glBindTexture(GL_TEXTURE_2D, page.texture);
    glTexStorage2D(GL_TEXTURE_2D, kMipLevels, GL_RGBA8, width, height);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
}
