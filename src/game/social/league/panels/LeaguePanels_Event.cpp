/*
 * Draws the rows of the club event's ranking: a medal or a numbered plate, then the avatar, name,
 * coins and score. Build creates the widgets, and SetEventItemInfo fills them for a member and a
 * rank. ShowRankedMember fills a row whose medal and number widgets are passed in by the caller.
 * Both store rankedMember, which the click handler needs to open the member card. The leader is
 * looked up in LeagueSystem at each fill, so a change appears only when the row is filled again.
 */
#include "game/social/league/panels/LeaguePanels.h"

#include "game/events/league_event/panels/LeagueEventWidgets.h"
#include "game/social/league/LeagueSystem.h"
#include "game/social/league/panels/LeaguePanelParts.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/ui/widgets/GameUi.h"

using LeaguePanelParts::Avatar;
using LeaguePanelParts::BuildRowBacks;
using LeaguePanelParts::kRowWidth;
using LeaguePanelParts::ShowNameAndLastOnline;

namespace {

// The event row's names' box covers the row's coordinates from -360 to 240 across; its middle is at -60.
constexpr float kEventNamesWidth = 600;
constexpr float kEventNamesMiddle = -60;
constexpr float kEventNamesRight = kEventNamesMiddle + kEventNamesWidth / 2;
constexpr float kEventYourWidth = 130;
// The own row of a leader holds the own mark, the leader's mark and the name in a row: 42 units lie between the mark's
// end and the name's start.
constexpr float kEventLeaderIconSize = 40;

} // namespace

// Here the name's place comes first and the own mark's second, the reverse of the club row's
// order. The mark's place is its right end, since its pivot is on the right: for an own row
// without leadership it ends at -218.9 and the name starts at -170.
UI_LeagueEvent_Item::Places UI_LeagueEvent_Item::PlacesOf(bool mine, bool leader) {
    if (mine)
        return leader ? Places{-138, -180} : Places{-170, -218.9f};
    return leader ? Places{-91.6f, std::nullopt} : Places{-123, std::nullopt};
}

void UI_LeagueEvent_Item::Build(PanelBuilder<UI_LeagueEvent_Item>& ui) {
    const UiNode row = ui.Size(kRowWidth, 110).FillWidth().OnClick(&UI_LeagueRankedMemberRow::OnBtnItemClicked);
    BuildRowBacks(row, ui->normalContainer, ui->myselfContainer);
    const UiNode content = row.Row("Content").Fill().Anchor(Side::Center).Gap(18).Padding(20, 8);
    // The first three places wear their medals; the others a plate with the number.
    const UiNode place = content.Box("Place", 64, 64);
    // The medals and the plate share one box of 64 by 64, so just one of them may be visible at a
    // time; SetEventItemInfo sees to that.
    ui->goldRank = place.Image("GoldRank", UIPanel_LeagueChestSlot::firstLevel_spriteName, 64);
    ui->silverRank = place.Image("SilverRank", UIPanel_LeagueChestSlot::secondLevel_spriteName, 64);
    ui->copperRank = place.Image("CopperRank", UIPanel_LeagueChestSlot::thirdLevel_spriteName, 64);
    const UiNode normalRank = place.Box("NormalRank", 64, 64);
    normalRank.Image("NormalRankBg", "Hud_Round", 60);
    ui->rankLabel = normalRank.Number("Rank");
    ui->normalRank = normalRank;
    ui->texture_Avatar = content.Image("Avatar", "Profile_picture_1", 80);
    const UiNode names = content.Box("Names", kEventNamesWidth, 94);
    const UiNode your = names.Pill("MyselfItem").Size(kEventYourWidth, 44).Pivot(Side::Right);
    ui->yourLabel = your.Number("YourLabel").FontSize(30).OneLine();
    ui->myselfItem = your;
    ui->leaderIcon = names.Image("LeaderIcon", "Icon_Leader", kEventLeaderIconSize);
    // Own and other names have separate labels in the same spot, and SetEventItemInfo shows one of
    // them.
    ui->memberNameLabel = names.Label("MemberName").Pivot(Side::Left).AlignText(TextAlign::Left).OneLine();
    ui->myNameLabel = names.Label("MyName").Pivot(Side::Left).AlignText(TextAlign::Left).OneLine();
    ui->outlineStateLabel = names.Small("", "OutlineState").Pivot(Side::Left).AlignText(TextAlign::Left).OneLine();
    content.Spacer();
    ui->getMagicCoinCountLabel = GameUi::IconAmount(content, "Coins", "CoinIcon", "Event_Moonstone");
    ui->scoreLabel = content.Number("Score").Width(200);
}

