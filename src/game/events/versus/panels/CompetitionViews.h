#pragma once

#include "engine/theme/PanelBuilder.h"
#include "game/events/live/ActivityRankData.h"
#include "game/events/versus/MatchedEventSystem.h"
#include "game/ui/framework/UIBase.h"
#include "game/ui/framework/UIEnums.h"

class Button;
class Component_Kivo_DrawnObjectIcon;
class Image;
class Label;
class PriceButton;
class ScrollView;
class Slider;
class UI_Activity_MoonRank_Body;
class UI_Activity_MoonRank_Title;

// The parts of the versus panel: its warm-up, matchmaking, in-match, tier, leaderboard and help views.

namespace CompetitionUi {

// The event that the panel of that flag shows.
MatchedEventSystem& EventOf(bool isActivityCompetition);
// The merge-task event when it is open now, else the level event.
MatchedEventSystem& OpenEvent();
// The avatar of a profile name from server data: a plain picture name only.
Picture Avatar(const std::string& profile);
// Sets a tier medal, scaled to `maxHeight`; no tier hides it.
void SetRankSprite(Ref<Image> image, Competition_MatchRankType rank, float maxHeight);
// Opens the versus panel of that event again, or refreshes it where it shows.
void ReopenPanel(bool isActivityCompetition, ShowUIType showType);

} // namespace CompetitionUi

// One tab of the panel's tab bar.
class UI_Competition_Tab : public UIBase {
public:
    void SetTabLabel(const std::string& text);
    void SetTabInfo(bool showLight);
    void RefreshPIP(bool show);

    Ref<SceneObject> lightBg, darkBg;
    Ref<Label> lbl_TabTitle;
    Ref<SceneObject> pip;
    Ref<Button> button;
};

// Before the start, or while the player is below the entry gate: the gate and a countdown.
class UI_CompetitionPanel_WarmUp : public UIBase {
public:
    static void Build(PanelBuilder<UI_CompetitionPanel_WarmUp>& ui);
    void SetWarmUpInfo(bool isActivityCompetition, DateTime endDateTime, int currentCount, int openrestrict,
                       Action<> refreshPanelCB);
    void Update() override;
    static std::string GateText(int currentCount, int openrestrict);

    Ref<Label> lbl_Title, lbl_Tip, lbl_TimerCountDown, lbl_TumlinPowerTitle, lbl_TumlinPowerCount;
    Ref<SceneObject> btn_TumlinPowerTip, TumlinPowerIcon;
    Action<> refreshPanelCB;
    bool isActivityCompetition = false;
    bool canCountDown = false;
    int openRestrict = 0;
    DateTime endDateTime;
    TimeSpan timeSpan;
    float timer = 1;

private:
    void ShowGateTip() const;
};

// One player of the matchmaking view.
class UI_Match_Player : public UIBase {
public:
    static void Build(PanelBuilder<UI_Match_Player>& ui);
    void SetPlayerInfo(bool show, const Competition_MatchPlayer& playerData);

    Ref<Image> texture_Avatar;
    Ref<Label> lbl_Power, lbl_Name;
    Ref<Image> sprite_MainIcon;
};

// The match tab while no match runs: the search for an opponent.
class UI_CompetitionPanel_Match : public UIBase {
public:
    static void Build(PanelBuilder<UI_CompetitionPanel_Match>& ui);
    void SetMatchPlayerInfo(bool isActivityCompetition, const Competition_ActivityDate& activityDateTime,
                            const Competition_MatchPlayer& player_me, bool showStartFight, Action<> RefreshAction,
                            bool show_opponent, const Competition_MatchPlayer& player_opponent);
    void SetMatchPlayerInfo(bool isActivityCompetition, const Competition_ActivityDate& activityDateTime,
                            const Competition_MatchPlayer& player_me);
    void OnBtnStartSearchClicked();
    void onBtnCancelClicked();
    void Update() override;
    // The matches a player may start by `now`: 60 for every started day of the event.
    static int DailyMatchCap(DateTime start, DateTime now);

    Ref<Label> lbl_TimeCountDown;
    Ref<UI_Match_Player> match_Player_Me, match_Player_opponent;
    Ref<SceneObject> btn_StartSearch, btn_Cancel;
    Ref<Label> lbl_CountDown, lbl_FinishSearchTip, lbl_NextRefresh;
    std::string titleStr;
    bool showStartFight = false;
    int showStartFightCountDown = 0;
    Action<> refreshAction;
    bool isActivityCompetition = false;
    Competition_ActivityDate activityDateTime;
    bool canUpdateSecond = false;
    TimeSpan searchCountDownTimespan;
    bool activityCountDown = false;
    float timer = 0;
    TimeSpan timeSpan;
    DateTime EndDateTime;

private:
    void UpdateSecond();
    void ShowStatus(const std::string& term, bool resting = false);
};

