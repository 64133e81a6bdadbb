/*
 * Ties the offer's data to the panel registered as "Kivo/UIPanel_OpenMysteriousCloud" and moves
 * the key and both texts into place, so the definition holds all that the panel shows.
 */
#include "game/world/fog/UIPanelData_OpenMysteriousCloud.h"

UIPanelData_OpenMysteriousCloud::UIPanelData_OpenMysteriousCloud(bool canUseDiamondUnlock, int cost,
                                                                 Ref<Component_KeyObject> key, std::string title,
                                                                 std::string content)
    : ModalDialogDefinition("Kivo/UIPanel_OpenMysteriousCloud"),
      canUseDiamondUnlock(canUseDiamondUnlock),
      cost(cost),
      key(std::move(key)),
      title(std::move(title)),
      content(std::move(content)) {}
