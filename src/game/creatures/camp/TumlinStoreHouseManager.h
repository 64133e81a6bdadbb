#pragma once

#include "game/core/patterns/Singleton.h"

// The egg storehouse: numbered cells, counted from 1, that keep eggs off the camp's board.
class TumlinStoreHouseManager : public SingletonClass<TumlinStoreHouseManager> {
public:
    static constexpr const char* SaveID_UnlockCellNum = "TumlinStoreHouse_UnlockCellNum";
    static constexpr const char* SaveID_Eggs = "TumlinStoreHouse_Eggs";
    static constexpr const char* SaveID_HaveTiped = "TumlinStoreHouse_HaveTiped";

    void Info();
    void ReInfo();
    void Clear();
    void SaveData() const;

    bool IsOpen() const;
    static bool IsInBlackList(const std::string& eggName);
    std::string GetEgg(int pos) const;
    int GetNowUnlockCellNum(bool isWithOutBattlePass = false) const;
    int GetMaxNumWithBattlePass() const;
    int GetNeedGems(int key) const;

    void TryOpenTip();
    void TryReturnEgg();
    void UpdatePower() { TryOpenTip(); }
    bool SetEgg(const std::string& prefabName);
    void AutoSetEgg(Action<> action);
    void BackEgg(int pos, Action<> action);
    void UnlockArea(int gems);
    // The room of that order bought for its price in gems. False, with nothing done, when the gems fall short.
    bool BuyArea(int order);
    void SwitchEggPos(int pos1, int pos2);

    bool IsHaveError = false;
    int MaxCellNum = 30;
    int LimitTumlinPower = 0;
    // The storehouse on the board; eggs that come out start there.
    Ref<SceneObject> eggHouseTran;

private:
    using Egg = std::pair<int, std::string>;

    static constexpr int k_freeCells = 2;

    void ReadConfig();
    void LoadData();
    void HanleErrorCellKeyLock();
    std::optional<int> LowestFreeCell() const;
    bool IsFull() const { return int(eggs.size()) >= GetNowUnlockCellNum(); }
    void OfferHouse();
    void PlaceHouse();

    bool isInfoed = false;
    bool isUpdated = false;
    bool HaveTiped = false;
    int unlockCellNum = k_freeCells;
    OrderedMap<int, int> UnlockGems;
    // Cell number and object name, in the order stored.
    std::vector<Egg> eggs;
};
