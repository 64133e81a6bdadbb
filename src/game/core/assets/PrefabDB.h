/*
 * Maps template names to the names the asset loader holds, makes copies and keeps the fixed names
 * in one place. A name passes through GetPrefab, which follows renames, before it is copied;
 * InstantiatePrefabAt does both steps, while InstantiatePrefab takes its name as it stands.
 * Questions about definitions and icons go to a separate table of two functions, shared by the
 * whole program, which SetDefinitions has to fill first. The constants are plain strings that
 * nothing here checks against the loader, so a mistyped one shows up as an empty copy, not as a
 * build error.
 */
#pragma once

#include "game/core/collections/UberDictionary.h"
#include "game/core/data/CurrencyID.h"

// Turns template names into the names that the asset loader holds, places copies, and lists the fixed names.
class PrefabDB {
public:
    // The template's current name if the loader knows it, else the given one if it knows that, else the current name.
    static std::string GetPrefab(const std::string& prefabName);
    // Empty when there is no such template.
    static Ref<SceneObject> InstantiatePrefab(const std::string& prefab, Ref<SceneObject> parent = {});
    // A copy of the template of that name at a world position; empty when there is no such template.
    static Ref<SceneObject> InstantiatePrefabAt(const std::string& prefabName, Vec3 position);
    // Says yes to every name, the empty one included. Whether a template can be copied shows in
    // the result of InstantiatePrefab, and whether it has a definition in PrefabDefinitionExists.
    static bool PrefabExists(const std::string&) { return true; }
    // Asks the definition table, not the asset loader, first for the given name and then for its
    // current name. A template can therefore be loadable and still have no definition. While the
    // table is unset the answer is no for every name.
    static bool PrefabDefinitionExists(const std::string& prefabName);
    // The renderer lasts only until the end of the frame.
    static Ref<SpriteRenderer> GetSpriteRendererFromPrefab(const std::string& prefab);
    // The table of object definitions and their icons, which the world gives as the program starts. Without it no
    // template has a definition or an icon.
    struct Definitions {
        // A plain function pointer, so a lambda passed here may not capture; whatever table it
        // reads must be reachable without that. Null means that no name has a definition.
        bool (*has)(const std::string& prefabName);
        // Gets the name exactly as the caller of GetSpriteRendererFromPrefab gave it, without a
        // step through GetNewName, so a table keyed by current names needs a current name from the
        // caller. Null gives an empty renderer.
        Ref<SpriteRenderer> (*iconRenderer)(const std::string& prefabName);
    };
    // Replaces both functions together, so a call that fills in only one of them clears the other.
    // Passing Definitions{} goes back to having no table.
    static void SetDefinitions(const Definitions& definitions) { s_definitions = definitions; }
    static void DOG();
    // Both pointers are null before any start-up code runs, because this empty value needs no code
    // to set it. A SetDefinitions call from another file's start-up code is therefore not
    // overwritten later. The member is public since the start-up check in PrefabDB.cpp reads it
    // from outside the class.
    static inline Definitions s_definitions{};

    // The effect of a flying currency hitting its bar. Boosters and lives have none.
    static const UberDictionary<CurrencyID, std::string> s_currencyHitUIParticles;

    // Guidance and tutorial.
    static constexpr const char* kPrefabName_TomeTipWindow = "TomeTipContainer";
    static constexpr const char* kPrefabName_Tutorial_GoalStar = "Tutorial_GoalStar";
    static constexpr const char* kPrefabName_GoToCampIcon = "Tutorial_GoToCamp";
    // The "_Root" ending belongs to the name and no lookup here adds it: "TapArrow" and
    // "TapArrow_Root" are two different names to GetPrefab. Names without the ending, such as
    // "RedTarget" below, are also used as they stand.
    static constexpr const char* kPrefabName_TapArrow = "TapArrow_Root";
    static constexpr const char* kPrefabName_DoubleTapArrow = "DoubleTapArrow_Root";
    static constexpr const char* kPrefabName_SpeechBubbleWithDragon = "Icon_SpeechWithDragon";
    static constexpr const char* kPrefabName_ScreenshotSetCapture = "ScreenshotSetCapture";
    static constexpr const char* kPrefabName_BlueUseArrow = "BlueUseArrow_Root";
    static constexpr const char* kPrefabName_GreenArrowDown = "GreenDownArrow_Root";
    static constexpr const char* kPrefabName_DropTargetInfo = "DropTarget_Root";
    static constexpr const char* kPrefabName_GameObject_RedTarget = "RedTarget";

