#pragma once

#include "game/core/data/GiftReward.h"
#include "game/ui/framework/UIEnums.h"

class DrawnObject;
class PremiumCurrencyPackDefinition;
struct BundleItem;

// Delivers one paid product: what its kind gives, and then what every purchase does.
class PurchaseDelivery {
public:
    explicit PurchaseDelivery(const Shared<PremiumCurrencyPackDefinition>& product);
    void Run();
    // Whether the player has received anything, also when Run has failed half way.
    bool HasGranted() const { return m_granted; }
    // Raised with the product's save id as its goods are given, inside the grant that saves them: a feature that
    // marks what was bought marks it here, so that the mark is saved with the goods, whoever asked for the order.
    static inline Event<const std::string&> OnDelivering;

private:
    void RecordInShop();
    void DeliverByKind();
    bool DeliverPass();
    bool DeliverThroughFeature();
    void DeliverSubscription();
    void DeliverChestKey();
    void DeliverPremiumBattlePass();
    void DeliverEventPack();
    void DeliverDefault();
    // What the feature that owns the product answered: whether it delivered, or recorded, the purchase.
    void Delivered(bool delivered);
    void CountPurchase();

    void CreditGems();
    void DropBonusItemsFromGemPack();
    void GrantBattlePassLastCard();
    void DropBounsItemsFromEventPack();
    // Here when the player is in the right area; otherwise kept for it.
    void DropObjects(const BundleItem& item, bool forEvent);
    void ShowRewards(int gems, const std::vector<GiftReward>& rewards,
                     UIShowLayer layer = UIShowLayer::PopupNear) const;
    void ReportActivity(const std::string& label, const std::string& catalog) const;
    void ia_point_premiumpack() const;
    std::vector<GiftReward> Multiplied(std::vector<GiftReward> rewards) const;
    std::vector<GiftReward> BundleRewards() const;

    Shared<PremiumCurrencyPackDefinition> m_product;
    int m_multiplier;
    bool m_granted = false;
    bool m_declined = false;
    Ref<DrawnObject> m_lastDropped;
};
