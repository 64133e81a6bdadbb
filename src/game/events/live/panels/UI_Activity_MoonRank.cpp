/*
 * Shows a live event's leaderboard out of pooled rows, and a separate popup with the points needed
 * to enter it. InitFromDefinition copies players and rewards from the record, fills the top-three
 * tiles and calls CreateLeaderBoardList, which returns the old rows to their pools and spawns
 * title and player rows in rank order. That pass also notes the player's own position, which
 * OnShowEnd later uses to scroll. Taps on tiles and on row avatars both lead to
 * ShowAddFriendContainer, where currentShowUID records whose add-friend box is open. Ranks come
 * from the order of the player list, which is not sorted here.
 */
#include "game/events/live/panels/UI_Activity_MoonRank.h"

#include "game/backend/account/FirebaseSystem.h"
#include "game/events/live/ZoEventManager.h"
#include "game/persistence/records/player/SaveData_Event.h"
#include "game/social/rankings/panels/UIPanel_GlobalRankingList.h"
#include "game/ui/dialogs/CommonPopupRecords.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/framework/UIPoolManager.h"
#include "game/ui/helpers/UIGlobal.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/ui/widgets/Component_Kivo_DrawnObjectIcon.h"
#include "game/ui/widgets/GameUi.h"
#include "game/world/definitions/MatchObjectDefinition.h"

REGISTER_PANEL("Kivo/UI_Activity_MoonRank_Body", UI_Activity_MoonRank_Body);
REGISTER_PANEL("Kivo/UI_Activity_MoonRank_Title", UI_Activity_MoonRank_Title);
REGISTER_PANEL("Kivo/UIPanel_Activity_MoonRank", UIPanel_Activity_MoonRank);
REGISTER_PANEL("Kivo/UIPanel_Activity_MoonRankTip", UIPanel_Activity_MoonRankTip);

namespace {

constexpr const char* kBodyKey = "Kivo/UI_Activity_MoonRank_Body";
constexpr const char* kTitleKey = "Kivo/UI_Activity_MoonRank_Title";
constexpr std::array kMedals{"RankingListGoldMedal", "RankingListSilverMedal", "RankingListCopperMedal"};
constexpr float kRowWidth = 820;
constexpr int kRankTipPoints = 10;

struct Bracket {
    int position; // From 0.
    const char* term;
};
// An entry's index here also picks its rewards from rank_RewardList, so the two must keep the same
// order. Positions count from 0: 3 opens ranks 4 to 10, 10 opens ranks 11 to 20 and 20 opens ranks
// 21 to 30.
constexpr std::array kBrackets{Bracket{0, "Event/Rank/Champion"},  Bracket{1, "Event/Rank/Runner-up"},
                               Bracket{2, "Event/Rank/3rd_Place"}, Bracket{3, "Event/Rank/Challenger"},
                               Bracket{10, "Event/Rank/Explorer"}, Bracket{20, "Event/Rank/Rookie"}};

// The name arrives with other players' data, so one that fails the check never reaches Picture
// with its text; the image gets an empty picture and is hidden.
void ShowProfile(const Ref<Image>& image, const std::string& profile) {
    const bool plain = UI_Activity_MoonRank_Body::IsPlainPictureName(profile);
    image->picture = plain ? Picture(profile) : Picture();
    image->Object()->SetActive(plain);
}

} // namespace

bool UI_Activity_MoonRank_Body::IsPlainPictureName(const std::string& name) {
    return ActivityRank::IsPlainPictureName(name);
}

void UI_Activity_MoonRank_Body::Build(PanelBuilder<UI_Activity_MoonRank_Body>& ui) {
    ui.Size(kRowWidth, kHeight);
    // The floor is 6 lower than the row, which leaves a strip between neighbouring rows.
    ui->floor = ui.Image("Floor", whiteBg).Size(kRowWidth, kHeight - 6);
    const UiNode row = ui.Row("Row").Gap(16).Padding(20, 0).FillWidth();
    // Medal and number share one box, and ShowRank turns on exactly one of them.
    const UiNode place = row.Box("Place", 80, 80);
    ui->medal = place.Image("Medal", kMedals[0], 76);
    const UiNode position = place.Box("Position", 80, 80);
    ui->positionLabel = position.Number("Rank").FontSize(36);
    ui->positionContainer = position;
    ui->avatar = row.Image("Avatar", {}, 76).OnClick(&UI_Activity_MoonRank_Body::ClickAvatar);
    ui->avatar->round = true;
    const UiNode names = row.Column("Names").Width(360);
    ui->nameLabel = names.Label("Name").AlignText(TextAlign::Left).OneLine();
    ui->tipLabel = names.Small("", "Lbl_Tip").Hidden();
    ui->scoreIcon = GameUi::Icon(row, "ScoreIcon", 56);
    ui->countLabel = row.Number("Count").FontSize(34);
}

