#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace QuorvexGames::Module::Services::DataPolicy {

// The device languages, numbered as the platform numbers them.
enum class SystemLanguage {
    Afrikaans = 0,
    Arabic = 1,
    Basque = 2,
    Belarusian = 3,
    Bulgarian = 4,
    Catalan = 5,
    Chinese = 6,
    Czech = 7,
    Danish = 8,
    Dutch = 9,
    English = 10,
    Estonian = 11,
    Faroese = 12,
    Finnish = 13,
    French = 14,
    German = 15,
    Greek = 16,
    Hebrew = 17,
    Icelandic = 19,
    Indonesian = 20,
    Italian = 21,
    Japanese = 22,
    Korean = 23,
    Latvian = 24,
    Lithuanian = 25,
    Norwegian = 26,
    Polish = 27,
    Portuguese = 28,
    Romanian = 29,
    Russian = 30,
    SerboCroatian = 31,
    Slovak = 32,
    Slovenian = 33,
    Spanish = 34,
    Swedish = 35,
    Thai = 36,
    Turkish = 37,
    Ukrainian = 38,
    Vietnamese = 39,
    ChineseSimplified = 40,
    ChineseTraditional = 41,
    Unknown = 42,
    Hungarian = 18,
};

// The name of a device language, such as "German"; empty for a value that has none.
std::string SystemLanguageName(SystemLanguage language);
std::optional<SystemLanguage> SystemLanguageFromName(const std::string& name);
// The device's language, from its locale ("de_DE" is German, "zh_CN" Chinese simplified).
SystemLanguage DeviceSystemLanguage();

// The languages that the data-policy texts are written in, numbered as their device languages.
enum class SupportedLanguage {
    EN = 10,
    DE = 15,
    ES = 34,
    FR = 14,
    IT = 21,
    CH = 40,
    JP = 22,
    KR = 23,
    RU = 30,
};

} // namespace QuorvexGames::Module::Services::DataPolicy

namespace QuorvexGames::Module::Services::DataPolicy::Localization {

// The keys of the data-policy texts; each equals its name.
struct Phrase {
    static constexpr const char* Notice_Title = "Notice_Title";
    static constexpr const char* Notice_BodyForNewPlayers = "Notice_BodyForNewPlayers";
    static constexpr const char* Notice_BodyForExistingPlayers = "Notice_BodyForExistingPlayers";
    static constexpr const char* Notice_Accept = "Notice_Accept";
    static constexpr const char* Consent_Title = "Consent_Title";
    static constexpr const char* Consent_Body = "Consent_Body";
    static constexpr const char* Consent_Accept = "Consent_Accept";
    static constexpr const char* Consent_Deny = "Consent_Deny";
    static constexpr const char* Consent_Ok = "Consent_Ok";
    static constexpr const char* Consent_On = "Consent_On";
    static constexpr const char* Consent_Off = "Consent_Off";
    static constexpr const char* ShowMyData_Title = "ShowMyData_Title";
    static constexpr const char* ShowMyData_Body = "ShowMyData_Body";
    static constexpr const char* ShowMyData_EmailTitle = "ShowMyData_EmailTitle";
    static constexpr const char* ShowMyData_EnterCode = "ShowMyData_EnterCode";
    static constexpr const char* ShowMyData_Submit = "ShowMyData_Submit";
    static constexpr const char* ShowMyData_EmailMessage = "ShowMyData_EmailMessage";
    static constexpr const char* PrivacySettings_TermsOfService = "PrivacySettings_TermsOfService";
    static constexpr const char* PrivacySettings_PrivacySettings = "PrivacySettings_PrivacySettings";
    static constexpr const char* PrivacySettings_DeleteMyData = "PrivacySettings_DeleteMyData";
    static constexpr const char* PrivacySettings_ShowMyData = "PrivacySettings_ShowMyData";
    static constexpr const char* PrivacySettings_ChangeConsentStatus = "PrivacySettings_ChangeConsentStatus";
    static constexpr const char* DeleteMyData_Title = "DeleteMyData_Title";
    static constexpr const char* DeleteMyData_Body = "DeleteMyData_Body";
    static constexpr const char* DeleteMyData_ConfirmationBody = "DeleteMyData_ConfirmationBody";
    static constexpr const char* DeleteMyData_Yes = "DeleteMyData_Yes";
    static constexpr const char* DeleteMyData_Cancel = "DeleteMyData_Cancel";
    static constexpr const char* DeleteMyDataConfirmation_Title = "DeleteMyDataConfirmation_Title";
    static constexpr const char* DeleteMyDataConfirmation_Body = "DeleteMyDataConfirmation_Body";
    static constexpr const char* DeleteMyDataConfirmation_ConfirmationBody =
        "DeleteMyDataConfirmation_ConfirmationBody";
    static constexpr const char* DeleteMyDataConfirmation_Yes = "DeleteMyDataConfirmation_Yes";
    static constexpr const char* DeleteMyDataConfirmation_Cancel = "DeleteMyDataConfirmation_Cancel";
    static constexpr const char* DeletedData_Title = "DeletedData_Title";
    static constexpr const char* DeletedData_Body = "DeletedData_Body";
    static constexpr const char* DeletedData_Ok = "DeletedData_Ok";
    static constexpr const char* Success_Title = "Success_Title";
    static constexpr const char* Success_Body = "Success_Body";
    static constexpr const char* Success_Ok = "Success_Ok";
    static constexpr const char* Confirmation_Title = "Confirmation_Title";
    static constexpr const char* Confirmation_Body = "Confirmation_Body";
    static constexpr const char* Confirmation_Code = "Confirmation_Code";
    static constexpr const char* Confirmation_RequestNewCode = "Confirmation_RequestNewCode";
    static constexpr const char* Confirmation_Submit = "Confirmation_Submit";
    static constexpr const char* Confirmation_CodeMessage = "Confirmation_CodeMessage";
    static constexpr const char* Error_Title = "Error_Title";
    static constexpr const char* Error_Body = "Error_Body";
    static constexpr const char* Error_Ok = "Error_Ok";
    static constexpr const char* Connection_Error_Title = "Connection_Error_Title";
    static constexpr const char* Connection_Error_Body = "Connection_Error_Body";
    static constexpr const char* Connection_Error_Ok = "Connection_Error_Ok";

