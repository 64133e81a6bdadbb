/*
 * Checks the phrase tables of nine languages and how the shared translator picks, keeps and
 * replaces one of them. One test builds a separate translator for each language and holds them all
 * to the same rules. Others work on the shared one behind Translator::Instance(): they switch it
 * by enum, by system language or by name, or load JSON overrides into it, then read phrases back
 * with GetPhrase. That shared state outlives a test, so the fixture resets it on both sides.
 */
#include "game/sdk/policy/Translator.h"

#include <gmock/gmock.h>

namespace {

using namespace QuorvexGames::Module::Services::DataPolicy;
using namespace QuorvexGames::Module::Services::DataPolicy::Localization;
using P = QuorvexGames::Module::Services::DataPolicy::Localization::Phrase;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The table test walks this list, so a language left out here goes unchecked.
constexpr SupportedLanguage kAll[] = {SupportedLanguage::EN, SupportedLanguage::DE, SupportedLanguage::ES,
                                      SupportedLanguage::FR, SupportedLanguage::IT, SupportedLanguage::CH,
                                      SupportedLanguage::JP, SupportedLanguage::KR, SupportedLanguage::RU};

// Compared character by character with the start of a phrase, so the case of the hex digits
// counts.
const std::string kGrey = "<color=#91959D>";

class DataPolicyTexts : public testing::Test {
protected:
    // Each test starts from a fresh English translator.
    DataPolicyTexts() { Reset(); }
    // Resetting again on the way out keeps overrides or a foreign language from reaching tests
    // that don't use this fixture.
    ~DataPolicyTexts() override { Reset(); }

