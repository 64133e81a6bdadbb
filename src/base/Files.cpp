/*
 * Reads, writes, lists and removes whole files, turning filesystem failures into a false, an empty
 * optional or a shorter list. Both ways of writing go through one helper that makes the parent
 * folder, writes, flushes and closes; replacing a file adds a draft and a rename. The two listings
 * share one loop and differ only in the iterator type.
 */
#include "base/Files.h"

#include "base/Text.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace Files {
namespace {

bool WriteFile(const Path& path, const char* mode, std::string_view bytes, Durability durability) {
    if (path.has_parent_path() && !CreateFolder(path.parent_path()))
        return false;
    std::FILE* file = std::fopen(path.c_str(), mode);
    if (!file)
        return false;
    // `fwrite` gets the whole text as one item, so 1 means complete; empty text skips it, since a
    // zero size returns 0. `fflush` must precede `fsync`, which cannot see bytes still in the
    // stdio buffer.
    const bool written = (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file) == 1) &&
                         std::fflush(file) == 0 && (durability == Durability::Process || fsync(fileno(file)) == 0);
    // `fclose` stands first so that the file is closed after a failed write too.
    return std::fclose(file) == 0 && written;
}

template <class Walk>
std::vector<Path> ListWith(const Path& folder, std::string_view extension) {
    std::vector<Path> files;
    std::error_code failure;
    // An error ends the walk and keeps the files found so far; a folder that cannot be opened
    // gives an empty list.
    for (Walk entry(folder, failure); !failure && entry != Walk(); entry.increment(failure))
        if (Exists(entry->path()) && (extension.empty() || entry->path().extension() == extension))
            files.push_back(entry->path());
    std::ranges::sort(files);
    return files;
}

} // namespace

bool Exists(const Path& path) {
    std::error_code ignored;
    return std::filesystem::is_regular_file(path, ignored);
}

bool IsFolder(const Path& path) {
    std::error_code ignored;
    return std::filesystem::is_directory(path, ignored);
}

// Only a file is opened: opening a FIFO to read waits for a writer.
std::optional<std::string> Read(const Path& path) {
    if (!Exists(path))
        return std::nullopt;
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return std::nullopt;
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

bool WriteAtomic(const Path& path, std::string_view bytes, Durability durability) {
    // The draft lies beside the target because `rename` cannot cross filesystems.
    const Path draft = path.string() + ".new" + std::to_string(getpid());
    if (WriteFile(draft, "wb", bytes, durability) && std::rename(draft.c_str(), path.c_str()) == 0)
        return true;
    Delete(draft);
    return false;
}

// Only a file, or nothing, is opened to append to: opening a FIFO to write waits for a reader, and a folder cannot be.
bool Append(const Path& path, std::string_view bytes) {
    std::error_code ignored;
    const std::filesystem::file_type kind = std::filesystem::status(path, ignored).type();
    if (kind != std::filesystem::file_type::regular && kind != std::filesystem::file_type::not_found)
        return false;
    return WriteFile(path, "ab", bytes, Durability::Process);
}

bool CreateFolder(const Path& path) {
    std::error_code ignored;
    std::filesystem::create_directories(path, ignored);
    return IsFolder(path);
}

bool Delete(const Path& path) {
    std::error_code failure;
    // A path that does not exist is no failure here, so deleting twice gives true both times.
    std::filesystem::remove_all(path, failure);
    return !failure;
}

std::vector<Path> List(const Path& folder, std::string_view extension) {
    return ListWith<std::filesystem::directory_iterator>(folder, extension);
}

std::vector<Path> ListRecursive(const Path& folder, std::string_view extension) {
    return ListWith<std::filesystem::recursive_directory_iterator>(folder, extension);
}

std::optional<Path> Inside(const Path& folder, std::string_view relativeName) {
    const std::vector<std::string> steps = Text::SplitAny(relativeName, "/\\");
    // An empty first step means an empty name or a leading slash, and `folder / "/x"` would drop
    // the folder. Any ".." step is refused, even in "a/../b", which stays inside.
    if (steps.front().empty() || std::ranges::count(steps, "..") > 0 || Text::Contains(relativeName, '\0'))
        return std::nullopt;
    return folder / relativeName;
}

} // namespace Files