    // Daily quest.
    static constexpr const char* kPrefabName_DailyQuest_Ship = "Divo_Ship";
    static constexpr const char* kPrefabName_DailyQuest_Rucksack = "QuestGiver_Rucksack";
    // This is the plain rucksack's name with "_Bonus" added, so code that tells the two apart has
    // to compare whole names, not beginnings.
    static constexpr const char* kPrefabName_DailyQuest_Rucksack_Bonus = "QuestGiver_Rucksack_Bonus";
    static constexpr const char* kPrefabName_DailyQuest_ItemTrail_FX = "ItemTrailFX";
    static constexpr const char* kPrefabName_DailyQuest_ItemHit_FX = "ItemHitFX";

    // World objects and board pieces.
    static constexpr const char* kPrefabName_LifeFlower2 = "Dreamflower_2";
    static constexpr const char* kPrefabName_LifeFlower3 = "Dreamflower_3";
    static constexpr const char* kPrefabName_DragonCrimson1 = "Dragon_Crimson_1_Root";
    // The same name is the first entry of kPrefabNames_LootOrbs. If it changes, both places have
    // to change, or this constant and the list would ask for different templates.
    static constexpr const char* kPrefabName_LootOrb1 = "Loot_Orb_1_Root";
    static constexpr const char* kPrefabName_GroundGrid = "SkewedGrid";
    static constexpr const char* kPrefabName_Root = "Root";
    static constexpr const char* kPrefabName_LifeEssence = "Life_Essence_Root";
    static constexpr const char* kPrefabName_CellSide_BrownRock = "TileUnder_0";
    static constexpr const char* kPrefabName_Lock = "Lock";
    static constexpr const char* kPrefabName_CategoryMysteryEggs = "Category_MysteryEggs_Root";
    static constexpr const char* kPrefabName_PurpleStar = "Purple_Star_1";
    static constexpr const char* kPrefabName_RewardChest_Free = "Reward_Chest_Free";
    static constexpr const char* kPrefabName_RewardChest_Elite = "Reward_Chest_Elite";
    static constexpr const char* kPrefabName_RewardChest_Exalted = "Reward_Chest_Exalted";
    static constexpr const char* kPrefabName_EnemyNexus0 = "Enemy_Spawn_Nexus_0_Root";
    // "EggBank" is also the beginning of "EggBankMystery" and of the egg bank effects further
    // down, so a test by beginning would take them all for this one. Compare the full name.
    static constexpr const char* kPrefabName_EggBank = "EggBank";
    static constexpr const char* kPrefabName_EggBankMystery = "EggBankMystery";
    static constexpr const char* kPrefabName_DecisionEgg = "JeweledEggDecision";
    // These three count from 0, so the last is 2, while the four Zarorod names below count from 1
    // to 4. An index counted from 0 fits here as it is but needs one added there.
    static constexpr const char* kPrefabName_AlarmBonus_0 = "Alarm_Bonus_0";
    static constexpr const char* kPrefabName_AlarmBonus_1 = "Alarm_Bonus_1";
    static constexpr const char* kPrefabName_AlarmBonus_2 = "Alarm_Bonus_2";
    static constexpr const char* kPrefabName_Enemy_Zarorod_1_Root = "Zarorod_1_Root";
    static constexpr const char* kPrefabName_Enemy_Zarorod_2_Root = "Zarorod_2_Root";
    static constexpr const char* kPrefabName_Enemy_Zarorod_3_Root = "Zarorod_3_Root";
    static constexpr const char* kPrefabName_Enemy_Zarorod_4_Root = "Zarorod_4_Root";
    static constexpr const char* kPrefabName_JeweledEgg_RevealFX = "JeweledEgg_RevealFX";
    static constexpr const char* kPrefabName_DecisionEgg_RevealFX = "DecisionEgg_RevealFX";
    static constexpr const char* kPrefabName_EggBankMysteryActive_InBankFX = "EggBankMysteryActive_InBankFX";
    static constexpr const char* kPrefabName_EggBankMysteryCampIdleFX = "EggBankMysteryCampIdleFX";
    static constexpr const char* kPrefabName_JeweledEggHudHitFX = "JeweledEggHudHitFX";
    static constexpr const char* kPrefabName_EggBankCampIdleFX = "EggBankCampIdleFX";
    static constexpr const char* kPrefabName_EggBankHudBounceFX = "EggBankHudBounceFX";
    static constexpr const char* kPrefabName_JeweledEggCampIdleFX = "JeweledEggCampIdleFX";
    // Not an entry of kPrefabNames_LifeParticles, whose five names carry a number instead, so a
    // choice from that list never yields this template.
    static constexpr const char* kPrefabName_DynamicLifeParticle = "Life_Particle_Dynamic_Root";

