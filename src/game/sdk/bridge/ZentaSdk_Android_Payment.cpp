#include "game/sdk/bridge/ZentaSdk_Android.h"

void ZentaSdk_Android::HasPaid(int billingId) {
    Call("query", {billingId});
}

void ZentaSdk_Android::Pay(int billingId) {
    NoteSdkScreen();
    Call("pay", {billingId});
}

bool ZentaSdk_Android::CheckSubscriptionActive(int billingId) {
    Log::Info(Format(" CheckSubscriptionActive : {0}", billingId));
    return TryCall("isSubscriptionActive", {billingId}).AsBool(false);
}

void ZentaSdk_Android::ChangeSkuWithPayload(int oldBillingID, int newBillingID, const std::string& payloadData) {
    Call("changeSku", {oldBillingID, newBillingID, Text::UrlEncode(payloadData)});
}

void ZentaSdk_Android::PayWithPayload(int billingId, const std::string& payloadData) {
    Call("pay", {billingId, payloadData});
}

void ZentaSdk_Android::PayWithPayload2(int billingId, const std::string& itemId, const std::string& payloadData) {
    Call("pay", {billingId, itemId, payloadData});
}

std::string ZentaSdk_Android::GetPaymentDatas() {
    return Call("getPaymentDatas").AsString("{}");
}

std::string ZentaSdk_Android::GetPaymentData(int billingId) {
    return Call("getPaymentData", {billingId}).AsString("{}");
}

void ZentaSdk_Android::GetPaymentDataAsyn(int billingId) {
    Call("getPaymentDataAsyn", {billingId});
}

void ZentaSdk_Android::GetPaymentDatasAsyn(const std::string& billingIds) {
    Call("getPaymentDatasAsyn", {billingIds});
}

bool ZentaSdk_Android::IsPaymentValid() {
    return Call("isPaymentValid").AsBool();
}

void ZentaSdk_Android::ConsumePurchase(const std::string& purchaseToken) {
    TryCall("consumePurchase", {purchaseToken});
}
