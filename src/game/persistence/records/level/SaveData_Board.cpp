/*
 * Stores and restores a board as a list of cells plus a fog map, in sync, binary, stream and JSON
 * message form. The board's visitors hand each cell to the cell's own visitors, and one visitor
 * serves reading and writing, so field order is the layout. A cell's position appears as two
 * numbers, as one packed number or as a text key, depending on the form and its version.
 */
#include "game/persistence/records/level/SaveData_Board.h"

#include "game/backend/ServerUtils.h"
#include "game/core/data/DataExtensions.h"
#include "game/persistence/records/ByteArchive.h"
#include "game/persistence/records/SyncArchive.h"
#include "game/persistence/records/level/SaveData_FogMap.h"

namespace {

// Messages and old streams pack a position as x * 100 + y.
constexpr int kPackedColumn = 100;

} // namespace

// Cell 3, 12 gives "3_12". The fog map writes its positions with this too and splits them at the
// underscore, so a new format here must be matched there.
std::string SaveData_Cell::GetGuidForIndex(int x, int y) {
    return Concat(x, "_", y);
}

// 1205 gives x 12 and y 5. The packing can be undone only while y lies between 0 and 99, as a y of
// 100 would carry into x.
void SaveData_Cell::UnpackPosition(int packed) {
    m_xIndex = packed / kPackedColumn;
    m_yIndex = packed % kPackedColumn;
}

void SaveData_Cell::VisitSync(SyncArchive& sync) {
    // The two indices are also what GUID is made of, and so what identifies the cell in the
    // board's keyed list.
    sync.Run(SyncKeys_Cell::XIndex, m_xIndex, m_yIndex);
    sync.RecordOrEmpty(SyncKeys_Cell::Death, m_exists_deathComponent, m_deathSaveData);
    sync.Run(SyncKeys_Cell::IsKeyhole, m_isKeyhole, m_isUnlocked, m_keyedFogGroupIdName, m_keyObjectPrefabName);
}

void SaveData_Cell::VisitBytes(ByteArchive& bytes) {
    // Only a stream read gets a guard of its own. The other cases rely on the guard that
    // SaveData_Board sets around its whole visit.
    if (bytes.IsStream() && bytes.IsReading())
        bytes.Guard("ReadStream error!", [&] { VisitFields(bytes); });
    else
        VisitFields(bytes);
}

void SaveData_Cell::VisitFields(ByteArchive& bytes) {
    // The two forms count their versions separately: the stream is at 3 and the binary form at 2.
    // Version 3 of the stream brought the position as two values, which the binary form holds at
    // any version.
    if (bytes.Version(bytes.IsStream() ? 3 : 2) < 1)
        return;
    // A stream below version 3 holds one 16-bit packed number here. It has to be consumed even
    // though no field matches it directly, or what follows would be read from the wrong place.
    if (bytes.IsBinary() || bytes.Since(3))
        bytes.Values(m_xIndex, m_yIndex);
    else
        UnpackPosition(bytes.Unused<uint16_t>());
    bytes.Optional(m_exists_deathComponent, m_deathSaveData);
    if (bytes.Since(2))
        bytes.Optional(m_isKeyhole, m_isUnlocked, m_keyedFogGroupIdName, m_keyObjectPrefabName);
}

Json SaveData_Cell::GetMessage() const {
    Json message = Json::Object();
    // The flag promises a record: it is followed here without a null test.
    if (m_exists_deathComponent)
        message.Set("death", m_deathSaveData->GetMessage());
    if (m_isKeyhole) {
        // Parse asks whether this key is present and ignores its value, so it must be left out for
        // a cell without a keyhole.
        message.Set("keyhole", true);
        ServerUtils::SendBool(message, "unlock", m_isUnlocked);
        ServerUtils::SendString(message, "key_id", m_keyedFogGroupIdName.value_or(""));
        ServerUtils::SendString(message, "key_name", m_keyObjectPrefabName.value_or(""));
    }
    message.Set("xy", m_xIndex * kPackedColumn + m_yIndex);
    return message;
}

Shared<SaveData_Cell> SaveData_Cell::Parse(const std::string& json) {
    return ParseRecord<SaveData_Cell>(json, [](SaveData_Cell& cell, const Json& message) {
        cell.m_xIndex = message["x"].AsInt();
        cell.m_yIndex = message["y"].AsInt();
        // A packed position, when present, replaces the separate x and y read above.
        if (message.Has("xy"))
            cell.UnpackPosition(message["xy"].AsInt());
        cell.m_deathSaveData = SaveData_DeathComponent::Parse(message["death"].ToString());
        // Derived from the parsed record, so that the flag and the pointer agree.
        cell.m_exists_deathComponent = static_cast<bool>(cell.m_deathSaveData);
        cell.m_isKeyhole = message.Has("keyhole");
        if (cell.m_isKeyhole) {
            cell.m_isUnlocked = DataExtensions::GetBool(message, "unlock");
            cell.m_keyedFogGroupIdName = ServerUtils::TryGetString(message, "key_id");
            cell.m_keyObjectPrefabName = ServerUtils::TryGetString(message, "key_name");
        }
    });
}

void SaveData_Board::VisitSync(SyncArchive& sync) {
    sync.KeyedList(SyncKeys_Board::Cells, m_cellsData, &SaveData_Cell::GUID);
    sync.Value(SyncKeys_Board::FogMap, m_fogMapData);
}

void SaveData_Board::VisitBytes(ByteArchive& bytes) {
    const char* readFailure = bytes.IsStream() ? "[SaveData_Board] Restore error!" : "[SaveData_Board] Read error!";
    bytes.Guard(bytes.IsReading() ? readFailure : "[SaveData_Board] Write error!", [&] {
        if (!bytes.SupportedVersion(1, "SaveData_Board"))
            return;
        // The stream form counts its cells in 16 bits. Reader and writer share this branch and so
        // agree on the width.
        if (bytes.IsStream())
            bytes.List<int16_t>(m_cellsData);
        else
            bytes.Value(m_cellsData);
        bytes.Value(m_fogMapData);
    });
}

Shared<SaveData_Board> SaveData_Board::Parse(const std::string& json) {
    return ParseRecord<SaveData_Board>(json, [](SaveData_Board& board, const Json& message) {
        board.m_cellsData = ParseRecords<SaveData_Cell>(ServerUtils::NestedList(message["cell"]));
        board.m_fogMapData = SaveData_FogMap::Parse(message["fogs"].ToString());
    });
}
