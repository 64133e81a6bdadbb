#pragma once

// Keeps its widget as large as the screen, times a factor.
class ApplyScreenSize : public Component {
public:
    void OnEnable() override { Update(); }
    void Update() override;

    Vec2 Scale{1, 1};
};

// Keeps a picture covering the screen at its own shape. What is too tall sticks out at the top.
class Component_LoadingAspect : public Component {
public:
    static UiNode AddBackdrop(const UiNode& parent, Picture picture);

    void OnEnable() override { Update(); }
    void Update() override;
};

// Shows the logo of the current language, where there is one.
class GameLoadingIconLocalize : public Component {
public:
    void OnStart() override;
};

// Spins its object.
class LoadingIndicator : public Component {
public:
    void Update() override;

    float speed = 200; // degrees a second
};
