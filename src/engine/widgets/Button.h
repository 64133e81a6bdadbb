#pragma once

#include "engine/widgets/Widget.h"

class Label;

// Makes the widget on its object pressable. It dips while it is held.
class Button : public Component {
public:
    Event<> onClick;
    Event<bool> onPress;
    // False for masks and other areas that should not look like buttons.
    bool animates = true;

    // Raised for every click on a button that animates: the place to play a sound.
    static Event<>& AnyClicked();

    // A button that is not interactable is grey, and swallows clicks.
    bool IsInteractable() const { return m_interactable; }
    void SetInteractable(bool interactable);
    // Replaces all listeners.
    void SetOnClick(Action<> action);
    // The first label below it.
    Ref<Label> Caption() const;

    void OnCreate() override;
    void OnDisable() override { Dip(false); }
    void OnPress(bool pressed) override;
    void OnClick() override;
    void CloneOnto(SceneObject& copy) const override;

private:
    void Dip(bool down);

    bool m_interactable = true;
    bool m_dipped = false;
};
