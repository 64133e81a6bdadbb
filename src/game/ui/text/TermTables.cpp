/*
 * Holds the current language and looks terms up in tables read from CSV files. CurrentCode returns
 * what SetLanguage stored or, at first and after a world has ended, works the language out from
 * the remembered one and then the device's. Translate loads a language's table on first use and
 * turns to English for a term that it lacks. Changing the language or dropping the tables also
 * calls Terms::Invalidate, so that terms can be resolved anew.
 */
#include "game/ui/text/TermTables.h"

#include "engine/app/Application.h"
#include "engine/app/Engine.h"

namespace {

constexpr const char* kLanguagePreference = "language";

std::string WithoutRegion(const std::string& nameOrCode) {
    // "Portuguese (Brazil)" is cut at the bracket and trimmed to "Portuguese"; a name without any
    // of these marks stays whole.
    return Text::Trim(nameOrCode.substr(0, nameOrCode.find_first_of("-_(.")));
}

} // namespace

TermTables& TermTables::Instance() {
    static TermTables tables;
    return tables;
}

const std::vector<TermTables::Language>& TermTables::Languages() {
    static const std::vector<Language> kLanguages = {{"English", "en"},
                                                     {"Spanish", "es"},
                                                     {"German", "de"},
                                                     {"Dutch", "nl"},
                                                     {"French", "fr"},
                                                     {"Italian", "it"},
                                                     {"Portuguese (Brazil)", "pt-BR"},
                                                     {"Russian", "ru"},
                                                     {"Turkish", "tr"},
                                                     {"Indonesian", "id"},
                                                     {"Chinese (Simplified)", "zh-CN"},
                                                     {"Chinese (Traditional)", "zh-TW"},
                                                     {"Japanese", "ja"},
                                                     {"Korean", "ko"}};
    return kLanguages;
}

std::optional<TermTables::Language> TermTables::FindLanguage(const std::string& nameOrCode) {
    // Drops a locale's encoding: "de_DE.UTF-8" becomes "de-DE", which the second loop below then
    // matches to "de".
    const std::string wanted = Text::Replace(nameOrCode.substr(0, nameOrCode.find('.')), '_', '-');
    // Without this, dropping the region would leave "zh", and the Simplified entry, which comes
    // first in the list, would match.
    if (wanted == "zh-HK" || wanted == "zh-MO" || wanted.starts_with("zh-Hant"))
        return FindLanguage("zh-TW");
    for (const Language& language : Languages()) {
        if (wanted == language.name || wanted == language.code)
            return language;
    }
    // Must follow the exact pass, or "zh-TW" would stop at "zh-CN".
    for (const Language& language : Languages()) {
        if (WithoutRegion(wanted) == WithoutRegion(language.name) ||
            WithoutRegion(wanted) == WithoutRegion(language.code))
            return language;
    }
    return std::nullopt;
}

std::string TermTables::RememberedLanguage() {
    return Preferences::GetString(kLanguagePreference);
}

const std::string& TermTables::CurrentCode() const {
    if (!m_currentCode || m_codeWorld != Engine::WorldsEnded()) {
        m_currentCode = StartingCode();
        m_codeWorld = Engine::WorldsEnded();
        Terms::Invalidate();
    }
    return *m_currentCode;
}

// As the start-up choice of the language takes it, but remembering nothing.
std::string TermTables::StartingCode() {
    const std::string saved = RememberedLanguage();
    // "Arabic" is not in the list, so without the swap to English a remembered "Arabic" would fall
    // through to the device's language.
    if (const auto remembered = FindLanguage(saved == "Arabic" ? "English" : saved); remembered && !saved.empty())
        return remembered->code;
    if (const auto device = FindLanguage(Application::SystemLocale()))
        return device->code;
    return "en";
}

void TermTables::SetLanguage(const Language& language, bool remember) {
    m_currentCode = language.code;
    // Marks the code as belonging to this world; with an older mark, CurrentCode would replace it
    // by the starting language.
    m_codeWorld = Engine::WorldsEnded();
    if (remember)
        Preferences::SetString(kLanguagePreference, language.name);
    Terms::Invalidate();
}

void TermTables::Reload() {
    m_tables.clear();
    Terms::Invalidate();
}

std::optional<std::string> TermTables::Translate(const std::string& term, const std::string& code) {
    const Table& table = TableOf(code);
    if (const auto found = table.find(term); found != table.end())
        return found->second;
    // Stopping at English ends the recursion.
    return code == "en" ? std::nullopt : Translate(term, "en");
}

const TermTables::Table& TermTables::TableOf(const std::string& code) {
    // The entry is made before the files are read, so a language without files stays as an empty
    // table and is not searched for again until Reload.
    const auto [table, isNew] = m_tables.try_emplace(code);
    if (!isNew)
        return table->second;
    for (const std::string& path : Assets::List("text/" + code, ".csv")) {
        Log::Guard(path, [&] {
            // The first row with a key wins over later ones, and a backslash followed by n in a
            // text becomes a line break.
            for (const Csv::Record& row : Csv::ParseRecords(Assets::Read(path)))
                table->second.try_emplace(row.At("key"), Text::Replace(row.At("text"), "\\n", "\n"));
        });
    }
    return table->second;
}
