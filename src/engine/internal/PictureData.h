#pragma once

#include "engine/assets/Picture.h"

#include <functional>
#include <optional>

// Where the renderer has put a picture's pixels.
struct AtlasSpot {
    int page = 0;
    // Texture coordinates of the bottom left and the top right corner.
    Vec2 bottomLeft;
    Vec2 topRight;
    // Held at half its width and height, for a picture drawn so small that its whole pixels are never read.
    bool halved = false;
};

// What a Picture points to. These live for the whole run.
struct PictureData {
    std::string name;
    Vec2 size;
    Vec2 pivot{0.5, 0.5};
    // The nine-slice border in pixels: left and bottom, right and top.
    Vec2 lowBorder;
    Vec2 highBorder;
    // Where set, the picture is clear outside this quadrilateral (fractions from its bottom left, in the order of a
    // quad's corners), and a whole picture is drawn as that shape instead of its rectangle, which saves its clear part.
    std::optional<std::array<Vec2, 4>> hull;
    // Set as the picture is placed in the atlas: no pixel of it lets anything behind it show.
    bool opaque = false;
    std::function<Bitmap()> paint;
    std::optional<AtlasSpot> spot;

    bool HasBorder() const { return lowBorder != Vec2() || highBorder != Vec2(); }
};

// Rises each time a picture is replaced under its name at run time, which changes what a sprite that shows it draws.
uint64_t PicturesReplaced();

struct SDL_Surface;
// Copies the pixels and frees the surface. Throws SDL's last error for a null one.
Bitmap TakeSurface(SDL_Surface* surface);
