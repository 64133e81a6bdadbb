#pragma once

#include "game/persistence/binary/ZoBinaryWriter.h"
#include "game/persistence/service/ZoSaveLoad.h"

// The legacy storage: one file for each save, directly in the data folder. A write goes to a temporary file that is
// then moved into place, and a load falls back to a leftover temporary file.
class ZoLocalSaveManager {
public:
    static constexpr const char* EXTENSION = "txt";
    static constexpr const char* SUFFIX_TEMP = "_TEMP";

    bool SaveBinaryData(const SaveBytes& data, const std::string& name);
    std::optional<SaveBytes> LoadBinaryData(const std::string& name);
    // None when the folder cannot be listed.
    std::optional<std::vector<std::string>> LoadAllFilenames();
    std::optional<LegacyFiles> LoadAllBinaryData();
    bool HasBinaryFile(const std::string& fileId);
    void DeleteBinaryFile(const std::string& name);
    int GetBinaryFileCount();
    void DeleteAllBinaryFiles();
    // Never deletes the data folder itself.
    bool DeleteFolder(bool recursive);
    void BackupAllSaveFiles(const std::string& pathToBackup);

    std::string GetSavePath() const;
    // These throw for a name that would leave the folder.
    std::string GetFilePath(const std::string& filename) const;
    std::string GetTempPath(const std::string& filename) const { return GetFilePath(filename + SUFFIX_TEMP); }

private:
    std::vector<std::string> ListFiles() const;
    // Each save's file id and the path to read it from.
    OrderedMap<std::string, std::string> ListSaves() const;

    const std::string saveDirectory;
};
