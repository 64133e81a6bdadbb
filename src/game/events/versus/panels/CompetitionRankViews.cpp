/*
 * Draws the versus events' reward tiers, leaderboard, friend bubble and help tips.
 * SetRankContainerInfo fills two tier pages, each page fills its reward cards, and a card's click
 * comes back through Collect to the event, whose callback refills the page. The leaderboard is
 * rebuilt from the given player and reward lists, and a click on a picture opens the bubble for
 * that player. The help tip keeps its topic, page and event, so that its dots and its closing
 * click can turn the page. Each Build creates the widgets that the other methods write to, so it
 * must have run first.
 */
#include "engine/theme/PriceButton.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Slider.h"
#include "game/core/data/CurrencyID.h"
#include "game/core/time/SecondTick.h"
#include "game/core/time/TimeSystem.h"
#include "game/economy/currency/Currencies.h"
#include "game/events/live/panels/UI_Activity_MoonRank.h"
#include "game/events/versus/ActivitySystem_Competition.h"
#include "game/events/versus/ActivitySystem_PKLevel.h"
#include "game/events/versus/panels/CompetitionViews.h"
#include "game/services/analytics/EconomyReasons.h"
#include "game/social/friends/FriendsSystem.h"
#include "game/ui/helpers/UIGlobal.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/ui/text/Toast.h"
#include "game/ui/widgets/Component_Kivo_DrawnObjectIcon.h"
#include "game/ui/widgets/GameUi.h"
#include "game/world/definitions/MatchObjectDefinition.h"

// The versus leaderboard's rows are the shared leaderboard rows under the versus panel's own keys.
REGISTER_PANEL("Kivo/Competition/UI_CompetitionPanel_RankingListTitle", UI_Activity_MoonRank_Title);
REGISTER_PANEL("Kivo/Competition/UI_CompetitionPanel_RankingListBody", UI_Activity_MoonRank_Body);

namespace {

// Price in premium currency for a reward whose definition is not found or has no cost of at least
// 1.
constexpr int kDefaultBuyCost = 200;

} // namespace

// ---- tier pages ----

void UI_Competition_RewardCardItem::Build(PanelBuilder<UI_Competition_RewardCardItem>& ui) {
    const auto self = ui.Panel();
    const UiNode card = ui.FitContent().Card("Card").Padding(10).Gap(6).Width(230);
    ui->lbl_Point = card.Number("lbl_Point").FontSize(34);
    const UiNode slot = card.Slot("Slot", 140).OnClick([self] {
        if (self && !self->_giftReward.name.empty())
            UIGlobal::ShowDrawnObjectInfoWindow(UIGlobal::GetGiftRewardShowPrefabName(self->_giftReward.name));
    });
    ui->drawnObjectIcon = GameUi::Icon(slot, "drawnObjectIcon", 110);
    ui->lbl_Count = slot.Number("lbl_Count").FontSize(28).Anchor(Side::BottomRight, -4, 4);
    // The three state widgets share one box; SetRewardCardItemInfo shows at most one of them.
    const UiNode actions = card.Box("Actions", 210, 90);
    ui->btn_Collect = actions
                          .Button("btn_Collect", "Script/RV_ClaimButton",
                                  [self] {
                                      if (self)
                                          self->OnBtnCollectedClicked();
                                  })
                          .Scale(0.7f);
    const UiNode buy = actions
                           .PriceButton("btn_Buy",
                                        [self] {
                                            if (self)
                                                self->OnBtnBuyClicked();
                                        })
                           .Scale(0.7f);
    ui->btn_Buy = buy;
    ui->lbl_Cost = buy.Get<Label>();
    ui->sprite_CheckIcon = actions.Image("sprite_CheckIcon", "Icon_Check", 70);
}

void UI_Competition_RewardCardItem::OnBtnBuyClicked() {
    if (BuyCB)
        BuyCB();
}

void UI_Competition_RewardCardItem::OnBtnCollectedClicked() {
    if (CollectedCB)
        CollectedCB();
}

// Fills the card for one reward. Collected wins over collectable, and collectable over buyable, so
// contradictory flags still show a single state; with none of the three, the card shows only the
// reward and its point. The callbacks are replaced on each call, so a reused card doesn't act for
// its previous reward.
void UI_Competition_RewardCardItem::SetRewardCardItemInfo(int point, const GiftReward& reward, bool isCollected,
                                                          bool canCollect, Action<> collectedCB, bool canBuy,
                                                          int buyCost, Action<> buyCB) {
    _giftReward = reward;
    CollectedCB = std::move(collectedCB);
    BuyCB = std::move(buyCB);
    const std::string shown = UIGlobal::GetGiftRewardShowPrefabName(reward.name);
    if (!reward.name.empty() && !shown.empty())
        drawnObjectIcon->Show(shown);
    lbl_Count->SetText(Format("x{0}", reward.num));
    lbl_Point->SetText(ToText(point));
    sprite_CheckIcon->SetActive(isCollected);
    btn_Collect->SetActive(!isCollected && canCollect);
    btn_Buy->SetActive(!isCollected && !canCollect && canBuy);
    if (!isCollected && !canCollect && canBuy)
        GameUi::SetPrice(btn_Buy->GetComponent<PriceButton>(), CurrencyID::Premium, buyCost);
}

