#pragma once

#include "game/events/live/ActivityRankData.h"
#include "game/events/live/UIPanelData_Activity_MoonRank.h"
#include "game/events/versus/panels/CompetitionViews.h"
#include "game/ui/dialogs/ModalDialogDefinition.h"
#include "game/ui/framework/PopupUIBase.h"

class Component_Kivo_DrawnObjectIcon;

// Tapped on an avatar: whether it is a top-three tile, where it is, and whose it is.
using RankAvatarClick =
    std::function<void(bool isTop3, Vec3 worldPosition, const std::string& name, const std::string& uid)>;

// One player's row of an event leaderboard: medal or rank, avatar, name, score and the score's icon.
class UI_Activity_MoonRank_Body : public Component {
public:
    static constexpr const char* whiteBg = "RankingListColorFloor1";
    static constexpr const char* pinkBg = "RankingListColorFloor2";
    static constexpr const char* mySelfBg = "RankingListColorFloor3";
    static constexpr float kHeight = 98;

    static void Build(PanelBuilder<UI_Activity_MoonRank_Body>& ui);
    // A picture of other players' data is loaded only when its name is plain.
    static bool IsPlainPictureName(const std::string& name);

    void SetBodyData(const Activity_Rank_PlayerData& data, int rankShown, const std::string& eventIcon, bool normalBg,
                     RankAvatarClick click);
    void SetBodyData_Empty(int rankShown, const std::string& eventIcon, bool normalBg, RankAvatarClick click);
    void ClickAvatar();

    Activity_Rank_PlayerData playerData;
    int rank = 0;
    bool isEmpty = true;
    bool isMySelf = false;
    RankAvatarClick showAllFriendClickCB;

    Ref<Image> floor;
    Ref<Image> medal;
    Ref<SceneObject> positionContainer;
    Ref<Label> positionLabel;
    Ref<Image> avatar;
    Ref<Label> nameLabel;
    Ref<Label> countLabel;
    Ref<Label> tipLabel;
    Ref<Component_Kivo_DrawnObjectIcon> scoreIcon;

private:
    void ShowRank(int rankShown);
    void ShowScoreIcon(const std::string& eventIcon);
    void ShowAvatar(const std::string& profile);
    std::string m_avatarName;
};

// A rank bracket's title and its rewards, right-aligned.
class UI_Activity_MoonRank_Title : public Component {
public:
    static constexpr int kSlots = 4;
    static constexpr float kHeight = 76;

    static void Build(PanelBuilder<UI_Activity_MoonRank_Title>& ui);
    void SetRewardInfo(const std::vector<GiftReward>* giftReward, const std::string& title);

    std::vector<GiftReward> giftReward;
    std::array<GiftReward, kSlots> itemRewardArray;
    Ref<Label> titleLabel;
    std::array<Ref<Component_Kivo_DrawnObjectIcon>, kSlots> drawnObjectIconArray;
    std::array<Ref<Label>, kSlots> countArray;
};

// The live event's leaderboard: the top three, the brackets with their rewards, thirty ranks and any beyond.
class UIPanel_Activity_MoonRank : public PopupUIBase {
public:
    static constexpr float titleItemHeight = UI_Activity_MoonRank_Title::kHeight;
    static constexpr float playerItemHeight = UI_Activity_MoonRank_Body::kHeight;
    static constexpr int kRanksShown = 30;

    // The bracket titled before a position (from 0), or none.
    static std::optional<std::pair<const char*, int>> TitleBefore(int position);
    // Whether the row at a position (from 0) has the first floor colour.
    static bool NormalFloor(int position);

    static void Build(PanelBuilder<UIPanel_Activity_MoonRank>& ui);
    void InitPanel() override;
    void InitFromDefinition(const Shared<ModalDialogDefinition>& definition) override;
    void OnRefresh() override;
    void OnShowEnd() override;
    void OnHideBegin() override;
    void CreateLeaderBoardList();
    void ShowAddFriendContainer(bool isTop3, Vec3 worldPosition, const std::string& name, const std::string& uid);
    void HideAddFriendContainer();
    void ClickGlobalRanking();
    void ClickTips();
    void ClickClose();

    std::string event_resource_id;
    std::vector<Activity_Rank_PlayerData> rank_PlayerDataList;
    std::vector<Activity_Rank_Reward> rank_RewardList;
    std::vector<Ref<UI_Activity_MoonRank_Title>> rankTitleItemList;
    std::vector<Ref<UI_Activity_MoonRank_Body>> rankBodyItemList;
    int myselfPosIndex = 0;
    std::string currentShowUID;

    Ref<Label> titleLabel;
    Ref<SceneObject> listContent;
    Ref<ScrollView> scroll;
    std::array<Ref<Image>, 3> topAvatars;
    std::array<Ref<Label>, 3> topNames;
    Ref<UI_Activity_Rank_AddFriend> addFriend;
};

// Tells a player who has not yet joined the ranking how many points it takes.
class UIPanel_Activity_MoonRankTip : public PopupUIBase {
public:
    static void Build(PanelBuilder<UIPanel_Activity_MoonRankTip>& ui);
    void InitPanel() override;
    void OnShowBegin() override;
    void ClickClose();
    void ClickQuestion();

    Ref<Label> titleLabel;
    Ref<Label> okLabel;
    Ref<Label> progressLabel;
    Ref<Slider> progressBar;
    Ref<Component_Kivo_DrawnObjectIcon> resourceIcon;
};
