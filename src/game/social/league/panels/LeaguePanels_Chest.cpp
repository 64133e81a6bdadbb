/*
 * Builds and fills three views of the weekly chest: a member's ranking row, the help dialog with
 * its countdown, and the dialog that opens or buys a chest. In each, Build lays out the nodes and
 * stores references to them, and the later methods only write into those references, so Build has
 * to come first. The data is read from LeagueSystem when a view is filled, apart from the row's
 * member and points, which its caller passes in. The reward dialog hands the player's choice back
 * to LeagueSystem and closes.
 */
#include "game/social/league/panels/LeaguePanels.h"

#include "engine/theme/PriceButton.h"
#include "game/core/time/TimeSystem.h"
#include "game/economy/currency/Currencies.h"
#include "game/services/analytics/EconomyReasons.h"
#include "game/social/league/LeagueSystem.h"
#include "game/social/league/panels/LeaguePanelParts.h"
#include "game/ui/framework/Component_Kivo_IsModal.h"
#include "game/ui/helpers/UIGlobal.h"
#include "game/ui/text/ScriptLocalization.h"

using LeaguePanelParts::Avatar;

// --- Chest slots ---

namespace {

// The names' box stands where the row's own coordinates run from -265 to 155 across; its middle is at -55. The names
// are placed by their middles, and each ends at the box's right end.
constexpr float kChestNamesWidth = 420;
constexpr float kChestNamesMiddle = -55;
constexpr float kChestSlotWidth = 660;
constexpr float kChestSlotPadding = 8;
constexpr float kChestSlotGap = 6;
constexpr float kChestPlaceWidth = 48;
constexpr float kChestAvatarSize = 56;
constexpr float kChestPointsWidth = 100;
// Adds up to 16 + 18 + 48 + 56 + 420 + 100 = 658 of the 660 available, so widening a column by
// more than 2 stops the build until another gives way.
static_assert(2 * kChestSlotPadding + 3 * kChestSlotGap + kChestPlaceWidth + kChestAvatarSize + kChestNamesWidth +
                  kChestPointsWidth <=
              kChestSlotWidth);
// The name's line stands this far above the row's middle, the last-online line a little further below.
constexpr float kSlotLineY = 15;

// Where the leader's mark and the name stand in a chest row, and how wide the name may be: the own row leaves room on
// the left for "You", a leader's mark pushes the name to the right.
struct ChestSlotPlaces {
    // Both positions are middles in the row's coordinates, not in those of the names' box;
    // SetMemberItemInfo converts them.
    float markX;
    float nameX;
    float nameWidth;
};

// Each name ends at 153 or 155, inside the box's right end of 155: for the player as leader 12 +
// 282 / 2 = 153, for another plain member -48 + 406 / 2 = 155. Changing a width therefore means
// moving the middle by half as much. The mark is 44 wide, so at -154 it ends at -132, just before
// the name's left end at -129. Without the lead markX is a mere 0.
ChestSlotPlaces ChestSlotPlacesOf(bool mine, bool leader) {
    if (mine)
        return leader ? ChestSlotPlaces{-154, 12, 282} : ChestSlotPlaces{0, -11, 328};
    return leader ? ChestSlotPlaces{-237, -28, 362} : ChestSlotPlaces{0, -48, 406};
}

} // namespace

