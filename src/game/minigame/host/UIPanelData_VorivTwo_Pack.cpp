/*
 * Fills the record that opens the pack panel, handing the panel's key and layer to the base; a
 * null `board` leaves `controller` an empty Ref.
 */
#include "game/minigame/host/UIPanelData_VorivTwo_Pack.h"

#include "game/minigame/engine/VorivController.h"

using MiniGame::VorivTwo::VorivController;

UIPanelData_VorivTwo_Pack::UIPanelData_VorivTwo_Pack(VorivController* board, Shared<PackConfig> pack, UIShowLayer layer,
                                                     const std::string& uniqueID)
    : UIPanelDataBase("Vgui/UIPanel_VorivTwo_Pack", layer, uniqueID),
      controller(board ? Ref<VorivController>(board) : Ref<VorivController>()),
      packConfig(std::move(pack)) {}
