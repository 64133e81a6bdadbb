/*
 * Shows the season's battle pass as a scrolling track of level cards, with an end card after them
 * and the gold pass's buffs beside them. The cards decide nothing about claims: FillCard reads the
 * state from BattlePassActivity and BattlePassSystem, pushes it into a card and hands it the
 * callbacks for its two rewards. A claim goes back to the activity and is followed by RefreshData,
 * and news from the system redraws the track the same way. CreateBattlePassCard must have laid out
 * the cards before they are refreshed or scrolled to, since levels are looked up by their place in
 * battlePassItemsArray.
 */
#include "game/events/passes/panels/UIPanel_BattlePass.h"

#include "game/economy/currency/Currencies.h"
#include "game/economy/rewards/RewardItem.h"
#include "game/economy/spend/Spend.h"
#include "game/events/passes/BattlePassActivity.h"
#include "game/events/passes/BattlePassData.h"
#include "game/events/passes/CompetitionSeason.h"
#include "game/hud/panel/HudParts.h"
#include "game/ui/dialogs/CommonPopupRecords.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/helpers/UIGlobal.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/ui/widgets/Component_Kivo_DrawnObjectIcon.h"
#include "game/ui/widgets/GameUi.h"

namespace {

constexpr const char* kPremiumPanelKey = "Kivo/UIPanel_PremiumBattlePass";
constexpr float kClaimedAlpha = 0.6f;
constexpr float kCardHeight = 530;
constexpr float kSlotSize = 116;
constexpr float kTaskTextHeight = 54;
constexpr float kBandHeight = 180;
constexpr float kTrackBarHeight = 22;
// The bar's height in the card, where the skip button stands beside it.
constexpr float kBarY = UI_BattlePassItem::buyContainerNormalPosition.y;
constexpr Color kBarColour = Color::Bytes(92, 64, 40);
// The track lies right of the side column: its view is the width of the screen less twice this.
constexpr float kTrackInset = 239;
// The sheet keeps this far inside the screen, so that it is never drawn smaller.
constexpr float kSheetMargin = 50;
constexpr float kSideGap = 10;
// From the left end of the track: the start arrow; the first card follows the lead-in.
constexpr float kArrowAt = 124;
// The room before the end card, past the last level.
constexpr float kEndCardLead = 512;

// Asked for anew on each call, because the window, and with it the panel's width, can change while
// the panel is open.
float TrackViewWidth() {
    return UIManager::Instance()->PanelWidth() - 2 * kTrackInset;
}
constexpr float kScrollSpring = 4;
constexpr int kBuffBars = 3;
constexpr float kPremiumBarMax = 30;
constexpr float kGoldBarMax = 20;

Ref<BattlePassActivity> Model() {
    return BattlePassActivity::Instance();
}

struct RowParts {
    Ref<SceneObject> tile, highlight;
    Ref<Component_Kivo_DrawnObjectIcon> icon;
    Ref<Label> count;
    Ref<SceneObject> check, lock, glow, claim;
};

// One reward of a level card: a slot that a tap acts on, with its marks and a claim button.
RowParts AddRewardRow(const UiNode& card, const std::string& name, bool gold, Action<> tap) {
    RowParts row;
    const auto box = card.Box(name, kSlotSize + 40, kSlotSize + 46);
    // The slot and the claim button below share one handler, so tapping the picture does the same
    // as the button, and still works when the button is hidden.
    const auto slot = box.Slot("Slot", kSlotSize).At(0, 20).OnClick(tap);
    row.tile = slot;
    row.highlight = slot.Image("Highlight", "Hud_RoundGold", kSlotSize - 6);
    row.glow = HudParts::Rays(slot, "Glow", kSlotSize + 60);
    row.icon = GameUi::Icon(slot, "Icon", kSlotSize - 40);
    row.count = slot.Number("Count").FontSize(30).Anchor(Side::BottomRight, -6, 4);
    row.check = slot.Image("Check", "Icon_Check", 60).Anchor(Side::TopRight, 4, 4);
    row.lock = slot.Image("Lock", "Hud_Locked", 56).Anchor(Side::TopLeft, 4, 4);
    if (gold)
        slot.Image("Crown", "GoldPassCrown", 54).Anchor(Side::Top, 0, -18);
    row.claim = box.Button("Claim", "Script/RV_ClaimButton", tap, gold ? ButtonStyle::Orange : ButtonStyle::Green)
                    .Scale(0.55f)
                    .At(0, -58);
    return row;
}

// Each mark belongs to one state, so check, lock and glow exclude one another, and the claim
// button shows together with the glow.
void SetMarks(BattlePassRewardState state, Ref<SceneObject> check, Ref<SceneObject> lock, Ref<SceneObject> glow,
              Ref<SceneObject> claim) {
    using enum BattlePassRewardState;
    check->SetActive(state == AlreadyOpened);
    lock->SetActive(state == Lock);
    glow->SetActive(state == Ready);
    claim->SetActive(state == Ready);
}

std::string CountText(const Shared<RewardItem>& reward) {
    return reward ? reward->GetNumText() : "";
}

void ShowRewardIcon(Ref<Component_Kivo_DrawnObjectIcon> icon, const Shared<RewardItem>& reward) {
    if (!reward) {
        icon->Clear();
        return;
    }
    const std::string shown = UIGlobal::GetGiftRewardShowPrefabName(reward->prefabName);
    // The icon is rebuilt only when its name changes, since the cards are refilled after each
    // claim and each piece of track news.
    if (icon->PrefabNameOfDrawnObject() != shown)
        icon->Show(shown);
}

// Levels count from 1 and the lists from 0, so level 1 reads entry 0. Level 0 or a level past the
// end gives null, which the callers show as an empty slot.
Shared<RewardItem> At(const std::vector<Shared<RewardItem>>& rewards, int level) {
    return Lists::HasIndex(rewards, level - 1) ? rewards[level - 1] : nullptr;
}

// The gold pass raises a buff in steps of 10, but for its 15, and otherwise in steps of 5.
void ShowBuffWindow(const RewardItemBuff& reward) {
    if (reward.configBuffList.empty())
        return;
    const int newCount = reward.configBuffList.front().buffValue;
    // The window shows the step from the old value to the new one, and the old one is derived
    // here. With the premium pass 30 is shown as 20 to 30 and 15 as 10 to 15; without it 5 is
    // shown as 0 to 5. Only the first buff of the list is looked at.
    const bool bigSteps = BattlePassActivity::Instance()->IsPayPremiumGoldPass && newCount != 15;
    UIGlobal::ShowBuffWindow(
        {reward.buffText, reward.prefabName, std::max(newCount - (bigSteps ? 10 : 5), 0), newCount});
}

} // namespace