void UIPanel_LeagueChestSlot::Build(PanelBuilder<UIPanel_LeagueChestSlot>& ui) {
    // The place, the picture, the names' box and the points fill the row's width between its paddings exactly, so
    // that the row's content, centred in it, starts at its left edge and the list clips nothing of it.
    const UiNode card = ui.Size(kChestSlotWidth, 100)
                            .Card()
                            .Fill()
                            .AsRow()
                            .Gap(kChestSlotGap)
                            .Padding(kChestSlotPadding, 8)
                            .OnClick(&UI_LeagueRankedMemberRow::OnBtnItemClicked);
    // The medal and the number's box lie on top of each other here, and ShowRankedMember decides
    // which of them is seen.
    const UiNode place = card.Box("Place", kChestPlaceWidth, 64);
    ui->LeagueLevelFrontSprite = place.Image("Medal", "RankingListGoldMedal", 56);
    const UiNode other = place.Box("Other", kChestPlaceWidth, 64);
    other.Image("OtherBg", "Hud_Round", kChestPlaceWidth);
    ui->lbl_LeagueLevel = other.Number("Number");
    ui->LeagueLevelOtherSprite = other;
    ui->texture_Avatar = card.Image("Avatar", "Profile_picture_1", kChestAvatarSize);
    const UiNode names = card.Box("Names", kChestNamesWidth, 84);
    ui->leaderIcon = names.Image("LeaderIcon", "Icon_Leader", 44).At(0, kSlotLineY);
    ui->lbl_self_MemberName = names.Label("MemberName").AlignText(TextAlign::Left).OneLine();
    // In the row's coordinates this spans -257 to -177, which is why the player's own name starts
    // no further left than -175.
    ui->lbl_you = names.Small("", "You").Width(80).At(-217 - kChestNamesMiddle, kSlotLineY);
    ui->lbl_self_OnlineState = names.Small("", "OnlineState").AlignText(TextAlign::Left).OneLine();
    // The two points labels share this box, so just one may be active at a time.
    const UiNode points = card.Box("Points", kChestPointsWidth, 64);
    // The own points are written in the own name's green ink; the others' light numbers wear a dark rim, which
    // round a green number of this size reads as a second number behind it.
    ui->lbl_Myself_MemberPower = points.Label("MyPoints").OneLine().Tint(Color::Bytes(57, 149, 58));
    ui->lbl_MemberPower = points.Number("MemberPoints");
    // The own row is drawn in green, the others' in brown.
    ui->myselfContainer = ui->lbl_you->Object();
    // The containers are single labels here, not backs: switching them shows "You" in the player's
    // own row and the last time online in another member's. A child added to either label would be
    // switched along with it.
    ui->normalContainer = ui->lbl_self_OnlineState->Object();
}

// Fills the row for one member. The index num counts from 0 while places count from 1, so num 0
// gets the first medal. The member pointer is dereferenced at once and must be set. What depends
// on the player's own row or on the lead is written in both cases, so a row that showed one member
// can be filled again for another.
void UIPanel_LeagueChestSlot::SetMemberItemInfo(const LeagueChestMemberData& data, int num) {
    memberData = data;
    const auto league = LeagueSystem::Instance();
    const LeagueMemberData& member = *data.leagueMemberData;
    ShowRankedMember(data.leagueMemberData, num + 1, LeagueLevelFrontSprite, LeagueLevelOtherSprite, lbl_LeagueLevel);
    const bool mine = league->IsMySelf_ByUid(member.uid);
    myselfContainer->SetActive(mine);
    normalContainer->SetActive(!mine);
    const bool leader = league->IsLeagueLeader_ByUid(member.uid);
    const ChestSlotPlaces places = ChestSlotPlacesOf(mine, leader);
    // Children of the names' box are placed from its middle at -55, hence the subtraction: another
    // member's leader mark at -237 in the row stands at -182 in the box.
    leaderIcon->SetLocalPosition({places.markX - kChestNamesMiddle, kSlotLineY});
    lbl_self_MemberName->SetWidth(places.nameWidth);
    lbl_self_MemberName->Object()->SetLocalPosition({places.nameX - kChestNamesMiddle, kSlotLineY});
    lbl_self_OnlineState->SetWidth(places.nameWidth);
    // Ends up at -21, which is 6 further from the middle than the name's line.
    lbl_self_OnlineState->Object()->SetLocalPosition({places.nameX - kChestNamesMiddle, -kSlotLineY - 6});
    lbl_self_MemberName->SetText(member.name);
    lbl_self_MemberName->SetColor(mine ? Color::Bytes(57, 149, 58) : Color::Bytes(151, 57, 6));
    lbl_self_OnlineState->SetText(UIGlobal::GetDateTimeOffsetStringAgo(member.lastOnlineTime));
    lbl_you->SetText(ScriptLocalization::Get("Dialogs/Clan_Chest_You"));
    // Both labels get the same number and only the one in the matching colour is active.
    lbl_Myself_MemberPower->Object()->SetActive(mine);
    lbl_Myself_MemberPower->SetText(std::to_string(data.chestPoint));
    lbl_MemberPower->Object()->SetActive(!mine);
    lbl_MemberPower->SetText(std::to_string(data.chestPoint));
}