void UI_Activity_MoonRank_Body::ShowRank(int rankShown) {
    // Ranks count from 1, so rank 2 takes kMedals[1], the silver one, and rank 4 shows its number.
    // The range test also keeps the index below inside the array for a rank of 0 or less.
    const bool medalled = rankShown >= 1 && rankShown <= 3;
    medal->Object()->SetActive(medalled);
    positionContainer->SetActive(!medalled);
    if (medalled)
        medal->picture = Picture(kMedals[static_cast<size_t>(rankShown - 1)]);
    else
        positionLabel->SetText(ToText(rankShown));
}

void UI_Activity_MoonRank_Body::ShowScoreIcon(const std::string& eventIcon) {
    // A pooled row may still carry the icon of its last use, so an empty or undefined name has to
    // clear it.
    if (eventIcon.empty() || !MatchObjectDefinition::Definitions.ContainsKey(eventIcon))
        return scoreIcon->Clear();
    if (scoreIcon->PrefabNameOfDrawnObject() != eventIcon)
        scoreIcon->Show(eventIcon);
}

void UI_Activity_MoonRank_Body::ShowAvatar(const std::string& profile) {
    if (profile.empty()) {
        m_avatarName.clear();
        return ShowProfile(avatar, "");
    }
    // The same picture is not set again while it is visible. A refused name leaves the image
    // hidden, so it goes through the check again next time.
    if (m_avatarName == profile && avatar->Object()->IsActiveSelf())
        return;
    m_avatarName = profile;
    ShowProfile(avatar, profile);
}

// Sets every visible part and every field, because a row from the pool still holds what its last
// user left. rankShown counts from 1, unlike the positions in the panel.
void UI_Activity_MoonRank_Body::SetBodyData(const Activity_Rank_PlayerData& data, int rankShown,
                                            const std::string& eventIcon, bool normalBg, RankAvatarClick click) {
    playerData = data;
    rank = rankShown;
    showAllFriendClickCB = std::move(click);
    isEmpty = false;
    ShowAvatar(data.profile);
    const std::string me = RestoreUtils::FirestoreID();
    // Without the test for an empty id, an entry with no uid would pass for the player whenever
    // the player's own id is empty.
    isMySelf = !me.empty() && me == data.uid;
    // The player's own floor takes precedence over the alternating colours.
    floor->picture = Picture(isMySelf ? mySelfBg : normalBg ? whiteBg : pinkBg);
    tipLabel->Object()->SetActive(isMySelf);
    if (isMySelf)
        tipLabel->SetTerm("Script/Event_RaceEvent_RankTip");
    ShowRank(rankShown);
    nameLabel->SetText(data.name);
    countLabel->SetText(data.score);
    ShowScoreIcon(eventIcon);
}

// Resets the same parts as SetBodyData for a rank nobody holds. Clearing playerData and setting
// isEmpty matter for a reused row, whose avatar would otherwise still lead to its former player.
void UI_Activity_MoonRank_Body::SetBodyData_Empty(int rankShown, const std::string& eventIcon, bool normalBg,
                                                  RankAvatarClick click) {
    playerData = {};
    rank = rankShown;
    showAllFriendClickCB = std::move(click);
    isEmpty = true;
    isMySelf = false;
    ShowAvatar("");
    floor->picture = Picture(normalBg ? whiteBg : pinkBg);
    tipLabel->Object()->SetActive(false);
    ShowRank(rankShown);
    nameLabel->SetText("--");
    countLabel->SetText("--");
    ShowScoreIcon(eventIcon);
}

