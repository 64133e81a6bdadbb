#pragma once

#include "game/persistence/records/SaveRecord.h"
#include "game/persistence/sync/ZoSyncObject.h"

class ZoBinaryReader;
class ZoBinaryWriter;

// TODO(auto-choose-shop): not built yet.

// The save file of a feature whose layout this program does not know. Its tree is carried as it is; its legacy file
// cannot be converted, so migration leaves that file on disk.
class CarriedRecord : public ISyncObject, public IBinarySerialization {
public:
    ZoSyncObject Export() override { return m_tree; }
    void Import(const ZoSyncObject& syncData) override { m_tree = syncData; }
    void Write(ZoBinaryWriter&) override { throw Error("This record has no binary form"); }
    void Read(ZoBinaryReader&) override { throw Error("This record has no binary form"); }

private:
    ZoSyncObject m_tree;
};

class SaveData_AutoChooseShop : public CarriedRecord {};
