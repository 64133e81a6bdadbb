#include "Checks.h"
#include "base/Regex.h"

#include <algorithm>

namespace {

// The first group of the pattern is the name. Names that are put together at run time are left to the play scripts.
struct NameInCode {
    const char* pattern;
    NameKind kind;
};

constexpr NameInCode kNamesInCode[] = {
    {R"~("((?:Script|Dialogs|UI|Obj|SceneUI|OtherSystem|Misc|Goals)/[^"{]*[^"_/{])"(?!\s*\+))~", NameKind::Term},
    {R"~("(ParticleRoot_\w*[^\W_])"(?!\s*\+))~", NameKind::Template},
    {R"~((?:Templates::Instantiate\w*|CreateFromPrefab\w*|GetPrefab)\(\s*"([^"]+)"\s*[,)])~", NameKind::Template},
    {R"~(\bPicture\(\s*"([^"]+)"\s*\))~", NameKind::Picture},
    {R"~((?<!Name\()"(Icon_[A-Z][A-Za-z]*)"(?!\s*\+))~", NameKind::Icon},
};

// TODO(league): not built yet, and neither is the bar above its chest.
constexpr std::string_view kUnbuiltTemplate = "Kivo/InWorld/WorldUI_LeagueChest_Progress";

// Code may complete a stem with a suffix such as "_Title", or with a number.
bool IsStemOfTerms(const Content& content, const std::string& stem) {
    return std::ranges::any_of(content.TextsByLanguage().at("en"), [&](const Row& row) {
        const std::string key = row["key"];
        return key.starts_with(stem + "_") || key == stem + "1";
    });
}

bool IsExcused(const Content& content, NameKind kind, const std::string& name) {
    return kind == NameKind::Term ? IsStemOfTerms(content, name) : name == kUnbuiltTemplate;
}

} // namespace

void CheckNamesInCode(const Content& content) {
    for (const auto& [pattern, kind] : kNamesInCode) {
        const Regex regex(pattern);
        for (const auto& [file, source] : content.Sources()) {
            for (const RegexMatch& match : regex.Matches(source)) {
                const std::string& name = match.Groups[1];
                if (content.Has(kind, name) || IsExcused(content, kind, name)) {
                    continue;
                }
                const auto line = 1 + std::count(source.begin(), source.begin() + match.ByteOffset, '\n');
                content.Expect(kind, name, content.PlaceOf(file, static_cast<int>(line)));
            }
        }
    }
}