void UI_Activity_MoonRank_Body::ClickAvatar() {
    if (isEmpty || isMySelf || !showAllFriendClickCB)
        return;
    // Passes false even in the rows of ranks 1 to 3: the flag tells whether a tile or a row was
    // tapped, not how high the player stands.
    showAllFriendClickCB(false, avatar->Object()->Position(), playerData.name, playerData.uid);
}

void UI_Activity_MoonRank_Title::Build(PanelBuilder<UI_Activity_MoonRank_Title>& ui) {
    ui.Size(kRowWidth, kHeight);
    const UiNode row = ui.Row("Row").Gap(10).Padding(20, 0).FillWidth();
    ui->titleLabel = row.Label("Title").AlignText(TextAlign::Left).OneLine();
    row.Spacer();
    for (int i = 0; i < kSlots; ++i) {
        const UiNode slot = row.Box(Concat("Reward", i + 1), 110, 70);
        ui->drawnObjectIconArray[static_cast<size_t>(i)] = GameUi::Icon(slot, "Icon", 64).Anchor(Side::Left);
        ui->countArray[static_cast<size_t>(i)] = slot.Number("Count").FontSize(26).Anchor(Side::Right);
    }
}

void UI_Activity_MoonRank_Title::SetRewardInfo(const std::vector<GiftReward>* rewards, const std::string& title) {
    titleLabel->SetText(title);
    // Copies the rewards, so the row does not depend on the panel's list after this call. A null
    // pointer gives an empty list and hides all the slots.
    giftReward = rewards ? *rewards : std::vector<GiftReward>();
    itemRewardArray = {};
    // Filled from the last slot backwards with the last rewards first, so that they stand to the right.
    int reward = Lists::Count(giftReward) - 1;
    // Slot and reward step down together. With two rewards, slot 3 takes reward 1, slot 2 takes
    // reward 0 and slots 1 and 0 are hidden. With five, slots 3 to 0 take rewards 4 to 1 and
    // reward 0 is not shown. A reward without a definition hides its slot and leaves a gap, since
    // the others do not move up.
    for (int slot = kSlots - 1; slot >= 0; --slot, --reward) {
        const auto s = static_cast<size_t>(slot);
        const Ref<Component_Kivo_DrawnObjectIcon>& icon = drawnObjectIconArray[s];
        const bool shown = reward >= 0 && !giftReward[static_cast<size_t>(reward)].name.empty() &&
                           MatchObjectDefinition::Definitions.ContainsKey(giftReward[static_cast<size_t>(reward)].name);
        // Switches the slot box around the icon, so that the count beside it disappears too.
        icon->Object()->Parent()->SetActive(shown);
        if (!shown)
            continue;
        itemRewardArray[s] = giftReward[static_cast<size_t>(reward)];
        if (icon->PrefabNameOfDrawnObject() != itemRewardArray[s].name)
            icon->Show(itemRewardArray[s].name);
        countArray[s]->SetText(Format("x{0}", itemRewardArray[s].num));
        // The handler holds its own copy of the name, so it does not depend on itemRewardArray,
        // which the next call resets.
        UiNode(icon->Object()).OnClick([name = itemRewardArray[s].name] { UIGlobal::ShowDrawnObjectInfoWindow(name); });
    }
}

// Matches only the exact first position of a bracket: 10 gives the Explorer term with index 4,
// while 11 gives nothing. The index is what CreateLeaderBoardList uses to find the rewards.
std::optional<std::pair<const char*, int>> UIPanel_Activity_MoonRank::TitleBefore(int position) {
    for (size_t i = 0; i < kBrackets.size(); ++i) {
        if (kBrackets[i].position == position)
            return std::pair(kBrackets[i].term, static_cast<int>(i));
    }
    return std::nullopt;
}

bool UIPanel_Activity_MoonRank::NormalFloor(int position) {
    if (position < 3)
        return true;
    if (position >= kRanksShown)
        return position % 2 == 0; // Ranks 31, 33, ...
    // The colours start again with the first at ranks 4, 11 and 21.
    const int start = position >= 20 ? 20 : position >= 10 ? 10 : 3;
    // Position 12 is 2 past its start and gets the first colour, position 13 gets the second.
    // Positions 9 and 10 both get the first colour, with the Explorer title standing between them.
    return (position - start) % 2 == 0;
}

