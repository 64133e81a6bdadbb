/*
 * Draws the holiday party popup, its goal and store rows and its help popup from the state held by
 * ChristmasPartyActivity; the panels keep display state only. InitPanel picks the look from the
 * event id, and OnShowBegin then fills the rows and opens the goals tab. Each row receives its
 * data and a refresh callback through SetInfo. A successful claim or exchange goes to the activity
 * first and then calls that callback, which runs Refresh(true) on the whole panel, so points,
 * order and buttons are read afresh. The look has to be settled before rows are made, because it
 * decides which grid they go into.
 */
#include "game/events/seasonal/panels/UIPanel_ChristmasParty.h"

#include "game/core/time/SecondTick.h"
#include "game/core/time/TimeSystem.h"
#include "game/economy/rewards/RewardPackItem.h"
#include "game/goals/daily/panels/UIPanel_DailyTask.h"
#include "game/goals/level/Goal.h"
#include "game/presentation/audio/AudioManager.h"
#include "game/ui/framework/UIEnums.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/helpers/UIGlobal.h"
#include "game/ui/rewards/UIPanelData_RewardsPanel.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/ui/widgets/Component_Kivo_DrawnObjectIcon.h"
#include "game/ui/widgets/GameUi.h"

// These keys are also used as plain strings further down: RefreshGoals and RefreshStore
// instantiate the two row templates by key, and OpenHelp opens the tip by key. Renaming one means
// changing both places.
REGISTER_PANEL("Kivo/UIPanel_ChristmasParty", UIPanel_ChristmasParty);
REGISTER_PANEL("Kivo/UIPanel_ChristmasPartyTip", UIPanel_ChristmasPartyTip);
REGISTER_PANEL("Kivo/UI_Christmas_Item", UI_Christmas_Item);
REGISTER_PANEL("Kivo/UI_Christmas_StoreItem", UI_Christmas_StoreItem);

namespace {

// Inline colour tags for label text; a tag applies until the closing "[-]".
constexpr const char* kRed = "[FA1240]";
constexpr const char* kGreen = "[00D218]";
constexpr float kListHeight = 500;
// Tab positions, which follow the order of the two labels given to the tab bar in Build. SwitchTab
// receives the same index from the bar, so the labels and these values have to change together.
constexpr int kGoalsTab = 0;
constexpr int kStoreTab = 1;
constexpr float kFestiveScoreIconWidth = 47;
constexpr float kFestivePointSpriteWidth = 39;
// The new year's tab labels: the chosen one, and the other.
constexpr Color kNewYearTabChosen{0.5843f, 0.2157f, 0.0863f, 1};
constexpr Color kNewYearTabOther{0.3451f, 0.02353f, 0.0039f, 1};

// Colours only the owned amount and leaves the needed one in the label's own colour: 3 of 10 gives
// "[FA1240]3[-]/10", and 10 of 10 gives "[00D218]10[-]/10".
std::string Colored(bool enough, int have, int need) {
    return Concat(enough ? kGreen : kRed, have, "[-]/", need);
}

// Fetched again at each use instead of being kept in a field. The callers dereference the result
// directly, so the party has to exist while these panels are in use.
Ref<ChristmasPartyActivity> Party() {
    return ChristmasPartyActivity::Instance();
}

// Refills a list of rows from a template, reusing the rows it already has.
template <class Row>
Ref<Row> RowAt(std::vector<Ref<Row>>& rows, size_t index, const char* key, Ref<SceneObject> grid) {
    // Callers count the index up from zero without gaps, so it is at most the current size and one
    // new row is enough. A reused row stays under the grid it was created in; the grid argument
    // matters only for a new one.
    if (index < rows.size())
        return rows[index];
    rows.push_back(Templates::Instantiate(key, grid)->GetComponent<Row>());
    return rows.back();
}

// Trims the list from the back until count rows remain, destroying their scene objects. An empty
// reference is just removed. With 5 rows and a count of 3, rows 4 and 3 go; a count of 0 clears
// the list, and a count at or above the size changes nothing.
template <class Row>
void DropRowsFrom(std::vector<Ref<Row>>& rows, size_t count) {
    for (; rows.size() > count; rows.pop_back()) {
        if (rows.back())
            Destroy(rows.back()->Object());
    }
}

} // namespace

// No press handler is attached. The rows put this button in the same box as the working ones and
// switch between them with SetActive.
UiNode GreyButton(const UiNode& parent, const std::string& name, const std::string& term) {
    const UiNode button = parent.Button(name, term);
    Ref<Widget>(button)->SetGrey(true);
    return button;
}