// --- Chest help ---

void UIPanel_LeagueChestHelp::Build(PanelBuilder<UIPanel_LeagueChestHelp>& ui) {
    ui.Add<Component_Kivo_IsModal>();
    const UiNode body = ui.Dialog("Salon/Cheat/Help/CheatName", &PopupUIBase::ClickCloseBtnEvent, 1200);
    // The title and the close button are made by Dialog, so they can be looked up by name only
    // after this call.
    ui->help_Title_UILabel = ui.Find("Title");
    ui->btn_Close = ui.Find("Container").Find("Close");
    const UiNode top = body.Row("Top").Gap(30).Align(Side::Top);
    ui->Icon = top.Image("Icon", "Tumlin_Dragon_3", 200);
    const UiNode texts = top.Column("Texts").Gap(14).Align(Side::Left);
    ui->help_Rule_UILabel_1 = texts.Text("", "Rules").Width(820).AlignText(TextAlign::Left);
    ui->help_Tips_UILabel = texts.Small("", "Tips").Width(820).AlignText(TextAlign::Left);
    const UiNode remain = body.Row("Remain").Gap(12);
    ui->clockObj = remain.Image("ClockIcon", "Icon_Clock", 44);
    ui->help_Remain_UILabel = remain.Small("", "RemainLabel");
    ui->inLeague_Chest_DownTime_UILabel = remain.Label("DownTime");
    body.Button("Okay", "Script/Button_Okay", &PopupUIBase::ClickCloseBtnEvent);
}

// The caption has to be written before ShowCountdown, which replaces it with the end text when the
// week is over. Written the other way round, an ended week would still be captioned as time left.
void UIPanel_LeagueChestHelp::OnShowBegin() {
    help_Remain_UILabel->SetText(ScriptLocalization::Get("Script/StarterPack_TimeLeft"));
    help_Rule_UILabel_1->SetText(Concat(ScriptLocalization::Get("Salon/Cheat/Help/Tips1"), "\n",
                                        ScriptLocalization::Get("Salon/Cheat/Help/Tips2"), "\n",
                                        ScriptLocalization::Get("Salon/Cheat/Help/Tips3")));
    help_Tips_UILabel->SetText(ScriptLocalization::Get("Salon/Cheat/Help/Tips4"));
    // Starting at a full second makes the first Update draw the countdown once more; after that it
    // is drawn about once a second.
    updateTime = 1;
    ShowCountdown();
}

void UIPanel_LeagueChestHelp::Update() {
    updateTime += Time::Delta();
    if (updateTime < 1)
        return;
    // The surplus is dropped, not carried over: after 1.3 seconds the count starts again from 0.
    // The shown time does not drift by this, since ShowCountdown works it out anew from the
    // server's clock.
    updateTime = 0;
    ShowCountdown();
}

void UIPanel_LeagueChestHelp::ShowCountdown() {
    // A missing window and a refresh date of MaxValue, which is no real date, both count as zero
    // time left and so show the week as ended.
    const auto& window = LeagueSystem::Instance()->activityOpenInfo_LeagueWeeklyChest;
    const TimeSpan left = window && window->NextRefreshDate != DateTimeOffset::MaxValue()
                              ? window->NextRefreshDate - TimeSystem::ServerDateTimeOffsetNow()
                              : TimeSpan();
    // Catches negative spans too, when the date has passed, as well as the last tenth of a second:
    // 0.05 seconds left already reads as ended.
    if (left.TotalSeconds() < 0.1) {
        help_Remain_UILabel->SetText(ScriptLocalization::Get("Script/Event_Scavenge_End"));
        clockObj->SetActive(false);
        inLeague_Chest_DownTime_UILabel->SetText("");
        return;
    }
    clockObj->SetActive(true);
    inLeague_Chest_DownTime_UILabel->SetText(UIGlobal::GetFormatTime_BySecond_ThreeUnit(left));
}

