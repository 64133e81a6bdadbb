/*
 * Shows one activity's ranking lists in a popup with tabs, and recycles a small pool of row
 * objects when a list is long. OnRefresh picks the tab bar and raises a flag, and OnShowBegin then
 * starts SwitchAuto, which a frame later enters SwitchTab for the current tab. SwitchTab draws the
 * stored list, waits a frame and sends the request; the answer's callback reads the store again,
 * redraws and scrolls to the player's own row. CreateRankList copies its list into m_shown, from
 * which FillRow fills rows both at once and later while the player scrolls.
 */
#include "game/social/rankings/panels/UIPanel_GlobalRankingList.h"

#include "game/core/config/Consts.h"
#include "game/events/live/ActivityRankData.h"
#include "game/events/versus/panels/CompetitionViews.h"
#include "game/hud/controller/CommonUISystem.h"
#include "game/social/league/LeagueSystem.h"
#include "game/social/rankings/RankingRequests.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/helpers/UIGlobal.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/ui/widgets/Component_Kivo_DrawnObjectIcon.h"
#include "game/ui/widgets/GameUi.h"
#include "game/ui/widgets/ListWidgets.h"

REGISTER_PANEL("Kivo/Competition/UI_GlobalRankingList_Item", UI_GlobalRankingList_Item);
REGISTER_PANEL("Kivo/Competition/UIPanel_GlobalRankingList", UIPanel_GlobalRankingList);

namespace {

constexpr float kPanelWidth = 1040;
constexpr float kListHeight = 760;
constexpr float kTabWidth = 300;
constexpr float kTabHeight = 84;
// Indexed by the row's place from 0, so SetItem may use it only for places 0 to 2.
constexpr std::array kMedals{"RankingListGoldMedal", "RankingListSilverMedal", "RankingListCopperMedal"};
// Must equal the key that the row class is registered under above, since Build makes the rows from
// it.
constexpr const char* kRowKey = "Kivo/Competition/UI_GlobalRankingList_Item";

// A tab of one of the two bars: its button, its highlight and its caption.
void AddTab(const UiNode& bar, int index, Action<> select, Ref<SceneObject>& button, Ref<SceneObject>& light,
            Ref<Label>& label) {
    const UiNode tab = bar.Box("Tab" + ToText(index), kTabWidth, kTabHeight).OnClick(std::move(select));
    button = tab;
    tab.Box("DarkBg", kTabWidth, kTabHeight).Background("Hud_Tile", Color(0.55f, 0.45f, 0.35f));
    light = tab.Box("LightBg", kTabWidth, kTabHeight).Background("Hud_Tile").Hidden();
    label = tab.Number("TabTitle").FontSize(30);
}

// Tab numbers are the enum's own values, whichever bar is showing. The bar with two buttons
// therefore sends 0 and 2, never 1.
RankingListTargetType TargetOfTab(int tabIndex) {
    return static_cast<RankingListTargetType>(tabIndex);
}

// The global list is padded to 200 rows, while the other tabs ask for one, so that an empty
// friends list still shows a single row of dashes.
int MinimumRows(int tabIndex) {
    return tabIndex == static_cast<int>(RankingListTargetType::Global) ? UIPanel_GlobalRankingList::kGlobalRows : 1;
}

using RankingRequest = void (*)(Action<>);

// The request of each kind and tab, in the order of the two enums.
constexpr std::array<std::array<RankingRequest, Activity_GlobalRankingList::kTargets>,
                     Activity_GlobalRankingList::kKinds>
    kRequests{{
        {&RankingRequests::FriendRankingList_Point, &RankingRequests::LeagueRankingList_Point,
         &RankingRequests::GlobalRankingList_Point},
        {&RankingRequests::FriendRankingList_Event, &RankingRequests::LeagueRankingList_Event,
         &RankingRequests::GlobalRankingList_Event},
        {&RankingRequests::FriendRankingList_Competition, &RankingRequests::LeagueRankingList_Competition,
         &RankingRequests::GlobalRankingList_Competition},
        {&RankingRequests::FriendRankingList_PKLevel, &RankingRequests::LeagueRankingList_PKLevel,
         &RankingRequests::GlobalRankingList_PKLevel},
        {&RankingRequests::FriendRankingList_CrazyVoriv, &RankingRequests::LeagueRankingList_CrazyVoriv,
         &RankingRequests::GlobalRankingList_CrazyVoriv},
    }};

// Empty while there is no common UI object. The callers rule out an empty uid before they compare,
// so an entry without a uid is not taken for the player's own.
std::string MyUid() {
    const auto ui = CommonUISystem::Instance();
    return ui ? ui->UID_Myself() : "";
}

} // namespace

