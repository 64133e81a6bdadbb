#pragma once

#include "game/core/data/RewardPack.h"
#include "game/core/patterns/Singleton.h"
#include "game/events/passes/CycledActivity.h"

namespace Oxa {
class TimerBase;
}

namespace Oxa::InAppMessage {
class InAppMessagePackData;
}

NAMED_ENUM(CycleEventType, None = 0, Cycle2 = 1, Cycle3 = 2, CycleSpecial = 3)

// One card of the registry's scheduled cycle gift: bought in the store ("pay"), free, or unlocked by an ad.
struct Cycle2Pack {
    int index = 0;
    std::string type;
    int payID = 0;
    int cost = 0;
    // None when the card's object has no "rewards".
    std::optional<RewardPackContainer> rewards;

    Cycle2Pack Clone() const { return *this; }
};

// A card of the game's own cycle gifts, with the bonus share that its place shows as a percentage.
struct Cycle3Pack : Cycle2Pack {
    float value = 0;

    Cycle3Pack Clone() const { return *this; }
};

// A card of the cycle gift that an in-app message starts.
struct CyclePack {
    int index = 0;
    std::string type;
    int payID = 0;
    std::string pack_id = "cycle_pack";
    int cost = 0;
    std::optional<RewardPackContainer> rewards;

    CyclePack Clone() const { return *this; }
};

// The schedule and cards of a scheduled cycle gift, read from its remote value: "start" and "end" (without either the
// gift is closed), "notice", "cycle" in days and the "packages". The game's kinds read a card's "value" too.
class ActivityConfig_CycleGift2 : public ActivityConfigBase {
public:
    explicit ActivityConfig_CycleGift2(const std::string& text);

    DateTimeOffset NoticeDate, StartDate, EndDate;
    int OpenLevel = 0;
    int Cycle = 0;
    std::string title;
    std::string desc;
    // None without "packages".
    std::optional<std::vector<Cycle2Pack>> GiftPacks;
};

class ActivityConfig_CycleGift3 : public ActivityConfigBase {
public:
    explicit ActivityConfig_CycleGift3(const std::string& text);

    DateTimeOffset NoticeDate, StartDate, EndDate;
    int Cycle = 0;
    // None without "title".
    std::optional<std::string> title;
    std::optional<std::vector<Cycle3Pack>> GiftPacks;
};

class ActivityConfig_CycleGift_Special : public ActivityConfig_CycleGift3 {
public:
    using ActivityConfig_CycleGift3::ActivityConfig_CycleGift3;
};

// The card to take and the end of the window it belongs to, under keys of its own kind. Kept with the camp, since a
// taken card has paid out.
class ActivityData_CycleGiftSeries : public ActivityDataBase {
public:
    struct Keys {
        const char* version; // Null: no version is stored.
        const char* endDate;
        const char* index;
    };

    explicit ActivityData_CycleGiftSeries(Keys keys) : m_keys(keys) {}
    int DataVersion() const override { return 2; }
    void LoadFromLocal() override;
    void SaveToLocal() override;

    int currentIndex = 0;
    DateTimeOffset EndDate;

protected:
    static Json CloudForm(Keys keys);
    static void StoreCloudForm(Keys keys, const Json& data);

private:
    Keys m_keys;
};

class ActivityData_CycleGift2 : public ActivityData_CycleGiftSeries {
public:
    static constexpr Keys kKeys = {"CycleGift2_Version", "CycleGift2_EndDate", "CycleGift2_Index"};

    ActivityData_CycleGift2() : ActivityData_CycleGiftSeries(kKeys) {}
    static Json GetLocalDataForCloudData() { return CloudForm(kKeys); }
    static void SetCloudDataToLocalData(const Json& data) { StoreCloudForm(kKeys, data); }
};

class ActivityData_CycleGift3 : public ActivityData_CycleGiftSeries {
public:
    static constexpr const char* SaveKey_EndData = "CycleGift3_EndDate";
    static constexpr const char* SaveKey_Index = "CycleGift3_Index";

    ActivityData_CycleGift3() : ActivityData_CycleGiftSeries({nullptr, SaveKey_EndData, SaveKey_Index}) {}
};

