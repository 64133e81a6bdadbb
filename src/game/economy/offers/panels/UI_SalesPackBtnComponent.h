#pragma once

#include "game/economy/offers/GeneralPackOffer.h"
#include "game/economy/offers/SalesPackData.h"

// The HUD entry of one sale that sells a single offer: it counts down the sale's window and opens the pack popup.
class UI_SalesPackBtnComponent : public Component {
public:
    void OnCreate() override;

    void Init(const Shared<SalesPackData_Base>& data);
    void ChickActive();
    void RefreshState();
    void Btn_pack_OnClick();
    // Opens the popup now, or after the panels that are up or waiting.
    void TryShowPackagePanel();
    // Opens it by itself, once for this button.
    void TryShowEveryLogin();

    // The icons of a paid offer, a gem offer and the increment offer; one shows.
    std::vector<Ref<SceneObject>> go_itemIcon;
    Shared<SalesPackData_Base> packData;
    Shared<SalesPackItem> packDef;
    bool isIngoreCountdown = false;
    DateTimeOffset endTime = DateTimeOffset::MinValue();
    GeneralPackPanelType packType = GeneralPackPanelType::GeneralPack_sales_OnePack;
    bool showed = false;

private:
    void OpenPanel(bool queued);
    void ShowIcon(size_t index);

    Ref<Label> t_time;
};