// --- A row ---

void UI_GlobalRankingList_Item::Build(PanelBuilder<UI_GlobalRankingList_Item>& ui) {
    ui.Size(kWidth, kHeight);
    ui->bg_0 = ui.Image("bg_0", "RankingListColorFloor1").Size(kWidth, kHeight - 6);
    ui->bg_1 = ui.Image("bg_1", "RankingListColorFloor2").Size(kWidth, kHeight - 6).Hidden();
    ui->bg_Me = ui.Image("bg_Me", "RankingListColorFloor3").Size(kWidth, kHeight - 6).Hidden();
    const UiNode row = ui.Row("Row").Gap(18).Padding(24, 0).FillWidth();
    // The medal and the two number boxes share this one spot; SetItem shows exactly one of them.
    const UiNode place = row.Box("Place", 90, 84);
    ui->lbl_Top3Icon = place.Image("lbl_Top3Icon", kMedals[0], 78);
    const UiNode normal = place.Box("levelContainer_Normal", 90, 84).Hidden();
    ui->levelContainer_Normal = normal;
    ui->lbl_levelContainer_Normal = normal.Label("Number").FontSize(38);
    const UiNode me = place.Box("levelContainer_Me", 90, 84).Background("Hud_Tile").Hidden();
    ui->levelContainer_Me = me;
    ui->lbl_levelContainer_Me = me.Label("Number").FontSize(38);
    ui->avatarTexture = row.Image("avatarTexture", {}, 80).OnClick(&UI_GlobalRankingList_Item::ClickAvatar);
    ui->avatarTexture->round = true;
    const UiNode stars = row.Pill("starCountContainer").MinSize(120, 0);
    ui->starCountContainer = stars;
    stars.Image("StarIcon", "Icon_Star", 40);
    ui->lbl_starCount = stars.Number("lbl_starCount").FontSize(28).MinSize(44, 0);
    ui->lbl_ProfileName = row.Label("lbl_ProfileName").AlignText(TextAlign::Left).OneLine().FontSize(32).Width(280);
    row.Spacer();
    const UiNode icons = row.Box("ScoreIcons", 64, 64);
    ui->pointIcon = icons.Image("pointIcon", "pointicon", 60).Hidden();
    ui->kingIcon = icons.Image("kingIcon", "kingicon", 60).Hidden();
    ui->drawnObjectIcon = GameUi::Icon(icons, "drawnObjectIcon", 60);
    ui->lbl_Score = row.Label("lbl_Score").FontSize(34).AlignText(TextAlign::Right).OneLine().Width(130);
}

