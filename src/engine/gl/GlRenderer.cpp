#include "engine/internal/GlRenderer.h"

#include "engine/app/Application.h"
#include "engine/assets/PngEncoder.h"
#include "engine/render/Screenshot.h"
#include "engine/theme/Theme.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <algorithm>
#include <bit>
#include <cstdio>
#include <fstream>
#include <span>
#include <sys/mman.h>
#include <unistd.h>

namespace {

constexpr const char* kVertexShader = R"(#version 300 es
uniform vec2 screen;
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 inTexture;
layout(location = 2) in vec4 inClip;
layout(location = 3) in vec4 inColor;
layout(location = 4) in vec4 inEffect;
layout(location = 5) in float inFlags;
out vec2 uv;
flat out vec4 clip;
flat out vec4 color;
flat out vec4 effect;
flat out vec2 turn;
flat out int flags;
void main() {
    gl_Position = vec4(position / screen * 2.0 - 1.0, 0.0, 1.0);
    uv = inTexture;
    clip = inClip;
    color = inColor;
    effect = inEffect;
    turn = vec2(cos(inEffect.x * 6.2831853), sin(inEffect.x * 6.2831853));
    flags = int(inFlags);
})";

constexpr const char* kFragmentShader = R"(#version 300 es
precision highp float;
uniform sampler2D atlas;
in vec2 uv;
flat in vec4 clip;
flat in vec4 color;
flat in vec4 effect;
flat in vec2 turn;
flat in int flags;
out vec4 result;
void main() {
    vec4 texel = texture(atlas, uv, -0.4);
    if ((flags & 1) != 0) {
        texel = vec4(smoothstep(max(effect.x - effect.y, 0.01), effect.x + effect.y, texel.a));
    } else {
        const vec3 greyAxis = vec3(0.57735);
        vec3 rgb = texel.rgb * turn.x + cross(greyAxis, texel.rgb) * turn.y +
                   greyAxis * dot(greyAxis, texel.rgb) * (1.0 - turn.x);
        rgb = mix(vec3(dot(rgb, vec3(0.3, 0.59, 0.11))), rgb, effect.y * 3.0) * effect.z * 3.0;
        texel.rgb = mix(clamp(rgb, 0.0, texel.a), vec3(texel.a), effect.w);
    }
    vec2 halfSize = (clip.zw - clip.xy) / 2.0;
    vec2 away = abs(gl_FragCoord.xy - clip.xy - halfSize);
    vec2 margin = halfSize - away;
    float inside = (flags & 2) != 0 ? (1.0 - length(away / halfSize)) * halfSize.y : min(margin.x, margin.y);
    result = texel * color * clamp(inside + 0.5, 0.0, 1.0);
})";

// The same for a quad that shifts no colour, draws no distance field and clips to a rectangle: the software renderer
// shades every pixel through the whole of the shader above, whatever the quad asks of it.
constexpr const char* kPlainFragmentShader = R"(#version 300 es
precision highp float;
uniform sampler2D atlas;
in vec2 uv;
flat in vec4 clip;
flat in vec4 color;
out vec4 result;
void main() {
    vec2 halfSize = (clip.zw - clip.xy) / 2.0;
    vec2 margin = halfSize - abs(gl_FragCoord.xy - clip.xy - halfSize);
    result = texture(atlas, uv, -0.4) * color * clamp(min(margin.x, margin.y) + 0.5, 0.0, 1.0);
})";

// Below this share of the screen, a run of plain quads is drawn with the others, in the same call.
constexpr float kLeastPlainRun = 0.2f;

constexpr std::array<uint8_t, 4> kNoEffect{0, 85, 85, 0};

bool IsPlain(const Quad& quad) {
    return (quad.flags & (Quad::kDistanceField | Quad::kRoundClip)) == 0 && quad.effect == kNoEffect;
}

float AreaOf(const Quad& quad) {
    float twice = 0;
    for (int i = 0; i < 4; ++i)
        twice += quad.corners[i].x * quad.corners[(i + 1) % 4].y - quad.corners[(i + 1) % 4].x * quad.corners[i].y;
    return std::abs(twice) / 2;
}

