/*
 * Fills the tabbed panels of two score events, one weekly and one for newbies, by plugging
 * event-specific data into shared views. Track views read through a ScoreTrackSource and ranking
 * views through a ScoreBoardSource, so the shared code need not know which event system it serves.
 * The adapters hold no event state: each call asks the system singleton again and therefore sees
 * current points, claims and dates. Build creates the tabs and views in matching order, LabelTabs
 * names the tabs, and ShowTab turns a tab index into one active view, which it then fills.
 */
#include "game/events/versus/panels/UIPanel_FindTreasureNew.h"

#include "game/events/versus/ActivitySystem_FindTreasure.h"
#include "game/events/versus/ActivitySystem_FindTreasureCombo.h"
#include "game/events/versus/ActivitySystem_FindTreasureNew.h"
#include "game/events/versus/panels/CompetitionViews.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/text/ScriptLocalization.h"

REGISTER_PANEL("Kivo/UIPanel_FindTreasure_New", UIPanel_FindTreasureNew);
REGISTER_PANEL("Kivo/UIPanel_FindTreasure_Combo", UIPanel_FindTreasureCombo);

namespace {

// Dereferences the instance unchecked, so the system must exist before any view, panel or stored
// lambda here calls this. The same holds for Newbie().
ActivitySystem_FindTreasureNew& Weekly() {
    return *ActivitySystem_FindTreasureNew::Instance();
}

ActivitySystem_FindTreasureCombo& Newbie() {
    return *ActivitySystem_FindTreasureCombo::Instance();
}

// The weekly event's own track, pass and tasks.
class WeeklyTrack : public ScoreTrackSource {
public:
    const std::vector<FindTreasureReward>* Rows() override { return Weekly().TrackRows(); }
    int Points() override { return Weekly().Points(); }
    bool PassBought() override { return Weekly().BuyGoldPass; }
    // The bounds test comes first because the claim lists may be shorter than the track. A tier
    // past the end counts as unclaimed: with 3 entries, index 3 fails 3 < 3 and gives false
    // without reading the list. The index must not be negative.
    bool Claimed(bool isFree, int index) override {
        const auto& claims = isFree ? Weekly().FreeCollectedArray : Weekly().GoldPassCollectedArray;
        return index < Lists::Count(claims) && claims[index];
    }
    bool CanClaim(bool isFree, int index) override {
        return isFree ? Weekly().IsFreeCanCollect(index) : Weekly().IsGoldPassCanCollect(index);
    }
    void Claim(bool isFree, int index) override { Weekly().GiveReward(isFree, index); }
    bool BuyPass() override { return Weekly().TryBuyGoldPass(); }
    int PassCost() override { return ActivitySystem_FindTreasureNew::kGoldPassCost; }
    float Slider() override { return Weekly().CalculateSliderProgress(); }
    bool Progress(int& level, int& done, int& need) override {
        return Weekly().GetCurrentProgress(level, done, need, false);
    }
    std::string Icon() override { return Data() ? Data()->EventIconName : ""; }
    std::string NameTerm() override { return Data() ? Data()->NameKey : ""; }
    std::string TipTerm() override { return Data() ? Data()->TipLocKey : ""; }
    // Returns a list by value, empty while no event data is loaded, so callers can loop without a
    // null check. The empty vector is spelled out because a conditional expression can't take a
    // bare {} as a branch.
    std::vector<ActivityData_FindTreasureNew::Task> Tasks() override {
        return Data() ? Data()->Tasks : std::vector<ActivityData_FindTreasureNew::Task>{};
    }
    DateTime End() override { return Weekly().activityEndDateTime; }
    bool Usable() override { return Weekly().OpenPointsActivity(); }

private:
    // May be null, which is why each getter that uses it falls back to an empty string or list.
    static const ActivityData_FindTreasureNew* Data() { return Weekly().FindTreasureActivityData.Get(); }
};

// One newbie event of the day, with its own record.
class NewbieTrack : public ScoreTrackSource {
public:
    explicit NewbieTrack(std::string name) : m_name(std::move(name)) {}

