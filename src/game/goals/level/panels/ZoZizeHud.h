/*
 * Declares a HUD component that holds a face image and two bubbles: one pairs an icon with a
 * count, the other a sprite with two texts. The bubbles are dismissed separately, so a tap on the
 * goal bubble hides that one alone, while the world map tap goes through HideGenericBubble and
 * leaves the goal bubble as it was.
 */
#pragma once

// The icon is held here only through a Ref, so the name is enough; code that calls into it needs
// the full header.
class Component_Kivo_DrawnObjectIcon;

// The guide's bubble that names what wins the level.
class ZoGoalSpeechBubble : public Component {
public:
    void SetInfo(const std::string& objPrefabName, int count);

    Ref<Component_Kivo_DrawnObjectIcon> icon;
    Ref<Label> countLabel;
};

// The guide's bubble for anything else.
class ZoGenericSpeechBubble : public Component {
public:
    void SetInfo(const std::string& iconName, const std::string& text, const std::string& info);

    Ref<Image> iconSprite;
    Ref<Label> textLabel;
    Ref<Label> infoLabel;
};

// The guide's face on the HUD, with its moods and its two speech bubbles.
class ZoZizeHud : public Component {
public:
    enum class Expression { Normal, Happy, Excited, Worried, Surprised, Impressed };

    static void Build(PanelBuilder<ZoZizeHud>& ui);

    void OnDisable() override;
    void ShowGoalBubble(const std::string& goalPrefabName, int count);
    void ShowGenericBubble(const std::string& spriteName, const std::string& text, const std::string& info);
    void HideGenericBubble() { SetActive(genericBubble, false); }
    void OnTapGoalBubble() { SetActive(goalBubble, false); }
    void OnTapZizeWorldMap() { HideGenericBubble(); }
    void SetExpression(Expression expression);
    void SetExpression(Expression expression, float chance);
    void PlayRandomSound(Expression expression);

private:
    bool CanSpeak() const;
    void Pull(Expression expression);
    Routine PlayExpression(Expression expression);

    Ref<Image> faceSprite;
    Ref<ZoGoalSpeechBubble> goalBubble;
    Ref<ZoGenericSpeechBubble> genericBubble;
    bool isAnimating = false;
};