REGISTER_PANEL("Kivo/UIPanel_BattlePass", UIPanel_BattlePass);
REGISTER_PANEL("Kivo/UI_BattlePass_Item", UI_BattlePassItem);

// --- One level card ---

void UI_BattlePassItem::Build(PanelBuilder<UI_BattlePassItem>& ui) {
    constexpr float width = UIPanel_BattlePass::oneCardItemWidth;
    const auto self = ui.Panel();
    ui.Size(width, kCardHeight);
    const auto card = ui.Card("Card").Size(width - 16, kCardHeight).Gap(2);
    const RowParts up = AddRewardRow(card, "Gold", true, [self] { self->ClickUpBtn(); });
    // The card keeps the parts of each row under its own names, because the gold and the free side
    // are later set separately.
    ui->upItem = up.tile;
    ui->upBg = up.highlight;
    ui->upIconContainer = up.icon;
    ui->up_rewardNum = up.count;
    ui->up_checkmark = up.check;
    ui->up_Lockmark = up.lock;
    ui->up_particle = up.glow;
    ui->upBtn = up.claim;

    // The band across the middle is the track: its bar runs from edge to edge, so that the bars of the cards join,
    // with the level reached at the card's right end. The task of the level in progress stands on it.
    const auto band = card.Box("Marker", width - 16, kBandHeight);
    ui->finishProgress = band.Image("Bar", Picture::Solid()).Size(width, kTrackBarHeight).Tint(kBarColour).At(0, kBarY);
    ui->finishProgressFront = band.Box("Done", width, kTrackBarHeight).Background("BattlePassTrackFill").At(0, kBarY);
    const auto right = band.Pill("Level").At(width / 2, kBarY);
    ui->rightIcon = right;
    ui->rightText = right.Number("Number");
    // Marks the beginning of the whole track, so SetCardItemLevelInfo shows it on the first card
    // alone.
    const auto left = band.Pill("Start").At(-width / 2, kBarY);
    ui->leftIcon = left;
    ui->leftText = left.Number("Number");
    const auto task = band.Box("Task", width - 16, kBandHeight);
    ui->taskContaienr = task;
    // Two lines at most, shrinking to fit, so that a long task keeps clear of the bar.
    ui->descLabel = task.Small("", "Description")
                        .Size(width - 48, kTaskTextHeight)
                        .FontSize(22)
                        .AlignText(TextAlign::Center)
                        .At(0, kBarY + kTrackBarHeight / 2 + 6 + kTaskTextHeight / 2);
    ui->progressSlider = task.ProgressBar("Progress", width - 120, 32).At(0, kBarY - kTrackBarHeight / 2 - 26);
    ui->progressLabel = ui->progressSlider->label;

    const RowParts down = AddRewardRow(card, "Free", false, [self] { self->ClickDownBtn(); });
    ui->downItem = down.tile;
    ui->downBg = down.highlight;
    ui->downIconContainer = down.icon;
    ui->down_rewardNum = down.count;
    ui->down_checkmark = down.check;
    ui->down_Lockmark = down.lock;
    ui->down_particle = down.glow;
    ui->downBtn = down.claim;

    // The skip button stands on the track beside the card: on the next card's, or for the last level on the one
    // before.
    const auto buy = ui.Box("Buy", 180, 70).At(buyContainerNormalPosition.x, buyContainerNormalPosition.y);
    ui->buyBtnContainer = buy;
    const auto skip = buy.PriceButton("Skip", [self] { self->ClickSkipBtn(); }).Scale(0.5f);
    ui->btn_buy = skip;
    ui->lbl_BuyCost = skip.Get<PriceButton>()->amount;
}

