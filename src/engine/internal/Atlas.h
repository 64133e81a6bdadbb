#pragma once

#include "engine/internal/PictureData.h"

#include <vector>

// The textures that hold all pictures and glyphs. A picture is painted and packed when it is first drawn.
class Atlas {
public:
    const AtlasSpot& SpotOf(PictureData& picture) { return picture.spot ? *picture.spot : Pack(picture); }
    unsigned Texture(int page) const { return m_pages[page].texture; }

private:
    // A strip of a page that is filled from the left.
    struct Shelf {
        int y = 0;
        int height = 0;
        int used = 0;
    };

    struct Page {
        unsigned texture = 0;
        int width = 0;
        int height = 0;
        int used = 0;
        std::vector<Shelf> shelves;
    };

    struct Cell {
        int page = 0;
        int x = 0;
        int y = 0;
    };

    const AtlasSpot& Pack(PictureData& picture);
    Cell Reserve(int width, int height);
    void AddPage(int width, int height);

    std::vector<Page> m_pages;
};
