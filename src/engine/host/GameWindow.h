#pragma once

#include <string>

struct SDL_Window;
union SDL_Event;

// The desktop window: it feeds the engine with input and real time, and shows what that draws.
class GameWindow {
public:
    // Throws an Error that tells the player why when there is no display or no GL.
    GameWindow(const std::string& title, int width, int height);
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;
    ~GameWindow();

    // Until the window is closed, the game quits, or SIGINT or SIGTERM arrives.
    void Run();

private:
    void Handle(const SDL_Event& event);
    void HandleMouse(const SDL_Event& event) const;
    void FollowSize() const;

    SDL_Window* m_window = nullptr;
};
