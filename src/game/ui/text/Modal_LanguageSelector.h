#pragma once

#include "game/ui/framework/PopupUIBase.h"

class Modal_LanguageSelector;

// One language of the selector.
class LanguageSelectorItem : public Component {
public:
    static void Build(PanelBuilder<LanguageSelectorItem>& ui);
    void SetInfo(const std::string& languageName);
    void Event_Tapped();
    void ShowSelectionHighlight();
    void HideSelectionHighlight();

    Ref<Label> label_languageName;
    // Under a name that is not written in its own language: which language it is.
    Ref<Label> label_note;
    Ref<SceneObject> m_selectionHighlight;
    // The popup that the row belongs to, found on its first tap.
    Ref<Modal_LanguageSelector> m_languageSelectorDialog;
    std::string LanguageCode;
};

// The list of languages. A tap only highlights one; the save button makes it the game's language.
class Modal_LanguageSelector : public PopupUIBase {
public:
    // A language has been saved, and every text on screen must be read again.
    static inline Event<> OnLanguageSaved;
    // The selector closed without a change, over an object's info bar that may have shown another language's texts.
    static inline Event<> OnCancelled;

    static void Build(PanelBuilder<Modal_LanguageSelector>& ui);
    void InitPanel() override;
    void InitFromDefinition(const Shared<ModalDialogDefinition>& definition) override;
    void Update() override;
    void Event_LanguageSelected(Ref<LanguageSelectorItem> languageItem);
    void Event_SaveAndExit();
    void Event_CancelCloseBox();

private:
    void AddLanguageSelections();
    // The row of the current language becomes the selection; without one the selection stays.
    void SetCurrentLanguage();
    // Only the selected row shows its highlight.
    void HighlightCurrentLanguage();

    std::vector<Ref<LanguageSelectorItem>> GridChildren;
    Ref<LanguageSelectorItem> m_currentSelection;
    // The list goes back to its start on the next frame.
    bool m_needsReposition = false;
    Ref<SceneObject> m_grid;
};
