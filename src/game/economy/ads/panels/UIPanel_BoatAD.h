#pragma once

#include "game/services/ads/UIPanelData_BoatAD.h"
#include "game/ui/framework/PopupUIBase.h"

class UI_GiftReward_Item;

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
