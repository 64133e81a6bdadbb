#pragma once

#include "game/ui/dialogs/ModalDialogDefinition.h"

// Opens the offer to lift a keyed fog for gems, which calls back once the fog is paid for.
class UIPanelData_OpenMysteriousCloud : public ModalDialogDefinition {
public:
    UIPanelData_OpenMysteriousCloud(bool canUseDiamondUnlock, int cost, Action<> callback, std::string title,
                                    std::string content);

    bool canUseDiamondUnlock = false;
    int cost = 0;
    Action<> openMysteriousCloudCB;
    std::string title;
    std::string content;
};