class ActivityData_CycleGift_Special : public ActivityData_CycleGiftSeries {
public:
    static constexpr const char* SaveKey_EndDate = "CycleSpecial_EndDate";
    static constexpr const char* SaveKey_Index = "CycleSpecial_Index";

    ActivityData_CycleGift_Special() : ActivityData_CycleGiftSeries({nullptr, SaveKey_EndDate, SaveKey_Index}) {}
};

// What the HUD, the panels and the glue read of a scheduled cycle gift, whichever its kind: a short row of cards taken
// strictly in order, in a window that repeats every `cycle` days and opens at its notice. It grants nothing; whoever
// takes a card grants it and then calls `ClaimReward`.
class CycleGiftActivity : public CycledActivity {
public:
    // A window is running.
    bool HasCycleGift() const;
    // The card is the current one and exists.
    bool CanBuy(int index) const;
    // Records that the current card was taken; false, changing nothing, for any other.
    bool ClaimReward(int index);

    int CurrentIndex() const { return Data().currentIndex; }
    DateTimeOffset EndDate() const { return Data().EndDate; }
    // The cards in the form the panels show; empty while no configuration with cards is read.
    const std::vector<Cycle3Pack>& Cards() const { return m_cards; }
    // The current card's type, or empty after the last card.
    std::string CurrentCardType() const;
    // The title term, or "Event_Name" for the live event's name.
    virtual std::string TitleTerm() const = 0;

protected:
    virtual ActivityData_CycleGiftSeries& Stored() = 0;
    const ActivityData_CycleGiftSeries& Data() const { return const_cast<CycleGiftActivity*>(this)->Stored(); }
    // The registry's kind starts again at the first card after the last; the game's stop.
    virtual bool WrapsAround() const { return false; }
    virtual bool HasCardList() const = 0;

    bool LoadData() override;
    DateTimeOffset& StoredEnd() override { return Stored().EndDate; }
    void ClearCycle() override { Stored().currentIndex = 0; }
    void SaveData() override { Stored().SaveToLocal(); }
    DateTimeOffset WindowEnd() const override { return m_windowEnd; }

    // The window found by `FindWindow`.
    DateTimeOffset m_windowNotice, m_windowStart, m_windowEnd;
    std::vector<Cycle3Pack> m_cards;
};

class Activity_CycleGift2 : public CycleGiftActivity, public SingletonClass<Activity_CycleGift2> {
public:
    struct CycleGift2PackInfo {
        DateTimeOffset noticeDate, startDate, endDate;
        std::string title;
        std::string desc;
        int currentIndex = 0;
        std::vector<Cycle2Pack> cycleGiftPacks;
    };

    const CycleGift2PackInfo& GetCurrentInfo() const { return _cycleGiftPackInfo; }
    std::string TitleTerm() const override { return _cycleGiftPackInfo.title; }

    Shared<ActivityConfig_CycleGift2> ActivityConfig;
    ActivityData_CycleGift2 ActivityData;

protected:
    ActivityModuleState ReadConfig(const std::string& remoteConfig) override;
    bool FindWindow(DateTimeOffset now) override;
    void BuildView() override;
    ActivityData_CycleGiftSeries& Stored() override { return ActivityData; }
    bool WrapsAround() const override { return true; }
    bool HasCardList() const override { return ActivityConfig && ActivityConfig->GiftPacks.has_value(); }

private:
    CycleGift2PackInfo _cycleGiftPackInfo;
};

// The game's own scheduled cycle gifts, initialized by the glue rather than the registry, on the game's server clock.
template <class ConfigT, class DataT>
class GameCycleGift : public CycleGiftActivity {
public:
    struct PackInfo {
        DateTimeOffset noticeDate, startDate, endDate;
        std::optional<std::string> title;
        int currentIndex = 0;
        std::vector<Cycle3Pack> cycleGiftPacks;
    };

    // Forgets the card and window in memory, before the glue initializes the gift again from the store.
    void ReInfo() {
        ActivityData.currentIndex = 0;
        ActivityData.EndDate = DateTimeOffset::MinValue();
    }
    std::string TitleTerm() const override { return m_info.title.value_or(""); }

