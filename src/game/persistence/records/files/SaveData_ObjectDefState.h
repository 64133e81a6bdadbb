#pragma once

#include "game/persistence/records/SaveRecord.h"
#include "game/persistence/sync/ZoSyncObject.h"

class ByteArchive;
class SyncArchive;

SYNC_KEYS(ObjectDefState, DiscoveredItems, JustDiscoveredItems, EverTappedForTapArrows);

// Which kinds of object the player has discovered and tapped, by template name.
class SaveData_ObjectDefState : public SyncForm, public BinaryForm, public StreamForm {
public:
    static constexpr const char* k_saveFileName = "_ObjectDefState";

    static Shared<SaveData_ObjectDefState> GetSaveDataObject();
    void InitObjectDefStateFromSaveData() const;

    std::vector<std::string> m_discoveredItems;
    std::vector<std::string> m_justDiscoveredItems;
    std::vector<std::string> m_everTappedForTapArrows;

private:
    void VisitSync(SyncArchive& sync) override;
    void VisitBinary(ByteArchive& bytes) override;
    void VisitStream(ByteArchive& bytes) override;
};
