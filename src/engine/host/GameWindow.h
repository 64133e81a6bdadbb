#pragma once

#include <chrono>
#include <string>

struct SDL_Window;
union SDL_Event;

// The desktop window: it feeds the engine with input and real time, and shows what that draws.
class GameWindow {
public:
    // The smallest that a player may make the window.
    static constexpr int kSmallestWidth = 640;
    static constexpr int kSmallestHeight = 400;

    // Throws an Error that tells the player why when there is no display or no GL.
    GameWindow(const std::string& title, int width, int height);
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;
    ~GameWindow();

    // Until the window is closed, the game quits, or SIGINT, SIGTERM or SIGHUP arrives.
    void Run();

    // The part of a window of that size that the game draws on. The interface is laid out for landscape shapes from 4:3
    // to 21:9; a window of another shape shows the game at the nearest of them, centred, with black bars beside it.
    struct Area {
        int x = 0, y = 0, width = 0, height = 0;
        bool operator==(const Area&) const = default;
    };
    static Area GameArea(int width, int height);

private:
    void Handle(const SDL_Event& event);
    void HandleMouse(const SDL_Event& event) const;
    void FollowSize() const;

    static constexpr std::chrono::seconds kIdleAfter{4};
    static constexpr int kIdleFrameRate = 15;
    static constexpr std::chrono::seconds kLongIdleAfter{30};
    static constexpr int kLongIdleFrameRate = 10;

    SDL_Window* m_window = nullptr;
    std::chrono::steady_clock::time_point m_lastInput = std::chrono::steady_clock::now();
};
