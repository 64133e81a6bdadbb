/*
 * Draws the card shown over a visited camp and leads the player out of it. SetPanelForFriends is
 * the way in: it builds the widgets on first use and then fills them, so it can be called again
 * for another camp. The exit button chooses between the event's level and the home camp by a flag
 * that FriendsSystem keeps about how the visit began.
 */
#include "game/social/friends/panels/UIPanel_FriendPanel.h"

#include "game/core/config/Consts.h"
#include "game/core/play/PlaySession.h"
#include "game/events/live/ZoEventDefinition.h"
#include "game/events/live/ZoEventManager.h"
#include "game/social/friends/FriendsSystem.h"
#include "game/ui/helpers/UIGlobal.h"
#include "game/ui/widgets/GameUi.h"

void UIPanel_FriendPanel::Build() {
    // The name label doubles as the mark that the card exists; a second pass would add another
    // card on top of the first.
    if (campNameLabel)
        return;
    const UiNode root(Object(), this);
    const UiNode card = root.Card("FriendCard").AsRow().Gap(18).Padding(18).Anchor(Side::TopLeft, 24, -24);
    leftMiddlePin = card;
    avatarIcon = card.Image("Avatar", UIGlobal::GetProfileTexture(Consts::playerDefaultAvator()), 110);
    const UiNode texts = card.Column("Texts").Align(Side::Left).Gap(8);
    campNameLabel = texts.Heading("", "CampName");
    const UiNode numbers = texts.Row("Numbers").Gap(12);
    starLabel = GameUi::IconAmount(numbers, "Stars", "StarIcon", "Icon_Star");
    powerLabel = GameUi::IconAmount(numbers, "Power", "PowerIcon", "Icon_Power");
    scoreLabel = GameUi::IconAmount(numbers, "Score", "ScoreIcon", "Icon_Points");
    // The row itself is hidden, so its invite and report buttons stay out of sight whatever their
    // own state is.
    const UiNode actions = texts.Row("Actions").Gap(12).Hidden();
    inviteButton = actions.Button("Invite", "Dialogs/Friend_Invite_Button");
    inviteSent = actions.Image("InviteSent", "Icon_Check", 56).Hidden();
    reportButton = actions.Button("Report", "Dialogs/Friend_Report_Button", {}, ButtonStyle::Red);
    root.IconButton(
            "FriendCampExit", "Icon_Back",
            [panel = Ref<UIPanel_FriendPanel>(this)] {
                if (panel)
                    panel->OnClickExitBtn();
            },
            130)
        .Anchor(Side::BottomRight, -30, 30);
}

void UIPanel_FriendPanel::SetPanelForFriends(const std::string& name, const std::string& avatar, int starCount,
                                             int powerCount, int score) {
    // Has to come first, as the labels below are null until the card is built.
    Build();
    campNameLabel->SetText(name);
    // A camp without a picture gets the default one, which also replaces the picture of a camp
    // shown earlier.
    avatarIcon->picture = UIGlobal::GetProfileTexture(avatar.empty() ? Consts::playerDefaultAvator() : avatar);
    starLabel->SetText(std::to_string(starCount));
    powerLabel->SetText(std::to_string(powerCount));
    scoreLabel->SetText(std::to_string(score));
}

void UIPanel_FriendPanel::ResizeFriendsPanel() {
    // The card keeps to the top left corner, whatever the window's shape.
}

// Loads the event's level or else the home camp. The exchange reads the flag and clears it in one
// step, before the check for unlocked events, so it is used up even when the exit then leads home
// and cannot steer a later visit. An event that is missing or has no level id also falls through
// to home.
void UIPanel_FriendPanel::OnClickExitBtn() {
    // A visit that began in the event's area leads back there; entering it again costs no energy.
    if (std::exchange(FriendsSystem::LastLevelIsEvent, false) && ZoEventManager::AreEventsUnlockedForPlayer()) {
        if (const auto event = ZoEventManager::GetCurrentEvent(); event && !event->GetLevelId().empty())
            return PlaySession::Current()->LoadLevel(event->GetLevelId());
    }
    PlaySession::Current()->Request_LoadHome(false);
}
