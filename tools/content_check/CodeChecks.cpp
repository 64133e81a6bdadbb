/*
 * Searches the game's sources with regular expressions for content names written as string
 * literals, and reports those that the content does not define. CheckNamesInCode runs a table of
 * patterns over the source texts held by Content, then hands over to a second pass for terms read
 * through accessor functions. That pass first builds a map from accessor to term out of
 * ScriptLocalization.h, then looks up the calls found in the code. Mistakes go through
 * Content::Expect, which holds the report, so nothing here needs a Report of its own.
 */
#include "Checks.h"
#include "base/Regex.h"
#include "base/Text.h"

#include <algorithm>

namespace {

// The first group of the pattern is the name. Names that are put together at run time are left to the play scripts.
struct NameInCode {
    const char* pattern;
    NameKind kind;
};

// The lookahead `(?!\s*\+)` skips a literal that code goes on to extend: "UI/Shop" followed by +
// is no whole name. Terms that end in "_" or "/" or contain "{" are passed over for the same
// reason.
constexpr NameInCode kNamesInCode[] = {
    {R"~("((?:Script|Dialogs|UI|Obj|SceneUI|OtherSystem|Misc|Goals)/[^"{]*[^"_/{])"(?!\s*\+))~", NameKind::Term},
    {R"~("(ParticleRoot_\w*[^\W_])"(?!\s*\+))~", NameKind::Template},
    {R"~((?:Templates::Instantiate\w*|CreateFromPrefab\w*|GetPrefab)\(\s*"([^"]+)"\s*[,)])~", NameKind::Template},
    {R"~(\bPicture\(\s*"([^"]+)"\s*\))~", NameKind::Picture},
    {R"~((?<!Name\()"(Icon_[A-Z][A-Za-z]*)"(?!\s*\+))~", NameKind::Icon},
};

// Code may complete a stem with a suffix such as "_Title", or with a number.
bool IsStemOfTerms(const Content& content, const std::string& stem) {
    // With the stem "UI/Shop", a key "UI/Shop_Title" or "UI/Shop1" is enough, but "UI/Shopping" is
    // not.
    return std::ranges::any_of(content.TextsByLanguage().at("en"), [&](const Row& row) {
        const std::string key = row["key"];
        return key.starts_with(stem + "_") || key == stem + "1";
    });
}

bool IsExcused(const Content& content, NameKind kind, const std::string& name) {
    return kind == NameKind::Term && IsStemOfTerms(content, name);
}

int LineOf(const std::string& source, size_t offset) {
    return static_cast<int>(1 + std::count(source.begin(), source.begin() + static_cast<std::ptrdiff_t>(offset), '\n'));
}

// Each accessor of the text gateway stands for one term, as "Script::Button_Okay" for "Script/Button_Okay". Only
// those that the game reads need a text.
std::map<std::string, std::string> TermsOfAccessors(const Content& content) {
    const Regex group(R"~(^\s*struct (\w+) \{)~");
    const Regex plain(R"~(^\s*TERM\((\w+)\))~");
    const Regex renamed(R"~(^\s*TERM_AT\((\w+),\s*"([^"]+)"\))~");
    std::map<std::string, std::string> terms;
    for (const auto& [file, source] : content.Sources()) {
        if (file.filename() != "ScriptLocalization.h") {
            continue;
        }
        // Holds the last struct line seen and is not cleared at a closing brace, so a TERM line
        // belongs to the nearest struct above it.
        std::string owner;
        for (const std::string& line : Text::Split(source, '\n')) {
            if (const RegexMatch match = group.Match(line)) {
                owner = match.Groups[1];
            } else if (const RegexMatch match = plain.Match(line); match && !owner.empty()) {
                terms[owner + "::" + match.Groups[1]] = owner + "/" + match.Groups[1];
            } else if (const RegexMatch match = renamed.Match(line); match && !owner.empty()) {
                terms[owner + "::" + match.Groups[1]] = match.Groups[2];
            }
        }
    }
    return terms;
}

void CheckAccessorsInCode(const Content& content) {
    const std::map<std::string, std::string> terms = TermsOfAccessors(content);
    const Regex read(R"~(\b((?:Script|Dialogs)::\w+)\(\))~");
    for (const auto& [file, source] : content.Sources()) {
        for (const RegexMatch& match : read.Matches(source)) {
            // A call that matches the pattern but has no entry in the map is no accessor of a term
            // and is passed over.
            const auto term = terms.find(match.Groups[1]);
            if (term != terms.end() && !content.Has(NameKind::Term, term->second)) {
                content.Expect(NameKind::Term, term->second, content.PlaceOf(file, LineOf(source, match.ByteOffset)));
            }
        }
    }
}

} // namespace

void CheckNamesInCode(const Content& content) {
    for (const auto& [pattern, kind] : kNamesInCode) {
        const Regex regex(pattern);
        for (const auto& [file, source] : content.Sources()) {
            for (const RegexMatch& match : regex.Matches(source)) {
                const std::string& name = match.Groups[1];
                // Expect repeats the Has test but knows nothing of excused stems, so they must be
                // dropped here. Leaving early also saves counting lines for names that resolve.
                if (content.Has(kind, name) || IsExcused(content, kind, name)) {
                    continue;
                }
                content.Expect(kind, name, content.PlaceOf(file, LineOf(source, match.ByteOffset)));
            }
        }
    }
    CheckAccessorsInCode(content);
}