    // Points into the event's own data, so the result must not be kept beyond it. Null means that
    // there is no such event.
    const std::vector<FindTreasureReward>* Rows() override { return Data() ? &Data()->Rewards : nullptr; }
    int Points() override { return Record() ? Record()->Points() : 0; }
    bool PassBought() override { return Record() && Record()->BuyGoldPass; }
    bool Claimed(bool isFree, int index) override {
        if (!Record())
            return false;
        const auto& claims = isFree ? Record()->FreeCollectedArray : Record()->GoldPassCollectedArray;
        return index < Lists::Count(claims) && claims[index];
    }
    bool CanClaim(bool isFree, int index) override {
        return isFree ? Newbie().IsFreeCanCollect(m_name, index) : Newbie().IsGoldPassCanCollect(m_name, index);
    }
    void Claim(bool isFree, int index) override { Newbie().GiveReward(m_name, isFree, index); }
    bool BuyPass() override { return Newbie().TryBuyGoldPass(m_name); }
    int PassCost() override { return ActivitySystem_FindTreasureCombo::GoldPassCost; }
    float Slider() override { return Newbie().CalculateSliderProgress(m_name); }
    bool Progress(int& level, int& done, int& need) override {
        return Newbie().GetCurrentProgress(level, done, need, false);
    }
    std::string Icon() override { return Data() ? Data()->EventIconName : ""; }
    std::string NameTerm() override { return Data() ? Data()->NameKey : ""; }
    std::string TipTerm() override { return Data() ? Data()->TipLocKey : ""; }
    std::vector<ActivityData_FindTreasureNew::Task> Tasks() override {
        return Data() ? Data()->Tasks : std::vector<ActivityData_FindTreasureNew::Task>{};
    }
    // The end date, like the open check below, takes no name: it belongs to the newbie system as a
    // whole, so every newbie track shares it.
    DateTime End() override { return Newbie().activityEndDateTime; }
    bool Usable() override { return Newbie().OpenPointsActivity(); }

private:
    const ActivityData_FindTreasureCombo* Data() const { return Newbie().GetActivityData(m_name); }
    // Asks for a record only when the event's data exists, so callers have to test just this one
    // pointer before reading points, pass or claims.
    ActivitySaveData_Sub* Record() const { return Data() ? Newbie().GetSaveData(m_name) : nullptr; }

    std::string m_name;
};

// Builds the board of the current week or of the whole event. The initializers are positional and
// must follow the field order of ScoreBoardSource. The flag is captured by value because the
// lambdas outlive this call; everything else is read when they run. With week true, the warm-up
// ends at weekRankStartTime and the board closes at weekRankEndTime; with false, the activity's
// own start and end apply.
ScoreBoardSource WeeklyBoard(bool week) {
    return {[]() -> ScoreEventBase& { return Weekly(); },
            [week] { return week ? Weekly().CurrentWeekPoints : Weekly().Points(); },
            [week] { return week ? Weekly().weekLeaderBoardID : Weekly().leaderBoardID; },
            [week] { return week ? Weekly().weekRankingListDataList : Weekly().rankingListDataList; },
            [week] { return week ? Weekly().weekLeaderBoardRewardList : Weekly().leaderBoardRewardList; },
            [week] { return week ? Weekly().weekRankStartTime : Weekly().activityStartDateTime; },
            [week] { return week ? Weekly().weekRankEndTime : Weekly().activityEndDateTime; },
            [] {
                // No event data or no warm-up key gives an empty tip, and the localization lookup
                // is skipped.
                const auto* data = Weekly().FindTreasureActivityData.Get();
                return data && !data->WarmUpKey.empty() ? ScriptLocalization::Get(data->WarmUpKey) : "";
            },
            [] { return std::string(); }};
}

} // namespace

// ---- the weekly event

