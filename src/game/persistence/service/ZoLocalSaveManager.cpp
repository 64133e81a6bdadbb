/*
 * Keeps each legacy save as a file named by its id, with a temporary twin that carries new data
 * until it takes the main file's place. Saving writes the twin, deletes the main file and moves
 * the twin into its name. Loading prefers the main file and falls back on the twin, which finishes
 * a swap that was cut short. ListSaves gives one path for each id, while ListFiles gives every
 * file with the save extension.
 */
#include "game/persistence/service/ZoLocalSaveManager.h"

#include "game/core/debug/DebugSetting.h"
#include "game/core/logging/LogUtils.h"
#include "game/persistence/service/ZoFileHandler.h"
#include "game/persistence/stores/StoreGate.h"
#include "game/services/analytics/ZoAnalyticsHelper.h"
#include "game/ui/text/GuiManager.h"

namespace {

// The legacy saves are files of the set in the form of older versions: the set alone clears them, once migrated or
// replaced, and puts a temporary copy in the place of the file it stands for.
constexpr const char* kLegacySaves = "the legacy saves, which the set clears and puts in their places";

bool IsBackupFile(const std::string& path) {
    return ZoFileUtilities::HasSuffix(path, "_BACKUP");
}

bool IsTempFile(const std::string& path) {
    return ZoFileUtilities::HasSuffix(path, ZoLocalSaveManager::SUFFIX_TEMP);
}

// Gives a temporary file the same id as its main file, which lets ListSaves pair them.
std::string FileIdOf(const std::string& path) {
    return Text::Replace(ZoFileUtilities::GetFilename(path), ZoLocalSaveManager::SUFFIX_TEMP, "");
}

} // namespace

std::string ZoLocalSaveManager::GetSavePath() const {
    return Application::DataFolder() / saveDirectory;
}

// Throws for a name that is empty or could leave the folder, so callers catch the error or, as
// HasBinaryFile does, check the name first.
std::string ZoLocalSaveManager::GetFilePath(const std::string& filename) const {
    if (!ZoFileUtilities::IsPlainName(filename))
        throw Error("Not the name of a save file: " + filename);
    return Files::Path(GetSavePath()) / ZoFileUtilities::AddExtension(filename, EXTENSION);
}

bool ZoLocalSaveManager::SaveBinaryData(const SaveBytes& data, const std::string& name) {
    try {
        const std::string path = GetFilePath(name);
        const std::string tempPath = GetTempPath(name);
        ZoFileHandler::CreateFolder(GetSavePath());
        // Then the temporary file is the only good copy, and must stay.
        if (ZoFileHandler::Exists(tempPath) && !ZoFileHandler::Exists(path))
            return ZoFileHandler::Write(path, data);
        // The order matters: the new data is written to the temporary file before the old file
        // goes. If the program stops between Delete and Move, LoadBinaryData finds the temporary
        // file and completes the move.
        if (!ZoFileHandler::Write(tempPath, data))
            return false;
        if (ZoFileHandler::Delete(path) && ZoFileHandler::Move(tempPath, path))
            return true;
        DebugSetting::LogError("[Local Save] Move operation failed for " + name + ".");
    } catch (const std::exception& e) {
        LogUtils::LogErrorToSDK("[Local Save error] Move operation failed for " + name + ".", e);
    }
    return false;
}

std::optional<SaveBytes> ZoLocalSaveManager::LoadBinaryData(const std::string& name) {
    if (name.empty())
        return std::nullopt;
    try {
        const std::string path = GetFilePath(name);
        const std::string tempPath = GetTempPath(name);
        std::optional<SaveBytes> bytes = ZoFileHandler::Exists(path) ? ZoFileHandler::Read(path) : std::nullopt;
        // The temporary file is used when the main one is missing or could not be read. In the
        // second case the move below is refused, as its target still exists, and the bytes are
        // returned all the same.
        if (bytes || !ZoFileHandler::Exists(tempPath))
            return bytes;
        bytes = ZoFileHandler::Read(tempPath);
        const StoreGate::BySet bySet(kLegacySaves);
        if (!ZoFileHandler::Move(tempPath, path))
            Log::Error("[Local Save] Moving operation failed while loading for " + name + ".");
        return bytes;
    } catch (const std::exception& e) {
        LogUtils::LogErrorToSDK("[LoadBinaryData error] Moving operation failed while loading for " + name + ".", e);
        return std::nullopt;
    }
}

