/*
 * Builds and fills two popups over the state that CrazyVorivManager holds: the event's own panel
 * and the one shown when a run ends. In both, Build creates the widgets and stores references to
 * them, and InitPanel writes values into them, so Build has to come first. The event panel splits
 * its filling by what changes: the clock part repeats about once a second, the milestone track is
 * redrawn after a pass purchase, and the ranking is drawn again when the rank request calls back.
 * The panels keep no copy of points, chances or pass state; every fill reads the manager afresh.
 */
#include "game/events/maps/panels/UIPanel_CrazyVoriv.h"

#include "game/core/play/PlaySession.h"
#include "game/core/play/PlayState.h"
#include "game/core/time/TimeSystem.h"
#include "game/economy/currency/Currencies.h"
#include "game/economy/spend/Spend.h"
#include "game/events/maps/CrazyVorivManager.h"
#include "game/events/versus/panels/UIPanel_FindTreasure.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/helpers/UIGlobal.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/ui/widgets/GameUi.h"

REGISTER_PANEL(CrazyVorivManager::kPassPanel, UIPanel_CrazyVorivPass);
REGISTER_PANEL(CrazyVorivManager::kEndPanel, UIPanel_CrazyVorivEnd);

namespace {

// Sets both how many ranking rows Build creates and how many FillRank visits. FillRank indexes
// rankNames and rankScores without a bounds check, so the two loops must keep using the same
// limit.
constexpr int kCrazyShownRivals = 5;

Ref<CrazyVorivManager> CrazyEvent() {
    return CrazyVorivManager::Instance();
}

// Looks up the translated text and puts the value where it has {0}. A text of "Best: {0}" with
// "120" gives "Best: 120"; a translation without {0} would show no value.
std::string CrazyWithValue(const std::string& term, const std::string& value) {
    return Text::Replace(ScriptLocalization::Get(term), "{0}", value);
}

} // namespace

// ---- the event's panel

void UIPanel_CrazyVorivPass::Build(PanelBuilder<UIPanel_CrazyVorivPass>& ui) {
    using Panel = UIPanel_CrazyVorivPass;
    ui->SetCycleType(UICycleType::Destory);
    const auto body =
        ui.Dialog("Script/Event_CrazyVoriv_Title", &Panel::ClickCloseBtnEvent, Theme::kWideDialogWidth).Gap(10);
    const auto top = body.Row("Top").Gap(30);
    ui->countdownLabel = top.Countdown("TimeLeft");
    ui->totalLabel = top.Number("Total").FontSize(32);
    ui->bestLabel = top.Number("Best").FontSize(28);
    body.Text("Script/Event_CrazyVoriv_Rules", "Rules").AlignText(TextAlign::Center);

    const auto chances = body.Column("Chances").Gap(2);
    ui->chancesLabel = chances.Number("Count").FontSize(32);
    ui->refillLabel = chances.Small("", "Refill");
    ui->noChanceNote = chances.Small("Script/Event_CrazyVoriv_NoChance", "NoChance").Hidden();

    const auto track = body.ScrollRow("Track", 430).Gap(10);
    // One item is made for each possible milestone, in index order, whatever the configuration
    // holds. FillTrack later hides those that have no data, so items[i] stays milestone i.
    for (int i = 0; i < CrazyEventData::kMilestones; ++i)
        ui->items.push_back(AddPart<UI_FindTreasure_Item>(track, Concat("Milestone", i + 1)));

    const auto bottom = body.Row("Bottom").Gap(40);
    const auto pass = bottom.Column("GoldPass").Gap(4);
    ui->passStateLabel = pass.Label("PassState").FontSize(26).MaxSize(520);
    const auto buy = pass.Column("Buy").Gap(4);
    // The box holds both the button and its price, so FillTrack hides the two together once the
    // pass is owned.
    ui->buyPassBox = buy;
    buy.Button("BuyPass", "Script/Event_CrazyVoriv_BuyPass", &Panel::BuyGoldPass, ButtonStyle::Orange);
    const auto price = buy.Pill("Price").Gap(6);
    price.Image("Currency", "Icon_Gem", 40);
    ui->passPriceLabel = price.Number("Amount").FontSize(30);
    ui->passOwnedNote = pass.Small("Script/Event_CrazyVoriv_PassOwned", "Owned").Hidden();

    const auto board = bottom.Well("Board").Gap(2).Width(520);
    ui->rankLabel = board.Label("Rank").FontSize(26).MaxSize(500);
    const auto rows = board.Column("Rows").Gap(0);
    ui->rankRows = rows;
    for (int i = 0; i < kCrazyShownRivals; ++i) {
        const auto row = rows.Row(Concat("Row", i + 1)).Gap(20);
        ui->rankNames.push_back(row.Label("Name").FontSize(24).Width(320));
        ui->rankScores.push_back(row.Number("Score").FontSize(24).Width(120));
    }
}

