/*
 * Picks the language of the phrases and looks them up in one shared translator. A device locale
 * becomes a SystemLanguage, whose name and number lead to a SupportedLanguage and then to a new
 * Translator. Shared owns the current translator: Instance fills it with English when it is empty,
 * and a switch to another language destroys the old one, along with its overrides. SystemLanguage
 * and SupportedLanguage are cast into each other, so their numbers must agree.
 */
#include "game/sdk/policy/Translator.h"

namespace QuorvexGames::Module::Services::DataPolicy {

namespace {

// One row serves three searches: value to name, name to value, and locale code to value.
struct LanguageRow {
    SystemLanguage value;
    const char* name;
    // The ISO 639-1 code of the locales that speak it.
    const char* code;
};

// Searches run from the top and take the first match, so a value, name or code listed twice would
// be found at its earlier row.
constexpr LanguageRow kLanguages[] = {
    {SystemLanguage::Afrikaans, "Afrikaans", "af"},
    {SystemLanguage::Arabic, "Arabic", "ar"},
    {SystemLanguage::Basque, "Basque", "eu"},
    {SystemLanguage::Belarusian, "Belarusian", "be"},
    {SystemLanguage::Bulgarian, "Bulgarian", "bg"},
    {SystemLanguage::Catalan, "Catalan", "ca"},
    {SystemLanguage::Chinese, "Chinese", ""},
    {SystemLanguage::Czech, "Czech", "cs"},
    {SystemLanguage::Danish, "Danish", "da"},
    {SystemLanguage::Dutch, "Dutch", "nl"},
    {SystemLanguage::English, "English", "en"},
    {SystemLanguage::Estonian, "Estonian", "et"},
    {SystemLanguage::Faroese, "Faroese", "fo"},
    {SystemLanguage::Finnish, "Finnish", "fi"},
    {SystemLanguage::French, "French", "fr"},
    {SystemLanguage::German, "German", "de"},
    {SystemLanguage::Greek, "Greek", "el"},
    {SystemLanguage::Hebrew, "Hebrew", "he"},
    {SystemLanguage::Hungarian, "Hungarian", "hu"},
    {SystemLanguage::Icelandic, "Icelandic", "is"},
    {SystemLanguage::Indonesian, "Indonesian", "id"},
    {SystemLanguage::Italian, "Italian", "it"},
    {SystemLanguage::Japanese, "Japanese", "ja"},
    {SystemLanguage::Korean, "Korean", "ko"},
    {SystemLanguage::Latvian, "Latvian", "lv"},
    {SystemLanguage::Lithuanian, "Lithuanian", "lt"},
    {SystemLanguage::Norwegian, "Norwegian", "nb"},
    {SystemLanguage::Polish, "Polish", "pl"},
    {SystemLanguage::Portuguese, "Portuguese", "pt"},
    {SystemLanguage::Romanian, "Romanian", "ro"},
    {SystemLanguage::Russian, "Russian", "ru"},
    {SystemLanguage::SerboCroatian, "SerboCroatian", "sh"},
    {SystemLanguage::Slovak, "Slovak", "sk"},
    {SystemLanguage::Slovenian, "Slovenian", "sl"},
    {SystemLanguage::Spanish, "Spanish", "es"},
    {SystemLanguage::Swedish, "Swedish", "sv"},
    {SystemLanguage::Thai, "Thai", "th"},
    {SystemLanguage::Turkish, "Turkish", "tr"},
    {SystemLanguage::Ukrainian, "Ukrainian", "uk"},
    {SystemLanguage::Vietnamese, "Vietnamese", "vi"},
    {SystemLanguage::ChineseSimplified, "ChineseSimplified", ""},
    {SystemLanguage::ChineseTraditional, "ChineseTraditional", ""},
    {SystemLanguage::Unknown, "Unknown", ""},
};

} // namespace

std::string SystemLanguageName(SystemLanguage language) {
    for (const LanguageRow& row : kLanguages)
        if (row.value == language)
            return row.name;
    return "";
}

// The match is exact, including case. "Unknown" has a row, so it gives a value and not nullopt.
std::optional<SystemLanguage> SystemLanguageFromName(const std::string& name) {
    for (const LanguageRow& row : kLanguages)
        if (name == row.name)
            return row.value;
    return std::nullopt;
}

// The locale is lowered first, then cut at its first separator: "pt-BR" becomes "pt" and gives
// Portuguese. Without a separator the whole text is the code. A code that nothing matches gives
// Unknown.
SystemLanguage DeviceSystemLanguage() {
    const std::string locale = Text::ToLower(Application::SystemLocale());
    const std::string code = locale.substr(0, locale.find_first_of("_-."));
    if (code == "zh") {
        // The language code does not tell the scripts apart, so the whole locale is searched for
        // Taiwan, Hong Kong, Macau or the script's own tag. "zh_Hant_TW" is traditional, while a
        // plain "zh" counts as simplified.
        const bool traditional = locale.find("tw") != std::string::npos || locale.find("hk") != std::string::npos ||
                                 locale.find("mo") != std::string::npos || locale.find("hant") != std::string::npos;
        return traditional ? SystemLanguage::ChineseTraditional : SystemLanguage::ChineseSimplified;
    }
    // The table lists Norwegian under "nb" alone, so the general code and the one for Nynorsk are
    // caught here.
    if (code == "no" || code == "nn")
        return SystemLanguage::Norwegian;
    // An older code for Hebrew, which the table lists as "he".
    if (code == "iw")
        return SystemLanguage::Hebrew;
    for (const LanguageRow& row : kLanguages)
        if (!code.empty() && code == row.code)
            return row.value;
    return SystemLanguage::Unknown;
}

} // namespace QuorvexGames::Module::Services::DataPolicy