// An id that matches none of the three holidays gets the Christmas art but an empty title term,
// which makes ApplyLook keep the title that Build gave the dialog. The last value is a 1-based
// number that the help popup uses to choose its background.
ChristmasPartyLook ChristmasPartyLook::For(const std::string& eventId) {
    if (eventId == ChristmasPartyActivity::ChineseNewYearId)
        return {"NewYearBack", "Obj/EventChineseNewYear/title", "FestivalTIME", "Festivalicon1", 2};
    if (eventId == ChristmasPartyActivity::FamilyDayId)
        return {"FamilyDayBack", "Obj/EventFamilyDay/title", "Valentinedecoratetime", "Valentinedecorate3", 3};
    if (eventId == ChristmasPartyActivity::ChristmasId)
        return {"XmasBack", "Obj/EventXmas/title", "Theme_Pill", "Xmas_Score", 1};
    return {"XmasBack", "", "Theme_Pill", "Xmas_Score", 1};
}

void UI_Christmas_Item::Build(PanelBuilder<UI_Christmas_Item>& ui) {
    const auto row = ui.FitContent().Card("Goal").AsRow().Padding(20, 10).Gap(16);
    ui->m_icon = GameUi::Icon(row, "Icon", 96);
    const auto middle = row.Column("Middle").Width(430).Gap(4).Align(Side::Left);
    ui->m_title = middle.Text("", "Title").FontSize(28);
    ui->m_count = middle.Label("Count").FontSize(28);
    const auto reward = row.Column("Reward").Gap(2);
    ui->m_rewardLabel = reward.Small("Dialogs/Level_UI_Reward", "RewardLabel");
    const auto prize = reward.Box("Prize", 84, 84);
    ui->m_rewardIcon = GameUi::Icon(prize, "RewardIcon", 80);
    ui->m_pointSprite = prize.Image("PointSprite", {}, kFestivePointSpriteWidth).Hidden();
    ui->m_rewardCount = prize.Number("RewardCount").FontSize(26).Anchor(Side::BottomRight, 10, -4);
    const auto action = row.Box("Action", 230, 96);
    ui->btn_Claim = action.Button("Claim", "Dialogs/Messaging_Claim", &UI_Christmas_Item::Claim).Scale(0.8f);
    // The handler reads m_goTo when pressed, not when built, because the callback only arrives
    // later through SetInfo and is replaced whenever the row is reused for another goal.
    ui->btn_Go = action.Button(
                           "Go", "Script/DailyTask_Go", [self = ui.Panel()] { self->m_goTo(); }, ButtonStyle::Blue)
                     .Scale(0.8f);
    ui->btn_NoClaim = GreyButton(action, "Received", "TaskResult/Received").Scale(0.8f);
}

// Fills the row for one goal and may be called again on the same row with a different goal, so it
// sets every button and icon state both ways. One of the three buttons is active afterwards: a
// claimed goal shows the grey one whatever its progress, and otherwise progress against the count
// decides between claim and go.
void UI_Christmas_Item::SetInfo(const ChristmasPartyActivity::ChristmasTask& task, Action<> refreshCB,
                                Action<> goToCB) {
    const Ref<ChristmasPartyActivity> party = Party();
    m_goalID = task.goalID;
    m_refresh = std::move(refreshCB);
    m_goTo = std::move(goToCB);
    const int progress = party->Progress(task.goalID);
    const bool claimed = party->IsClaimed(task.goalID);
    const bool done = progress >= task.count;
    btn_Claim->SetActive(!claimed && done);
    btn_Go->SetActive(!claimed && !done);
    btn_NoClaim->SetActive(claimed);
    // A claimed goal shows its progress without colour, such as 10/10; an open one is red until
    // the count is reached and green from then on.
    m_count->SetText(claimed ? Concat(progress, "/", task.count) : Colored(done, progress, task.count));
    m_icon->Show(task.icon);
    const std::string title = Text::Replace(ScriptLocalization::Get(task.desc), "{0}", ToText(task.count));
    m_title->SetText(Goal::DoSubstitutions(task.targetPrefab, title, task.count));
    // A reward without a name stands for the party's own points, so the point item's name is used
    // to look up the icon and the amount text.
    const std::string reward = task.reward.name.empty() ? party->ScoreItemName() : task.reward.name;
    const bool festive = party->event_id == ChristmasPartyActivity::ChineseNewYearId ||
                         party->event_id == ChristmasPartyActivity::FamilyDayId;
    m_rewardIcon->Object()->SetActive(!festive);
    m_pointSprite->Object()->SetActive(festive);
    if (festive)
        m_pointSprite->picture = ChristmasPartyLook::For(party->event_id).scoreIcon;
    else
        m_rewardIcon->Show(UIGlobal::GetGiftRewardShowPrefabName(reward));
    m_rewardCount->SetText(UIGlobal::GetGiftRewardShowCount(reward, task.reward.num));
}