void UI_Competition_RankItem::Build(PanelBuilder<UI_Competition_RankItem>& ui) {
    const UiNode page = ui.Size(1160, 560).AsColumn().Gap(10);
    ui->lbl_Title = page.Label("lbl_Title").Term("Script/Event_Scavenge_Body2").FontSize(30);
    const UiNode head = page.Row("Head").Gap(16);
    const UiNode medal = head.Box("Medal", 110, 110);
    ui->sprite_RankIcon = medal.Image("sprite_RankIcon", "HuntMedal1", 90);
    ui->lbl_KingRank = medal.Number("lbl_KingRank").FontSize(30).Anchor(Side::BottomRight);
    const UiNode names = head.Column("Names").Gap(4).Align(Side::Left);
    ui->lbl_Rank = names.Heading("", "lbl_Rank");
    ui->lbl_Times = names.Label("lbl_Times").FontSize(28);
    const UiNode bar = page.Box("Bar", 1000, 60);
    ui->slider = bar.ProgressBar("slider", 980, 34);
    ui->lbl_SliderPos = bar.Number("lbl_SliderPos").FontSize(28).At(0, 34);
    const UiNode cards = page.Box("Cards", 1100, 330);
    ui->cardHolder = cards;
    for (int i = 0; i < kCards; ++i) {
        const Ref<UI_Competition_RewardCardItem> card =
            AddPart<UI_Competition_RewardCardItem>(cards, "Card" + ToText(i));
        card->Object()->GetComponent<Widget>()->floating = true;
        ui->rewardCardItemArray.push_back(card);
    }
}

// Turns a win count into the slider's fraction. The bar has a fixed mark for each threshold, from
// the table for three or four rewards, and the count moves evenly between two marks. With
// thresholds 1, 3, 5 and 7 and p = 4, the loop passes 1 and 3, leaves prev at 3 and gives the
// point halfway between sliderPos4[1] and sliderPos4[2]. Thresholds must be in rising order, since
// the first one not below p ends the search.
float UI_Competition_RankItem::BarValue(const std::vector<std::pair<int, GiftReward>>& rewards, int p) {
    const int n = Lists::Count(rewards);
    const auto table = [n](int i) -> float {
        if (n == 4)
            return sliderPos4[i];
        if (n == 3)
            return sliderPos3[i];
        return 0;
    };
    int prev = 0;
    for (int i = 0; i < n; ++i) {
        const int point = rewards[i].first;
        if (point < p) {
            prev = point;
            continue;
        }
        if (point == p)
            return table(i);
        if (p == 0)
            return 0;
        float low = 0, high = 1;
        // Before the first threshold the stretch starts at 0. Without a table, each stretch covers
        // the whole bar: two thresholds of 4 and 8 with p = 6 give 0.5.
        if (n == 4 || n == 3) {
            low = i == 0 ? 0 : table(i - 1);
            high = table(i);
        }
        // For a positive p, prev < p < point holds here, so the divisor can't be zero.
        return low + (high - low) / static_cast<float>(point - prev) * static_cast<float>(p - prev);
    }
    return 0;
}

// The number on the bar is drawn only where no threshold stands: with thresholds 3 and 5, p = 4
// shows it, and p = 0, 3 or 5 doesn't. Without a reward list it is shown.
bool UI_Competition_RankItem::ShowsExactPoint(const std::optional<std::vector<std::pair<int, GiftReward>>>& rewards,
                                              int p) {
    if (!rewards)
        return true;
    if (p == 0)
        return false;
    return !Lists::Any(*rewards, [p](const auto& reward) { return reward.first == p; });
}

// Spreads the cards by their count: two take the table's first and last places, three add the
// centre at x 0, and four use the table as it is. A single card takes the last place.
float UI_Competition_RankItem::CardX(int slot, int count) {
    switch (count) {
    case 2: return slot == 0 ? rankCardX[0] : rankCardX[3];
    case 3: return slot == 0 ? rankCardX[0] : slot == 1 ? 0 : rankCardX[3];
    case 4: return rankCardX[slot];
    default: return rankCardX[3];
    }
}

// A reward without a known definition is logged and still gets a price, so its card can be
// offered. A definition cost of 0 or less counts as unset and gives the same default.
int UI_Competition_RankItem::BuyCost(const GiftReward& reward) {
    Shared<MatchObjectDefinition> definition;
    if (!MatchObjectDefinition::TryGetValue(UIGlobal::GetGiftRewardShowPrefabName(reward.name), definition) ||
        !definition) {
        Log::Error("cannot find matchobjectDefinition");
        return kDefaultBuyCost;
    }
    return definition->TakeHomeCost >= 1 ? definition->TakeHomeCost : kDefaultBuyCost;
}

