/*
 * Carries the options for opening the level map and gives the base definition the panel to show.
 */
#include "game/level/map/ModalChooseLevelDefinition.h"

#include "game/core/config/Consts.h"

// Inside each initializer's parentheses the name means the parameter, so the move empties the
// argument and not the member.
ModalChooseLevelDefinition::ModalChooseLevelDefinition(bool showAssignLevel, std::string showLevelID,
                                                       bool isNeedPlayChooseLevelBtnTween, bool isShowUseTween,
                                                       bool isHideUseTween)
    : ModalDialogDefinition(Consts::UIPanel_ChooseLevel),
      showAssignLevel(showAssignLevel),
      showLevelID(std::move(showLevelID)),
      isNeedPlayChooseLevelBtnTween(isNeedPlayChooseLevelBtnTween),
      isShowUseTween(isShowUseTween),
      isHideUseTween(isHideUseTween) {}
