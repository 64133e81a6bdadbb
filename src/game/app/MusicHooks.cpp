/*
 * Installs two answers for the music, both worked out afresh whenever they are asked.
 */
#include "game/app/MusicHooks.h"

#include "game/app/Game.h"
#include "game/creatures/behaviour/Monster.h"
#include "game/level/LevelData.h"
#include "game/presentation/audio/MusicManager.h"

void MusicHooks::Install() {
    MusicManager::CampCreaturesAwake = [] { return !Monster::ActiveMonsters.empty(); };
    MusicManager::LevelTrackIndex = [] {
        const Shared<LevelData> level = Game::CurrentLevelData();
        // Without level data the index is -1.
        return level ? level->MusicTrackIndex : -1;
    };
}