    // Highlights.
    static constexpr const char* kPrefabName_GreenHighlight_Iso = "Highlight_SelectedObject";
    // The blank is part of the name. The circles write "Highlight Circle" where the rectangles
    // write "Highlight_", so putting an underscore in place of the blank gives a different name.
    static constexpr const char* kPrefabName_HighlightCircle_Iso = "Highlight Circle";
    // The value says 1x1 although the constant does not. Red has this one size here, so no red
    // constant matches the larger blue, brown and yellow ones.
    static constexpr const char* kPrefabName_HighlightRed_Iso = "Highlight_Red1x1";
    // Blue, brown and yellow each come in the same six sizes: 1x1, 1x2, 2x1, 2x2, 3x2 and 3x3.
    // There is a 3x2 but no 2x3, and neither 1x3 nor 3x1, so a name put together from two numbers
    // must stay within this set. For example, "Highlight_Blue" plus "2x1" gives the third name.
    static constexpr const char* kPrefabName_HighlightBlue_1x1 = "Highlight_Blue1x1";
    static constexpr const char* kPrefabName_HighlightBlue_1x2 = "Highlight_Blue1x2";
    static constexpr const char* kPrefabName_HighlightBlue_2x1 = "Highlight_Blue2x1";
    static constexpr const char* kPrefabName_HighlightBlue_2x2 = "Highlight_Blue2x2";
    static constexpr const char* kPrefabName_HighlightBlue_3x2 = "Highlight_Blue3x2";
    static constexpr const char* kPrefabName_HighlightBlue_3x3 = "Highlight_Blue3x3";
    static constexpr const char* kPrefabName_HighlightBlueCircle_1x1 = "Highlight Circle_Blue1x1";
    static constexpr const char* kPrefabName_HighlightBrown_1x1 = "Highlight_Brown1x1";
    static constexpr const char* kPrefabName_HighlightBrown_1x2 = "Highlight_Brown1x2";
    static constexpr const char* kPrefabName_HighlightBrown_2x1 = "Highlight_Brown2x1";
    static constexpr const char* kPrefabName_HighlightBrown_2x2 = "Highlight_Brown2x2";
    static constexpr const char* kPrefabName_HighlightBrown_3x2 = "Highlight_Brown3x2";
    static constexpr const char* kPrefabName_HighlightBrown_3x3 = "Highlight_Brown3x3";
    static constexpr const char* kPrefabName_HighlightBrownCircle_1x1 = "Highlight Circle_Brown1x1";
    static constexpr const char* kPrefabName_HighlightYellow_1x1 = "Highlight_Yellow1x1";
    static constexpr const char* kPrefabName_HighlightYellow_1x2 = "Highlight_Yellow1x2";
    static constexpr const char* kPrefabName_HighlightYellow_2x1 = "Highlight_Yellow2x1";
    static constexpr const char* kPrefabName_HighlightYellow_2x2 = "Highlight_Yellow2x2";
    static constexpr const char* kPrefabName_HighlightYellow_3x2 = "Highlight_Yellow3x2";
    static constexpr const char* kPrefabName_HighlightYellow_3x3 = "Highlight_Yellow3x3";
    static constexpr const char* kPrefabName_HighlightYellowCircle_1x1 = "Highlight Circle_Yellow1x1";

