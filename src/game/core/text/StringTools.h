#pragma once

#include <string>
#include <vector>

class StringTools {
public:
    static std::string Combine(const std::vector<std::string>& contents);
    static bool IsStringOnlyContainEnglishNumber(const std::string& content);
    // The file's name without extension; empty unless the path has both a folder and an extension.
    static std::string GetFileNamePath(const std::string& path);
};

using StringExtention = StringTools;

// Folder and file operations that tolerate what is already so, and throw when the file system refuses.
class IOExtentions {
public:
    static std::string CreateDirIfNotExists(const std::string& dirFullPath);
    static void DeleteDirIfExists(const std::string& dirFullPath);
    static void EmptyDirIfExists(const std::string& dirFullPath);
    static bool DeleteFileIfExists(const std::string& fileFullPath);
    static std::string CombinePath(const std::string& selfPath, const std::string& toCombinePath);
};