// Fills a tier page for p wins. It can run again on a filled page, as the claim callback does,
// because it reads the collected rewards and the event's state afresh and sets each used card's
// place, state and callbacks. A missing reward list hides the cards.
void UI_Competition_RankItem::SetRankItemInfo(bool competition, const Competition_MatchRankReward& rankReward, int p) {
    MatchedEventSystem& event = CompetitionUi::EventOf(competition);
    if (rankReward.giftRewards)
        slider->SetValue(BarValue(*rankReward.giftRewards, p));
    const int n = rankReward.giftRewards ? Lists::Count(*rankReward.giftRewards) : 0;
    const int tier = static_cast<int>(rankReward.matchRank);
    for (int slot = 0; slot < kCards; ++slot) {
        const Ref<UI_Competition_RewardCardItem> card = rewardCardItemArray[slot];
        card->Object()->SetActive(slot < n);
        if (slot >= n)
            continue;
        card->Object()->SetLocalPosition(Vec3(CardX(slot, n), 0, 0));
        const auto& [point, reward] = (*rankReward.giftRewards)[slot];
        // Collected rewards are stored per tier by threshold value, not by card index; a tier with
        // no entry has none collected.
        const auto collected = event.matchRankRewardCollectedDict.find(tier);
        const bool isCollected =
            collected != event.matchRankRewardCollectedDict.end() && Lists::Contains(collected->second, point);
        // Enough wins make a reward free to collect; a missed one can be bought only once results
        // are shown. With p = 4 in ShowResult, the reward at 3 is collectable and the one at 5 is
        // for sale, while in InProgress the one at 5 has no button.
        const bool canCollect = !isCollected && p >= point;
        const bool canBuy = !isCollected && p < point && event.activityState == ActivityState::ShowResult;
        const int cost = BuyCost(reward);
        card->SetRewardCardItemInfo(
            point, reward, isCollected, canCollect,
            Bind(this, [=, this] { Collect(competition, rankReward, p, point, reward, cost, false); }), canBuy, cost,
            Bind(this, [=, this] { Collect(competition, rankReward, p, point, reward, cost, true); }));
    }
    lbl_SliderPos->Object()->SetActive(ShowsExactPoint(rankReward.giftRewards, p));
    lbl_SliderPos->SetText(ToText(p));
    // Tiers above 5 carry an extra number, counted from 5, so tier 7 shows +2. For lower tiers the
    // text is set too, but hidden.
    lbl_KingRank->Object()->SetActive(tier > 5);
    lbl_KingRank->SetText(Format("+{0}", tier - 5));
    CompetitionUi::SetRankSprite(sprite_RankIcon, rankReward.matchRank, maxHeight);
    lbl_Rank->SetText(MatchedEventSystem::GetMatchRankTipname(rankReward.matchRank));
    lbl_Times->SetText(
        Format("{0} {1}/{2}", ScriptLocalization::Get("Script/Event_Scavenge_Winstreak"), p, rankReward.totalWinTimes));
}

// Claims or buys one reward. A purchase the player can't afford stops here, before the event is
// asked; a free claim passes a cost of 0. The arguments are values because the callback uses them
// after this call has ended, to redraw the page with the same p.
void UI_Competition_RankItem::Collect(bool competition, Competition_MatchRankReward rankReward, int p, int point,
                                      GiftReward reward, int cost, bool buy) {
    if (buy && !Currencies::CanAffordOrTip(CurrencyID::Premium, cost))
        return;
    CompetitionUi::EventOf(competition)
        .CloudFunction_ClaimMatchRankReward(static_cast<int>(rankReward.matchRank), point, reward, buy ? cost : 0,
                                            Bind(this, [=, this] { SetRankItemInfo(competition, rankReward, p); }), {});
}

void UI_CompetitionPanel_Rank::Build(PanelBuilder<UI_CompetitionPanel_Rank>& ui) {
    const auto self = ui.Panel();
    const UiNode column = ui.FitContent().Gap(6);
    ui->lbl_TitleTip = column.Label("lbl_TitleTip").FontSize(28);
    const UiNode pages = column.Box("Pages", 1260, 570);
    ui->rankItemsArray[0] = AddPart<UI_Competition_RankItem>(pages, "Page0");
    ui->rankItemsArray[1] = AddPart<UI_Competition_RankItem>(pages, "Page1");
    ui->rankItemsArray[1]->itemIndex = 1;
    // The first page shows until the view is filled and paged.
    ui->rankItemsArray[1]->Object()->SetActive(false);
    ui->btn_LeftBtn = pages
                          .IconButton(
                              "btn_LeftBtn", "Icon_Back",
                              [self] {
                                  if (self)
                                      self->OnBtnLeftClicked();
                              },
                              80)
                          .Anchor(Side::Left);
    const UiNode right = pages
                             .IconButton(
                                 "btn_RightBtn", "Icon_Back",
                                 [self] {
                                     if (self)
                                         self->OnBtnRightClicked();
                                 },
                                 80)
                             .Anchor(Side::Right)
                             .Rotate(180);
    ui->btn_RightBtn = right;
    // The right arrow is the back icon turned by 180 degrees, so its child lock is turned again to
    // stand upright.
    ui->sprite_RightLock = right.Image("sprite_RightLock", "Icon_Lock", 44).Rotate(180);
}

