/*
 * Holds the list of granted buffs and a cached sum for each kind. Adding or removing a buff
 * changes only the list and marks the sums as stale; UpdateSceneBuffTimeOut then drops what ran
 * out and rebuilds them. Until that happens, GetBuffValue still answers with the old sums. A
 * level's autosave triggers the update, and so does loading a save.
 */
#include "game/economy/buffs/BuffImproveManager.h"

#include "game/level/Level.h"
#include "game/persistence/records/player/BuffRecords.h"
#include "game/persistence/records/player/SaveData_PlayerData.h"
#include "game/persistence/service/ZoSaveLoad.h"

namespace {

// The buffs that ran out go as a level's autosave falls due.
void DropBuffsThatRanOut() {
    BuffImproveManager::Instance()->UpdateSceneBuffTimeOut();
}
// The constant exists only so that its initializer subscribes the function at start-up.
[[maybe_unused]] const bool kHearsAutoSaves = (Level::OnAutoSaveDue.Add(&DropBuffsThatRanOut), true);

} // namespace

float BuffImproveManager::GetBuffValue(BuffImproveID buffID) const {
    const auto sum = m_sceneBuff.find(buffID);
    return sum == m_sceneBuff.end() ? 0 : sum->second;
}

void BuffImproveManager::AddBuff(const Shared<BuffImproveInfo>& info) {
    if (!info || !info->CheckTimeTypeAndOver())
        return;
    // Such a buff replaces weaker ones of its kind. With 0.2 held, a grant of 0.3 takes its place,
    // while 0.1 or another 0.2 is dropped. Without the flag, 0.2 and 0.3 would both stay and add
    // up to 0.5.
    if (info->IsIncreate) {
        const auto held = Lists::Find(m_BuffList, [&](const auto& buff) {
            return buff->m_buffID == info->m_buffID && buff->CheckTimeTypeAndOver();
        });
        if (held && held->m_buffValue >= info->m_buffValue)
            return;
        if (held)
            RemoveBuff(info->m_buffID);
    }
    AddBuffList(info);
}

bool BuffImproveManager::AddBuffList(const Shared<BuffImproveInfo>& info) {
    if (!info || !info->CheckTimeTypeAndOver())
        return false;
    // A single buff never adds up with its own kind: a weaker one is refused, and an equal or
    // stronger one replaces what is held. The comparison uses the cached sum, which is 0 when
    // there is none.
    if (info->IsSingleBuff()) {
        if (info->m_buffValue < GetBuffValue(info->m_buffID))
            return false;
        RemoveBuff(info->m_buffID);
    }
    m_BuffList.push_back(info);
    isSceneBuffUpdate = true;
    return true;
}

void BuffImproveManager::RemoveExpiredAnd(const std::function<bool(const BuffImproveInfo&)>& alsoRemove) {
    // Every removal also sweeps out expired buffs of other kinds. The flag is only ever set here,
    // never cleared, so that an earlier change still waiting for its recalculation is not lost.
    if (Lists::RemoveAll(m_BuffList,
                         [&](const auto& buff) { return !buff->CheckTimeTypeAndOver() || alsoRemove(*buff); }) > 0)
        isSceneBuffUpdate = true;
}

void BuffImproveManager::RemoveBuff(BuffImproveID buffID) {
    RemoveExpiredAnd([&](const BuffImproveInfo& buff) { return buff.m_buffID == buffID; });
}

void BuffImproveManager::ClearAllBattlePassBuff() {
    RemoveExpiredAnd(
        [](const BuffImproveInfo& buff) { return buff.m_sourceName == BuffImproveInfo::BUFF_SOURCE_BATTLEPASS; });
    SaveBuffData();
}

void BuffImproveManager::UpdateSceneBuffTimeOut() {
    RemoveExpiredAnd([](const BuffImproveInfo&) { return false; });
    // The flag may also stem from buffs added or removed since the last update, not just from the
    // sweep above.
    if (isSceneBuffUpdate)
        CalculateSceneBuff();
}

void BuffImproveManager::CalculateSceneBuff() {
    // The sums are rebuilt from nothing, because a buff that AddSceneBuff left out has no share
    // that could be subtracted later.
    m_sceneBuff.clear();
    for (const auto& buff : m_BuffList)
        AddSceneBuff(buff);
    isSceneBuffUpdate = false;
}

void BuffImproveManager::AddSceneBuff(const Shared<BuffImproveInfo>& info) {
    const float sum = GetBuffValue(info->m_buffID) + info->m_buffValue;
    // A buff that would bring the sum to the limit is left out whole, not trimmed. For build
    // speed, with a limit of 5, a sum of 4.5 stays at 4.5 when 0.5 comes up. The buff remains in
    // the list and is tried again at the next rebuild.
    if (sum < info->MaxValue())
        m_sceneBuff[info->m_buffID] = sum;
    else
        Log::Warning(Concat("buff value is Large!info=", info->m_buffID, " ", info->m_buffValue));
}

void BuffImproveManager::SaveBuffData() {
    ZoSaveLoad::SavePlayerData(SaveData_PlayerData::GetSaveDataObject());
}

Shared<SaveData_BuffImproveManager> BuffImproveManager::GetSaveDataObject() const {
    const auto data = MakeShared<SaveData_BuffImproveManager>();
    for (const auto& buff : m_BuffList) {
        // Expired buffs are left out of the save but stay in the list until the next sweep.
        if (buff->CheckTimeTypeAndOver())
            data->m_buffList.push_back(buff->GetSaveDataObject());
    }
    return data;
}

void BuffImproveManager::InitFromSaveData(const Shared<SaveData_BuffImproveManager>& data) {
    m_BuffList.clear();
    // This empties the sums before loading. Otherwise AddBuffList would measure a saved single
    // buff against the sum from before the load and might refuse it.
    CalculateSceneBuff();
    if (!data)
        return;
    for (const auto& saved : data->m_buffList)
        AddBuffList(MakeShared<BuffImproveInfo>(*saved));
    UpdateSceneBuffTimeOut();
}