// --- Chest reward ---

void UIPanel_LeagueChestReward::Build(PanelBuilder<UIPanel_LeagueChestReward>& ui) {
    ui.Add<Component_Kivo_IsModal>();
    const UiNode body = ui.Dialog("Salon/Cheat/CheatName", &PopupUIBase::ClickCloseBtnEvent, 1300);
    ui->titleLabel = ui.Find("Title");
    ui->closeButton = ui.Find("Container").Find("Close");
    const UiNode chests = body.Row("Chests").Gap(40).Align(Side::Top);
    // The lambda below needs the addresses of the label fields themselves, which are taken through
    // this plain reference to the panel.
    UIPanel_LeagueChestReward& panel = *ui.Panel();
    using Labels = std::array<Ref<Label>*, 3>;
    // Builds one chest's card and writes the created labels and picture straight into the fields
    // passed in. Both cards go through it, so their rows stay alike; the caller adds what differs
    // below them, the open button or the offer and the price. The order of names and counts must
    // match the order in which RefreshInfo fills the rows.
    const auto column = [&](const char* name, const char* rarity, Ref<Label>& rarityLabel, Ref<Image>& chest,
                            const Labels& names, const Labels& counts) {
        const UiNode side = chests.Card(name).Width(560).Gap(10);
        rarityLabel = side.Heading(rarity, "Rarity");
        chest = side.Image("Chest", "Salon_Box_1", 170);
        for (int row = 0; row < 3; ++row) {
            const UiNode line = side.Row(Concat("Reward", row + 1)).Gap(16);
            *names[row] = line.Label("Name").Width(360);
            *counts[row] = line.Number("Count");
        }
        return side;
    };
    const UiNode ordinary = column("Ordinary", "Script/Rarity_Common", ui->ordinaryLabel, ui->drawnOrdinaryChest,
                                   {&panel.rewardLabel1, &panel.rewardLabel2, &panel.rewardLabel3},
                                   {&panel.numLabel1, &panel.numLabel2, &panel.numLabel3});
    const UiNode open = ordinary.Button("Open", "Obj/Action/Dragon_Life_Chest", &UIPanel_LeagueChestReward::Open);
    ui->openButton = open;
    // The same node serves twice, as the button's object and as its label.
    ui->openLabel = open;
    const UiNode advanced = column("Advanced", "Script/Rarity_Rare", ui->advancedLabel, ui->drawnAdvancedChest,
                                   {&panel.doubleRewardLabel1, &panel.doubleRewardLabel2, &panel.doubleRewardLabel3},
                                   {&panel.doubleNumLabel1, &panel.doubleNumLabel2, &panel.doubleNumLabel3});
    const UiNode offer = advanced.Row("Offer").Gap(12);
    ui->tipRateLabel = offer.Pill("Rate").Label("RateText");
    ui->tipValueLabel = offer.Small("", "Discount");
    const UiNode buy = advanced.PriceButton("Buy", &UIPanel_LeagueChestReward::Buy);
    ui->buyButton = buy;
    // No label of its own but the price button's amount, so buyButton has to be assigned first,
    // and text written here would overwrite the price.
    ui->buyLabel = ui->buyButton->amount;
}

void UIPanel_LeagueChestReward::OnRefresh() {
    RefreshInfo();
}

void UIPanel_LeagueChestReward::OnShowBegin() {
    RefreshInfo();
}

