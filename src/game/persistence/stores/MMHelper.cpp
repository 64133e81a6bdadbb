#include "game/persistence/stores/MMHelper.h"

#include "game/core/data/UExt.h"
#include "game/core/debug/DebugSetting.h"
#include "game/core/logging/LogUtils.h"
#include "game/persistence/records/player/SaveData_PlayerData.h"
#include "game/persistence/service/SaveSet.h"
#include "game/persistence/stores/MMUtils.h"
#include "game/persistence/stores/StoreGate.h"
#include "game/ui/dialogs/CommonPopupRecords.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/text/ScriptLocalization.h"

namespace {

constexpr std::array kMirrorKeys{"play_base_emblems", "play_base_stone", "play_base_premium", "play_base_energy"};
constexpr const char* kMirrorStampKey = "play_base_set";
// The stamp of a mirror that is being written: no save of the set has it.
constexpr int64_t kNoSaveStamp = std::numeric_limits<int64_t>::min();
// A mirror and a record whose gems differ by more than this are worth a report.
constexpr int kSuspiciousGemGap = 2000;

} // namespace

MMHelper::BalanceMirror MMHelper::ReadBalanceMirror() {
    BalanceMirror mirror;
    for (size_t i = 0; i < mirror.size(); ++i) {
        if (MMUtils::HasKey(kMirrorKeys[i]))
            mirror[i] = MMUtils::GetInt(kMirrorKeys[i]);
    }
    return mirror;
}

std::vector<Action<>> MMHelper::BalanceMirrorSteps(const BalanceMirror& mirror, std::optional<int64_t> setStamp) {
    // The stamp is made one that no save has first, then the balances are written, then the stamp that they belong
    // to: a kill in between leaves a mirror that no start takes. A mirror without a stamp is trusted (one of an older
    // version), so it is never left without one on the way.
    std::optional<int64_t> finalStamp = setStamp;
    if (!setStamp && !(mirror == BalanceMirror()) && MMUtils::HasKey(kMirrorStampKey))
        finalStamp = MMUtils::GetLong(kMirrorStampKey);
    std::vector<Action<>> steps{[] { MMUtils::SetLong(kMirrorStampKey, kNoSaveStamp); }};
    for (size_t i = 0; i < mirror.size(); ++i) {
        const std::string key = kMirrorKeys[i];
        if (const std::optional<int> value = mirror[i])
            steps.push_back([key, value] { MMUtils::SetInt(key, *value); });
        else
            steps.push_back([key] { MMUtils::DeleteKey(key); });
    }
    if (finalStamp)
        steps.push_back([stamp = *finalStamp] { MMUtils::SetLong(kMirrorStampKey, stamp); });
    else
        steps.push_back([] { MMUtils::DeleteKey(kMirrorStampKey); });
    return steps;
}

void MMHelper::WriteBalanceMirror(const BalanceMirror& mirror, std::optional<int64_t> setStamp) {
    const StoreGate::BySet bySet("the balance mirror, which names the save of the set that it copies");
    try {
        // One commit where the store can; elsewhere the steps' order keeps a mirror cut short from being taken.
        const std::vector<Action<>> steps = BalanceMirrorSteps(mirror, setStamp);
        MMUtils::WriteTogether([&] {
            for (const Action<>& step : steps)
                step();
        });
    } catch (const std::exception& e) {
        LogUtils::LogErrorToSDK("VerifiySaveLocalData error!", e);
    }
}

void MMHelper::VerifiySaveLocalData(const Shared<SaveData_PlayerData>& data, int64_t setStamp) {
    if (data)
        WriteBalanceMirror({std::max(data->m_emblems, 0), std::max(data->m_stone, 0), std::max(data->m_premium, 0),
                            std::max(data->m_energy, 0)},
                           setStamp);
}

std::optional<int64_t> MMHelper::MirrorStamp() {
    if (!MMUtils::HasKey(kMirrorStampKey))
        return std::nullopt;
    const int64_t stamp = MMUtils::GetLong(kMirrorStampKey);
    return stamp == kNoSaveStamp ? std::nullopt : std::optional(stamp);
}

std::optional<MMHelper::BalanceMirror> MMHelper::MirrorOfTheSet() {
    if (SaveSet::Stamp() == 0 || !MMUtils::HasKey(kMirrorStampKey) ||
        MMUtils::GetLong(kMirrorStampKey) != SaveSet::Stamp())
        return std::nullopt;
    return ReadBalanceMirror();
}

void MMHelper::VerifiyInitFromData(const Shared<SaveData_PlayerData>& data) {
    if (!data)
        return;
    if (MMUtils::HasKey(kMirrorStampKey) && MMUtils::GetLong(kMirrorStampKey) != SaveSet::Stamp())
        return;
    try {
        const auto [emblems, stone, premium, energy] = ReadBalanceMirror();
        if (premium && std::abs(int64_t{*premium} - data->m_premium) > kSuspiciousGemGap)
            DebugSetting::LogError(Concat("VerifiyInitFromData Premium not equal,oldPremium:", data->m_premium,
                                          "  Currencies.Premium:", *premium));
        data->m_emblems = emblems.value_or(data->m_emblems);
        data->m_stone = stone.value_or(data->m_stone);
        data->m_premium = premium.value_or(data->m_premium);
        data->m_energy = energy.value_or(data->m_energy);
    } catch (const std::exception& e) {
        LogUtils::LogErrorToSDK("VerifiyInitFromData data == null!", e);
    }
}

bool MMHelper::IsTodayDailyFirstLevel() {
    const int64_t ticks = MMUtils::GetLong(Daily_First_Level_Time);
    return ticks <= 0 || !UExt::IsToday(DateTime(ticks));
}

void MMHelper::SetTodayDailyFirstTime() {
    MMUtils::SetLong(Daily_First_Level_Time, DateTime::Now().Ticks());
}

void MMHelper::BlockedAccount() {
    MMUtils::SetBool(Blocked_account_Off, true);
}

void MMHelper::UnBlockedAccount() {
    MMUtils::DeleteKey(Blocked_account_Off);
}

void MMHelper::BlockedLocalAccount() {
    OpenBlockAccountPanel();
    MMUtils::SetBool(Blocked_account_local_Off, true);
    DebugSetting::LogError("---------BlockedLocalAccount warning !");
}

void MMHelper::UnBlockedLocalAccount() {
    // Every check of an account that was never blocked ends here, and must not close what the player has open.
    const bool wasBlocked = IsBlockLocalAccount();
    MMUtils::DeleteKey(Blocked_account_local_Off);
    if (wasBlocked)
        UIManager::Instance()->HideAllUI();
}

bool MMHelper::IsBlockAccount() {
    return MMUtils::GetBool(Blocked_account_Off, IsBlockLocalAccount());
}

bool MMHelper::IsBlockLocalAccount() {
    return MMUtils::GetBool(Blocked_account_local_Off);
}

void MMHelper::CheckBlockLocalAccount() {
    if (IsBlockLocalAccount() && UIManager::Instance())
        OpenBlockAccountPanel();
}

void MMHelper::OpenBlockAccountPanel() {
    UIManager::Instance()->OpenUIPanel(MakeShared<UIPanelData_CommonPopupSmall>(
        ScriptLocalization::Get("TaskResult/DataError"), ScriptLocalization::Get("Dialogs/Account_Error")));
}

void MMSyncManager::Initialize() {
    MMUtils::CreateID(BRING_HOME_REWARD);
}
