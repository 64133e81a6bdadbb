#pragma once

// What the player can do; the objective type of every goal and task table names one.
NAMED_ENUM(GameActionTypeID, None = 0, Login = 1, Create = 2, Match = 3, Match5Plus = 4, Activate = 5,
           DieFromTimeout = 6, HealLandCell = 7, HarvestFrom = 8, DropDragonOn = 9, HealDeadLandWithMatch = 10,
           MatchOnDeadLand = 11, KillZarorods = 12, DestroyFromNoHP = 13, HaveHealedLand = 14, HealAllLand = 15,
           Have = 16, Score = 17, DragonPower = 18, PremiumLand = 19, CloudDungeon = 20, PremiumLand2 = 21,
           PremiumLand3 = 22, PremiumLand4 = 23, PremiumLand5 = 24, PinkCloudDungeon = 25, NewCreate = 26,
           CompleteDaily = 27, CompleteLevel = 28, WatchAD = 29, CoinSpend = 30, CurrencySpend = 31, SeasonIsland = 32,
           VisitOthers = 33, SellAnyItem = 34, OreSpend = 35, GiveGifts = 36, ShopShopping = 37, MatchDragon = 38,
           EnergySpend = 39, JoinEvent = 40, FollowFB = 41, Purchase = 42, LevelComplete = 43, BindAccount = 44,
           SharetoFB = 45, JoinSalon = 46, CompleteFarmPanel = 47, CompleteDivoShip = 48)
