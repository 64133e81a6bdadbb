/*
 * Turns names into pictures, which are light handles to entries in one table that lasts for the
 * whole run. A name is looked up among the known entries, then as an emoji, then among the art
 * files, and what is found is entered in the table. An entry holds the size and layout at once,
 * while its pixels are made only when its paint function is called. FromBitmap and FromEncoded
 * enter pictures made at run time, or replace those of the same name.
 */
#include "engine/assets/Picture.h"

#include "base/Error.h"
#include "base/Log.h"
#include "base/Parse.h"
#include "base/Text.h"
#include "engine/assets/Assets.h"
#include "engine/assets/PngEncoder.h"
#include "engine/internal/Fonts.h"
#include "engine/internal/PictureData.h"

#include <SDL_image.h>

namespace {

constexpr std::string_view kEmojiPrefix = "emoji:";
constexpr Vec2 kEmojiSize{136, 128};

std::unordered_map<std::string, PictureData>& KnownPictures() {
    // Never destroyed, so handles kept in other static objects stay valid until the process ends.
    static auto* pictures = new std::unordered_map<std::string, PictureData>;
    return *pictures;
}

const std::unordered_map<std::string, std::string>& ArtFiles() {
    // Listed once, at the first lookup: a later change of the content folder is not seen here.
    static const auto files = [] {
        std::unordered_map<std::string, std::string> byStem;
        // The first path for a stem is kept, so "a.svg" wins over "a.png". Folders are no part of
        // the name.
        for (const char* extension : {".svg", ".png"})
            for (const std::string& path : Assets::List("art", extension))
                byStem.emplace(std::filesystem::path(path).stem(), path);
        return byStem;
    }();
    return files;
}

// The numbers in one attribute of the root element; missing ones are 0.
template <size_t kCount = 4>
std::optional<std::array<float, kCount>> SvgNumbers(std::string_view svg, const std::string& attribute) {
    // Bytes without "<svg", such as a PNG's, leave an empty view here, and no attribute is found.
    svg.remove_prefix(std::min(svg.find("<svg"), svg.size()));
    svg = svg.substr(0, svg.find('>'));
    for (size_t at = svg.find(attribute + "=\""); at != std::string_view::npos;
         at = svg.find(attribute + "=\"", at + 1)) {
        // Without this test, "width" would also match the end of "stroke-width".
        if (!Text::IsWhiteSpace(svg[at - 1]))
            continue;
        std::array<float, kCount> numbers{};
        const std::string_view value = svg.substr(at + attribute.size() + 2);
        const auto words = Text::SplitAny(value.substr(0, value.find('"')), " ,", Text::RemoveEmpty);
        for (size_t i = 0; i < std::min(words.size(), numbers.size()); ++i)
            numbers[i] = Parse::Float(Text::TrimEnd(words[i], "px")).value_or(0);
        return numbers;
    }
    return std::nullopt;
}

// Four corners in the picture's pixels, counted from its top left, as fractions from its bottom left. Each side is
// moved out by a pixel and a half, so that the softened edge of what they enclose stays inside; a corner may then lie
// up to two pixels beyond the picture, in the clear margin that the atlas keeps around it.
std::array<Vec2, 4> HullOf(const std::array<float, 8>& numbers, Vec2 size) {
    constexpr float kMargin = 1.5f;
    constexpr float kBeyond = 2;
    std::array<Vec2, 4> given;
    float area = 0;
    for (int i = 0; i < 4; ++i)
        given[i] = {numbers[2 * i], size.y - numbers[2 * i + 1]};
    // Twice the signed area: positive when the corners run counterclockwise, negative when
    // clockwise, so they may be given either way round.
    for (int i = 0; i < 4; ++i)
        area += given[i].x * given[(i + 1) % 4].y - given[(i + 1) % 4].x * given[i].y;
    // The side from corner i to the next, moved out: a point on it and its direction.
    const auto side = [&](int i) {
        // Turning the direction to the right points outward on a counterclockwise outline: a
        // bottom side that runs along (1, 0) moves towards (0, -1). For a clockwise one the sign
        // flips.
        const Vec2 along = (given[(i + 1) % 4] - given[i]).Normalized();
        return std::pair{given[i] + Vec2(along.y, -along.x) * (area < 0 ? -kMargin : kMargin), along};
    };
    std::array<Vec2, 4> corners;
    for (int i = 0; i < 4; ++i) {
        const auto [from, along] = side((i + 3) % 4);
        const auto [to, next] = side(i);
        // The cross product of both directions. Near 0 the sides are parallel and have no single
        // crossing, so the start of the second moved side is taken instead of dividing by it.
        const float turn = along.x * next.y - along.y * next.x;
        const Vec2 between = to - from;
        const Vec2 corner =
            std::abs(turn) < 1e-6f ? to : from + along * ((between.x * next.y - between.y * next.x) / turn);
        // At a sharp corner the moved sides meet far out, so the corner is held to two pixels
        // beyond the picture. For a width of 100 that is -0.02 to 1.02.
        corners[i] = {std::clamp(corner.x, -kBeyond, size.x + kBeyond) / size.x,
                      std::clamp(corner.y, -kBeyond, size.y + kBeyond) / size.y};
    }
    return corners;
}

PictureData DescribeFile(const std::string& name, const std::string& path) {
    // Keeps only the path and reads the file again for each painting.
    PictureData data{.name = name, .paint = [path] { return Bitmap::Decode(Assets::Read(path)); }};
    const std::string bytes = Assets::Read(path);
    const auto width = SvgNumbers(bytes, "width");
    const auto height = SvgNumbers(bytes, "height");
    // An SVG that states both sides is measured without being drawn; anything else is decoded once
    // for its size. The minimum of 1 keeps the divisions below from dividing by 0.
    if (width && height) {
        data.size = {std::max((*width)[0], 1.f), std::max((*height)[0], 1.f)};
    } else {
        const Bitmap bitmap = data.paint();
        data.size = Vec2(bitmap.width, bitmap.height);
    }
    // Given in pixels from the top left, stored as fractions from the bottom left: "32 16" in a 64
    // by 64 picture becomes (0.5, 0.75).
    if (const auto pivot = SvgNumbers(bytes, "data-pivot"))
        data.pivot = {(*pivot)[0] / data.size.x, 1 - (*pivot)[1] / data.size.y};
    if (const auto border = SvgNumbers(bytes, "data-border")) {
        const auto [left, top, right, bottom] = *border;
        data.lowBorder = {left, bottom};
        data.highBorder = {right, top};
    }
    if (const auto hull = SvgNumbers<8>(bytes, "data-hull"))
        data.hull = HullOf(*hull, data.size);
    return data;
}

PictureData* LookUpPicture(const std::string& name) {
    auto& known = KnownPictures();
    // Known entries come first, so a picture entered at run time hides an art file of the same
    // name. The pointer stays good as the table grows, because an unordered_map does not move its
    // elements.
    if (const auto found = known.find(name); found != known.end())
        return &found->second;
    if (name.starts_with(kEmojiPrefix)) {
        const auto paint = [emoji = name.substr(kEmojiPrefix.size())] { return Fonts::PaintEmoji(emoji); };
        return &(known[name] = {.name = name, .size = kEmojiSize, .paint = paint});
    }
    if (const auto file = ArtFiles().find(name); file != ArtFiles().end())
        return &(known[name] = DescribeFile(name, file->second));
    // A miss is not remembered, so the name can still be entered later and found by a new Picture.
    return nullptr;
}

} // namespace