// One player of the in-match view.
class UI_Competition_PlayerContainer : public UIBase {
public:
    static void Build(PanelBuilder<UI_Competition_PlayerContainer>& ui);
    void SetPlayerInfo(const Competition_MatchPlayer& playerData, float maxHeight);

    Ref<Label> lbl_PlayerName;
    Ref<Image> sprite_Rank, texture_Avatar;
    Ref<Label> lbl_TumlinPower;
};

// One merge task of a match: both players' counts of one object.
class UI_Competition_Task : public UIBase {
public:
    static void Build(PanelBuilder<UI_Competition_Task>& ui);
    void SetTaskInfo(const std::string& prefabName, int target, int own, int opponent);

    Ref<Button> btn_TaskItem;
    Ref<Slider> slider_Task_Left, slider_Task_Right;
    Ref<Label> lbl_Task_Left_Progress, lbl_Task_Right_Progress;
    Ref<SceneObject> task_mask, task_CheckIcon;
    Ref<Component_Kivo_DrawnObjectIcon> drawnObjectIcon;
    std::string prefabName;
};

// One level task of a level versus match, with the button that opens the level.
class UI_PKLevel_Task : public UIBase {
public:
    static void Build(PanelBuilder<UI_PKLevel_Task>& ui);
    void SetTaskInfo(const std::string& levelIndex, int totalTimes, int meProgress, int yourProgress);
    static void OnBtnGOTOClicked(const std::string& levelIndexStr);

    Ref<Label> lbl_LevelName, lbl_GoToLevel, lbl_Progress;
    Ref<Button> btn_GoToLevel;
    Ref<SceneObject> leftLightIcon, rightLightIcon;
    std::string levelIndexStr;
};

// The strip of the match rewards of the current tier.
class UI_Competition_MatchRewardContainer : public UIBase {
public:
    static constexpr int kSlots = 4;
    static void Build(PanelBuilder<UI_Competition_MatchRewardContainer>& ui);
    void HideMatchRewardContainer();
    void ShowMatchRewardContainer(const std::optional<std::vector<GiftReward>>& giftRewards);
    bool IsShown() const;

    Ref<SceneObject> grid;
    std::vector<Ref<Component_Kivo_DrawnObjectIcon>> drawnObjectIconArray;
    std::vector<Ref<Label>> lbl_CountArray;
    std::vector<Ref<SceneObject>> slots;
    std::vector<std::string> shownNames;
};

// The match tab while a match runs, for the merge-task event (and, with level rows, for the level event).
class UI_CompetitionPanel_Competition : public UIBase {
public:
    static constexpr int kTaskRows = 3;
    static void Build(PanelBuilder<UI_CompetitionPanel_Competition>& ui);
    static void BuildLevel(PanelBuilder<UI_CompetitionPanel_Competition>& ui);
    void SetCompetitionInfo(int skipMatchCost, const Competition_MatchPlayer& myself,
                            const Competition_MatchTask& matchTask,
                            Ref<UI_Competition_MatchRewardContainer> matchRewardContainer,
                            const std::optional<std::vector<GiftReward>>& giftRewardsList);
    void OnBtnMatchRewardContainerClicked();
    void OnBtnSkipMatchClicked();
    void Update() override;

    bool isLevelEvent = false;
    Ref<Label> lbl_timerCountDown, lbl_TopTip;
    Ref<UI_Competition_PlayerContainer> meContainer, opponentContainer;
    Ref<SceneObject> grid_Task;
    std::vector<Ref<UI_Competition_Task>> taskItemArray;
    std::vector<Ref<UI_PKLevel_Task>> levelTaskItemArray;
    Ref<PriceButton> btn_Skip;
    Ref<Label> lbl_SkipCost;
    std::string titleStr;
    Ref<UI_Competition_MatchRewardContainer> matchRewardContainer;
    std::optional<std::vector<GiftReward>> giftRewardsList;
    int skipCost = 25;
    bool canCountDown = false;
    float timer = 0;
    TimeSpan timeSpan;
    DateTime endDateTime;

private:
    static void BuildCommon(PanelBuilder<UI_CompetitionPanel_Competition>& ui, bool level);
    void Skip();
};