// Rows are used again for other players, so whatever an earlier entry may have shown or hidden has
// to be set here in both directions, not just switched on when needed.
void UI_GlobalRankingList_Item::SetItem(bool isMe, int rank, const std::string& avatar, int starCount,
                                        const std::string& playerName, const std::string& score, Action<> clickAvatar,
                                        const std::string& scoreIcon) {
    IsMe = isMe;
    clickAvatarCB = std::move(clickAvatar);
    // Places count from 0: 0 to 2 get a medal and no number, and place 3 is the first with a
    // number, shown as 4.
    const bool medalled = rank >= 0 && rank < 3;
    lbl_Top3Icon->Object()->SetActive(medalled);
    levelContainer_Normal->SetActive(!medalled && !isMe);
    levelContainer_Me->SetActive(!medalled && isMe);
    if (medalled) {
        lbl_Top3Icon->picture = Picture(kMedals[static_cast<size_t>(rank)]);
    } else {
        const Ref<Label> number = isMe ? lbl_levelContainer_Me : lbl_levelContainer_Normal;
        number->SetText(ToText(rank + 1));
        number->SetColor(isMe ? blueColor : brownColor);
    }
    // The player's own row has its own background in place of the stripes. The others alternate by
    // place, so place 4 takes bg_0 and place 5 takes bg_1.
    bg_Me->SetActive(isMe);
    bg_1->SetActive(!isMe && rank % 2 == 1);
    bg_0->SetActive(!isMe && rank % 2 == 0);

    // Other players' picture names come from the server: only a plain name is looked up.
    const bool hasPicture = !avatar.empty() && ActivityRank::IsPlainPictureName(avatar);
    avatarTexture->picture = hasPicture ? UIGlobal::GetProfileTexture(avatar) : Picture();
    // An entry without a usable picture hides the avatar, so a reused row does not go on showing
    // the previous player's.
    avatarTexture->Object()->SetActive(hasPicture);

    // Two icon names have images of their own, and any other name that is not empty is drawn as an
    // object icon. An empty name shows no score icon at all.
    const bool objectIcon = !scoreIcon.empty() && scoreIcon != "kingicon" && scoreIcon != "pointicon";
    pointIcon->SetActive(scoreIcon == "pointicon");
    kingIcon->SetActive(scoreIcon == "kingicon");
    drawnObjectIcon->Object()->SetActive(objectIcon);
    // The icon is built again only when its name changes, which spares the work while rows are
    // being recycled during a scroll.
    if (objectIcon && drawnObjectIcon->PrefabNameOfDrawnObject() != scoreIcon)
        drawnObjectIcon->Show(scoreIcon);

    starCountContainer->SetActive(starCount >= 1);
    if (starCount >= 1)
        lbl_starCount->SetText(ToText(starCount));
    lbl_ProfileName->SetText(playerName);
    lbl_Score->SetText(score);
    lbl_ProfileName->SetColor(isMe ? blueColor : brownColor);
    lbl_Score->SetColor(isMe ? blueColor : brownColor);
}

// The player's own row and the placeholder rows, which FillRow gives an empty callback, ignore the
// click.
void UI_GlobalRankingList_Item::ClickAvatar() {
    if (IsMe || !clickAvatarCB)
        return;
    clickAvatarCB();
}

// --- The popup ---

UIPanelData_GlobalRankingList::UIPanelData_GlobalRankingList(RankingListActivityType type, std::string icon)
    : ModalDialogDefinition(Consts::UIPanel_GlobalRankingList, UIShowLayer::Popup),
      rankingListType(type),
      scoreIcon(std::move(icon)) {}