// Sorts the rewards of the current level into three counts and writes them to both cards. It runs
// on showing and on refresh alike, so everything it shows is worked out from scratch.
void UIPanel_LeagueChestReward::RefreshInfo() {
    const auto league = LeagueSystem::Instance();
    // The level is picked up from LeagueSystem, so tempLevel has to be set before the panel is
    // shown.
    leagueChestLevel = league->tempLevel;
    // Swaps the full-width exclamation mark that a translation may contain for the plain one.
    tipValueLabel->SetText(Text::Replace(ScriptLocalization::Get("InAppMessage_Sub_BigDiscount"), "\uFF01", "!"));
    tipRateLabel->SetText("x2");
    // Drawn again on each showing: the counts start from nothing.
    tumlinDragonNum = 0;
    randomEggNum = 0;
    randomObjectNum = 0;
    // Stays empty when the level holds no creature; the first row then has no name and reads "+0".
    std::string dragonName;
    for (const auto& [key, items] : league->leagueChestRewardData.LeagueChestDict) {
        // Reading the level out of a key may throw; such a key is passed over alone and the
        // remaining entries are still counted.
        try {
            if (LeagueChestRewardData::LevelOfKey(key) != leagueChestLevel)
                continue;
        } catch (const std::exception&) {
            continue;
        }
        for (const auto& [name, count] : items) {
            if (name == "Tumlin_Dragon_0" || name == "Tumlin_Dragon_Nest") {
                // Assigned where the other two are summed, so that the count and the name come
                // from the same entry; with several, the last one met stands.
                tumlinDragonNum = count;
                dragonName = ScriptLocalization::Get("Obj/Name/" + name);
            } else if (name == "Loot_Random_Egg" || name == "Loot_Random_ConstellationEgg") {
                randomEggNum += count;
            } else {
                // Whatever is neither the creature nor an egg lands here, so a new kind of reward
                // in the data is counted as a random object until it gets a branch of its own.
                randomObjectNum += count;
            }
        }
    }
    // The level is part of the picture's name, level 2 giving "Salon_Box_2" and
    // "Salon_Box_Advanced_2", so each level in use needs both pictures.
    drawnOrdinaryChest->picture = Concat("Salon_Box_", leagueChestLevel);
    drawnAdvancedChest->picture = Concat("Salon_Box_Advanced_", leagueChestLevel);
    const std::string names[3] = {dragonName, ScriptLocalization::Get("Salon/Cheat/High/tip1"),
                                  ScriptLocalization::Get("Salon/Cheat/High/tip2")};
    // The arrays run in step: index 0 is the creature, 1 the eggs and 2 the objects, in names,
    // counts and labels alike. Reordering one alone would put a count beside the wrong name.
    const int counts[3] = {tumlinDragonNum, randomEggNum, randomObjectNum};
    const Ref<Label> rewards[3] = {rewardLabel1, rewardLabel2, rewardLabel3};
    const Ref<Label> doubleRewards[3] = {doubleRewardLabel1, doubleRewardLabel2, doubleRewardLabel3};
    const Ref<Label> nums[3] = {numLabel1, numLabel2, numLabel3};
    const Ref<Label> doubleNums[3] = {doubleNumLabel1, doubleNumLabel2, doubleNumLabel3};
    for (int row = 0; row < 3; ++row) {
        rewards[row]->SetText(names[row]);
        doubleRewards[row]->SetText(names[row]);
        nums[row]->SetText(Concat("+", counts[row]));
        // Doubles the displayed number only, 5 giving "+5" and "+10"; what is actually handed out
        // is not decided here.
        doubleNums[row]->SetText(Concat("+", counts[row] * 2));
    }
    buyButton->SetPrice(std::to_string(LeagueAdvancedChestPrice(leagueChestLevel)), "Icon_Gem");
}

void UIPanel_LeagueChestReward::Open() {
    // The panel may still take taps while it closes; without this check a second one would ask for
    // the chest to be opened again.
    if (IsClosing())
        return;
    LeagueSystem::Instance()->OpenLeagueChestOrDinary();
    ClickCloseBtnEvent();
}

// Asks LeagueSystem for the advanced chest and closes without waiting for an outcome. The price
// passed to SetPrice is display only: no amount is handed over with the call. The closing check
// keeps a double tap from asking for two purchases.
void UIPanel_LeagueChestReward::Buy() {
    if (IsClosing())
        return;
    LeagueSystem::Instance()->BuyLeagueChestAdvanced();
    ClickCloseBtnEvent();
}