// One reward card of a tier page.
class UI_Competition_RewardCardItem : public UIBase {
public:
    static void Build(PanelBuilder<UI_Competition_RewardCardItem>& ui);
    void SetRewardCardItemInfo(int point, const GiftReward& giftReward, bool isCollected, bool canCollect,
                               Action<> collectedCB, bool canBuy, int buyCost, Action<> buyCB);
    void OnBtnBuyClicked();
    void OnBtnCollectedClicked();

    Ref<Label> lbl_Point;
    Ref<Component_Kivo_DrawnObjectIcon> drawnObjectIcon;
    Ref<Label> lbl_Count;
    Ref<SceneObject> btn_Buy;
    Ref<Label> lbl_Cost;
    Ref<SceneObject> btn_Collect, sprite_CheckIcon;
    GiftReward _giftReward;
    Action<> CollectedCB, BuyCB;
};

// One tier page: its medal, its streak bar and its reward cards.
class UI_Competition_RankItem : public UIBase {
public:
    static constexpr int kCards = 4;
    static constexpr int maxHeight = 90;
    static constexpr std::array<float, 4> sliderPos4 = {0.098f, 0.397f, 0.697f, 1.0f};
    static constexpr std::array<float, 3> sliderPos3 = {0.098f, 0.549f, 1.0f};
    static constexpr std::array<float, 4> rankCardX = {-409.35f, -136.45f, 136.45f, 409.35f};

    static void Build(PanelBuilder<UI_Competition_RankItem>& ui);
    void SetRankItemInfo(bool isActivityCompetition, const Competition_MatchRankReward& rankReward,
                         int currentProgress);
    // The streak bar's value at the streak `p` of a tier with those rewards.
    static float BarValue(const std::vector<std::pair<int, GiftReward>>& rewards, int p);
    // The streak number shows unless the streak stands exactly on a reward.
    static bool ShowsExactPoint(const std::optional<std::vector<std::pair<int, GiftReward>>>& rewards, int p);
    // The x position of card `slot` of `count` cards.
    static float CardX(int slot, int count);
    // The gems for an unreached card: the object's own price when it has one, else 200.
    static int BuyCost(const GiftReward& reward);

    int itemIndex = 0;
    Ref<Image> sprite_RankIcon;
    Ref<Label> lbl_KingRank, lbl_Rank, lbl_Times, lbl_Title;
    Ref<Slider> slider;
    Ref<SceneObject> cardHolder;
    std::vector<Ref<UI_Competition_RewardCardItem>> rewardCardItemArray;
    Ref<Label> lbl_SliderPos;

private:
    void Collect(bool isActivityCompetition, Competition_MatchRankReward rankReward, int currentProgress, int point,
                 GiftReward reward, int cost, bool buy);
};

// The tier tab: the reward page that counts now and the one after it.
class UI_CompetitionPanel_Rank : public UIBase {
public:
    static void Build(PanelBuilder<UI_CompetitionPanel_Rank>& ui);
    void SetRankContainerInfo(bool isActivityCompetition, ActivityState activityState,
                              Competition_MatchRankType CurrentMatchRankType, DateTime endDateTime,
                              const Competition_MatchRankReward& currentRankReward,
                              const Competition_MatchRankReward& nextRankReward, int currentProgress);
    // The streak a page of that tier shows.
    static int StreakShown(Competition_MatchRankType pageTier, Competition_MatchRankType current,
                           const Competition_MatchRankReward& reward, int currentProgress);
    void ResetPagePosition();
    void OnBtnLeftClicked();
    void OnBtnRightClicked();
    void Update() override;

    Ref<Label> lbl_TitleTip;
    std::array<Ref<UI_Competition_RankItem>, 2> rankItemsArray;
    Ref<SceneObject> btn_LeftBtn, btn_RightBtn, sprite_RightLock;
    bool isLastRank = false;
    int currentPage = 0;
    std::string titleStr;
    Competition_MatchRankReward currentRankReward;
    bool canCountDown = false;
    float timer = 0;
    TimeSpan timeSpan;
    DateTime EndDateTime;

private:
    void ShowPage(int page);
};

// The leaderboard tab before the first win.
class UI_CompetitionPanel_EnterRank : public UIBase {
public:
    static void Build(PanelBuilder<UI_CompetitionPanel_EnterRank>& ui);
    void SetEnterRankingListInfo(int score, int condition);

    Ref<Slider> slider_Progress;
    Ref<Label> lbl_Progress, lbl_BottomTip, lbl_raningList;
};

