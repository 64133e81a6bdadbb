/*
 * Keeps one counter per track of how many rows of the event's pass are paid. `Receive` pays the
 * rows between a counter and the level reached, then moves the counter up, so a second call with
 * the same level pays nothing more. `PaySuccess` switches the gold track on and lets `Receive`
 * catch up its rows. `Load` drops the counters when the saved map name or end time belongs to an
 * earlier occurrence, which is why `Receive` stamps both before it saves.
 */
#include "game/minigame/host/NewYearPassManager.h"

#include "game/economy/catalog/PremiumCurrencyPackDefinition.h"
#include "game/economy/rewards/RewardPackSystem.h"
#include "game/minigame/engine/ExtensionTool.h"
#include "game/minigame/engine/VorivKeys.h"
#include "game/minigame/host/VguiItemRecords.h"
#include "game/minigame/host/VorivTwoActivity.h"
#include "game/minigame/host/VorivTwoEnergy.h"
#include "game/presentation/audio/AudioManager.h"
#include "game/services/analytics/AnalyticsUtils.h"
#include "game/ui/framework/UIManager.h"

using namespace MiniGame::VorivTwo;

namespace {

// Half of what identifies an occurrence, the other half being its end time. Empty while no map is
// configured.
std::string CurrentLevelName() {
    const auto part = VorivTwoActivity::Instance()->activityPart1;
    return part && part->MapCfg ? part->MapCfg->levelName : std::string();
}

} // namespace

void NewYearPassManager::Load() {
    NowReceivedNormalCount = VorivKeys::GetInt(kKeyNormal, 0);
    NowReceivedGoldCount = VorivKeys::GetInt(kKeyGold, 0);
    IsPay = VorivKeys::GetBool(kKeyPay, false);
    LevelName = VorivKeys::GetString(kKeyLevelName, "");
    // An unreadable or absent date becomes the earliest one, so any later start counts as a new
    // occurrence.
    EndTime =
        ExtensionTool::TryParseSavedDate(VorivKeys::GetString(kKeyEndTime, "")).value_or(DateTimeOffset::MinValue());
    const auto activity = VorivTwoActivity::Instance();
    // Without an open event there is nothing to compare with, so the saved values stay as read.
    if (!activity->IsOpen() || !activity->activityPart1 || !activity->activityPart1->TaskConfig)
        return;
    // With a saved end on the 10th, a start on the 20th clears the counts and a start on the 5th
    // keeps them, if the map's name is the same.
    if (activity->activityPart1->TaskConfig->start > EndTime || CurrentLevelName() != LevelName)
        Clear();
}

void NewYearPassManager::Save() const {
    VorivKeys::SetInt(kKeyNormal, NowReceivedNormalCount);
    VorivKeys::SetInt(kKeyGold, NowReceivedGoldCount);
    VorivKeys::SetBool(kKeyPay, IsPay);
    VorivKeys::SetString(kKeyLevelName, LevelName);
    VorivKeys::SetString(kKeyEndTime, ExtensionTool::SavedDateText(EndTime));
}

