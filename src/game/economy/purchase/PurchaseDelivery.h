#pragma once

#include "game/core/data/GiftReward.h"
#include "game/ui/framework/UIEnums.h"

class DrawnObject;
class PremiumCurrencyPackDefinition;
struct BundleData;
struct BundleItem;

// The products whose goods a feature above the economy hands over itself, through its rules.
NAMED_ENUM(PurchaseHandover, BattlePassLastCardGold, BattlePassLastCardPurple, BattlePass, PremiumBattlePass,
           EventPremiumPass, TowerPremiumPass, LeagueEventPremiumPass, ShipPremiumPass, NewPassPremiumPass, LevelPass,
           TumlinPowerPass, NewYearPass, AlarmBonus, EventOffer, VorivTwoPack, TowerPack, LeagueEventPack, EventPack);

// Delivers one paid product: what its kind gives, and then what every purchase does.
class PurchaseDelivery {
public:
    using Handover = PurchaseHandover;
    using Hand = std::function<void(PurchaseDelivery&)>;
    // A feature gives the hand of each of its products as the program starts. A product may have several hands, which
    // run in the order they were given; a product without one is not delivered.
    static void GiveHand(Handover product, Hand hand);
    static bool HasHand(Handover product);

    explicit PurchaseDelivery(const Shared<PremiumCurrencyPackDefinition>& product);
    void Run();
    // Whether the player has received anything, also when Run has failed half way.
    bool HasGranted() const { return m_granted; }

    // What a hand works with: the product, the mark that the player has received something and the report of the
    // activity.
    const Shared<PremiumCurrencyPackDefinition>& Product() const { return m_product; }
    void Grant() { m_granted = true; }
    void ReportActivity(const std::string& label, const std::string& catalog) const;
    // Raised as a pack of the shop's own has been delivered in the default way: the events count it as shopping.
    static inline Event<> OnShopPackDelivered;
    // Raised with the product's save id as its goods are given, inside the grant that saves them: a feature that
    // marks what was bought marks it here, so that the mark is saved with the goods, whoever asked for the order.
    static inline Event<const std::string&> OnDelivering;
    // Gives what a bought bundle holds, and shows it; nothing for no bundle.
    static void GiveBundleContents(const Shared<BundleData>& bundle);

private:
    void RecordInShop();
    void DeliverByKind();
    bool DeliverPass();
    bool DeliverThroughFeature();
    void DeliverSubscription();
    void DeliverChestKey();
    void DeliverPremiumBattlePass();
    void DeliverEventPack();
    // The timed bundle of baby Tumlins: what its bundle holds.
    void DeliverBundleContents();
    void DeliverDefault();
    void HandOver(Handover product);
    // What the feature that owns the product answered: whether it delivered, or recorded, the purchase.
    void Delivered(bool delivered);
    void CountPurchase();

    void CreditGems();
    void DropBonusItemsFromGemPack();
    void GrantBattlePassLastCard();
    void DropBounsItemsFromEventPack();
    // Here when the player is in the right area; otherwise kept for it.
    void DropObjects(const BundleItem& item, bool forEvent);
    void ia_point_premiumpack() const;
    void ShowRewards(int gems, const std::vector<GiftReward>& rewards,
                     UIShowLayer layer = UIShowLayer::PopupNear) const;
    std::vector<GiftReward> Multiplied(std::vector<GiftReward> rewards) const;
    std::vector<GiftReward> BundleRewards() const;

    Shared<PremiumCurrencyPackDefinition> m_product;
    int m_multiplier;
    bool m_granted = false;
    bool m_declined = false;
    Ref<DrawnObject> m_lastDropped;
};
