#pragma once

// The pieces of the level-end screen, all hidden at first. The level-end sequence shows and fills them.
class UIPanel_LevelComplete : public Component {
public:
    static void Build(PanelBuilder<UIPanel_LevelComplete>& ui);

    Ref<SceneObject> Headline_LevelCompleteBanner, bg, tapToContinue;
    Ref<SceneObject> Win_AllTimeContainer, Win_AllScoreContainer;
    Ref<Label> Win_Label_FastestTime, Win_Label_YourTime, Win_Label_YourTimeTitle;
    Ref<Label> Win_Label_HighScore, Win_Label_SpeedBonusMultiplier, Win_Label_YourScore, Win_Label_YourScoreTitle;
    Ref<SceneObject> Win_NewTimeRecordStamp, Win_NewHighScoreStamp;
    Ref<SceneObject> Win_PlayerTimeQualityStampLocator, Win_SpeedBonusQualityStampLocator,
        Win_PlayerScoreQualityStampLocator;
    Ref<SceneObject> Win_Star_Container, Win_Star1_Empty, Win_Star2_Empty, Win_Star3_Empty, Win_Star1_Full,
        Win_Star2_Full, Win_Star3_Full;
    // What each star asks, under it: green once done.
    std::array<Ref<Label>, 3> Win_Star_Goals;
};
