#pragma once

class PremiumCurrencyPackDefinition;
class Component_Kivo_DrawnObjectIcon;

// One product of the premium shop.
class Component_Kivo_PremiumMenuScrollItem : public Component {
public:
    static constexpr float kHeight = 640;
    static constexpr const char* defaultPrice = "???";

    static void Build(PanelBuilder<Component_Kivo_PremiumMenuScrollItem>& ui);
    void SetInfo(const Shared<PremiumCurrencyPackDefinition>& def);
    void SetPriceAndProductName(const std::string& price, const std::string& productName);
    // Shows whether the product can be bought, is sold out, or has gems to claim.
    void Refresh();
    void Event_Pressed();

private:
    // For a monthly or lifetime card that the player holds.
    struct HeldCard {
        bool hasGemsToday = false;
    };

    std::optional<HeldCard> Held() const;
    std::string GemText() const;
    void ShowContents();
    void ConfirmMonthlyCard() const;

    Shared<PremiumCurrencyPackDefinition> m_packDefinition;
    Ref<Button> m_button;
    Ref<Label> m_productName, m_premiumCurrencyAmount, m_cost, m_sizzleLabel;
    Ref<SceneObject> m_picture, m_contents, m_claim, CheckSprite, doubleTipGO;
};

// A reduced card for a free daily gift. Whoever shows it fills it in.
class Component_Kivo_PremiumMenuScrollItem_DailyFree : public Component {
public:
    static void Build(PanelBuilder<Component_Kivo_PremiumMenuScrollItem_DailyFree>& ui);
    void Event_Pressed() { SetActive(m_sizzleLabel, false); }

    Ref<Button> m_button;
    Ref<Component_Kivo_DrawnObjectIcon> m_mainIcon;
    Ref<Label> m_productName, m_premiumCurrencyAmount, m_sizzleLabel;
};