// Includes temporary and backup files, and throws when the save folder does not exist.
std::vector<std::string> ZoLocalSaveManager::ListFiles() const {
    return Lists::Where(ZoFileHandler::GetAllFiles(GetSavePath()),
                        [](const std::string& path) { return ZoFileUtilities::HasExtension(path, EXTENSION); });
}

OrderedMap<std::string, std::string> ZoLocalSaveManager::ListSaves() const {
    std::vector<std::string> paths = Lists::Where(ListFiles(), std::not_fn(IsBackupFile));
    // False sorts before true, so main files come first and TryAdd keeps them. A temporary path
    // stays in the result only when no main file has its id.
    Lists::SortBy(paths, IsTempFile);
    OrderedMap<std::string, std::string> saves;
    for (const std::string& path : paths)
        saves.TryAdd(FileIdOf(path), path);
    return saves;
}

// None means that the listing failed, for example for want of the folder; a folder without saves
// gives an empty list.
std::optional<std::vector<std::string>> ZoLocalSaveManager::LoadAllFilenames() {
    try {
        return ListSaves().Keys();
    } catch (const std::exception& e) {
        LogUtils::LogErrorToSDK("LoadAllFilenames error!", e);
        return std::nullopt;
    }
}

std::optional<LegacyFiles> ZoLocalSaveManager::LoadAllBinaryData() {
    try {
        LegacyFiles files;
        for (const auto& [fileId, path] : ListSaves()) {
            // By the order in ListSaves, a temporary path here has no main file beside it. It is
            // read where it lies and not moved.
            if (IsTempFile(path))
                GuiManager::ErrorMessage("Found temp file without save file: " + ZoFileUtilities::GetFilename(path));
            files.Set(fileId, ZoFileHandler::Read(path));
        }
        return files;
    } catch (const std::exception& e) {
        LogUtils::LogErrorToSDK("LoadAllBinaryData error!", e);
        return std::nullopt;
    }
}

bool ZoLocalSaveManager::HasBinaryFile(const std::string& fileId) {
    // The name is checked first because GetFilePath throws on one that is not plain.
    return ZoFileUtilities::IsPlainName(fileId) &&
           (ZoFileHandler::Exists(GetFilePath(fileId)) || ZoFileHandler::Exists(GetTempPath(fileId)));
}

void ZoLocalSaveManager::DeleteBinaryFile(const std::string& name) {
    const StoreGate::BySet bySet(kLegacySaves);
    Log::Guard("deleting a save file", [&] {
        // Both copies must go: a temporary file left behind would be loaded as the save and moved
        // back into its place.
        ZoFileHandler::Delete(GetFilePath(name));
        ZoFileHandler::Delete(GetTempPath(name));
    });
}

// Counts files, not saves: a main file with a temporary twin and a backup counts as three.
int ZoLocalSaveManager::GetBinaryFileCount() {
    return Lists::Count(ListFiles());
}

void ZoLocalSaveManager::DeleteAllBinaryFiles() {
    const StoreGate::BySet bySet(kLegacySaves);
    // Goes through ListFiles and not ListSaves, so temporary and backup files are deleted too.
    for (const std::string& path : ListFiles())
        ZoFileHandler::Delete(path);
    ZoAnalyticsHelper::SendSaveEvent("delete_binary");
    Log::Warning("[Local Save] Deleting all saves.");
}

bool ZoLocalSaveManager::DeleteFolder(bool recursive) {
    const StoreGate::BySet bySet(kLegacySaves);
    // With an empty saveDirectory the path would be the data folder itself, so that case is
    // refused before anything is deleted.
    return !saveDirectory.empty() && ZoFileHandler::DeleteFolder(GetSavePath(), recursive);
}

void ZoLocalSaveManager::BackupAllSaveFiles(const std::string& pathToBackup) {
    for (const std::string& path : ListFiles()) {
        // Only main files are copied, each under its own file name, so pathToBackup names a
        // folder.
        if (!IsTempFile(path) && !IsBackupFile(path))
            StoreGate::Files::Copy(path, pathToBackup / Files::Path(path).filename());
    }
}
