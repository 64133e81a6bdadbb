#pragma once

#include "game/core/patterns/Singleton.h"
#include "game/economy/gifts/LoyaltyEvent.h"

// One phase of the pay-days event.
struct CumulativeByDayConfigData {
    int phase = 0;
    int needPayDay = 0;
    // "name,count;name,count".
    std::string rewards;
};

// The remote value "cumulativeByDayConfig".
struct CumulativeByDayConfig {
    std::string openTime;
    std::string endTime;
    int leastPayNum = 0;
    bool isOpen = false;
    std::vector<CumulativeByDayConfigData> dataList;

    static Shared<CumulativeByDayConfig> Parse(const std::string& text);
};

// Declared for a newcomers' form of the event that nothing reads.
struct CumulativeByDayConfig_Fresh {
    static constexpr const char* RemoteKey = "cumulativeByDayConfig_Fresh";
    int fresh_openDay = 0;
    int fresh_endDay = 0;
    int fresh_leastPayNum = 0;
    bool isOpen = false;
    std::vector<CumulativeByDayConfigData> fresh_dataList;
};

// Rewards for the number of days on which something was bought.
class CumulativeByDayManager
    : public ConfiguredLoyaltyEvent<CumulativeByDayConfig, &CumulativeByDayConfigData::needPayDay>,
      public SingletonClass<CumulativeByDayManager> {
public:
    static constexpr const char* RemoteKey = "cumulativeByDayConfig";
    static constexpr const char* PanelKey = "Kivo/CumulativePayment/UIPanel_CumulativeByDay";

    CumulativeByDayManager()
        : ConfiguredLoyaltyEvent(
              {"CumulativeByDay_CurrentCumulativeDay", "CumulativeByDay_LastEndTime", "CumulativeByDay_FinishState"}) {}

    void LoadRemoteConfig();
    bool IsOpen() const override;
    void Reset() override;
    void OpenPanel() const { (void)IsOpen(); }

    int curPayDay() const { return Progress(); }
    // Counts today as a pay day, once.
    void TrySetPayToday();
    bool IsPayToday() const;

private:
    // The configuration is read again at each look until it is read.
    void EnsureConfig() override {
        if (!config)
            LoadRemoteConfig();
    }
    DateTime End() const override;
    bool BindEntry() override;
    std::string EntryText() const override;
};