// A tier below the current one counts as complete and gives its last threshold; a later tier gives
// 0. With thresholds 3, 5 and 7, a passed tier shows 7 whatever the live progress, and without
// rewards it shows 0.
int UI_CompetitionPanel_Rank::StreakShown(Competition_MatchRankType pageTier, Competition_MatchRankType current,
                                          const Competition_MatchRankReward& reward, int currentProgress) {
    if (pageTier < current)
        return reward.giftRewards && !reward.giftRewards->empty() ? reward.giftRewards->back().first : 0;
    return pageTier == current ? currentProgress : 0;
}

// Sets up the countdown and both pages, then turns to the first. The order matters: ShowPage reads
// currentRankReward and isLastRank, so both must be set before ResetPagePosition.
void UI_CompetitionPanel_Rank::SetRankContainerInfo(bool competition, ActivityState state,
                                                    Competition_MatchRankType current, DateTime end,
                                                    const Competition_MatchRankReward& page0,
                                                    const Competition_MatchRankReward& page1, int progress) {
    titleStr = ScriptLocalization::Get("Script/Event_Scavenge_Left") + " ";
    currentRankReward = page0;
    if (state == ActivityState::ShowResult) {
        canCountDown = false;
        lbl_TitleTip->SetText(ScriptLocalization::Get("Script/Event_Scavenge_End"));
    } else if (state == ActivityState::InProgress) {
        canCountDown = true;
        EndDateTime = end;
        timer = 1;
    } else {
        canCountDown = false;
        lbl_TitleTip->SetText("");
    }
    const int streak0 = StreakShown(page0.matchRank, current, page0, progress);
    const int streak1 =
        current == Competition_MatchRankType::King9 ? 0 : StreakShown(page1.matchRank, current, page1, progress);
    rankItemsArray[0]->SetRankItemInfo(competition, page0, streak0);
    // King9 has no tier after it, so the second page and both arrows are hidden for it.
    isLastRank = page0.matchRank == Competition_MatchRankType::King9;
    rankItemsArray[1]->Object()->SetActive(!isLastRank);
    if (isLastRank) {
        btn_LeftBtn->SetActive(false);
        btn_RightBtn->SetActive(false);
    } else {
        rankItemsArray[1]->SetRankItemInfo(competition, page1, streak1);
    }
    ResetPagePosition();
}

// Only page 1 has a left arrow. The right arrow on page 1 carries the lock and turns no further;
// it disappears when the first page's tier is King8, because the page shown is then the last tier.
void UI_CompetitionPanel_Rank::ShowPage(int page) {
    currentPage = page;
    rankItemsArray[0]->Object()->SetActive(page == 0);
    rankItemsArray[1]->Object()->SetActive(page == 1 && !isLastRank);
    if (isLastRank) {
        btn_LeftBtn->SetActive(false);
        btn_RightBtn->SetActive(false);
        return;
    }
    btn_LeftBtn->SetActive(page == 1);
    if (page == 0) {
        btn_RightBtn->SetActive(true);
        sprite_RightLock->SetActive(false);
    } else {
        const bool beforeTop = currentRankReward.matchRank == Competition_MatchRankType::King8;
        btn_RightBtn->SetActive(!beforeTop);
        sprite_RightLock->SetActive(true);
    }
}

void UI_CompetitionPanel_Rank::ResetPagePosition() {
    ShowPage(0);
}

void UI_CompetitionPanel_Rank::OnBtnLeftClicked() {
    if (currentPage == 0)
        return;
    ShowPage(0);
}

void UI_CompetitionPanel_Rank::OnBtnRightClicked() {
    if (currentPage == 1) {
        Toast::ShowTip(ScriptLocalization::Get("Script/Event_Scavenge_Nexttier"), InfoTextColorID::Green);
        return;
    }
    ShowPage(1);
}

// Redraws the time left against server time. A span of exactly zero is still drawn as a time; the
// first negative one stops the countdown and writes the end text, so later frames return at once.
void UI_CompetitionPanel_Rank::Update() {
    if (!canCountDown || !WholeSecondPassed(timer))
        return;
    timeSpan = EndDateTime - TimeSystem::ServerUtcNow();
    if (timeSpan < TimeSpan::Zero()) {
        canCountDown = false;
        lbl_TitleTip->SetText(ScriptLocalization::Get("Script/Event_Scavenge_End"));
        return;
    }
    lbl_TitleTip->SetText(titleStr + UIGlobal::GetFormatTime_BySecond_ThreeUnit(timeSpan));
}

