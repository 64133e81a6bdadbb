/*
 * Stores the value tree as a format number followed by its JSON text, and reads them in that
 * order.
 */
#include "game/persistence/records/files/SaveData_CampKeys.h"

void SaveData_CampKeys::Write(ZoBinaryWriter& writer) {
    writer.Write(Format);
    writer.Write(m_values.WriteToJson());
}

void SaveData_CampKeys::Read(ZoBinaryReader& reader) {
    // Below format 1 the tree stays as it was.
    if (reader.Read<int>() < 1)
        return;
    m_values.ReadFromJson(reader.Read<std::string>());
}
