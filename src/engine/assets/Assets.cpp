/*
 * Reads and lists content files below one changeable root folder. Each path passes through
 * Files::Inside first, and one that it refuses counts as absent, unreadable or an empty folder.
 */
#include "engine/assets/Assets.h"

#include "BuildSettings.h"
#include "base/Error.h"
#include "base/Files.h"

namespace Assets {

static std::filesystem::path& Root() {
    static std::filesystem::path root = BuildSettings::kContentFolder;
    return root;
}

const std::filesystem::path& Folder() {
    return Root();
}

void SetFolder(const std::filesystem::path& folder) {
    Root() = folder;
}

bool Exists(const std::string& path) {
    const auto file = Files::Inside(Root(), path);
    return file && Files::Exists(*file);
}

std::optional<std::string> TryRead(const std::string& path) {
    const auto file = Files::Inside(Root(), path);
    return file ? Files::Read(*file) : std::nullopt;
}

std::string Read(const std::string& path) {
    // TryRead reports failure as an empty optional; only this variant turns it into an exception.
    if (std::optional<std::string> bytes = TryRead(path))
        return std::move(*bytes);
    throw Error("Cannot read the content file " + path);
}

std::vector<std::string> List(const std::string& folder, const std::string& extension) {
    std::vector<std::string> paths;
    // Both sides are normalised before one is made relative to the other: with the root
    // "data/../content", a file below it comes back as "art/a.svg".
    if (const auto inside = Files::Inside(Root(), folder))
        for (const std::filesystem::path& file : Files::ListRecursive(*inside, extension))
            paths.push_back(file.lexically_normal().lexically_relative(Root().lexically_normal()).generic_string());
    return paths;
}

} // namespace Assets
