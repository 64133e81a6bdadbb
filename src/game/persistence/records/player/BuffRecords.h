/*
 * Declares a granted buff and the list of buffs in the player record, both saved through private
 * sync and binary visits.
 */
#pragma once

#include "game/core/data/BuffIds.h"
#include "game/persistence/records/SaveRecord.h"
#include "game/persistence/sync/ZoSyncObject.h"

class ByteArchive;
class SaveData_TimeStamp;
class SyncArchive;

// The sync visit names only StartTime for the last four fields, so these keys must stay in the
// order in which it lists them.
SYNC_KEYS(BuffImprove, BuffId, BuffValue, BuffType, StartTime, EndTime, NumberOfTimes, SourceName);
SYNC_KEYS(BuffImproveManager, BuffList);

// One granted buff, as it is saved.
class SaveData_BuffImprove : public SyncForm, public BinaryForm {
public:
    // Both enums are saved by member name, so after a member is renamed, records with its old name
    // are read as the zero value.
    BuffImproveID buffId = BuffImproveID::None;
    float buffValue = 0;
    BuffTimeTypeID buffType = BuffTimeTypeID::None;
    Shared<SaveData_TimeStamp> startTime;
    Shared<SaveData_TimeStamp> endTime;
    int numberOfTimes = 0;
    std::string sourceName = kBuffSourceBattlePass;

private:
    void VisitSync(SyncArchive& sync) override;
    void VisitBinary(ByteArchive& bytes) override;
};

// The buffs inside the player record.
class SaveData_BuffImproveManager : public SyncForm, public BinaryForm {
public:
    std::vector<Shared<SaveData_BuffImprove>> m_buffList;

private:
    void VisitSync(SyncArchive& sync) override;
    void VisitBinary(ByteArchive& bytes) override;
};
