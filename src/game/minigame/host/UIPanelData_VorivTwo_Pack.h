/*
 * Carries the offered pack and the board's controller to the panel that shows them, on the pop-up
 * layer unless told otherwise.
 */
#pragma once

#include "game/minigame/host/VorivTwoActivityConfig.h"
#include "game/ui/framework/UIEnums.h"
#include "game/ui/framework/UIPanelDataBase.h"

namespace MiniGame::VorivTwo {
class VorivController;
}

// Opens the pack on offer.
struct UIPanelData_VorivTwo_Pack : UIPanelDataBase {
    UIPanelData_VorivTwo_Pack(MiniGame::VorivTwo::VorivController* board, Shared<PackConfig> pack,
                              UIShowLayer layer = UIShowLayer::Vgui_PopUp, const std::string& uniqueID = "default");

    // Empty when the record was made without a board.
    Ref<MiniGame::VorivTwo::VorivController> controller;
    Shared<PackConfig> packConfig;
};