GLuint LinkProgram(const char* fragmentShader) {
    const GLuint program = glCreateProgram();
    for (const auto& [kind, source] :
         {std::pair(GL_VERTEX_SHADER, kVertexShader), {GL_FRAGMENT_SHADER, fragmentShader}}) {
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
        glDeleteShader(shader);
    }
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        char reason[512] = "";
        glGetProgramInfoLog(program, sizeof reason, nullptr, reason);
        throw Error(std::string("The sprite shader does not link: ") + reason);
    }
    return program;
}

} // namespace

// The executable mappings of the process's files that hold only the files' pages, by their ranges: a mapping that was
// written to, as a debugger's breakpoint or a relocation of code writes, holds pages of its own and is left out.
CodeMappings FileCodeMappings() {
    CodeMappings mappings;
    std::ifstream smaps("/proc/self/smaps");
    std::string line;
    bool code = false;
    std::pair<uintptr_t, uintptr_t> range;
    while (std::getline(smaps, line)) {
        unsigned long start = 0;
        unsigned long end = 0;
        char permissions[5] = "";
        unsigned long kilobytes = 0;
        // A mapping's first line; the lines of its figures that follow start with a name and a colon.
        if (line.find(':') > line.find(' ') &&
            std::sscanf(line.c_str(), "%lx-%lx %4s", &start, &end, permissions) == 3) {
            range = {start, end};
            code = permissions[2] == 'x' && permissions[3] == 'p' && line.find('/') != std::string::npos;
        } else if (code && std::sscanf(line.c_str(), "Anonymous: %lu", &kilobytes) == 1 && kilobytes == 0) {
            mappings.push_back(range);
        }
    }
    return mappings;
}

// A context of the software renderer loads its compiler's library, over a hundred megabytes, and reads much of it
// once as it loads, its relocations and symbols among it: some 23 MB of the code's resident pages that drawing does not
// read again. The code pages of the libraries that the context loaded are let go of once it is made, and those that
// drawing reads come back from the files as they are read; a mapping that holds pages of its own is left as it is, so
// nothing is lost.
void LetGoOfLoadedCode(const CodeMappings& before) {
    for (const auto& [start, end] : FileCodeMappings())
        if (std::ranges::find(before, std::pair{start, end}) == before.end())
            madvise(reinterpret_cast<void*>(start), end - start, MADV_DONTNEED);
}

SDL_Window* CreateGlWindow(const char* title, int width, int height, uint32_t flags) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    const auto codeBefore = FileCodeMappings();
    SDL_Window* window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                          flags | SDL_WINDOW_OPENGL);
    if (!window || !SDL_GL_CreateContext(window))
        throw Error(std::string("OpenGL ES 3 is not available: ") + SDL_GetError());
    LetGoOfLoadedCode(codeBefore);
    return window;
}

GlRenderer& GlRenderer::Instance() {
    if (!SDL_WasInit(SDL_INIT_VIDEO) || !SDL_GL_GetCurrentContext()) {
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_InitSubSystem(SDL_INIT_VIDEO);
        CreateGlWindow("", 16, 16, SDL_WINDOW_HIDDEN);
    }
    // Its GL objects go with the context, when the process ends.
    static GlRenderer renderer;
    return renderer;
}

GlRenderer::GlRenderer() : m_program(LinkProgram(kFragmentShader)), m_plainProgram(LinkProgram(kPlainFragmentShader)) {
    m_list.KeepQuadsBetweenFrames(true);
    // Each frame is then painted afresh as well, and a quad kept wrongly is logged.
    if (const char* check = std::getenv("TUMLINS_CHECK_KEPT_QUADS"); check && *check == '1')
        DrawList::CheckKeptQuads(true);
    // Both programs are linked: the compiler's built-in functions need not stay in memory.
    glReleaseShaderCompiler();
    GLuint vertexArray = 0;
    GLuint buffers[2];
    glGenVertexArrays(1, &vertexArray);
    glBindVertexArray(vertexArray);
    glGenBuffers(2, buffers);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);

    const auto attribute = [](GLuint index, GLint count, GLenum type, size_t offset) {
        glEnableVertexAttribArray(index);
        glVertexAttribPointer(index, count, type, type != GL_FLOAT, sizeof(Vertex), reinterpret_cast<void*>(offset));
    };
    attribute(0, 2, GL_FLOAT, offsetof(Vertex, position));
    attribute(1, 2, GL_FLOAT, offsetof(Vertex, texture));
    attribute(2, 4, GL_FLOAT, offsetof(Vertex, clip));
    attribute(3, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    attribute(4, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, effect));
    attribute(5, 1, GL_FLOAT, offsetof(Vertex, flags));
    glUseProgram(m_program);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void GlRenderer::DrawFrame() {
    ComposeFrame();
    RenderComposedFrame();
}