void UI_Christmas_Item::Claim() {
    const Ref<ChristmasPartyActivity> party = Party();
    const ChristmasPartyActivity::ChristmasTask* task = party->FindTask(m_goalID);
    // TryClaimReward comes last because it is the step that claims; a missing task or an already
    // claimed goal stops before it. When it refuses, there is no sound, refresh or reward popup.
    if (!task || party->IsClaimed(m_goalID) || !party->TryClaimReward(m_goalID))
        return;
    AudioManager::Play(AudioManager::SFX_VictoryChest_TapCollect);
    const std::string name = task->reward.name == "Xmas_Score" ? party->ScoreItemName() : task->reward.name;
    // Gathered before the refresh, since re-sorting can hand this row another goal and the popup
    // must still show the reward just claimed.
    const std::vector<GiftReward> shown{{name, task->reward.num}};
    // Refreshing calls SetInfo on the rows, which overwrites m_refresh. Running a local copy keeps
    // the callback alive until it returns.
    const Action<> refresh = m_refresh;
    refresh();
    UIManager::Show(MakeShared<UIPanelData_RewardsPanel>(0, shown, UIShowLayer::MostTop));
}

void UI_Christmas_StoreItem::Build(PanelBuilder<UI_Christmas_StoreItem>& ui) {
    const auto card = ui.Size(300, 360).Card("Entry").Gap(6).Padding(12);
    const auto item = card.Slot("Item", 150);
    ui->m_itemIcon = GameUi::Icon(item, "ItemIcon", 130);
    ui->m_itemCount = item.Number("ItemCount").FontSize(30).Anchor(Side::BottomRight, -6, 4);
    ui->m_remaining = card.Small("", "Remaining");
    const auto price = card.Row("Price").Gap(6);
    ui->m_scoreIcon = GameUi::Icon(price, "ScoreIcon", 48);
    ui->m_price = price.Label("PriceLabel").FontSize(28);
    const auto action = card.Box("Action", 260, 90);
    ui->btn_Exchange =
        action.Button("Exchange", "Obj/EventXmas/btn_exchange", &UI_Christmas_StoreItem::Exchange).Scale(0.75f);
    ui->btn_Disabled = GreyButton(action, "Disabled", "Obj/EventXmas/btn_exchange").Scale(0.75f);
}

// Purchase and price are judged separately: a limit below 1 counts as sold out, while too few
// points only disables the exchange and turns the price red. With a limit of 5 and 3 bought, the
// remaining text gets 2; once sold out it gets 0, so going past the limit cannot show a negative
// number.
void UI_Christmas_StoreItem::SetInfo(const ChristmasPartyActivity::ChristmasStore& store, Action<> refreshCB) {
    const Ref<ChristmasPartyActivity> party = Party();
    m_storeID = store.storeID;
    m_refresh = std::move(refreshCB);
    const int bought = party->Purchases(store.storeID);
    const bool configured = party->FindStore(store.storeID) != nullptr;
    const bool soldOut = store.limit < 1 || bought >= store.limit;
    const bool affordable = party->Score() >= store.needCount;
    if (!configured)
        m_remaining->SetText("");
    else
        m_remaining->SetText(Text::Replace(ScriptLocalization::Get("Obj/EventXmas/Remaining"), "{0}",
                                           soldOut ? "0" : ToText(store.limit - bought)));
    btn_Exchange->SetActive(configured && !soldOut && affordable);
    // The exact negation of the line above, so one of the two buttons is always showing. A change
    // to one condition has to be made in both.
    btn_Disabled->SetActive(!(configured && !soldOut && affordable));
    m_price->SetText(Colored(affordable, party->Score(), store.needCount));
    m_scoreIcon->Show(party->ScoreItemName());
    m_itemIcon->Show(UIGlobal::GetGiftRewardShowPrefabName(store.packitem.name));
    m_itemCount->SetText(UIGlobal::GetGiftRewardShowCount(store.packitem.name, store.packitem.num));
}

