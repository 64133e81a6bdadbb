/*
 * Declares one reward and the list of rewards held back for the home camp, each with its own
 * format number.
 */
#pragma once

#include "game/persistence/records/SaveRecord.h"
#include "game/persistence/sync/ZoSyncObject.h"

class ByteArchive;
class SyncArchive;

SYNC_KEYS(RewardItem, PrefabName, Num, Source);
SYNC_KEYS(HomeRewardList, PanelDelayBringHomeList);

class SaveData_RewardItem : public SyncForm, public BinaryForm {
public:
    // Format 32 is the one that added m_source; another field needs a higher number and its own
    // ValuesSince step.
    static constexpr int Format = 32;

    std::string m_prefabName;
    int m_num = 0;
    std::string m_source;

private:
    void VisitSync(SyncArchive& sync) override;
    void VisitBinary(ByteArchive& bytes) override;
};

// The objects that wait to be dropped into the home camp.
class SaveData_HomeRewardList : public SyncForm, public BinaryForm {
public:
    static constexpr int Format = 30;
    static constexpr const char* k_saveFileName = "_HomeRewardList";

    // Entries must not be null, since the sync visitor looks into each one.
    std::vector<Shared<SaveData_RewardItem>> m_panelDelayBringHomeList;

private:
    void VisitSync(SyncArchive& sync) override;
    void VisitBinary(ByteArchive& bytes) override;
};
