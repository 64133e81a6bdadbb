/*
 * Starts purchases and delivers what was paid for. TryMakePurchase works on a copy of the listed
 * product, GetPayLoadData writes an order's contents as JSON, and ParsePayLoadData rebuilds a
 * product from that text, so delivery follows the order and not the shop's present listing.
 * GiveBillingWithPayload_Email falls back to the listed product when the payload cannot be read,
 * and GiveBilling_Mail uses the listing from the start. Both end in postProcessPurchase, where
 * PurchaseDelivery hands out the goods.
 */
#include "game/economy/purchase/Billing.h"

#include "game/backend/config/RemoteConfigSystem.h"
#include "game/core/data/BundleItem.h"
#include "game/core/data/GiftReward.h"
#include "game/core/debug/DebugSetting.h"
#include "game/core/patterns/Singleton.h"
#include "game/core/time/TimerSystem.h"
#include "game/economy/catalog/PlayerUtils.h"
#include "game/economy/catalog/PremiumCurrencyPackDefinition.h"
#include "game/economy/purchase/BillingDataBase.h"
#include "game/economy/purchase/PurchaseDelivery.h"
#include "game/economy/rewards/RewardPackItem.h"
#include "game/persistence/service/SaveSet.h"
#include "game/services/analytics/ZoAnalyticsHelper.h"
#include "game/ui/helpers/UIGlobal.h"
#include "game/ui/text/GuiManager.h"

namespace {

using Product = Shared<PremiumCurrencyPackDefinition>;

// The keys and the numeric values of both enums become part of the order's text. Renumbering an
// enum would change what an order written earlier means when BundleItemFromJson reads it.
Json BundleItemToJson(const BundleItem& item) {
    return Json::Object({{"BundleItemID", item.BundleItemID},
                         {"Type", item.Type},
                         {"Amount", item.Amount},
                         {"RewardTarget", item.RewardTarget}});
}

BundleItem BundleItemFromJson(const Json& json) {
    return {json["BundleItemID"].ToString(), static_cast<BundleItemType>(json["Type"].AsInt()), json["Amount"].AsInt(),
            static_cast<RewardTargetType>(json["RewardTarget"].AsInt())};
}

// Replaces the contents of the listed copy with those of the order. The lists are cleared first,
// so gifts that the shop offers now do not slip into an older order. Just one list is filled, in
// the order that GetPayLoadData uses: "item", then "gift", then "pack".
void ReadContents(const Json& payload, PremiumCurrencyPackDefinition& product) {
    product.NumberOfGems = payload["gems"].AsInt();
    product.isDoubleReward = payload["double"].AsBool();
    product.BundleItems = Lists::Select(payload["item"].Items(), BundleItemFromJson);
    product.GiftRewards.clear();
    product.RewardPackList.clear();
    if (payload.Has("item"))
        return;
    product.GiftRewards = Lists::Select(payload["gift"].Items(), [](const Json& gift) {
        return GiftReward{gift["name"].ToString(), gift["num"].AsInt()};
    });
    if (!payload.Has("gift"))
        product.RewardPackList = RewardPackItem::StringToList(payload["pack"].ToString());
}

void TracePayload(int step, const std::string& payload) {
    Log::Info(Concat("enter Billing.OnPaymentWithPayloadSuccess step ", step, " ", payload));
}

} // namespace

Ref<Billing> Billing::Instance() {
    return &WorldInstance<Billing>();
}

void Billing::TryMakePurchase(const Product& premiumPack, SuccessCallback finishCB) {
    if (!premiumPack)
        return;
    const Ref<Billing> billing = Instance();
    // Has to run before blackFridayDouble() is asked below, since it supplies the window that the
    // answer depends on.
    billing->TryRequestBlackFridayDoubleConfig();

    // The promotion doubles this purchase only, so the flag goes into the payload and not onto the listed product.
    const auto order = MakeShared<PremiumCurrencyPackDefinition>(*premiumPack);
    order->isDoubleReward |= billing->blackFridayDouble();
    // The callback takes finishCB by value, as the purchase may finish after this method has
    // returned. Listeners of OnPurchased hear of it before the caller does.
    billing->MakePurchase(order, [finishCB](const Shared<BillingDataBase>& delivered) {
        OnPurchased.Raise();
        finishCB(delivered.As<PremiumCurrencyPackDefinition>());
    });
    // MakePurchase was given the copy, so the cost that the copy now carries is brought back to
    // the listed product by hand.
    premiumPack->Cost = order->Cost;
    if (premiumPack->IsUserPack())
        PlayerUtils::SavePremiumCurrencyPackDefinitionPrefs(order, true);
}

// Uses server time, so the device's clock has no say. The start belongs to the window and the end
// does not: at the exact end time nothing is doubled any more.
bool Billing::blackFridayDouble() const {
    const DateTime now = TimerSystem::ServerUtcNow().UtcDateTime();
    return now >= blackFridayStartTime && now < blackFridayEndTime;
}

// Asks until it succeeds once and then keeps that window. After a failure the next purchase tries
// again.
void Billing::TryRequestBlackFridayDoubleConfig() {
    if (requestBlackFridayConfigSuccess)
        return;
    const Json window =
        Json::TryParse(RemoteConfigSystem::GetRemoteConfig_String("black_friday_time")).value_or(Json());
    // Both times are parsed into locals before either field is written, so a config with one bad
    // date leaves the stored window untouched.
    DateTimeOffset start, end;
    if (!UIGlobal::TryToDateTimeOffse(window["black_friday_start_time"].ToString(), start) ||
        !UIGlobal::TryToDateTimeOffse(window["black_friday_end_time"].ToString(), end))
        return;
    blackFridayStartTime = start.UtcDateTime();
    blackFridayEndTime = end.UtcDateTime();
    requestBlackFridayConfigSuccess = true;
}

