#pragma once

#include "game/economy/purchase/BillingSystemBase.h"

class BillingDataBase;
class PremiumCurrencyPackDefinition;

// The game's purchase system. A product's contents travel through the store in a JSON payload, so that what was
// offered is what is delivered, also in a later run.
class Billing : public BillingSystemBase {
public:
    static Ref<Billing> Instance();
    // Raised as a purchase that the player started has been delivered, before its buyer hears of it: the seven-day
    // task counts it.
    static inline Event<> OnPurchased;

    static void TryMakePurchase(const Shared<PremiumCurrencyPackDefinition>& premiumPack,
                                SuccessCallback finishCB = {});
    // Whether purchases started now give double.
    bool blackFridayDouble() const;
    void TryRequestBlackFridayDoubleConfig();
    // A support mail delivers a purchase again, by its product or its payload: the mail's claim is its once-only mark.
    void GiveBilling_Mail(int billingId);
    void GiveBillingWithPayload_Email(int billingId, const std::string& payLoadData);
    // Delivers a paid product by its kind. False when a failure left the player with nothing.
    bool postProcessPurchase(const Shared<PremiumCurrencyPackDefinition>& definition);

    void GiveNormalReward(const Shared<BillingDataBase>& billingData) override;
    std::string GetPayLoadData(const Shared<BillingDataBase>& pack) override;
    bool ParsePayLoadData(int payID, const std::string& payData, Shared<BillingDataBase>& billingData) override;

protected:
    Shared<BillingDataBase> FindProduct(int payID) override;

private:
    bool requestBlackFridayConfigSuccess = false;
    DateTime blackFridayStartTime;
    DateTime blackFridayEndTime;
};