void UIPanel_Activity_MoonRank::Build(PanelBuilder<UIPanel_Activity_MoonRank>& ui) {
    const UiNode body = ui.TitledDialog(&UIPanel_Activity_MoonRank::ClickClose, 960);
    ui->titleLabel = body.Up().Find("Title");
    const UiNode top = body.Row("Top3").Gap(40);
    for (size_t i = 0; i < ui->topAvatars.size(); ++i) {
        const UiNode tile = top.Column(Concat("Tile", i + 1)).Gap(6);
        tile.Image("Medal", kMedals[i], 56);
        const size_t index = i;
        // The handler looks the player up at the time of the tap, because the list is replaced by
        // each InitFromDefinition and may hold fewer than three players. The index is captured by
        // value, as the loop variable is gone by then.
        ui->topAvatars[i] = tile.Image("Avatar", {}, 96).OnClick([panel = ui.Panel(), index] {
            if (!panel || index >= panel->rank_PlayerDataList.size())
                return;
            const Activity_Rank_PlayerData& entry = panel->rank_PlayerDataList[index];
            panel->ShowAddFriendContainer(true, panel->topAvatars[index]->Object()->Position(), entry.name, entry.uid);
        });
        ui->topAvatars[i]->round = true;
        ui->topNames[i] = tile.Small("", "Name").OneLine();
    }
    const UiNode list = body.ScrollColumn("List", 560).Width(kRowWidth + 20);
    // The scroll view may sit on the list's parent or on the list itself, so both are tried.
    // Neither may have one, which is why users of scroll test it first.
    ui->scroll = list.Up().Get<ScrollView>() ? list.Up().Get<ScrollView>() : list.Get<ScrollView>();
    ui->listContent = list;
    const UiNode foot = body.Row("Foot").Gap(20);
    foot.Button("GlobalRanking", "Dialogs/Leaderboard_Title", &UIPanel_Activity_MoonRank::ClickGlobalRanking,
                ButtonStyle::Blue);
    foot.IconButton("Tips", "Icon_Info", &UIPanel_Activity_MoonRank::ClickTips, 80);
    // Attached to the panel and not to the list, so that one box can serve tiles and rows alike
    // and is placed by world position.
    ui->addFriend = AddPart<UI_Activity_Rank_AddFriend>(UiNode(ui.Panel()->Object()), "AddFriend");
    ui->addFriend->Object()->SetActive(false);
}

void UIPanel_Activity_MoonRank::InitPanel() {
    PopupUIBase::InitPanel();
    SetMaskAction(&UIPanel_Activity_MoonRank::ClickClose);
}

// A definition of another type, or none, gives empty lists: the tiles then read "--" and the
// leaderboard consists of placeholder rows.
void UIPanel_Activity_MoonRank::InitFromDefinition(const Shared<ModalDialogDefinition>& definition) {
    const auto record = definition.As<UIPanelData_Activity_MoonRank>();
    event_resource_id = record ? record->event_resource_id : "";
    rank_PlayerDataList = record ? record->rank_PlayerDataList : std::vector<Activity_Rank_PlayerData>();
    rank_RewardList = record ? record->rank_RewardList : std::vector<Activity_Rank_Reward>();
    for (size_t i = 0; i < topAvatars.size(); ++i) {
        const bool has = i < rank_PlayerDataList.size();
        ShowProfile(topAvatars[i], has ? rank_PlayerDataList[i].profile : "");
        topNames[i]->SetText(has ? rank_PlayerDataList[i].name : "--");
    }
    CreateLeaderBoardList();
    HideAddFriendContainer();
}

void UIPanel_Activity_MoonRank::OnRefresh() {
    titleLabel->SetTerm("Dialogs/LeaderboardMatch_Title");
}

void UIPanel_Activity_MoonRank::OnShowEnd() {
    if (!scroll)
        return;
    const int rows = Lists::Count(rankBodyItemList);
    // Turns the player's position into a scroll fraction. With 30 rows, position 14 gives 14 / 29,
    // about 0.48; the first two positions go to the top and the last to the bottom. A player who
    // is not listed has index 0 and so stays at the top. Title rows are not counted, so the result
    // is approximate.
    const float fraction = myselfPosIndex < 2           ? 0
                           : myselfPosIndex >= rows - 1 ? 1
                                                        : static_cast<float>(myselfPosIndex) / std::max(1, rows - 1);
    scroll->SetFraction(fraction);
}