    // Fog and cloud dungeons.
    static constexpr const char* kPrefabName_CloudDungeon_Key = "Element_Cloud_key";
    // Where the constant says Pink, the value says "_Activity". The same holds for
    // kPrefabName_FogArea_CloudDungeon_Pink: in both, the value is the plain one with that ending.
    static constexpr const char* kPrefabName_CloudDungeon_Key_Pink = "Element_Cloud_key_Activity";
    static constexpr const char* kPrefabName_CloudDungeon_LockAndClouds = "MysticCloud_LockAndCloudsImage";
    static constexpr const char* kPrefabName_CloudDungeon_HowToUnlock = "MysticCloud_HowToUnlock";
    static constexpr const char* kPrefabName_FogPurple = "Fog_Purple";
    static constexpr const char* kPrefabName_FogGold = "Fog_Gold";
    static constexpr const char* kPrefabName_Fog_CloudDungeon = "Fog_Cloud_Dungeon";
    static constexpr const char* kPrefabName_FogArea = "SceneWorldUITitle_015";
    // This and kPrefabName_FogArea differ only in the number, 001 against 015, and the values say
    // nothing about fog or dungeons. Go by the constants when choosing between them.
    static constexpr const char* kPrefabName_FogArea_CloudDungeon = "SceneWorldUITitle_001";
    static constexpr const char* kPrefabName_FogArea_CloudDungeon_Pink = "SceneWorldUITitle_001_Activity";
    static constexpr const char* kPrefabName_PremiumLand_FogArea = "FloatingTextPro_PremiumLand_Fog_Goal";

    // Panels and list items.
    static constexpr const char* kPrefabName_LanguageSelectionItem = "Kivo/UI_ChooseLanguage_Item";
    static constexpr const char* kPrefabName_Kivo_PremiumCauldron = "PremiumPack_Large";
    // The same string as kPrefabName_Currency_Premium and the first entry of kPrefabNames_Gems.
    // All three ask for one template, so a change to that template shows in each of those uses.
    static constexpr const char* kPrefabName_Kivo_PremiumDrawnIconGem = "Premium_1_Root";
    static constexpr const char* kPrefabName_Kivo_PremiumLandDrawnIcon = "PremLand1_DialogImg_Root";
    static constexpr const char* kPrefabName_Kivo_Bundle_StarterPackDrawnIcon = "Bundle_StarterPack_UI_Icon";
    static constexpr const char* kPrefabName_Kivo_DiscoveryScrollItem = "Kivo_ItemDiscovered_Scroll_Item";
    static constexpr const char* kPrefabName_Kivo_DragonBookScrollItem = "Kivo_DragonBook_ScrollItem";
    static constexpr const char* kPrefabName_Kivo_RewardScrollItem = "Kivo_RewardMenu_Scroll_Item";
    static constexpr const char* kPrefabName_DragonSleepControl = "Kivo_DragonSleepControl";
    static constexpr const char* kPrefabName_TNS = "Kivo_TNS";
    static constexpr const char* kPrefabName_Leaderboard_PlayerItem = "ZoLeaderboard_PlayerItem";
    static constexpr const char* kPrefabName_Win_QualityStamp_Good = "Kivo Container - Quality Stamp - Good";
    static constexpr const char* kPrefabName_Win_QualityStamp_Great = "Kivo Container - Quality Stamp - Great";
    static constexpr const char* kPrefabName_Win_QualityStamp_Epic = "Kivo Container - Quality Stamp - Epic";
    static constexpr const char* kPrefabName_Leaderboard_RewardDiamondItem = "ZoLeaderboard_RewardDiamondItem";
    static constexpr const char* kPrefabName_Leaderboard_RewardPlatinumItem = "ZoLeaderboard_RewardPlatinumItem";
    static constexpr const char* kPrefabName_Leaderboard_RewardGoldItem = "ZoLeaderboard_RewardGoldItem";
    static constexpr const char* kPrefabName_Leaderboard_RewardSilverItem = "ZoLeaderboard_RewardSilverItem";
    static constexpr const char* kPrefabName_Leaderboard_RewardBronzeItem = "ZoLeaderboard_RewardBronzeItem";

