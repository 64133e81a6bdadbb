/*
 * Works out what the weekly chest tab shows from the week's state and points, without touching any
 * widget. LeagueChestTabView::Of returns a closed view when there is nothing to show; otherwise it
 * picks icons, levels and texts by whether the chests are finished, waiting or still filling, and
 * computes the slider last.
 */
#include "game/social/league/panels/LeagueChestTabView.h"

namespace {

// Holds the index within the list, as there may be fewer rewards than levels: with 3 rewards,
// index 5 gives the third. An empty list gives an empty name.
std::string RewardAt(const LeagueWeeklyChestData& week, int index) {
    const auto& rewards = week.ChestLevelsRewardConfig;
    if (rewards.empty())
        return {};
    return rewards[std::clamp(index, 0, static_cast<int>(rewards.size()) - 1)].Name;
}

} // namespace

LeagueChestTabView LeagueChestTabView::Of(LeagueWeeklyChestState state, const LeagueWeeklyChestData* week,
                                          bool hasChestToCollect) {
    using State = LeagueWeeklyChestState;
    LeagueChestTabView view;
    const bool shownState =
        state == State::NotOpen_ChangeLeague || state == State::WaitForCollect || state == State::InProgress;
    // The empty check also guards the front() and index reads below.
    if (!shownState || !week || week->ChestLevelPointsConfig.empty())
        return view;
    view.open = true;
    const std::vector<int>& thresholds = week->ChestLevelPointsConfig;
    const int last = static_cast<int>(thresholds.size()) - 1;
    const auto walk = LeagueChestLevelWalk::Of(thresholds, week->WeeklyChestPoints_LeagueTotal);
    view.nowIndex = walk.level;
    // With 3 thresholds last is 2, so a walk that ends at level 3 has passed them all. The index
    // is then pulled back to 2, because it is used to read thresholds further down.
    view.maxed = walk.level > last;
    if (view.maxed)
        view.nowIndex = last;
    view.unlocked = week->IsUnlockLeagueWeeklyChest();
    const bool waiting = state == State::WaitForCollect;

    if (view.maxed || waiting) {
        view.showLeftIcon = true;
        view.showMax = true;
        if (view.unlocked) {
            // While waiting below the top, the chest earned is the one before the current index:
            // at nowIndex 2 that is reward 1, shown as level 2, since levels count from 1.
            view.leftIcon = RewardAt(*week, view.maxed ? last : std::max(view.nowIndex - 1, 0));
            // Nothing is left to come: the right side holds the collect button alone.
            view.showRightIcon = false;
            if (waiting) {
                view.buttonGreen = hasChestToCollect;
                view.buttonTerm = hasChestToCollect ? "Dialogs/Messaging_Claim" : "TaskResult/Received";
                view.tipTerm = hasChestToCollect ? "Salon/Cheat/GetChest" : "Dialogs/Friend_Gift_Collected";
            } else {
                view.showClock = true;
                view.showTimeLeft = true;
                view.showCountdown = true;
                view.buttonTerm = "Dialogs/Chest_Room_Locked";
                view.tipTerm = "Salon/Cheat/Tips1";
            }
            view.leftLevel = view.maxed ? last + 1 : view.nowIndex;
        } else {
            // Without the unlock the player sees the first chest as locked, so the left icon and
            // the max mark set above are taken back.
            view.showAvatar = true;
            view.showLeftIcon = false;
            view.showSlider = true;
            view.showMax = false;
            view.showRightLock = true;
            view.rightIcon = RewardAt(*week, 0);
            view.unlockThreshold = thresholds.front();
            view.buttonTerm = "Dialogs/Chest_Room_Locked";
            view.tipTerm = "SceneUI/DragonBookUI/GetWayByLevel";
            // The time left matters only while the week still runs, not once it waits for
            // collection.
            view.showClock = !waiting;
            view.showTimeLeft = !waiting;
            view.showCountdown = !waiting;
            view.rightLevel = 1;
        }
    } else {
        view.showTimeLeft = true;
        view.showSlider = true;
        view.showClock = true;
        view.showCountdown = true;
        // Left is the last finished chest, right the next one. At nowIndex 2 these are rewards 1
        // and 2, and the right one is labelled level 3. Before that point the first chest stands
        // alone on the right, dimmed and with a lock.
        if (view.unlocked && view.nowIndex > 0) {
            view.showLeftCom = true;
            view.rightIcon = RewardAt(*week, view.nowIndex);
            view.rightLevel = view.nowIndex + 1;
            view.showLeftIcon = true;
            view.leftIcon = RewardAt(*week, view.nowIndex - 1);
        } else {
            view.rightIcon = RewardAt(*week, 0);
            view.rightLevel = 1;
            view.unlockThreshold = thresholds.front();
            view.showRightLock = true;
            view.showAvatar = true;
            view.rightIconAlpha = 0.7f;
        }
    }

    // Once the player's own points reach the unlock, the slider follows the club within its
    // current level. Until then it shows the player's own points against the first threshold.
    if (week->IsInitSuccess && week->WeeklyChestPoints_Myself >= LeagueWeeklyChestData::kPointsToUnlock) {
        view.progress = walk.remaining;
        view.progressTarget = thresholds[view.nowIndex];
    } else {
        view.progress = week->WeeklyChestPoints_Myself;
        view.progressTarget = thresholds.front();
    }
    // The cast keeps the fraction: 30 of 120 gives 0.25, where whole numbers would give 0. A
    // target of 0 leaves the slider empty instead of dividing by it.
    view.slider = view.progressTarget > 0 ? static_cast<float>(view.progress) / view.progressTarget : 0;
    return view;
}
