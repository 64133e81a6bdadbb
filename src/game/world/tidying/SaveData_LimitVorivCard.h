#pragma once

#include "game/persistence/records/SaveRecord.h"
#include "game/persistence/sync/ZoSyncObject.h"

class ByteArchive;
class SyncArchive;

SYNC_KEYS(LimitVorivCard, organizeExpireTime, vorivExpireTime);

// The expiry times of the two cards, in UTC ticks.
class SaveData_LimitVorivCard : public SyncForm, public TwinByteForms {
public:
    int64_t organizeExpireTime = 0;
    int64_t vorivExpireTime = 0;

private:
    void VisitSync(SyncArchive& sync) override;
    void VisitBytes(ByteArchive& bytes) override;
};