// Also called by FillCard at each refill, so it serves as a reset: both glows go out here, and
// SetRewardState lights them again where a reward is ready.
void UI_BattlePassItem::InitPanel() {
    UIBase::InitPanel();
    up_rewardNum->Object()->SetActive(true);
    down_rewardNum->Object()->SetActive(true);
    up_particle->SetActive(false);
    down_particle->SetActive(false);
}

void UI_BattlePassItem::SetCardItemLevelInfo(int rightlevel) {
    rightLevel = rightlevel;
    // A card's right marker is also the start of the next card, so just the first one needs a
    // marker of its own on the left, for level 0.
    leftIcon->SetActive(rightlevel == 1);
    leftText->SetText("0");
    rightIcon->SetActive(true);
    rightText->SetText(ToText(rightlevel));
}

// The task flag and the finished flag exclude one another as FillCard passes them: finished cards
// show the filled bar, the card in progress shows highlights and its task, and later cards show
// neither.
void UI_BattlePassItem::SetCardItemState(int rightlevel, bool isTask, bool isFinished) {
    upBg->SetActive(isTask);
    downBg->SetActive(isTask);
    finishProgressFront->SetActive(isFinished);
    SetTask(rightlevel, isTask);
}

void UI_BattlePassItem::SetTask(int rightLevel, bool showTask) {
    if (!showTask) {
        buyBtnContainer->SetActive(false);
        taskContaienr->SetActive(false);
        return;
    }
    const auto pass = Model();
    if (pass->HoldsPass()) {
        // The last level has no card after it to carry the skip button, so the button moves to the
        // other side.
        const Vec3 place =
            rightLevel == BattlePassData::LEVEL_MAX ? buyContainerLastCardPosition : buyContainerNormalPosition;
        buyBtnContainer->SetLocalPosition(place);
        // Worked out with the same call as in ClickSkipBtn, so the price shown and the price
        // charged follow one rule. With nothing to do for the level, or a cost below 1, the button
        // stays hidden.
        const int cost = BattlePassSystem::SkipCost(pass->nextLevelTimesDoneSoFar, pass->GetNextLevelTotalTimes());
        const bool offered = pass->GetNextLevelTotalTimes() >= 1 && cost >= 1;
        buyBtnContainer->SetActive(offered);
        if (offered)
            btn_buy->GetComponent<PriceButton>()->SetPrice(ToText(cost), GameUi::CurrencyPicture(CurrencyID::Premium));
    } else {
        // Skipping is only offered to pass holders.
        buyBtnContainer->SetActive(false);
    }
    taskContaienr->SetActive(true);
    // Keeps the division from meeting a missing level or a count of zero.
    if (pass->NextLevelData && pass->NextLevelData->levelTimesToComplete > 0)
        progressSlider->SetValue(float(pass->nextLevelTimesDoneSoFar) /
                                 float(pass->NextLevelData->levelTimesToComplete));
    progressLabel->SetText(pass->UITimesProgress());
    const std::string term = pass->UILocKeyText();
    // Without a term the label is left empty; otherwise the term's {0} takes the number of times
    // the task asks for.
    descLabel->SetText(
        term.empty() ? ""
                     : Text::Replace(ScriptLocalization::Get(term), "{0}", ToText(pass->GetNextLevelTotalTimes())));
}

void UI_BattlePassItem::SetRewardCount(const std::string& upCount, const std::string& downCount) {
    up_rewardNum->SetText(upCount);
    down_rewardNum->SetText(downCount);
}

