/*
 * Registers the league's panels and list rows under their template names and holds the helpers
 * that these panels share. The registrations bind each name to a class, while the helpers reach
 * the open league window through UIManager, build a row's two backs and place a member's two lines
 * of text. No helper keeps state of its own.
 */
#include "game/social/league/panels/LeaguePanels.h"

#include "game/social/league/LeagueSystem.h"
#include "game/social/league/panels/LeaguePanelParts.h"
#include "game/social/league/panels/UIPanel_League.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/helpers/UIGlobal.h"

REGISTER_PANEL("Kivo/UIPanel_LeagueInfo", UIPanel_LeagueInfo);
REGISTER_PANEL("Kivo/UIPanel_LeagueJoined", UIPanel_LeagueJoined);
REGISTER_PANEL("Kivo/UIPanel_LeagueMemberInfo", UIPanel_LeagueMemberInfo);
REGISTER_PANEL("Kivo/UIPanel_LeagueWarmup", UIPanel_LeagueWarmup);
REGISTER_PANEL("Kivo/UIPanel_LeagueChestHelp", UIPanel_LeagueChestHelp);
REGISTER_PANEL("Kivo/UIPanel_LeagueChestReward", UIPanel_LeagueChestReward);
// The rows are registered through kTemplate because DrawRows spawns them and hands them back under
// that constant; a separate literal here could drift from it.
REGISTER_PANEL(UIPanel_LeagueChestSlot::kTemplate, UIPanel_LeagueChestSlot);
REGISTER_PANEL(UI_LeagueSearch_Item::kTemplate, UI_LeagueSearch_Item);
REGISTER_PANEL(UI_LeagueMember_Item::kTemplate, UI_LeagueMember_Item);
REGISTER_PANEL(UI_LeagueEvent_Item::kTemplate, UI_LeagueEvent_Item);
REGISTER_PANEL(UI_LeagueFlag_Item::kTemplate, UI_LeagueFlag_Item);

namespace LeaguePanelParts {

std::string Avatar(const std::string& profile) {
    return Text::IsBlank(profile) ? "Profile_picture_1" : profile;
}

// The cast yields null when the panel found under the key is of another class, so callers must
// test the result in either case.
Ref<UIPanel_League> OpenLeaguePanel() {
    Ref<PopupUIBase> panel;
    if (UIManager::Instance()->TryGetUI(LeagueSystem::PanelKey, panel))
        return Ref<UIPanel_League>(dynamic_cast<UIPanel_League*>(&*panel));
    return {};
}

// Runs the window's OnShowBegin again without reopening it, so that method has to bear repeated
// calls; with no window open nothing happens.
void RefreshLeaguePanel() {
    if (const Ref<UIPanel_League> panel = OpenLeaguePanel())
        panel->OnShowBegin();
}

// Both backs lie over each other and are left as created: the caller has to activate one and
// deactivate the other.
void BuildRowBacks(const UiNode& row, Ref<SceneObject>& normal, Ref<SceneObject>& mine) {
    const UiNode plain = row.Image("NormalContainer", "Theme_Card").Fill().Anchor(Side::Center);
    plain.Get<Image>()->stretch = true;
    normal = plain;
    const UiNode own = row.Image("MyselfContainer", "Theme_Card").Fill().Anchor(Side::Center).Tint(kMyselfRow);
    own.Get<Image>()->stretch = true;
    mine = own;
}

void ShowNameAndLastOnline(const Ref<Label>& name, const Ref<Label>& lastOnline, const LeagueMemberData& member,
                           bool mine, float x, float lineY, float width) {
    // The two lines mirror each other about the row's middle: a lineY of 21 puts the name at 21
    // and the last time online at -21.
    name->Object()->SetLocalPosition({x, lineY});
    name->SetWidth(width);
    name->SetText(member.name);
    name->SetColor(mine ? Color::Bytes(57, 149, 58) : Color::Bytes(151, 57, 6));
    lastOnline->Object()->SetLocalPosition({x, -lineY});
    lastOnline->SetWidth(width);
    lastOnline->SetText(UIGlobal::GetDateTimeOffsetStringAgo(member.lastOnlineTime));
    lastOnline->SetColor(mine ? Color::Bytes(86, 171, 86) : Color::Bytes(173, 75, 42));
}

} // namespace LeaguePanelParts
