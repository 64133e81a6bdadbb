#pragma once

#include "game/ui/framework/PopupUIBase.h"

class Label;
class TextInput;
class Toggle;

// The game's own page of developer options: three properties a developer can read and change.
class DebugOptionsPage {
public:
    static inline int StarIncrease = 0;
    static inline std::string ItemId;
    // Stands for the app configuration's switch of the same meaning.
    static bool CompleteIAPTransactions();
    static void SetCompleteIAPTransactions(bool complete);
};

// Lists the options page's properties and edits them.
class UIPanel_DebugOptions : public PopupUIBase {
public:
    static void Build(PanelBuilder<UIPanel_DebugOptions>& ui);

    void InitPanel() override;
    void OnShowBegin() override;
    void Apply();

    Ref<TextInput> input_StarIncrease;
    Ref<TextInput> input_ItemId;
    Ref<Toggle> toggle_CompleteIAPTransactions;
};

// Shows the frame rate on the label of its object, averaged over half a second.
class Component_ShowTargetFPS : public Component {
public:
    float updateInterval = 0.5f;

    void OnStart() override;
    void Update() override;
    // One frame of the given length at the given time scale.
    void Step(float frameTime, float timeScale);

private:
    float accum = 0;
    int frames = 0;
    float timeleft = 0;
    Ref<Label> m_textfps;
};

// A look that the demo object can wear.
struct ExampleMaterial {
    std::string name;
    Color color;
};

// A demo object for the console: it turns, and changes its look by name.
class ExampleObject : public Component {
public:
    float rotateSpeed = 15;
    std::vector<ExampleMaterial> materials;

    void ToggleRotation() { isRotating = !isRotating; }
    void SetRotatingSpeed(float speed);
    void SetMaterial(const std::string& name);
    std::string GetCurrentMaterial() const { return currentMaterial ? currentMaterial->name : std::string(); }
    bool IsRotating() const { return isRotating; }

    void OnCreate() override;
    void Update() override;

private:
    bool isRotating = false;
    std::optional<ExampleMaterial> currentMaterial;
};

// The demo scene: two objects to steer from the console, and help text along the bottom of the screen.
class ExampleScene : public Component {
public:
    static constexpr const char* kSceneName = "Scene_DeveloperDemo";

    bool showingText = true;

    static constexpr float kStageDepth = 50;

    // Puts the demo over the game, once, or takes it away.
    static Ref<SceneObject> Open();
    static void Close();
    static std::string HelpText();

    void OnStart() override;
    void Update() override;

private:
    Ref<Label> m_help;
};
