#pragma once

enum class ChangePlayerType { Normal, Film };

// Types a caption out on the label of its object, and holds it for a while.
class TextFade : public Component {
public:
    void Show(const std::string& text, float showInterval = 0.07f, float duration = 4.5f);
    bool IsShowing() const { return isShowing; }

private:
    Routine Type(std::string text, float secondsPerCharacter, float holdSeconds);

    bool isShowing = false;
};

// The intro story: pictures with typed captions. Its end, or the skip button, ends the newbie guide and loads the camp.
class ChangeAnimation : public Component {
public:
    static void Build(PanelBuilder<ChangeAnimation>& ui);

    void OnStart() override;
    void Update() override;

    void ClickSkipGuideStep();
    void EnterCamp();

    ChangePlayerType playType = ChangePlayerType::Normal;
    std::vector<Picture> spritesLoaded;
    std::vector<std::string> texts; // one term for each picture
    Ref<Image> spriteOfPanel;
    Ref<TextFade> showLabel;
    float delayTime = 0.5f;

private:
    void ShowNextPage(float holdSeconds);

    int frameCounter = 0; // pictures shown so far
    float currentTime = 0;
    bool playEnd = false;
};