void GlRenderer::ComposeFrame() {
    m_list.CollectScene();
    m_passes = m_list.Paint(m_canvas);
    m_quads = m_list.Painted();
    m_quadCount = m_list.PaintedCount();
    m_overlay.quads.clear();
    if (ScreenOverlay::GetColor().a > 0) {
        m_overlay.state = {.clip = Screen::SafeArea()};
        m_overlay.DrawSolid(Screen::SafeArea(), ScreenOverlay::GetColor());
        m_quads.emplace_back(m_overlay.quads);
        m_quadCount += m_overlay.quads.size();
    }
}

template <class Take>
void GlRenderer::ForEachQuad(size_t from, Take take) const {
    size_t index = 0;
    for (const std::span<const Quad> piece : m_quads) {
        if (index + piece.size() <= from) {
            index += piece.size();
            continue;
        }
        for (size_t i = from > index ? from - index : 0; i < piece.size(); ++i)
            take(piece[i]);
        index += piece.size();
    }
}

uint64_t GlRenderer::ComposedFrameKey() const {
    // FNV-1a over 32-bit words.
    uint64_t key = 14695981039346656037ull;
    const auto mix = [&](uint32_t word) { key = (key ^ word) * 1099511628211ull; };
    const auto mixFloat = [&](float value) { mix(std::bit_cast<uint32_t>(value)); };
    const auto mixVec = [&](Vec2 value) {
        mixFloat(value.x);
        mixFloat(value.y);
    };
    const auto mixBytes = [&](const std::array<uint8_t, 4>& bytes) { mix(std::bit_cast<uint32_t>(bytes)); };
    mix(static_cast<uint32_t>(Screen::Width()));
    mix(static_cast<uint32_t>(Screen::Height()));
    // What lies under a quad that covers the whole frame is not drawn, such as the camp's drifting clouds under the map
    // of the levels.
    const size_t seen = FirstSeenQuad();
    ForEachQuad(seen, [&](const Quad& quad) {
        for (const Vec2 corner : quad.corners)
            mixVec(corner);
        for (const Vec2 source : quad.source)
            mixVec(source);
        const auto picture = reinterpret_cast<uintptr_t>(quad.picture);
        mix(static_cast<uint32_t>(picture));
        mix(static_cast<uint32_t>(picture >> 32));
        // A picture painted anew, or moved in the atlas, draws other pixels under the same quad.
        if (quad.picture && quad.picture->spot) {
            mix(static_cast<uint32_t>(quad.picture->spot->page));
            mixVec(quad.picture->spot->bottomLeft);
            mixVec(quad.picture->spot->topRight);
        } else {
            mix(~0u);
        }
        mixVec(quad.clip.min);
        mixVec(quad.clip.max);
        mixBytes(quad.color);
        mixBytes(quad.effect);
        mix(quad.flags);
    });
    size_t drawn = 0;
    for (const DrawList::Pass& pass : m_passes) {
        const size_t start = std::exchange(drawn, pass.end);
        if (pass.end <= seen)
            continue;
        mix(static_cast<uint32_t>(pass.end - seen));
        const std::optional<Color> background = pass.camera && seen <= start ? pass.camera->background : std::nullopt;
        mix(background.has_value());
        if (background) {
            mixFloat(background->r);
            mixFloat(background->g);
            mixFloat(background->b);
            mixFloat(background->a);
        }
        mixFloat(pass.camera ? pass.camera->blur : 0);
    }
    return key;
}

