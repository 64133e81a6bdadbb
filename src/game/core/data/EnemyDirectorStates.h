/*
 * Names the phases of enemy spawning and of onslaught waves.
 */
#pragma once

NAMED_ENUM(EnemyDirectorSpawnStateID, LeadInToSpawnZone = 0, InSpawnZone = 1, FinishedNormalSpawns = 2);
NAMED_ENUM(OnslaughtStateID, NoOnslaughts = 0, BetweenWaves = 1, Wave = 2);
