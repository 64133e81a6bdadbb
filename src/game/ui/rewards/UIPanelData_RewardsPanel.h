#pragma once

#include "game/core/data/GiftReward.h"
#include "game/ui/dialogs/ModalDialogDefinition.h"
#include "game/ui/framework/UIEnums.h"

// What the panel of received rewards shows. The forms with a bonus title use the shop-pack layout.
class UIPanelData_RewardsPanel : public ModalDialogDefinition {
public:
    UIPanelData_RewardsPanel(int gems, std::vector<GiftReward> rewards, UIShowLayer layer = UIShowLayer::Popup,
                             std::string header = "", Action<> onHide = {});
    UIPanelData_RewardsPanel(int index, int gems, std::vector<GiftReward> rewards,
                             UIShowLayer layer = UIShowLayer::Popup, std::string header = "", Action<> onHide = {});
    UIPanelData_RewardsPanel(int gems, std::vector<GiftReward> rewards, std::string bonus, std::string middle,
                             std::string bottom, UIShowLayer layer = UIShowLayer::Popup, std::string header = "");

    std::string title;
    bool isShopPack = false;
    int numOfGems = 0;
    std::vector<GiftReward> giftRewards;
    std::string bounsTitle, middleTip, bottomTip;
    Action<> callback; // Runs when the panel starts to hide.
    // Above 0, the entries before this index go to the camp and the rest to the event level. With -1 all go to the
    // camp, with -2 all to the event level.
    int SplitNum = 0;
};