    // One switch to English would not be enough: switching to the language already shown keeps its
    // translator, overrides included. Going through German first means that the second step has to
    // start a new English one, whichever language was current before.
    static void Reset() {
        Translator::SwitchTranslation(SupportedLanguage::DE);
        Translator::SwitchTranslation(SupportedLanguage::EN);
    }
};

// Returns the first capture group of each match when the pattern has one, otherwise the whole
// match, in text order. So a pattern with a group yields link ids such as "tosLink", and one
// without yields pieces such as "{0}".
std::vector<std::string> AllMatches(const std::string& pattern, const std::string& text) {
    std::vector<std::string> found;
    for (const RegexMatch& match : Regex(pattern).Matches(text))
        found.push_back(match.Groups.size() > 1 ? match.Groups[1] : match.Value);
    return found;
}

TEST_F(DataPolicyTexts, EveryTableHasTheFiftyKeysWithTheSameMarkupLinksAndPlaceholders) {
    const std::set<std::string> greyBodies = {
        P::Notice_BodyForNewPlayers, P::Notice_BodyForExistingPlayers, P::Consent_Body,     P::ShowMyData_Body,
        P::DeleteMyData_Body,        P::DeleteMyDataConfirmation_Body, P::DeletedData_Body, P::Success_Body,
        P::Confirmation_Body};
    // Kept as vectors because order matters: the terms link has to come before the privacy link in
    // each language.
    const std::map<std::string, std::vector<std::string>> links = {
        {P::Notice_BodyForNewPlayers, {"tosLink", "privacyPolicyLink"}},
        {P::Notice_BodyForExistingPlayers, {"tosLink", "privacyPolicyLink"}},
        {P::Consent_Body, {"legalAds"}}};
    // Kept as sets because a translation may repeat a placeholder. The English text for new
    // players uses {0} twice.
    const std::map<std::string, std::set<std::string>> placeholders = {
        {P::Notice_BodyForNewPlayers, {"{0}"}},
        {P::Notice_BodyForExistingPlayers, {"{0}", "{1}"}},
        {P::Consent_Body, {"{0}"}}};
    // Stops the test at once if the key list changes size. A new phrase needs this number raised,
    // along with an entry in the tables above if it is grey or has links or placeholders.
    ASSERT_EQ(P::All().size(), 50u);

    for (const SupportedLanguage language : kAll) {
        // Built apart from the shared translator, so this loop leaves the current language alone.
        const std::unique_ptr<Translator> translator = SupportedLanguagePrototype::CreateTranslator(language);
        ASSERT_TRUE(translator);
        // The cast works because both enums use the same numbers for the same language. The name
        // then appears in the message of any check that fails below.
        SCOPED_TRACE(SystemLanguageName(static_cast<SystemLanguage>(language)));
        EXPECT_EQ(translator->Language(), language);
        std::vector<std::string> keys;
        for (const auto& [key, text] : translator->PhraseMap())
            keys.push_back(key);
        // Compares in both directions without regard to order, so a missing key and an extra one
        // both fail.
        EXPECT_THAT(keys, testing::UnorderedElementsAreArray(P::All()));

        for (const std::string& key : P::All()) {
            SCOPED_TRACE(key);
            const std::string text = translator->GetPhrase(key);
            EXPECT_FALSE(text.empty());
            const bool grey = greyBodies.contains(key);
            EXPECT_EQ(text.starts_with(kGrey), grey);
            // The English consent text puts a full stop after its last closing tag, so it does not
            // end with "</color>" as the other grey bodies do.
            const bool openEnded = language == SupportedLanguage::EN && key == P::Consent_Body;
            if (grey)
                EXPECT_EQ(text.ends_with("</color>"), !openEnded);
            const auto wanted = links.find(key);
            // The raw string needs the ~ delimiter because the pattern itself contains a
            // parenthesis followed by a quote, which would end a plain one early.
            EXPECT_EQ(AllMatches(R"~(<link="([^"]*)">)~", text),
                      wanted == links.end() ? std::vector<std::string>{} : wanted->second);
            // Every link is blue and bold, and closed in the order it was opened.
            EXPECT_EQ(AllMatches(R"(<color=#1078FC><b><link="[^"]*">[^<]+</link></b></color>)", text).size(),
                      AllMatches("<link=", text).size());
            // Matches a single digit between braces, so a placeholder such as {10} would go
            // unseen.
            const std::vector<std::string> used = AllMatches(R"(\{\d\})", text);
            const auto holes = placeholders.find(key);
            EXPECT_EQ(std::set<std::string>(used.begin(), used.end()),
                      holes == placeholders.end() ? std::set<std::string>{} : holes->second);
        }
        EXPECT_EQ(translator->NeedsCustomFont(),
                  language == SupportedLanguage::CH || language == SupportedLanguage::JP ||
                      language == SupportedLanguage::KR || language == SupportedLanguage::RU);
    }
}

TEST_F(DataPolicyTexts, TheEnglishTableReadsAsWritten) {
    const Translator& english = Translator::Instance();
    EXPECT_EQ(english.Language(), SupportedLanguage::EN);
    EXPECT_EQ(english.GetPhrase(P::Consent_Ok), "Ok");
    EXPECT_EQ(english.GetPhrase(P::DeleteMyDataConfirmation_ConfirmationBody), "<b>Are you sure?</b>");
    EXPECT_EQ(english.GetPhrase(P::ShowMyData_Body),
              "<color=#91959D>Please enter your email address below to view your data.We will send you a code to "
              "verify your email is correct. </color>");
    // A single argument fills both places where {0} stands.
    EXPECT_EQ(english.GetPhrase(P::Notice_BodyForNewPlayers, {"Tumlins"}),
              "<color=#91959D>By tapping ACCEPT you agree to Tumlins's <color=#1078FC><b><link=\"tosLink\">Terms of "
              "Service</link></b></color> and acknowledge Tumlins's <color=#1078FC><b><link=\"privacyPolicyLink\">"
              "Privacy Policy</link></b></color> applies.</color>");
    // Arguments go in by position: the first name appears once, the second three times.
    EXPECT_EQ(english.GetPhrase(P::Notice_BodyForExistingPlayers, {"Tumlins", "Quorvex"}),
              "<color=#91959D>Tumlins is now part of the Quorvex family of games. By tapping ACCEPT you agree to "
              "Quorvex's <color=#1078FC><b><link=\"tosLink\">Terms of Service</link></b></color> and acknowledge "
              "Quorvex's <color=#1078FC><b><link=\"privacyPolicyLink\">Privacy Policy</link></b></color> "
              "applies.</color>");
    EXPECT_EQ(english.GetPhrase(P::DeletedData_Body),
              "<color=#91959D>Your data deletion request has been put in the queue.\n If you want to play again, "
              "please re-launch the application.</color>");

    // This text is long, so just its joints are pinned: the filled-in name, the paragraph break
    // with its curly quotes, and the ending.
    const std::string consent = english.GetPhrase(P::Consent_Body, {"VorivTumlins"});
    EXPECT_THAT(consent, HasSubstr("personalized advertising from VorivTumlins and our ad partners"));
    EXPECT_THAT(consent, HasSubstr(".\n\nBy clicking \u201CAgree\u201D"));
    EXPECT_TRUE(consent.ends_with(
        "For more information, please click <color=#1078FC><b><link=\"legalAds\">here</link></b></color>."));
    // Without arguments the placeholder stays as it is written.
    EXPECT_THAT(english.GetPhrase(P::Consent_Body, {}), HasSubstr("from {0} and"));
}

TEST_F(DataPolicyTexts, AMissingKeyComesBackInBraces) {
    const Translator& english = Translator::Instance();
    EXPECT_EQ(english.GetPhrase("Nope"), "{Nope}");
    // The words "with ARGS" tell the two overloads apart. Two spaces precede the first argument
    // and a comma joins the rest, while an empty list still takes this form, with one space before
    // the brace.
    EXPECT_EQ(english.GetPhrase("Nope", {"a", "b"}), "{Nope with ARGS  a, b}");
    EXPECT_EQ(english.GetPhrase("Nope", {"a"}), "{Nope with ARGS  a}");
    EXPECT_EQ(english.GetPhrase("Nope", {}), "{Nope with ARGS }");
}

// A system language without a table of its own falls back to English. That includes "Chinese" and
// "ChineseTraditional", as just the simplified variant has a table.
TEST_F(DataPolicyTexts, OnlyTheNineSystemLanguagesChooseATable) {
    const struct {
        const char* name;
        SupportedLanguage chosen;
    } cases[] = {
        {"German", SupportedLanguage::DE},
        {"Japanese", SupportedLanguage::JP},
        {"ChineseSimplified", SupportedLanguage::CH},
        {"Russian", SupportedLanguage::RU},
        {"Portuguese", SupportedLanguage::EN},
        {"Chinese", SupportedLanguage::EN},
        {"ChineseTraditional", SupportedLanguage::EN},
        {"Unknown", SupportedLanguage::EN},
    };
    for (const auto& row : cases) {
        // Starting from Korean makes the English rows meaningful: from English, a call that did
        // nothing would pass too.
        Translator::SwitchTranslation(SupportedLanguage::KR);
        Translator::SwitchTranslationViaSystemLanguageString(row.name);
        EXPECT_EQ(Translator::Instance().Language(), row.chosen) << row.name;
    }
    // A name the platform does not know changes nothing.
    Translator::SwitchTranslation(SupportedLanguage::KR);
    // Names are matched with case, so "german" is as unknown as "Klingon", although "German" is
    // accepted.
    for (const char* unknown : {"Klingon", "german", ""})
        Translator::SwitchTranslationViaSystemLanguageString(unknown);
    EXPECT_EQ(Translator::Instance().Language(), SupportedLanguage::KR);

    Translator::SwitchTranslationViaSystemLanguage(SystemLanguage::Spanish);
    EXPECT_EQ(Translator::Instance().Language(), SupportedLanguage::ES);
    // The values come out in ascending order. The number 28, used in a later test as an
    // unsupported language, is not among them.
    EXPECT_THAT(SupportedLanguagePrototype::ToIntArray(), ElementsAre(10, 14, 15, 21, 22, 23, 30, 34, 40));
}

TEST_F(DataPolicyTexts, TheDeviceLocaleNamesItsSystemLanguage) {
    const struct {
        const char* locale;
        SystemLanguage language;
    } cases[] = {{"de_DE", SystemLanguage::German},
                 {"ja_JP.UTF-8", SystemLanguage::Japanese},
                 {"zh_CN", SystemLanguage::ChineseSimplified},
                 {"zh_TW", SystemLanguage::ChineseTraditional},
                 {"pt-BR", SystemLanguage::Portuguese},
                 {"C", SystemLanguage::Unknown}};
    // The rows cover both separators, "_" and "-", and an encoding suffix that has to be ignored.
    // For "zh" the region decides between the simplified and the traditional language.
    for (const auto& row : cases) {
        Application::SetSystemLocale(row.locale);
        EXPECT_EQ(DeviceSystemLanguage(), row.language) << row.locale;
    }
    // The fixture resets the translator but not the locale, so the last row's "C" would otherwise
    // stay set for later tests.
    Application::SetSystemLocale("en_US");
}

TEST_F(DataPolicyTexts, SwitchingKeepsTheSameLanguagesTranslatorAndDropsItForAnother) {
    // Overrides are merged over the table: a known key is replaced, an unknown one is dropped, and
    // keys not mentioned keep their text.
    Translator::Instance().SetTranslationsFromJSON(
        R"({"languageText":{"language":"English","Consent_Title":"Your choice","NotAKey":"x"}})");
    // Current() gives the translator as it stands and may be null, whereas Instance() starts an
    // English one when there is none.
    const Translator* before = Translator::Current();
    EXPECT_EQ(Translator::Instance().GetPhrase(P::Consent_Title), "Your choice");
    EXPECT_EQ(Translator::Instance().GetPhrase("NotAKey"), "{NotAKey}");
    EXPECT_EQ(Translator::Instance().GetPhrase(P::Consent_Ok), "Ok");

    Translator::SwitchTranslation(SupportedLanguage::EN);
    EXPECT_EQ(Translator::Current(), before);
    EXPECT_EQ(Translator::Instance().GetPhrase(P::Consent_Title), "Your choice");

    // The detour through French discards the overrides. The text is checked here instead of the
    // pointer, because a new translator could happen to get the old address.
    Translator::SwitchTranslation(SupportedLanguage::FR);
    Translator::SwitchTranslation(SupportedLanguage::EN);
    EXPECT_EQ(Translator::Instance().GetPhrase(P::Consent_Title), "Consent Notice");

    // A value outside the nine leaves no translator; the next use starts English again.
    Translator::SwitchTranslation(static_cast<SupportedLanguage>(28));
    // Has to come before the call to Instance() below, which would create a translator and hide
    // the null.
    EXPECT_EQ(Translator::Current(), nullptr);
    EXPECT_EQ(Translator::Instance().Language(), SupportedLanguage::EN);
}

// The shown language is English but the overrides name German, so the call itself switches and
// then applies them there.
TEST_F(DataPolicyTexts, OverridesForAnotherLanguageGoIntoTheTranslatorShownAfterTheSwitch) {
    // The inner object may come as a string.
    Translator::Instance().SetTranslationsFromJSON(
        R"({"languageText":"{\"language\":\"German\",\"Consent_Ok\":\"Alles klar\"}"})");
    ASSERT_EQ(Translator::Instance().Language(), SupportedLanguage::DE);
    EXPECT_EQ(Translator::Instance().GetPhrase(P::Consent_Ok), "Alles klar");
    // A key without an override still comes from the German table.
    EXPECT_EQ(Translator::Instance().GetPhrase(P::Consent_Deny), "Ablehnen");
}

// The four inputs are no JSON at all, a missing languageText, a languageText without its language,
// and an inner string that does not parse. In the third, Consent_Ok would become "x" if overrides
// were applied before the language was checked, so reading "Ok" afterwards proves that nothing was
// written.
TEST_F(DataPolicyTexts, MalformedOverridesFailAndChangeNothing) {
    for (const char* bad : {"not json", R"({"language":"English"})", R"({"languageText":{"Consent_Ok":"x"}})",
                            R"({"languageText":"{broken"})"}) {
        EXPECT_ANY_THROW(Translator::Instance().SetTranslationsFromJSON(bad)) << bad;
        EXPECT_EQ(Translator::Instance().Language(), SupportedLanguage::EN);
        EXPECT_EQ(Translator::Instance().GetPhrase(P::Consent_Ok), "Ok");
    }
}

} // namespace
