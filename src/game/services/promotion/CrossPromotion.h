#pragma once

#include "game/core/patterns/Singleton.h"
#include "game/ui/dialogs/ModalDialogDefinition.h"
#include "game/ui/framework/UIEnums.h"

// TODO(promotion): not built yet.
