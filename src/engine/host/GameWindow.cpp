#include "engine/host/GameWindow.h"

#include "engine/app/Application.h"
#include "engine/app/Engine.h"
#include "engine/input/Input.h"
#include "engine/internal/GlRenderer.h"
#include "engine/internal/Mixer.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>
#include <optional>
#include <signal.h>
#include <thread>

namespace {

constexpr std::pair<SDL_Keycode, Key> kKeys[] = {{SDLK_ESCAPE, Key::Back},
                                                 {SDLK_AC_BACK, Key::Back},
                                                 {SDLK_RETURN, Key::Enter},
                                                 {SDLK_KP_ENTER, Key::Enter},
                                                 {SDLK_SPACE, Key::Space},
                                                 {SDLK_BACKSPACE, Key::Backspace},
                                                 {SDLK_LEFT, Key::Left},
                                                 {SDLK_RIGHT, Key::Right},
                                                 {SDLK_UP, Key::Up},
                                                 {SDLK_DOWN, Key::Down},
                                                 {SDLK_LSHIFT, Key::Shift},
                                                 {SDLK_RSHIFT, Key::Shift},
                                                 {SDLK_LCTRL, Key::Control},
                                                 {SDLK_RCTRL, Key::Control},
                                                 {SDLK_TAB, Key::Tab},
                                                 {SDLK_BACKQUOTE, Key::Backquote},
                                                 {SDLK_n, Key::N}};

void HandleKey(const SDL_KeyboardEvent& event) {
    const bool down = event.state == SDL_PRESSED;
    if (down && event.keysym.sym == SDLK_v && (event.keysym.mod & KMOD_CTRL))
        return Input::Push({.kind = InputEvent::Kind::Text, .text = Application::Clipboard()});
    for (const auto& [code, key] : kKeys) {
        if (code != event.keysym.sym || (event.repeat && key != Key::Backspace))
            continue;
        if (event.repeat)
            Input::Push({.kind = InputEvent::Kind::KeyUp, .index = static_cast<int>(key)});
        Input::Push(
            {.kind = down ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp, .index = static_cast<int>(key)});
    }
}

SDL_Window* s_shown = nullptr;

// The terminal that started the game closed, which SDL, turning SIGINT and SIGTERM into a quit, leaves to end the
// process at once: the game quits and saves on it as on those.
volatile std::sig_atomic_t s_hungUp = 0;

void FollowHangUp() {
    struct sigaction current{};
    // A game started to outlive its terminal (nohup) keeps ignoring it.
    if (sigaction(SIGHUP, nullptr, &current) != 0 || current.sa_handler != SIG_DFL)
        return;
    struct sigaction followed{};
    followed.sa_handler = [](int) { s_hungUp = 1; };
    sigemptyset(&followed.sa_mask);
    sigaction(SIGHUP, &followed, nullptr);
}

// Where a point of the window, counted in its own units from the top left, lies on the game's screen. Points on the
// bars beside the game go to its nearest edge.
Vec2 OnScreen(double x, double y, int windowWidth, int windowHeight) {
    const GameWindow::Area area = GameWindow::GameArea(windowWidth, windowHeight);
    const double across = std::clamp((x - area.x) / std::max(area.width, 1), 0.0, 1.0);
    const double down = std::clamp((y - area.y) / std::max(area.height, 1), 0.0, 1.0);
    return Screen::Size().Scaled({across, 1 - down});
}

void HandleFinger(const SDL_TouchFingerEvent& event) {
    // A touchpad's fingers are not on the screen.
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT)
        return;
    int width = 1;
    int height = 1;
    SDL_GetWindowSize(s_shown, &width, &height);
    using enum InputEvent::Kind;
    Input::Push({event.type == SDL_FINGERDOWN ? TouchDown
                 : event.type == SDL_FINGERUP ? TouchUp
                                              : TouchMove,
                 OnScreen(event.x * width, event.y * height, width, height), static_cast<int>(event.fingerId)});
}

// A still screen, such as the map of the levels left alone, is composed frame after frame the same: what the window
// shows then stays as it is, neither drawn again nor swapped, which the software renderer would pay for by the pixel.
// Input and the game's clocks go on as ever.
struct Shown {
    uint64_t frameKey = 0;
    int width = 0;
    int height = 0;
    bool operator==(const Shown&) const = default;
};
std::optional<Shown> s_lastShown;
bool s_presented = false;

void ShowFrame() {
    GlRenderer& renderer = GlRenderer::Instance();
    renderer.ComposeFrame();
    Shown shown{.frameKey = renderer.ComposedFrameKey()};
    SDL_GL_GetDrawableSize(s_shown, &shown.width, &shown.height);
    s_presented = s_lastShown != shown;
    if (!s_presented)
        return;
    renderer.RenderComposedFrame();
    const GameWindow::Area area = GameWindow::GameArea(shown.width, shown.height);
    renderer.Present(area.x, area.y, area.width, area.height, shown.width, shown.height);
    s_lastShown = shown;
}

} // namespace

