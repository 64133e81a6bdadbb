#pragma once

#include "game/core/random/RangeF.h"
#include "game/core/time/TimeStamp.h"
#include "game/core/time/Timer.h"
#include "game/persistence/records/SaveRecord.h"
#include "game/persistence/sync/ZoSyncObject.h"

class ByteArchive;
class SyncArchive;
class ZoBinaryReader;

SYNC_KEYS(RangeF, Min, Max);
SYNC_KEYS(Timer, TimeLeft, OriginalTime, TimeRange);
SYNC_KEYS(TimeStamp, Timestamp);
SYNC_KEYS(Camera, Position, OrthoSize);

// A vector as a tree with the text keys "x", "y" and "z".
class SyncData_Vector3 : public ZoSyncObject {
public:
    SyncData_Vector3() = default;
    explicit SyncData_Vector3(const ZoSyncObject& other) : ZoSyncObject(other) {}

    static SyncData_Vector3 Migrate(Vec3 position);
    Vec3 ToVector3() const;
};

// A saved float range.
class SaveData_RangeF : public SyncForm, public TwinByteForms {
public:
    float m_min = 0;
    float m_max = 0;

private:
    void VisitSync(SyncArchive& sync) override;
    void VisitBytes(ByteArchive& bytes) override;
};

// A saved countdown, in seconds.
class SaveData_Timer : public SyncForm, public TwinByteForms {
public:
    Json GetMessage() const;
    static Shared<SaveData_Timer> Parse(const std::string& json);

    float m_timeLeft = 0;
    float m_originalTime = 0;
    bool m_exists_timeRange = false;
    Shared<SaveData_RangeF> m_timeRange;

private:
    void VisitSync(SyncArchive& sync) override;
    void VisitBytes(ByteArchive& bytes) override;
};

// A saved point in time.
class SaveData_TimeStamp : public SyncForm, public TwinByteForms {
public:
    SaveData_TimeStamp() = default;
    explicit SaveData_TimeStamp(uint64_t stamp) : m_timestamp(stamp) {}
    explicit SaveData_TimeStamp(ZoBinaryReader& reader) { Read(reader); }

    uint64_t m_timestamp = 0; // Seconds since 1970 UTC.

private:
    void VisitSync(SyncArchive& sync) override;
    void VisitBytes(ByteArchive& bytes) override;
};

// The view of a level when it was saved.
class SaveData_Camera : public SyncForm, public BinaryForm {
public:
    Vec3 m_position;
    float m_orthographicSize = 0;

private:
    void VisitSync(SyncArchive& sync) override;
    void VisitBinary(ByteArchive& bytes) override;
};
