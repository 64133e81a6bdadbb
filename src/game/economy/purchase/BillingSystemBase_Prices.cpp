/*
 * Finds the store's prices by pay id, caches them and hands them to callbacks, at once or when the
 * store answers. A callback waits in waitRequestPriceInfoDict until a search sends its id, then in
 * requestPayInfoDict until OnPaymentAsynData brings the answer; an answer without a price moves it
 * back. All the methods share one PriceBook, and answers arrive only after InitSystem has added
 * the listener.
 */
#include "game/economy/purchase/BillingSystemBase.h"

#include "game/core/patterns/Singleton.h"
#include "game/sdk/bridge/ZentaSdk.h"

namespace {

const std::string kUnknownText = "???";

using PriceWaiters = OrderedMap<int, std::vector<BillingSystemBase::PriceCallback>>;

// A pay id stands in at most one of the two maps of waiters.
struct PriceBook {
    std::map<int, BillingPriceInfo> billingPriceDict;
    PriceWaiters waitRequestPriceInfoDict;
    PriceWaiters requestPayInfoDict;
};

PriceBook& Prices() {
    return WorldInstance<PriceBook>();
}

// Nothing when the store has no real price yet.
std::optional<BillingPriceInfo> ReadPrice(int payId, const Json& data) {
    const auto text = [&](const char* key) { return data.Has(key) ? data[key].ToString() : kUnknownText; };
    BillingPriceInfo info{payId, text("title"), text("descStr"), text("price"), data["usd"].AsFloat()};
    if (!data.IsObject() ||
        (data.Has("price") && (info.Price == "0" || info.Price == "$0" || info.Price == kUnknownText)))
        return std::nullopt;
    if (!data.Has("price") && data.Has("usd"))
        info.Price = Concat("US$", info.UsdCost);
    return info;
}

// Stores put the app's name in brackets after a product's title.
std::string WithoutAppName(const std::string& title) {
    // Only the last bracket goes: "Gems (Big) (Game)" becomes "Gems (Big) ". A title whose last
    // bracket opens it stays whole, so the result is not empty.
    for (const auto& [open, close] : {std::pair("(", ")"), std::pair("（", "）")}) {
        if (const size_t at = title.rfind(open); at != std::string::npos && at > 0 && title.ends_with(close))
            return title.substr(0, at);
    }
    return title;
}

void TellPrice(const BillingSystemBase::PriceCallback& callback, const BillingPriceInfo& info) {
    Log::Guard("store price", [&] { callback(info); });
}

} // namespace

void BillingSystemBase::AddToPriceInfoWaitSearchList(int payID, PriceCallback callback, bool searchNow) {
    PriceBook& book = Prices();
    // An id already requested joins that request instead of causing a second one.
    if (const auto cached = book.billingPriceDict.find(payID); cached != book.billingPriceDict.end())
        TellPrice(callback, cached->second);
    else
        (book.requestPayInfoDict.ContainsKey(payID) ? book.requestPayInfoDict : book.waitRequestPriceInfoDict)[payID]
            .push_back(std::move(callback));
    if (searchNow)
        SearchPriceInfoWaitListAsync();
}

void BillingSystemBase::SearchPriceInfoWaitListAsync() {
    // The map is emptied first, so callbacks put back during the loop land in a fresh map, not the
    // one being walked.
    for (const auto& [payID, callbacks] : std::exchange(Prices().waitRequestPriceInfoDict, {})) {
        // Moved before the store is asked, so an answer that comes within the call finds its
        // callbacks.
        Lists::AddRange(Prices().requestPayInfoDict[payID], callbacks);
        ZentaSdk::Instance()->GetPaymentDataAsyn(payID);
    }
}

void BillingSystemBase::SearchPriceInfoAsync_One(const Shared<BillingDataBase>& def, PriceCallback callback) {
    if (def)
        AddToPriceInfoWaitSearchList(def->PayID, std::move(callback), true);
}

void BillingSystemBase::SearchPriceInfoAsync_List(
    const std::vector<std::pair<Shared<BillingDataBase>, PriceCallback>>& list) {
    // Queued without searching, so a product listed twice costs one request.
    for (const auto& [def, callback] : list) {
        if (def)
            AddToPriceInfoWaitSearchList(def->PayID, callback, false);
    }
    SearchPriceInfoWaitListAsync();
}

std::optional<std::string> BillingSystemBase::tryGetPriceText(int payId) {
    const auto cached = Prices().billingPriceDict.find(payId);
    return cached == Prices().billingPriceDict.end() ? std::nullopt : std::optional(cached->second.Price);
}

BillingPriceInfo BillingSystemBase::SearchPriceInfo(int payId) {
    auto& cache = Prices().billingPriceDict;
    if (cache.contains(payId))
        return cache[payId];
    const auto info = ReadPrice(payId, Json::TryParse(ZentaSdk::Instance()->GetPaymentData(payId)).value_or(Json()));
    if (info && info->Price != kUnknownText)
        cache[payId] = *info;
    // The zero UsdCost makes MakePurchase keep the pack's own cost.
    return info.value_or(BillingPriceInfo{payId, "", "", "", 0});
}

void BillingSystemBase::ShowPrice(Ref<Label> label, int payID) {
    // Set first, because a cached price is written within the next call.
    label->SetText(kUnknownText);
    AddToPriceInfoWaitSearchList(payID,
                                 Bind(label, [label](const BillingPriceInfo& info) { label->SetText(info.Price); }));
}

void BillingSystemBase::OnPaymentAsynData(const std::string& jsonPayInfo) {
    // Splits at the first bar only, so the JSON after it may hold bars.
    const size_t bar = jsonPayInfo.find('|');
    const std::optional<int> payId = Parse::Int(jsonPayInfo.substr(0, bar));
    if (bar == std::string::npos || !payId)
        return;

    PriceBook& book = Prices();
    const auto callbacks = book.requestPayInfoDict.Get(*payId);
    // Removed before the outcome is known, so that putting the callbacks back leaves the id in one
    // map only.
    book.requestPayInfoDict.Remove(*payId);
    const Json data = Json::TryParse(jsonPayInfo.substr(bar + 1)).value_or(Json());
    auto info = data.Size() > 0 ? ReadPrice(*payId, data) : std::nullopt;
    if (!info || info->Price == kUnknownText) {
        // They go on waiting, and the next request asks the store again.
        if (!callbacks.empty())
            Lists::AddRange(book.waitRequestPriceInfoDict[*payId], callbacks);
        return;
    }
    info->Title = WithoutAppName(info->Title);
    // Cached before the callbacks run, so one that asks for this price again is answered at once.
    book.billingPriceDict[*payId] = *info;
    for (const PriceCallback& callback : callbacks)
        TellPrice(callback, *info);
}
