#pragma once

#include "game/core/data/GiftReward.h"
#include "game/core/patterns/Singleton.h"

class PremiumCurrencyPackDefinition;

struct RemoteGiftConst {
    static constexpr const char* Key_ThreeInOneGift = "threeinone_pack";
    static constexpr const char* Key_ThreeForTwoGift = "threefortwo_pack";
    static constexpr const char* Key_NewComerGift = "newcomer_pack";
};

// One window of a remote gift's list.
struct RemoteGiftInfo {
    std::string ID;
    std::string saveID;
    bool isOpen = true;
    int openLv = 0;
    int closeLv = 9999;
    int cycle = 0;
    int buyCount = 1;
    DateTimeOffset startTime = DateTimeOffset::MinValue();
    DateTimeOffset endTime = DateTimeOffset::MaxValue();
    std::string rewardInfo;
    std::optional<std::vector<int>> payIDList;
    std::string str_cost;
    std::string reason;
    std::string discount;

    // Throws for an element that is no object or holds a null.
    static RemoteGiftInfo Read(const std::string& key, const Json& entry);
};

// What the remote gifts share: the window that applies now, in repeats of the entry's cycle, its products' pay ids,
// the price shown until the store answers, and the rewards.
class RemoteManagerBase {
public:
    virtual ~RemoteManagerBase() = default;

    // Chooses, among the entries live in the first repeat that has any, the one that starts first.
    bool SetGiftDataNow(RemoteGiftInfo& chosen, DateTimeOffset now);
    bool SetGiftDataNow(RemoteGiftInfo& chosen);
    bool SetGiftDataNow_count(int index, RemoteGiftInfo& chosen, DateTimeOffset now);
    std::string GetPrice(int index, Action<const std::string&> callback) const;
    DateTimeOffset GetEndTime() const { return time_End; }
    virtual void SetRewardData(const std::string& text);
    int hasbought() const { return m_hasbought; }

    std::optional<std::vector<RemoteGiftInfo>> m_info;
    bool isInit = false;
    DateTimeOffset LastOpenTime = DateTimeOffset::MinValue();
    std::string saveId;
    int openLv = 5;
    int closeLv = -1;
    DateTimeOffset time_Start;
    DateTimeOffset time_End;
    bool isOpen = false;
    int canbuy = 0;
    std::vector<int> payIDList;
    std::string cost;
    Shared<PremiumCurrencyPackDefinition> packDefinition;
    std::vector<GiftReward> rewardList;
    std::string reason;
    std::string discount;

protected:
    void Copy(const RemoteGiftInfo& entry, int repeat);
    // Takes the gift's list once the remote gifts are read.
    bool TakeInfo(const char* key);
    static int HighestUnlockedLevel();
    static std::vector<GiftReward> ParseList(const std::string& text);
    // Reads the reward lists of a gift's "reward" object into their fields; a member that is absent or empty keeps
    // its field.
    static void ReadRewardLists(const std::string& text,
                                std::initializer_list<std::pair<const char*, std::vector<GiftReward>*>> lists);

    int m_hasbought = 0;
};

// A remote gift of several packs that offers itself once a run: the first look that finds it open opens its panel.
class PoppingRemoteGift : public RemoteManagerBase {
public:
    virtual bool ChickOpen() = 0;
    void OpenGift(bool isWait);
    void TryPopUpGift();

    bool haspop = false;

protected:
    explicit PoppingRemoteGift(const char* panelKey) : m_panelKey(panelKey) {}

private:
    const char* m_panelKey;
};

// The gift sold to a new player: without a remote value, the built-in pack.
class NewComerGiftManager : public RemoteManagerBase, public SingletonClass<NewComerGiftManager> {
public:
    static constexpr const char* local_Reward =
        "gems,200;FairyTree_5,1;FairyTree_4,1;FairyTree_3,1;FairyTree_2,1;FairyTree_1,1";
    static constexpr int local_openLv = 1;
    static constexpr int local_canbuy = 1;
    static constexpr int local_payid = 14;
    static constexpr const char* SaveId = "newComerGift_remote";
    static constexpr const char* PanelKey = "Kivo/UIPanel_NewComerGift";

    bool ChickOpen();
    void Load();
    void Save() const;
    void OpenGift(bool isWait);
    void TryOpenGift();
    void TryBuyGift(Action<> callback);
    bool HasOpend() const;
    bool HasBought() const { return m_hasbought > 0; }

    bool isLoadLocalData = true;
    bool hasAutoPop = false;
};

// Two paid packs in a repeating window; once both are bought a third, free pack can be claimed.
class ThreeForTwoGiftManager : public PoppingRemoteGift, public SingletonClass<ThreeForTwoGiftManager> {
public:
    static constexpr const char* PanelKey = "Kivo/UIPanel_ThreeForTwoGift";

    ThreeForTwoGiftManager() : PoppingRemoteGift(PanelKey) {}
    bool ChickOpen() override;
    void Load();
    void Save() const;
    void SetRewardData(const std::string& text) override;
    void TryBuyGift(int index, Action<> callback);
    // Runs when the store reports the purchase delivered.
    void OnBought(int index);
    void GetFreeReward();

    std::vector<GiftReward> rewardList_buy, rewardList_buy2, rewardList_free;
    bool IsClaimed_buy = true, IsClaimed_buy2 = true, IsClaimed_free = true;
    Shared<PremiumCurrencyPackDefinition> packDefinition2;
};

// Three paid packs in a repeating window, one by one or all at once.
class ThreeInOneGiftManager : public PoppingRemoteGift, public SingletonClass<ThreeInOneGiftManager> {
public:
    static constexpr const char* PanelKey = "Kivo/UIPanel_ThreeInOneGift";

    ThreeInOneGiftManager() : PoppingRemoteGift(PanelKey) {}
    bool ChickOpen() override;
    void Load();
    void Save() const;
    void SetRewardData(const std::string& text) override;
    void TryBuyGift(int index, Action<> callback);

    std::vector<GiftReward> rewardList_buy1, rewardList_buy2, rewardList_buy3;
    // The products of packs 1 to 3; `packDefinition` is the three together.
    Shared<PremiumCurrencyPackDefinition> packDefinition1, packDefinition2, packDefinition3;
};
