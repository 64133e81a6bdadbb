#pragma once

#include "game/backend/config/RemotePack.h"
#include "game/core/data/BundleItem.h"
#include "game/core/data/GiftReward.h"
#include "game/economy/purchase/BillingDataBase.h"
#include "game/economy/rewards/RewardPackItem.h"

class ConfigRow;

// A real-money product: a row of "Catalog_Gems", or a pack that a feature makes at run time. Its save id tells its
// kind.
class PremiumCurrencyPackDefinition : public BillingDataBase {
public:
    using Product = Shared<PremiumCurrencyPackDefinition>;

    explicit PremiumCurrencyPackDefinition(const ConfigRow& row);
    // Not listed in the catalogue.
    PremiumCurrencyPackDefinition(const std::string& saveId, const std::string& vantelId, float price);
    // These list the new product under its save id, in place of an earlier one.
    static Product Create(const std::string& saveId, const std::string& vantelId, std::vector<RewardPackItem> rewards,
                          int gems, float price);
    static Product Create(const std::string& saveId, const std::string& vantelId, std::vector<GiftReward> rewards,
                          int gems, float price);
    static Product Create(const std::string& saveId, const std::string& vantelId, int gems,
                          std::vector<BundleItem> items);
    // The product of a pack that a remote value offers, listed as `Create` lists it; none for none.
    static Product FromRemote(const std::optional<RemotePack>& pack);

    static void LoadDefinitions();
    static bool HasDefinitions() { return !Definitions.empty(); }
    static Product Find(const std::string& saveId);
    static Product GetPackByPayID(int payId);
    static Product GetStarterPackDefinition() { return Find("starter_pack"); }
    static Product GetPremiumLandDefinition(int land = 1);
    static Product GetPremiumLand2Definition() { return GetPremiumLandDefinition(2); }
    static Product GetPremiumLand3Definition() { return GetPremiumLandDefinition(3); }
    static Product GetPremiumLand4Definition() { return GetPremiumLandDefinition(4); }
    static Product GetPremiumLand5Definition() { return GetPremiumLandDefinition(5); }
    static Product GetMonthlyCardDefinition() { return Find("dailypass1"); }
    static Product GetMonthlyCardDefinition4() { return Find("dailypass4"); }
    static Product GetMonthlyCardDefinition5() { return Find("dailypass5"); }
    static Product GetMonthlyCardDefinition6() { return Find("dailypass6"); }
    static Product GetMonthlyCardDefinition7() { return Find("dailypass7"); }
    static Product GetTimedEventOffer() { return Find("event_offer"); }
    // The battle pass's gold pass: "battlepass2" where the catalogue has it, else "battlepass".
    static Product GetBattlePassDefinition() {
        const Product second = Find("battlepass2");
        return second ? second : Find("battlepass");
    }
    static Product GetPremiumBattlePassDefinition() { return Find("premium_battlepass"); }

    // The gift rewards, with the live event's substitutions.
    std::vector<GiftReward> GiftRewards_EventFix() const;
    // The premium shop's section of the product.
    std::string FirstTag() const { return Tags.empty() ? "" : Tags.front(); }
    // 1 to 5, or 0 for any other product.
    int PremiumLandNumber() const;

