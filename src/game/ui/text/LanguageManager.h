#pragma once

// Chooses the game's language and maps the selectable languages between their own names and their codes.
class LanguageManager {
public:
    static void Initialize();
    static void SelectStartupLanguage();
    static std::string CurrentLangaugeCode();
    // The choice is remembered between runs.
    static void SetCurrentLangaugeCode(const std::string& code);
    static bool CurrentLanguageIsEnglish() { return CurrentLangaugeCode() == "en"; }
    static std::string GetCurrentLanguageName();
    static void PlayerSelectedNewLanguage(const std::string& chosenLanguageWithLocalizedName);
    static bool TryGetLanguageFullName_ByCode(const std::string& languageCode, std::string& language);
    static std::string GetEnglish(const std::string& localizationKey);
    // Looks up once where English stands among the term tables' languages.
    static void TrySetEnglishIndex();
    // Where a language, named in English or by its code, stands among the term tables' languages; the region may be
    // dropped to match. -1 when the tables lack it.
    static int GetLanguageIndex(const std::string& language);
    // In the order of the selector's rows.
    static const OrderedMap<std::string, std::string>& LocalizedLanguageNameToCode();

    static constexpr const char* k_defaultLanguageShownInDropdown = "...";
    static inline int EnglishIndex = -1;
    static inline bool EnglishIndexSet = false;
};
