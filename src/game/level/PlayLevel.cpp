/*
 * Asks the registered reader anew on every call, so no level is cached here.
 */
#include "game/level/PlayLevel.h"

#include "game/level/Level.h"

Shared<Level> PlayLevel::ActiveLevel() {
    return s_reader ? s_reader() : nullptr;
}

Shared<LevelData> PlayLevel::CurrentLevelData() {
    const Shared<Level> level = ActiveLevel();
    return level ? level->Data : nullptr;
}