void UI_BattlePassItem::SetRewardState(BattlePassRewardState upRewardState, BattlePassRewardState downRewardState) {
    using enum BattlePassRewardState;
    // Must come before the exception for the gold side below, since it hides the claim button of a
    // locked reward and would undo that exception.
    SetMarks(upRewardState, up_checkmark, up_Lockmark, up_particle, upBtn);
    SetMarks(downRewardState, down_checkmark, down_Lockmark, down_particle, downBtn);
    // Without a pass a reached gold reward stays pressable, to lead to the purchase.
    if (upRewardState == Lock && (downRewardState == Ready || downRewardState == AlreadyOpened))
        upBtn->SetActive(true);
    upIconContainer->GetComponent<Widget>()->SetAlpha(upRewardState == AlreadyOpened ? kClaimedAlpha : 1);
    downIconContainer->GetComponent<Widget>()->SetAlpha(downRewardState == AlreadyOpened ? kClaimedAlpha : 1);
}

void UI_BattlePassItem::ClickUpBtn() {
    // The callbacks are empty until FillCard has set them, and a tap before that does nothing.
    if (upBtnCallBack)
        upBtnCallBack();
}

void UI_BattlePassItem::ClickDownBtn() {
    if (downBtnCallBack)
        downBtnCallBack();
}

// The cost charged is the one shown when the dialog opened.
void UI_BattlePassItem::ClickSkipBtn() {
    // The track's levels start at 1, so -1 is treated as a card without a level, and nothing is
    // offered for it.
    if (rightLevel == -1) {
        Log::Error(Concat("rightLevel error!", rightLevel));
        return;
    }
    const auto pass = Model();
    // Progress may have moved since the card was filled, so the cost is worked out again here
    // instead of being read back from the button.
    const int total = pass->GetNextLevelTotalTimes();
    if (total < 1)
        return;
    const int cost = BattlePassSystem::SkipCost(pass->nextLevelTimesDoneSoFar, total);
    if (cost < 1) {
        Log::Error("skipCost is zero");
        return;
    }
    // Checked before the dialog opens, so that a player who cannot pay is not asked to confirm.
    if (!Currencies::CanAffordOrTip(CurrencyID::Premium, cost))
        return;
    UIManager::Instance()->ShowUI(MakeShared<UIPanelData_CommonPopupSmall>(
        ScriptLocalization::Get("Script/Dialog_ConfirmPurchase_Header"),
        ScriptLocalization::Get("OtherSystem/BattlePass/SubPanelTitle"), UIBtnType::Blue, ToText(cost),
        [cost] { BattlePassSystem::Instance()->BuySkipLevel(cost); }, Action<>{}, UIShowLayer::PopupNear, false, true,
        CurrencyID::Premium));
}

// --- The track panel ---

void UIPanel_BattlePass::Build(PanelBuilder<UIPanel_BattlePass>& ui) {
    const auto body = ui.Dialog("OtherSystem/BattlePass/Title", &UIPanel_BattlePass::ClickCloseBattlePassBtn,
                                UIManager::Instance()->PanelWidth() - kSheetMargin)
                          .Gap(8);
    ui->battlePassCloseBtnGO = ui.Find("Container/Sheet/Close");
    const auto header = body.Row("Header").Gap(16);
    ui->seasonLabel = header.Heading("", "Season").FontSize(34);
    ui->seasonName = header.Label("SeasonName").FontSize(34);
    ui->seasonRemainTime = header.Countdown("SeasonTime");

    const auto main = body.Row("Main").Gap(kSideGap).FillWidth();
    const auto side = main.Well("Side").FillWidth().Gap(6).Padding(10);
    // The gold track's showcase is a second way to the gold pass panel.
    const auto showcase = side.Box("Frame", 170, 170).OnClick(&UIPanel_BattlePass::ClickActiveGoldPassBtn);
    ui->frameBtn = showcase;
    ui->monsterContainer = GameUi::Icon(showcase, "Showcase", 170);
    // The order speed, energy, capacity is shared with the values in SetLeftPanelBuffInfo, which
    // match the bars by index. Changing one means changing the other.
    const char* const bars[kBuffBars] = {"Speed", "Energy", "Capacity"};
    const char* const barTerms[kBuffBars] = {"OtherSystem/GoldPass/WorkSpeed", "OtherSystem/GoldPass/FullEnergy",
                                             "Obj/TumlinHouse/BpAdd"};
    for (int i = 0; i < kBuffBars; ++i) {
        side.Small(barTerms[i], Concat(bars[i], "Name")).FontSize(22);
        const Ref<Slider> bar = side.ProgressBar(bars[i], 220, 30);
        ui->buffSliderArray.push_back(bar);
        ui->buffTextArray.push_back(bar->label);
    }
    ui->activeGoldPassBtn =
        side.Button("GoldPass", "UI/Btn/InActive", &UIPanel_BattlePass::ClickActiveGoldPassBtn, ButtonStyle::Orange)
            .Scale(0.8f);
    ui->activeBtnLabel = ui->activeGoldPassBtn->GetComponentInChildren<Label>();

    const auto rows = main.Column("Track").Width(TrackViewWidth());
    // The sheet and the track column are kept because Update resizes both when the window changes.
    ui->m_sheet = ui.Find("Container/Sheet");
    ui->m_trackColumn = rows;
    const auto legend = rows.Row("Legend").Gap(12);
    legend.Image("GoldMark", "GoldPassCrown", 40);
    legend.Small("OtherSystem/BattlePass/PayArrowDesc", "GoldRow").FontSize(24);
    legend.Image("FreeMark", "gift_1", 40);
    legend.Small("OtherSystem/BattlePass/FreeArrowDesc", "FreeRow").FontSize(24);
    const auto content = rows.ScrollRow("Levels", kCardHeight + 10);
    ui->scrollView = content.Up();
    ui->track = content;
    // The cards stand where the layout of the track puts them.
    const Ref<Widget> laid = content;
    laid->flow = {};
    ui->LeftTwoArrowGO = content.Image("StartArrow", "BattlePassTrackStart", 90);
}

