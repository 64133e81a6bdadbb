/*
 * Reports purchases, offers and passes, and adds the details of the bought pack where there is
 * one. A pack may be absent, and the methods differ in their answer: SendWithPack sends the event
 * without pack fields, while several Buy methods send nothing. Monthly products put a two-digit
 * month into the event name itself, taken either from the UTC calendar or from the battle pass.
 */
#include "game/services/analytics/ZoAnalyticsHelper.h"

#include "game/core/data/BundleItem.h"
#include "game/core/time/TimeStamp.h"

namespace {

// Pads the month to two digits, so "mc_" in March gives "mc_03". The year is not included, so the
// same name returns a year later, and the change of month follows UTC, not the player's local
// time.
std::string WithUtcMonth(const char* prefix) {
    return prefix + ToText(DateTime::UtcNow().Month(), "D2");
}

// Uses the battle pass's own month, which need not match the calendar month used by WithUtcMonth.
std::string WithPassMonth(const char* prefix) {
    return prefix + ToText(ZoAnalyticsHelper::BattlePassMonth(), "D2");
}

} // namespace

void ZoAnalyticsHelper::SendWithPack(Name event, Fields fields, Pack pack) {
    AnalyticsParams parameters = Collect(fields);
    if (pack) {
        parameters.Set("saveId", pack->SaveID);
        parameters.Set("payId", pack->VantelID);
        parameters.Set("price", ToText(pack->Cost));
    }
    CustomSendEvent(event, parameters);
}

void ZoAnalyticsHelper::pay_fulfill_fail(Value payId, Name payload) {
    SendBare("pay_fulfill_fail", {{"label", payId}, {"payload", payload}});
}

void ZoAnalyticsHelper::SuperThreeDayPack_Pay(Pack pack) {
    Guard("[SuperThreeDayPack_Pay] TrackEvent error!",
          [&] { Send("super3day_pay", {{"label", pack->SaveID}, {"payId", pack->VantelID}, {"price", pack->Cost}}); });
}

void ZoAnalyticsHelper::OfferPack_Pay(Pack pack, Value id) {
    SendWithPack("offers_pay", {{"label", id}}, pack);
}

// The end time is converted to UTC before formatting, so the text does not depend on the device's
// time zone.
void ZoAnalyticsHelper::OfferPack_Expire(Value offerId, const TimeStamp& endTime) {
    Send("offers_expire", {{"label", offerId}, {"time", endTime.ConvertUtcTime().ToString("u")}});
}

void ZoAnalyticsHelper::GiftPack_Pay(Name packName, Pack pack) {
    SendWithPack("giftpack_pay", {{"packName", packName}}, pack);
}

void ZoAnalyticsHelper::SuperThreeBuyItemSuccess(DateTimeOffset endDate, Value payId) {
    Send("superpackthree_buy_item", {{"label", endDate}, {"payid", payId}});
}

void ZoAnalyticsHelper::SuperThreeCollectedFree(DateTimeOffset endDate) {
    Send("superpackthree_collect_free", {{"label", endDate}});
}

void ZoAnalyticsHelper::SendHomepackUserPackageDisplay(Name saveID, Value payID) {
    Send("special_offer_displayed", {{"catalog", saveID}, {"label", payID}});
}

void ZoAnalyticsHelper::SendHomepackUserPackageClick(Name saveID, Value payID) {
    Send("special_offer_clicked", {{"catalog", saveID}, {"label", payID}});
}

void ZoAnalyticsHelper::SendEventMainPanelBuyTimedShop(Value index) {
    Send("q_use_gem", {{"label", index}});
}

void ZoAnalyticsHelper::BuyBattlePassGoldPass() {
    Send(WithPassMonth("bp_"));
}

void ZoAnalyticsHelper::BuyPremiumBattlePassGoldPass() {
    Send(WithPassMonth("bp3_"));
}

void ZoAnalyticsHelper::BuyEventPremiumPass(Value eventId) {
    Send("event_premium_pass", {{"label", eventId}});
}

void ZoAnalyticsHelper::BuyMonthlyCard() {
    Send(WithUtcMonth("mc_"));
}

void ZoAnalyticsHelper::BuyMonthlyCard4() {
    Send(WithUtcMonth("mc4_"));
}

void ZoAnalyticsHelper::BuyMonthlyCard5() {
    Send(WithUtcMonth("mc5_"));
}

void ZoAnalyticsHelper::BuyMonthlyCard6() {
    Send(WithUtcMonth("mc6_"));
}

void ZoAnalyticsHelper::BuyAutoChooseShopPack(Pack pack) {
    if (!pack)
        return;
    AnalyticsParams parameters = Collect({{"label", pack->VantelID}, {"gems", pack->NumberOfGems}});
    // Numbers the bundle items from 1. The counter is raised while the item key is built and
    // reused for the count, so the order of the two Set calls matters: two items give Item_1,
    // Count_1, Item_2 and Count_2. An empty bundle leaves just the label and gems.
    int number = 0;
    for (const BundleItem& item : pack->BundleItems) {
        parameters.Set(Concat("Item_", ++number), item.BundleItemID);
        parameters.Set(Concat("Count_", number), ToText(item.Amount));
    }
    CustomSendEvent("auto_choose_shop", parameters);
}

void ZoAnalyticsHelper::BuyTumlinsBookGiftPack(Pack pack) {
    if (pack)
        Send("book_voriv_pack", {{"label", pack->VantelID}, {"value", pack->Cost}});
}

// The pack's SaveID is the event name, so each SaveID is reported as its own event.
void ZoAnalyticsHelper::BuyGeneralPack(Pack pack) {
    if (pack)
        Send(pack->SaveID, {{"label", pack->VantelID}, {"value", pack->Cost}});
}

void ZoAnalyticsHelper::Track_Event_GoldPass(Name name, Pack pack) {
    Guard("[Track_Event_GoldPass] TrackEvent error!",
          [&] { Send(name, {{"saveId", pack->SaveID}, {"payId", pack->VantelID}, {"cost", pack->Cost}}); });
}

// The index counts from zero and the reported card from one: index 0 goes out as cardIndex 1.
void ZoAnalyticsHelper::Track_Event_CycleGift(bool isCycle3, int index) {
    Send(isCycle3 ? "cyclegift3" : "cyclegift", {{"cardIndex", index + 1}});
}

void ZoAnalyticsHelper::Track_Event_CycleGift_Special(int index) {
    Send("cycle_gift_special", {{"cardIndex", index + 1}});
}

void ZoAnalyticsHelper::Event_CumulativePaymentReceivedReward(Value phase) {
    Send("cumulative_payment_received_reward", {{"phase", phase}});
}

// Fills four of the keys that addItemFields uses, so that a pack can stand where an item would. A
// pack has level "0" and no pack "-1", while item_iid is -1 in both cases because there is no item
// instance.
void ZoAnalyticsHelper::addPackFields(AnalyticsParams& parameters, Pack pack) {
    parameters.Set("item", pack ? Text::Replace(pack->DebugAnalyticsStoreItemName, " ", "") : "");
    parameters.Set("item_level", pack ? "0" : "-1");
    parameters.Set("item_fid", pack ? "PremiumCurrencyPack" : "");
    parameters.Set("item_iid", "-1");
}
