#include "game/world/fog/UIPanelData_OpenMysteriousCloud.h"

UIPanelData_OpenMysteriousCloud::UIPanelData_OpenMysteriousCloud(bool canUseDiamondUnlock, int cost, Action<> callback,
                                                                 std::string title, std::string content)
    : ModalDialogDefinition("Kivo/UIPanel_OpenMysteriousCloud"),
      canUseDiamondUnlock(canUseDiamondUnlock),
      cost(cost),
      openMysteriousCloudCB(std::move(callback)),
      title(std::move(title)),
      content(std::move(content)) {}