void GlRenderer::RenderComposedFrame() {
    const std::vector<DrawList::Pass>& passes = m_passes;
    // Before the upload, which may draw: a draw into the window's own framebuffer, whose rows count from the top, was
    // seen to leave the clips of later frames upside down.
    m_frame.Resize(Screen::Width(), Screen::Height());
    glBindFramebuffer(GL_FRAMEBUFFER, m_frame.framebuffer);
    Upload();

    glViewport(0, 0, m_frame.width, m_frame.height);
    for (const unsigned program : {m_plainProgram, m_program}) {
        glUseProgram(program);
        glUniform2f(glGetUniformLocation(program, "screen"), m_frame.width, m_frame.height);
    }
    m_plainInUse = false;
    MarkPlainRuns();
    m_drawCalls = 0;
    m_quadsDrawn = 0;
    const auto clear = [](Color color) {
        glClearColor(color.r, color.g, color.b, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    };
    // What lies under a quad that covers the whole frame, such as the map of the levels over the camp, is not drawn,
    // nor cleared, nor blurred: the software renderer would shade every pixel of it for nothing.
    const size_t seen = FirstSeenQuad();
    // The first camera clears the frame itself when it has a background.
    if (seen == 0 && (passes.empty() || !passes.front().camera->background))
        clear(Theme::kSky);
    size_t drawn = 0;
    for (const DrawList::Pass& pass : passes) {
        const size_t start = std::exchange(drawn, pass.end);
        if (pass.end <= seen)
            continue;
        if (pass.camera->background && seen <= start)
            clear(*pass.camera->background);
        DrawQuads(std::max(start, seen), pass.end);
        if (pass.camera->blur > 0)
            Blur(pass.camera->blur);
    }
    DrawQuads(std::max(drawn, seen), m_quadCount);
}

size_t GlRenderer::FirstSeenQuad() const {
    const Rect frame{{}, Vec2(m_frame.width, m_frame.height)};
    const auto covers = [&](const Quad& quad) {
        if (!quad.picture->opaque || quad.color[3] != 255 || (quad.flags & (Quad::kDistanceField | Quad::kRoundClip)))
            return false;
        if (quad.clip.min.x > frame.min.x || quad.clip.min.y > frame.min.y || quad.clip.max.x < frame.max.x ||
            quad.clip.max.y < frame.max.y)
            return false;
        // A rectangle along the axes that takes in the middle of every pixel, though its corners may be a rounding
        // off the frame's.
        constexpr float kSlack = 0.25f;
        const auto inside = [](float at, float low, float high) { return at > low + kSlack && at < high - kSlack; };
        for (int i = 0; i < 4; ++i) {
            const Vec2 corner = quad.corners[i];
            const Vec2 next = quad.corners[(i + 1) % 4];
            if (corner.x != next.x && corner.y != next.y)
                return false;
            if (inside(corner.x, frame.min.x, frame.max.x) || inside(corner.y, frame.min.y, frame.max.y))
                return false;
        }
        return std::abs(quad.corners[0].x - quad.corners[2].x) > kSlack &&
               std::abs(quad.corners[0].y - quad.corners[2].y) > kSlack;
    };
    size_t end = m_quadCount;
    for (auto piece = m_quads.rbegin(); piece != m_quads.rend(); ++piece) {
        end -= piece->size();
        for (size_t i = piece->size(); i-- > 0;)
            if (covers((*piece)[i]))
                return end + i;
    }
    return 0;
}

void GlRenderer::Upload() {
    m_atlas.StartFrame();
    // The pictures new to the atlas are packed together once the frame has named them all; a page emptied on the way
    // leaves the spots looked up on it before stale. A picture held halved and now drawn larger is packed again whole.
    for (bool packed = false; !packed;) {
        m_vertices.clear();
        m_wanted.clear();
        m_pages.clear();
        ForEachQuad(0, [&](const Quad& quad) {
            PictureData& picture = *quad.picture;
            const bool halvable = (picture.spot && !picture.spot->halved) ||
                                  Atlas::HalvedIsEnough(quad.corners, quad.source, picture.size);
            if (picture.spot && picture.spot->halved && !halvable)
                picture.spot.reset();
            if (!picture.spot) {
                m_wanted.push_back({&picture, halvable});
                return;
            }
            const AtlasSpot& spot = *picture.spot;
            m_pages.push_back(spot.page);
            for (int i = 0; i < 4; ++i)
                m_vertices.push_back({quad.corners[i],
                                      spot.bottomLeft + quad.source[i].Scaled(spot.topRight - spot.bottomLeft),
                                      quad.clip, quad.color, quad.effect, static_cast<float>(quad.flags)});
        });
        packed = m_wanted.empty();
        if (!packed)
            m_atlas.PackAll(m_wanted);
    }
    glBufferData(GL_ARRAY_BUFFER, m_vertices.size() * sizeof(Vertex), m_vertices.data(), GL_STREAM_DRAW);

    if (m_quadCount <= m_indexedQuads)
        return;
    m_indexedQuads = 2 * m_quadCount;
    std::vector<uint32_t> indices;
    for (uint32_t first = 0; first < 4 * m_indexedQuads; first += 4)
        indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(uint32_t), indices.data(), GL_STATIC_DRAW);
}

