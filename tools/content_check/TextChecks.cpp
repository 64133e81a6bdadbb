#include "Checks.h"
#include "base/Format.h"
#include "base/Regex.h"

namespace {

// Each placeholder as often as the text has it, so that a dropped repeat shows too.
std::multiset<std::string> PlaceholdersOf(const std::string& text) {
    static const Regex placeholder(R"(\{[^{}]+\})");
    std::multiset<std::string> found;
    for (const RegexMatch& match : placeholder.Matches(text)) {
        found.insert(match.Value);
    }
    return found;
}

// The languages that the settings offer besides English.
constexpr const char* kLanguages[] = {"de", "es",    "fr", "id", "it",    "ja",   "ko",
                                      "nl", "pt-BR", "ru", "tr", "zh-CN", "zh-TW"};

} // namespace

void CheckTexts(const Content& content, Report& report) {
    // A term must be written in every language, or the player who chose it reads English there.
    std::map<std::string, std::set<std::string>> written;
    for (const auto& [language, rows] : content.TextsByLanguage()) {
        for (const Row& row : rows)
            written[language].insert(row["key"]);
    }
    if (const auto english = content.TextsByLanguage().find("en"); english != content.TextsByLanguage().end()) {
        std::set<std::string> seen;
        for (const Row& row : english->second) {
            if (!seen.insert(row["key"]).second)
                continue;
            for (const char* language : kLanguages) {
                if (!written[language].contains(row["key"]))
                    report.Add(row.place, Format("\"{0}\" has no text in {1}", row["key"], language));
            }
        }
    }

    for (const auto& [language, rows] : content.TextsByLanguage()) {
        // The game takes the first of a language's rows for a term, so a later one would be edited in vain.
        std::map<std::string, Place> firstRow;
        for (const Row& row : rows) {
            if (const auto [first, isNew] = firstRow.emplace(row["key"], row.place); !isNew) {
                report.Add(row.place, Format("the term \"{0}\" is already written at {1}", row["key"], first->second));
            }
            const std::string english = content.English(row["key"]);
            if (!content.Has(NameKind::Term, row["key"])) {
                report.Add(row.place, Format("\"{0}\" has no English text", row["key"]));
            } else if (PlaceholdersOf(row["text"]) != PlaceholdersOf(english)) {
                report.Add(row.place, Format("the placeholders differ from those of \"{0}\"", english));
            }
        }
    }
}