void UIPanel_BattlePass::OnCreate() {
    // CardStates redraws the cards alone, Data also the gold pass button, the buffs and the end
    // card, Place just scrolls, and DataAndPlace redraws and then scrolls.
    BattlePassSystem::OnTrackNews.Add(this, [this](BattlePassSystem::TrackNews news) {
        using enum BattlePassSystem::TrackNews;
        // Only the track that the panel system holds open redraws.
        if (Ref<UIPanel_BattlePass> open;
            !UIManager::Instance()->TryGetUI(BattlePassSystem::kPanelKey, open) || &*open != this)
            return;
        if (news == CardStates)
            RefreshCardStateAndRewardState();
        if (news == Data || news == DataAndPlace)
            RefreshData();
        if (news == DataAndPlace || news == Place)
            ScrollViewToCurrentPos();
    });
}

void UIPanel_BattlePass::InitPanel() {
    PopupUIBase::InitPanel();
    SetUIInfo(UITweenSpeed::Immediate);
    CreateBattlePassCard();
}

void UIPanel_BattlePass::OnShowBegin() {
    const auto pass = Model();
    seasonLabel->SetText(
        Text::Replace(ScriptLocalization::Get("OtherSystem/BattlePass/Season"), "{0}", ToText(pass->MonthlyIndex())));
    seasonName->SetText(ScriptLocalization::Get(Format("OtherSystem/BattlePass/Season{0}/Name", pass->MonthlyIndex())));
    SetSeasonTime();
    // Repeated at each showing because the number of levels may differ from the last time. With
    // the same number the cards stay where they are and are merely refilled.
    CreateBattlePassCard();
    RefreshLastPayCardInfo();
    SetActiveGoldPassInfo(pass->HoldsPass());
    // The request is used up as it is read. The close button sets it, so the next showing jumps to
    // the level that matters, while a return from the gold pass panel finds it cleared and keeps
    // the player's place.
    if (std::exchange(needRefreshPosition, false))
        After(0, Bind(this, [this] {
                  scrollView->SetFraction(CalculateCurrentLevelPosX(GetLevel_CurrentScrollViewMoveTo()));
              }));
}

void UIPanel_BattlePass::OnHideBegin() {
    BattlePassSystem::Instance()->RefreshBattlePassContainer();
}

void UIPanel_BattlePass::Update() {
    // The panel spans the window, also when the window changes; the track's places do not depend on its width.
    if (const float width = UIManager::Instance()->PanelWidth(); width != m_sheet->Width() + kSheetMargin) {
        m_sheet->SetWidth(width - kSheetMargin);
        m_trackColumn->SetWidth(TrackViewWidth());
    }
    if ((timer += Time::Delta()) <= 1)
        return;
    // Subtracting keeps the part beyond the second, so the countdown does not fall behind.
    timer -= 1;
    SetSeasonTime();
}

void UIPanel_BattlePass::CreateBattlePassCard() {
    const auto pass = Model();
    // The smaller of the two counts, so that no card is made for a level that lacks either rewards
    // or configuration.
    const int levels = std::min(pass->GetRewardCount(), int(BattlePassData::dataConfig.Count()));
    if (int(battlePassItemsArray.size()) != levels || !battlePass_PayItem) {
        // The raised level marker goes back to its card first, while the old array still tells
        // which card that is. Its remembered home is then dropped, because after the new layout
        // another card may be the one before the last.
        KeepMarkerOverTheLastCard(false);
        m_markerHome = {};
        LayOutTrack(levels);
    }
    RefreshCardStateAndRewardState();
    battlePass_PayItem->InitPanel();
    // With no levels there is nothing to end.
    battlePass_PayItem->Object()->SetActive(levels > 0);
    // The last gold reward of the track serves as the showcase beside it.
    const auto pays = pass->GetRewardPays();
    if (!pays.empty())
        ShowRewardIcon(monsterContainer, pays.back());
}

