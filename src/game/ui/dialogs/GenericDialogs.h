#pragma once

#include "game/ui/framework/PopupUIBase.h"

class Component_Kivo_DrawnObjectIcon;
class ModalDialogDefinition;

// The one-button message box. Its button runs the confirm callback and then the close callback; the close box and the
// mask run only the latter.
class Component_Kivo_ModalDialog1ButtonPlain : public PopupUIBase {
public:
    static void Build(PanelBuilder<Component_Kivo_ModalDialog1ButtonPlain>& ui);
    static void BuildScrollable(PanelBuilder<Component_Kivo_ModalDialog1ButtonPlain>& ui);
    void InitPanel() override;
    void InitFromDefinition(const Shared<ModalDialogDefinition>& definition) override;
    void OnHideBegin() override;

    void MainButtonPressed();
    void Event_CloseBoxPressed() { Hide(); }
    void Hide();

protected:
    // Everything above the body text.
    static UiNode BuildFrame(PanelBuilder<Component_Kivo_ModalDialog1ButtonPlain> ui);

    Ref<Label> Header;
    Ref<Label> Body;
    Ref<Label> ButtonLabel;
    Ref<Component_Kivo_DrawnObjectIcon> DrawnFocalObject;
    Ref<SceneObject> SpinningRays;
    Ref<Label> numLabel;
    Action<> ModalClosedCallback;
    Action<> ButtonPressed;
};

// The two-button question. The inherited label belongs to the declining button.
class Component_Kivo_ModalDialog2ButtonPlain : public Component_Kivo_ModalDialog1ButtonPlain {
public:
    static void Build(PanelBuilder<Component_Kivo_ModalDialog2ButtonPlain>& ui);
    void InitFromDefinition(const Shared<ModalDialogDefinition>& definition) override;
    void RedButtonPressed();

private:
    Ref<Label> ButtonActionLabel;
    Action<> _buttonRedPressedCallback;
};

// Asks before a pack is bought for real money.
class Component_Kivo_ModalConfirmStarterPack : public Component_Kivo_ModalDialog1ButtonPlain {
public:
    static void Build(PanelBuilder<Component_Kivo_ModalConfirmStarterPack>& ui);
    void InitFromDefinition(const Shared<ModalDialogDefinition>& definition) override;

private:
    void Buy();
};

// Explains the locked mystic clouds with two pictures.
class Modal_MysticCloudLock : public PopupUIBase {
public:
    static void Build(PanelBuilder<Modal_MysticCloudLock>& ui);
    void OnEnable() override;
    void Hide() { ClickCloseBtnEvent(); }

private:
    Ref<Component_Kivo_DrawnObjectIcon> m_drawnIcon_lock;
    Ref<Component_Kivo_DrawnObjectIcon> m_drawnIcon_howTo;
};

// Forwards a confirm and a cancel press.
class Component_Kivo_GenericPopup : public Component {
public:
    void Init(Action<> confirm, Action<> cancel);
    void OnConfirmClicked() { onConfirm(); }
    void OnCancelClicked() { onCancel(); }

private:
    Action<> onConfirm;
    Action<> onCancel;
};
