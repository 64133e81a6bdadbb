#pragma once

#include "game/core/data/RewardLine.h"
#include "game/core/time/TimeStamp.h"
#include "game/economy/buffs/BuffImproveInfo.h"
#include "game/ui/framework/UIPanelDataBase.h"

class SaveData_HomeRewardList;
class SaveData_RewardItem;

// A reward that grants itself. Board objects wait in the saved home reward list until the camp can take them.
class RewardItem {
public:
    RewardItem(std::string name, int count, std::string from = "")
        : prefabName(std::move(name)), num(count), source(std::move(from)) {}
    explicit RewardItem(const SaveData_RewardItem& record) { InitFromSaveData(record); }
    virtual ~RewardItem() = default;
    // "name,count"; further parts are ignored.
    static Shared<RewardItem> ParseData(const std::string& dataStr);

    const std::string& PrefabName() const { return prefabName; }
    int Num() const { return num; }
    RewardLine Line() const { return {prefabName, num, source}; }
    static std::vector<RewardLine> Lines(const std::vector<Shared<RewardItem>>& rewards);
    virtual std::string GetNumText() const;
    virtual bool IsBuff() const { return false; }
    virtual bool IsCollectCard() const { return prefabName.starts_with("Season_Pack"); }
    virtual bool Receive(Vec3 position = {}, bool isScreenPosition = false);
    // The battle pass's way of granting.
    virtual void GetRewardLucky();
    void ReceiveInHome();

    Shared<SaveData_RewardItem> GetSaveDataObject() const;
    void InitFromSaveData(const SaveData_RewardItem& record);

    static void AddItemToSaveHomeRewardList(const Shared<RewardItem>& reward);
    static void AddItemListToSaveHomeRewardList(const std::vector<Shared<RewardItem>>& list);
    static void InitHomeRewardList();
    static void InitHomeRewardListFromSaveData(const Shared<SaveData_HomeRewardList>& record);
    static Shared<SaveData_HomeRewardList> GetHomeRewardListSaveDataObject();
    static void TakeHomeRewardItemDrop();

    std::string prefabName;
    int num = 0;
    std::string source; // Picks the label of a loot orb.
    static inline std::vector<Shared<RewardItem>> panelDelayBringHomeList;
    // The data of the album's panel that opens card packs, of a pack's name and count, as the album gives it when the
    // program starts; without it a card pack opens nothing.
    static inline std::function<Shared<UIPanelDataBase>(const std::string& pack, int count)> CardPackPanel;

private:
    bool TryReceiveCurrency() const;
    void QueueForHome() const;
};

// A battle-pass reward that adds timed buffs.
class RewardItemBuff : public RewardItem {
public:
    // The buffs are given as "name,value" joined by ";".
    RewardItemBuff(std::string iconPicName, int showNum, const std::string& configBuffStr);

    std::string GetNumText() const override;
    bool IsBuff() const override { return true; }
    void GetRewardLucky() override;
    void SetCutOffTime(TimeStamp time);

    std::string buffText;
    bool isbuffDouble = false;
    std::vector<BuffItem> configBuffList;
    std::optional<TimeStamp> endCutOff;
};
