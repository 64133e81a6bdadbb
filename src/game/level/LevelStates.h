/*
 * Names the steps that the end of a level goes through: the level's own state, then the sub-states
 * of winning, losing, resetting and tallying.
 */
#pragma once

NAMED_ENUM(LevelStateID, NONE = 0, Playing = 1, Complete = 2, Defeat = 3, Resetting = 4);
/* The win sequence steps from StarTally straight to PointsTally, so the numbers do not prove which
   step follows which; the transitions stand in Level's update methods. */
NAMED_ENUM(LevelCompleteStateID, NONE = 0, PauseBeforeHealDeadLand = 1, HealDeadLand = 2, BringDeadThingsToLife = 3,
           CreateLifeOnEmptyTiles = 4, UnSummon = 5, LevelWinBanner = 6, PauseBeforeLevelStatsScreen = 7, StarTally = 8,
           TimeTally = 9, PointsTally = 10, BringHomeMenu = 11, ReturnToWorldMap = 12);
NAMED_ENUM(LevelDefeatedStateID, NONE = 0, SummonOnslaught = 1, ShowDefeatHeadline = 2, CameraFade = 3,
           ReturnToWorldMap = 4);
NAMED_ENUM(StarTallyStateID, NONE = 0, Star1 = 1, Star2 = 2, Star3 = 3);
NAMED_ENUM(PointsTallyStateID, NONE = 0, PlayerScoreTickUp = 3, PlayerScoreQualityStamp = 4, NewHighScoreRecord = 5,
           WaitForContinueTap = 6);
NAMED_ENUM(ResettingStateID, NONE = 0, StartReset = 1, PauseBeforeExit = 2, ResetAndExit = 3);
NAMED_ENUM(WinStampTierID, NONE = 0, Good = 1, Great = 2, Epic = 3);