// Takes ownership of the surface and frees it on every path. Null is accepted and ends in the
// Error below, so callers can pass on a failed load unchecked.
Bitmap TakeSurface(SDL_Surface* surface) {
    using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
    Surface given(surface, SDL_FreeSurface);
    const Surface rgba(surface ? SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
                       SDL_FreeSurface);
    // A picture as large as the screen takes megabytes in each form: two at a time, not three.
    given.reset();
    if (!rgba)
        throw Error(std::string("Cannot make a picture: ") + SDL_GetError());
    Bitmap bitmap{rgba->w, rgba->h, std::vector<uint8_t>(size_t{4} * rgba->w * rgba->h)};
    // Copied row by row, since a surface's rows may be padded beyond four bytes per pixel.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(&bitmap.rgba[size_t{4} * y * rgba->w], static_cast<uint8_t*>(rgba->pixels) + y * rgba->pitch,
                    4 * rgba->w);
    return bitmap;
}

Bitmap Bitmap::Decode(const std::string& bytes) {
    // The last argument makes the loader close the stream, which only borrows the bytes during
    // this call.
    return TakeSurface(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1));
}

std::string Bitmap::EncodePng() const {
    PngEncoder encoder(width, height);
    encoder.AddRows(rgba.data(), height);
    return encoder.Finish();
}

Picture::Picture(const std::string& name) : m_data(name.empty() ? nullptr : LookUpPicture(name)) {
    // Each missing name is logged once; an empty name means no picture and is not logged.
    static std::set<std::string> reported;
    if (!m_data && !name.empty() && reported.insert(name).second)
        Log::Error("Missing picture: " + name);
}

bool Picture::Exists(const std::string& name) {
    // Any name with the emoji prefix counts, whether or not a font can draw it.
    return name.starts_with(kEmojiPrefix) || KnownPictures().contains(name) || ArtFiles().contains(name);
}

namespace {
uint64_t picturesReplaced = 0;
} // namespace

uint64_t PicturesReplaced() {
    return picturesReplaced;
}

Picture Picture::FromBitmap(const std::string& name, Bitmap bitmap) {
    // Counted before the assignment below, which would itself make the name known. A first entry
    // adds 0.
    picturesReplaced += KnownPictures().contains(name);
    const Vec2 size(bitmap.width, bitmap.height);
    // Assigned in place, so handles that already point to this entry see the new picture. Each
    // painting gives out a copy of the bitmap.
    KnownPictures()[name] = {.name = name, .size = size, .paint = [bitmap = std::move(bitmap)] { return bitmap; }};
    // The name converts to a Picture through the constructor, which finds the entry just made.
    return name;
}

// The caller states the size, so nothing is decoded until the picture is painted.
Picture Picture::FromEncoded(const std::string& name, std::string bytes, Vec2 size) {
    picturesReplaced += KnownPictures().contains(name);
    KnownPictures()[name] = {
        .name = name, .size = size, .paint = [bytes = std::move(bytes)] { return Bitmap::Decode(bytes); }};
    return name;
}

Picture Picture::Solid() {
    constexpr int kSide = 8;
    static const Picture solid = FromBitmap("(solid)", {kSide, kSide, std::vector<uint8_t>(4 * kSide * kSide, 255)});
    return solid;
}

const std::string& Picture::Name() const {
    static const std::string none;
    return m_data ? m_data->name : none;
}

Vec2 Picture::Size() const {
    return m_data ? m_data->size : Vec2();
}

Vec2 Picture::Pivot() const {
    return m_data ? m_data->pivot : Vec2(0.5, 0.5);
}

Rect Picture::WorldRect() const {
    // The rectangle is laid around the pivot as origin: a size of 2 by 1 units with a centred
    // pivot runs from (-1, -0.5) to (1, 0.5).
    const Vec2 size = Size() / kPixelsPerUnit;
    const Vec2 below = Pivot().Scaled(size);
    return {-below, size - below};
}
