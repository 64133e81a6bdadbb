#pragma once

#include "game/ui/framework/PopupUIBase.h"

class Component_Kivo_UITransition;
class ModalDialogDefinition;

// Offers a chalice for watching a video.
class Component_Kivo_ModalEarnChalice : public PopupUIBase {
public:
    static void Build(PanelBuilder<Component_Kivo_ModalEarnChalice>& ui);

    void InitPanel() override;
    void InitFromDefinition(const Shared<ModalDialogDefinition>& definition) override;
    void Confirm();
    void Cancel();
    void Hide();

private:
    Action<> _confirmCallback;
};

// Says that a video could not be played.
class Component_Kivo_VideoFailed : public Component {
public:
    static void Build(PanelBuilder<Component_Kivo_VideoFailed>& ui);

    void Show(Action<> onOkay) { callback = std::move(onOkay); }
    void OnOkay();

private:
    Ref<Component_Kivo_UITransition> transition;
    Action<> callback;
};

// Stands in for an ad network where there is none.
class DummyAndroidAdAdapter {};
