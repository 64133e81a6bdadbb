/*
 * Ties what a map button shows to the level that it opens. The references are set by Build and
 * used by all the Set methods, while LevelData is public so that the tutorial's copy of a button
 * can be given its level.
 */
#pragma once

#include "game/level/LevelData.h"

// One level button of the level map, with its stars and, on the furthest level, the player's portrait.
class ChooseLevelPageItem : public Component {
public:
    static constexpr Color blueEffect = Color::Bytes(17, 99, 210);
    static constexpr Color redEffect = Color::Bytes(114, 0, 174);

    static void Build(PanelBuilder<ChooseLevelPageItem>& ui);

    // With isShow true, levelData must not be null. With false, the empty place is shown and
    // levelData is still stored, so leaving it out clears the button's level.
    void SetLevel(bool isShow, const Shared<::LevelData>& levelData = {}, int displayStars = 0, bool useTween = false);
    void SetStar(bool show, int starCount, bool useTween);
    void SetIsCommingSoon(bool isComming);
    void SetAvatar(bool isCurrentAvator, bool useTween);
    void StopAvatarBobbing();
    void SetLevelDataForTutor(const Shared<::LevelData>& levelData) { LevelData = levelData; }
    void ClickLevelBtn();

    // Inside the class this name hides the type, which is why the type is written ::LevelData
    // here.
    Shared<::LevelData> LevelData;

private:
    void SetLevelBtnBG(bool isShow, bool isChallenge, bool isCompleted, bool useTween);
    void SetInLevelLabel(const std::string& levelID);
    void SetTween(int index, Ref<Widget> overUI);
    void StartAvatarBobbing();

    Ref<SceneObject> mainContainer;
    Ref<SceneObject> comingSoonContainer;
    Ref<Widget> levelBG;
    Ref<Widget> scaleContainer;
    Ref<Image> m_face;
    Ref<Label> levelLabel;
    Ref<Label> inLevelLabel;
    Ref<SceneObject> starContainer;
    std::array<Ref<Image>, 3> m_stars;
    Ref<SceneObject> avatarContainer;
    Ref<Image> avatarTexture;
};
