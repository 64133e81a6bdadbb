/*
 * Plays the part of a phone's store for the game: it answers price questions from a CSV file and
 * keeps orders in a database table. The constructor makes the table, loads the prices and
 * registers the methods that the game calls. A payment goes through Pay, which settles it by the
 * preset outcome or asks on a sheet, then through PlaceOrder, which stores the order before it
 * reports it. ReportOrders repeats the orders still in the table, and Consume deletes one. Answers
 * to payments, queries and consumption go back as posted messages, not as return values.
 */
#include "platform/device/TestStore.h"

#include "base/Format.h"

namespace Platform {
namespace {

// The argument of "query" that asks for the orders of all products.
constexpr int kEveryProduct = -1;

// The game delivers on each of the three success callbacks, so only the one with a purchase token is ever sent.
void ReportOrder(const Database::Row& order) {
    // The fields go out as pay id, order id, token and payload. The payload is last, so a bar
    // inside it shifts none of the others.
    NativeBridge::Post("onPaymentSuccessWithPurchase", Text::Join("|", order));
}

} // namespace

TestStore::TestStore(Database& database, Network& network, Screens& screens, NativeMethods& methods)
    : m_database(database), m_network(network), m_screens(screens) {
    // Orders of an earlier run stay in the table. The unique token lets a consume remove one order
    // at most.
    database.Run("CREATE TABLE IF NOT EXISTS orders (pay_id TEXT, order_id TEXT, token TEXT UNIQUE, payload TEXT)");
    for (const Csv::Record& row : Csv::ParseRecords(Assets::TryRead("remote/prices.csv").value_or(""))) {
        const double dollars = Parse::DoubleOrThrow(row.At("usd"));
        // A price of 1234.5 is shown as "$1,234.50", while "usd" keeps the text as the file has
        // it.
        m_prices.Set(row.At("id"), Json::Object({{"price", Format("${0:N2}", dollars)},
                                                 {"usd", row.At("usd")},
                                                 {"descStr", row.Get("description")}}));
    }

    // The two asynchronous handlers below each keep a copy of this, as they run long after the
    // constructor has returned.
    const auto postPrice = [this](const std::string& payId) {
        NativeBridge::Post("onPaymentData", payId + '|' + PriceData(payId).Dump());
    };
    methods.Add("getPaymentData", [this](const Arguments& args) { return PriceData(args.String(0)).Dump(); });
    methods.Add("getPaymentDatas", [this](const Arguments&) {
        Json all = Json::Object();
        for (const auto& [payId, price] : m_prices.Members())
            all.Set(payId, PriceData(payId));
        return all.Dump();
    });
    methods.Add("getPaymentDataAsyn", [=](const Arguments& args) { postPrice(args.String(0)); });
    methods.Add("getPaymentDatasAsyn", [=](const Arguments& args) {
        // The ids come as the text of a list: "[3, 5]" splits into "3" and "5", and each gets a
        // message of its own.
        std::ranges::for_each(Text::SplitAny(args.String(0), "[], ", Text::RemoveEmpty), postPrice);
    });
    // The payload is the last argument, however many there are; a lone argument is the pay id, and
    // the payload is then empty.
    methods.Add("pay", [this](const Arguments& args) {
        Pay(args.String(0), args.Count() > 1 ? args.String(args.Count() - 1) : "");
    });
    // The product to buy is the second argument; the first is not read. The payload arrives
    // URL-encoded here.
    methods.Add("changeSku", [this](const Arguments& args) { Pay(args.String(1), Text::UrlDecode(args.String(2))); });
    methods.Add("query", [this](const Arguments& args) { ReportOrders(args.Int(0)); });
    methods.Add("consumePurchase", [this](const Arguments& args) { Consume(args.String(0)); });
    methods.AddConstant("isPaymentValid", true);
    methods.AddConstant("isSubscriptionActive", false);
}

// A store lists its products in the language of the device at the time it is asked.
Json TestStore::PriceData(const std::string& payId) const {
    // An unknown product gives an empty object, not an error.
    if (!m_prices.Has(payId))
        return Json::Object();
    Json price = m_prices[payId];
    price.Set("title", Said("Sdk/Store/" + payId, ""));
    return price;
}

void TestStore::Pay(const std::string& payId, const std::string& payload) {
    // Ids and payload are copied, since a button may be pressed after Pay has returned. `outcome`
    // is read through `this` only when the purchase runs, so a change made while the sheet is open
    // still counts.
    const auto buy = [=, this] { PlaceOrder(payId, payload, outcome == PaymentOutcome::Unheard); };
    const auto cancel = [=] { NativeBridge::Post("onPaymentCanceled", payId); };
    switch (outcome) {
    case PaymentOutcome::Buy:
    case PaymentOutcome::Unheard: return buy();
    case PaymentOutcome::Cancel: return cancel();
    case PaymentOutcome::Fail: return NativeBridge::Post("onPaymentFail", payId);
    case PaymentOutcome::Ask: break;
    }
    const Json product = PriceData(payId);
    // Cancel must stay the last choice: the sheet takes the last one for the back key, or when
    // another sheet replaces it. A product without a title shows as "Product " and its id.
    m_screens.ShowSheet(Said("Sdk/TestPurchase_Title", "Test purchase"),
                        Format("{0}  {1}\n\n{2}",
                               product["title"].AsString().empty() ? "Product " + payId : product["title"].AsString(),
                               product["price"],
                               Said("Sdk/TestPurchase_Note", "This is a test purchase. No money is moved.")),
                        {{"SdkBuy", Said("Sdk/Buy", "Buy"), buy}, {"SdkCancel", Said("Sdk/Cancel", "Cancel"), cancel}});
}

void TestStore::PlaceOrder(const std::string& payId, const std::string& payload, bool unheard) {
    // Both callbacks refer to this call's own parameters, so they count on Request running them
    // before it returns.
    const auto place = [&] {
        const Database::Row order = {payId, "TEST." + Text::ToHex(Digest::RandomBytes(8)), Digest::NewGuid(), payload};
        m_database.Run("INSERT INTO orders VALUES (?, ?, ?, ?)", {order.begin(), order.end()});
        // Thrown after the insert, so the order is in the table although the game hears of a
        // failure; a later "query" finds it.
        if (unheard)
            throw Error("the store's answer was lost");
        ReportOrder(order);
    };
    m_network.Request({"pay"}, place, [&](const std::string&) { NativeBridge::Post("onPaymentFail", payId); });
}

void TestStore::ReportOrders(int payId) {
    for (const Database::Row& order :
         m_database.Run("SELECT pay_id, order_id, token, payload FROM orders ORDER BY rowid"))
        if (payId == kEveryProduct || order.front() == ToText(payId))
            ReportOrder(order);
}

void TestStore::Consume(const std::string& token) {
    const auto consume = [&] {
        // The statement returns a row only if it deleted one, so consuming the same token twice
        // ends in "onConsumeError".
        if (!m_database.Find("DELETE FROM orders WHERE token = ? RETURNING token", {token}))
            throw Error("no such order");
        NativeBridge::Post("onConsumeSuccess", token);
    };
    m_network.Request({"consumePurchase"}, consume,
                      [&](const std::string& reason) { NativeBridge::Post("onConsumeError", token + "|1|" + reason); });
}

} // namespace Platform
