#pragma once

#include "game/persistence/records/SaveRecord.h"
#include "game/persistence/sync/ZoSyncObject.h"

class ByteArchive;
class SyncArchive;

SYNC_KEYS(Tutorial, TipsShown);

// The ids of the tips that the player has seen.
class SaveData_Tutorial : public SyncForm, public TwinByteForms {
public:
    std::vector<std::string> m_tipsShownBefore;

private:
    void VisitSync(SyncArchive& sync) override;
    void VisitBytes(ByteArchive& bytes) override;
    void VisitTipCodes(ByteArchive& bytes);
};
