#pragma once

#include "game/ui/framework/PopupUIBase.h"

// One language of the selector.
class LanguageSelectorItem : public Component {
public:
    static void Build(PanelBuilder<LanguageSelectorItem>& ui);
    void SetInfo(const std::string& languageName);
    void Event_Tapped();

    Ref<Label> label_languageName;
    Ref<SceneObject> m_selectionHighlight;
    std::string LanguageCode;
};

// The list of languages. A tap only highlights one; the save button makes it the game's language.
class Modal_LanguageSelector : public PopupUIBase {
public:
    static void Build(PanelBuilder<Modal_LanguageSelector>& ui);
    void OnRefresh() override;
    void Event_LanguageSelected(Ref<LanguageSelectorItem> languageItem);
    void Event_SaveAndExit();
    void Event_CancelCloseBox();

private:
    void AddLanguageSelections();
    void Select(Ref<LanguageSelectorItem> item);

    std::vector<Ref<LanguageSelectorItem>> GridChildren;
    Ref<LanguageSelectorItem> m_currentSelection;
    Ref<SceneObject> m_grid;
};