void UI_Christmas_StoreItem::Exchange() {
    if (!Party()->BuyStoreItem(m_storeID))
        return;
    // Copied for the same reason as in Claim: the refresh replaces this row's m_refresh while the
    // callback is still running.
    const Action<> refresh = m_refresh;
    refresh();
}

// Builds the view sets of all three looks at once, since the look is only applied later in
// InitPanel. The name prefixes keep the sets' nodes apart.
void UIPanel_ChristmasParty::Build(PanelBuilder<UIPanel_ChristmasParty>& ui) {
    const auto body =
        ui.Dialog("Obj/EventXmas/title", &UIPanel_ChristmasParty::ClickCloseBtnEvent, Theme::kWideDialogWidth).Gap(10);
    ui->m_title = ui.Find("Title");
    ui->m_background = body.Image("Backdrop", "XmasBack", 0).Size(Theme::kWideDialogWidth - 80, 150);
    const auto header = body.Row("Header").Gap(24);
    const UiNode countdown = header.Countdown("TimeLeft");
    ui->m_countdown = countdown;
    ui->clockSprite = countdown.Up();
    header.Spacer(40);
    const UiNode score = header.Pill("ScorePill");
    ui->scoreSprite = score;
    ui->scoreIconSprite = score.Image("ScoreIcon", "Xmas_Score", 64);
    ui->m_score = score.Number("Score").FontSize(40);
    header.IconButton("Help", "Icon_Info", &UIPanel_ChristmasParty::OpenHelp, 68);
    ui->m_tabs = body.Tabs("Tabs", {"Obj/EventXmas/tabname1", "Obj/EventXmas/tabname2"},
                           [self = ui.Panel()](int index) { self->SwitchTab(index, false); });
    ui->m_description = body.Text("", "Description").FontSize(28);
    ui->views = ChristmasPartyViews::Build(body, "");
    ui->NewYear_views = ChristmasPartyViews::Build(body, "NewYear_");
    ui->FamilyDay_views = ChristmasPartyViews::Build(body, "FamilyDay_");
}

// Rows are parented to the grid, while its parent node is kept as the view to switch on and off. A
// new set starts hidden and appears once SwitchTab picks it.
ChristmasPartyViews ChristmasPartyViews::Build(const UiNode& parent, const std::string& prefix) {
    ChristmasPartyViews made;
    const UiNode goals = parent.ScrollColumn(prefix + "Goals", kListHeight).Gap(8);
    made.goalsGrid = goals;
    made.goalsView = goals.Up();
    const UiNode store = parent.ScrollGrid(prefix + "Store", kListHeight, 4).Gap(12);
    made.storeGrid = store;
    made.storeView = store.Up();
    made.Show(false, kGoalsTab);
    return made;
}

void ChristmasPartyViews::Show(bool shown, int tab) const {
    goalsView->SetActive(shown && tab == kGoalsTab);
    storeView->SetActive(shown && tab == kStoreTab);
}

const ChristmasPartyViews& UIPanel_ChristmasParty::CurrentViews() const {
    return isNewYear ? NewYear_views : isFamilyDay ? FamilyDay_views : views;
}

void UIPanel_ChristmasParty::InitPanel() {
    PopupUIBase::InitPanel();
    SetUIInfo(UITweenSpeed::Normal, UICycleType::Destory);
    ApplyLook();
}

// Sets the two flags that CurrentViews and SwitchTab depend on, then swaps the pictures. If the
// flags changed after rows were made, reused rows would stay in the old look's grid.
void UIPanel_ChristmasParty::ApplyLook() {
    const std::string& eventId = Party()->event_id;
    isNewYear = eventId == ChristmasPartyActivity::ChineseNewYearId;
    isFamilyDay = eventId == ChristmasPartyActivity::FamilyDayId;
    const ChristmasPartyLook look = ChristmasPartyLook::For(eventId);
    m_background->picture = look.background;
    if (!look.titleTerm.empty())
        m_title->SetText(ScriptLocalization::Get(look.titleTerm));
    clockSprite->picture = look.clockSprite;
    scoreSprite->picture = look.clockSprite;
    scoreIconSprite->picture = look.scoreIcon;
    // The festive score icons are drawn 47 wide and high in place of the 64 given in Build.
    if (isNewYear || isFamilyDay)
        scoreIconSprite->SetSize({kFestiveScoreIconWidth, kFestiveScoreIconWidth});
}

// The switch is forced so that the views, description and tab selection are applied even if the
// goals tab is already recorded as current.
void UIPanel_ChristmasParty::OnShowBegin() {
    Refresh(true);
    SwitchTab(kGoalsTab, true);
}

