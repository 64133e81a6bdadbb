#pragma once

#include "engine/theme/PanelBuilder.h"

class Component_Kivo_DrawnObjectIcon;
class Label;
class Slider;

// The way to the social creature, earned by invitations: its picture, how many invites of four are done, the
// cooldown of the next invite, and how many creatures are left to earn.
class Component_Kivo_SocialDragonProgress : public Component {
public:
    static constexpr const char* kTemplate = "Kivo/SocialDragonProgress";
    static constexpr const char* kRewardId = "Dragon_Friend_0";
    static constexpr int SocialDragonClaimLimit = 9;

    static void Build(PanelBuilder<Component_Kivo_SocialDragonProgress>& ui);
    void OnEnable() override;
    void OnDisable() override;

    void UpdateUI();
    void AwardDragon();
    void OnSocialDragonClicked();
    void TryClaimDragon() {}
    // The invite line: the cooldown while it runs, else the daily call to invite.
    static std::string InviteText();

    Ref<Component_Kivo_DrawnObjectIcon> RewardIcon;
    Ref<Label> ProgressLabel;
    Ref<Slider> ProgressFill;
    Ref<Label> DragonsLeft;
    std::string _rewardId;

private:
    Routine RefreshInviteLine();
    void ShowDialog(const std::string& body) const;
};