// Long runs of plain quads are drawn with the plain shader; the rest, with its short plain runs, with the whole one.
void GlRenderer::MarkPlainRuns() {
    m_plain.assign(m_quadCount, false);
    const float least = kLeastPlainRun * m_frame.width * m_frame.height;
    size_t index = 0;
    size_t first = 0;
    float area = 0;
    const auto endRun = [&] {
        if (area >= least)
            std::fill(m_plain.begin() + first, m_plain.begin() + index, true);
        area = 0;
    };
    ForEachQuad(0, [&](const Quad& quad) {
        if (IsPlain(quad)) {
            area += AreaOf(quad);
        } else {
            endRun();
            first = index + 1;
        }
        ++index;
    });
    endRun();
}

void GlRenderer::DrawQuads(size_t first, size_t end) {
    const auto pageOf = [&](size_t quad) { return m_pages[quad]; };
    while (first < end) {
        size_t stop = first;
        while (stop < end && pageOf(stop) == pageOf(first) && m_plain[stop] == m_plain[first])
            ++stop;
        if (m_plainInUse != m_plain[first]) {
            m_plainInUse = m_plain[first];
            glUseProgram(m_plainInUse ? m_plainProgram : m_program);
        }
        glBindTexture(GL_TEXTURE_2D, m_atlas.Texture(pageOf(first)));
        glDrawElements(GL_TRIANGLES, 6 * (stop - first), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(6 * first * sizeof(uint32_t)));
        ++m_drawCalls;
        m_quadsDrawn += stop - first;
        first = stop;
    }
}

// Halves the frame a few times and doubles it back, with smooth filtering both ways.
void GlRenderer::Blur(float pixels) {
    const int steps = Math::Clamp(Math::RoundToInt(std::log2(pixels)), 1, static_cast<int>(m_blurSteps.size()));
    const auto larger = [&](int step) -> Target& { return step == 0 ? m_frame : m_blurSteps[step - 1]; };
    for (int i = 0; i < steps; ++i) {
        m_blurSteps[i].Resize(std::max(larger(i).width / 2, 1), std::max(larger(i).height / 2, 1));
        larger(i).CopyTo(m_blurSteps[i]);
    }
    for (int i = steps; i-- > 0;)
        m_blurSteps[i].CopyTo(larger(i));
}

void GlRenderer::Present() const {
    m_frame.CopyTo({.width = m_frame.width, .height = m_frame.height});
}

void GlRenderer::Present(int x, int y, int width, int height, int windowWidth, int windowHeight) const {
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glViewport(0, 0, windowWidth, windowHeight);
    // Only the bars beside the game need clearing.
    if (width < windowWidth || height < windowHeight) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_frame.framebuffer);
    // The window's rows count from the bottom here, as the frame's do.
    const int bottom = windowHeight - y - height;
    glBlitFramebuffer(0, 0, m_frame.width, m_frame.height, x, bottom, x + width, bottom + height, GL_COLOR_BUFFER_BIT,
                      width == m_frame.width && height == m_frame.height ? GL_NEAREST : GL_LINEAR);
}

