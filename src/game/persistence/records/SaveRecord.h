#pragma once

#include "game/persistence/binary/ZoBinaryReader.h"
#include "game/persistence/binary/ZoBinaryWriter.h"
#include "game/persistence/sync/ZoSyncObject.h"

class ByteArchive;
class SyncArchive;

// A record with the sync form: the tree that the save files hold.
class ISyncObject {
public:
    virtual ~ISyncObject() = default;
    virtual ZoSyncObject Export() = 0;
    virtual void Import(const ZoSyncObject& syncData) = 0;
    // Writes the tree that `Export` gives as text.
    virtual void ExportTo(SyncJsonWriter& text) { text = SyncJsonWriter(Export()); }
    std::string ExportJson();
};

// A record with the binary form of the legacy save files, which starts with an Int32 format number.
class IBinarySerialization {
public:
    virtual ~IBinarySerialization() = default;
    virtual void Write(ZoBinaryWriter& writer) = 0;
    virtual void Read(ZoBinaryReader& reader) = 0;
};

// A record with the compact stream form of the key/value store and the cloud, which starts with a format byte.
class IMMKVByteStream {
public:
    virtual ~IMMKVByteStream() = default;
    virtual void WriteStream(ZoBinaryWriter& writer) = 0;
    virtual void ReadStream(ZoBinaryReader& reader) = 0;
};

// The classes below make both directions of a form out of one visitor, so that the two cannot drift apart.

class SyncForm : public ISyncObject {
public:
    ZoSyncObject Export() override;
    void Import(const ZoSyncObject& syncData) override;
    // Without building the tree, for records as large as a crowded camp.
    void ExportTo(SyncJsonWriter& text) override;

protected:
    virtual void VisitSync(SyncArchive& sync) = 0;
};

class BinaryForm : public IBinarySerialization {
public:
    void Write(ZoBinaryWriter& writer) override;
    void Read(ZoBinaryReader& reader) override;

protected:
    virtual void VisitBinary(ByteArchive& bytes) = 0;
};

class StreamForm : public IMMKVByteStream {
public:
    void WriteStream(ZoBinaryWriter& writer) override;
    void ReadStream(ZoBinaryReader& reader) override;

protected:
    virtual void VisitStream(ByteArchive& bytes) = 0;
};

// For a record whose binary and stream forms have the same layout, or nearly.
class TwinByteForms : public BinaryForm, public StreamForm {
protected:
    virtual void VisitBytes(ByteArchive& bytes) = 0;

private:
    void VisitBinary(ByteArchive& bytes) final { VisitBytes(bytes); }
    void VisitStream(ByteArchive& bytes) final { VisitBytes(bytes); }
};

template <class T>
Shared<T> ImportRecord(const ZoSyncObject& syncData) {
    auto record = MakeShared<T>();
    record->Import(syncData);
    return record;
}

template <class T>
Shared<T> ReadRecord(ZoBinaryReader& reader) {
    auto record = MakeShared<T>();
    record->Read(reader);
    return record;
}

// A record from its message form, which `read` takes out of the JSON object. Null for empty text; malformed text
// throws.
template <class T, class Read>
Shared<T> ParseRecord(const std::string& json, Read read) {
    if (json.empty())
        return nullptr;
    auto record = MakeShared<T>();
    std::invoke(read, *record, Json::Parse(json));
    return record;
}

// The records of a list of messages, without those that give none.
template <class T>
std::vector<Shared<T>> ParseRecords(const std::vector<Json>& messages) {
    std::vector<Shared<T>> records;
    for (const Json& message : messages) {
        if (Shared<T> record = T::Parse(message.ToString()))
            records.push_back(record);
    }
    return records;
}
