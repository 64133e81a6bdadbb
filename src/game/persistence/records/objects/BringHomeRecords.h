/*
 * Declares two records of objects that wait to be placed, one of which can also name a level. Both
 * are filled and written through the private visit methods that their base forms call.
 */
#pragma once

#include "game/persistence/records/SaveRecord.h"
#include "game/persistence/records/objects/SaveData_DrawnObject.h"
#include "game/persistence/sync/ZoSyncObject.h"

class ByteArchive;
class SyncArchive;
class ZoSyncObject;

SYNC_KEYS(BringHome, DrawnObjects, BringLevelID);
SYNC_KEYS(BringEventLevel, DrawnObjects);

// The objects won in levels that wait to drop in the camp.
class SaveData_BringHome : public SyncForm, public BinaryForm {
public:
    SaveData_BringHome() = default;
    // During construction virtual calls stop at this class, so an override of VisitSync in a
    // further derived class would not take part in this import.
    explicit SaveData_BringHome(const ZoSyncObject& syncData) { Import(syncData); }

    std::vector<Shared<SaveData_DrawnObject>> m_drawnObjectsData;
    // Unset is distinct from an empty ID.
    std::optional<std::string> BringLevelID;

private:
    void VisitSync(SyncArchive& sync) override;
    void VisitBinary(ByteArchive& bytes) override;
};

// The rewards that wait in an event area.
class SaveData_BringEventLevel : public SyncForm, public BinaryForm {
public:
    static constexpr const char* k_saveFileName = "_BringEventLevel";

    std::vector<Shared<SaveData_DrawnObject>> m_drawnObjectsData;

private:
    void VisitSync(SyncArchive& sync) override;
    void VisitBinary(ByteArchive& bytes) override;
};
