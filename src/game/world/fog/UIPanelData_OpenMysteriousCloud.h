#pragma once

#include "game/ui/dialogs/ModalDialogDefinition.h"

class Component_KeyObject;

// Opens the offer to lift a keyed fog for gems: the key whose fog the purchase lifts, and its price.
class UIPanelData_OpenMysteriousCloud : public ModalDialogDefinition {
public:
    UIPanelData_OpenMysteriousCloud(bool canUseDiamondUnlock, int cost, Ref<Component_KeyObject> key, std::string title,
                                    std::string content);

    bool canUseDiamondUnlock = false;
    int cost = 0;
    Ref<Component_KeyObject> key;
    std::string title;
    std::string content;
};
