#pragma once

#include "game/economy/inappmessage/UIPanelData_PushPack.h"
#include "game/ui/dialogs/ModalDialogDefinition.h"
#include "game/ui/framework/PopupUIBase.h"

class PremiumCurrencyPackDefinition;
class UI_PushPack_CardItem;
struct BillingPriceInfo;

// Up to three products of an in-app message side by side, each bought once, while the message's show window runs.
class UIPanel_PushPack : public PopupUIBase {
public:
    static constexpr int kCardCount = 3;

    static void Build(PanelBuilder<UIPanel_PushPack>& ui);
    void InitFromDefinition(const Shared<ModalDialogDefinition>& definition) override;
    void OnShowBegin() override;
    void Update() override;

    Ref<Label> titleLabel;
    Ref<Label> countDownLabel;
    std::vector<Ref<UI_PushPack_CardItem>> cards;

private:
    void FillCards();
    void OnPrice(const BillingPriceInfo& info);
    void Tick();

    std::vector<Shared<PremiumCurrencyPackDefinition>> m_packs;
    std::vector<std::string> m_payIds;
    DateTime m_end;
    bool m_counting = false;
    float m_tick = 1;
};
