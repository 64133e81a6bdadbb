/*
 * Turns each direction of a form into one run of the record's visitor, by building an archive
 * whose constructor fixes the direction. The archive lives for that one call, so every nested
 * record starts with a format number of its own.
 */
#include "game/persistence/records/SaveRecord.h"

#include "game/persistence/records/ByteArchive.h"
#include "game/persistence/records/SyncArchive.h"

ZoSyncObject SyncForm::Export() {
    SyncArchive sync;
    VisitSync(sync);
    // Node() returns a reference to a member, so without the move the tree would be copied.
    return std::move(sync.Node());
}

std::string ISyncObject::ExportJson() {
    SyncJsonWriter text;
    ExportTo(text);
    return text.TakeJson();
}

void SyncForm::ExportTo(SyncJsonWriter& text) {
    SyncArchive sync(text);
    VisitSync(sync);
}

void SyncForm::Import(const ZoSyncObject& syncData) {
    SyncArchive sync(syncData);
    VisitSync(sync);
}

void BinaryForm::Write(ZoBinaryWriter& writer) {
    ByteArchive bytes(writer, ByteArchive::Form::Binary);
    VisitBinary(bytes);
}

void BinaryForm::Read(ZoBinaryReader& reader) {
    // Stays alive through the visit, so the Nesting objects of inner records stack up inside it.
    const ZoBinaryReader::Nesting nesting(reader);
    ByteArchive bytes(reader, ByteArchive::Form::Binary);
    VisitBinary(bytes);
}

void StreamForm::WriteStream(ZoBinaryWriter& writer) {
    ByteArchive bytes(writer, ByteArchive::Form::Stream);
    VisitStream(bytes);
}

void StreamForm::ReadStream(ZoBinaryReader& reader) {
    const ZoBinaryReader::Nesting nesting(reader);
    ByteArchive bytes(reader, ByteArchive::Form::Stream);
    VisitStream(bytes);
}