void NewYearPassManager::Receive(int level, Action<> finishCB) {
    const auto activity = VorivTwoActivity::Instance();
    VorivController* controller = nullptr;
    if (VorivTwoBoardView* board = VorivTwoActivity::FindOpenBoard()) {
        controller = board->Controller();
        board->HoldRefresh(true);
    }
    std::vector<RewardPackItem> garden;
    std::vector<GiftReward> shown;
    const std::string levelName = CurrentLevelName();
    // Sorts one reward by its target and notes it for the rewards panel. Garden rewards are only
    // collected here and given in one go further down, while the "mergetwo" ones are paid at once.
    // An empty name marks an unused place in a row.
    const auto handle = [&](const std::string& name, int num, const std::string& target) {
        if (name.empty())
            return;
        shown.push_back({name, num});
        if (target == "garden") {
            garden.emplace_back(name, num, "", "");
        } else if (target == "mergetwo") {
            // Energy is a currency with its own store, so it goes there and not among the board's
            // items.
            if (name == VorivTwoEnergy::kCurrencyName)
                VorivTwoEnergy::Grant(num, "default");
            else
                activity->AddReward(levelName, VorivRewardItem(name, num, ""), true, controller);
        }
    };
    const auto config = activity->activityEventConfig1;
    const std::vector<EventConfig1Reward> noRows;
    const std::vector<EventConfig1Reward>& rows =
        config && config->bpConfig ? config->bpConfig->rewardPackItems : noRows;
    // Levels beyond the configured rows pay nothing.
    const auto row = [&](int index) { return index < static_cast<int>(rows.size()) ? &rows[index] : nullptr; };
    // The gold counter lags behind while the track is unpaid. With 4 free rows paid and none in
    // gold, buying calls `Receive(4)`: this loop pays gold rows 0 to 3, and the free loop below
    // has nothing left to do.
    if (IsPay && NowReceivedGoldCount < level) {
        for (int i = NowReceivedGoldCount; i < level; ++i) {
            if (const EventConfig1Reward* reward = row(i)) {
                handle(reward->goldItemName, reward->goldItemNum, reward->goldItemTarget);
                handle(reward->goldItem2Name, reward->goldItem2Num, reward->goldItem2Target);
            }
        }
        NowReceivedGoldCount = level;
    }
    if (NowReceivedNormalCount < level) {
        for (int i = NowReceivedNormalCount; i < level; ++i) {
            if (const EventConfig1Reward* reward = row(i)) {
                handle(reward->normalItem1Name, reward->normalItem1Num, reward->normalItem1Target);
                handle(reward->normalItem2Name, reward->normalItem2Num, reward->normalItem2Target);
            }
        }
        NowReceivedNormalCount = level;
    }
    if (!garden.empty()) {
        RewardPackSystem::Instance()->GiveReward(garden, false, ShowUIType::AddFirst, "");
        AudioManager::Play(AudioClip("SFX_VictoryChest_TapCollect"), 1);
    }
    // What was paid shows over the board only: a level finished as the board was left pays all the same, where the
    // board's panel of its rewards came up over the loading screen and then the camp, under the camp's HUD.
    const VorivTwoBoardView* board = VorivTwoActivity::FindOpenBoard();
    if (!shown.empty() && board && board->OnBoard())
        UIManager::Instance()->ShowUI(MakeShared<UIPanelData_RewardsPanel_Vgui>(shown, std::move(finishCB)));
    UIManager::Instance()->HideUI(kPanelKey);
    // Gems paid by a row show on the open board at once.
    if (VorivTwoBoardView* open = VorivTwoActivity::FindOpenBoard())
        open->RefreshGems();
    // Stamps the occurrence that these counts belong to, for the check in `Load`.
    if (activity->activityPart1 && activity->activityPart1->TaskData)
        EndTime = activity->activityPart1->TaskData->endTime;
    LevelName = levelName;
    Save();
    activity->SaveAllData(true);
}

void NewYearPassManager::PaySuccess(const Shared<PremiumCurrencyPackDefinition>& definition) {
    // A purchase delivered again changes nothing.
    if (IsPay)
        return;
    // Must be set before `Receive`, which skips the gold rows otherwise. `Receive` also saves the
    // flag, even when no row is due yet.
    IsPay = true;
    Receive(NowReceivedNormalCount);
    const auto activity = VorivTwoActivity::Instance();
    if (definition && activity->activityPart1 && activity->activityPart1->MapData)
        Oxa::Analytics::AnalyticsUtils::TrackActivityEvent(CurrentLevelName(), "bp", definition->Cost, true);
    if (Ref<Oxa::UI::UIBase> panel; UIManager::Instance()->TryGetUI(kPanelKey, panel))
        OnPaid.Raise();
}

// Goes back to what the keys hold: `Load` reads every field that `Clear` resets, so saved progress
// survives unless the occurrence is new.
void NewYearPassManager::ReloadAction() {
    Clear();
    Load();
}

// Resets the values in memory only. The saved keys keep the old ones until `Save`, and the
// occurrence's name and end time are left alone.
void NewYearPassManager::Clear() {
    IsPay = false;
    NowReceivedNormalCount = 0;
    NowReceivedGoldCount = 0;
}