// Places run from the left end of the view, where the track starts.
void UIPanel_BattlePass::LayOutTrack(int levels) {
    const float viewLeft = TrackViewWidth() * -0.5f;
    std::vector<std::pair<Ref<SceneObject>, float>> places;
    currentEndPosX = viewLeft;
    places.emplace_back(LeftTwoArrowGO, currentEndPosX + kArrowAt);
    currentEndPosX += firstItemWidth;

    // Existing cards are reused by level, missing ones are added, and those beyond the new number
    // of levels are destroyed after the loop.
    std::vector<Ref<UI_BattlePassItem>> old = std::move(battlePassItemsArray);
    battlePassItemsArray.clear();
    const UiNode row(track, this);
    for (int level = 1; level <= levels; ++level) {
        const size_t index = size_t(level - 1);
        Ref<UI_BattlePassItem> card = index < old.size() ? old[index] : Ref<UI_BattlePassItem>();
        if (!card)
            card = AddPart<UI_BattlePassItem>(row, "Level" + ToText(level));
        battlePassItemsArray.push_back(card);
        // Places are centres, hence half a card is added to the running left edge before the edge
        // moves on past the card and its gap.
        places.emplace_back(card->Object(), currentEndPosX + oneCardItemWidth / 2);
        currentEndPosX += oneCardItemWidth + oneCardItemEmpth;
    }
    for (size_t i = size_t(levels); i < old.size(); ++i) {
        if (old[i])
            Destroy(old[i]->Object());
    }

    if (!battlePass_PayItem)
        battlePass_PayItem = AddPart<UI_BattlePass_PayItem>(row, "LastCards");
    // LastCardItemEmptyWidth shifts the end card but is not part of the running end, which is why
    // the length below takes whichever right edge lies further out.
    const float endCardLeft = currentEndPosX + kEndCardLead + LastCardItemEmptyWidth;
    places.emplace_back(battlePass_PayItem->Object(), endCardLeft + LastPayCardItemWidth / 2);
    currentEndPosX += kEndCardLead + LastPayCardItemWidth;

    // The track is as long as what stands on it.
    const float length = std::max(currentEndPosX, endCardLeft + LastPayCardItemWidth) - viewLeft;
    track->GetComponent<Widget>()->SetWidth(length);
    // Turns places counted from the view's left edge into places around the track's middle. With a
    // track 4000 long the start arrow, 124 from the left end, comes to 124 - 2000 = -1876,
    // whatever the width of the view.
    for (const auto& [object, x] : places)
        UiNode(object).At(x - viewLeft - length / 2, 0);
    scrollView->ResetPosition();
}

// The level runs from 1 to the number of cards, as it is used as an index without a check.
void UIPanel_BattlePass::FillCard(int level) {
    const auto pass = Model();
    const auto system = BattlePassSystem::Instance();
    const Ref<UI_BattlePassItem> card = battlePassItemsArray[level - 1];
    const auto gold = At(pass->GetRewardPays(), level);
    const auto free = At(pass->GetRewardNormals(), level);
    card->InitPanel();
    card->SetCardItemLevelInfo(level);
    // The level in progress is the one after the last completed: with 4 levels done, cards 1 to 4
    // are finished and card 5 carries the task.
    const bool isTask = level == pass->m_curentLevel + 1;
    card->SetCardItemState(level, isTask, level <= pass->m_curentLevel);
    // Each card is drawn over the next, so that its level marker and skip button stand on the next one's track; the
    // last level's card over all while it is in progress, as its skip button stands on the card before.
    const int levels = int(battlePassItemsArray.size());
    // With 10 levels card 1 gets depth 9 and card 9 gets 1; card 10 gets 0, or 11 while it is in
    // progress.
    card->GetComponent<Widget>()->SetDepth(isTask && level == levels ? levels + 1 : levels - level);
    ShowRewardIcon(card->upIconContainer, gold);
    ShowRewardIcon(card->downIconContainer, free);
    card->SetRewardCount(CountText(gold), CountText(free));
    card->SetRewardState(system->JudgeLevelRewardCanCollect(level, true),
                         system->JudgeLevelRewardCanCollect(level, false));
    // The level and reward are bound as they stand now, so each refill replaces the callbacks
    // along with what the card shows.
    card->upBtnCallBack = Bind(this, [this, card, level, gold] { CollectUpRewardCB(card, level, gold); });
    card->downBtnCallBack = Bind(this, [this, level, free] { CollectDownRewardCB(level, free); });
}

