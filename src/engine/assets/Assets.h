#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// The files of the content folder. Paths are relative to it, with "/"; one that leaves it names nothing.
namespace Assets {

const std::filesystem::path& Folder();
void SetFolder(const std::filesystem::path& folder);

bool Exists(const std::string& path);
std::optional<std::string> TryRead(const std::string& path);
// Throws an Error that names the file.
std::string Read(const std::string& path);
// The paths of all files below a folder with that extension (".csv"), in name order.
std::vector<std::string> List(const std::string& folder, const std::string& extension);

} // namespace Assets
