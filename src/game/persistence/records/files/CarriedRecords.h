#pragma once

#include "game/persistence/records/SaveRecord.h"
#include "game/persistence/sync/ZoSyncObject.h"

class ZoBinaryReader;
class ZoBinaryWriter;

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

// The auto-choose shop's record in "AutoChooseShopPay". The game has no auto-choose shop: the HUD's user-layer
// container that would open it is always asked to hide, and nothing saves or loads this file. The record is kept so
// that such a file, written by another build, goes through a load and a cloud copy unchanged; with no known layout of
// its fields, it carries the file's tree as it is.
class SaveData_AutoChooseShop : public CarriedRecord {};
