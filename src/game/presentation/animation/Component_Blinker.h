#pragma once

// Shows its sprite, a pair of closed eyes, for a moment at random intervals.
class Component_Blinker : public Component {
public:
    void OnStart() override;
    void Update() override;

    void Blink();
    void Unblink();
    void TryFirstUnblink();

private:
    void ShowEyelids(bool shown);

    Ref<SpriteRenderer> m_renderer;
    Ref<Image> m_kivoSprite;
    float m_blinkDelay = 0;
    float m_blinkDuration = 0;
    int m_updatesToFirstUnblink = 3;
    bool m_blinking = false;
    bool m_firstUnblinkHappened = false;
};

// The blinker of faces drawn with widgets.
class Component_Blinker_UI : public Component_Blinker {};
