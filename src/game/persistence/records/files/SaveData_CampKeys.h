#pragma once

#include "game/persistence/records/SaveRecord.h"

// The file "_campKeys": small feature values by their names, each as its text, and null for a deleted one. The
// legacy file holds the tree's JSON text after the format number.
class SaveData_CampKeys : public ISyncObject, public IBinarySerialization {
public:
    static constexpr int Format = 1;

    ZoSyncObject Export() override { return m_values; }
    void Import(const ZoSyncObject& syncData) override { m_values = syncData; }
    void Write(ZoBinaryWriter& writer) override;
    void Read(ZoBinaryReader& reader) override;

private:
    ZoSyncObject m_values;
};
