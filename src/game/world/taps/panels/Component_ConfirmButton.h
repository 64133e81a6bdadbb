#pragma once

class DrawnObject;

// The button that pops up over an object whose tap needs confirming.
class Component_ConfirmButton : public Component {
public:
    static void Build(PanelBuilder<Component_ConfirmButton>& ui);

    void OnStart() override;
    void Clicked();

    Ref<DrawnObject> forObject;

private:
    void Hide();

    Ref<Label> confirmLabel;
};