void UI_LeagueEvent_Item::OnEnable() {
    if (yourLabel)
        yourLabel->SetText(ScriptLocalization::Get("Your"));
}

// Fills the parts that ranked rows have in common. The place counts from one, and the member must
// not be null.
void UI_LeagueRankedMemberRow::ShowRankedMember(const Shared<LeagueMemberData>& member, int place,
                                                const Ref<Image>& medal, const Ref<SceneObject>& number,
                                                const Ref<Label>& numberText) {
    static const char* const medals[] = {UIPanel_LeagueChestSlot::firstLevel_spriteName,
                                         UIPanel_LeagueChestSlot::secondLevel_spriteName,
                                         UIPanel_LeagueChestSlot::thirdLevel_spriteName};
    rankedMember = member;
    Object()->SetName(member->uid);
    const bool medalled = place >= 1 && place <= 3;
    medal->Object()->SetActive(medalled);
    // The check also guards the array: place 3 reads medals[2], while 0 or 4 would fall outside it
    // and gets the plate with the number instead.
    if (medalled)
        medal->picture = medals[place - 1];
    number->SetActive(!medalled);
    numberText->SetText(std::to_string(place));
    texture_Avatar->picture = Avatar(member->profile);
    leaderIcon->SetActive(LeagueSystem::Instance()->IsLeagueLeader_ByUid(member->uid));
}

// Does nothing until one of the fill methods has stored a member.
void UI_LeagueRankedMemberRow::OnBtnItemClicked() {
    if (!rankedMember)
        return;
    UIPanelData_LeagueMemberInfo{rankedMember}.Open(UIShowLayer::Popup);
}

void UI_LeagueEvent_Item::SetEventItemInfo(const LeagueEventMemberData& data, int rank) {
    eventMemberData = data;
    const Shared<LeagueMemberData>& member = data.leagueMemberData;
    // Without this the row's click would find no member, or the one from an earlier fill.
    rankedMember = member;
    Object()->SetName(member->uid);
    const auto league = LeagueSystem::Instance();
    const bool mine = league->IsMySelf_ByUid(member->uid);
    const bool leader = league->IsLeagueLeader_ByUid(member->uid);
    myselfContainer->SetActive(mine);
    myselfItem->SetActive(mine);
    myNameLabel->Object()->SetActive(mine);
    normalContainer->SetActive(!mine);
    memberNameLabel->Object()->SetActive(!mine);
    leaderIcon->SetActive(leader);
    const Places places = PlacesOf(mine, leader);
    // Converts from the row's coordinates to the box's, whose middle is at -60: -180 becomes -120.
    // Other members' rows have no place for the mark, and it is hidden there.
    if (places.myselfItemX)
        myselfItem->SetLocalPosition({*places.myselfItemX - kEventNamesMiddle, kMyselfItemY});
    // The leader's mark stands just before the name; the last time online runs below the name.
    leaderIcon->SetLocalPosition({places.nameX - kEventLeaderIconSize / 2 - 1 - kEventNamesMiddle, kNameY});
    // The hidden name carries the text too.
    (mine ? memberNameLabel : myNameLabel)->SetText(member->name);
    // For an ordinary member the name starts at -123 + 60 = -63 within the box and may take 240 +
    // 123 - 10 = 353 units.
    ShowNameAndLastOnline(mine ? myNameLabel : memberNameLabel, outlineStateLabel, *member, mine,
                          places.nameX - kEventNamesMiddle, kNameY, kEventNamesRight - places.nameX - 10);
    texture_Avatar->picture = Avatar(member->profile);
    eventScoreShow = LeagueEventWidgets::GroupedScore(data.eventScore);
    scoreLabel->SetText(eventScoreShow);
    getMagicCoinCountLabel->SetText(Concat("x", data.magicCoinCount));
    goldRank->SetActive(rank == 1);
    silverRank->SetActive(rank == 2);
    copperRank->SetActive(rank == 3);
    // Exactly the ranks without a medal, so one of the four is visible whatever the rank; a rank
    // of 0 shows the plate too.
    normalRank->SetActive(rank < 1 || rank > 3);
    rankLabel->SetText(std::to_string(rank));
}
