#pragma once

#include "game/social/league/LeagueSystem.h"

// One row of the chest tab's ranking: a member and its points in the shown week.
struct LeagueChestMemberData {
    Shared<LeagueMemberData> leagueMemberData;
    int chestPoint = 0;
};

// What the chest tab of the league window shows of a week: the player's own picture or the reached level's chest on
// the left, the next level's chest on the right (locked until the player has earned enough), the bar towards the next
// level, or in its place the collect button once every level is reached or the week has ended.
struct LeagueChestTabView {
    // False: the week is not open (or its record is missing), and the tab shows only that the chest is to come.
    bool open = false;
    // The level reached, at most the last index of the thresholds.
    int nowIndex = 0;
    bool maxed = false;
    bool unlocked = false;

    bool showAvatar = false;
    bool showLeftIcon = false;
    bool showLeftCom = false;
    bool showRightIcon = true;
    bool showRightLock = false;
    bool showSlider = false;
    bool showMax = false;
    bool showClock = false;
    // Texts that stay empty when false: "Script/StarterPack_TimeLeft" and the countdown to the week's end.
    bool showTimeLeft = false;
    bool showCountdown = false;

    // Reward objects shown in the two icons.
    std::string leftIcon;
    std::string rightIcon;
    float rightIconAlpha = 1;
    // The numbers put into "Salon/Cheat/level"; 0 is no level text.
    int leftLevel = 0;
    int rightLevel = 0;
    // "Salon/Cheat/Unlock" is followed by this threshold when it is above 0.
    int unlockThreshold = 0;

    // The button and its tip under the full chest.
    bool buttonGreen = false;
    std::string buttonTerm;
    std::string tipTerm;

    float slider = 0;
    int progress = 0;
    int progressTarget = 0;

    // The week the tab shows is last week's while it waits to be collected, the current one otherwise.
    static LeagueChestTabView Of(LeagueWeeklyChestState state, const LeagueWeeklyChestData* week,
                                 bool hasChestToCollect);
};
