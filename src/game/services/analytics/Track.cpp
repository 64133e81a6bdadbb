/*
 * Turns moments of play into named events with small JSON parameter sets and hands them to an
 * installed callback. The Track methods pick the event, the Glimvane_ methods build its
 * parameters, and SendCurrentEventData asks the analytics switch each time before it calls out. An
 * answer of too many requests sets a shared flag that Glimvane_LoadLevel alone consults; the other
 * events keep going out. Events that meet a missing callback or a closed switch are dropped, not
 * queued.
 */
#include "game/services/analytics/Track.h"

#include "game/services/analytics/InnerMetrics.h"
#include "game/services/analytics/ZoAnalyticsHelper.h"

void VantelCustomEventSender::SendCurrentEventData(const std::string& eventName,
                                                   std::initializer_list<Json::Member> parameters) {
    // The tests run left to right: an empty service must stop the line first, since calling an
    // empty std::function throws, and the JSON object is built only once both tests pass.
    if (service && Track::Enabled() && service(eventName, Json::Object(parameters)) == Result::TooManyRequests)
        TooManyRequestsReached = true;
}

void VantelCustomEventSender::Glimvane_LevelWon_FirstTime(const std::string& levelId) {
    SendCurrentEventData("LevelFirstWin", {{"level_id", levelId}});
}

void VantelCustomEventSender::Glimvane_SpendGems(const std::string& category, int gems) {
    if (gems >= 1)
        SendCurrentEventData("Spend_Gems", {{"category", category}, {"gems", gems}});
}

void VantelCustomEventSender::Glimvane_ItemBoughtForGems(const std::string& itemId) {
    SendCurrentEventData("Premium_Item_Purchase", {{"item_bought", itemId}});
}

void VantelCustomEventSender::Glimvane_LoadLevel(const std::string& levelId, bool success) {
    if (!TooManyRequestsReached)
        SendCurrentEventData("Level_Load", {{"level_id", levelId}, {"result", success ? "success" : "error"}});
}

void VantelCustomEventSender::Glimvane_RatingDialog(const std::string& response) {
    SendCurrentEventData("Rating_Response", {{"response", response}});
}

void VantelCustomEventSender::Glimvane_Rating_PreDialog(const std::string& response) {
    SendCurrentEventData("Rating_PreResponse", {{"response", response}});
}

void VantelCustomEventSender::Glimvane_RatePromptError(const std::string& error) {
    SendCurrentEventData("Rating_Error", {{"error_type", error}});
}

void VantelCustomEventSender::Glimvane_Home_Unfog(const std::string& fogId) {
    SendCurrentEventData("Unfog_Home",
                         {{"fog_id", fogId}, {"dragon_power_have", ZoAnalyticsHelper::AreaDragonPower()}});
}

void VantelCustomEventSender::Glimvane_GemPurchase(int purchaseNumberOfAllTime, int numGemsPurchasedThisTime) {
    SendCurrentEventData("Num_Purchases",
                         {{"purchase_number", purchaseNumberOfAllTime}, {"gems_bought", numGemsPurchasedThisTime}});
}

bool Track::Enabled() {
    // The data is checked first, so the switch is not read while there is none.
    return InnerMetrics::IsDataExist() && InnerMetrics::MetricsOn();
}

void Track::OptInOutChanged(bool optedOut) {
    InnerMetrics::SetMetricsOn(!optedOut);
}

std::string Track::GetDrawnObjDisplayName(const std::string& name, const std::string& chainName, int visibleLevel) {
    const std::string& shown = chainName.empty() ? name : chainName;
    // Name "Egg", chain "Eggs" and level 3 give "Eggs-3"; with an empty chain and level 0 the
    // result is "Egg".
    return visibleLevel > 0 ? Concat(shown, "-", visibleLevel) : shown;
}

void Track::LevelWin_FirstTime(const std::string& levelId) {
    Sender::Glimvane_LevelWon_FirstTime(levelId);
}

void Track::PurchasedStoreOrBuildItem(const std::string& item, int amount, CurrencyID currency) {
    if (currency != CurrencyID::Premium)
        return;
    // An amount of 0 still reports the item: Glimvane_SpendGems drops counts below 1, while
    // Glimvane_ItemBoughtForGems has no such test.
    Sender::Glimvane_SpendGems("Store Purchase", amount);
    Sender::Glimvane_ItemBoughtForGems(item);
}