    bool IsSubscription() const { return SubscriptionDays > 0; }
    bool IsUserPack() const;
    bool IsStarterPack() const { return SaveID == "starter_pack"; }
    bool IsBabyDragonPack2() const { return SaveID == "baby_dragons_2"; }
    bool IsEventOffer() const { return SaveID == "event_offer"; }
    bool IsLevelPass() const { return SaveID == "level_pass"; }
    bool IsTumlinPowerPass() const { return SaveID == "tumlin_power_pass"; }
    bool IsBattlePassPayID() const { return SaveID == "battlepass" || SaveID == "battlepass2"; }
    bool IsPremiumBattlePassPayID() const { return SaveID == "premium_battlepass"; }
    bool IsEventPremiumPass() const { return SaveID == "event_premium_pass"; }
    bool IsBattlePassLastPayOffer_Normal() const { return SaveID == "battlePassPayOffer_normal"; }
    bool IsBattlePassLastPayOffer_Pay() const { return SaveID == "battlePassPayOffer_pay"; }
    bool IsTumlinsBookNewBookPack() const { return SaveID == "TumlinsBookPack" || SaveID == "GeneralPack_tumlinsBook"; }
    bool IsFindTreasure() const { return SaveID == "pack_minievent"; }
    bool IsTimedBundle() const { return SaveID.starts_with("timedbundlechest_"); }
    bool IsAlarmBonus() const { return SaveID.starts_with("alarm_bonus_"); }
    bool IsTumlinsTowerPremiumPass() const { return SaveID.starts_with("tumlinstower_pass_"); }
    bool IsLeagueEventPremiumPass() const { return SaveID.starts_with("leagueevent_pass"); }
    bool IsDivoBattlePassPremiumPass() const { return SaveID.starts_with("divo_pass"); }
    bool IsNewPassPremiumPass() const { return SaveID.starts_with("newpass"); }
    bool IsVorivTwoPack() const { return SaveID.starts_with("MMT_VorivTwo_Pack"); }
    bool IsReturnedPack() const { return SaveID.starts_with("returned_pack_"); }
    bool IGeneralPackPremiumPass() const { return SaveID.starts_with("GeneralPack"); }
    bool IsAutoChooseShopPay() const { return SaveID.starts_with("market_"); }
    bool IsHomePack() const { return SaveID.starts_with("homepack_"); }
    bool IsInEventPack() const { return SaveID.starts_with("event_pack"); }
    bool IsInTumlinsTowerPack() const { return SaveID.starts_with("towerpack_"); }
    bool IsInLeagueEventPack() const { return SaveID.starts_with("league_event_"); }
    bool IsSuperThreePack() const { return SaveID.starts_with("superthree"); }
    bool IsCycleGift() const { return SaveID.starts_with("CycleGift"); }
    bool IsCycleGiftSpecial() const { return SaveID.starts_with("CycleGiftSpecial"); }
    bool IsInAppMessagePack() const { return SaveID.starts_with("iam_"); }
    bool IsPernamentPack() const { return SaveID.starts_with("lt_card_"); }
    bool IsInAppMessage_PushUIPack() const { return SaveID.starts_with("IAM_PushUIPack_"); }
    bool IsSalesPack() const { return SaveID.starts_with("sales_"); }
    bool IsFogChest() const { return SaveID.starts_with("fogchest_"); }
    bool IsVorivTwoEvent1BP() const { return SaveID.starts_with("voriv2event"); }
    bool IsMysteryBox() const { return SaveID.starts_with("MysteryBox"); }

    std::string VantelID; // The pay id as text.
    int NumberOfGems = 0; // For a monthly or lifetime card, the gems of each day.
    int SubscriptionDays = 0;
    std::vector<BundleItem> BundleItems;
    std::vector<GiftReward> GiftRewards;
    std::vector<RewardPackItem> RewardPackList;
    std::vector<std::string> Tags;
    std::string IconPrefab; // Templates, separated by ",".
    std::string SizzleTextLocKey;
    std::string DebugAnalyticsStoreItemName;
    bool LimitToOneTimeOneDay = false;
    bool isDoubleReward = false;

    static inline std::vector<Product> Definitions;
    // The reward that stands for a gift's reward while the live event swaps it, as the live event answers from the
    // start of the program; unanswered, the reward stands as it is.
    static inline std::function<std::string(const std::string& reward)> EventRewardFor;
    static inline OrderedMap<std::string, Product> DefinitionMap;
    static inline OrderedMap<std::string, std::string> DefinitionPayVantelIDs; // Pay id to save id.
};
