/*
 * Declares a yes-or-no dialog whose two buttons both go through Answer, with true or false.
 */
#pragma once

class Component_Kivo_DrawnObjectIcon;
class Component_Kivo_UITransition;
class Monster;

// Asks whether one sleeping creature is to be woken.
class Component_WakeDragon : public Component {
public:
    static void Build(PanelBuilder<Component_WakeDragon>& ui);

    void Show(Ref<Monster> monster, Action<bool> onAnswer);
    void Hide();
    void OnConfirm() { Answer(true); }
    void OnCancel() { Answer(false); }

private:
    void Answer(bool confirmed);

    Ref<Component_Kivo_UITransition> transition;
    Ref<Label> dragonDescriptionLabel;
    Ref<Component_Kivo_DrawnObjectIcon> dragonIcon;
    // Set by Show and emptied by Answer; Hide alone leaves it in place.
    Action<bool> callback;
};
