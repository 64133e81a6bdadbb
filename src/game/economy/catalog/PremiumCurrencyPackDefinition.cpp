/*
 * Builds real-money products and finds them by save ID, pay ID or land number. Catalogue rows go
 * into the ordered list, the map by save ID and the index by pay ID, whereas products made at run
 * time enter only the map. Lookups by pay ID therefore try the index and then scan the map.
 * Loading clears all three, so run-time products made before it are no longer listed and have to
 * be created again.
 */
#include "game/economy/catalog/PremiumCurrencyPackDefinition.h"

#include "game/core/config/ConfigService.h"
#include "game/core/data/ConfigRow.h"
#include "game/core/wiring/NeededAnswers.h"
#include "game/economy/catalog/CatalogItem.h"
#include "game/economy/offers/OfferPackManager.h"
#include "game/economy/offers/UserLayer.h"
#include "game/economy/rewards/DefinitionUtils.h"
#include "game/economy/rewards/RewardItem.h"

namespace {

using Pack = PremiumCurrencyPackDefinition;

// The product is listed before the Create methods fill in its contents. That works because the map
// and the caller share one object.
Pack::Product ListProduct(const std::string& saveId, const std::string& vantelId, int gems, float price) {
    const auto product = MakeShared<Pack>(saveId, vantelId, price);
    product->NumberOfGems = gems;
    product->LimitToOneTimeOneDay = false;
    Pack::DefinitionMap.Set(saveId, product);
    return product;
}

} // namespace

// The pay ID is kept both as text and as a number, and a text that is no number throws. The daily
// limit starts on here; listed run-time products turn it off, and catalogue rows set it from their
// own column.
Pack::PremiumCurrencyPackDefinition(const std::string& saveId, const std::string& vantelId, float price)
    : BillingDataBase(saveId, Parse::IntOrThrow(vantelId), price),
      VantelID(vantelId),
      DebugAnalyticsStoreItemName(saveId),
      LimitToOneTimeOneDay(true) {}

Pack::PremiumCurrencyPackDefinition(const ConfigRow& row)
    : PremiumCurrencyPackDefinition(row.GetString("Save ID"), row.GetString("Pay ID"), row.GetFloat("Cost")) {
    NumberOfGems = row.GetInt("Gems");
    SubscriptionDays = row.GetInt("Subscription Days");
    BundleItems = BundleItem::ParseList(row.GetString("Bundle Items"));
    for (const auto& gift : DefinitionUtils::StringToRewardItems(row.GetString("Gift Rewards")))
        GiftRewards.push_back({gift->prefabName, gift->num});
    Tags = ZoIAPStoreHelper::ReadTags(row);
    IconPrefab = row.GetString("Icon");
    SizzleTextLocKey = row.GetString("Sizzle Text");
    LimitToOneTimeOneDay = row.GetBool("Once a Day");
}

Pack::Product Pack::Create(const std::string& saveId, const std::string& vantelId, std::vector<RewardPackItem> rewards,
                           int gems, float price) {
    const Product product = ListProduct(saveId, vantelId, gems, price);
    product->RewardPackList = std::move(rewards);
    return product;
}

Pack::Product Pack::Create(const std::string& saveId, const std::string& vantelId, std::vector<GiftReward> rewards,
                           int gems, float price) {
    const Product product = ListProduct(saveId, vantelId, gems, price);
    product->GiftRewards = std::move(rewards);
    return product;
}

// Listed with a price of 0, since this form takes none from the caller.
Pack::Product Pack::Create(const std::string& saveId, const std::string& vantelId, int gems,
                           std::vector<BundleItem> items) {
    const Product product = ListProduct(saveId, vantelId, gems, 0);
    product->BundleItems = std::move(items);
    return product;
}

Pack::Product Pack::FromRemote(const std::optional<RemotePack>& pack) {
    return pack ? Create(pack->saveId, pack->payId, pack->rewards, pack->gems, pack->usd) : nullptr;
}

void Pack::LoadDefinitions() {
    Definitions.clear();
    DefinitionMap.Clear();
    DefinitionPayVantelIDs.Clear();
    for (const ConfigRow& row : ConfigService::GetTable("Catalog_Gems")) {
        const auto product = MakeShared<Pack>(row);
        Definitions.push_back(product);
        DefinitionMap.Set(product->SaveID, product);
        // When several rows share a pay ID, the first keeps it, whereas a repeated save ID in the
        // map goes to the latest row.
        DefinitionPayVantelIDs.TryAdd(product->VantelID, product->SaveID);
    }
}

Pack::Product Pack::Find(const std::string& saveId) {
    return DefinitionMap.Get(saveId);
}

Pack::Product Pack::GetPackByPayID(int payId) {
    if (const Product listed = Find(DefinitionPayVantelIDs.Get(ToText(payId))))
        return listed;
    return Lists::Find(DefinitionMap.Values(), [&](const Product& product) { return product->PayID == payId; });
}

// Pass a land from 1 to 5: products that are no premium land have number 0, so asking for 0 would
// return the first of those. Only catalogue rows are searched.
Pack::Product Pack::GetPremiumLandDefinition(int land) {
    return Lists::Find(Definitions, [&](const Product& product) { return product->PremiumLandNumber() == land; });
}

int Pack::PremiumLandNumber() const {
    for (int land = 1; land <= 5; ++land) {
        // Only the start of the save ID has to match, so "premium_land_3_sale" also counts as land
        // 3.
        if (SaveID.starts_with(Concat("premium_land_", land)))
            return land;
    }
    return 0;
}

bool Pack::IsUserPack() const {
    return UserLayer::IsUserPackName(SaveID);
}

// Works on copies, so the stored rewards keep their names and the swap follows the event at the
// time of each call. Amounts do not change.
std::vector<GiftReward> Pack::GiftRewards_EventFix() const {
    return Lists::Select(GiftRewards, [](const GiftReward& gift) {
        return GiftReward{EventRewardFor ? EventRewardFor(gift.name) : gift.name, gift.num};
    });
}

// The lambda looks at EventRewardFor when it is called, not when it is registered, so the answer
// may be set after this line has run.
AT_START_UP(NeededAnswers::Need("event rewards of shop packs",
                                [] { return PremiumCurrencyPackDefinition::EventRewardFor != nullptr; }));
