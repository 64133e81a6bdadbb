#pragma once

#include "game/ui/dialogs/ModalDialogDefinition.h"

// Opens the level map, at a level or where the player stands.
class ModalChooseLevelDefinition : public ModalDialogDefinition {
public:
    ModalChooseLevelDefinition(bool showAssignLevel, std::string showLevelID, bool isNeedPlayChooseLevelBtnTween,
                               bool isShowUseTween = true, bool isHideUseTween = true);

    bool showAssignLevel; // scroll to showLevelID
    std::string showLevelID;
    bool isNeedPlayChooseLevelBtnTween; // play the progress made in the last level
    bool isShowUseTween;
    bool isHideUseTween;
};