// ---- leaderboard ----

void UI_CompetitionPanel_EnterRank::Build(PanelBuilder<UI_CompetitionPanel_EnterRank>& ui) {
    const UiNode column = ui.FitContent().Gap(20);
    ui->lbl_raningList = column.Heading("", "lbl_raningList");
    column.Image("Trophy", "kingicon", 180);
    ui->slider_Progress = column.ProgressBar("slider_Progress", 600, 44);
    ui->lbl_Progress = column.Number("lbl_Progress").FontSize(32);
    ui->lbl_BottomTip = column.Label("lbl_BottomTip").FontSize(30).MaxSize(1000);
}

void UI_CompetitionPanel_EnterRank::SetEnterRankingListInfo(int score, int condition) {
    lbl_BottomTip->SetText(ScriptLocalization::Get("Script/Event_Scavenge_Joinrank"));
    lbl_raningList->SetText(ScriptLocalization::Get("Script/Event_Scavenge_Body3"));
    // The division is done in floats: 3 of 5 fills 0.6, where whole numbers would give 0. A
    // condition of 0 gives an empty bar instead of a division by zero.
    slider_Progress->SetValue(condition == 0 ? 0 : static_cast<float>(score) / static_cast<float>(condition));
    lbl_Progress->SetText(Format("{0}/{1}", score, condition));
}

void UI_Activity_Rank_AddFriend::Build(PanelBuilder<UI_Activity_Rank_AddFriend>& ui) {
    const auto self = ui.Panel();
    const UiNode box = ui.FitContent().Bubble("Box").Padding(16).Gap(8);
    ui->lbl_Name = box.Label("lbl_Name").FontSize(28);
    ui->btn_Add = box.Button("btn_Add", "Event/Rank/AddFriend",
                             [self] {
                                 if (self && self->clickBtnCB)
                                     self->clickBtnCB();
                             })
                      .Scale(0.7f);
    ui->lbl_Asked = box.Label("lbl_Asked").Term("Dialogs/Clan_Main_UI_Invite_Send").FontSize(24);
    box.Button(
           "btn_Visit", "Event/Rank/VisitCamp",
           [self] {
               if (self && self->clickVisitCB)
                   self->clickVisitCB();
           },
           ButtonStyle::Blue)
        .Scale(0.7f);
    // Floating, because ShowBeside places the bubble next to the clicked picture; it stays hidden
    // until then.
    ui.Object()->GetComponent<Widget>()->floating = true;
    ui.Object()->SetActive(false);
}

void UI_Activity_Rank_AddFriend::ShowBeside(Vec3 picture, bool topThree) {
    Object()->SetActive(true);
    Object()->SetPosition(picture + Vec3(topThree ? kTopThreeShift : kRowShift, 0, 0));
}

// Opens the bubble for a player who can be invited or visited. One bubble serves each player in
// turn, so both callbacks and the state are set on each opening. A player found in the friends
// system's record of tries starts in the asked state, so the invitation isn't offered twice.
void UI_Activity_Rank_AddFriend::OfferFriendship(Vec3 picture, bool topThree, const std::string& name,
                                                 const std::string& uid) {
    ShowBeside(picture, topThree);
    const Ref<UI_Activity_Rank_AddFriend> self = this;
    SetAddFriendInfo(
        name,
        [uid, self] {
            FriendsSystem::Instance()->InviteFriend(uid,
                                                    [self] {
                                                        Toast::ShowTip("Dialogs/Clan_Main_UI_Invite_Send",
                                                                       InfoTextColorID::Green, TextTypeID::LocKey);
                                                        // The answer can come after the bubble is closed, so
                                                        // the bubble changes only if it still exists and
                                                        // shows.
                                                        if (self && self->Object()->IsActiveSelf())
                                                            self->FinishAddFriendState();
                                                    },
                                                    {});
        },
        [uid] { FriendsSystem::Instance()->VisitCamp(uid); });
    if (FriendsSystem::Instance()->ContainsInTryAddFriendDict(uid))
        FinishAddFriendState();
    else
        CanAddFriendState();
}

void UI_Activity_Rank_AddFriend::SetAddFriendInfo(const std::string& name, Action<> clickBtnCB, Action<> clickVisitCB) {
    lbl_Name->SetText(name);
    this->clickBtnCB = std::move(clickBtnCB);
    this->clickVisitCB = std::move(clickVisitCB);
}

void UI_Activity_Rank_AddFriend::CanAddFriendState() {
    btn_Add->SetActive(true);
    lbl_Asked->SetActive(false);
}

