/*
 * Carries out the file work of the save code, with failed writes, reads, moves, copies and
 * deletions logged and answered by false or none. What changes the disk goes through
 * StoreGate::Files, while reads and checks use Files or std::filesystem directly. Delete,
 * DeleteFolder, Move and Copy run inside TryFileOperation, which turns the errors they throw into
 * false. A failed write also tells the player through a popup.
 */
#include "game/persistence/service/ZoFileHandler.h"

#include "game/core/debug/DebugSetting.h"
#include "game/core/logging/LogUtils.h"
#include "game/persistence/stores/StoreGate.h"
#include "game/ui/dialogs/CommonPopupRecords.h"
#include "game/ui/framework/UIEnums.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/text/ScriptLocalization.h"

namespace {

// The operation returns nothing, so throwing is its one way to report a failure; a refusal that is
// not thrown would count as success.
bool TryFileOperation(const char* failure, const std::function<void()>& operation) {
    try {
        operation();
        return true;
    } catch (const std::exception& e) {
        LogUtils::LogErrorToSDK(failure, e);
        return false;
    }
}

// Shows nothing while there is no UIManager, so a write that fails then leaves only its log entry.
void ShowDataErrorPopup() {
    if (!UIManager::Instance())
        return;
    UIManager::Instance()->ShowUI(MakeShared<UIPanelData_CommonPopupSmall>(
        ScriptLocalization::Get("TaskResult/DataError"), ScriptLocalization::Get("Dialogs/DataErrorDesc"),
        UIBtnType::Red, ScriptLocalization::Get("UI/Btn/OK"), nullptr, nullptr, UIShowLayer::PopupNear));
}

} // namespace

bool ZoFileHandler::Write(const std::string& path, const SaveBytes& data) {
    if (StoreGate::Files::Write(path, BytesToText(data), Files::Durability::Disk))
        return true;
    DebugSetting::LogError("File Write eror: could not write " + path);
    ShowDataErrorPopup();
    return false;
}

std::optional<SaveBytes> ZoFileHandler::Read(const std::string& path) {
    if (const std::optional<std::string> content = Files::Read(path))
        return TextToBytes(*content);
    LogUtils::LogErrorToSDK("File Read error", Error("Could not read " + path));
    return std::nullopt;
}

// A file that is not there counts as deleted. SaveBinaryData relies on this at the first save of a
// name, when there is no old file to remove.
bool ZoFileHandler::Delete(const std::string& path) {
    return TryFileOperation("File Delete error", [&] {
        if (Files::Exists(path) && !StoreGate::Files::Delete(path))
            throw Error("Could not delete " + path);
    });
}

bool ZoFileHandler::DeleteFolder(const std::string& folder, bool recursive) {
    return TryFileOperation("File DeleteFolder error", [&] {
        // Without what it holds, a folder goes only when it holds nothing: a folder inside it counts as a file does.
        std::error_code error;
        // Given an error code, is_empty answers false when it cannot look, so a folder that cannot
        // be read is refused as not empty.
        if (!recursive && Files::IsFolder(folder) && !std::filesystem::is_empty(folder, error))
            throw Error(folder + " is not empty");
        if (!(recursive ? StoreGate::Files::Delete(folder) : StoreGate::Files::DeleteEmpty(folder)))
            throw Error("Could not delete " + folder);
    });
}

bool ZoFileHandler::Move(const std::string& fromPath, const std::string& toPath) {
    return TryFileOperation("File Move Error", [&] {
        // SaveBinaryData has to delete the old file before it moves the new one in, because of
        // this check.
        if (Files::Exists(toPath))
            throw Error(toPath + " already exists");
        if (!StoreGate::Files::Move(fromPath, toPath))
            throw Error("Could not move " + fromPath + " to " + toPath);
    });
}

bool ZoFileHandler::Copy(const std::string& fromPath, const std::string& toPath) {
    return TryFileOperation("File Copy error", [&] {
        if (!StoreGate::Files::Copy(fromPath, toPath))
            throw Error("Could not copy " + fromPath + " to " + toPath);
    });
}

bool ZoFileHandler::Exists(const std::string& path) {
    return Files::Exists(path) && !Files::IsFolder(path);
}

bool ZoFileHandler::ExistsFolder(const std::string& folder) {
    return Files::IsFolder(folder);
}

void ZoFileHandler::CreateFolder(const std::string& folder) {
    if (!StoreGate::Files::CreateFolder(folder))
        throw Error("Could not make the folder " + folder);
}

std::vector<std::string> ZoFileHandler::GetAllFiles(const std::string& folder) {
    std::vector<std::string> paths;
    // Throws when the folder is missing. Subfolders are not entered, and the iterator's order is
    // unspecified, so the sort below is what makes the result repeatable.
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.is_regular_file())
            paths.push_back(entry.path());
    }
    Lists::Sort(paths);
    return paths;
}

// Drops the folder and the last extension only: "saves/a.b.dat" gives "a.b".
std::string ZoFileUtilities::GetFilename(const std::string& fullPath) {
    return Files::Path(fullPath).stem();
}

// Only the path's side is lowered, so the extension must be given in lower case and without its
// dot: "A.DAT" matches "dat".
bool ZoFileUtilities::HasExtension(const std::string& fullPath, const std::string& extension) {
    return Text::ToLower(Files::Path(fullPath).extension().string()) == "." + extension;
}

bool ZoFileUtilities::IsPlainName(const std::string& name) {
    // The length is given so that the null character counts as forbidden; without it the view
    // would end before that character. Two dots in a row are refused anywhere, even in "a..b".
    constexpr std::string_view kForbidden("/\\\0", 3);
    return !name.empty() && name.find_first_of(kForbidden) == name.npos && !Text::Contains(name, "..");
}
