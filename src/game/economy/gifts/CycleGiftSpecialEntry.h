#pragma once

// The special cycle gift's glue lives beside the other one's.
#include "game/economy/gifts/CycleGiftConfig.h"
