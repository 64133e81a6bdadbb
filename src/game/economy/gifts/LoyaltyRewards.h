#pragma once

#include "game/core/patterns/Singleton.h"

// TODO(loyalty-rewards): not built yet.
