#pragma once

#include "game/core/patterns/Singleton.h"

// Both directions of every rename of a template or level, so that saves and tables written under either name load.
class UGameFileNames : public SingletonClass<UGameFileNames> {
public:
    static constexpr const char* DataFileName = "FGameNameDict";

    static void Init();

    void LoadFileNames();
    void AddRemoteConfigList();

    // A name that was never renamed is returned as it is.
    std::string GetOldName(const std::string& newName) const;
    std::string GetNewName(const std::string& oldName) const;
    bool ContainsName(const std::string& oldName) const;
    bool ContainsName_ForEditor(const std::string& oldName) const;
    bool GetNewName_ForEditor(const std::string& oldName, std::string& newName) const;

private:
    void AddRename(const std::string& oldName, const std::string& newName);

    std::unordered_map<std::string, std::string> GameNewFileNameDict;
    std::unordered_map<std::string, std::string> GameOldFileNameDict;
    // For editing tools; empty in the game.
    std::unordered_map<std::string, std::string> needRenameDict;
};