    Shared<ConfigT> ActivityConfig;
    DataT ActivityData;

protected:
    bool UsesGameClock() const override { return true; }
    ActivityModuleState ReadConfig(const std::string& remoteConfig) override;
    bool FindWindow(DateTimeOffset now) override;
    void BuildView() override;
    ActivityData_CycleGiftSeries& Stored() override { return ActivityData; }
    bool HasCardList() const override { return ActivityConfig && ActivityConfig->GiftPacks.has_value(); }

    PackInfo m_info;
};

class Activity_CycleGift3 : public GameCycleGift<ActivityConfig_CycleGift3, ActivityData_CycleGift3>,
                            public SingletonClass<Activity_CycleGift3> {
public:
    using CycleGift3PackInfo = PackInfo;
    const CycleGift3PackInfo& GetCurrentInfo() const { return m_info; }
};

class Activity_CycleGift_Special
    : public GameCycleGift<ActivityConfig_CycleGift_Special, ActivityData_CycleGift_Special>,
      public SingletonClass<Activity_CycleGift_Special> {
public:
    using CycleGiftSpecialPackInfo = PackInfo;
    const CycleGiftSpecialPackInfo& GetCurrentInfo() const { return m_info; }
};

// The configuration that an in-app message carries: the "duration" in seconds, a "title" and the "packages".
class ActivityConfig_CycleGift : public ActivityConfigBase {
public:
    explicit ActivityConfig_CycleGift(const std::string& text);

    int duration = 0;
    std::optional<std::string> title;
    std::optional<std::vector<CyclePack>> GiftPacks;
};

// The running gift of an in-app message, with the configuration it came with (or the remote key to read it from).
class ActivityData_CycleGift : public ActivityDataBase {
public:
    static constexpr int kDataVersion = 4;
    static constexpr const char* Key_Version = "IAMA_CycleGift_Version";
    static constexpr const char* Key_OldVersion = "IAMA_CycleGif_Version";
    static constexpr const char* Key_EndDate = "IAMA_CycleGift_EndDate";
    static constexpr const char* Key_Index = "IAMA_CycleGift_Index";
    static constexpr const char* Key_RemoteConfigKey = "IAMA_CycleGift_RemoteConfigKey";
    static constexpr const char* Key_RemoteConfig = "IAMA_CycleGift_RemoteConfig";
    static constexpr const char* Key_DisplayName = "IAMA_CycleGift_DisplayName";

    int DataVersion() const override { return kDataVersion; }
    void LoadFromLocal() override;
    void SaveToLocal() override;
    static Json GetLocalDataForCloudData();
    static void SetCloudDataToLocalData(const Json& data);

    int currentIndex = 0;
    std::string remoteConfig;
    std::string remoteConfigKey;
    std::string displayName;
    DateTimeOffset EndDate;
};

// A cycle gift that an in-app message pack starts and that runs for the pack's "duration" from its first showing.
// The game's activity list does not register it, so here it stays in the registry's state and changes nothing.
class Activity_CycleGift : public ActivityBase, public SingletonClass<Activity_CycleGift> {
public:
    struct CycleGiftPackInfo {
        DateTimeOffset endDate;
        std::optional<std::string> title;
        int currentIndex = 0;
        std::vector<CyclePack> cycleGiftPacks;
        std::string displayName;
    };

    // The configuration comes from the stored data, whatever the argument.
    void InitActivity(const std::string& remoteConfig) override;
    bool HasCycleGift() const;
    const CycleGiftPackInfo& GetCurrentInfo() const { return _cycleGiftPackInfo; }
    bool CanBuy(int index) const;
    // The index does not wrap: after the last card nothing can be taken until a new pack starts the gift.
    bool ClaimReward(int index);
    void SaveNewCycleGiftPack(const Oxa::InAppMessage::InAppMessagePackData& pack);
    // Replaces the configuration by a reading of the text and answers its load state.
    ActivityModuleState RefreshConfig(const std::string& config);

    Shared<ActivityConfig_CycleGift> ActivityConfig;
    ActivityData_CycleGift ActivityData;

private:
    void CleanCycleGiftPack();
    void RefreshInfo();
    void RefreshTimer();
    void OnEnd();

    CycleGiftPackInfo _cycleGiftPackInfo;
    Shared<Oxa::TimerBase> nextRefreshTimer;
    Tracked m_timerOwner;
};