void UIPanel_ChristmasParty::OnHideEnd() {
    DropRowsFrom(christmasList, 0);
    DropRowsFrom(christmasStoreList, 0);
}

void UIPanel_ChristmasParty::Update() {
    if (!WholeSecondPassed(timer))
        return;
    RefreshCountdown();
}

void UIPanel_ChristmasParty::RefreshCountdown() {
    // Clamped at zero, so five seconds after the end date the label shows no time left and not a
    // negative span.
    const TimeSpan left = Party()->data_endDate - TimeSystem::ServerDateTimeOffsetNow();
    m_countdown->SetText(UIGlobal::GetFormatTime_BySecond_TwoUnit(std::max(left, TimeSpan::Zero())));
}

// Ranks are 0 for finished and unclaimed, 1 for unfinished, 2 for unfinished currency spending and
// 3 for claimed. The claimed test comes first, as a claimed goal has usually reached its count
// too. A spending goal that is finished but unclaimed still ranks 0, because its type is looked at
// only after its progress.
std::vector<std::string> UIPanel_ChristmasParty::SortedGoals(const ChristmasPartyActivity& party) {
    std::vector<std::string> goals = party.TodayGoals();
    // Lower ranks first; ids break ties.
    const auto rank = [&party](const std::string& goalID) -> std::optional<int> {
        const ChristmasPartyActivity::ChristmasTask* task = party.FindTask(goalID);
        if (!task)
            return std::nullopt;
        if (party.IsClaimed(goalID))
            return 3;
        if (party.Progress(goalID) >= task->count)
            return 0;
        return task->objectiveType == GameActionTypeID::CurrencySpend ? 2 : 1;
    };
    std::stable_sort(goals.begin(), goals.end(), [&rank](const std::string& a, const std::string& b) {
        const std::optional<int> left = rank(a);
        const std::optional<int> right = rank(b);
        if (!left || !right)
            return false;
        return *left != *right ? *left < *right : a < b;
    });
    return goals;
}

// Sorts by a tuple whose flags are negated, as false orders before true. With 50 points, an entry
// costing 30 comes before one costing 80, and a used-up entry follows both whatever its price;
// defaultSortIndex decides within each group. FindStore is dereferenced unchecked, so every key of
// Stores() must resolve.
std::vector<std::string> UIPanel_ChristmasParty::SortedStores(const ChristmasPartyActivity& party) {
    std::vector<std::string> stores = party.Stores().Keys();
    const auto key = [&party](const std::string& storeID) {
        const ChristmasPartyActivity::ChristmasStore& store = *party.FindStore(storeID);
        const bool available = party.Purchases(storeID) < store.limit;
        const bool affordable = party.Score() >= store.needCount;
        return std::tuple(!available, !affordable, store.defaultSortIndex);
    };
    std::stable_sort(stores.begin(), stores.end(),
                     [&key](const std::string& a, const std::string& b) { return key(a) < key(b); });
    return stores;
}

// The flag affects only the goals; the store is sorted anew each time. When the party is not open,
// only the tab labels are updated, and the points, countdown and rows stay as they were.
void UIPanel_ChristmasParty::Refresh(bool refreshSort) {
    m_tabs->Tab(kGoalsTab)->GetComponentInChildren<Label>()->SetText(ScriptLocalization::Get("Obj/EventXmas/tabname1"));
    m_tabs->Tab(kStoreTab)->GetComponentInChildren<Label>()->SetText(ScriptLocalization::Get("Obj/EventXmas/tabname2"));
    if (!Party()->IsOpen())
        return;
    m_score->SetText(ToText(Party()->Score()));
    RefreshCountdown();
    RefreshGoals(refreshSort);
    RefreshStore();
}

void UIPanel_ChristmasParty::RefreshGoals(bool refreshSort) {
    // The order is kept between refreshes, so passing false updates the rows in place without
    // moving them.
    if (refreshSort || taskOrder.empty())
        taskOrder = SortedGoals(*Party());
    // Counts rows actually used, not ids visited. If the second of three ids has no task, the
    // other two take rows 0 and 1 and DropRowsFrom trims the list to 2.
    size_t shown = 0;
    for (const std::string& goalID : taskOrder) {
        const ChristmasPartyActivity::ChristmasTask* task = Party()->FindTask(goalID);
        if (!task)
            continue;
        const Ref<UI_Christmas_Item> row =
            RowAt(christmasList, shown++, "Kivo/UI_Christmas_Item", CurrentViews().goalsGrid);
        // Copied out so that the go-to callback, which runs later, does not depend on the task
        // pointer.
        const GameActionTypeID action = task->objectiveType;
        row->Object()->SetSiblingIndex(static_cast<int>(shown));
        row->SetInfo(*task, Bind(this, [this] { Refresh(true); }), Bind(this, [this, action] { GoTo(action); }));
    }
    DropRowsFrom(christmasList, shown);
}

