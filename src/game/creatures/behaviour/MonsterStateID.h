/*
 * Numbers the activities that a creature can be engaged in.
 */
#pragma once

NAMED_ENUM(MonsterStateID, Idle = 0, Attack = 1, Harvest = 2, Build = 3, WorkOn = 4, DropItem = 5, Wander = 6,
           Sleep = 7, Relax = 8);