// Builds both tab bars in the same place, since only OnRefresh knows whether the player has a
// league. The row pool is made here once and is neither extended nor shortened by the code that
// fills it.
void UIPanel_GlobalRankingList::Build(PanelBuilder<UIPanel_GlobalRankingList>& ui) {
    const auto self = ui.Panel();
    const UiNode body = ui.TitledDialog(&UIPanel_GlobalRankingList::ClickClose, kPanelWidth).Gap(10);
    ui->lbl_title = ui.Find("Title");
    ui->btn_Close = ui.Find("Container").Find("Close");
    const UiNode tabs = body.Box("Tabs", kPanelWidth - 80, kTabHeight);
    const UiNode bar2 = tabs.Row("tabContainer2").Gap(8);
    ui->tabContainer2 = bar2;
    for (int i = 0; i < 2; ++i) {
        // The second button of the short bar stands for tab 2, the global list, because the league
        // tab 1 is left out.
        const int tab = i == 0 ? 0 : 2;
        const auto at = static_cast<size_t>(i);
        AddTab(
            bar2, i, [self, tab] { self ? self->ClickTab(tab) : void(); }, ui->tabContainer2_btnArray[at],
            ui->tabContainer2_LightBgArray[at], ui->tabContainer2_lblArray[at]);
    }
    const UiNode bar3 = tabs.Row("tabContainer3").Gap(8).Hidden();
    ui->tabContainer3 = bar3;
    for (int i = 0; i < 3; ++i) {
        const auto at = static_cast<size_t>(i);
        AddTab(
            bar3, i, [self, i] { self ? self->ClickTab(i) : void(); }, ui->tabContainer3_btnArray[at],
            ui->tabContainer3_LightBgArray[at], ui->tabContainer3_lblArray[at]);
    }
    const UiNode list = body.ScrollColumn("scrollView", kListHeight).Width(UI_GlobalRankingList_Item::kWidth + 20);
    list.Align(Side::Top);
    // The scroll view component sits on the parent of the content node that holds the rows.
    ui->scrollView = list.Up().Get<ScrollView>();
    ui->wrapContentRoot = list;
    ui->uiGrid = list.Get<Widget>();
    // Twelve rows of height 100 make 1200, against a visible height of 760, which leaves spare
    // rows to move around when a long list recycles them.
    for (int i = 0; i < kPlainRows; ++i) {
        const UiNode row = list.Template(kRowKey).Named("Item" + ToText(i)).Hidden();
        ui->rows.push_back(row.Get<UI_GlobalRankingList_Item>());
    }
    ui->addFriendContainer = AddPart<UI_Activity_Rank_AddFriend>(UiNode(ui.Panel()->Object()), "addFriendContainer");
    ui->addFriendContainer->Object()->SetActive(false);
}

void UIPanel_GlobalRankingList::InitPanel() {
    PopupUIBase::InitPanel();
    SetCycleType(UICycleType::Destory);
    SetMaskAction(&UIPanel_GlobalRankingList::ClickClose);
    // The layout has to be saved while the grid is still plain, before CreateRankList can attach
    // the recycler. RemoveRecycling puts these values back.
    const Ref<Widget> grid = uiGrid;
    m_plainFlow = grid->flow;
    m_plainPivot = grid->pivot;
    m_plainHeightSizing = grid->heightSizing;
}

// A definition of another type changes nothing, so the panel keeps the kind and icon that it
// already has.
void UIPanel_GlobalRankingList::InitFromDefinition(const Shared<ModalDialogDefinition>& definition) {
    const auto record = definition.As<UIPanelData_GlobalRankingList>();
    if (!record)
        return;
    rankingListType = record->rankingListType;
    scoreIcon = record->scoreIcon;
}

// Guards the first index into kRequests; SwitchTab checks it together with the tab before anything
// is looked up.
bool UIPanel_GlobalRankingList::KindIsKnown() const {
    const int kind = static_cast<int>(rankingListType);
    return kind >= 0 && kind < Activity_GlobalRankingList::kKinds;
}

void UIPanel_GlobalRankingList::OnRefresh() {
    const auto league = LeagueSystem::Instance();
    // Read once per refresh. The choice of bar, the captions and Highlight all follow this stored
    // value, so they agree with each other until the next refresh.
    hasLeague = league && league->HasLeague();
    HideAddFriendContainer();
    tabContainer3->SetActive(hasLeague);
    tabContainer2->SetActive(!hasLeague);
    if (KindIsKnown()) {
        lbl_title->SetText(ScriptLocalization::Get("Dialogs/Leaderboard_Title"));
        if (hasLeague) {
            tabContainer3_lblArray[0]->SetText(ScriptLocalization::Get("Dialogs/Friend_Main_Tab_Title"));
            tabContainer3_lblArray[1]->SetText(ScriptLocalization::Get("Dialogs/Clan_Join_Title"));
            tabContainer3_lblArray[2]->SetText(ScriptLocalization::Get("Dialogs/LeaderboardGlobal_Title"));
        } else {
            tabContainer2_lblArray[0]->SetText(ScriptLocalization::Get("Dialogs/Friend_Main_Tab_Title"));
            tabContainer2_lblArray[1]->SetText(ScriptLocalization::Get("Dialogs/LeaderboardGlobal_Title"));
        }
    }
    // Makes the next SwitchAuto load the tab even though its index has not changed. Without it the
    // first opening, where the current tab is already 0, would end at the early return in
    // SwitchTab.
    isRefresh = true;
}

