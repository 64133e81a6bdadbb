/*
 * Declares the saved board and its cells, which share one pattern: public fields hold the data,
 * private visitors carry it through the sync and byte forms, and a static Parse builds a record
 * from a JSON message. The board owns its cells and fog map through shared pointers.
 */
#pragma once

#include "game/persistence/records/SaveRecord.h"
#include "game/persistence/records/objects/ComponentRecords.h"
#include "game/persistence/sync/ZoSyncObject.h"

class ByteArchive;
class SaveData_FogMap;
class SyncArchive;

// The order of the keys matters, since the visitors name the first key of a run and let the fields
// follow.
SYNC_KEYS(Board, Cells, FogMap);
SYNC_KEYS(Cell, XIndex, YIndex, Death, IsKeyhole, IsUnlocked, FogGroupID, KeyPrefabName);

// A saved cell: its dead land and its keyhole.
class SaveData_Cell : public SyncForm, public TwinByteForms {
public:
    static std::string GetGuidForIndex(int x, int y);
    // Built from the indices at each call, so it changes when they do.
    std::string GUID() const { return GetGuidForIndex(m_xIndex, m_yIndex); }
    Json GetMessage() const;
    static Shared<SaveData_Cell> Parse(const std::string& json);

    int m_xIndex = 0;
    int m_yIndex = 0;
    // Set this together with m_deathSaveData, which GetMessage follows whenever the flag is true.
    bool m_exists_deathComponent = false;
    Shared<SaveData_DeathComponent> m_deathSaveData;
    // The three fields below are sent in a message only when this is true.
    bool m_isKeyhole = false;
    bool m_isUnlocked = false;
    // GetMessage passes on an absent name as an empty text.
    std::optional<std::string> m_keyedFogGroupIdName;
    std::optional<std::string> m_keyObjectPrefabName;

private:
    void VisitSync(SyncArchive& sync) override;
    void VisitBytes(ByteArchive& bytes) override;
    void VisitFields(ByteArchive& bytes);
    void UnpackPosition(int packed);
};

// A saved board: the cells that are clear of fog, and the fog over the rest.
class SaveData_Board : public SyncForm, public TwinByteForms {
public:
    static Shared<SaveData_Board> Parse(const std::string& json);

    std::vector<Shared<SaveData_Cell>> m_cellsData;
    Shared<SaveData_FogMap> m_fogMapData;

private:
    void VisitSync(SyncArchive& sync) override;
    void VisitBytes(ByteArchive& bytes) override;
};
