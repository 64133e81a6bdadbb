#pragma once

#include "game/ui/framework/PopupUIBase.h"

// Shows whether child mode, which blocks purchases and the spending of gems, is on.
class Modal_NoPurchaseModeEntry : public PopupUIBase {
public:
    static void Build(PanelBuilder<Modal_NoPurchaseModeEntry>& ui);

    void OnRefresh() override;
    void TogglePressed();
    void ClosePressed();

private:
    Ref<Label> m_currentSettingLabel;
    Ref<Label> m_toggleButtonText;
};

// Switches child mode for whoever can type a code that is spelled out in words.
class Modal_NoPurchaseModeToggle : public PopupUIBase {
public:
    static void Build(PanelBuilder<Modal_NoPurchaseModeToggle>& ui);

    void OnRefresh() override;
    void TryEnterValidCode();
    void ClosePressed();

private:
    static void SetChildMode(bool on);

    void GenerateNewCode();

    Ref<Label> m_headerLabel;
    Ref<Label> m_bodyLabel;
    Ref<Label> m_codeLabel;
    Ref<TextInput> m_input;
    std::string m_code = "-1";
};