void UIPanel_CrazyVorivPass::InitPanel() {
    PopupUIBase::InitPanel();
    const auto event = CrazyEvent();
    const CrazyEventData& record = event->crazyVorivEventData;
    totalLabel->SetText(CrazyWithValue("Script/Event_CrazyVoriv_Total", ToText(record.TotalPoints())));
    bestLabel->SetText(CrazyWithValue("Script/Event_CrazyVoriv_Best", ToText(record.historyMaxPoint)));
    passPriceLabel->SetText(ToText(event->goldPassPrice));
    // The first fill is done here because Update waits a full second before its own.
    FillChances();
    FillTrack();
    // Draws the rows that the manager already holds, so the board has content before the request
    // below answers. With an empty leaderboard id no request is made and this stays the only fill.
    FillRank();
    if (!event->leaderBoardID.empty())
        event->CloudFunction_GetRank(Bind(this, &UIPanel_CrazyVorivPass::FillRank));
}

// Counts one second down by frame time, then refreshes the clock and chances alone. The counter
// restarts at 1 and drops any overshoot, so the interval runs slightly over a second, which does
// no harm as the time left is computed from the server clock and not from the ticks.
void UIPanel_CrazyVorivPass::Update() {
    m_tick -= Time::Delta();
    if (m_tick > 0)
        return;
    m_tick = 1;
    FillChances();
}

void UIPanel_CrazyVorivPass::FillChances() {
    const auto event = CrazyEvent();
    const CrazyEventData& record = event->crazyVorivEventData;
    const TimeSpan left = record.endTime.UtcDateTime() - TimeSystem::ServerUtcNow();
    // Fractions of a second are cut off and a window already past gives 0: 59.9 seconds left shows
    // as 59, and -5 as 0.
    countdownLabel->SetText(UIGlobal::GetFormatTime(std::max(0, static_cast<int>(left.TotalSeconds()))));
    chancesLabel->SetText(
        CrazyWithValue("Script/Event_CrazyVoriv_Chances", Concat(record.chanceCount, "/", event->defaultFreeChance)));
    // MinValue in lastEnterTime marks that no refill is running; the refill line is then hidden
    // and its text left alone.
    const bool refilling = record.lastEnterTime != DateTimeOffset::MinValue();
    refillLabel->Object()->SetActive(refilling);
    if (refilling)
        refillLabel->SetText(CrazyWithValue("Script/Event_CrazyVoriv_Refill",
                                            UIGlobal::GetFormatTime(std::max(0, event->gemsValue()) * 60)));
    noChanceNote->SetActive(record.chanceCount <= 0);
}

void UIPanel_CrazyVorivPass::FillTrack() {
    const auto event = CrazyEvent();
    const CrazyEventData& record = event->crazyVorivEventData;
    const int reached = event->ReachedMilestones();
    for (int i = 0; i < Lists::Count(items); ++i) {
        // A milestone needs an entry in all three lists, whose lengths may differ. With 10 totals,
        // 10 free rewards and 8 gold ones, items 0 to 7 show and the last two are hidden, which
        // also keeps the lookups below in range.
        const bool configured = i < Lists::Count(event->pointList) && i < Lists::Count(event->normalItemArray) &&
                                i < Lists::Count(event->goldItemArray);
        items[i]->Object()->SetActive(configured);
        if (!configured)
            continue;
        items[i]->tierLabel->SetText(ToText(event->MilestoneTotal(i)));
        const GiftReward& free = event->normalItemArray[i];
        const GiftReward& gold = event->goldItemArray[i];
        // `reached` is a count and `i` starts at 0, so with 3 reached the items 0, 1 and 2 pass
        // the test.
        items[i]->SetItemInfoForCrazyVoriv(i, free.name, free.num, gold.name, gold.num, i < reached, record.isPay,
                                           record.isGetNormal[i], record.isGetGold[i]);
    }
    passStateLabel->SetText(ScriptLocalization::Get(record.isPay ? "Script/Event_CrazyVoriv_PassOwned"
                                                                 : "Script/Event_CrazyVoriv_PassTip"));
    buyPassBox->SetActive(!record.isPay);
    passOwnedNote->SetActive(false);
}

