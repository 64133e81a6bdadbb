#pragma once

#include "game/ui/dialogs/ModalDialogDefinition.h"
#include "game/ui/framework/PopupUIBase.h"

class PremiumCurrencyPackDefinition;
class UI_PushPack_CardItem;
struct BillingPriceInfo;

// Opens the push-pack panel with the products of the current in-app pack.
class UIPanelData_PushPack : public ModalDialogDefinition {
public:
    static constexpr const char* TemplateKey = "Kivo/UIPanel_PushPack";

    explicit UIPanelData_PushPack(std::vector<Shared<PremiumCurrencyPackDefinition>> packs)
        : ModalDialogDefinition(TemplateKey, UIShowLayer::Popup), packDefinitionList(std::move(packs)) {}

    std::vector<Shared<PremiumCurrencyPackDefinition>> packDefinitionList;
};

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