void UI_FindTreasureNew::Build(PanelBuilder<UI_FindTreasureNew>& ui) {
    auto base = ui.AsBase<UI_ScoreTrackView>();
    UI_ScoreTrackView::Build(base);
    ui->source = MakeShared<WeeklyTrack>();
}

// Replaces the default source, the live score event's board, with the weekly event's overall one.
// The newbie panel uses this view too, so a change here shows in both panels.
void UI_FindTreasureNew_Rank::Build(PanelBuilder<UI_FindTreasureNew_Rank>& ui) {
    auto base = ui.AsBase<UI_FindTreasureRank>();
    UI_FindTreasureRank::Build(base);
    ui->source = WeeklyBoard(false);
}

void UI_FindTreasureNew_WeekRank::Build(PanelBuilder<UI_FindTreasureNew_WeekRank>& ui) {
    auto base = ui.AsBase<UI_FindTreasureRank>();
    UI_FindTreasureRank::Build(base);
    ui->source = WeeklyBoard(true);
}

void UIPanel_FindTreasureNew::Build(PanelBuilder<UIPanel_FindTreasureNew>& ui) {
    auto sheet = ui.AsBase<ScoreTabsPanel>();
    // The order of the names fixes the tab indexes: LabelTabs and ShowTab rely on 0 for points, 1
    // for the overall ranking and 2 for the week's.
    const UiNode views = BuildSheet(sheet, {"tab_Point", "tab_PointRank", "tab_WeekRank"}).views;
    ui->ui_FindTreasure = AddPart<UI_FindTreasureNew>(views, "ui_FindTreasure");
    ui->ui_FindTreasureRank = AddPart<UI_FindTreasureNew_Rank>(views, "ui_FindTreasureRank");
    ui->ui_FindTreasureWeekRank = AddPart<UI_FindTreasureNew_WeekRank>(views, "ui_FindTreasureWeekRank");
    ui->ui_FindTreasureRank->Object()->SetActive(false);
    ui->ui_FindTreasureWeekRank->Object()->SetActive(false);
}

// A definition of another type leaves showAssignTabIndex as it was, -1 by default.
void UIPanel_FindTreasureNew::InitFromDefinition(const Shared<ModalDialogDefinition>& definition) {
    if (const auto record = definition.As<UIPanelData_FindTreasureNew>())
        showAssignTabIndex = record->tabIndex;
}

void UIPanel_FindTreasureNew::OnRefresh() {
    ui_FindTreasureRank->rankingList->HideAddFriendContainer();
    isRefresh = true;
}

void UIPanel_FindTreasureNew::LabelTabs() {
    const auto* data = Weekly().FindTreasureActivityData.Get();
    tabs[0].label->SetText(data && !data->NameKey.empty() ? ScriptLocalization::Get(data->NameKey) : "");
    tabs[1].label->SetText(ScriptLocalization::Get("Dialogs/LeaderboardMatch_Title"));
    tabs[2].label->SetText(ScriptLocalization::Get("Event/Rank/WeekTab"));
}

// Exactly one view is active for indexes 0 to 2. The points view borrows the panel's countdown
// objects, while a ranking view gets the play button through ShowRanking.
void UIPanel_FindTreasureNew::ShowTab(int tabIndex) {
    ui_FindTreasure->Object()->SetActive(tabIndex == 0);
    ui_FindTreasureRank->Object()->SetActive(tabIndex == 1);
    ui_FindTreasureWeekRank->Object()->SetActive(tabIndex == 2);
    if (tabIndex == 0) {
        ShowClock();
        return ui_FindTreasure->SetItem(countDownContainer, lbl_CountDown, activityEndContainer);
    }
    // Both branches are converted to the base view's Ref because the two ranking views are
    // different types and a conditional expression needs a common one.
    ShowRanking(tabIndex == 1 ? Ref<UI_FindTreasureRank>(ui_FindTreasureRank)
                              : Ref<UI_FindTreasureRank>(ui_FindTreasureWeekRank));
}

