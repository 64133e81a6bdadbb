#include "engine/internal/Atlas.h"

#include "base/Log.h"

#include <GLES3/gl3.h>

namespace {

constexpr int kFirstPageWidth = 2048;
constexpr int kFirstPageHeight = 1024;
constexpr int kLargestPageSide = 4096;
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

// The next size of a page: it grows in height by sixteenths of its width until square, then doubles in width.
std::pair<int, int> Larger(int width, int height) {
    if (height < width)
        return {width, std::min(height + width / 16, width)};
    return {std::min(2 * width, kLargestPageSide), height};
}

// The renderer may keep the textures of its last draw until a draw binds others, so that a page being replaced by a
// larger one would be held beside it until the frame is drawn: for a while, the memory of both. A draw with no texture
// bound lets go of it first. Its one point lands in the frame, which is bound for it and cleared before it is drawn:
// in a window's own framebuffer, whose rows count from the top, it left the clips of every later frame upside down.
void LetGoOfBoundTextures() {
    glBindTexture(GL_TEXTURE_2D, 0);
    glDrawArrays(GL_POINTS, 0, 1);
}

} // namespace

const AtlasSpot& Atlas::Pack(PictureData& picture) {
    Bitmap bitmap{1, 1, {0, 0, 0, 0}};
    Log::Guard("picture " + picture.name, [&] { bitmap = picture.paint(); });
    picture.opaque = true;
    for (size_t alpha = 3; alpha < bitmap.rgba.size() && picture.opaque; alpha += 4)
        picture.opaque = bitmap.rgba[alpha] == 255;
    Bitmap level = PremultipliedCell(bitmap);
    const Cell cell = Reserve(level.width, level.height);
    Page& page = m_pages[cell.page];
    page.pictures.push_back(&picture);
    if (page.renewedInFrame == m_frame)
        page.renewalArea += int64_t{level.width} * level.height;
    glBindTexture(GL_TEXTURE_2D, page.texture);
    for (int i = 0; i < kMipLevels; ++i) {
        if (i > 0)
            level = Halved(level);
        glTexSubImage2D(GL_TEXTURE_2D, i, cell.x >> i, cell.y >> i, level.width, level.height, GL_RGBA,
                        GL_UNSIGNED_BYTE, level.rgba.data());
    }
    const auto at = [&](int x, int y) {
        return Vec2(static_cast<double>(cell.x + kGrain + x) / page.packer.Width(),
                    static_cast<double>(cell.y + kGrain + y) / page.packer.Height());
    };
    return picture.spot.emplace(AtlasSpot{cell.page, at(0, bitmap.height), at(bitmap.width, 0)});
}

Atlas::Cell Atlas::Reserve(int width, int height) {
    for (int index = 0; index < std::ssize(m_pages); ++index)
        if (const auto place = m_pages[index].packer.Reserve(width, height))
            return {index, place->x, place->y};
    if (m_pages.empty() || !Renew(m_pages.back())) {
        Page& page = m_pages.emplace_back();
        MakeTexture(page, std::max(width, kFirstPageWidth), std::max(height, kFirstPageHeight));
    }
    // The page just made or emptied holds at least one picture of any size that it was made for.
    return Reserve(width, height);
}

// Empties a full page for the pictures that are still drawn. False when it would have to grow beyond the largest.
bool Atlas::Renew(Page& page) {
    int width = page.packer.Width();
    int height = page.packer.Height();
    // A page grows when one frame's pictures fill it, or nearly: it holds megabytes for each step, and a renewal
    // that leaves a quarter free still holds the pictures of the next few new panels or areas.
    const bool crowded = page.renewedInFrame == m_frame || 4 * page.renewalArea > 3 * int64_t{width} * height;
    if (crowded && width >= kLargestPageSide && height >= kLargestPageSide)
        return false;
    for (PictureData* picture : page.pictures)
        picture->spot.reset();
    page.pictures.clear();
    if (crowded) {
        std::tie(width, height) = Larger(width, height);
        glDeleteTextures(1, &page.texture);
        // A page made in this frame has never been drawn, so nothing holds it.
        if (page.madeInFrame != m_frame)
            LetGoOfBoundTextures();
        MakeTexture(page, width, height);
    } else {
        // Only cells are ever read, so the old pixels may stay where no new cell covers them.
        Empty(page, width, height);
    }
    ++m_renewals;
    return true;
}

void Atlas::Empty(Page& page, int width, int height) {
    page.packer = SkylinePacker(width, height);
    page.renewedInFrame = m_frame;
    page.renewalArea = 0;
}

void Atlas::MakeTexture(Page& page, int width, int height) {
    Empty(page, width, height);
    page.madeInFrame = m_frame;
    glGenTextures(1, &page.texture);
    glBindTexture(GL_TEXTURE_2D, page.texture);
    glTexStorage2D(GL_TEXTURE_2D, kMipLevels, GL_RGBA8, width, height);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
}
