#pragma once

#include "game/ui/dialogs/ModalDialogDefinition.h"
#include "game/ui/framework/PopupUIBase.h"

class RewardItem;
class UI_GiftReward_Item;

enum class BoatType { Boat, Bottle };

// The open record of the panel behind the ad boat and the ad bottles.
class UIPanelData_BoatAD : public ModalDialogDefinition {
public:
    using Rewards = std::vector<Shared<RewardItem>>;

    UIPanelData_BoatAD(std::string title, BoatType type, Rewards perWatch, Rewards bonus, Action<> watched,
                       std::string bottle = "");

    std::string titleStr;
    BoatType boatType;
    Rewards normalReward; // paid for each watch; the first three are shown
    Rewards totalReward;  // paid once the progress is full; the first is shown
    Action<> finishCB;    // runs after each watch, before the reward
    std::string para;     // the caller's tag of the bottle
};

// Offers one ad for a small reward. Every watch also counts towards a bonus.
class UIPanel_BoatAD : public PopupUIBase {
public:
    static constexpr int kShownRewards = 3;

    static void Build(PanelBuilder<UIPanel_BoatAD>& ui);

    void InitFromDefinition(const Shared<ModalDialogDefinition>& definition) override;
    void OnShowBegin() override;

    void ClickWatchADBtn();
    void ClickCollectRewardBtn();

    std::vector<Ref<UI_GiftReward_Item>> adRewards; // one per shown per-watch reward
    Ref<UI_GiftReward_Item> rewardCurrency;
    Ref<Slider> slider;
    Ref<Button> rewardBtnSprite;

private:
    void SetInfo();
    void OnWatched();

    Ref<Label> titleLabel;
    Ref<Image> boatSprite;
    Ref<Image> bottleSprite;
    // Null once its one ad has been watched.
    Shared<UIPanelData_BoatAD> data;
};
