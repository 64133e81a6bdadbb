/*
 * Declares the two parts that a world object's record holds when the object is a creature or a
 * place where creatures sleep. Each part is saved through private visits, one for the sync form
 * and others for the bytes, and has a JSON pair beside them in GetMessage and Parse. The creature
 * part visits its binary and stream forms apart, while the home part has one visit for both.
 */
#pragma once

#include "game/persistence/records/SaveRecord.h"
#include "game/persistence/records/ValueRecords.h"
#include "game/persistence/sync/ZoSyncObject.h"

class ByteArchive;
// Declared only, because the header of this type includes this one to hold the parts below.
class SaveData_DrawnObject;
class SyncArchive;

SYNC_KEYS(Monster, HomeLevelID, CurrentLevelID, CarryObject, WorkCapacityLeft, Name);
SYNC_KEYS(MonsterHome, SleeperGuids, RelaxerGuids, SleepTimeAppointment);

// The creature part of a world object's record.
class SaveData_Monster : public SyncForm, public BinaryForm, public StreamForm {
public:
    // Two empty IDs are equal but do not count as being at home.
    bool IsAtHome() const { return !m_homeLevelID.empty() && m_homeLevelID == m_currentLevelID; }
    void SetHomeAndCurrentIDsToBaseCamp();
    Json GetMessage() const;
    static Shared<SaveData_Monster> Parse(const std::string& json);

    std::string m_homeLevelID;
    std::string m_currentLevelID;
    bool m_exists_carryObject = false;
    Shared<SaveData_DrawnObject> m_carryObject;
    int m_workCapacityLeft = 0;
    std::string m_name;

private:
    void VisitSync(SyncArchive& sync) override;
    void VisitBinary(ByteArchive& bytes) override;
    void VisitStream(ByteArchive& bytes) override;
};

// The home part of a world object's record: who sleeps and relaxes there, and when the sleep is due.
class SaveData_MonsterHome : public SyncForm, public TwinByteForms {
public:
    Json GetMessage() const;
    static Shared<SaveData_MonsterHome> Parse(const std::string& json);

    std::vector<uint64_t> m_sleeperGuids;
    std::vector<uint64_t> m_relaxerGuids;
    bool m_existsSleepAppt = false;
    Shared<SaveData_TimeStamp> m_sleepTimeAppointment;

private:
    void VisitSync(SyncArchive& sync) override;
    void VisitBytes(ByteArchive& bytes) override;
};