    // World map and level information.
    static constexpr const char* kPrefabName_WorldMap_StarSet = "MapLevel_StarSet";
    static constexpr const char* kPrefabName_WorldMap_StarPair = "MapLevel_StarPair";
    static constexpr const char* kPrefabName_WorldMap_StarPair_v2 = "MapLevel_StarPair_worldv2";
    static constexpr const char* kPrefabName_HomeInfo_HealLand = "HomeInfo_HealLand";
    static constexpr const char* kPrefabName_WorldMap_LevelInProgressText = "WorldMapText-InProgress";
    static constexpr const char* kPrefabName_v2Node_NextNodeFX_Normal = "NextLevel_Normal_Indicator";
    // The value is the key as it stands, with no h in its middle word. Changing the spelling here
    // alone would change which template is asked for.
    static constexpr const char* kPrefabName_v2Node_NextNodeFX_Challenge = "NextLevel_Callenge_Indicator";
    static constexpr const char* kPrefabName_v2Node_NextNodeFX_Zarorod = "NextLevel_Zarorod_Indicator";
    static constexpr const char* kPrefabName_Points = "TriPhase_6_Root";
    static constexpr const char* kPrefabName_DragonPower = "LevelInfo_DragonPowerIcon";
    static constexpr const char* kPrefabName_Time = "LevelInfo_Time";
    // Has no size. The six sized names further down are this one plus an ending, for example
    // "ProgressionDupe_Case" and "_3x2", and they cover the same sizes as the coloured highlights.
    static constexpr const char* kPrefabName_ProgressionDupeCase = "ProgressionDupe_Case";
    static constexpr const char* kPrefabName_ChallengeTrophy_NoWins = "ChallengeTrophy_0";
    static constexpr const char* kPrefabName_ChallengeTrophy_1_Win = "ChallengeTrophy_1";
    static constexpr const char* kPrefabName_ChallengeTrophy_2_Wins = "ChallengeTrophy_2";
    // The first three trophies end in 0, 1 and 2, but this one ends in "Complete". Adding a win
    // count to "ChallengeTrophy_" therefore works up to 2 and gives no listed name for 3.
    static constexpr const char* kPrefabName_ChallengeTrophy_ChallengeMastered = "ChallengeTrophy_Complete";
    static constexpr const char* kPrefabName_Worldv2_ChallengeTrophy_NoWins = "World v2 Challenge Node - 0";
    static constexpr const char* kPrefabName_Worldv2_ChallengeTrophy_1_Win = "World v2 Challenge Node - 1";
    static constexpr const char* kPrefabName_Worldv2_ChallengeTrophy_2_Wins = "World v2 Challenge Node - 2";
    // Here the fourth step does have a number: the v2 names run from 0 to 3, with 3 for mastered.
    // The blanks and the hyphen belong to the names.
    static constexpr const char* kPrefabName_Worldv2_ChallengeTrophy_ChallengeMastered = "World v2 Challenge Node - 3";
    static constexpr const char* kPrefabName_ProgressionDupeCase_1x1 = "ProgressionDupe_Case_1x1";
    static constexpr const char* kPrefabName_ProgressionDupeCase_1x2 = "ProgressionDupe_Case_1x2";
    static constexpr const char* kPrefabName_ProgressionDupeCase_2x1 = "ProgressionDupe_Case_2x1";
    static constexpr const char* kPrefabName_ProgressionDupeCase_2x2 = "ProgressionDupe_Case_2x2";
    static constexpr const char* kPrefabName_ProgressionDupeCase_3x2 = "ProgressionDupe_Case_3x2";
    static constexpr const char* kPrefabName_ProgressionDupeCase_3x3 = "ProgressionDupe_Case_3x3";

    // Floating texts.
    static constexpr const char* kPrefabName_ObjectLabel1 = "FloatingTextPro_ObjectLabel1";
    // Ends in an underscore, which has to stay if an ending is joined to it: with "X" it gives
    // "FloatingTextPro_InfoNormal_X".
    static constexpr const char* kPrefabName_TextInfoNormal_Base = "FloatingTextPro_InfoNormal_";
    static constexpr const char* kPrefabName_TextDragonPowerUp = "FloatingTextPro_DragonPower_Up";
    static constexpr const char* kPrefabName_TextEngagementEventCurrency = "FloatingTextPro_EngagementEventCurrency";

