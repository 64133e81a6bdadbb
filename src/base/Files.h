#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Whole-file access that reports failure through its result and never throws.
namespace Files {

using Path = std::filesystem::path;

enum class Durability {
    // Survives the process being killed, and costs no wait for the disk.
    Process,
    // Also survives a power cut.
    Disk
};

// True for a file, not for a folder.
bool Exists(const Path& path);
bool IsFolder(const Path& path);
std::optional<std::string> Read(const Path& path);
// Replaces the file in one step, so that a reader finds the old content or the new. Makes missing folders.
bool WriteAtomic(const Path& path, std::string_view bytes, Durability durability = Durability::Process);
bool Append(const Path& path, std::string_view bytes);
bool CreateFolder(const Path& path);
// Removes a file, or a folder with all it holds. True when it is gone afterwards.
bool Delete(const Path& path);
// The files in a folder, sorted, optionally only those with an extension such as ".csv".
std::vector<Path> List(const Path& folder, std::string_view extension = {});
std::vector<Path> ListRecursive(const Path& folder, std::string_view extension = {});
// Joins a relative name from outside to a folder. Gives nothing when the name would lead out of it.
std::optional<Path> Inside(const Path& folder, std::string_view relativeName);

} // namespace Files