// Counterpart of ParsePayLoadData: a key changed here must change there and in ReadContents too.
// Without a product or a save ID it logs an error and returns an empty text.
std::string Billing::GetPayLoadData(const Shared<BillingDataBase>& pack) {
    const Product product = pack.As<PremiumCurrencyPackDefinition>();
    if (!product || product->SaveID.empty()) {
        DebugSetting::LogError("[TryGetPayLoadData] premiumPack is null or saveID is empty");
        return "";
    }
    Json payload = Json::Object({{"id", product->SaveID}, {"gems", product->NumberOfGems}, {"cost", product->Cost}});
    // Only the first list that is not empty is written. A product with both bundle items and gifts
    // is recorded with its bundle items alone.
    if (!product->BundleItems.empty())
        payload.Set("item", Lists::Select(product->BundleItems, BundleItemToJson));
    else if (!product->GiftRewards.empty())
        payload.Set("gift", Lists::Select(product->GiftRewards, [](const GiftReward& gift) {
                        return Json::Object({{"name", gift.name}, {"num", gift.num}});
                    }));
    else if (!product->RewardPackList.empty())
        payload.Set("pack", RewardPackItem::ListToString(product->RewardPackList));
    // Carries the doubling as decided at purchase time, so a delivery after the promotion has
    // ended still honours it.
    payload.Set("double", product->isDoubleReward);
    return payload.Dump();
}

bool Billing::ParsePayLoadData(int payID, const std::string& payData, Shared<BillingDataBase>& billingData) {
    // Cleared first, so on false the caller is left with no product and not with an older one.
    billingData = {};
    const std::optional<Json> payload = Json::TryParse(payData);
    if (!payload || !payload->IsObject() || payload->Size() == 0)
        return false;

    // A copy of the listed product, so that an old order neither changes what the shop offers nor leaves it doubled.
    const std::string saveId = (*payload)["id"].ToString();
    const Product listed = PremiumCurrencyPackDefinition::Find(saveId);
    // A product that is no longer listed is rebuilt from the order's ID, pay ID and cost, so the
    // order can still be delivered. The payload's cost is used in this case only.
    const Product product =
        listed ? MakeShared<PremiumCurrencyPackDefinition>(*listed)
               : MakeShared<PremiumCurrencyPackDefinition>(saveId, ToText(payID), (*payload)["cost"].AsFloat());
    ReadContents(*payload, *product);
    billingData = product;
    return true;
}

Shared<BillingDataBase> Billing::FindProduct(int payID) {
    return PremiumCurrencyPackDefinition::GetPackByPayID(payID);
}

void Billing::GiveNormalReward(const Shared<BillingDataBase>& billingData) {
    if (const Product product = billingData.As<PremiumCurrencyPackDefinition>();
        product && !postProcessPurchase(product))
        throw Error("Nothing of " + product->SaveID + " could be delivered");
}

void Billing::GiveBilling_Mail(int billingId) {
    const Product product = PremiumCurrencyPackDefinition::GetPackByPayID(billingId);
    if (!product) {
        ZoAnalyticsHelper::pay_fulfill_fail(billingId, "");
        GuiManager::ErrorMessage(Concat(
            "OnPaymentEventSuccess Could not find purchasable item definition with Vantel billingId: ", billingId));
        return;
    }
    // A price of zero or less means that none is known, and the listed cost stays. The cost is set
    // before delivery starts, so the delivery already sees it.
    if (const float storeCost = SearchPriceInfo(billingId).UsdCost; storeCost > 0)
        product->Cost = storeCost;
    postProcessPurchase(product);
}

void Billing::GiveBillingWithPayload_Email(int billingId, const std::string& payLoadData) {
    // The whole delivery lies inside the try, so a standard exception is logged and reported here
    // and does not reach the caller.
    try {
        Shared<BillingDataBase> product;
        if (ParsePayLoadData(billingId, payLoadData, product)) {
            TracePayload(1, payLoadData);
        } else {
            TracePayload(2, payLoadData);
            product = FindProduct(billingId);
            // The traced steps tell the paths apart: 1 for a readable payload, 2 for an unreadable
            // one, then 3 if the pay ID found a product and 4 if it did not.
            TracePayload(product ? 3 : 4, payLoadData);
        }
        if (product)
            GiveNormalReward(product);
        else
            ZoAnalyticsHelper::pay_fulfill_fail(billingId, payLoadData);
    } catch (const std::exception& e) {
        DebugSetting::LogError(e.what());
        ZoAnalyticsHelper::ia_analysis_action("billerror", {{"payid", ToText(billingId)}, {"loc", "OnPayment"}});
    }
}

bool Billing::postProcessPurchase(const Product& definition) {
    // Declared outside the try, so that it can still be asked what was granted after Run has
    // thrown. A delivery that fails halfway counts as delivered if anything was given.
    PurchaseDelivery delivery(definition);
    try {
        delivery.Run();
    } catch (const std::exception& e) {
        Log::Exception(e, "purchase");
        ZoAnalyticsHelper::ExceptionEventTrack("pay_exception", e, "11111111");
    }
    // The essential files go in the set's save at the end of the step, with every count that the goods raise after
    // this; the order is recorded and consumed only once that save is on disk (`BillingSystemBase`).
    SaveSet::Request(0);
    return delivery.HasGranted();
}