// The small box of another player on the leaderboard: invite and visit.
class UI_Activity_Rank_AddFriend : public UIBase {
public:
    // How far right of a tapped player's picture the box opens, in world units: a top-three tile is wider than a row.
    static constexpr float kTopThreeShift = 0.15f;
    static constexpr float kRowShift = 0.07f;

    static void Build(PanelBuilder<UI_Activity_Rank_AddFriend>& ui);
    // Shows the box beside a tapped player's picture.
    void ShowBeside(Vec3 picture, bool topThree);
    // Shows the box beside that player's picture with the name: the add button invites the player and marks the
    // invitation sent once the server takes it, the visit button visits the player's camp. A player already asked
    // shows as sent at once.
    void OfferFriendship(Vec3 picture, bool topThree, const std::string& name, const std::string& uid);
    // The tapped player's name; the add button calls clickBtnCB, the visit button clickVisitCB.
    void SetAddFriendInfo(const std::string& name, Action<> clickBtnCB, Action<> clickVisitCB);
    // Not asked yet: the add button shows.
    void CanAddFriendState();
    // An invitation was sent: its mark shows in place of the add button.
    void FinishAddFriendState();

    Ref<Label> lbl_Name;
    Ref<SceneObject> btn_Add, lbl_Asked;
    Action<> clickBtnCB, clickVisitCB;
};

// The leaderboard tab: the top three, then rows in brackets.
class UI_CompetitionPanel_RankingList : public UIBase {
public:
    static constexpr int titleItemHeight = 76;
    static constexpr int playerItemHeight = 98;
    static constexpr int kTitledRows = 30;

    static void Build(PanelBuilder<UI_CompetitionPanel_RankingList>& ui);
    void SetRankingListData(const std::string& uid, const std::vector<Activity_Rank_PlayerData>& players,
                            const std::vector<Activity_Rank_Reward>& rewards, bool useTween);
    void CreateLeaderBoardList(const std::vector<Activity_Rank_PlayerData>& players,
                               const std::vector<Activity_Rank_Reward>& rewards);
    void ShowAddFriendContainer(bool isTop3, Vec3 worldPos, const std::string& name, const std::string& uid);
    void HideAddFriendContainer();
    Routine ScrollViewTween();
    // Whether the row at that list index has the first floor colour.
    static bool NormalBackground(int index);
    // The title term of a bracket that begins at that 1-based rank, and its reward index; none elsewhere.
    static std::optional<std::pair<std::string, int>> TitleBefore(int rank);

    Ref<UI_Activity_Rank_AddFriend> addFriendContainer;
    std::array<Ref<SceneObject>, 3> Top3ItemArray;
    std::array<Ref<Image>, 3> topAvatarArray;
    std::array<Ref<Label>, 3> lbl_Top3Label;
    Ref<ScrollView> scrollView;
    Ref<SceneObject> rows;
    std::vector<Ref<UI_Activity_MoonRank_Title>> rankTitleItemList;
    std::vector<Ref<UI_Activity_MoonRank_Body>> rankBodyItemList;
    std::vector<Activity_Rank_PlayerData> rank_PlayerDataList;
    std::vector<Activity_Rank_Reward> rank_RewardList;
    std::string uid_me;
    int myselfPosIndex = 0;
    std::string currentAddFriendContainerShowUID;
    // The templates of a bracket title and of a player's row; the score event's view has its own.
    std::string titleTemplate = "Kivo/Competition/UI_CompetitionPanel_RankingListTitle";
    std::string bodyTemplate = "Kivo/Competition/UI_CompetitionPanel_RankingListBody";
};

// The help overlay of the versus panel. It explains the race whose panel shows it (`campRace`, else the level race),
// whichever other race runs meanwhile: the level race's result day is the camp race's warm-up day.
class UI_Competition_TipContainer : public UIBase {
public:
    static void Build(PanelBuilder<UI_Competition_TipContainer>& ui);
    void ShowTipContainer(int tipIndex, bool isAutoShow, bool campRace);
    void HideTipContainer();
    void RefreshTip(int tipIndex, int tipPanelIndex);

    Ref<Label> lbl_Title, lbl_Body;
    Ref<SceneObject> btnContainer, item1_LightBg, item2_LightBg;
    // matchContainer1 to 6, then matchContainer1_PKLevel and matchContainer3_PKLevel.
    std::array<Ref<SceneObject>, 8> illustrations;
    Action<> showSecondCB;
    int tipPanelIndex = 0;
    int tipIndex = 0;
    bool campRace = false;

private:
    void ShowOnly(int illustration);
};
