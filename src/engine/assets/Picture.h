#pragma once

#include "base/Geometry.h"

#include <cstdint>
#include <string>
#include <vector>

// Rows from the top, four bytes a pixel, colours not multiplied by alpha.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;

    // Reads PNG, JPEG or SVG; throws for anything else.
    static Bitmap Decode(const std::string& bytes);
    std::string EncodePng() const;
};

struct PictureData;

// A picture of content/art, named by its file's stem, or "emoji:" followed by one emoji. A cheap value.
// Its size is known at once; its pixels are made when it is first drawn.
class Picture {
public:
    static constexpr float kPixelsPerUnit = 160;

    Picture() = default;
    Picture(std::nullptr_t) {}
    // An empty name gives no picture. An unknown one also logs an error, once.
    Picture(const std::string& name);
    Picture(const char* name) : Picture(std::string(name)) {}

    static bool Exists(const std::string& name);
    // A picture made at run time, such as a download. It replaces an earlier one of that name.
    static Picture FromBitmap(const std::string& name, Bitmap bitmap);
    // The same from a picture file's bytes, of the size given (its decoded bitmap's), which are kept in place of its
    // pixels and decoded again whenever the atlas paints it: a fraction of the memory, as with the game's own art.
    static Picture FromEncoded(const std::string& name, std::string bytes, Vec2 size);
    // Plain white, for tinting.
    static Picture Solid();

    explicit operator bool() const { return m_data != nullptr; }
    bool operator==(const Picture&) const = default;

    const std::string& Name() const;
    // In pixels.
    Vec2 Size() const;
    // The anchor, from (0, 0) at the bottom left to (1, 1).
    Vec2 Pivot() const;
    // Where it lies around its anchor, in world units.
    Rect WorldRect() const;

    PictureData* Data() const { return m_data; }

private:
    PictureData* m_data = nullptr;
};