void UIPanel_BattlePass::RefreshData() {
    SetActiveGoldPassInfo(Model()->HoldsPass());
    RefreshCardStateAndRewardState();
    RefreshLastPayCardInfo();
}

void UIPanel_BattlePass::RefreshCardStateAndRewardState() {
    const int levels = int(battlePassItemsArray.size());
    for (int level = 1; level <= levels; ++level)
        FillCard(level);
    // Runs after all the cards are filled, since it depends on the last card being the one in
    // progress. With a single level there is no card before it whose marker could be hidden.
    KeepMarkerOverTheLastCard(levels > 1 && Model()->m_curentLevel + 1 == levels);
}

// The last level's card, raised over the one before while it is in progress, would cover that card's level marker at
// their meeting: the marker then stands on the track itself, over both.
void UIPanel_BattlePass::KeepMarkerOverTheLastCard(bool raised) {
    const int levels = int(battlePassItemsArray.size());
    if (levels < 2)
        return;
    // The card before the last, whose right marker stands where the two cards meet.
    const Ref<SceneObject> marker = battlePassItemsArray[size_t(levels - 2)]->rightIcon;
    // Remembered before the marker is first moved; later its parent may be the track, and the way
    // back would be lost.
    if (!m_markerHome)
        m_markerHome = marker->Parent();
    // Comparing the present parent lets this run at each refresh without moving a marker that
    // already stands where it should.
    if (raised && marker->Parent() != track) {
        marker->SetParent(track, true);
        // One above the raised last card, which has a depth of levels + 1.
        marker->GetComponent<Widget>()->SetDepth(levels + 2);
    } else if (!raised && marker->Parent() != m_markerHome) {
        marker->SetParent(m_markerHome, true);
    }
}

void UIPanel_BattlePass::ShowDetails(Ref<Component_Kivo_DrawnObjectIcon> icon, const Shared<RewardItem>& reward) {
    if (!reward)
        return;
    // A buff gets the window that compares its old and new value; other rewards get the general
    // information window.
    if (const auto buff = reward.As<RewardItemBuff>())
        ShowBuffWindow(*buff);
    else
        UIGlobal::ShowDrawnObjectInfoWindow(UIGlobal::GetGiftRewardShowPrefabName(reward->prefabName));
}

void UIPanel_BattlePass::CollectUpRewardCB(Ref<UI_BattlePassItem> battlePassItem, int level,
                                           const Shared<RewardItem>& rewardItem) {
    const auto pass = Model();
    // With a pass, a reached and unclaimed reward is claimed at once. Without one, a reached
    // reward whose button shows leads to the purchase panel. The remaining cases, a level not yet
    // reached or a reward already claimed, fall through to the details.
    if (pass->HoldsPass()) {
        if (pass->m_curentLevel >= level && !pass->GetReceivePayState(level)) {
            pass->ReceivePay(level);
            RefreshData();
            return;
        }
    } else if (battlePassItem && battlePassItem->upBtn->IsActiveSelf() && level <= pass->m_curentLevel) {
        UIManager::Instance()->OpenUIPanel(kPremiumPanelKey, UIShowLayer::Popup, ShowUIType::AddFirst);
        return;
    }
    ShowDetails(battlePassItem ? battlePassItem->upIconContainer : nullptr, rewardItem);
}

void UIPanel_BattlePass::CollectDownRewardCB(int level, const Shared<RewardItem>& rewardItem) {
    const auto pass = Model();
    // The free side asks for no pass; reaching the level is enough. A reward already received
    // shows its details instead of being claimed again.
    if (pass->m_curentLevel >= level && !pass->GetReceiveNormalState(level)) {
        pass->ReceiveNormal(level);
        RefreshData();
        return;
    }
    ShowDetails(nullptr, rewardItem);
}

// The lowest level with a reward to collect on either side comes first, so that nothing waiting is
// overlooked; otherwise the level in progress. When all levels are done this is one past the last,
// which DragAmountOf turns into the end of the track.
int UIPanel_BattlePass::GetLevel_CurrentScrollViewMoveTo() const {
    const auto system = BattlePassSystem::Instance();
    for (int level = 1; level <= system->GetCurrentRewardCount(); ++level) {
        if (system->JudgeLevelRewardCanCollect(level, true) == BattlePassRewardState::Ready ||
            system->JudgeLevelRewardCanCollect(level, false) == BattlePassRewardState::Ready)
            return level;
    }
    return Model()->m_curentLevel + 1;
}

