#pragma once

#include "game/persistence/binary/ZoBinaryWriter.h"

// File operations that report their own errors and answer whether they worked. CreateFolder and GetAllFiles throw.
class ZoFileHandler {
public:
    static bool Write(const std::string& path, const SaveBytes& data);
    static std::optional<SaveBytes> Read(const std::string& path);
    static bool Delete(const std::string& path);
    // With `recursive`, the folder and all it holds; without, only a folder that holds neither a file nor a folder.
    static bool DeleteFolder(const std::string& folder, bool recursive);
    // Fails when the target exists.
    static bool Move(const std::string& fromPath, const std::string& toPath);
    static bool Copy(const std::string& fromPath, const std::string& toPath);
    static bool Exists(const std::string& path);
    static bool ExistsFolder(const std::string& folder);
    static void CreateFolder(const std::string& folder);
    static std::vector<std::string> GetAllFiles(const std::string& folder);
};

// File-name helpers.
class ZoFileUtilities {
public:
    static std::string GetFilename(const std::string& fullPath);
    static std::string AddExtension(const std::string& path, const std::string& extension) {
        return path + "." + extension;
    }
    static bool HasExtension(const std::string& fullPath, const std::string& extension);
    static bool HasSuffix(const std::string& fullPath, const std::string& suffix) {
        return GetFilename(fullPath).ends_with(suffix);
    }
    // Whether a name from outside can be put into a path without leaving its folder.
    static bool IsPlainName(const std::string& name);
};
