/*
 * Declares a popup that presents one level, together with the dialog definition that carries a
 * level to it. The panel can be given its level through a definition, a LevelData or a level ID,
 * and it holds the current one in m_currentLevelData. The private methods divide the content into
 * rewards, time and score, a third slot, a victory chest and the cost button.
 */
#pragma once

#include "game/ui/dialogs/ModalDialogDefinition.h"
#include "game/ui/framework/PopupUIBase.h"

// Only Ref and Shared handles to these types appear below, so their names are enough here. A
// source file that uses their members has to include the full headers.
class Component_Kivo_ChallengeUIHolder_v2;
class LevelData;
class MatchObjectDefinition;
class Component_Kivo_DrawnObjectIcon;

class LevelInfoModalDialogDefinition : public ModalDialogDefinition {
public:
    // Being explicit, this stops a bare LevelData handle from silently turning into a dialog
    // definition.
    explicit LevelInfoModalDialogDefinition(const Shared<LevelData>& levelData, bool isNotNeedLoadingScene = false);

    Shared<LevelData> levelData;
    bool isNotNeedLoadingScene;
};

// What a level offers and costs, with the button that enters it. Each figure explains itself when tapped.
class Component_Kivo_LevelInfoPanel : public PopupUIBase {
public:
    // One value shared by all instances, so it outlives any single panel and starts at 0 with each
    // run.
    static inline int last_world_rank_home_score = 0;

    static void Build(PanelBuilder<Component_Kivo_LevelInfoPanel>& ui);

    void InitPanel() override;
    void OnRefresh() override;
    void InitFromDefinition(const Shared<ModalDialogDefinition>& definition) override;

    void ShowForLevel(const Shared<LevelData>& levelData);
    void ShowForLevel(const std::string& levelID);
    std::string GetCurrentLevelID() const;
    // The empty test comes first because an empty ID would otherwise match whenever the current ID
    // is empty too.
    bool IsShowingFor(const std::string& levelID) const { return !levelID.empty() && GetCurrentLevelID() == levelID; }
    void HidePanel();

    void PlayLevelButtonClicked();
    void TimeDragonPowerClicked();
    void PointsClicked();
    void RewardHealProgressClicked();

private:
    struct RewardSlot {
        Ref<SceneObject> object;
        Ref<Component_Kivo_DrawnObjectIcon> icon;
        Ref<Label> rarityLabel;
        Shared<MatchObjectDefinition> definition;
    };

    static void BuildRewards(PanelBuilder<Component_Kivo_LevelInfoPanel>& ui, const UiNode& parent);
    static void BuildFigures(PanelBuilder<Component_Kivo_LevelInfoPanel>& ui, const UiNode& parent);
    static void ExplainObject(const Shared<MatchObjectDefinition>& definition);
    static void ReportHomeScore();

    void Fill(const Shared<LevelData>& levelData, bool lockRewards);
    void ShowRewards(bool locked);
    void ShowRewardsLock();
    void ShowBestCreatures();
    void FillSlot(int slot, const Shared<MatchObjectDefinition>& definition);
    void ShowTimeAndScore();
    void ShowThirdSlot();
    void ShowVictoryChest(bool available);
    void SetCostBtnState();
    void SetUpForChallengeLevel();

    Ref<Label> Label_LevelName;
    Ref<Label> m_banner;
    Ref<SceneObject> StandardUI;
    // Valid indexes are 0 to 2, and the middle slot is 1.
    std::array<RewardSlot, 3> m_rewardSlots; // the middle one is the guaranteed egg, or the best creature
    Ref<Label> m_rewardsCaption;
    Ref<Label> m_rewardsLockedText;
    Ref<SceneObject> Label_NoIndigenousEggs;
    Ref<SceneObject> RewardsLockIconObj;
    Ref<SceneObject> m_victoryChest;
    Ref<Component_Kivo_DrawnObjectIcon> VictoryChestIcon;
    Ref<Label> Label_Guaranteed;
    Ref<Label> VictoryChestDescription;
    Ref<Label> VictoryChestTimeStamp;
    Shared<MatchObjectDefinition> m_chestDefinition;
    Ref<Image> m_timeIcon;
    Ref<Label> Label_BestTime;
    Ref<Label> Label_HighScore;
    Ref<SceneObject> Slot3Container;
    Ref<Component_Kivo_DrawnObjectIcon> DrawnIcon3;
    Ref<Slider> Slot3ProgressSlider;
    Ref<PriceButton> BUttonPay;
    Ref<Component_Kivo_ChallengeUIHolder_v2> ChallengeLevelUI_v2;
    Shared<LevelData> m_currentLevelData;
    // Starts false, like the default of isNotNeedLoadingScene in the definition.
    bool m_skipsLoadingScene = false;
};
