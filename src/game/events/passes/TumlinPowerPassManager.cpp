/*
 * Supplies the power pass's rules for choosing a configuration, unlocking and claiming rows, with
 * home camp power as the progress value. First-session time picks the remote text, then a saved
 * completion flag picks the section inside it. Loading and claiming can each end the first
 * configuration, and both do so through one switch that stores the flag, reads the configuration
 * again and clears the claims. The panel goes through the UI manager, queued or shown at once.
 */
#include "game/events/passes/TumlinPowerPassManager.h"

#include "game/backend/config/RemoteConfigSystem.h"
#include "game/core/config/Consts.h"
#include "game/persistence/service/CampKeys.h"
#include "game/persistence/service/SaveSet.h"
#include "game/services/analytics/InnerMetrics.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/framework/UIPanelDataBase.h"
#include "game/ui/helpers/UIGlobal.h"

namespace {

constexpr CampKeys::From kPowerKeysOldStore = CampKeys::From::KeyValueStore;

} // namespace

TumlinPowerPassManager::TumlinPowerPassManager()
    : ProgressPass({"TumlinPowerPass_IsPay", "TumlinPowerPass_IsFreeReceived", "TumlinPowerPass_IsGoldReceived ",
                    "power", "tumlin_power_pass", Consts::UIPanel_TumlinPowerPass,
                    "RemoteConfig tumlin_power_pass_reward is null"}),
      configV2LimitDate(2026, 5, 6, 0, 0, 0, DateTimeKind::Utc) {}

// Both times are compared in UTC; a first session exactly at the limit still reads the first key.
std::string TumlinPowerPassManager::ConfigText() const {
    const DateTime firstSession = InnerMetrics::FirstSession().ConvertUtcTime();
    return RemoteConfigSystem::GetRemoteConfig_String(firstSession > configV2LimitDate ? RemoteKeyV2 : RemoteKey);
}

// Returns a pointer into root, usable only while root lives, or null if the section is absent.
const Json* TumlinPowerPassManager::ChooseConfig(const Json& root) {
    complete_Config_1 = CampKeys::GetBool(SaveKey_CompletedConfig_1, false, kPowerKeysOldStore);
    const char* member = complete_Config_1 ? "config_2" : "config_1";
    return root.Has(member) ? &root[member] : nullptr;
}

int TumlinPowerPassManager::Progress() const {
    return UIGlobal::GetHomeTumlinsPower();
}

// An unlock value below 1 keeps the pass locked at any power; with 50, power 49 is locked and 50
// is open.
bool TumlinPowerPassManager::IsUnlocked() const {
    return m_unlock >= 1 && Progress() >= m_unlock;
}

void TumlinPowerPassManager::SetPip(bool on) const {
    OnPipSet.Raise(on);
}

// The first configuration also ends at the first load more than three days after all its free rows were claimed,
// unless a bought gold row is left to claim.
void TumlinPowerPassManager::LoadGameFromSave() {
    if (isHaveError)
        return;
    complete_Config_1 = CampKeys::GetBool(SaveKey_CompletedConfig_1, false, kPowerKeysOldStore);
    if (!complete_Config_1 && CampKeys::HasKey(SaveKey_CompletedFree, kPowerKeysOldStore)) {
        // A time that doesn't parse triggers no reset. Claimed Monday 10:00, a load on Thursday at
        // 10:00 is too early, at 10:01 late enough.
        const std::optional<DateTime> claimed = DateTime::TryParseExact(
            CampKeys::GetString(SaveKey_CompletedFreeTime, "", kPowerKeysOldStore), kLocalTimeFormat);
        if (claimed && DateTime::Now() - *claimed > TimeSpan::FromDays(kSwitchDays))
            needReset = true;
    }
    LoadClaims();
    // Without a purchase, unclaimed gold rows don't hold back the switch.
    const bool goldLeft = isPay && !isGoldReceived.empty() && !std::ranges::all_of(isGoldReceived, std::identity());
    if (needReset && !goldLeft)
        SwitchToSecondConfig();
}

void TumlinPowerPassManager::SwitchToSecondConfig() {
    needReset = false;
    complete_Config_1 = true;
    // Must be stored before the configuration is read, because ChooseConfig takes the flag from
    // the save again.
    CampKeys::SetBool(SaveKey_CompletedConfig_1, true);
    ReadConfig();
    ClearClaims();
    SaveData();
}

// False also covers an ordinary successful claim, so it doesn't signal failure.
bool TumlinPowerPassManager::ReceiveGift(bool isFree, int index) {
    if (isHaveError || !SetClaimed(isFree, index))
        return false;
    if (!complete_Config_1) {
        const bool allFree = std::ranges::all_of(isFreeReceived, std::identity());
        // Keeps the first completion time, so later gold claims don't restart the wait.
        if (allFree && !CampKeys::HasKey(SaveKey_CompletedFree, kPowerKeysOldStore)) {
            CampKeys::SetBool(SaveKey_CompletedFree, true);
            CampKeys::SetString(SaveKey_CompletedFreeTime, DateTime::Now().ToString(kLocalTimeFormat));
        }
        if (allFree && std::ranges::all_of(isGoldReceived, std::identity())) {
            SwitchToSecondConfig();
            return true;
        }
    }
    SaveData();
    return false;
}

// Clears claims only; the completion flags and the current configuration stay.
void TumlinPowerPassManager::Reset() {
    if (isHaveError || !ConfigWasRead())
        return;
    ClearClaims();
    SaveData();
}

void TumlinPowerPassManager::TryOpenGift() {
    if (CampKeys::GetBool(SaveKey_PanelOpened, false, kPowerKeysOldStore))
        return;
    OpenGift(true);
    // Marked once queued, whether or not the panel has been shown yet.
    CampKeys::SetBool(SaveKey_PanelOpened, true);
    SaveSet::Request();
}

void TumlinPowerPassManager::OpenGift(bool isWait) {
    const auto record = MakeShared<UIPanelDataBase>(Consts::UIPanel_TumlinPowerPass, UIShowLayer::Popup, "default");
    if (isWait)
        UIManager::Instance()->AddToWaitShowList(record, UIShowLayer::Popup);
    else
        UIManager::Instance()->ShowUI(record);
}
