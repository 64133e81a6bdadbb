#pragma once

class Component_Kivo_DrawnObjectIcon;

// The HUD card that shows what wins the current level.
class Component_ToWinPanel : public Component {
public:
    static void Build(PanelBuilder<Component_ToWinPanel>& ui);

    void ResetInfo() { m_initialized = false; }
    bool TryInit();
    void Show();
    void Hide();
    bool IsShowing() const;
    // Where the card lies in the world while it shows; empty while it is hidden.
    Rect Area() const;

private:
    Ref<Component_Kivo_DrawnObjectIcon> m_drawnIcon_winObject;
    Ref<Label> m_label_count;
    Ref<Label> m_label_objectName;
    bool m_initialized = false;
};

// Sits on the HUD's star button, and toggles the to-win card.
class Component_ToWinStar : public Component {
public:
    void ClickToWinBtn();
};
