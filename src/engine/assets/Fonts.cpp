#include "engine/internal/Fonts.h"

#include "base/Log.h"

#include <SDL_ttf.h>

namespace {

constexpr int kEmPixels = 48;
constexpr int kFieldMargin = static_cast<int>(kEmPixels * Glyph::kReach);

struct FontFile {
    const char* path;
    // The size it is opened at, so that its capitals stand as tall as the game's typeface's.
    int pixels;
    // Pixels added on each side of its strokes, so that they are as heavy as the game's typeface's.
    float thicken = 0;
    // The letters it is asked for.
    char32_t first = 0;
    char32_t last = 0x10FFFF;
};

// In order of preference: the game's typeface, then Cyrillic in a rounded face of the same stroke, then symbols, then
// CJK and Hangul.
constexpr std::array kFontFiles{
    FontFile{"/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf", kEmPixels},
    FontFile{"/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf", kEmPixels * 9 / 10, 0.8f, 0x0400, 0x052F},
    FontFile{"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", kEmPixels},
    FontFile{"/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", kEmPixels}};
constexpr const char* kEmojiFile = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";

TTF_Font* OpenFont(const char* file, int pixels) {
    static auto* fonts = new std::map<std::string, TTF_Font*>;
    const auto [entry, isNew] = fonts->try_emplace(file);
    if (isNew && (TTF_WasInit() || TTF_Init() == 0))
        entry->second = TTF_OpenFont(file, pixels);
    if (isNew && entry->second)
        TTF_SetFontHinting(entry->second, TTF_HINTING_NONE);
    else if (isNew)
        Log::Error(std::string("Missing font: ") + file);
    return entry->second;
}

struct FoundFont {
    TTF_Font* font = nullptr;
    float thicken = 0;
};

FoundFont FontWith(char32_t code, const std::string& preferredFont) {
    if (TTF_Font* font = preferredFont.empty() ? nullptr : OpenFont(preferredFont.c_str(), kEmPixels);
        font && TTF_GlyphIsProvided32(font, code))
        return {font};
    for (const FontFile& file : kFontFiles) {
        if (code < file.first || code > file.last)
            continue;
        if (TTF_Font* font = OpenFont(file.path, file.pixels); font && TTF_GlyphIsProvided32(font, code))
            return {font, file.thicken};
    }
    return {};
}

// The signed distance to the contour, inside positive. A partly covered pixel tells how far the contour is from it.
float ContourDistance(const Bitmap& ink, int x, int y) {
    const auto coverage = [&](int u, int v) {
        return u < 0 || v < 0 || u >= ink.width || v >= ink.height ? 0 : ink.rgba[4 * (v * ink.width + u) + 3] / 255.f;
    };
    const float here = coverage(x, y);
    if (here > 0 && here < 1)
        return here - 0.5f;
    // Text is only ever thickened, so the inside needs no depth.
    const int reach = here == 1 ? 2 : kFieldMargin;
    float nearest = kFieldMargin;
    for (int v = y - reach; v <= y + reach; ++v)
        for (int u = x - reach; u <= x + reach; ++u)
            if (const float there = coverage(u, v); there != here)
                nearest = std::min(nearest, Vec2(u - x, v - y).Magnitude() + 0.5f - std::abs(there - here));
    return here == 1 ? std::min(nearest, 3.f) : -nearest;
}

Bitmap PaintField(TTF_Font* font, char32_t code, int left, int top, Vec2 size, float thicken) {
    const Bitmap ink = TakeSurface(TTF_RenderGlyph32_Blended(font, code, {255, 255, 255, 255}));
    Bitmap field{static_cast<int>(size.x), static_cast<int>(size.y), {}};
    for (int y = 0; y < field.height; ++y) {
        for (int x = 0; x < field.width; ++x) {
            const float level =
                Math::Clamp01(0.5f + (ContourDistance(ink, left + x, top + y) + thicken) / (2 * kFieldMargin));
            field.rgba.insert(field.rgba.end(), {255, 255, 255, static_cast<uint8_t>(level * 255 + 0.5f)});
        }
    }
    return field;
}

Glyph MeasureGlyph(char32_t code, const std::string& preferredFont) {
    const auto [font, thicken] = FontWith(code, preferredFont);
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    if (!font || TTF_GlyphMetrics32(font, code, &minX, &maxX, &minY, &maxY, &advance) != 0)
        return {};
    Glyph glyph{.advance = static_cast<float>(advance) / kEmPixels};
    if (maxX <= minX || maxY <= minY)
        return glyph;

    const Rect pixels{Vec2(minX - kFieldMargin, minY - kFieldMargin), Vec2(maxX + kFieldMargin, maxY + kFieldMargin)};
    glyph.box = {pixels.min / kEmPixels, pixels.max / kEmPixels};
    glyph.field.size = pixels.Size();
    // The rendered cell starts at the pen and the ascent, or at the ink where that reaches beyond them.
    const int left = std::max(minX, 0) - kFieldMargin;
    const int top = std::max(TTF_FontAscent(font) - maxY, 0) - kFieldMargin;
    glyph.field.paint = [=] { return PaintField(font, code, left, top, pixels.Size(), thicken); };
    return glyph;
}

} // namespace

const Glyph& Fonts::GlyphOf(char32_t code, const std::string& preferredFont) {
    static auto* byFont = new std::map<std::string, std::unordered_map<char32_t, Glyph>>;
    auto& glyphs = (*byFont)[preferredFont];
    const auto found = glyphs.find(code);
    return found != glyphs.end() ? found->second : glyphs[code] = MeasureGlyph(code, preferredFont);
}

bool Fonts::Draws(char32_t code, const std::string& preferredFont) {
    return FontWith(code, preferredFont).font != nullptr;
}

Bitmap Fonts::PaintEmoji(const std::string& emoji) {
    TTF_Font* font = OpenFont(kEmojiFile, 109);
    return TakeSurface(font ? TTF_RenderUTF8_Blended(font, emoji.c_str(), {255, 255, 255, 255}) : nullptr);
}