void UIPanel_GlobalRankingList::OnShowBegin() {
    if (Object()->IsActiveInHierarchy())
        StartRoutine(SwitchAuto(), "SwitchAuto");
}

void UIPanel_GlobalRankingList::OnDisable() {
    StopAllRoutines();
}

Routine UIPanel_GlobalRankingList::SwitchAuto() {
    co_await NextFrame();
    // The panel may have been hidden during the frame of waiting, so the check of OnShowBegin is
    // made again.
    if (!Object()->IsActiveInHierarchy())
        co_return;
    // The flag is passed by value, so clearing it on the next line does not affect the switch that
    // has just started.
    StartRoutine(SwitchTab(currentTabIndex, isRefresh), "SwitchTab");
    isRefresh = false;
}

// Never forces an update, so a click on the tab that is already open neither redraws it nor sends
// another request.
void UIPanel_GlobalRankingList::ClickTab(int tabIndex) {
    if (Object()->IsActiveInHierarchy())
        StartRoutine(SwitchTab(tabIndex, false), "SwitchTab");
}

// Lights at most one button of the bar in use and switches off those of the other bar. The lights
// of the short bar are compared with tabs 0 and 2, not with their own positions.
void UIPanel_GlobalRankingList::Highlight() {
    for (int i = 0; i < 3; ++i)
        tabContainer3_LightBgArray[static_cast<size_t>(i)]->SetActive(hasLeague && currentTabIndex == i);
    tabContainer2_LightBgArray[0]->SetActive(!hasLeague && currentTabIndex == 0);
    tabContainer2_LightBgArray[1]->SetActive(!hasLeague && currentTabIndex == 2);
}

Routine UIPanel_GlobalRankingList::SwitchTab(int tabIndex, bool forceUpdate) {
    if (tabIndex == currentTabIndex && !forceUpdate)
        co_return;
    // Set before the request goes out, because the answer's callback compares its own tab with
    // this one.
    currentTabIndex = tabIndex;
    Highlight();
    // An unknown kind still moves the highlight, but draws no list and sends no request.
    if (!KindIsKnown() || tabIndex < 0 || tabIndex >= Activity_GlobalRankingList::kTargets)
        co_return;
    CreateRankList(Activity_GlobalRankingList::Instance().GetList(rankingListType, TargetOfTab(tabIndex)),
                   MinimumRows(tabIndex));
    // Gives the stored rows a frame to appear before the request is made.
    co_await NextFrame();
    RequestTab(tabIndex);
}

// Needs a kind and tab that SwitchTab has checked, as both index the table directly. The answer
// carries no list of its own: the callback fetches it from the store by the kind and tab captured
// here.
void UIPanel_GlobalRankingList::RequestTab(int tabIndex) {
    const RankingListActivityType kind = rankingListType;
    const auto self = Ref<UIPanel_GlobalRankingList>(this);
    kRequests[static_cast<size_t>(kind)][static_cast<size_t>(tabIndex)]([self, kind, tabIndex] {
        // A late answer redraws only the tab that it was asked for, while it shows.
        if (!self || !self->Object()->IsActiveInHierarchy() || self->currentTabIndex != tabIndex)
            return;
        const auto& list = Activity_GlobalRankingList::Instance().GetList(kind, TargetOfTab(tabIndex));
        self->CreateRankList(list, MinimumRows(tabIndex));
        // Must follow CreateRankList, which moves the view to the top and decides whether rows are
        // recycled. The first drawing from the store does not scroll, only an answer does.
        self->ScrollViewTween(list, MinimumRows(tabIndex));
    });
}