void UI_Activity_Rank_AddFriend::FinishAddFriendState() {
    btn_Add->SetActive(false);
    lbl_Asked->SetActive(true);
}

void UI_CompetitionPanel_RankingList::Build(PanelBuilder<UI_CompetitionPanel_RankingList>& ui) {
    const auto self = ui.Panel();
    const UiNode column = ui.FitContent().Gap(8).Width(1160);
    const UiNode podium = column.Row("Top3").Gap(60);
    for (int i = 0; i < 3; ++i) {
        const UiNode place = podium.Column("Top" + ToText(i + 1)).Gap(4);
        static const char* const kPlaces[] = {"kingicon", "HuntMedal2", "HuntMedal1"};
        place.Image("Medal", kPlaces[i], 56);
        const UiNode avatar = place.Slot("Avatar", 110).OnClick([self, i] {
            // With fewer than three players, an unfilled place has no entry in the list, and its
            // click is ignored.
            if (!self || i >= Lists::Count(self->rank_PlayerDataList))
                return;
            const Activity_Rank_PlayerData& player = self->rank_PlayerDataList[i];
            self->ShowAddFriendContainer(true, self->Top3ItemArray[i]->GetComponent<Widget>()->WorldRect().Center(),
                                         player.name, player.uid);
        });
        ui->Top3ItemArray[i] = avatar;
        ui->topAvatarArray[i] = avatar.Image("texture_Avatar", {}, 100);
        ui->topAvatarArray[i]->round = true;
        ui->lbl_Top3Label[i] = place.Label("lbl_Top3Label").FontSize(26);
    }
    const UiNode rows = column.ScrollColumn("scrollView", 400).Gap(0);
    ui->rows = rows;
    ui->scrollView = rows.Up();
    ui->addFriendContainer = AddPart<UI_Activity_Rank_AddFriend>(ui, "addFriendContainer");
}

// Gives the title that stands before a rank which starts a bracket, with the bracket's index in
// the reward list. Rank 11 opens the bracket with index 4, which runs to rank 20, so ranks 12 to
// 20 give nothing. Ranks are counted from 1.
std::optional<std::pair<std::string, int>> UI_CompetitionPanel_RankingList::TitleBefore(int rank) {
    switch (rank) {
    case 1: return std::pair<std::string, int>{"Event/Rank/Champion", 0};
    case 2: return std::pair<std::string, int>{"Event/Rank/Runner-up", 1};
    case 3: return std::pair<std::string, int>{"Event/Rank/3rd_Place", 2};
    case 4: return std::pair<std::string, int>{"Event/Rank/Challenger", 3};
    case 11: return std::pair<std::string, int>{"Event/Rank/Explorer", 4};
    case 21: return std::pair<std::string, int>{"Event/Rank/Rookie", 5};
    default: return std::nullopt;
    }
}

// Alternates row backgrounds so that each bracket after the podium starts on the normal one. The
// titles stand before row indices 3, 10 and 20: 3 is odd in the first range, 10 and 20 are even in
// the second. Indices 9 and 10 are therefore both normal, but a title stands between them. The
// first three rows each have their own title and don't alternate.
bool UI_CompetitionPanel_RankingList::NormalBackground(int i) {
    if (i < 3)
        return true;
    if (i < 10)
        return i % 2 == 1;
    return i % 2 == 0;
}

// Fills the podium and the rows from one set of lists. The player list is kept because a podium
// click looks the player up later. The bubble is closed first, as it belongs to a player of the
// old list.
void UI_CompetitionPanel_RankingList::SetRankingListData(const std::string& uid,
                                                         const std::vector<Activity_Rank_PlayerData>& players,
                                                         const std::vector<Activity_Rank_Reward>& rewards,
                                                         bool useTween) {
    uid_me = uid;
    rank_PlayerDataList = players;
    rank_RewardList = rewards;
    HideAddFriendContainer();
    scrollView->ResetPosition();
    for (int i = 0; i < 3; ++i) {
        const bool has = i < Lists::Count(players);
        topAvatarArray[i]->picture = has ? CompetitionUi::Avatar(players[i].profile) : Picture();
        lbl_Top3Label[i]->SetText(has ? players[i].name : "--");
    }
    CreateLeaderBoardList(players, rewards);
    scrollView->ResetPosition();
    if (useTween && Object()->IsActiveInHierarchy())
        StartRoutine(ScrollViewTween());
}