namespace QuorvexGames::Module::Services::DataPolicy::Localization {

namespace {

// Returns the owner itself by reference, so that callers can replace the translator. It is null
// until Instance or a switch fills it.
std::unique_ptr<Translator>& Shared() {
    static std::unique_ptr<Translator> shared;
    return shared;
}

} // namespace

// Built at the first call and shared by later ones, so the reference stays valid while the program
// runs.
const std::vector<std::string>& Phrase::All() {
    static const std::vector<std::string> keys = {
        Notice_Title,
        Notice_BodyForNewPlayers,
        Notice_BodyForExistingPlayers,
        Notice_Accept,
        Consent_Title,
        Consent_Body,
        Consent_Accept,
        Consent_Deny,
        Consent_Ok,
        Consent_On,
        Consent_Off,
        ShowMyData_Title,
        ShowMyData_Body,
        ShowMyData_EmailTitle,
        ShowMyData_EnterCode,
        ShowMyData_Submit,
        ShowMyData_EmailMessage,
        PrivacySettings_TermsOfService,
        PrivacySettings_PrivacySettings,
        PrivacySettings_DeleteMyData,
        PrivacySettings_ShowMyData,
        PrivacySettings_ChangeConsentStatus,
        DeleteMyData_Title,
        DeleteMyData_Body,
        DeleteMyData_ConfirmationBody,
        DeleteMyData_Yes,
        DeleteMyData_Cancel,
        DeleteMyDataConfirmation_Title,
        DeleteMyDataConfirmation_Body,
        DeleteMyDataConfirmation_ConfirmationBody,
        DeleteMyDataConfirmation_Yes,
        DeleteMyDataConfirmation_Cancel,
        DeletedData_Title,
        DeletedData_Body,
        DeletedData_Ok,
        Success_Title,
        Success_Body,
        Success_Ok,
        Confirmation_Title,
        Confirmation_Body,
        Confirmation_Code,
        Confirmation_RequestNewCode,
        Confirmation_Submit,
        Confirmation_CodeMessage,
        Error_Title,
        Error_Body,
        Error_Ok,
        Connection_Error_Title,
        Connection_Error_Body,
        Connection_Error_Ok,
    };
    return keys;
}

// Do not keep the reference: the next switch to another language destroys the translator behind
// it.
Translator& Translator::Instance() {
    std::unique_ptr<Translator>& shared = Shared();
    if (!shared)
        shared = std::make_unique<EN>();
    return *shared;
}

// Unlike Instance, this creates nothing and may return null.
Translator* Translator::Current() {
    return Shared().get();
}

// A missing key comes back in braces, so it shows on the screen instead of raising an error.
std::string Translator::GetPhrase(const std::string& key) const {
    const auto found = phraseMap.find(key);
    return found != phraseMap.end() ? found->second : "{" + key + "}";
}

// A missing key is shown with its arguments: key K with x and y gives K, "with ARGS", then "x, y",
// all in braces. Without arguments a found phrase is returned as stored and does not pass through
// FormatList.
std::string Translator::GetPhrase(const std::string& key, const std::vector<std::string>& arguments) const {
    const auto found = phraseMap.find(key);
    if (found == phraseMap.end()) {
        std::string text = "{" + key + " with ARGS ";
        for (size_t i = 0; i < arguments.size(); ++i)
            text += (i > 0 ? ", " : " ") + arguments[i];
        return text + "}";
    }
    if (arguments.empty())
        return found->second;
    return FormatList(found->second, arguments);
}

// Asking for the current language keeps the same object, and with it any overrides. Otherwise the
// old translator is destroyed, so pointers and references to it end here.
void Translator::SwitchTranslation(SupportedLanguage language) {
    std::unique_ptr<Translator>& shared = Shared();
    if (shared && shared->Language() == language)
        return;
    shared = SupportedLanguagePrototype::CreateTranslator(language);
}

// Going through the name makes this follow the same rules as the version that takes a string.
void Translator::SwitchTranslationViaSystemLanguage(SystemLanguage language) {
    SwitchTranslationViaSystemLanguageString(SystemLanguageName(language));
}

// A name that is not in the table changes nothing, while a known language without a translator
// switches to English.
void Translator::SwitchTranslationViaSystemLanguageString(const std::string& name) {
    const std::optional<SystemLanguage> language = SystemLanguageFromName(name);
    if (!language)
        return;
    const std::vector<int> supported = SupportedLanguagePrototype::ToIntArray();
    const int value = static_cast<int>(*language);
    SwitchTranslation(std::ranges::find(supported, value) != supported.end() ? static_cast<SupportedLanguage>(value)
                                                                             : SupportedLanguage::EN);
}

// Every check comes before the first change, so a throw leaves both the shared translator and its
// phrases as they were.
void Translator::SetTranslationsFromJSON(const std::string& jsonText) {
    const Json root = Json::Parse(jsonText);
    if (!root.IsObject() || !root.Has("languageText"))
        throw std::runtime_error("The phrase overrides lack \"languageText\".");
    const Json& inner = root["languageText"];
    // The texts may be an object or a string that itself holds JSON, which is then parsed a second
    // time.
    const Json texts = inner.IsString() ? Json::Parse(inner.AsString()) : inner;
    if (!texts.IsObject())
        throw std::runtime_error("The phrase overrides' \"languageText\" is no object.");
    if (!texts.Has("language"))
        throw std::runtime_error("The phrase overrides lack \"language\".");
    std::map<std::string, std::string> overrides;
    for (const auto& [key, value] : texts.Members()) {
        // This covers "language" too, so it is known to be text when it is read below.
        if (!value.IsString())
            throw std::runtime_error("The phrase override \"" + key + "\" is no text.");
        overrides[key] = value.AsString();
    }

    Translator* target = this;
    const std::string& language = overrides["language"];
    if (SystemLanguageName(static_cast<SystemLanguage>(Language())) != language) {
        // The switch may destroy this very object, if it is the shared one. After this call no
        // member may be touched except through target.
        SwitchTranslationViaSystemLanguageString(language);
        // The texts are meant for the language that is shown now; a translator that is no longer shared keeps its
        // own.
        target = Current();
    }
    // Null when no shared translator exists yet and the language name was not recognised.
    if (!target)
        return;
    for (const auto& [key, text] : overrides) {
        if (key == "language")
            continue;
        // Overrides replace phrases but add none: a key that the translator lacks is ignored.
        if (const auto phrase = target->phraseMap.find(key); phrase != target->phraseMap.end())
            phrase->second = text;
    }
}

// A value without a case gives null. SwitchTranslation then stores that null, and the next call of
// Instance puts English in its place.
std::unique_ptr<Translator> SupportedLanguagePrototype::CreateTranslator(SupportedLanguage language) {
    switch (language) {
    case SupportedLanguage::EN: return std::make_unique<EN>();
    case SupportedLanguage::DE: return std::make_unique<DE>();
    case SupportedLanguage::ES: return std::make_unique<ES>();
    case SupportedLanguage::FR: return std::make_unique<FR>();
    case SupportedLanguage::IT: return std::make_unique<IT>();
    case SupportedLanguage::CH: return std::make_unique<CH>();
    case SupportedLanguage::JP: return std::make_unique<JP>();
    case SupportedLanguage::KR: return std::make_unique<KR>();
    case SupportedLanguage::RU: return std::make_unique<RU>();
    }
    return nullptr;
}

// These are compared with SystemLanguage values and then cast to SupportedLanguage. A new language
// needs its number here and a case in CreateTranslator: without the number it falls back to
// English, without the case it yields null.
std::vector<int> SupportedLanguagePrototype::ToIntArray() {
    return {10, 14, 15, 21, 22, 23, 30, 34, 40};
}

} // namespace QuorvexGames::Module::Services::DataPolicy::Localization