void UIPanel_Activity_MoonRank::OnHideBegin() {
    HideAddFriendContainer();
}

void UIPanel_Activity_MoonRank::CreateLeaderBoardList() {
    // Old rows go back under the key they were spawned with, and before the lists are cleared;
    // without this they would stay in the content and the new rows would be added to them.
    for (const Ref<UI_Activity_MoonRank_Title>& row : rankTitleItemList)
        if (row)
            UIPoolManager::UnSpawn(kTitleKey, row->Object());
    for (const Ref<UI_Activity_MoonRank_Body>& row : rankBodyItemList)
        if (row)
            UIPoolManager::UnSpawn(kBodyKey, row->Object());
    rankTitleItemList.clear();
    rankBodyItemList.clear();
    // Reset before the loop, since a list without the player would otherwise keep the position
    // from the last one.
    myselfPosIndex = 0;
    const std::string me = FirebaseSystem::Instance()->FirebaseID();
    // Each row keeps a copy of this callback, so the panel reference is tested when the tap comes.
    const RankAvatarClick click = [panel = Ref<UIPanel_Activity_MoonRank>(this)](
                                      bool top3, Vec3 at, const std::string& name, const std::string& uid) {
        if (panel)
            panel->ShowAddFriendContainer(top3, at, name, uid);
    };
    // There are at least 30 rows: four players give 4 filled rows and 26 placeholders, and 35
    // players give 35 filled rows with no title after rank 30.
    const int positions = std::max(kRanksShown, Lists::Count(rank_PlayerDataList));
    for (int position = 0; position < positions; ++position) {
        // The title is spawned ahead of the row at the same position, so that it heads its
        // bracket.
        if (const auto title = position < kRanksShown ? TitleBefore(position) : std::nullopt) {
            if (const Ref<SceneObject> made = UIPoolManager::Spawn(kTitleKey, listContent)) {
                const Ref<UI_Activity_MoonRank_Title> row = made->GetComponent<UI_Activity_MoonRank_Title>();
                const auto bracket = static_cast<size_t>(title->second);
                // When there are fewer reward entries than brackets, the title still appears, with
                // its slots hidden.
                row->SetRewardInfo(bracket < rank_RewardList.size() ? &rank_RewardList[bracket].giftRewardList
                                                                    : nullptr,
                                   ScriptLocalization::Get(title->first));
                rankTitleItemList.push_back(row);
            }
        }
        const Ref<SceneObject> made = UIPoolManager::Spawn(kBodyKey, listContent);
        // A failed spawn drops this row only. The following ranks stay right because they come
        // from position and not from the number of rows made.
        if (!made)
            continue;
        const Ref<UI_Activity_MoonRank_Body> row = made->GetComponent<UI_Activity_MoonRank_Body>();
        if (position < Lists::Count(rank_PlayerDataList)) {
            const Activity_Rank_PlayerData& entry = rank_PlayerDataList[static_cast<size_t>(position)];
            row->SetBodyData(entry, position + 1, event_resource_id, NormalFloor(position), click);
            if (!me.empty() && entry.uid == me)
                myselfPosIndex = position;
        } else {
            row->SetBodyData_Empty(position + 1, event_resource_id, NormalFloor(position), click);
        }
        rankBodyItemList.push_back(row);
    }
    if (scroll)
        scroll->SetOffset(0);
}

void UIPanel_Activity_MoonRank::ShowAddFriendContainer(bool isTop3, Vec3 worldPosition, const std::string& name,
                                                       const std::string& uid) {
    // An entry without a uid cannot be befriended; the tap leaves an open box as it is.
    if (uid.empty())
        return;
    // A second tap on the same avatar finds its uid in currentShowUID and closes the box, while a
    // tap on another player moves it there. A tap on oneself closes it as well.
    if (uid == FirebaseSystem::Instance()->FirebaseID() || uid == currentShowUID)
        return HideAddFriendContainer();
    currentShowUID = uid;
    addFriend->OfferFriendship(worldPosition, isTop3, name, uid);
}

void UIPanel_Activity_MoonRank::HideAddFriendContainer() {
    // The uid must be cleared along with hiding, or the next tap on that avatar would count as a
    // second one and fail to open the box.
    currentShowUID.clear();
    if (addFriend)
        addFriend->Object()->SetActive(false);
}

