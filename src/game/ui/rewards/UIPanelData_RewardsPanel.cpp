/*
 * Fills the record that the rewards panel reads when it opens. The first and third constructors
 * end in the second, which sets the panel's name and layer and moves the arguments into the
 * fields.
 */
#include "game/ui/rewards/UIPanelData_RewardsPanel.h"

UIPanelData_RewardsPanel::UIPanelData_RewardsPanel(int gems, std::vector<GiftReward> rewards, UIShowLayer layer,
                                                   std::string header, Action<> onHide)
    : UIPanelData_RewardsPanel(0, gems, std::move(rewards), layer, std::move(header), std::move(onHide)) {}

UIPanelData_RewardsPanel::UIPanelData_RewardsPanel(int index, int gems, std::vector<GiftReward> rewards,
                                                   UIShowLayer layer, std::string header, Action<> onHide)
    : ModalDialogDefinition("Kivo/UIPanel_RewardsPanel", layer),
      title(std::move(header)),
      numOfGems(gems),
      giftRewards(std::move(rewards)),
      callback(std::move(onHide)),
      SplitNum(index) {}

UIPanelData_RewardsPanel::UIPanelData_RewardsPanel(int gems, std::vector<GiftReward> rewards, std::string bonus,
                                                   std::string middle, std::string bottom, UIShowLayer layer,
                                                   std::string header)
    : UIPanelData_RewardsPanel(gems, std::move(rewards), layer, std::move(header)) {
    // The shop-pack form passes no onHide and no index, so the callback stays empty and SplitNum
    // stays 0. These fields are set in the body because a delegating constructor cannot also
    // initialize members.
    isShopPack = true;
    bounsTitle = std::move(bonus);
    middleTip = std::move(middle);
    bottomTip = std::move(bottom);
}
