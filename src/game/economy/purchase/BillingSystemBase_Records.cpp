#include "game/economy/purchase/BillingSystemBase.h"

#include "game/backend/account/FirebaseSystem.h"
#include "game/persistence/service/CampKeys.h"
#include "game/persistence/service/SaveSet.h"
#include "game/persistence/stores/SaveUtils.h"
#include "game/persistence/stores/StoreGate.h"

namespace {

constexpr const char* kLedgerKey = "billings_purchase_token";
constexpr const char* kUnreadableLedgerKey = "billings_purchase_token_unreadable";
constexpr const char* kLedgerCollection = "billings";
// The ledger tells which of the store's orders were delivered and consumed; the set answers for it by the marks of the
// orders that it holds (a start that finds a mark with no entry records the order), so it is the set's own record.
constexpr const char* kLedgerReason = "the ledger of the store's orders, which the orders' marks in the set answer for";
// The same ledger in the save set, so that it outlives the loss of the key/value store's file, and the key/value
// store's outlives an older save set put back: a start takes every order that either holds.
constexpr const char* kSetLedgerKey = "ordersLedger";

} // namespace

bool BillingSystemBase::MergeRecords(const std::string& json) {
    if (json.empty())
        return true;
    const std::optional<Json> records = Json::TryParse(json);
    if (!records || !records->IsObject())
        return false;
    for (const auto& [token, record] : records->Members())
        consumePurchaseOrderDict.try_emplace(token, BillingInfo::FromJson(record));
    return true;
}

std::string BillingSystemBase::RecordsText() const {
    Json records = Json::Object();
    for (const auto& [token, info] : consumePurchaseOrderDict)
        records.Set(token, info.ToJson());
    return records.Dump();
}

void BillingSystemBase::LoadConsumePurchaseData() {
    {
        // The next save overwrites the key, and support may still be able to read what it held.
        const StoreGate::BySet bySet(kLedgerReason);
        if (const std::string stored = SaveUtils::GetString(kLedgerKey); !MergeRecords(stored))
            SaveUtils::SetString(kUnreadableLedgerKey, stored);
    }
    // The set's ledger is read with the set, at the start and whenever the saves are read again.
    CampKeys::OnReload.Remove(this, &BillingSystemBase::TakeSetRecords);
    CampKeys::OnReload.Add(this, &BillingSystemBase::TakeSetRecords);
}

void BillingSystemBase::TakeSetRecords() {
    // A ledger of the set that cannot be read is written again from the rest; the key/value store keeps its own.
    if (!MergeRecords(CampKeys::GetString(kSetLedgerKey)))
        LogUtils::LogErrorToSDK("The saves' ledger of the store's orders cannot be read; it is written again");
    const std::string json = RecordsText();
    {
        const StoreGate::BySet bySet(kLedgerReason);
        if (!consumePurchaseOrderDict.empty() && SaveUtils::GetString(kLedgerKey) != json)
            SaveUtils::SetString(kLedgerKey, json);
    }
    KeepInSet(json);
}

void BillingSystemBase::KeepInSet(const std::string& json) {
    if (consumePurchaseOrderDict.empty() || CampKeys::GetString(kSetLedgerKey) == json)
        return;
    CampKeys::SetString(kSetLedgerKey, json);
    SaveSet::Request();
}

void BillingSystemBase::SaveConsumePurchaseData() {
    const std::string json = RecordsText();
    KeepInSet(json);
    const StoreGate::BySet bySet(kLedgerReason);
    SaveUtils::SetString(kLedgerKey, json);
    SendCloudConsumePurchaseData(json);
}

void BillingSystemBase::SendCloudConsumePurchaseData(const std::string& json) {
    const auto sendAgain = [json] {
        const StoreGate::BySet bySet(kLedgerReason);
        FirebaseSystem::Instance()->SetFirestoreAsync(kLedgerCollection, json);
    };
    FirebaseSystem::Instance()->SetFirestoreAsync(kLedgerCollection, json, {}, sendAgain);
}

void BillingSystemBase::RequestCloudConsumePurchaseData() {
    const FirebaseSystem::TextCallback merge = Bind(this, [this](const std::string& json) {
        LoadConsumePurchaseData();
        MergeRecords(json);
        const StoreGate::BySet bySet(kLedgerReason);
        SaveUtils::SetString(kLedgerKey, RecordsText());
    });
    const auto readAgain = [merge](const std::string&) {
        FirebaseSystem::Instance()->ReadFirestoreAsync(kLedgerCollection, merge);
    };
    FirebaseSystem::Instance()->ReadFirestoreAsync(kLedgerCollection, merge, readAgain);
}

void BillingSystemBase::KeepRecordsThroughRestore() {
    {
        const StoreGate::BySet bySet(kLedgerReason);
        SaveUtils::SetString(kLedgerKey, RecordsText());
    }
    KeepInSet(RecordsText());
    RequestCloudConsumePurchaseData();
}

void BillingSystemBase::Record(const BillingInfo& info, ConsumeState state) {
    consumePurchaseOrderDict[info.purchaseToken] = info;
    SaveConsumePurchaseData();
    OnChangeConsumePurchaseOrder(info.purchaseToken, info, state);
}

void BillingSystemBase::OnConsumeSuccess(const std::string& purchaseToken) {
    BillingInfo info = consumePurchaseOrderDict[purchaseToken];
    info.purchaseToken = purchaseToken;
    info.consumeDate = DateTimeOffset::UtcNow();
    Record(info, ConsumeState::Success);
}

void BillingSystemBase::OnConsumeError(const std::string& errorData) {
    const auto fields = Text::Split(errorData, '|');
    if (fields.size() != 3)
        return;
    const bool known = consumePurchaseOrderDict.contains(fields[0]);
    BillingInfo info = consumePurchaseOrderDict[fields[0]];
    // A delivered order is consumed again when the store next reports it.
    if (known && info.consumeDate == DateTimeOffset::MinValue())
        return;
    info.purchaseToken = fields[0];
    ++info.consumeFail;
    Record(info, ConsumeState::Fail);
}