// Rebuilds the rows from the templates. Old objects are destroyed before the lists are cleared, as
// the lists are what finds them. At least kTitledRows rows are made, with empty ones after the
// last player, so the brackets show even when few players are ranked.
void UI_CompetitionPanel_RankingList::CreateLeaderBoardList(const std::vector<Activity_Rank_PlayerData>& players,
                                                            const std::vector<Activity_Rank_Reward>& rewards) {
    for (const auto& title : rankTitleItemList)
        Destroy(title->Object());
    for (const auto& body : rankBodyItemList)
        Destroy(body->Object());
    rankTitleItemList.clear();
    rankBodyItemList.clear();
    scrollView->ResetPosition();
    const RankAvatarClick avatarCB = [self = Ref<UI_CompetitionPanel_RankingList>(this)](
                                         bool top3, Vec3 at, const std::string& name, const std::string& uid) {
        if (self)
            self->ShowAddFriendContainer(top3, at, name, uid);
    };
    const int total = std::max(kTitledRows, Lists::Count(players));
    for (int i = 0; i < total; ++i) {
        if (i < kTitledRows) {
            if (const auto title = TitleBefore(i + 1)) {
                const auto row =
                    Templates::Instantiate(titleTemplate, rows)->GetComponent<UI_Activity_MoonRank_Title>();
                // A title can stand without a reward bracket: with four brackets given, index 3
                // has one and index 4 passes null.
                const bool hasBracket = Lists::Count(rewards) >= title->second + 1;
                row->SetRewardInfo(hasBracket ? &rewards[title->second].giftRewardList : nullptr,
                                   ScriptLocalization::Get(title->first));
                rankTitleItemList.push_back(row);
            }
        }
        const auto body = Templates::Instantiate(bodyTemplate, rows)->GetComponent<UI_Activity_MoonRank_Body>();
        const bool normal = i < kTitledRows ? NormalBackground(i) : i % 2 == 0;
        if (i < Lists::Count(players)) {
            const bool me = players[i].uid == uid_me;
            // Remembers the row for ScrollViewTween, which brings the player's own place into
            // view.
            if (me)
                myselfPosIndex = i;
            body->SetBodyData(players[i], i + 1, "", normal, avatarCB);
        } else {
            body->SetBodyData_Empty(i + 1, "", normal, avatarCB);
        }
        rankBodyItemList.push_back(body);
    }
    scrollView->ResetPosition();
}

// Moves the list to the player's own row. The move waits a frame, since the rows were created in
// the call that started it. The first two rows go to the top and the last one to the bottom; with
// 30 rows, index 28 is centred and index 29 goes to the end. The test against n - 2 also keeps the
// index within the list.
Routine UI_CompetitionPanel_RankingList::ScrollViewTween() {
    scrollView->ResetPosition();
    co_await NextFrame();
    const int n = Lists::Count(rankBodyItemList);
    if (myselfPosIndex < 2)
        scrollView->SpringTo(0, {}, 4);
    else if (myselfPosIndex <= n - 2)
        scrollView->CenterOn(rankBodyItemList[myselfPosIndex]->Object(), true);
    else
        scrollView->SetFraction(1);
}

// A click on a picture opens the bubble, and another on the same player closes it; the stored uid
// tells these apart. An entry without a uid does nothing, and the player's own picture only closes
// the bubble.
void UI_CompetitionPanel_RankingList::ShowAddFriendContainer(bool isTop3, Vec3 worldPos, const std::string& name,
                                                             const std::string& uid) {
    if (uid.empty())
        return;
    if (uid == uid_me)
        return HideAddFriendContainer();
    if (currentAddFriendContainerShowUID == uid && addFriendContainer->Object()->IsActiveSelf())
        return HideAddFriendContainer();
    currentAddFriendContainerShowUID = uid;
    addFriendContainer->ShowBeside(worldPos, isTop3);
    // Friends come with the social features; until then an invitation is never sent and a visit does nothing.
    addFriendContainer->SetAddFriendInfo(name, [] {}, [] {});
    addFriendContainer->CanAddFriendState();
}

void UI_CompetitionPanel_RankingList::HideAddFriendContainer() {
    addFriendContainer->Object()->SetActive(false);
    currentAddFriendContainerShowUID.clear();
}

// ---- help tips ----

