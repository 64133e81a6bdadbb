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
    // Hides the card when it lies over the board's ground as the camera shows it now, so that play goes on with the
    // whole board in view; the star brings the card back.
    void GiveWayToTheBoard();
    bool CoversTheBoard() const;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // The teaching arrow beside the star. The card opens where the arrow points from, so the arrow stands by while the
    // card is open and shows again once it goes, where the star brings the card back.
    Ref<SceneObject> m_starArrow;

private:
    void ShowStarArrow(bool show);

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
