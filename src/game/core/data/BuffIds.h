#pragma once

// The kinds of buff and how long one holds. Saves store them by name, so names never change.
NAMED_ENUM(BuffImproveID, None = 0, Dragon_Build_Speed = 1, Dragon_Move_Speed = 2, Dragon_Collection_Speed = 3,
           Dragon_Reduce_Sleep_Time = 4, Dragon_Energe_Recovery = 5, Dragon_Storage_Capacity = 6);
NAMED_ENUM(BuffTimeTypeID, None = 0, Forever = 1, TimeEnd = 2, NumberOfTimes = 3);

// The source of a buff that the battle pass grants, which is also the source of a record that names none.
inline constexpr const char* kBuffSourceBattlePass = "battlePass";
