#pragma once

// The families that an object type can belong to. Tables name them by these member names.
NAMED_ENUM(CategoryID, NONE, ANY, Test, AlreadyHasWinParticles, Bushes, Coins, CoinStorage, Chest_Red, Chest_Nature,
           Chest_Crystal, Chest_Purple, Chest_SuperNest, Chest_MegaNest, Chest_ValueTest, Clouds, DeadPlants, DeadTrees,
           DemonGates, Dragons, DragonPortals, DragonTrees, Ducks, Eggs, EggsFragment, EggBankDropPremium,
           EggBankDropRare, EggChests, Fruit, FruitTrees, FloatingLifeOrbs, Grass, HealingStatues,
           HideLootInfoButtonInBuyConf, LifeFlowers, LifeFlowerSeeds, LifeParticles, LifeTrees, LifelessRocks, LifeOrbs,
           LivingStones, Lvl1Dragons, Lvl2Dragons, Lvl3Dragons, Lvl4Dragons, Lvl7Dragons, Lvl8Dragons, Lvl9Dragons,
           Lvl10Dragons, LootOrbs, MonsterHouse, MonsterIdol, Mountains, Mushrooms, MushroomCaps, MysteryEggs, Nests,
           NestVaults, NormalFallenStars, NotInEvents, PetrifiedZarorods, PrismFlowers, Riches, Seeds, StarterBundle_1,
           StoneBricks, StoneStorage, TapOnDeadDrop, TimedChests, TimedChestShort, TimedChestMedium, TimedChestLong,
           Totems, TreasureChests, MoonChests, GoldChests, DangerousChests, OccultChests, SpectralChests, Wonders, Wood,
           Zarorods, ZarorodCaves, ZarorodSpawner, AlarmBonuses, ForgottenFlowers, AncientObjects, DropTest,
           Voriv_LockedT1_A, Voriv_LockedT1_B, Voriv_LockedT1_C, Voriv_LockedT1_D, Voriv_LockedT2_A, Voriv_LockedT2_B,
           Voriv_LockedT2_C, Voriv_LockedT2_D, Voriv_LockedT3_A, Voriv_LockedT3_B, Voriv_LockedT3_C, Voriv_LockedT3_D,
           Voriv_LockedT4_A, Voriv_LockedT4_B, Voriv_LockedT4_C, Voriv_LockedT4_D, EggsandDragons, Voriv_Bones,
           Chest_UltraNest, TumlinEnergy, Chest_Spring, Chest_Summer, Chest_Fall, Chest_Winter, Spring, Summer, Fall,
           Winter, LimitCard_Organize, LimitCard_Voriv);
