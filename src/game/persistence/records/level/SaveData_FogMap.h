#pragma once

#include "game/core/data/FogGroupID.h"
#include "game/core/data/IntVector2.h"
#include "game/persistence/records/SaveRecord.h"
#include "game/persistence/sync/ZoSyncObject.h"

class ByteArchive;
class SyncArchive;
class ZoSyncObject;

SYNC_KEYS(FogMap, Map, Positions, Groups, MapVersion, FogMapVersion);

// Which fog group covers each fogged position.
class SaveData_FogMap : public SyncForm, public TwinByteForms {
public:
    static Shared<SaveData_FogMap> Parse(const std::string& json);
    // Both take the groups column by column.
    void CreateFogMapFromIDList(const std::vector<std::string>& fogIDs, int mapWidth, int mapHeight);
    void CreateFogMapFromIDList(const std::vector<int8_t>& fogIDs, int mapWidth, int mapHeight);

    int mapversion = 1; // 0 marks a camp from before the premium lands.
    OrderedMap<IntVector2, FogGroupID> m_fogGroupIDMapDict;
    int fogMapVerson = 1;

private:
    // The stored layout: "x_y" texts and group names, side by side.
    struct Entries {
        std::vector<std::string> positions;
        std::vector<std::string> groups;
    };

    void VisitSync(SyncArchive& sync) override;
    void VisitBytes(ByteArchive& bytes) override;
    Entries ListEntries() const;
    void SetIfValid(const std::string& position, const std::string& group);
    void ImportEntries(const Entries& entries);
    void ImportColumns(const ZoSyncObject& syncData);
    void ReadGrid(ByteArchive& bytes);
    void FillColumns(const std::vector<FogGroupID>& groups, int mapWidth, int mapHeight);
};
