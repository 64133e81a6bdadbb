#pragma once

#include "engine/assets/PngEncoder.h"
#include "engine/internal/Atlas.h"
#include "engine/internal/DrawList.h"

#include <cstdint>
#include <utility>
#include <vector>

// Draws the scene into a texture of the screen's size, with one shader, and a plainer one for large runs of quads that
// need no more.
class GlRenderer {
public:
    // Without a window's context, the first call makes one that needs no display. Throws when there is no GL.
    static GlRenderer& Instance();

    void DrawFrame();
    // DrawFrame in two steps: the frame's quads from the scene, then their drawing into the frame. Between them
    // ComposedFrameKey tells whether the frame would come out as the last one drawn.
    void ComposeFrame();
    void RenderComposedFrame();
    // A hash of what the composed frame draws: its size, its quads with their pictures' places in the atlas, and the
    // clears and blurs of its cameras. Two frames of one key are the same to the pixel.
    uint64_t ComposedFrameKey() const;
    // Copies the last frame to the window.
    void Present() const;
    // Copies it into a part of a window of that size, the rest of which is left black.
    void Present(int x, int y, int width, int height, int windowWidth, int windowHeight) const;
    Bitmap ReadFrame() const;
    // The last frame as PNG, read back a strip of rows at a time, so that it is never held whole.
    std::string ReadFramePng() const;
    // The same, given to the sink a chunk at a time as it is encoded.
    void ReadFramePng(const PngEncoder::Sink& sink) const;
    int DrawCalls() const { return m_drawCalls; }
    // How many of the last frame's quads were drawn: those under a quad that covers the whole frame are not.
    size_t QuadsDrawn() const { return m_quadsDrawn; }

private:
    struct Vertex {
        Vec2 position;
        Vec2 texture;
        Rect clip;
        std::array<uint8_t, 4> color;
        std::array<uint8_t, 4> effect;
        float flags;
    };

    struct Target {
        unsigned framebuffer = 0;
        unsigned pixels = 0;
        int width = 0;
        int height = 0;

        void Resize(int newWidth, int newHeight);
        void CopyTo(const Target& other) const;
    };

    GlRenderer();
    // Hands the last frame's rows to `take`, from the top, a few at a time, each time with how many there are.
    void ReadFrameRows(const std::function<void(const uint8_t*, int)>& take) const;
    void Upload();
    void MarkPlainRuns();
    // The last quad that covers the whole frame with opaque pixels, under which nothing shows; 0 when there is none.
    size_t FirstSeenQuad() const;
    void DrawQuads(size_t first, size_t end);
    // Each of the frame's quads from the one at `from` on, in order.
    template <class Take>
    void ForEachQuad(size_t from, Take take) const;
    void Blur(float pixels);

    DrawList m_list;
    Canvas m_canvas;
    // Over all else, as a screen overlay.
    Canvas m_overlay;
    // The frame's quads, in pieces: the list's painting and the overlay.
    std::vector<std::span<const Quad>> m_quads;
    size_t m_quadCount = 0;
    // For each quad of the frame, its picture's page of the atlas.
    std::vector<int> m_pages;
    std::vector<DrawList::Pass> m_passes;
    Atlas m_atlas;
    std::vector<Vertex> m_vertices;
    // The frame's pictures that the atlas does not hold yet, once for each quad that draws one.
    std::vector<Atlas::Wanted> m_wanted;
    size_t m_indexedQuads = 0;
    Target m_frame;
    std::array<Target, 4> m_blurSteps;
    unsigned m_program = 0;
    unsigned m_plainProgram = 0;
    // For each quad of the frame, whether it is drawn with the plain shader.
    std::vector<bool> m_plain;
    bool m_plainInUse = false;
    int m_drawCalls = 0;
    size_t m_quadsDrawn = 0;
};

struct SDL_Window;
// The ranges of the executable mappings of files that hold only the files' pages.
using CodeMappings = std::vector<std::pair<uintptr_t, uintptr_t>>;
CodeMappings FileCodeMappings();
// Lets go of the resident pages of those mappings that were not among the ones given; they are read again from their
// files as they are used.
void LetGoOfLoadedCode(const CodeMappings& before);
// A window with a current OpenGL ES 3 context. Throws with the reason when either cannot be had.
SDL_Window* CreateGlWindow(const char* title, int width, int height, uint32_t flags);
