#include "game/economy/purchase/BillingSystemBase.h"

#include "game/core/data/RewardPack.h"
#include "game/core/logging/LogUtils.h"
#include "game/core/patterns/Listener.h"
#include "game/persistence/service/SaveSet.h"
#include "game/sdk/bridge/SdkEnums.h"
#include "game/sdk/bridge/ZentaSdk.h"
#include "game/sdk/listener/ZentaSdkListener.h"

namespace {

std::string GrantOfOrder(const std::string& token) {
    return "order_" + token;
}

// Pay id, order id, purchase token and payload. The payload may hold further bars.
std::optional<BillingInfo> ParsePurchaseAnswer(const std::string& data) {
    const auto fields = Text::Split(data, '|');
    if (fields.size() < 4) {
        LogUtils::LogErrorToSDK(Concat("[OnPaymentSuccessWithPurchase] length != 4, fields:", fields.size()));
        return std::nullopt;
    }
    const std::optional<int> payID = Parse::Int(fields[0]);
    if (!payID) {
        LogUtils::LogErrorToSDK("[OnPaymentSuccessWithPurchase] error payID:" + fields[0]);
        return std::nullopt;
    }
    BillingInfo info;
    info.payID = *payID;
    info.orderID = fields[1];
    info.purchaseToken = fields[2];
    info.payload = Text::Join("|", {fields.begin() + 3, fields.end()});
    return info;
}

template <class Work>
bool TryOrderStep(const char* failure, Work work) {
    try {
        work();
        return true;
    } catch (const std::exception& e) {
        LogUtils::LogErrorToSDK(failure, e);
        return false;
    }
}

} // namespace

void BillingSystemBase::InitSystem() {
    LoadConsumePurchaseData();
    AddListener();
}

void BillingSystemBase::Later(Action<> handler) {
    constexpr float kAnswerDelaySeconds = 0.1f;
    Routines::After(kAnswerDelaySeconds, Bind(this, std::move(handler)));
}

void BillingSystemBase::AddListener() {
    if (std::exchange(hasAddListener, true))
        return;
    using Listener = ZentaSdkListener;
    // The store's word that a payment went through names a product and a payload, no order: it delivers nothing by
    // itself, and asks the store for its open orders, which come with their tokens and are delivered once each,
    // through the ledger and their marks in the set.
    Listener::OnPaymentEvent.Add(this, [this](PaymentResult result, int billingId) {
        Later([=, this] { result == PaymentResult::Success ? QueryOrder() : OnPaymentEventFail(billingId, ""); });
    });
    Listener::OnPaymentWithPayloadEvent.Add(this, [this](PaymentResult result, int, const std::string&) {
        if (result == PaymentResult::Success)
            Later([this] { QueryOrder(); });
    });
    Listener::OnPaymentSuccessWithPurchase.Add(
        this, [this](const std::string& data) { Later([=, this] { OnPaymentSuccessWithPurchase(data); }); });
    Listener::OnConsumeSuccess.Add(this,
                                   [this](const std::string& token) { Later([=, this] { OnConsumeSuccess(token); }); });
    Listener::OnConsumeError.Add(this,
                                 [this](const std::string& error) { Later([=, this] { OnConsumeError(error); }); });
    for (const std::string& early : std::exchange(Listener::OnPaymentSuccessWithPurchaseDelayQueue, {}))
        OnPaymentSuccessWithPurchase(early);
    Listener::OnPaymentData.Add(&BillingSystemBase::OnPaymentAsynData);
}

void BillingSystemBase::MakePurchase(const Shared<BillingDataBase>& payPack, SuccessCallback successCB) {
    if (!payPack || !payPack->IsValid())
        return;
    if (const float storeCost = SearchPriceInfo(payPack->PayID).UsdCost; storeCost > 0)
        payPack->Cost = storeCost;
    if (CheckPurchase(payPack->SaveID, successCB))
        return;
    paySuccessCBDict[payPack->SaveID] = std::move(successCB);
    ZentaSdk::Instance()->PayWithPayload2(payPack->PayID, payPack->SaveID, GetPayLoadData(payPack));
}

bool BillingSystemBase::CheckPurchase(const std::string& saveID, SuccessCallback successCB) {
    auto& held = PaySuccessDataRuntimeCacheList;
    const auto newest = std::find_if(held.rbegin(), held.rend(),
                                     [&](const BillingInfo& info) { return info.payPack->SaveID == saveID; });
    if (newest == held.rend())
        return false;
    const BillingInfo order = *newest;
    held.erase(std::next(newest).base());
    paySuccessCBDict.try_emplace(saveID, std::move(successCB));
    ConsumeOrder(order);
    return true;
}

void BillingSystemBase::QueryOrder() {
    ZentaSdk::Instance()->HasPaid(-1);
}

