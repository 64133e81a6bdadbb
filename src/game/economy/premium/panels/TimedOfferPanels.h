#pragma once

#include "game/ui/framework/PopupUIBase.h"

class Component_Kivo_DrawnObjectIcon;
class ModalDialogDefinition;
class PremiumCurrencyPackDefinition;
struct BundleData;
struct ZoAlarmClock;

// Offers to unlock a bundle's chest while its timer runs.
class Modal_TimedBundle : public PopupUIBase {
public:
    static void Build(PanelBuilder<Modal_TimedBundle>& ui);
    void InitFromDefinition(const Shared<ModalDialogDefinition>& definition) override;
    void Update() override;
    // Gives what the bought bundle holds, and shows it: the delivery's own rule
    // (`PurchaseDelivery::GiveBundleContents`).
    static void AwardBundleContents(const Shared<BundleData>& bundle);

private:
    void Buy();

    Shared<BundleData> m_bundle;
    Ref<SceneObject> m_contents;
    Ref<Label> m_timeLeft;
    Ref<Label> m_price;
};

// Offers a permanent alarm clock for a limited time.
class Modal_TimedBonus : public PopupUIBase {
public:
    static void Build(PanelBuilder<Modal_TimedBonus>& ui);
    void InitFromDefinition(const Shared<ModalDialogDefinition>& definition) override;
    void Update() override;
    static void Event_PurchaseSuccess(const Shared<ZoAlarmClock>& alarmClock);

private:
    void Buy();

    Shared<PremiumCurrencyPackDefinition> m_product;
    float m_secondsLeft = 0;
    Ref<Component_Kivo_DrawnObjectIcon> m_icon;
    Ref<Label> m_body, m_discount, m_timeLeft, m_price;
};