void UIPanel_GlobalRankingList::FillRow(const Ref<UI_GlobalRankingList_Item>& row, int position) {
    if (!row)
        return;
    // A padded position keeps its place number but shows dashes, no avatar and no stars. With 30
    // global entries, positions 30 to 199 become the placeholders numbered 31 to 200.
    if (position < 0 || position >= Lists::Count(m_shown))
        return row->SetItem(false, position, "", -1, "-", "-", {}, scoreIcon);
    const Activity_Rank_PlayerData& entry = m_shown[static_cast<size_t>(position)];
    const auto self = Ref<UIPanel_GlobalRankingList>(this);
    const std::string me = MyUid();
    // The callback holds copies of the name and uid, because m_shown may be replaced before the
    // click. The avatar's position is read only on the click, as the row may have scrolled by
    // then.
    row->SetItem(
        !entry.uid.empty() && entry.uid == me, position, entry.profile, entry.starCount, entry.name, entry.score,
        [self, row, name = entry.name, uid = entry.uid] {
            if (self && row)
                self->ShowAddFriendContainer(false, row->avatarTexture->Object()->Position(), name, uid);
        },
        scoreIcon);
}

// Brings the grid back to the layout saved by InitPanel. It does nothing when no recycler was in
// use, so the plain path can call it every time.
void UIPanel_GlobalRankingList::RemoveRecycling() {
    const Ref<KivoCustom_UIWrapContent> wrap = wrapContentRoot->GetComponent<KivoCustom_UIWrapContent>();
    if (!wrap && !m_recycling)
        return;
    if (wrap)
        DestroyImmediate(wrap);
    m_recycling = false;
    uiGrid->flow = m_plainFlow;
    uiGrid->pivot = m_plainPivot;
    uiGrid->heightSizing = m_plainHeightSizing;
    // Recycling may leave the row parent displaced, so it returns to its origin before the content
    // is placed and laid out, and the view goes to the top last.
    wrapContentRoot->SetLocalPosition(Vec2(0, 0));
    scrollView->PlaceContent();
    uiGrid->LayOutNow();
    scrollView->ResetPosition();
}

void UIPanel_GlobalRankingList::CreateRankList(const std::optional<PlayerDataList>& playerDataList,
                                               int minCreateCount) {
    // A copy is kept since recycled rows ask for entries long after this call has returned. A
    // missing list counts as an empty one.
    m_shown = playerDataList ? *playerDataList : PlayerDataList();
    // A friends list of 5 gives 5 rows, an empty one gives 1, and a global list of 30 gives 200.
    const int count = std::max(minCreateCount, Lists::Count(m_shown));
    if (count < 1) {
        RemoveRecycling();
        for (const Ref<UI_GlobalRankingList_Item>& row : rows)
            row->Object()->SetActive(false);
        scrollView->ResetPosition();
        return;
    }
    // Up to 8 rows are laid out plainly, and from 9 on the pool is recycled. The limit must stay
    // at or below kPlainRows, or the plain path would run out of rows.
    if (count > kMostPlainRows) {
        scrollView->ResetPosition();
        Ref<KivoCustom_UIWrapContent> wrap = wrapContentRoot->GetComponent<KivoCustom_UIWrapContent>();
        if (!wrap)
            wrap = wrapContentRoot->AddComponent<KivoCustom_UIWrapContent>();
        m_recycling = true;
        wrap->itemSize = oneGridWidth;
        wrap->cullContent = true;
        wrap->hideInactive = false;
        const auto self = Ref<UIPanel_GlobalRankingList>(this);
        // Indices run downwards from 0, so their absolute value is the position in the list: index
        // -5 fills position 5, which is shown as place 6.
        wrap->onInitializeItem = [self](Ref<SceneObject> item, int, int realIndex) {
            if (self && item)
                self->FillRow(item->GetComponent<UI_GlobalRankingList_Item>(), std::abs(realIndex));
        };
        // A shorter list shown before may have hidden some of the pool, and recycling needs all of
        // it.
        for (const Ref<UI_GlobalRankingList_Item>& row : rows)
            row->Object()->SetActive(true);
        // For 200 rows the range is -199 to 0, which matches the reversal of the sign in the
        // callback above.
        wrap->InitWrapContent(1 - count, 0);
        scrollView->ResetPosition();
        // A fresh answer of 200 rows over a stored list of 200 sets the same range again, so the
        // new entries are asked for explicitly.
        wrap->RefreshAllItem();
        return;
    }
    RemoveRecycling();
    for (int position = 0; position < Lists::Count(rows); ++position) {
        const Ref<UI_GlobalRankingList_Item>& row = rows[static_cast<size_t>(position)];
        // With 5 entries, rows 0 to 4 are filled and shown, and rows 5 to 11 are hidden with their
        // old contents.
        row->Object()->SetActive(position < count);
        if (position < count)
            FillRow(row, position);
    }
    scrollView->ResetPosition();
}