GameWindow::GameWindow(const std::string& title, int width, int height) {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Where there is no driver, EGL says so in its result; GLX would end the process with a page of text.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    SDL_setenv("EGL_LOG_LEVEL", "fatal", 0);
    // Left to itself SDL would fall back on a driver that shows nothing.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11,wayland,kmsdrm", SDL_HINT_DEFAULT);
    if ((!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) || SDL_Init(SDL_INIT_VIDEO) != 0)
        throw Error("there is no display to open a window on");
    m_window = CreateGlWindow(title.c_str(), width, height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    s_shown = m_window;
    SDL_SetWindowMinimumSize(m_window, kSmallestWidth, kSmallestHeight);
    SDL_GL_SetSwapInterval(1);
    GlRenderer::Instance();
    Mixer::Open();
    FollowHangUp();

    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locale(SDL_GetPreferredLocales(), SDL_free);
    if (locale && locale->language)
        Application::SetSystemLocale(std::string(locale->language) +
                                     (locale->country ? std::string("_") + locale->country : ""));
}

GameWindow::~GameWindow() {
    Mixer::Close();
    SDL_DestroyWindow(m_window);
    s_shown = nullptr;
    SDL_Quit();
}

void GameWindow::Run() {
    using Clock = std::chrono::steady_clock;
    using Span = std::chrono::duration<float>;
    Clock::time_point last = Clock::now();
    while (!Application::IsQuitRequested()) {
        if (s_hungUp)
            return Application::Quit();
        FollowSize();
        for (SDL_Event event; SDL_PollEvent(&event);)
            Handle(event);
        const Clock::time_point now = Clock::now();
        const float seconds = Span(now - std::exchange(last, now)).count();
        if (Application::IsPaused()) {
            Engine::SkipRealTime(seconds);
            SDL_WaitEventTimeout(nullptr, 100);
            continue;
        }
        s_presented = false;
        Engine::Step(seconds, ShowFrame);
        if (s_presented)
            SDL_GL_SwapWindow(m_window);
        // A little short, so that a display of the same rate sets the pace. Left alone, the game shows what only
        // idles and sways at a quarter of the rate, and after half a minute at a sixth: a frame drawn without a
        // graphics card costs a good part of a core.
        int rate = Application::TargetFrameRate();
        if (now - m_lastInput > kIdleAfter)
            rate = std::min(rate > 0 ? rate : 60,
                            now - m_lastInput > kLongIdleAfter ? kLongIdleFrameRate : kIdleFrameRate);
        std::this_thread::sleep_until(now + Span(0.97f / (rate > 0 ? rate : 60)));
    }
}

void GameWindow::Handle(const SDL_Event& event) {
    const bool fromPlayer = event.type == SDL_KEYDOWN || event.type == SDL_KEYUP || event.type == SDL_TEXTINPUT ||
                            (event.type >= SDL_MOUSEMOTION && event.type <= SDL_MOUSEWHEEL) ||
                            (event.type >= SDL_FINGERDOWN && event.type <= SDL_FINGERMOTION) ||
                            event.type == SDL_WINDOWEVENT;
    if (fromPlayer)
        m_lastInput = std::chrono::steady_clock::now();
    switch (event.type) {
    case SDL_QUIT: return Application::Quit();
    case SDL_APP_LOWMEMORY: return Application::LowMemory().Raise();
    case SDL_TEXTINPUT: return Input::Push({.kind = InputEvent::Kind::Text, .text = event.text.text});
    case SDL_KEYDOWN:
    case SDL_KEYUP: return HandleKey(event.key);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: return HandleFinger(event.tfinger);
    case SDL_WINDOWEVENT:
        // What the window showed may be lost when it is uncovered, shown again or resized.
        if (event.window.event != SDL_WINDOWEVENT_MOVED && event.window.event != SDL_WINDOWEVENT_ENTER &&
            event.window.event != SDL_WINDOWEVENT_LEAVE)
            s_lastShown.reset();
        return Engine::SetPaused(SDL_GetWindowFlags(m_window) & SDL_WINDOW_MINIMIZED);
    default: return HandleMouse(event);
    }
}

void GameWindow::HandleMouse(const SDL_Event& event) const {
    int width = 1;
    int height = 1;
    SDL_GetWindowSize(m_window, &width, &height);
    const auto pixel = [&](int x, int y) { return OnScreen(x + 0.5, y + 0.5, width, height); };
    using enum InputEvent::Kind;
    if (event.type == SDL_MOUSEMOTION) {
        Input::Push({MouseMove, pixel(event.motion.x, event.motion.y)});
    } else if (event.type == SDL_MOUSEWHEEL) {
        Input::Push({.kind = Wheel, .notches = event.wheel.preciseY});
    } else if (event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP) {
        constexpr std::array kButtons{SDL_BUTTON_LEFT, SDL_BUTTON_RIGHT, SDL_BUTTON_MIDDLE};
        const auto button = std::ranges::find(kButtons, event.button.button);
        if (button != kButtons.end())
            Input::Push({event.type == SDL_MOUSEBUTTONDOWN ? MouseDown : MouseUp, pixel(event.button.x, event.button.y),
                         static_cast<int>(button - kButtons.begin())});
    }
}

void GameWindow::FollowSize() const {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(m_window, &width, &height);
    const Area area = GameArea(width, height);
    Screen::SetSize(area.width, area.height);
}

GameWindow::Area GameWindow::GameArea(int width, int height) {
    constexpr double kNarrowest = 4.0 / 3;
    constexpr double kWidest = 21.0 / 9;
    Area area{.width = width, .height = height};
    if (height <= 0 || width <= 0)
        return area;
    const double shape = static_cast<double>(width) / height;
    if (shape < kNarrowest)
        area.height = std::max(1, static_cast<int>(std::lround(width / kNarrowest)));
    else if (shape > kWidest)
        area.width = std::max(1, static_cast<int>(std::lround(height * kWidest)));
    area.x = (width - area.width) / 2;
    area.y = (height - area.height) / 2;
    return area;
}
