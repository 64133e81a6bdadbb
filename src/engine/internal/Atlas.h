#pragma once

#include "engine/internal/PictureData.h"
#include "engine/internal/SkylinePacker.h"

#include <optional>
#include <vector>

// The textures that hold all pictures and glyphs. A picture is painted and packed when it is first drawn, at half its
// size when every quad of it in that frame is drawn at less than half its size. A page starts with the rows that the
// pictures of its first frame fill to three quarters; once full, it is emptied and painted anew with the pictures that
// are still drawn, larger when those filled three quarters of it or need more. Only the last page is renewed so; the
// others are as large as pages get.
class Atlas {
public:
    // A picture that a frame draws and the atlas does not hold yet.
    struct Wanted {
        PictureData* picture = nullptr;
        // Whether the quad that draws it reads its pixels at most at half its size (HalvedIsEnough).
        bool halvable = false;
    };

    // Starts a frame. A page that fills up twice in one frame is enlarged, or a page is added.
    void StartFrame() { ++m_frame; }
    // Paints and packs the pictures wanted, each once and the tallest first, halved where every quad of it may be.
    // Stops once a page has to be emptied or added for the next one: the spots looked up before may then be stale, and
    // the pictures that the emptied page held are to be packed again with the rest, in one order.
    void PackAll(const std::vector<Wanted>& wanted);
    unsigned Texture(int page) const { return m_pages[page].texture; }
    // Whether a quad reads no more of its picture than the picture halved holds: the sampler takes the whole picture's
    // second or third level for it, which are the halved one's first and second, so that it shows the same pixels.
    static bool HalvedIsEnough(const std::array<Vec2, 4>& corners, const std::array<Vec2, 4>& source, Vec2 size);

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

    // A picture premultiplied in its cell, inside a margin.
    struct Painted {
        Bitmap cell;
        // The picture's own size.
        int width = 0;
        int height = 0;
        bool halved = false;
    };

    static Painted Paint(PictureData& picture, bool halved);
    std::optional<Cell> Reserve(int width, int height);
    // Renews the last page, or adds one, so that a cell of that size fits, and pictures of that area beside it.
    void MakeRoom(int width, int height, int64_t wantedArea);
    void Place(PictureData& picture, Painted painted, Cell cell);
    bool Renew(Page& page, int64_t wantedArea);
    void Empty(Page& page, int width, int height);
    void MakeTexture(Page& page, int width, int height);

    std::vector<Page> m_pages;
    int m_frame = 0;
};