void UIPanel_FindTreasureNew::BeforeClose() {
    Weekly().ResetInitWhenClaimLeaderBoard();
}

// ---- the newbie events

void UI_FindTreasureCombo::Build(PanelBuilder<UI_FindTreasureCombo>& ui) {
    auto base = ui.AsBase<UI_ScoreTrackView>();
    UI_ScoreTrackView::Build(base);
}

void UI_FindTreasureCombo::SetItem(const std::string& name, Ref<SceneObject> countDown, Ref<Label> countDownText,
                                   Ref<SceneObject> endActivity) {
    configName = name;
    // Must precede the base SetItem, so that the view is filled from this event and not from the
    // one shown before. It is replaced even when the event is missing; the early return then
    // leaves the rest of the view untouched.
    source = MakeShared<NewbieTrack>(name);
    if (!Newbie().GetActivityData(name))
        return;
    UI_ScoreTrackView::SetItem(countDown, countDownText, endActivity);
}

void UIPanel_FindTreasureCombo::Build(PanelBuilder<UIPanel_FindTreasureCombo>& ui) {
    auto sheet = ui.AsBase<ScoreTabsPanel>();
    const UiNode views = BuildSheet(sheet, {"Tab0", "Tab1", "Tab2", "Tab3"}).views;
    // One track view per event tab. The ranking takes the index right after them, kEventTabs, so
    // the names passed to BuildSheet must keep it there.
    for (int i = 0; i < kEventTabs; ++i) {
        ui->ui_FindTreasures[i] = AddPart<UI_FindTreasureCombo>(views, Concat("ui_FindTreasure", i));
        ui->ui_FindTreasures[i]->Object()->SetActive(false);
    }
    ui->ui_FindTreasureRank = AddPart<UI_FindTreasureNew_Rank>(views, "ui_FindTreasureRank");
    ui->ui_FindTreasureRank->Object()->SetActive(false);
}

void UIPanel_FindTreasureCombo::InitFromDefinition(const Shared<ModalDialogDefinition>& definition) {
    if (const auto record = definition.As<UIPanelData_FindTreasureCombo>())
        showAssignTabIndex = record->tabIndex;
}

void UIPanel_FindTreasureCombo::OnRefresh() {
    ui_FindTreasureRank->rankingList->HideAddFriendContainer();
    isRefresh = true;
}

void UIPanel_FindTreasureCombo::LabelTabs() {
    const auto& events = Newbie().ActivityDatas;
    for (int i = 0; i < kEventTabs; ++i) {
        // Guards the read of events[i] and hides tabs without an event: with two events, tabs 0
        // and 1 are labelled and any later event tab is hidden. Events beyond kEventTabs get no
        // tab.
        const bool has = i < Lists::Count(events);
        tabs[i].button->SetActive(has);
        if (has)
            tabs[i].label->SetText(events[i].NameKey.empty() ? "" : ScriptLocalization::Get(events[i].NameKey));
    }
    tabs[kEventTabs].label->SetText(ScriptLocalization::Get("Dialogs/LeaderboardMatch_Title"));
}

// The ranking index returns early, so the code after it deals with event tabs alone. These share
// one set of countdown objects, handed to whichever view is shown.
void UIPanel_FindTreasureCombo::ShowTab(int tabIndex) {
    for (int i = 0; i < kEventTabs; ++i)
        ui_FindTreasures[i]->Object()->SetActive(i == tabIndex);
    ui_FindTreasureRank->Object()->SetActive(tabIndex == kEventTabs);
    if (tabIndex == kEventTabs)
        return ShowRanking(ui_FindTreasureRank);
    ShowClock();
    const auto& events = Newbie().ActivityDatas;
    // The event list can be shorter than the row of tabs; an index past its end leaves that view
    // unfilled. The ID passed on is the key by which the view finds its data and record.
    if (tabIndex < Lists::Count(events))
        ui_FindTreasures[tabIndex]->SetItem(events[tabIndex].ID, countDownContainer, lbl_CountDown,
                                            activityEndContainer);
}
