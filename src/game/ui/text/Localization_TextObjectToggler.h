#pragma once

#include "game/presentation/effects/FloatingText.h"

// Notices a change of language when created and, if asked to, by polling.
class LanguageWatcher : public Component {
public:
    void OnCreate() override { CheckForLanguageChange(); }
    void Update() override;
    void CheckForLanguageChange();
    virtual void UpdateForNewLanguage(const std::string& newLanguage) {
        m_thisObjectsMostRecentLanguageCode = newLanguage;
    }

    bool m_pollForLanguageUpdate = false;

private:
    static constexpr int k_pollEveryNUpdates = 20;

    int m_currentPollStep = 0;
    std::string m_thisObjectsMostRecentLanguageCode;
};

// Writes a term or a plain text into world texts, and rewrites a term when the language
// changes.
class Localization_TextObjectToggler : public LanguageWatcher {
public:
    void OnCreate() override;
    void UpdateForNewLanguage(const std::string& newLanguage) override;

    void SetText_ByLocKey(const std::string& locKey, const std::string& unlocalizedPrepend = "",
                          const std::string& unlocalizedAppend = "", const std::string& unlocalizedReplace = "",
                          bool isShowLockKey = true);
    void SetText(const std::string& text, const std::string& unlocalizedPrepend = "",
                 const std::string& unlocalizedAppend = "");
    void SetColor(InfoTextColorID newColorID);
    std::string GetText() const;
    Ref<SceneObject> GetActiveTextGameObject() const;
    void UpdateStringsBasedOnCurrentLanguage(bool isShowLockKey);

    // A screen text among the object's children, which the world texts stand in for: it is kept hidden. Left empty,
    // it is the first one found.
    Ref<Label> m_altRendererText;
    // The main text first. Left empty, it takes the world texts on and under its object.
    std::vector<Ref<WorldText>> m_vantelTextObjs;

private:
    void Write(const std::string& text);

    static constexpr const char* k_REPLACE_NUMBER_SIGN = "{#}";

    std::string m_locKey, m_unlocalizedPrepend, m_unlocalizedAppend, m_unlocalizedReplace;
    InfoTextColorID colorID = InfoTextColorID::White;
    // The texts' own colours, captured at the first change of colour: each text's in order, then the main text's
    // outline, which that text draws itself.
    std::vector<Color> defaultColors;
};

// Shows its object only in English, or only in the other languages.
class Localization_ObjectHiderShower : public LanguageWatcher {
public:
    void UpdateForNewLanguage(const std::string& newLanguage) override;

    bool m_showInEnglish = false;
    bool m_showInNonEnglish = true;
};