    // Currencies.
    static constexpr const char* kPrefabName_Currency_Emblems = "Magic_Coin_1_Root";
    static constexpr const char* kPrefabName_Currency_Stone = "Stone_1_Root";
    static constexpr const char* kPrefabName_Currency_Premium = "Premium_1_Root";
    // Has no "_Root", unlike the three currency names before it, so that ending cannot be added by
    // rule.
    static constexpr const char* kPrefabName_Currency_Energy = "Energy_1";
    static constexpr const char* kPrefabName_Currency_StoneOverflow = "Stone_Overflow";
    static constexpr const char* kPrefabName_Currency_CoinsOverflow = "Magic_Coin_Overflow";
    static constexpr const char* kPrefabName_Currency_Life = "Icon_Currency_Life";

    // Particle effects.
    static constexpr const char* kPrefabName_Particles_TileRestored = "ParticleRoot_TileRestored";
    static constexpr const char* kPrefabName_Particles_MatchLow = "ParticleRoot_MatchLow";
    static constexpr const char* kPrefabName_Particles_GoalCompleteUI = "ParticleRoot_GoalCompleteUI";
    static constexpr const char* kPrefabName_Particles_GoalProgressUI = "ParticleRoot_GoalProgressUI";
    static constexpr const char* kPrefabName_Particles_HarvestActivity = "ParticleRoot_HarvestActivity";
    static constexpr const char* kPrefabName_Particles_LevelCompleteHeadline = "ParticleRoot_LevelCompleteHeadline";
    static constexpr const char* kPrefabName_ParticlesUnSummon = "ParticleRoot_UnSummon";
    static constexpr const char* kPrefabName_ParticlesTileDeadeningInProgress = "ParticleRoot_TileDeadeningInProgress";
    static constexpr const char* kPrefabName_ParticlesTileDeadened = "ParticleRoot_TileDeadened";
    static constexpr const char* kPrefabName_Particles_FogCleared = "ParticleRoot_FogCleared";
    static constexpr const char* kPrefabName_Particles_FogCleared_CloudDungeon = "ParticleRoot_FogCleared_CloudDungeon";
    static constexpr const char* kPrefabName_Particles_PremiumFogCleared = "ParticleRoot_PremiumFogCleared";
    static constexpr const char* kPrefabName_Particles_SpeedUp = "ParticleRoot_SpeedUp";
    static constexpr const char* kPrefabName_Particles_SellOrTrash = "ParticleRoot_SellOrTrash";
    static constexpr const char* kPrefabName_Particles_EarthImpact = "ParticleRoot_EarthImpact";
    static constexpr const char* kPrefabName_Particles_Zzz = "ParticleRoot_Zzz";
    static constexpr const char* kPrefabName_Particles_ChimneySmoke = "ParticleRoot_ChimneySmoke";
    static constexpr const char* kPrefabName_Particles_OpenChest1 = "ParticleRoot_OpenChest1";
    static constexpr const char* kPrefabName_Particles_ChestUnlock = "ParticleRoot_ChestUnlock";
    static constexpr const char* kPrefabName_Particles_LevelLootOrb = "ParticleRoot_LevelLootOrb";
    static constexpr const char* kPrefabName_Particles_BuildActivity = "ParticleRoot_BuildActivity";
    static constexpr const char* kPrefabName_Particles_SpawnLife = "ParticleRoot_SpawnLife";
    static constexpr const char* kPrefabName_Particles_ShopBuyImpact = "ParticleRoot_ShopBuyImpact";
    static constexpr const char* kPrefabName_Particles_AdRewardImpact = "ParticleRoot_AdRewardImpact";
    // The value turns the words round to "LifeParticleHit", and the enemy effect further down is
    // the same value plus "Enemy". Compare whole names to tell them apart.
    static constexpr const char* kPrefabName_Particles_HitByLifeParticle = "ParticleRoot_LifeParticleHit";
    static constexpr const char* kPrefabName_ParticlesDeadLevel = "Particles_DeadLevel";
    static constexpr const char* kPrefabName_ParticlesLevelNewlyCompleted = "ParticleRoot_MapLoc_Unlocked";
    static constexpr const char* kPrefabName_ParticlesLevelNewlyCompleted_Mapv2 =
        "ParticleRoot_MapLoc_Unlocked_JustBurst";
    static constexpr const char* kPrefabName_ParticlesObjectBeingSmashedLooping =
        "ParticleRoot_ObjectBeingSmashed_Root";
    static constexpr const char* kPrefabName_ParticlesSmashedWood = "ParticleRoot_Smashed_Wood_Root";
    static constexpr const char* kPrefabName_ParticlesSmashedRock = "ParticleRoot_Smashed_RockGray_Root";
    static constexpr const char* kPrefabName_ParticlesLevelDying = "ParticleRoot_LevelIsDying";
    static constexpr const char* kPrefabName_Particles_HitEnemyWithLifeParticle = "ParticleRoot_LifeParticleHitEnemy";
    static constexpr const char* kPrefabName_Particles_UserDirectedMonster = "ParticleRoot_UserDirectedAction";
    static constexpr const char* kPrefabName_Particles_NeighborHealBurst = "ParticleRoot_NeighborHealPulse";
    static constexpr const char* kPrefabName_Particles_WinObjectParticles = "ParticleRoot_WinObject";
    static constexpr const char* kPrefabName_Particles_UIStarSlam = "ParticleRoot_StarSlam";
    static constexpr const char* kPrefabName_Particles_GemExplosion = "ParticleRoot_GemPurchase";
    static constexpr const char* kPrefabName_Particles_KeyholeUnlock = "ParticleRoot_KeyholeUnlock_CloudDungeon";
    static constexpr const char* kPrefabName_Particles_KeyholdPendingUnlock = "ParticleRoot_KeyholePendingMatch";
    static constexpr const char* kPrefabName_Particles_LightPillars = "ParticleRoot_OpenChest2";
    static constexpr const char* kPrefabName_Particles_TempleUpgrade = "TempleFX";

