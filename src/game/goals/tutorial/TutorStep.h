#pragma once

// The tutorials that the game starts by name. A member's name is its tutorial's name.
NAMED_ENUM(TutorStep, Tip_EvilFog = 0, Tome_DeadLand = 1, Tome_Essence = 2, Tip_TapCoin = 3, Tip_ItemStore = 4,
           Tome_TapEggNests = 5, Tip_DragonBook = 6, Tip_FallenStar = 7, Tip_AllAsleep = 8, SD_Quests = 9,
           SD_Rewards = 10, Tip_UnlockChest = 11, Tip_QuestGiver = 12, Tip_BabyHome = 13, Tip_BabySuit = 14,
           Tip_HomeLevelGoal = 15, SD_BabyWelcome = 16, SD_DragonEggs = 17, SD_MysteryIsland = 18, SD_VorivStep1 = 19,
           SD_VorivStep2 = 20, SD_TapBall = 21, SD_VorivStep3 = 22, Tip_DailyTask = 23, Tip_FreshMan = 24,
           Tip_NewBieEventTutor = 25, Tip_NewBieEventPass = 26);
