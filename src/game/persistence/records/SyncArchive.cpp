/*
 * Moves single values between fields and a keyed tree, or out to a text writer. Reading takes them
 * from m_node; writing goes through Write, which hands the step either the tree or the text
 * writer, so each step is a generic lambda that must compile for both.
 */
#include "game/persistence/records/SyncArchive.h"

#include "game/persistence/records/ValueRecords.h"

ZoSyncObject& SyncArchive::Node() {
    // Values written as text bypass m_node, so handing it out would pass for an empty record.
    if (m_text)
        throw Error("A record written as text has no tree");
    return m_node;
}

void SyncArchive::Tree(const SyncKey& key, const ZoSyncObject& tree) {
    Write([&](auto& node) { node.SetValue(key, tree); });
}

// Defined outside the header, so the Value overloads below are what instantiate it. The getter
// must return exactly T.
template <class T>
void SyncArchive::Scalar(const SyncKey& key, T& value, T (ZoSyncObject::*get)(const SyncKey&) const) {
    if (m_reading)
        value = (m_node.*get)(key);
    else
        Write([&](auto& node) { node.SetValue(key, value); });
}

void SyncArchive::Value(const SyncKey& key, bool& value) {
    Scalar(key, value, &ZoSyncObject::GetBool);
}

void SyncArchive::Value(const SyncKey& key, int& value) {
    Scalar(key, value, &ZoSyncObject::GetInt);
}

void SyncArchive::Value(const SyncKey& key, int64_t& value) {
    Scalar(key, value, &ZoSyncObject::GetLong);
}

void SyncArchive::Value(const SyncKey& key, uint64_t& value) {
    Scalar(key, value, &ZoSyncObject::GetULong);
}

void SyncArchive::Value(const SyncKey& key, float& value) {
    Scalar(key, value, &ZoSyncObject::GetFloat);
}

void SyncArchive::Value(const SyncKey& key, std::string& value) {
    Scalar(key, value, &ZoSyncObject::GetString);
}

void SyncArchive::Value(const SyncKey& key, std::optional<std::string>& value) {
    if (m_reading)
        value = m_node.TryGetString(key);
    else if (value)
        Write([&](auto& node) { node.SetValue(key, *value); });
    else
        Write([&](auto& node) { node.SetValue(key, nullptr); });
}

void SyncArchive::Value(const SyncKey& key, Vec3& value) {
    if (m_reading)
        value = SyncData_Vector3(m_node.GetSyncObjectReference(key)).ToVector3();
    else
        Tree(key, SyncData_Vector3::Migrate(value));
}

void SyncArchive::Value(const SyncKey& key, DateTime& time) {
    if (m_reading)
        time = DateTime(m_node.GetLong(key));
    else
        Write([&](auto& node) { node.SetValue(key, time.Ticks()); });
}

void SyncArchive::RequiredDate(const SyncKey& key, DateTime& time) {
    // Goes through text, so a missing key, which reads as empty, throws in the parse instead of
    // becoming tick 0 as it would in Value.
    if (m_reading)
        time = DateTime(Parse::Int64OrThrow(m_node.GetString(key)));
    else
        Value(key, time);
}
