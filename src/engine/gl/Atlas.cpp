#include "engine/internal/Atlas.h"

#include "base/Log.h"

#include <GLES3/gl3.h>
#include <cmath>

namespace {

constexpr int kFirstPageWidth = 2048;
// A page's height is a whole number of these rows.
constexpr int kPageStep = kFirstPageWidth / 16;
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

// The area of a picture's cell, as PremultipliedCell and GrainedCell make it.
int64_t CellArea(Vec2 size, bool halved) {
    const auto side = [&](float pixels) {
        const int whole = RoundUp(static_cast<int>(std::ceil(pixels)) + 2 * kGrain, kGrain);
        return int64_t{halved ? RoundUp(whole / 2, kGrain) : whole};
    };
    return side(size.x) * side(size.y);
}

// The bitmap widened and heightened to the grain by repeating its last column and row, which lie in its margin.
Bitmap GrainedCell(Bitmap bitmap) {
    const int width = RoundUp(bitmap.width, kGrain);
    const int height = RoundUp(bitmap.height, kGrain);
    if (width == bitmap.width && height == bitmap.height)
        return bitmap;
    Bitmap cell{width, height, std::vector<uint8_t>(size_t{4} * width * height)};
    for (int y = 0; y < height; ++y) {
        const uint8_t* row = &bitmap.rgba[size_t{4} * std::min(y, bitmap.height - 1) * bitmap.width];
        uint8_t* out = &cell.rgba[size_t{4} * y * width];
        for (int x = 0; x < width; ++x)
            std::copy_n(row + 4 * std::min(x, bitmap.width - 1), 4, out + 4 * x);
    }
    return cell;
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

bool Atlas::HalvedIsEnough(const std::array<Vec2, 4>& corners, const std::array<Vec2, 4>& source, Vec2 size) {
    // The sampler takes the level nearest to log2 of the texels a pixel, less its bias of 0.4: the second from 1.87
    // texels a pixel, the third from 3.73, and a halved picture's third, which is smaller than any whole one's, from
    // 7.46. A renderer may measure the texels a pixel along the axes only, up to a root of two fewer for a turned quad,
    // so the lower bound is tested that way and the upper one by the lengths.
    constexpr float kLeast = 2.1f;
    constexpr float kMost = 7;
    const Vec2 across = corners[1] - corners[0];
    const Vec2 up = corners[3] - corners[0];
    const float area = across.x * up.y - across.y * up.x;
    if (std::abs(area) < 1e-6f)
        return true;
    const Vec2 texelsAcross = (source[1] - source[0]).Scaled(size);
    const Vec2 texelsUp = (source[3] - source[0]).Scaled(size);
    // The texels that one pixel to the right and one pixel up go over: the texels' sides times the inverse of the
    // pixels'.
    const Vec2 perX = (texelsAcross * up.y - texelsUp * across.y) / area;
    const Vec2 perY = (texelsUp * across.x - texelsAcross * up.x) / area;
    const float alongAxes = std::max({std::abs(perX.x), std::abs(perX.y), std::abs(perY.x), std::abs(perY.y)});
    const float squared = std::max(perX.x * perX.x + perX.y * perX.y, perY.x * perY.x + perY.y * perY.y);
    return alongAxes >= kLeast && squared < kMost * kMost;
}

Atlas::Painted Atlas::Paint(PictureData& picture, bool halved) {
    Bitmap bitmap{1, 1, {0, 0, 0, 0}};
    Log::Guard("picture " + picture.name, [&] { bitmap = picture.paint(); });
    picture.opaque = true;
    for (size_t alpha = 3; alpha < bitmap.rgba.size() && picture.opaque; alpha += 4)
        picture.opaque = bitmap.rgba[alpha] == 255;
    Bitmap cell = PremultipliedCell(bitmap);
    if (halved)
        // The whole cell's second level: its levels are the whole one's from the second on, its margin half as wide.
        cell = GrainedCell(Halved(cell));
    return {std::move(cell), bitmap.width, bitmap.height, halved};
}

void Atlas::PackAll(const std::vector<Wanted>& wanted) {
    // Each picture once, halved only if every quad of it may be, and at the place where it was first drawn among those
    // of its height, so that the pictures come out the same every run.
    std::vector<std::pair<Wanted, size_t>> pictures;
    pictures.reserve(wanted.size());
    for (size_t index = 0; index < wanted.size(); ++index)
        pictures.emplace_back(wanted[index], index);
    std::ranges::sort(pictures, [](const auto& one, const auto& other) {
        return one.first.picture != other.first.picture ? one.first.picture < other.first.picture
                                                        : one.second < other.second;
    });
    size_t kept = 0;
    for (size_t index = 0; index < pictures.size(); ++index) {
        if (kept > 0 && pictures[kept - 1].first.picture == pictures[index].first.picture)
            pictures[kept - 1].first.halvable &= pictures[index].first.halvable;
        else
            pictures[kept++] = pictures[index];
    }
    pictures.resize(kept);
    const auto height = [](const Wanted& one) { return one.halvable ? one.picture->size.y / 2 : one.picture->size.y; };
    const auto width = [](const Wanted& one) { return one.halvable ? one.picture->size.x / 2 : one.picture->size.x; };
    std::ranges::sort(pictures, [&](const auto& one, const auto& other) {
        if (height(one.first) != height(other.first))
            return height(one.first) > height(other.first);
        if (width(one.first) != width(other.first))
            return width(one.first) > width(other.first);
        return one.second < other.second;
    });
    int64_t wantedArea = 0;
    for (const auto& [picture, first] : pictures)
        if (!picture.picture->spot)
            wantedArea += CellArea(picture.picture->size, picture.halvable);
    for (const auto& [picture, first] : pictures) {
        if (picture.picture->spot)
            continue;
        Painted painted = Paint(*picture.picture, picture.halvable);
        const std::optional<Cell> cell = Reserve(painted.cell.width, painted.cell.height);
        if (!cell) {
            // The page just made or emptied holds at least one picture of any size that it was made for.
            MakeRoom(painted.cell.width, painted.cell.height, wantedArea);
            return;
        }
        Place(*picture.picture, std::move(painted), *cell);
    }
}

void Atlas::Place(PictureData& picture, Painted painted, Cell cell) {
    Page& page = m_pages[cell.page];
    page.pictures.push_back(&picture);
    Bitmap& level = painted.cell;
    if (page.renewedInFrame == m_frame)
        page.renewalArea += int64_t{level.width} * level.height;
    glBindTexture(GL_TEXTURE_2D, page.texture);
    for (int i = 0; i < kMipLevels; ++i) {
        if (i > 0)
            level = Halved(level);
        glTexSubImage2D(GL_TEXTURE_2D, i, cell.x >> i, cell.y >> i, level.width, level.height, GL_RGBA,
                        GL_UNSIGNED_BYTE, level.rgba.data());
    }
    const double scale = painted.halved ? 0.5 : 1;
    const auto at = [&](int x, int y) {
        return Vec2((cell.x + (kGrain + x) * scale) / page.packer.Width(),
                    (cell.y + (kGrain + y) * scale) / page.packer.Height());
    };
    picture.spot = AtlasSpot{cell.page, at(0, painted.height), at(painted.width, 0), painted.halved};
}

std::optional<Atlas::Cell> Atlas::Reserve(int width, int height) {
    for (int index = 0; index < std::ssize(m_pages); ++index)
        if (const auto place = m_pages[index].packer.Reserve(width, height))
            return Cell{index, place->x, place->y};
    return std::nullopt;
}

namespace {

// The rows of a page of that width that pictures of that area fill to three quarters.
int RowsFor(int64_t area, int width) {
    return RoundUp(static_cast<int>(area * 4 / 3 / width) + 1, kPageStep);
}

} // namespace

void Atlas::MakeRoom(int width, int height, int64_t wantedArea) {
    if (m_pages.empty() || !Renew(m_pages.back(), wantedArea)) {
        Page& page = m_pages.emplace_back();
        const int pageWidth = std::max(width, kFirstPageWidth);
        MakeTexture(page, pageWidth,
                    std::max(RoundUp(height, kPageStep), std::min(RowsFor(wantedArea, pageWidth), pageWidth)));
    }
}

// Empties a full page for the pictures that are still drawn. False when it would have to grow beyond the largest.
bool Atlas::Renew(Page& page, int64_t wantedArea) {
    int width = page.packer.Width();
    int height = page.packer.Height();
    const int wantedRows = RowsFor(wantedArea, width);
    // A page grows when one frame's pictures fill it, or nearly, or when the pictures wanted need more rows: it holds
    // megabytes for each step, and a renewal that leaves a quarter free still holds the pictures of the next few new
    // panels or areas.
    const bool crowded = page.renewedInFrame == m_frame || 4 * page.renewalArea > 3 * int64_t{width} * height ||
                         (wantedRows > height && height < width);
    if (crowded && width >= kLargestPageSide && height >= kLargestPageSide)
        return false;
    for (PictureData* picture : page.pictures)
        picture->spot.reset();
    page.pictures.clear();
    if (crowded) {
        std::tie(width, height) = Larger(width, height);
        if (height < width)
            height = std::min(std::max(height, wantedRows), width);
        glDeleteTextures(1, &page.texture);
        // A page made in this frame has never been drawn, so nothing holds it.
        if (page.madeInFrame != m_frame)
            LetGoOfBoundTextures();
        MakeTexture(page, width, height);
    } else {
        // Only cells are ever read, so the old pixels may stay where no new cell covers them.
        Empty(page, width, height);
    }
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