    // These lists are vectors, built by start-up code, while the string constants above need none
    // and can be read at any time. A static object in another file that reads a list in its own
    // initialiser has to come after the include of this header.
    static inline const std::vector<std::string> kPrefabNames_DeathToLife = {
        "Loot_DeathToLife_Flowers1_1x1", "Loot_DeathToLife_Trees1_1x1", "Loot_DeathToLife_Stones1_1x1",
        "Loot_DeathToLife_Misc1_1x1"};
    // The order is not that of the numbers: index 0 holds "Fallen_Star_1", index 4 "Fallen_Star_5"
    // and index 5 "Fallen_Star_0". Code that picks by index depends on this, and sorting the list
    // would change every pick.
    static inline const std::vector<std::string> kPrefabNames_FallenStars = {
        "Fallen_Star_1", "Fallen_Star_2", "Fallen_Star_3", "Fallen_Star_4", "Fallen_Star_5", "Fallen_Star_0"};
    // Index and number differ by one: index 0 is orb 1 and index 5 is orb 6. A number counted from
    // 1 needs one taken off before it is used as an index.
    static inline const std::vector<std::string> kPrefabNames_LootOrbs = {"Loot_Orb_1_Root", "Loot_Orb_2_Root",
                                                                          "Loot_Orb_3_Root", "Loot_Orb_4_Root",
                                                                          "Loot_Orb_5_Root", "Loot_Orb_6_Root"};
    // Five entries, one fewer than the orbs, so index 5, which is valid for the orbs, lies past
    // the end here.
    static inline const std::vector<std::string> kPrefabNames_LifeParticles = {
        "Life_Particle_1_Root", "Life_Particle_2_Root", "Life_Particle_3_Root", "Life_Particle_4_Root",
        "Life_Particle_5_Root"};
    static inline const std::vector<std::string> kPrefabNames_Gems = {"Premium_1_Root", "Premium_2_Root",
                                                                      "Premium_3_Root"};
};
