#pragma once

#include "game/economy/purchase/BillingDataBase.h"

// Takes a purchase from the buy request to a delivered, recorded and consumed order, once for each purchase token.
// It also caches the store's prices. The subclass says what a product gives.
class BillingSystemBase : public Tracked {
public:
    using SuccessCallback = Action<Shared<BillingDataBase>>;
    using PriceCallback = Action<BillingPriceInfo>;
    enum class ConsumeState { None, Success, Fail };

    virtual void InitSystem();
    void MakePurchase(const Shared<BillingDataBase>& payPack, SuccessCallback successCB = {});
    // Delivers the newest held order of the product, if there is one.
    bool CheckPurchase(const std::string& saveID, SuccessCallback successCB);
    // Asks the store to report every unconsumed order again.
    void QueryOrder();
    virtual void RequestCloudConsumePurchaseData();
    // A restore of the cloud's game replaces the player's keys, the ledger of orders among them, with the restored
    // game's, which may be older or hold none. The ledger only grows: what this run holds is written back at once,
    // and the cloud's copy is merged into it as it comes.
    void KeepRecordsThroughRestore();
    // Must throw if, and only if, nothing was granted: the order then stays open at the store.
    virtual void GiveNormalReward(const Shared<BillingDataBase>& billingData) = 0;
    virtual std::string GetPayLoadData(const Shared<BillingDataBase>& pack);
    virtual bool ParsePayLoadData(int payID, const std::string& payData, Shared<BillingDataBase>& billingData);

    // The callback runs at once when the price is known, and otherwise when the store answers.
    static void AddToPriceInfoWaitSearchList(int payID, PriceCallback callback, bool searchNow = true);
    static void SearchPriceInfoWaitListAsync();
    static void SearchPriceInfoAsync_One(const Shared<BillingDataBase>& def, PriceCallback callback);
    static void SearchPriceInfoAsync_List(const std::vector<std::pair<Shared<BillingDataBase>, PriceCallback>>& list);
    static std::optional<std::string> tryGetPriceText(int payId);
    static BillingPriceInfo SearchPriceInfo(int payId);
    // Writes "???" into the label, and the store's price once it is known.
    static void ShowPrice(Ref<Label> label, int payID);

protected:
    virtual void OnPaymentEventFail(int /*billingId*/, const std::string& /*payload*/) {}
    virtual bool IsPurchaseSend() { return true; }
    virtual void LoadConsumePurchaseData();
    virtual void SaveConsumePurchaseData();
    virtual void SendCloudConsumePurchaseData(const std::string& json);
    virtual void OnChangeConsumePurchaseOrder(const std::string& /*purchaseToken*/, const BillingInfo& /*info*/,
                                              ConsumeState /*state*/) {}
    // What to deliver for a paid order whose payload cannot be read.
    virtual Shared<BillingDataBase> FindProduct(int /*payID*/) { return {}; }

private:
    void AddListener();
    void Later(Action<> handler);
    void OnPaymentSuccessWithPurchase(const std::string& data);
    void ConsumeOrder(BillingInfo info);
    bool Deliver(const Shared<BillingDataBase>& product, const std::string& token);
    void Record(const BillingInfo& info, ConsumeState state);
    bool MergeRecords(const std::string& json);
    // Takes the orders of the set's ledger, as the saves are read, and writes the whole ledger to both stores.
    void TakeSetRecords();
    // The ledger's copy in the save set, which asks for a save when it changed.
    void KeepInSet(const std::string& json);
    std::string RecordsText() const;
    void OnConsumeSuccess(const std::string& purchaseToken);
    void OnConsumeError(const std::string& errorData);
    static void OnPaymentAsynData(const std::string& jsonPayInfo);

    bool hasAddListener = false;
    std::map<std::string, SuccessCallback> paySuccessCBDict;
    std::map<std::string, BillingInfo> consumePurchaseOrderDict;
    std::vector<BillingInfo> PaySuccessDataRuntimeCacheList;
};
