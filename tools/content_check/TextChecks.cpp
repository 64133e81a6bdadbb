#include "Checks.h"
#include "base/Format.h"
#include "base/Regex.h"

namespace {

std::set<std::string> PlaceholdersOf(const std::string& text) {
    static const Regex placeholder(R"(\{[^{}]+\})");
    std::set<std::string> found;
    for (const RegexMatch& match : placeholder.Matches(text)) {
        found.insert(match.Value);
    }
    return found;
}

} // namespace

void CheckTexts(const Content& content, Report& report) {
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
