/*
 * Chooses the language at startup, switches it when the player picks another, and translates
 * between language codes and the names shown to the player. The term tables hold the current
 * language and the texts; this code looks languages up in them and sets the one to use. The tables
 * have to be loaded first, because both the startup choice and the English lookup search them.
 */
#include "game/ui/text/LanguageManager.h"

#include "game/core/globals/GlobalValues.h"
#include "game/core/time/Timer.h"
#include "game/ui/helpers/UIGlobal.h"
#include "game/ui/text/GuiManager.h"
#include "game/ui/text/TermTables.h"

// Both directions compare exactly, so a name or code has to be spelled as it is here.
const OrderedMap<std::string, std::string>& LanguageManager::LocalizedLanguageNameToCode() {
    static const OrderedMap<std::string, std::string> kNames = {
        {"English", "en"},  {"Español", "es"},      {"Deutsch", "de"}, {"Dutch", "nl"},  {"Français", "fr"},
        {"Italiano", "it"}, {"Português", "pt-BR"}, {"Русский", "ru"}, {"Türkçe", "tr"}, {"Bahasa Indonesia", "id"},
        {"中文", "zh-CN"},  {"繁體中文", "zh-TW"},  {"日本語", "ja"},  {"한국어", "ko"}};
    return kNames;
}

void LanguageManager::Initialize() {
    TermTables::Instance().Reload();
    SelectStartupLanguage();
}

void LanguageManager::SelectStartupLanguage() {
    const std::string saved = TermTables::RememberedLanguage();
    // A remembered Arabic is looked up as English. If the remembered language isn't found, the
    // system locale is tried, and then English.
    if (const auto chosen = TermTables::FindLanguage(saved == "Arabic" ? "English" : saved))
        TermTables::Instance().SetLanguage(*chosen, true);
    else if (const auto system = TermTables::FindLanguage(Application::SystemLocale()))
        TermTables::Instance().SetLanguage(*system, false);
    else
        SetCurrentLangaugeCode("en");
}

std::string LanguageManager::CurrentLangaugeCode() {
    return TermTables::Instance().CurrentCode();
}

void LanguageManager::SetCurrentLangaugeCode(const std::string& code) {
    // A code the tables don't know leaves the current language as it is, without an error.
    if (const auto language = TermTables::FindLanguage(code))
        TermTables::Instance().SetLanguage(*language, true);
}

std::string LanguageManager::GetCurrentLanguageName() {
    const std::string code = CurrentLangaugeCode();
    if (std::string name; TryGetLanguageFullName_ByCode(code, name))
        return name;
    GuiManager::ErrorMessage(
        "Could not find current language in LocalizedLanguageNameToCode dictionary for language code: " + code);
    // The code stands in for the name, so the caller still has something to show.
    return code;
}

void LanguageManager::PlayerSelectedNewLanguage(const std::string& chosenLanguageWithLocalizedName) {
    // This entry of the dropdown stands for no language, so choosing it changes nothing.
    if (chosenLanguageWithLocalizedName == k_defaultLanguageShownInDropdown)
        return;
    // A carriage return left in the name would make the exact lookup fail.
    const std::string name = Text::Replace(chosenLanguageWithLocalizedName, "\r", "");
    const std::string code = LocalizedLanguageNameToCode().Get(name);
    if (code.empty()) {
        GuiManager::ErrorMessage("Player was able to choose language: " + name +
                                 " but it isn't in the LocalizedLanguageNameToCode dictionary in LanguageManager.");
        return;
    }
    if (code != CurrentLangaugeCode()) {
        SetCurrentLangaugeCode(code);
        GlobalValues::LogVantelMessage("Language changed to: " + name + " (" + code + ")");
    }
    // The caches are refreshed after the switch, so that they don't keep the old language, and
    // also when the same language was picked again.
    UIGlobal::RefreshCountDownTextCache();
    Timer::RefreshCountDownLanguageCache();
}

bool LanguageManager::TryGetLanguageFullName_ByCode(const std::string& languageCode, std::string& language) {
    language.clear();
    if (Text::Trim(languageCode).empty())
        return false;
    // The map is keyed by name, so finding a code means a walk through it. "pt-BR" gives
    // "Português", while "pt" alone finds nothing.
    for (const auto& [name, code] : LocalizedLanguageNameToCode()) {
        if (code == languageCode) {
            language = name;
            return true;
        }
    }
    return false;
}

void LanguageManager::TrySetEnglishIndex() {
    if (EnglishIndexSet)
        return;
    EnglishIndex = GetLanguageIndex("English");
    // The index is looked up once, and a -1 is kept as well, so the tables must be loaded before
    // the first call and keep their order afterwards.
    EnglishIndexSet = true;
}

int LanguageManager::GetLanguageIndex(const std::string& language) {
    const auto found = TermTables::FindLanguage(language);
    if (!found)
        return -1;
    const auto& languages = TermTables::Languages();
    // The position is found by code, so a name and a code of the same language give the same
    // index. The third language gives 2.
    return static_cast<int>(std::ranges::find(languages, found->code, &TermTables::Language::code) - languages.begin());
}

std::string LanguageManager::GetEnglish(const std::string& localizationKey) {
    TrySetEnglishIndex();
    if (localizationKey.empty())
        return "";
    // Without English among the tables there is no text to compare by, and the key stands for itself.
    if (!Lists::HasIndex(TermTables::Languages(), EnglishIndex))
        return localizationKey;
    // A key without an English text comes back as itself.
    return TermTables::Instance()
        .Translate(localizationKey, TermTables::Languages()[EnglishIndex].code)
        .value_or(localizationKey);
}
