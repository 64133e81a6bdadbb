#pragma once

#include "game/economy/rewards/GiftReward.h"
#include "game/ui/dialogs/ModalDialogDefinition.h"
#include "game/ui/framework/PopupUIBase.h"

class UI_GiftReward_Item;

enum class BoatType { Boat, Bottle };

// The open record of the panel behind the ad boat and the ad bottles.
class UIPanelData_BoatAD : public ModalDialogDefinition {
public:
    UIPanelData_BoatAD(BoatType type, std::string title, GiftReward perWatch, GiftReward bonus, Action<> watched,
                       std::string bottle = "");

    std::string titleStr;
    BoatType boatType;
    GiftReward normalReward;
    GiftReward totalReward;
    Action<> finishCB;
    std::string para;
};

// Offers one ad for a small reward. Every watch also counts towards a bonus.
class UIPanel_BoatAD : public PopupUIBase {
public:
    static void Build(PanelBuilder<UIPanel_BoatAD>& ui);

    void InitFromDefinition(const Shared<ModalDialogDefinition>& definition) override;

private:
    void SetInfo();
    void ClickWatchADBtn();
    void OnWatched();
    void ClickCollectRewardBtn();

    Ref<Label> titleLabel;
    Ref<Image> m_vessel;
    Ref<UI_GiftReward_Item> m_watchReward;
    Ref<UI_GiftReward_Item> m_bonus;
    Ref<Slider> slider;
    Ref<Button> m_collect;
    // Null once its one ad has been watched.
    Shared<UIPanelData_BoatAD> data;
};