void BillingSystemBase::OnPaymentSuccessWithPurchase(const std::string& data) {
    if (data.empty() || data == "{}") {
        LogUtils::LogErrorToSDK("[OnPaymentSuccessWithPurchase] data is null");
    } else if (!IsPurchaseSend()) {
        ZentaSdkListener::OnPaymentSuccessWithPurchaseDelayQueue.push_back(data);
        Log::Warning("[OnPaymentSuccessWithPurchase warning]IsPurchaseSend false!");
    } else if (const auto info = ParsePurchaseAnswer(data)) {
        TryOrderStep("[ConsumeOrder] error!", [&] { ConsumeOrder(*info); });
    }
}

void BillingSystemBase::ConsumeOrder(BillingInfo info) {
    const std::string token = info.purchaseToken;
    // Delivered before its record in the ledger (before a kill, or earlier in this frame, the store reporting it
    // again): the set holds its mark, and the ledger records it once a save that holds the mark is on disk.
    if (!token.empty() && !consumePurchaseOrderDict.contains(token) && SaveSet::WasGranted(GrantOfOrder(token))) {
        SaveSet::AfterGrantSaved(GrantOfOrder(token), Bind(this, [this, info] {
                                     TryOrderStep("[ConsumeOrder] SaveConsume error!",
                                                  [&] { Record(info, ConsumeState::None); });
                                 }));
    } else if (token.empty() || !consumePurchaseOrderDict.contains(token)) {
        Shared<BillingDataBase> product;
        if (!ParsePayLoadData(info.payID, info.payload, product))
            product = FindProduct(info.payID);
        if (!product) {
            LogUtils::LogErrorToSDK(
                Format("[ConsumeOrder] ParsePayLoadData error! payID:{0}; payload:{1}", info.payID, info.payload));
            return;
        }
        if (product->GiveType != BillingRewardGiveType::NormalGive && !paySuccessCBDict.contains(product->SaveID)) {
            info.payPack = product;
            PaySuccessDataRuntimeCacheList.push_back(info);
            return;
        }
        if (!Deliver(product, token) || token.empty())
            return;
        info.purchaseDate = DateTimeOffset::UtcNow();
        // The goods are written behind play: the ledger and the store hear of the order once a save that holds them
        // is on disk, so that a kill before that asks for the order again at the next start, which delivers it then.
        const auto record = [this, info] {
            TryOrderStep("[ConsumeOrder] SaveConsume error!", [&] { Record(info, ConsumeState::None); });
        };
        SaveSet::AfterGrantSaved(GrantOfOrder(token), Bind(this, record));
    }
    SaveSet::AfterGrantSaved(GrantOfOrder(token), Bind(this, [token] {
                                 TryOrderStep("[ConsumeOrder] ConsumePurchase error!",
                                              [&] { ZentaSdk::Instance()->ConsumePurchase(token); });
                             }));
}

bool BillingSystemBase::Deliver(const Shared<BillingDataBase>& product, const std::string& token) {
    constexpr const char* kFailure = "[ConsumeOrder] give rewards error!";
    // What the purchase's caller does once it is paid (a pack marked bought) is part of the grant.
    const auto tellTheCaller = [&] {
        if (auto waiting = paySuccessCBDict.extract(product->SaveID))
            TryOrderStep(kFailure, [&] { waiting.mapped()(product); });
    };
    // The goods, the caller's marks, the order's id and every count that the goods raise later in the step are saved
    // in one save of the set, the step's, so that a kill before the ledger is written cannot deliver the order twice
    // at the next start, nor leave it delivered and its pack for sale again, nor find it delivered and a count short.
    const auto give = [&] {
        if (token.empty())
            GiveNormalReward(product);
        else if (!SaveSet::GrantOnce(GrantOfOrder(token), [&] {
                     GiveNormalReward(product);
                     tellTheCaller();
                     return true;
                 }))
            Log::Info("order " + token + " was delivered before");
    };
    if (!TryOrderStep(kFailure, give))
        return false;
    tellTheCaller();
    return true;
}

std::string BillingSystemBase::GetPayLoadData(const Shared<BillingDataBase>& pack) {
    if (!pack || !pack->IsValid())
        return "";
    return Concat(pack->SaveID, "&", pack->PayID, "&", pack->Cost, "&", static_cast<int>(pack->GiveType), "&",
                  pack->Rewards);
}

bool BillingSystemBase::ParsePayLoadData(int payID, const std::string& payData, Shared<BillingDataBase>& billingData) {
    billingData = {};
    const auto fields = Text::Split(payData, '&');
    if (fields.size() != 5)
        return false;
    if (fields[0].empty())
        LogUtils::LogErrorToSDK(Format("[ParsePayLoadData] saveID error! payID:{0},payload:{1}", payID, payData));
    if (Parse::Int(fields[1]) != payID)
        LogUtils::LogErrorToSDK(Format("[ParsePayLoadData] payID error! payID:{0},payload:{1}", payID, payData));
    const auto giveType = static_cast<BillingRewardGiveType>(Parse::Int(fields[3]).value_or(0));
    billingData = MakeShared<BillingDataBase>(fields[0], payID, Parse::Float(fields[2]).value_or(0), giveType,
                                              RewardPackContainer::ToContainer(fields[4]));
    return true;
}
