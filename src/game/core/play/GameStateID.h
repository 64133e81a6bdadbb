/*
 * Gives the numbers for the states of the game and for its scenes, and the scene names as the
 * engine knows them, which `PlayState::isInLoadingScene` compares with the active scene.
 */
#pragma once

// These numbers are not interchangeable with those of `SceneID`: InLevel is 5 here, while 5 there
// is Scene_Camp.
NAMED_ENUM(GameStateID, GameLoad = 0, LoadingLevel = 1, LoadingWorldMap = 2, LoadingFriendCamp = 3, WorldMap = 4,
           InLevel = 5, InFriendCamp = 6, Error = 7);

// From Scene_Level on, a member's name is also the name of its engine scene.
NAMED_ENUM(SceneID, APP_LOADER = 0, GAME_LOADER = 1, SCENE_SWITCH = 2, Scene_Level = 3, Scene_WorldMap = 4,
           Scene_Camp = 5, Scene__Error = 6, Scene_GuideStart = 7, Scene_Loading = 8, Scene_VorivTwo = 9);

namespace SceneNames {
inline constexpr char kAppLoader[] = "Scene__AppLoader";
inline constexpr char kGameLoader[] = "Scene__GameLoader";
inline constexpr char kLevel[] = "Scene_Level";
inline constexpr char kFriendCamp[] = "Scene_Camp";
inline constexpr char kError[] = "Scene__Error";
inline constexpr char kGuideStart[] = "Scene_GuideStart";
inline constexpr char kLoading[] = "Scene_Loading";
inline constexpr char kVorivTwo[] = "Scene_VorivTwo";
} // namespace SceneNames