float UIPanel_BattlePass::DragAmountOf(int level, int levelCount, float viewWidth, bool withEndCard) {
    if (level <= 0)
        return 0;
    if (level > BattlePassData::LEVEL_MAX)
        return 1;
    // The measures are those of the laid-out track, end card and the room before it included, so that the level
    // comes to the middle of the view.
    const float half = viewWidth / 2;
    const float endRoom = withEndCard ? kEndCardLead + LastCardItemEmptyWidth + LastPayCardItemWidth : 0;
    const float total = levelCount * oneCardItemWidth + firstItemWidth + endRoom;
    const float centre = (level - 0.5f) * oneCardItemWidth + firstItemWidth;
    // A level within half a view of the start cannot be centred, nor can any on a track that fits
    // the view. This also keeps the division below from having a zero or negative divisor.
    if (centre <= half || total <= viewWidth)
        return 0;
    // Near the right end the fraction would exceed 1, so the track stops at its end.
    if (total - centre <= half)
        return 1;
    // The view's left edge divided by the distance it can travel. For a track of 5000, a view of
    // 1000 and a centre at 2500, that is (2500 - 500) / 4000 = 0.5.
    return (centre - half) / (total - viewWidth);
}

float UIPanel_BattlePass::CalculateCurrentLevelPosX(int currentLevel) const {
    if (!scrollView)
        return 0;
    // The end card is switched off when there are no levels, and its room must then be left out of
    // the length.
    const bool endCard = battlePass_PayItem && battlePass_PayItem->Object()->IsActiveSelf();
    return DragAmountOf(currentLevel, int(battlePassItemsArray.size()), scrollView->GetComponent<Widget>()->Size().x,
                        endCard);
}

// Glides to the place with a spring, for news that arrives while the player is looking;
// OnShowBegin jumps there directly.
void UIPanel_BattlePass::ScrollViewToCurrentPos() {
    UIGlobal::ScrollViewMoveToValueWithSpring(scrollView, CalculateCurrentLevelPosX(GetLevel_CurrentScrollViewMoveTo()),
                                              0, kScrollSpring);
}

void UIPanel_BattlePass::SetActiveGoldPassInfo(bool isBuy) {
    activeBtnLabel->SetText(ScriptLocalization::Get(isBuy ? "UI/Btn/Active" : "UI/Btn/InActive"));
    SetLeftPanelBuffInfo();
}

void UIPanel_BattlePass::SetLeftPanelBuffInfo() {
    const auto pass = Model();
    if (!pass->HoldsPass()) {
        // The bars are emptied as well as relabelled, because the panel may still show the values
        // of a pass that is no longer held.
        for (int i = 0; i < kBuffBars; ++i) {
            buffSliderArray[i]->SetValue(0);
            buffTextArray[i]->SetText(ScriptLocalization::Get("OtherSystem/BattlePass/Inactive"));
        }
        return;
    }
    const BattlePassActivity::CurrentBuffInfo info = pass->GetCurrentBuffInfo();
    const int values[kBuffBars] = {info.speedBuff, info.energyBuff, info.capacityBuff};
    for (int i = 0; i < kBuffBars; ++i) {
        buffSliderArray[i]->SetValue(GetSliderValue(values[i]));
        buffTextArray[i]->SetText(Format("+{0}%", values[i]));
    }
}

// The full bar depends on the pass: a buff of 15 fills half of it with the premium pass, where 30
// is full, and three quarters with the gold pass, where 20 is. Premium is tested first, so it
// decides when both flags are set.
float UIPanel_BattlePass::GetSliderValue(int buffInt) {
    const auto pass = Model();
    if (pass->IsPayPremiumGoldPass)
        return float(buffInt) / kPremiumBarMax;
    return pass->m_isPayGoldPass ? float(buffInt) / kGoldBarMax : 0;
}

void UIPanel_BattlePass::SetSeasonTime() {
    if (seasonRemainTime)
        seasonRemainTime->SetText(
            UIGlobal::GetFormatTime(CompetitionSeason::Instance()->SeasonEndTime.SecondsLeft(), 2));
}

void UIPanel_BattlePass::ClickCloseBattlePassBtn() {
    // Set ahead of the closing, so that the next showing scrolls to the level that matters.
    needRefreshPosition = true;
    UIManager::Instance()->CloseUIPanel(Ref<PopupUIBase>(this));
}

void UIPanel_BattlePass::ClickActiveGoldPassBtn() {
    // The player is expected back from the gold pass panel, so the track keeps its scroll place.
    needRefreshPosition = false;
    UIManager::Instance()->OpenUIPanel(kPremiumPanelKey, UIShowLayer::Popup, ShowUIType::AddFirst);
}
