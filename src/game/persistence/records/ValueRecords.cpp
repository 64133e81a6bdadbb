/*
 * Lays out small value records, and converts a timer to and from a JSON message. Each visitor runs
 * for both reading and writing, so the order of its fields is their stored order in bytes, and
 * their order in Run decides their sync keys. The byte visitors move the format number first and
 * leave the fields untouched when the stored one is below 1.
 */
#include "game/persistence/records/ValueRecords.h"

#include "game/persistence/records/ByteArchive.h"
#include "game/persistence/records/SyncArchive.h"

SyncData_Vector3 SyncData_Vector3::Migrate(Vec3 position) {
    SyncData_Vector3 vector;
    vector.SetValue("x", position.x);
    vector.SetValue("y", position.y);
    vector.SetValue("z", position.z);
    return vector;
}

Vec3 SyncData_Vector3::ToVector3() const {
    return {GetFloat("x"), GetFloat("y"), GetFloat("z")};
}

void SaveData_RangeF::VisitSync(SyncArchive& sync) {
    sync.Run(SyncKeys_RangeF::Min, m_min, m_max);
}

void SaveData_RangeF::VisitBytes(ByteArchive& bytes) {
    if (bytes.SupportedVersion(1, "SaveData_RangeF", ""))
        bytes.Values(m_min, m_max);
}

void SaveData_Timer::VisitSync(SyncArchive& sync) {
    // Keys count up from TimeLeft: m_originalTime goes under TimeLeft + 1 and m_timeRange under
    // TimeLeft + 2, so the arguments must keep the order of the key list.
    sync.Run(SyncKeys_Timer::TimeLeft, m_timeLeft, m_originalTime, m_timeRange);
    // The key's presence stands in for a stored flag. Writing goes by the pointer alone and
    // ignores this field.
    if (sync.IsReading())
        m_exists_timeRange = sync.Has(SyncKeys_Timer::TimeRange);
}

void SaveData_Timer::VisitBytes(ByteArchive& bytes) {
    if (!bytes.SupportedVersion(1, "SaveData_Timer", "Timer Restore "))
        return;
    bytes.Values(m_timeLeft, m_originalTime);
    // When writing, a set flag needs a non-null m_timeRange; a clear one writes just the flag,
    // even if a range is held.
    bytes.Optional(m_exists_timeRange, m_timeRange);
}

Json SaveData_Timer::GetMessage() const {
    Json message = Json::Object({{"left", ToText(m_timeLeft, "F2")}, {"original", ToText(m_originalTime, "F2")}});
    // Leaving both keys out is how "no range" is told, since Parse sets its flag from the presence
    // of time_min.
    if (m_exists_timeRange && m_timeRange) {
        message.Set("time_min", ToText(m_timeRange->m_min, "F2"));
        message.Set("time_max", ToText(m_timeRange->m_max, "F2"));
    }
    return message;
}

Shared<SaveData_Timer> SaveData_Timer::Parse(const std::string& json) {
    return ParseRecord<SaveData_Timer>(json, [](SaveData_Timer& timer, const Json& message) {
        timer.m_timeLeft = message["left"].AsFloat();
        timer.m_originalTime = message["original"].AsFloat();
        timer.m_exists_timeRange = message.Has("time_min");
        if (timer.m_exists_timeRange) {
            timer.m_timeRange = MakeShared<SaveData_RangeF>();
            timer.m_timeRange->m_min = message["time_min"].AsFloat();
            timer.m_timeRange->m_max = message["time_max"].AsFloat();
        }
    });
}

void SaveData_TimeStamp::VisitSync(SyncArchive& sync) {
    sync.Value(SyncKeys_TimeStamp::Timestamp, m_timestamp);
}

void SaveData_TimeStamp::VisitBytes(ByteArchive& bytes) {
    // A stored number below 1 is skipped without the message that SupportedVersion shows.
    if (bytes.Version(1) >= 1)
        bytes.Value(m_timestamp);
}

void SaveData_Camera::VisitSync(SyncArchive& sync) {
    sync.Run(SyncKeys_Camera::Position, m_position, m_orthographicSize);
}

void SaveData_Camera::VisitBinary(ByteArchive& bytes) {
    if (bytes.SupportedVersion(1, "SaveData_Camera"))
        bytes.Values(m_position, m_orthographicSize);
}
