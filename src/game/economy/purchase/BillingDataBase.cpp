/*
 * Turns one store order into its JSON entry in the ledger and back again; payPack stays out in
 * both directions.
 */
#include "game/economy/purchase/BillingDataBase.h"

BillingInfo BillingInfo::FromJson(const Json& json) {
    const auto date = [&](const char* key) {
        // A date that does not parse becomes MinValue, which ToJson and OnConsumeError read as not
        // yet consumed.
        return DateTimeOffset::TryParse(json[key].ToString()).value_or(DateTimeOffset::MinValue());
    };
    return {
        json["payID"].AsInt(), json["orderID"].ToString(), json["purchaseToken"].ToString(), json["payload"].ToString(),
        date("purchaseDate"),  date("consumeDate"),        json["consumeFail"].AsInt(),      {}};
}

Json BillingInfo::ToJson() const {
    Json json = Json::Object({{"payID", payID},
                              {"orderID", orderID},
                              {"purchaseToken", purchaseToken},
                              {"payload", payload},
                              {"purchaseDate", purchaseDate.ToString()}});
    // Written only once set, so an open order's entry has no consumeDate and loads again as
    // unconsumed.
    if (consumeDate != DateTimeOffset::MinValue())
        json.Set("consumeDate", consumeDate.ToString());
    if (consumeFail > 0)
        json.Set("consumeFail", consumeFail);
    return json;
}