void UIPanel_Activity_MoonRank::ClickGlobalRanking() {
    UIManager::Instance()->OpenUIPanel(
        MakeShared<UIPanelData_GlobalRankingList>(RankingListActivityType::Event, event_resource_id),
        UIShowLayer::PopupFront, ShowUIType::AddFirst);
}

void UIPanel_Activity_MoonRank::ClickTips() {
    UIManager::Instance()->ShowUI(MakeShared<UIPanelData_CommonPopupSmall>(
        ScriptLocalization::Get("Script/Event/Points_Title"), ScriptLocalization::Get("Script/Event/Points_Tip"),
        UIBtnType::Green, ScriptLocalization::Get("UI/Btn/OK2"), Action<>{}, Action<>{}, UIShowLayer::PopupFront));
}

void UIPanel_Activity_MoonRank::ClickClose() {
    if (!IsClosing())
        UIManager::Instance()->HideUI(this);
}

void UIPanel_Activity_MoonRankTip::Build(PanelBuilder<UIPanel_Activity_MoonRankTip>& ui) {
    const UiNode body = ui.TitledDialog(&UIPanel_Activity_MoonRankTip::ClickClose, 760);
    ui->titleLabel = body.Up().Find("Title");
    body.Heading("Event/Ranking_List", "Rank");
    body.Text("Script/Event/Ranking_Require", "Desc");
    const UiNode row = body.Row("Progress").Gap(12);
    ui->resourceIcon = GameUi::Icon(row, "Icon", 80);
    const UiNode bar = row.ProgressBar("Bar", 420, 44);
    // The slider sits on the bar's own node and the text is its child named "Label".
    ui->progressBar = bar.Get<Slider>();
    ui->progressLabel = bar.Find("Label");
    row.IconButton("Question", "Icon_Info", &UIPanel_Activity_MoonRankTip::ClickQuestion, 70);
    ui->okLabel = body.Button("OK", "Script/Challenge_Start_Go", &UIPanel_Activity_MoonRankTip::ClickClose);
}

void UIPanel_Activity_MoonRankTip::InitPanel() {
    PopupUIBase::InitPanel();
    SetMaskAction(&UIPanel_Activity_MoonRankTip::ClickClose);
}

// Reads the event and its points each time the popup is shown, so the progress is that of the
// moment of opening.
void UIPanel_Activity_MoonRankTip::OnShowBegin() {
    titleLabel->SetTerm("Event/Ranking_List");
    okLabel->SetText(Text::Replace(ScriptLocalization::Get("Script/Challenge_Start_Go"), "！", "!"));
    const Shared<ZoEventDefinition> event = ZoEventManager::eventDefinition;
    const std::string resource = event ? event->GetEventResourceId() : "";
    // Without an event or a defined resource the icon is left as it was.
    if (!resource.empty() && MatchObjectDefinition::Definitions.ContainsKey(resource))
        resourceIcon->Show(resource);
    // A player with no save data for the current event counts as having 0 points.
    const int points = ZoEventManager::GetEventSaveDataForCurrentEvent()
                           ? ZoEventManager::GetEventSaveDataForCurrentEvent()->EventProgress()
                           : 0;
    // The cast comes before the division, which would otherwise drop the fraction: 4 points give
    // 0.4. At 12 points the bar stops at 1 while the label still reads "12 / 10".
    progressBar->SetValue(std::clamp(static_cast<float>(points) / kRankTipPoints, 0.0f, 1.0f));
    progressLabel->SetText(Format("{0} / {1}", points, kRankTipPoints));
}

void UIPanel_Activity_MoonRankTip::ClickClose() {
    if (!IsClosing())
        UIManager::Instance()->HideUI(this);
}

void UIPanel_Activity_MoonRankTip::ClickQuestion() {
    UIManager::Instance()->ShowUI(MakeShared<UIPanelData_CommonPopupSmall>(
        ScriptLocalization::Get("Script/Event/Points_Title"), ScriptLocalization::Get("Script/Event/Points_Tip"),
        UIBtnType::Green, ScriptLocalization::Get("UI/Btn/OK2"), Action<>{}, Action<>{}, UIShowLayer::PopupFront));
}
