/*
 * Grants rewards by splitting each list in two: currencies go straight to the credit step, and
 * everything else is queued under the level it is meant for. A grant then empties the queue of the
 * level in play, so a reward for this level comes out in the same call while one for another level
 * stays stored. The queues live in packDict, which is filled from the key-value store when a level
 * is first asked for and written back after a change.
 */
#include "game/economy/rewards/RewardPackSystem.h"

#include "game/core/data/GiftReward.h"
#include "game/core/play/PlayState.h"
#include "game/core/wiring/NeededAnswers.h"
#include "game/economy/rewards/RewardItem.h"
#include "game/persistence/service/CampKeys.h"
#include "game/persistence/stores/MMUtils.h"
#include "game/presentation/audio/AudioManager.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/helpers/UIGlobal.h"
#include "game/ui/rewards/UIPanelData_RewardsPanel.h"

void RewardPackSystem::GiveReward(const std::vector<RewardPackItem>& rewards, bool showRewardsPanel,
                                  ShowUIType showUIType, const std::string& tip, bool isLockCamera, Action<> callback,
                                  bool) {
    GiveReward(0, rewards, showRewardsPanel, showUIType, tip, isLockCamera, std::move(callback));
}

void RewardPackSystem::GiveReward(const RewardPackItem& reward, bool showRewardsPanel, const std::string& tip,
                                  bool isLockCamera) {
    GiveReward(std::vector{reward}, showRewardsPanel, ShowUIType::AddFirst, tip, isLockCamera);
}

void RewardPackSystem::GiveReward(int spiltNum, const std::vector<RewardPackItem>& rewards, bool showRewardsPanel,
                                  ShowUIType, const std::string& tip, bool isLockCamera, Action<> callback) {
    // An empty list ends the call here: the level's queue is not tried, no panel opens and the
    // callback is not run.
    if (rewards.empty())
        return;
    // AddRewardPackItem runs first, as an argument, so the other rewards are queued and saved
    // before the currencies are credited. The next call relies on this to find them in the queue.
    GiveRewardDirectly(tip, AddRewardPackItem(rewards), isLockCamera);
    TryGiveRewardInCurrentScene(tip, isLockCamera);
    // The callback travels with the panel, so a grant without the panel never runs it.
    if (!showRewardsPanel)
        return;
    AudioManager::Play(AudioManager::SFX_VictoryChest_TapCollect);
    const auto gifts =
        Lists::Select(rewards, [](const RewardPackItem& item) { return GiftReward{item.Name, item.Num}; });
    UIManager::Instance()->ShowUI(
        MakeShared<UIPanelData_RewardsPanel>(spiltNum, 0, gifts, UIShowLayer::MostTop, "", std::move(callback)));
}

void RewardPackSystem::TryGiveRewardInCurrentScene(const std::string& tip, bool isLockCamera) {
    if (!PlayState::InAHomeArea() && !PlayState::InAnEventArea() && !PlayState::InAwayLevel())
        return;
    const std::string levelID = PlayState::CurrentLevelID();
    std::vector<RewardPackItem>& queue = TryLoadRewardDataInLevel(levelID);
    if (queue.empty())
        return;
    // Works on a copy, since giving raises events and opens panels that may queue more rewards for
    // this level meanwhile.
    const auto due = queue;
    const auto refused = GiveRewardDirectly(tip, due, isLockCamera);
    // Removes only as many as were copied. With 3 due and 1 added during the giving, the queue
    // holds 4, loses the first 3 and keeps the new one. Refused rewards then join the back and are
    // tried again on a later call.
    queue.erase(queue.begin(), queue.begin() + std::min(due.size(), queue.size()));
    Lists::AddRange(queue, refused);
    SaveRewardData_Level(levelID);
}

std::vector<RewardPackItem>& RewardPackSystem::TryLoadRewardDataInLevel(const std::string& levelID) {
    // The store is read once for each level; after that packDict holds the current state.
    // References into a std::map survive the insertion of other levels, which lets a caller keep
    // its queue while others load.
    if (!packDict.contains(levelID))
        packDict[levelID] = RewardPackItem::StringToList(
            CampKeys::GetString(SaveKey_RewardPack + levelID, "", CampKeys::From::KeyValueStore));
    return packDict[levelID];
}

void RewardPackSystem::SaveRewardData_Level(const std::string& levelID) {
    // An emptied queue removes its key rather than storing an empty list.
    if (const auto& queue = packDict[levelID]; queue.empty())
        CampKeys::DeleteKey(SaveKey_RewardPack + levelID);
    else
        CampKeys::SetString(SaveKey_RewardPack + levelID, RewardPackItem::ListToString(queue));
}

std::vector<RewardPackItem> RewardPackSystem::AddRewardPackItem(const std::vector<RewardPackItem>& list) {
    std::vector<RewardPackItem> currencies;
    // Collects the levels touched, so that five rewards for two levels cause two writes and not
    // five.
    OrderedSet<std::string> levels;
    for (RewardPackItem item : list) {
        // Must run before TargetLevelID is used as the queue's key. It works on the loop's own
        // copy, so the caller's list stays as it was.
        item.FixTargetLevelID();
        if (item.IsCurrency()) {
            currencies.push_back(item);
        } else {
            TryLoadRewardDataInLevel(item.TargetLevelID).push_back(item);
            levels.Add(item.TargetLevelID);
        }
    }
    for (const std::string& levelID : levels)
        SaveRewardData_Level(levelID);
    return currencies;
}

std::vector<RewardPackItem> RewardPackSystem::GiveRewardDirectly(const std::string& tipName,
                                                                 const std::vector<RewardPackItem>& rewardList,
                                                                 bool isLockCamera) {
    std::vector<RewardPackItem> refused;
    std::vector<GiftReward> objects;
    for (const RewardPackItem& item : rewardList) {
        switch (const RewardNameType type = UIGlobal::JustifyRewardType(item.Name)) {
        case RewardNameType::Prefab: objects.push_back({item.Name, item.Num}); break;
        case RewardNameType::Puzzle_pieces:
            // Pieces are refused when no handler is set or when the handler takes none; the event
            // is raised only for pieces that were added.
            if (!AddJigsawPieces || !AddJigsawPieces(item.Num))
                refused.push_back(item);
            else
                OnJigsawPiecesAdded.Raise();
            break;
        case RewardNameType::CollectCardPackage:
            if (RewardItem::CardPackPanel)
                UIManager::Instance()->OpenUIPanel(RewardItem::CardPackPanel(item.Name, item.Num),
                                                   UIShowLayer::PopupFront);
            break;
        default: UIGlobal::TryCreditCurrency(type, item.Num, item.Source); break;
        }
    }
    UIGlobal::GiveRewardDirectly(tipName, objects, isLockCamera);
    return refused;
}

// Registers a start-up check that AddJigsawPieces has been supplied, as without it every jigsaw
// reward would be refused.
AT_START_UP(NeededAnswers::Need("jigsaw pieces of a reward",
                                [] { return RewardPackSystem::AddJigsawPieces != nullptr; }));
