/*
 * Keeps texts and objects in step with the game's language. LanguageWatcher compares the current
 * code with the last one it handled, at creation and while polling, and calls the virtual
 * UpdateForNewLanguage when they differ. The text class then rebuilds its string from the stored
 * term and the pieces around it, while the other subclass switches its whole object on or off. An
 * override has to call the base version, which records the code; otherwise each check would see
 * the same change again.
 */
#include "game/ui/text/Localization_TextObjectToggler.h"

#include "game/ui/text/LanguageManager.h"
#include "game/ui/text/ScriptLocalization.h"

void LanguageWatcher::Update() {
    // With polling off the counter stands still. With it on, the counts 0 to 19 return, and the
    // twenty-first call makes the check.
    if (!m_pollForLanguageUpdate || m_currentPollStep++ < k_pollEveryNUpdates)
        return;
    m_currentPollStep = 0;
    CheckForLanguageChange();
}

void LanguageWatcher::CheckForLanguageChange() {
    if (const std::string code = LanguageManager::CurrentLangaugeCode(); code != m_thisObjectsMostRecentLanguageCode)
        UpdateForNewLanguage(code);
}

void Localization_TextObjectToggler::OnCreate() {
    if (!m_altRendererText)
        m_altRendererText = GetComponentInChildren<Label>(true);
    if (m_vantelTextObjs.empty())
        m_vantelTextObjs = GetComponentsInChildren<WorldText>(true);
    for (const Ref<WorldText>& text : m_vantelTextObjs) {
        text->SetSortingLayer("Floating Text");
        text->sortingOrder = text == m_vantelTextObjs.front() ? 2 : 1;
    }
    // Comes last because the base check can call UpdateForNewLanguage at once, which needs the
    // label and the world texts found above.
    LanguageWatcher::OnCreate();
}

void Localization_TextObjectToggler::UpdateForNewLanguage(const std::string& newLanguage) {
    LanguageWatcher::UpdateForNewLanguage(newLanguage);
    if (m_altRendererText)
        m_altRendererText->Object()->SetActive(false);
    // The main text draws; copies of it, if any, do not.
    for (const Ref<WorldText>& mesh : m_vantelTextObjs)
        mesh->SetEnabled(mesh == m_vantelTextObjs.front());
    UpdateStringsBasedOnCurrentLanguage(true);
}

void Localization_TextObjectToggler::SetText_ByLocKey(const std::string& locKey, const std::string& unlocalizedPrepend,
                                                      const std::string& unlocalizedAppend,
                                                      const std::string& unlocalizedReplace, bool isShowLockKey) {
    m_locKey = locKey;
    m_unlocalizedPrepend = unlocalizedPrepend;
    m_unlocalizedAppend = unlocalizedAppend;
    m_unlocalizedReplace = unlocalizedReplace;
    UpdateStringsBasedOnCurrentLanguage(isShowLockKey);
}

void Localization_TextObjectToggler::UpdateStringsBasedOnCurrentLanguage(bool isShowLockKey) {
    // An empty key marks a plain text from SetText, which a change of language must leave alone.
    if (m_locKey.empty())
        return;
    const std::string text =
        m_unlocalizedPrepend + (isShowLockKey ? ScriptLocalization::Get(m_locKey) : "") + m_unlocalizedAppend;
    // The replacement runs over the joined text, so a sign in the prepended or appended piece is
    // filled too: "Level {#}" with "7" becomes "Level 7".
    Write(m_unlocalizedReplace.empty() ? text : Text::Replace(text, k_REPLACE_NUMBER_SIGN, m_unlocalizedReplace));
}

void Localization_TextObjectToggler::SetText(const std::string& text, const std::string& unlocalizedPrepend,
                                             const std::string& unlocalizedAppend) {
    m_locKey.clear();
    Write(unlocalizedPrepend + text + unlocalizedAppend);
}

void Localization_TextObjectToggler::Write(const std::string& text) {
    // Lets a text be written before OnCreate has gathered the world texts.
    if (m_vantelTextObjs.empty())
        m_vantelTextObjs = GetComponentsInChildren<WorldText>(true);
    for (const Ref<WorldText>& mesh : m_vantelTextObjs)
        mesh->SetText(text);
}

void Localization_TextObjectToggler::SetColor(InfoTextColorID newColorID) {
    struct Shade {
        Color text, outline;
    };
    constexpr Shade kPalette[] = {{Color::Bytes(171, 231, 255), Color::Bytes(0, 4, 75)},
                                  {Color::Bytes(94, 255, 140), Color::Bytes(0, 13, 6)},
                                  {Color::Bytes(171, 0, 8), Color::White()}};
    // The order of the tests matters: without world texts the new id is not recorded, so the same
    // colour can still be applied once there are some.
    if (m_vantelTextObjs.empty() || std::exchange(colorID, newColorID) == newColorID)
        return;

    const Ref<WorldText> main = m_vantelTextObjs.front();
    // Must happen before the first repaint. Two texts give three entries: their two colours, then
    // the main outline.
    if (defaultColors.empty()) {
        for (const Ref<WorldText>& mesh : m_vantelTextObjs)
            defaultColors.push_back(mesh->GetColor());
        defaultColors.push_back(main->style.outline);
    }
    const int row = static_cast<int>(newColorID);
    // An id without a palette row brings the captured colours back. The loop stops one short of
    // the end, where the outline is kept.
    if (!Lists::HasIndex(kPalette, row)) {
        for (size_t mesh = 0; mesh < m_vantelTextObjs.size() && mesh < defaultColors.size() - 1; ++mesh)
            m_vantelTextObjs[mesh]->SetColor(defaultColors[mesh]);
        main->style.outline = defaultColors.back();
        return;
    }
    main->SetColor(kPalette[row].text);
    main->style.outline = kPalette[row].outline;
    for (size_t mesh = 1; mesh < m_vantelTextObjs.size(); ++mesh)
        m_vantelTextObjs[mesh]->SetColor(kPalette[row].outline);
}

std::string Localization_TextObjectToggler::GetText() const {
    return m_vantelTextObjs.empty() ? "" : m_vantelTextObjs.front()->GetText();
}

Ref<SceneObject> Localization_TextObjectToggler::GetActiveTextGameObject() const {
    const auto main = m_vantelTextObjs.empty() ? nullptr : m_vantelTextObjs.front()->Object();
    return main && main->IsActiveSelf() ? main : nullptr;
}

void Localization_ObjectHiderShower::UpdateForNewLanguage(const std::string& newLanguage) {
    LanguageWatcher::UpdateForNewLanguage(newLanguage);
    Object()->SetActive(LanguageManager::CurrentLanguageIsEnglish() ? m_showInEnglish : m_showInNonEnglish);
}
