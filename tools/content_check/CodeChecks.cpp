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

} // namespace

void CheckNamesInCode(const Content& content) {
    for (const auto& [pattern, kind] : kNamesInCode) {
        const Regex regex(pattern);
        for (const auto& [file, source] : content.Sources()) {
            for (const RegexMatch& match : regex.Matches(source)) {
                const auto line = 1 + std::count(source.begin(), source.begin() + match.ByteOffset, '\n');
                content.Expect(kind, match.Groups[1], content.PlaceOf(file, static_cast<int>(line)));
            }
        }
    }
}
