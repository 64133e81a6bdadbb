#pragma once

// Where a panel is parented. Open records hold the name, not the number.
NAMED_ENUM(UIShowLayer, Background = 0, Normal = 1, Popup = 2, PopupNear = 3, Tip = 4, PopupFront = 5, MostTop = 6,
           UITutor = 7, Vgui_Normal = 8, Vgui_PopUp = 9);

// What an open request does to the panels already on the stack.
NAMED_ENUM(ShowUIType, AddFirst = 0, RemoveAll = 1, RefreshSame = 2, ReplaceFirst = 3);

NAMED_ENUM(UITweenSpeed, Immediate = 0, Normal = 1, Slow = 2, Custom = 3);

// What a close-all, ReplaceFirst or RefreshSame does with a popup: only an Eternal one stays in the scene.
NAMED_ENUM(UICycleType, Eternal = 0, Cycle = 1, Destory = 2);

NAMED_ENUM(UIBtnType, Green = 0, Green_Big = 1, Green_Small = 2, Blue = 3, Blue_Big = 4, Blue_Small = 5, Red = 6,
           Red_Big = 7, Red_Small = 8, Grey = 9, Grey_Big = 10, Grey_Small = 11, Gold = 12, Gold_Big = 13,
           Gold_Small = 14);

// What watching the ad of a dialog earns.
NAMED_ENUM(ADRewardType, None = 0, WaitForSet = 1, Energy = 2, SleeperTime = 3, LevelTime = 4, ReduceOpenChestCost = 5,
           Premium_1 = 6, Premium_2 = 7);
