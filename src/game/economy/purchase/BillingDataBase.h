#pragma once

#include "game/core/data/RewardPack.h"

// Only a NormalGive product is delivered when no purchase of it is waiting; the others are held for the next buy.
NAMED_ENUM(BillingRewardGiveType, NormalGive = 0, CallBackGive = 1, ConsumeGive = 2);

// A product that is bought with real money.
class BillingDataBase {
public:
    BillingDataBase() = default;
    BillingDataBase(std::string saveID, int payID, float cost,
                    BillingRewardGiveType giveType = BillingRewardGiveType::NormalGive,
                    RewardPackContainer rewards = RewardPackContainer())
        : SaveID(std::move(saveID)), PayID(payID), Cost(cost), GiveType(giveType), Rewards(std::move(rewards)) {}
    virtual ~BillingDataBase() = default;

    bool IsValid() const { return SaveID.find_first_not_of(" \t\r\n") != std::string::npos; }

    std::string SaveID; // The product's identity in the game.
    int PayID = 0;      // The store's product number.
    float Cost = 0;     // US dollars.
    BillingRewardGiveType GiveType = BillingRewardGiveType::NormalGive;
    RewardPackContainer Rewards;
};

// What the store says about a product.
struct BillingPriceInfo {
    std::string VantelID() const { return std::to_string(PayId); }

    int PayId = 0;
    std::string Title;
    std::string Desc;
    std::string Price; // Shown to the player as it is.
    float UsdCost = 0;
};

// One order of the store. Once recorded under its token, it is the proof of delivery.
struct BillingInfo {
    static BillingInfo FromJson(const Json& json);
    Json ToJson() const;

    int payID = 0;
    std::string orderID;
    std::string purchaseToken;
    std::string payload;
    DateTimeOffset purchaseDate;
    DateTimeOffset consumeDate; // Unset until the store has consumed the order.
    int consumeFail = 0;
    Shared<BillingDataBase> payPack; // Only on orders held for a later buy; never stored.
};
