#pragma once

// Where a world object is in its life on the board.
NAMED_ENUM(MatchStateID, Idle, BeingCarried, SwoopingToCell, SwoopingToOffGridLocation, PostSwoopStillSelected,
           ReservedForMatch, ReservedForMatchRecheck, ReservedByEnemy, Matching, FlyingToUI, Dying, Death, Icon,
           Keyhole, DrawOnly, ExChange, Sorting, ForSaveData);

// Why an object left the world.
NAMED_ENUM(DeathReasonID, None, LifeTimedOut, HarvestedAway, MasterMatched, SlaveMatched, ReachedTarget, Tapped,
           Replaced, SoldOrTrashed, PurposeFulfilled, UnSummoned, CheatUsed, Sold, NoHPLeft, LootOrbExchange, Error,
           TumlinsTree, SeasonIsland, ChestOpen, FogChestTimeOut);

// A Tumlin's role; RANDOM, when asked for, stands for any role.
NAMED_ENUM(MonsterTypeID, NONE = 0, RANDOM = 1, Normal = 2, Harvester = 3, Builder = 4, Zoomer = 5, Defender = 6,
           Worker = 7, Trophy = 8, Miner = 9, Attacker = 10, Matcher = 11, Bomber = 12, Alchemist = 13, Healer = 14,
           TreasureHunter = 15);

// How a gain of creature power is announced.
NAMED_ENUM(DragonPowerHeadlineStyleID, SpecificToEveryDragon, OverallDelta);

// Whether a creature chose its work itself or the player sent it.
NAMED_ENUM(AutonomyLevelID, Autonomous, UserDirected);

// Where world sprites shown in a panel are drawn relative to its widgets.
NAMED_ENUM(RenderQueueModifierID, FRONT, BACK, CustomAdd, CustomQueue);

// What becomes of the sorting orders of sprites that move to another sorting layer.
NAMED_ENUM(SortOrderTransferTypeID, LeaveAlone, RemapTo1AsMinimum, CollapseToZ, CollapseToNegativeZ);
