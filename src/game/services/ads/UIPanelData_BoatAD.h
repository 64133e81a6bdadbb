#pragma once

#include "game/ui/dialogs/ModalDialogDefinition.h"

struct GiftReward;

// TODO(ads): not built yet.

enum class BoatType { Boat, Bottle };

// The open record of the panel behind the ad boat and the ad bottles.
class UIPanelData_BoatAD : public ModalDialogDefinition {
public:
    UIPanelData_BoatAD(BoatType, const std::string& /*title*/, const GiftReward& /*normalReward*/,
                       const GiftReward& /*totalReward*/, Action<> /*finishCB*/, const std::string& /*para*/ = "")
        : ModalDialogDefinition("Kivo/UIPanel_BoatAD") {}
};
