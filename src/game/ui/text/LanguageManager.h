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
    // In the order of the selector's rows.
    static const OrderedMap<std::string, std::string>& LocalizedLanguageNameToCode();

    static constexpr const char* k_defaultLanguageShownInDropdown = "...";
};
