#pragma once

#include "engine/internal/PictureData.h"
#include "engine/internal/SkylinePacker.h"

#include <vector>

// The textures that hold all pictures and glyphs. A picture is painted and packed when it is first drawn. A page
// starts small; once full, it is emptied and painted anew with the pictures that are still drawn, larger when those
// filled three quarters of it. Only the last page is renewed so; the others are as large as pages get.
class Atlas {
public:
    // Starts a frame. A page that fills up twice in one frame is enlarged, or a page is added.
    void StartFrame() { ++m_frame; }
    const AtlasSpot& SpotOf(PictureData& picture) { return picture.spot ? *picture.spot : Pack(picture); }
    unsigned Texture(int page) const { return m_pages[page].texture; }
    // Counts the pages emptied so far. The spots looked up on one before it was emptied are stale.
    int Renewals() const { return m_renewals; }

private:
    struct Page {
        unsigned texture = 0;
        SkylinePacker packer{0, 0};
        std::vector<PictureData*> pictures;
        int madeInFrame = 0;
        // The frame in which it was made or last emptied, and the area packed in that frame.
        int renewedInFrame = 0;
        int64_t renewalArea = 0;
    };

    struct Cell {
        int page = 0;
        int x = 0;
        int y = 0;
    };

    const AtlasSpot& Pack(PictureData& picture);
    Cell Reserve(int width, int height);
    bool Renew(Page& page);
    void Empty(Page& page, int width, int height);
    void MakeTexture(Page& page, int width, int height);

    std::vector<Page> m_pages;
    int m_frame = 0;
    int m_renewals = 0;
};
