#pragma once

#include "platform/Database.h"
#include "platform/NativeMethods.h"
#include "platform/Network.h"
#include "platform/device/Screens.h"

namespace Platform {

// `Unheard` takes the payment and tells the game that it failed, as a store whose answer is lost on its way: the
// order stays open until the game next asks for its orders.
NAMED_ENUM(PaymentOutcome, Ask, Buy, Unheard, Cancel, Fail);

// A store that moves no money. An order is kept until the game consumes it, and is reported again on request.
class TestStore {
public:
    TestStore(Database& database, Network& network, Screens& screens, NativeMethods& methods);

    PaymentOutcome outcome = PaymentOutcome::Ask;

private:
    Json PriceData(const std::string& payId) const;
    void Pay(const std::string& payId, const std::string& payload);
    void PlaceOrder(const std::string& payId, const std::string& payload, bool unheard);
    void ReportOrders(int payId);
    void Consume(const std::string& token);

    Database& m_database;
    Network& m_network;
    Screens& m_screens;
    // By pay id.
    Json m_prices = Json::Object();
};

} // namespace Platform