void UIPanel_GlobalRankingList::ScrollViewTween(const std::optional<PlayerDataList>& playerData, int minCount) {
    const std::string me = MyUid();
    const PlayerDataList list = playerData ? *playerData : PlayerDataList();
    const auto own =
        std::ranges::find_if(list, [&](const auto& entry) { return !entry.uid.empty() && entry.uid == me; });
    // A player who is not in the list, or whose rank is -1, sees it from the top.
    if (own == list.end() || own->rank == -1)
        return scrollView->ResetPosition();
    const int total = std::max(minCount, Lists::Count(list));
    const int rank = own->rank;
    // Ranks 0 to 3 are close enough to the top, and a list of up to 6 rows fits the view whole, so
    // neither needs scrolling.
    if (rank < 4 || total <= 6)
        return scrollView->ResetPosition();
    scrollView->ResetPosition();
    // Of 200 rows, rank 195 is still centred, while 196 and above go to the end of the list, where
    // there are too few rows below to centre on. A recycled row may not exist yet at its place, so
    // its position is computed: rank 50 lies at -5000 in the row parent's space.
    if (rank < total - 4) {
        const Vec3 target =
            m_recycling ? wrapContentRoot->TransformPoint(Vec3(0, -static_cast<float>(rank) * oneGridWidth, 0))
                        : rows[static_cast<size_t>(std::min(rank, Lists::Count(rows) - 1))]->Object()->Position();
        UIGlobal::UIScrollViewCenterOnTargetWorldPosition(scrollView, target, 8);
    } else {
        scrollView->SpringTo(scrollView->MaxOffset(), {}, 8);
    }
}

// Works as a toggle: a second click on the same player closes the offer, and a click on another
// player moves it there. The player's own uid just closes it, and an entry without a uid is
// ignored.
void UIPanel_GlobalRankingList::ShowAddFriendContainer(bool isTop3, Vec3 worldPos, const std::string& name,
                                                       const std::string& uid) {
    if (uid.empty())
        return;
    if (uid == MyUid())
        return HideAddFriendContainer();
    if (uid == currentAddFriendContainerShowUID)
        return HideAddFriendContainer();
    currentAddFriendContainerShowUID = uid;
    addFriendContainer->OfferFriendship(worldPos, isTop3, name, uid);
}

void UIPanel_GlobalRankingList::HideAddFriendContainer() {
    // Forgetting the uid lets the next click on the same player open the offer again instead of
    // counting as the second click.
    currentAddFriendContainerShowUID.clear();
    if (addFriendContainer)
        addFriendContainer->Object()->SetActive(false);
}

void UIPanel_GlobalRankingList::ClickClose() {
    // The close button and the mask both lead here, so a further press while the panel is closing
    // is dropped.
    if (!IsClosing())
        UIManager::Instance()->HideUI(this);
}
