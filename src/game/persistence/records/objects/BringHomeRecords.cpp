/*
 * Saves the lists of waiting objects as a sync tree, where each object is keyed by its guid, and
 * as versioned bytes, where the list is stored in order.
 */
#include "game/persistence/records/objects/BringHomeRecords.h"

#include "game/persistence/records/ByteArchive.h"
#include "game/persistence/records/SyncArchive.h"

void SaveData_BringHome::VisitSync(SyncArchive& sync) {
    sync.KeyedList(SyncKeys_BringHome::DrawnObjects, m_drawnObjectsData, &SaveData_DrawnObject::m_guid);
    sync.Value(SyncKeys_BringHome::BringLevelID, BringLevelID);
}

void SaveData_BringHome::VisitBinary(ByteArchive& bytes) {
    bytes.Version(2);
    bytes.ValuesSince(1, m_drawnObjectsData);
    // Format 1 has no level ID, so in a new record the optional stays unset.
    bytes.ValuesSince(2, BringLevelID);
}

void SaveData_BringEventLevel::VisitSync(SyncArchive& sync) {
    sync.KeyedList(SyncKeys_BringEventLevel::DrawnObjects, m_drawnObjectsData, &SaveData_DrawnObject::m_guid);
}

void SaveData_BringEventLevel::VisitBinary(ByteArchive& bytes) {
    if (bytes.SupportedVersion(1, "SaveData_BringEventLevel"))
        bytes.Value(m_drawnObjectsData);
}