void UIPanel_ChristmasParty::RefreshStore() {
    size_t shown = 0;
    for (const std::string& storeID : SortedStores(*Party())) {
        const Ref<UI_Christmas_StoreItem> row =
            RowAt(christmasStoreList, shown++, "Kivo/UI_Christmas_StoreItem", CurrentViews().storeGrid);
        row->Object()->SetSiblingIndex(static_cast<int>(shown));
        row->SetInfo(*Party()->FindStore(storeID), Bind(this, [this] { Refresh(true); }));
    }
    DropRowsFrom(christmasStoreList, shown);
}

void UIPanel_ChristmasParty::SwitchTab(int index, bool force) {
    // Pressing the current tab does nothing. As currentShow is updated before the tab bar's
    // Select, a call coming back with the same index would also end here.
    if (index == currentShow && !force)
        return;
    currentShow = index;
    const bool store = index == kStoreTab;
    m_description->SetText(ScriptLocalization::Get(store ? "Obj/EventXmas/tip2" : "Obj/EventXmas/tip1"));
    // Goes over all three sets, not just the current one, so the views of the other looks are
    // explicitly hidden.
    for (const ChristmasPartyViews* set : {&views, &NewYear_views, &FamilyDay_views})
        set->Show(set == &CurrentViews(), index);
    m_tabs->Select(index);
    if (isNewYear)
        for (int tab = 0; tab < m_tabs->Count(); ++tab)
            m_tabs->Tab(tab)->GetComponentInChildren<Label>()->SetColor(tab == index ? kNewYearTabChosen
                                                                                     : kNewYearTabOther);
}

void UIPanel_ChristmasParty::GoTo(GameActionTypeID action) {
    // A second press while the panel is already closing is ignored, so the player is sent to the
    // task's place only once.
    if (IsClosing())
        return;
    ClickCloseBtnEvent();
    GoToTaskPlace(action);
}

void UIPanel_ChristmasParty::OpenHelp() {
    UIManager::Instance()->OpenUIPanel("Kivo/UIPanel_ChristmasPartyTip", UIShowLayer::PopupNear);
}

void UIPanel_ChristmasPartyTip::Build(PanelBuilder<UIPanel_ChristmasPartyTip>& ui) {
    const auto body = ui.Dialog("Obj/EventXmas/Pop_ups_name", &UIPanel_ChristmasPartyTip::ClickCloseBtnEvent);
    const auto picture = body.Box("Picture", 520, 220);
    ui->m_background = picture.Image("Background", "XmasBack", 0).Size(520, 220);
    ui->m_icon = picture.Image("Icon", "Xmas_Score", 140);
    body.Text("Obj/EventXmas/Pop_ups_tips");
    body.Button("Confirm", "UI/Btn/OK", &UIPanel_ChristmasPartyTip::ClickCloseBtnEvent);
}

void UIPanel_ChristmasPartyTip::InitPanel() {
    PopupUIBase::InitPanel();
    SetUIInfo(UITweenSpeed::Normal, UICycleType::Destory);
}

void UIPanel_ChristmasPartyTip::OnRefresh() {
    const ChristmasPartyLook look = ChristmasPartyLook::For(Party()->event_id);
    // The help popup's three backgrounds are the looks' own banners.
    static constexpr const char* kBackgrounds[] = {"XmasBack", "NewYearBack", "FamilyDayBack"};
    // The look's number is 1-based and the array 0-based: the new year's 2 reads entry 1,
    // "NewYearBack". The array order therefore has to match the numbers in
    // ChristmasPartyLook::For, and the clamp keeps any other number inside the array.
    m_background->picture = kBackgrounds[Math::Clamp(look.helpBackground, 1, 3) - 1];
    m_icon->picture = look.scoreIcon;
    // The icon size follows the look as well; number 1 matches neither branch and keeps the 140
    // from Build.
    if (look.helpBackground == 3)
        m_icon->SetSize({140, 129});
    else if (look.helpBackground == 2)
        m_icon->SetNativeSize();
}
