#pragma once

// Where a world object is in its life on the board.
NAMED_ENUM(MatchStateID, Idle, BeingCarried, SwoopingToCell, SwoopingToOffGridLocation, PostSwoopStillSelected,
           ReservedForMatch, ReservedForMatchRecheck, ReservedByEnemy, Matching, FlyingToUI, Dying, Death, Icon,
           Keyhole, DrawOnly, ExChange, Sorting, ForSaveData);

// Why an object left the world.
NAMED_ENUM(DeathReasonID, None, LifeTimedOut, HarvestedAway, MasterMatched, SlaveMatched, ReachedTarget, Tapped,
           Replaced, SoldOrTrashed, PurposeFulfilled, UnSummoned, CheatUsed, Sold, NoHPLeft, LootOrbExchange, Error,
           TumlinsTree, SeasonIsland, ChestOpen, FogChestTimeOut);

// How a gain of creature power is announced.
NAMED_ENUM(DragonPowerHeadlineStyleID, SpecificToEveryDragon, OverallDelta);

// Whether a creature chose its work itself or the player sent it.
NAMED_ENUM(AutonomyLevelID, Autonomous, UserDirected);

// Where world sprites shown in a panel are drawn relative to its widgets.
NAMED_ENUM(RenderQueueModifierID, FRONT, BACK, CustomAdd, CustomQueue);

// What becomes of the sorting orders of sprites that move to another sorting layer.
NAMED_ENUM(SortOrderTransferTypeID, LeaveAlone, RemapTo1AsMinimum, CollapseToZ, CollapseToNegativeZ);
