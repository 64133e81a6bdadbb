/*
 * Lists the fields of a reward and of the list of waiting rewards, one visitor serving both
 * reading and writing.
 */
#include "game/persistence/records/files/RewardRecords.h"

#include "game/persistence/records/ByteArchive.h"
#include "game/persistence/records/SyncArchive.h"

void SaveData_RewardItem::VisitSync(SyncArchive& sync) {
    sync.Run(SyncData_RewardItem::Keys::PrefabName, m_prefabName, m_num, m_source);
}

void SaveData_RewardItem::VisitBinary(ByteArchive& bytes) {
    bytes.Version(Format);
    bytes.ValuesSince(31, m_prefabName, m_num);
    // A format 31 record ends before this field, so m_source keeps the value it had.
    bytes.ValuesSince(32, m_source);
}

void SaveData_HomeRewardList::VisitSync(SyncArchive& sync) {
    sync.Value(SyncData_HomeRewardList::Keys::PanelDelayBringHomeList, m_panelDelayBringHomeList);
    // Runs after a write as well as a read, so nameless entries also leave the list in memory.
    std::erase_if(m_panelDelayBringHomeList, [](const auto& item) { return item->m_prefabName.empty(); });
}

void SaveData_HomeRewardList::VisitBinary(ByteArchive& bytes) {
    // If the format check fails, the list stays untouched.
    if (bytes.VersionFrom(Format, Format, "SaveData_HomeRewardList"))
        bytes.Value(m_panelDelayBringHomeList);
}
