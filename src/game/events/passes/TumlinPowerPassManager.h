#pragma once

#include "game/core/patterns/Singleton.h"
#include "game/events/passes/ProgressPass.h"

// The power pass: rows reached as the creature power of the home camp grows. It runs a first configuration and, once
// that is done, a second one for good.
class TumlinPowerPassManager : public ProgressPass, public SingletonClass<TumlinPowerPassManager> {
public:
    // Raised with whether the HUD's pip of the pass shows.
    static inline Event<bool> OnPipSet;

    using TumlinPowerPassReward = Row;
    static constexpr const char* RemoteKey = "tumlin_power_pass_reward";
    static constexpr const char* RemoteKeyV2 = "tumlin_power_pass_reward_v2";
    static constexpr const char* SaveKey_CompletedConfig_1 = "TumlinPowerPass_CompletedConfig_1";
    static constexpr const char* SaveKey_CompletedFree = "TumlinPowerPass_CompletedConfig_1_FreeReward";
    static constexpr const char* SaveKey_CompletedFreeTime = "TumlinPowerPass_CompletedConfig_1_FreeReward_Time";
    static constexpr const char* SaveKey_PanelOpened = "TumlinPowerPassPackPanelOpen";
    static constexpr const char* kLocalTimeFormat = "yyyy-MM-dd HH:mm:ss";
    // After all free rows of the first configuration are claimed, in days of the device's clock.
    static constexpr double kSwitchDays = 3;

    TumlinPowerPassManager();

    void LoadGameFromSave() override;
    // Returns whether the claim finished the first configuration and switched to the second.
    bool ReceiveGift(bool isFree, int index);
    void Reset();
    // Opens the panel by itself once in the game's life.
    void TryOpenGift();
    void OpenGift(bool isWait);

    int Progress() const override;
    bool IsUnlocked() const override;
    int UnlockPower() const { return m_unlock; }

    bool complete_Config_1 = false;
    bool needReset = false;
    // Players whose first session is later read the second remote key.
    DateTime configV2LimitDate;

protected:
    std::string ConfigText() const override;
    const Json* ChooseConfig(const Json& root) override;
    void SetPip(bool on) const override;

private:
    void SwitchToSecondConfig();
};
