/*
 * Shows how far the player has come towards the reward creature that invitations earn, and hands
 * the creature over. UpdateUI fills the icon, the bar and the remaining count from the player's
 * own user model, while a routine that runs as long as the panel is enabled rewrites the invite
 * line every second. Since the routine refreshes that line alone, UpdateUI has to be called again
 * whenever the claims or invites change. Awarding and clicking both end in the one-button dialog
 * of ShowDialog.
 */
#include "game/social/friends/panels/Component_Kivo_SocialDragonProgress.h"

#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "game/core/services/ISocialModuleFriendService.h"
#include "game/core/services/ZoServices.h"
#include "game/presentation/audio/AudioService.h"
#include "game/social/friends/ZoFriendUtils.h"
#include "game/ui/dialogs/ModalGenericDefinitions.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/ui/widgets/Component_Kivo_DrawnObjectIcon.h"
#include "game/ui/widgets/GameUi.h"
#include "game/world/definitions/MatchObjectDefinition.h"

REGISTER_PANEL(Component_Kivo_SocialDragonProgress::kTemplate, Component_Kivo_SocialDragonProgress);

namespace {

// Null when the friend service is absent or has no user model; UpdateUI reads that as no claims
// and no invites.
Shared<ZoUserModel::Player> OwnUser() {
    const auto service = ZoServices::GetFriendService();
    return service ? service->GetMyUserModel() : nullptr;
}

} // namespace

void Component_Kivo_SocialDragonProgress::Build(PanelBuilder<Component_Kivo_SocialDragonProgress>& ui) {
    const UiNode card = ui.Card("Card").AsRow().Gap(18).Padding(18);
    card.OnClick(&Component_Kivo_SocialDragonProgress::OnSocialDragonClicked);
    ui->RewardIcon = GameUi::Icon(card, "RewardIcon", 120);
    // Hidden until UpdateUI has given the icon its reward, so no empty picture shows before that.
    ui->RewardIcon->Object()->SetActive(false);
    const UiNode texts = card.Column("Texts").Align(Side::Left).Gap(8);
    ui->ProgressLabel = texts.Small("", "ProgressLabel").Width(420);
    ui->ProgressFill = texts.ProgressBar("ProgressFill", 420, 36);
    ui->DragonsLeft = texts.Label("DragonsLeft").FontSize(28);
}

void Component_Kivo_SocialDragonProgress::OnEnable() {
    StartRoutine(RefreshInviteLine(), "RefreshInviteLine");
}

// Ends RefreshInviteLine, whose loop has no exit of its own.
void Component_Kivo_SocialDragonProgress::OnDisable() {
    StopAllRoutines();
}

std::string Component_Kivo_SocialDragonProgress::InviteText() {
    const auto service = ZoServices::GetFriendService();
    if (service && service->IsSocialInviteInCooldown())
        return service->GetFormattedInviteCooldown();
    return ScriptLocalization::Get("Dialogs/Friend_Social_Dragon_Desc_Short_Daily");
}

Routine Component_Kivo_SocialDragonProgress::RefreshInviteLine() {
    while (true) {
        ProgressLabel->SetText(InviteText());
        co_await Seconds(1);
    }
}

void Component_Kivo_SocialDragonProgress::UpdateUI() {
    const auto user = OwnUser();
    const int claimed = user ? user->RewardsClaimed : 0;
    // At nine claims the whole panel goes away and nothing below is filled; this class does not
    // turn it on again.
    if (claimed >= SocialDragonClaimLimit)
        return Object()->SetActive(false);
    RewardIcon->Show(kRewardId);
    // A quarter of the bar for each invite: 3 invites give 0.75, and 5 would give 1.25, which the
    // clamp holds at a full bar.
    ProgressFill->SetValue(std::clamp(static_cast<float>(user ? user->InvitesSent : 0) * 0.25f, 0.f, 1.f));
    DragonsLeft->SetText(Format(ScriptLocalization::Get("Script/Smart_Timed_Shop_Quantity_Left"),
                                std::max(SocialDragonClaimLimit - claimed, 0)));
    _rewardId = kRewardId;
    RewardIcon->Object()->SetActive(true);
}

void Component_Kivo_SocialDragonProgress::ShowDialog(const std::string& body) const {
    UIManager::Show(ModalGeneric1ButtonDefinition::Presets::Simple1Button(
        ScriptLocalization::Get("Script/Friend_Social_Dragon_Title"), body,
        ScriptLocalization::Get("Script/Button_Okay"), false, MatchObjectDefinition::GetDefinition(kRewardId), false));
}

// Drops the gift first, then tells of it. Without a definition the message falls back to the raw
// reward id in place of the name.
void Component_Kivo_SocialDragonProgress::AwardDragon() {
    ZoFriendUtils::DropGiftsInCamp({kRewardId});
    const auto definition = MatchObjectDefinition::GetDefinition(kRewardId);
    ShowDialog(Format(ScriptLocalization::Get("Script/Friend_Social_Dragon_Obtained"),
                      definition ? definition->Name() : std::string(kRewardId)));
    Oxa::Audio::AudioService::PlaySound("SFX_Friend_SocialDragonGet");
}

// A click explains the reward and changes no progress.
void Component_Kivo_SocialDragonProgress::OnSocialDragonClicked() {
    Oxa::Audio::AudioService::PlaySound("SFX_Friend_SocialDragonProgress");
    ShowDialog(ScriptLocalization::Get("Dialogs/Friend_Social_Dragon_Desc"));
}
