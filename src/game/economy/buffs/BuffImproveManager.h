#pragma once

#include "game/core/patterns/Singleton.h"
#include "game/economy/buffs/BuffImproveInfo.h"

class SaveData_BuffImproveManager;

// Keeps the granted buffs, and for each kind the sum that the rest of the game reads.
class BuffImproveManager : public SingletonClass<BuffImproveManager> {
public:
    float GetBuffValue(BuffImproveID buffID) const;
    void AddBuff(const Shared<BuffImproveInfo>& info);
    bool AddBuffList(const Shared<BuffImproveInfo>& info);
    void RemoveBuff(BuffImproveID buffID);
    void ClearAllBattlePassBuff();
    // Drops expired buffs and brings the sums up to date.
    void UpdateSceneBuffTimeOut();
    void CalculateSceneBuff();
    void AddSceneBuff(const Shared<BuffImproveInfo>& info);

    void SaveBuffData();
    Shared<SaveData_BuffImproveManager> GetSaveDataObject() const;
    void InitFromSaveData(const Shared<SaveData_BuffImproveManager>& data);

private:
    void RemoveExpiredAnd(const std::function<bool(const BuffImproveInfo&)>& alsoRemove);

    std::map<BuffImproveID, float> m_sceneBuff;
    std::vector<Shared<BuffImproveInfo>> m_BuffList;
    bool isSceneBuffUpdate = false;
};
