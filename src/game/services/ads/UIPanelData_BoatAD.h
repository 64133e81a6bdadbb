#pragma once

#include "game/core/data/RewardLine.h"
#include "game/ui/dialogs/ModalDialogDefinition.h"

enum class BoatType { Boat, Bottle };

// The open record of the panel behind the ad boat and the ad bottles.
class UIPanelData_BoatAD : public ModalDialogDefinition {
public:
    using Rewards = std::vector<RewardLine>;

    UIPanelData_BoatAD(std::string title, BoatType type, Rewards perWatch, Rewards bonus, Action<> watched,
                       std::string bottle = "")
        : ModalDialogDefinition("Kivo/UIPanel_BoatAD"),
          titleStr(std::move(title)),
          boatType(type),
          normalReward(std::move(perWatch)),
          totalReward(std::move(bonus)),
          finishCB(std::move(watched)),
          para(std::move(bottle)) {}

    std::string titleStr;
    BoatType boatType;
    Rewards normalReward; // paid for each watch; the first three are shown
    Rewards totalReward;  // paid once the progress is full; the first is shown
    Action<> finishCB;    // runs after each watch, before the reward
    std::string para;     // the caller's tag of the bottle
};
