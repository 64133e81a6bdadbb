#pragma once

#include "game/core/patterns/Singleton.h"
#include "game/economy/gifts/LoyaltyEvent.h"

// One phase of the total-paid event: the points it needs and what it pays.
struct CumulativePaymentConfigData {
    int phase = 0;
    int needPayNum = 0;
    std::vector<GiftReward> rewards;
};

// The remote value "cumulativePaymentConfig".
struct CumulativePaymentConfig {
    std::string openTime;
    std::string endTime;
    std::vector<CumulativePaymentConfigData> dataList;
    // By the product's save id: what one purchase adds. None when the value names no map.
    std::optional<OrderedMap<std::string, int>> points;

    // Throws for text that is not the value's shape.
    static Shared<CumulativePaymentConfig> Parse(const std::string& text);
};

// Rewards for the total paid during an event: listed packs add points, and each phase's threshold unlocks its rewards.
class CumulativePaymentManager
    : public ConfiguredLoyaltyEvent<CumulativePaymentConfig, &CumulativePaymentConfigData::needPayNum>,
      public SingletonClass<CumulativePaymentManager> {
public:
    static constexpr const char* RemoteKey = "cumulativePaymentConfig";
    static constexpr const char* PanelKey = "Kivo/CumulativePayment/UIPanel_CumulativePayment";

    CumulativePaymentManager()
        : ConfiguredLoyaltyEvent(
              {"CumulativePayment_CurrentPayNum", "CumulativePayment_LastEndTime", "CumulativePayment_FinishState"}) {}

    void LoadRemoteConfig();
    bool IsOpen() const override;
    // Adds to the stored total while the event is open.
    void SetPayNum(int amount);

    int curPayNum() const { return Progress(); }
    int GetCurPhase() const;
    int GetNextLevelLeftPay() const;
    bool CheckIfNotToOne() const;
    bool CheckIfSatisfyAll() const;
    float GetSliderValue() const;
    // What a purchase of the pack adds, as its badge shows it; none when the badge has nothing to say.
    std::optional<int> BadgePoints(const std::string& saveId) const;

    // The points badge under a pack's buy button, shown for the product or hidden while the event is open. The badge
    // is a widget of the panels, which carry these out.
    static void TryShowCumulativePoint(Ref<SceneObject> transform, const std::string& saveId);
    static void TryHideCumulativePoint(Ref<SceneObject> transform);

    void OpenPanel() const;
    void TryAutoOpenPanel(const Action<>& callback) const;

    // By the product's save id, as the configuration lists them.
    OrderedMap<std::string, int> points;

private:
    // The configuration is read once, also when that fails.
    void EnsureConfig() override {
        if (!config && !m_configRead)
            LoadRemoteConfig();
    }
    DateTime End() const override;
    bool BindEntry() override;
    std::string EntryText() const override;
    void CacheWindow() const;

    bool m_configRead = false;
    mutable DateTime m_start;
    mutable DateTime m_end;
};
