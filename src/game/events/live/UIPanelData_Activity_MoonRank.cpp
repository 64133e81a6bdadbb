/*
 * Gives the dialog base its panel path and layer, and moves the arguments into the fields, so a
 * caller that passes temporaries copies no list.
 */
#include "game/events/live/UIPanelData_Activity_MoonRank.h"

UIPanelData_Activity_MoonRank::UIPanelData_Activity_MoonRank(std::string resourceId,
                                                             std::vector<Activity_Rank_PlayerData> players,
                                                             std::vector<Activity_Rank_Reward> rewards)
    : ModalDialogDefinition("Kivo/UIPanel_Activity_MoonRank", UIShowLayer::PopupNear),
      event_resource_id(std::move(resourceId)),
      rank_PlayerDataList(std::move(players)),
      rank_RewardList(std::move(rewards)) {}