void UI_Competition_TipContainer::Build(PanelBuilder<UI_Competition_TipContainer>& ui) {
    const auto self = ui.Panel();
    ui.Mask(
        [self] {
            if (self)
                self->HideTipContainer();
        },
        "maskContainer", "tipMaskBtn");
    const UiNode sheet = ui.Bubble("Sheet").Padding(30).Gap(14).Width(980);
    ui->lbl_Title = sheet.Heading("", "lbl_Title");
    const UiNode pictures = sheet.Box("Illustrations", 900, 290);
    // The order is fixed by RefreshTip, which picks drawings by index: 0 to 5 in the numbered
    // order, then 6 and 7 for the level race's versions of the first and third.
    static const char* const kNames[] = {"matchContainer1",         "matchContainer2",        "matchContainer3",
                                         "matchContainer4",         "matchContainer5",        "matchContainer6",
                                         "matchContainer1_PKLevel", "matchContainer3_PKLevel"};
    for (int i = 0; i < 8; ++i)
        // Each drawing is three wide by two high, and keeps within its place under the tip's title.
        ui->illustrations[i] = pictures.Image(kNames[i], Format("VersusTip_{0}", i + 1)).Size(430, 287);
    ui->lbl_Body = sheet.Text("", "lbl_Body").FontSize(30);
    const UiNode buttons = sheet.Row("btnContainer").Gap(30);
    ui->btnContainer = buttons;
    // Each dot is a grey circle with a gold one over it, and RefreshTip lights the gold of the
    // current page. A click here asks for page 0 of the same tip, and one on the right dot for
    // page 1.
    const UiNode left = buttons.Box("btn_LeftBtn", 44, 44).OnClick([self] {
        if (self)
            self->RefreshTip(self->tipIndex, 0);
    });
    left.Image("Dot", "Hud_Round", 34).Tint(Color(0.5f, 0.5f, 0.5f));
    ui->item1_LightBg = left.Image("item1_LightBg", "Hud_RoundGold", 40);
    const UiNode right = buttons.Box("btn_RightBtn", 44, 44).OnClick([self] {
        if (self)
            self->RefreshTip(self->tipIndex, 1);
    });
    right.Image("Dot", "Hud_Round", 34).Tint(Color(0.5f, 0.5f, 0.5f));
    ui->item2_LightBg = right.Image("item2_LightBg", "Hud_RoundGold", 40);
    ui.Object()->SetActive(false);
}

// Opens a tip at its first page. When the tip opens by itself, the first close turns to page 1 and
// the second one hides it; tip 1 has a single page and so gets no such step. campRace must be set
// before RefreshTip, which chooses texts and drawings by it.
void UI_Competition_TipContainer::ShowTipContainer(int tip, bool isAutoShow, bool ofCampRace) {
    campRace = ofCampRace;
    showSecondCB = {};
    if (isAutoShow && tip != 1)
        showSecondCB = Bind(this, [this] { RefreshTip(tipIndex, 1); });
    tipPanelIndex = 0;
    tipIndex = tip;
    Object()->SetActive(true);
    RefreshTip(tip, 0);
}

void UI_Competition_TipContainer::HideTipContainer() {
    if (showSecondCB) {
        // The callback is taken out and cleared before it runs, so the next close hides the tip
        // instead of turning the page again.
        const Action<> second = std::move(showSecondCB);
        showSecondCB = {};
        second();
        return;
    }
    Object()->SetActive(false);
}

void UI_Competition_TipContainer::ShowOnly(int illustration) {
    for (int i = 0; i < Lists::Count(illustrations); ++i)
        illustrations[i]->SetActive(i == illustration);
}

void UI_Competition_TipContainer::RefreshTip(int tip, int page) {
    // The camp race's texts and drawings where its panel shows the overlay, else the level race's.
    const auto show = [this](const char* title, const char* body, int illustration, bool buttons, int marker) {
        lbl_Title->SetText(ScriptLocalization::Get(title));
        lbl_Body->SetText(ScriptLocalization::Get(body));
        ShowOnly(illustration);
        btnContainer->SetActive(buttons);
        // Marker 0 is used where the dots are hidden, so their lights needn't change.
        if (marker > 0) {
            item1_LightBg->SetActive(marker == 1);
            item2_LightBg->SetActive(marker == 2);
        }
    };
    if (tip == 0) {
        tipIndex = tip;
        tipPanelIndex = page;
        // The level race has its own text and drawing only for the first page; the second page is
        // shared.
        if (page == 0 && campRace)
            show("Script/Event_Scavenge_Tip1", "Script/Event_Scavenge_Content1", 0, true, 1);
        else if (page == 0)
            show("Script/Event_Scavenge_Tip1", "Script/Event_LevelPK_Content1", 6, true, 1);
        else
            show("Script/Event_Scavenge_Tip2", "Script/Event_Scavenge_Content2", 1, true, 2);
    } else if (tip == 1) {
        tipIndex = tip;
        tipPanelIndex = page;
        show("Script/Event_Scavenge_Tip3", "Script/Event_Scavenge_Content3", campRace ? 2 : 7, false, 0);
    } else if (tip == 2) {
        tipIndex = tip;
        tipPanelIndex = page;
        // Whether the race shown has no win on its leaderboard yet; the other race's score tells nothing of it.
        const MatchedEventSystem& event = CompetitionUi::EventOf(campRace);
        // With no win yet, tip 2 is a single page without dots, whichever page was asked for.
        const bool noScore = event.OpenActivityNow() && event.CurrentScore < 1;
        if (noScore)
            show("Script/Event_Scavenge_Tip5", "Script/Event_Scavenge_Tip", 3, false, 0);
        else if (page == 0)
            show("Script/Event_Scavenge_Tip4", "Script/Event_Scavenge_Content4", 4, true, 1);
        else
            show("Script/Event_Scavenge_Tip5", "Script/Event_Scavenge_Content5", 5, true, 2);
    }
}
