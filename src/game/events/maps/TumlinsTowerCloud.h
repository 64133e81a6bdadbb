#pragma once

#include "game/backend/documents/ServerMessage.h"

// The tower's common state and its twelve records, as the player's cloud document "tower_level". It goes out only
// from a tower level, unless a send is forced.
class TumlinsTower_Level : public CloudDocument<TumlinsTower_Level> {
public:
    static constexpr const char* CollectionName = "tower_level";
    static inline bool needForceSendCommonData = false;

    std::string GetMessageName() const override { return CollectionName; }
    // Level saves of the old form, which kept the maps inside this document.
    void OnSync(SyncFiles& files) const override;
    // Turns the restored document back into the tower's stored keys.
    void SaveCloudDataToLocal() override;
    // The restored "reset_date", empty when none was restored.
    std::string RestoredResetDate() const;

protected:
    Json GetLocalData() override;
};

// The save of the level in one tower slot, as the player's document "tower_level/tower_map/Map_" + slot number.
class TumlinsTower_MapDocument : public ServerMessage {
public:
    explicit TumlinsTower_MapDocument(int mapIndex) : m_mapIndex(mapIndex) {}

    std::string GetMessageName() const override;
    // The level save, when the restored map is of the same season as the restored tower document.
    void OnSync(SyncFiles& files) const override;

protected:
    Json GetLocalData() override;

private:
    int m_mapIndex;
};

// The twelve map documents.
class TumlinsTower_Map {
public:
    static constexpr const char* CollectionName_Prefix = "tower_level/tower_map/Map_";
    static inline bool needForceSendLevelData = false;

    static Ref<TumlinsTower_MapDocument> Document(int mapIndex);
    static void SendData(int mapIndex);
    // The document's content: empty outside 0 … 11, and outside a tower level unless a send is forced.
    static Json GetLocalDataJson(int mapIndex);
};