void UIPanel_CrazyVorivPass::FillRank() {
    const auto event = CrazyEvent();
    const int total = event->crazyVorivEventData.TotalPoints();
    // The points threshold is tested first, so a player below it sees the locked text even if a
    // rank is held. Ranks count from 0: a held 0 shows as 1, and a negative one means that none is
    // known yet.
    if (total < event->firstPoint)
        rankLabel->SetText(CrazyWithValue("Script/Event_CrazyVoriv_RankLocked", ToText(event->firstPoint)));
    else if (event->CurrentLeaderBoardRank >= 0)
        rankLabel->SetText(CrazyWithValue("Script/Event_CrazyVoriv_Rank", ToText(event->CurrentLeaderBoardRank + 1)));
    else
        rankLabel->SetText(ScriptLocalization::Get("Script/Event_CrazyVoriv_RankWaiting"));
    const auto& rows = event->rankingListDataList;
    for (int i = 0; i < kCrazyShownRivals; ++i) {
        const bool shown = i < Lists::Count(rows) && total >= event->firstPoint;
        // The label's parent is its whole row, so name and score appear or vanish together. Rows
        // past the end of the list are hidden too.
        rankNames[i]->Object()->Parent()->SetActive(shown);
        if (!shown)
            continue;
        const bool mine = rows[i].uid == event->UID;
        // The player's own row is wrapped in a colour tag and its closing tag; both depend on
        // `mine`, so they stay paired.
        rankNames[i]->SetText(Concat(rows[i].rank + 1, ". ", mine ? "[FFE066]" : "", rows[i].name, mine ? "[-]" : ""));
        rankScores[i]->SetText(rows[i].score);
    }
}

void UIPanel_CrazyVorivPass::BuyGoldPass() {
    const auto event = CrazyEvent();
    // An owned pass ends the call before any gems are checked or spent.
    if (event->crazyVorivEventData.isPay)
        return;
    if (!Currencies::CanAfford(CurrencyID::Premium, event->goldPassPrice))
        return Currencies::ShowNotEnoughPremiumCurrency(true);
    event->BuyGoldPassForGems();
    // Redraws from the record, so that the gold rewards, the state text and the buy box follow
    // isPay.
    FillTrack();
}

// ---- the end of a run

void UIPanel_CrazyVorivEnd::Build(PanelBuilder<UIPanel_CrazyVorivEnd>& ui) {
    ui->SetCycleType(UICycleType::Destory);
    const auto body = ui.Dialog("Script/Event_CrazyVoriv_EndTitle", &UIPanel_CrazyVorivEnd::GoHome).Gap(14);
    body.Image("Icon", "Icon_CrazyVoriv", 150);
    ui->scoreLabel = body.Number("Score").FontSize(56).Tint(Theme::kGold);
    ui->bestLabel = body.Label("Best").FontSize(30);
    ui->totalLabel = body.Label("Total").FontSize(30);
    body.Button("Continue", "Script/Event_CrazyVoriv_Continue", &UIPanel_CrazyVorivEnd::GoHome);
}

void UIPanel_CrazyVorivEnd::InitPanel() {
    PopupUIBase::InitPanel();
    const auto event = CrazyEvent();
    scoreLabel->SetText(CrazyWithValue("Script/Event_CrazyVoriv_Score", ToText(event->lastRunPoint)));
    bestLabel->SetText(
        CrazyWithValue("Script/Event_CrazyVoriv_Best", ToText(event->crazyVorivEventData.historyMaxPoint)));
    totalLabel->SetText(
        CrazyWithValue("Script/Event_CrazyVoriv_Total", ToText(event->crazyVorivEventData.TotalPoints())));
}

// Serves both the dialog's close action and the Continue button. Home is loaded only while the
// event's own level is the current one; opened anywhere else, the panel just closes.
void UIPanel_CrazyVorivEnd::GoHome() {
    UIManager::Instance()->HideUI(this);
    if (PlayState::CurrentLevelID() == CrazyEvent()->assetID)
        PlaySession::Current()->Request_LoadHome(false);
}