    // All fifty, in the order above.
    static const std::vector<std::string>& All();
};

// The phrases of one language. One translator at a time is the shared one, which the dialogs read.
class Translator {
public:
    Translator() = default;
    virtual ~Translator() = default;
    Translator(const Translator&) = delete;
    Translator& operator=(const Translator&) = delete;

    virtual SupportedLanguage Language() const { return SupportedLanguage::EN; }
    virtual bool NeedsCustomFont() const { return false; }

    // The shared translator; English when there is none yet.
    static Translator& Instance();
    // The shared translator as it stands, or null.
    static Translator* Current();

    // The text of `key`, or the key in braces when the table lacks it.
    std::string GetPhrase(const std::string& key) const;
    // The text with {0}, {1}... filled; a missing key gives "{key with ARGS  a, b}".
    std::string GetPhrase(const std::string& key, const std::vector<std::string>& arguments) const;

    static void SwitchTranslation(SupportedLanguage language);
    static void SwitchTranslationViaSystemLanguage(SystemLanguage language);
    static void SwitchTranslationViaSystemLanguageString(const std::string& name);

    // Overrides phrases from {"languageText": {"language": "German", KEY: TEXT...}}, the inner object possibly given as
    // a string. A language other than this translator's first switches the shared translator to it; the overrides go
    // into the shared translator after that switch. Throws for text that is not JSON or lacks either member, and then
    // changes nothing.
    void SetTranslationsFromJSON(const std::string& jsonText);

    const std::map<std::string, std::string>& PhraseMap() const { return phraseMap; }

protected:
    std::map<std::string, std::string> phraseMap;
};

class EN : public Translator {
public:
    EN();
};
class DE : public Translator {
public:
    DE();
    SupportedLanguage Language() const override { return SupportedLanguage::DE; }
};
class ES : public Translator {
public:
    ES();
    SupportedLanguage Language() const override { return SupportedLanguage::ES; }
};
class FR : public Translator {
public:
    FR();
    SupportedLanguage Language() const override { return SupportedLanguage::FR; }
};
class IT : public Translator {
public:
    IT();
    SupportedLanguage Language() const override { return SupportedLanguage::IT; }
};
class CH : public Translator {
public:
    CH();
    SupportedLanguage Language() const override { return SupportedLanguage::CH; }
    bool NeedsCustomFont() const override { return true; }
};
class JP : public Translator {
public:
    JP();
    SupportedLanguage Language() const override { return SupportedLanguage::JP; }
    bool NeedsCustomFont() const override { return true; }
};
class KR : public Translator {
public:
    KR();
    SupportedLanguage Language() const override { return SupportedLanguage::KR; }
    bool NeedsCustomFont() const override { return true; }
};
class RU : public Translator {
public:
    RU();
    SupportedLanguage Language() const override { return SupportedLanguage::RU; }
    bool NeedsCustomFont() const override { return true; }
};

struct SupportedLanguagePrototype {
    // A new translator of that language; null for a value outside the nine.
    static std::unique_ptr<Translator> CreateTranslator(SupportedLanguage language);
    // 10, 14, 15, 21, 22, 23, 30, 34, 40.
    static std::vector<int> ToIntArray();
};

} // namespace QuorvexGames::Module::Services::DataPolicy::Localization
