/*
 * Keeps renames in two maps, old to new and new to old, so that a name can be looked up from
 * either side. Loading fills them from a configuration table and then from the remote
 * configuration, whose entries win for the same name. Both sources go through AddRename, which
 * writes the two maps together. Before Init has run, lookups give back the name they were given.
 */
#include "game/core/data/UGameFileNames.h"

#include "game/backend/config/RemoteConfig.h"
#include "game/core/config/ConfigService.h"
#include "game/core/data/ConfigRow.h"
#include "game/core/logging/LogUtils.h"

namespace {

std::string RenamedIn(const std::unordered_map<std::string, std::string>& renames, const std::string& name) {
    // One step only: with A to B and B to C listed, A gives B.
    const auto found = renames.find(name);
    return found == renames.end() ? name : found->second;
}

} // namespace

void UGameFileNames::Init() {
    Instance()->LoadFileNames();
}

void UGameFileNames::LoadFileNames() {
    // Emptied first, so loading again replaces the renames. If the table then fails part way, the
    // rows already read stay.
    GameNewFileNameDict.clear();
    GameOldFileNameDict.clear();
    try {
        for (const ConfigRow& row : ConfigService::GetTable(DataFileName)) {
            const std::string oldName = row.GetString("OldName");
            const std::string newName = row.GetString("NewName");
            // A row whose two names are both empty goes on to AddRename, which ignores it.
            if (oldName == newName && !newName.empty())
                Log::Info("[continue]newLevelID:" + newName + "  oldLevelID:" + oldName);
            else
                AddRename(oldName, newName);
        }
        AddRemoteConfigList();
    } catch (const std::exception& e) {
        LogUtils::LogErrorToSDK(Concat("[LoadFileNames Error!]e:", e));
    }
}

void UGameFileNames::AddRemoteConfigList() {
    // Errors are caught here, so a failed remote list leaves the table's renames in place.
    try {
        for (const auto& [oldName, newName] : RemoteConfig::GetConvertPrefabNames())
            AddRename(oldName, newName);
    } catch (const std::exception& e) {
        LogUtils::LogErrorToSDK("Could not read the remote renames", e);
    }
}

void UGameFileNames::AddRename(const std::string& oldName, const std::string& newName) {
    if (oldName.empty() || newName.empty())
        return;
    // A later entry overwrites an earlier one. If A and B both become C, both lead to C, but C
    // leads back only to the last added.
    GameNewFileNameDict[oldName] = newName;
    GameOldFileNameDict[newName] = oldName;
}

std::string UGameFileNames::GetOldName(const std::string& newName) const {
    return RenamedIn(GameOldFileNameDict, newName);
}

std::string UGameFileNames::GetNewName(const std::string& oldName) const {
    return RenamedIn(GameNewFileNameDict, oldName);
}

bool UGameFileNames::ContainsName(const std::string& oldName) const {
    return GameNewFileNameDict.contains(oldName);
}

bool UGameFileNames::ContainsName_ForEditor(const std::string& oldName) const {
    return needRenameDict.contains(oldName);
}

bool UGameFileNames::GetNewName_ForEditor(const std::string& oldName, std::string& newName) const {
    const bool known = ContainsName_ForEditor(oldName);
    // An unknown name clears the caller's `newName`.
    newName = known ? needRenameDict.at(oldName) : "";
    return known;
}
