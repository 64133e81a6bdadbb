/*
 * Carries an event's resource id, players and rewards to the rank dialog as values of its own, so
 * the caller's lists may change afterwards.
 */
#pragma once

#include "game/events/live/ActivityRankData.h"
#include "game/ui/dialogs/ModalDialogDefinition.h"

class UIPanelData_Activity_MoonRank : public ModalDialogDefinition {
public:
    UIPanelData_Activity_MoonRank(std::string resourceId, std::vector<Activity_Rank_PlayerData> players,
                                  std::vector<Activity_Rank_Reward> rewards);

    std::string event_resource_id;
    std::vector<Activity_Rank_PlayerData> rank_PlayerDataList;
    std::vector<Activity_Rank_Reward> rank_RewardList;
};