void GlRenderer::ReadFrameRows(const std::function<void(const uint8_t*, int)>& take) const {
    constexpr int kStrip = 32;
    const size_t stride = size_t{4} * m_frame.width;
    std::vector<uint8_t> strip(stride * std::min(kStrip, m_frame.height));
    const auto row = [&](int y) { return strip.begin() + y * stride; };
    glBindFramebuffer(GL_FRAMEBUFFER, m_frame.framebuffer);
    // The renderer counts rows from the bottom.
    for (int top = 0; top < m_frame.height; top += kStrip) {
        const int rows = std::min(kStrip, m_frame.height - top);
        glReadPixels(0, m_frame.height - top - rows, m_frame.width, rows, GL_RGBA, GL_UNSIGNED_BYTE, strip.data());
        for (int y = 0; y < rows / 2; ++y)
            std::swap_ranges(row(y), row(y + 1), row(rows - 1 - y));
        take(strip.data(), rows);
    }
}

Bitmap GlRenderer::ReadFrame() const {
    Bitmap bitmap{m_frame.width, m_frame.height, {}};
    bitmap.rgba.reserve(size_t{4} * m_frame.width * m_frame.height);
    ReadFrameRows([&](const uint8_t* rows, int count) {
        bitmap.rgba.insert(bitmap.rgba.end(), rows, rows + size_t{4} * m_frame.width * count);
    });
    return bitmap;
}

std::string GlRenderer::ReadFramePng() const {
    PngEncoder encoder(m_frame.width, m_frame.height);
    ReadFrameRows([&](const uint8_t* rows, int count) { encoder.AddRows(rows, count); });
    return encoder.Finish();
}

void GlRenderer::ReadFramePng(const PngEncoder::Sink& sink) const {
    PngEncoder encoder(m_frame.width, m_frame.height, sink);
    ReadFrameRows([&](const uint8_t* rows, int count) { encoder.AddRows(rows, count); });
    encoder.Finish();
}

void GlRenderer::Target::Resize(int newWidth, int newHeight) {
    if (width == newWidth && height == newHeight)
        return;
    if (!framebuffer) {
        glGenFramebuffers(1, &framebuffer);
        glGenRenderbuffers(1, &pixels);
    }
    glBindRenderbuffer(GL_RENDERBUFFER, pixels);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width = newWidth, height = newHeight);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, pixels);
}

void GlRenderer::Target::CopyTo(const Target& other) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, other.framebuffer);
    glBlitFramebuffer(0, 0, width, height, 0, 0, other.width, other.height, GL_COLOR_BUFFER_BIT,
                      width == other.width ? GL_NEAREST : GL_LINEAR);
}

Bitmap TakeScreenshot() {
    GlRenderer& renderer = GlRenderer::Instance();
    renderer.DrawFrame();
    return renderer.ReadFrame();
}

std::string TakeScreenshotPng() {
    GlRenderer& renderer = GlRenderer::Instance();
    renderer.DrawFrame();
    return renderer.ReadFramePng();
}

bool WriteScreenshotPng(const std::filesystem::path& file) {
    GlRenderer& renderer = GlRenderer::Instance();
    renderer.DrawFrame();
    // Written beside the file and put in its place once whole, as Files::WriteAtomic does.
    const std::filesystem::path draft = file.string() + ".new" + std::to_string(getpid());
    std::error_code ignored;
    if (file.has_parent_path())
        std::filesystem::create_directories(file.parent_path(), ignored);
    std::FILE* out = std::fopen(draft.c_str(), "wb");
    if (!out)
        return false;
    bool written = true;
    try {
        renderer.ReadFramePng(
            [&](std::string_view bytes) { written = written && std::fwrite(bytes.data(), bytes.size(), 1, out) == 1; });
    } catch (...) {
        std::fclose(out);
        std::filesystem::remove(draft, ignored);
        throw;
    }
    written = std::fflush(out) == 0 && written;
    written = std::fclose(out) == 0 && written && std::rename(draft.c_str(), file.c_str()) == 0;
    if (!written)
        std::filesystem::remove(draft, ignored);
    return written;
}
