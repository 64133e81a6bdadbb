#pragma once

#include "game/core/data/GiftReward.h"
#include "game/core/patterns/Singleton.h"

// One pack of the remote value "newbie_step_pack": bought once, it unlocks one reward a day.
struct NewbieStepPackInfo {
    std::string saveId;
    int payId = 0;
    std::string packageNameKey;
    // By day number from 1.
    std::map<int, std::vector<GiftReward>> dayRewards;
    std::string bigIcon;
};

// The progress of a bought pack.
struct NewbieStepPackData {
    std::string buyTime;
    std::optional<std::string> lastReceiveTime;
    int currentIndex = 0;
};

// A new player's paid packs, each of which, once bought, pays a reward on each UTC day that the player claims it. The
// offer is open to players first seen after a fixed date, in a camp that has grown enough, until three packs are
// claimed to the end.
class NewbieStepPackManager : public SingletonClass<NewbieStepPackManager> {
public:
    static constexpr const char* RemoteKey = "newbie_step_pack";
    static constexpr const char* SaveKey = "NewbieStepPackData";
    static constexpr const char* SAVEKEY_NewbieStepPackOpen = "NewbieStepPackOpen";
    static constexpr const char* PanelKey = "Kivo/NewbieStepPack/UIPanel_NewbieStepPack_Type2";
    static constexpr const char* TabbedPanelKey = "Kivo/NewbieStepPack/UIPanel_NewbieStepPack";
    // What the open pack panels hear: that they redraw.
    static inline Event<> OnOpenPanelDue;
    static constexpr int kPacks = 3;
    static constexpr int kDaysShown = 3;

    void Init();
    bool isOpen();
    bool isNewbie();
    bool AllComplete() const;
    void TryOpenGift();
    void OpenGift(bool isWait);
    // Whether the save id names a pack of the offer: its purchase is this offer's.
    bool IsStepPack(const std::string& saveId) const { return config && config->contains(saveId); }
    // Records a purchase; always true, as the purchase is then delivered.
    bool BuyStepPack(const std::string& saveId);
    // Claims the pack's next day, once a UTC day. False when nothing was claimable.
    bool SendReward(const std::string& saveId);

    // Reads the remote value and the saved record from text, as Init does.
    void ReadConfig(const std::string& text);
    void ReadSaveData(const std::string& text);
    std::string SaveText() const;

    const NewbieStepPackData* Progress(const std::string& saveId) const;
    // The last claim fell on today's UTC date, by the clock that prefers the server's.
    bool ClaimedToday(const std::string& saveId) const;
    // Starts the purchase of pack `index` of `PackInfos`.
    void Buy(int index) const;

    std::optional<std::map<std::string, NewbieStepPackInfo>> config;
    std::optional<std::map<std::string, NewbieStepPackData>> data;
    std::vector<NewbieStepPackInfo> PackInfos;
    DateTime startTime = DateTime::MinValue();
    DateTime endTime = DateTime::MinValue();
    DateTime registerTime = DateTime::MinValue();
    const DateTime defaultRegisterTime = DateTime(2020, 1, 1);
    const DateTime limitDateTime = DateTime(2026, 4, 17);
    bool initialized = false;
    bool remoteConfigLoaded = false;
    bool saveDataLoaded = false;
    bool hasAutoPop = false;

private:
    void Save() const;
    static void RefreshOpenPanel();
};
