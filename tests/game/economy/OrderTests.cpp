/*
 * Buys through a test store against the desktop payment sdk and checks what is granted, and how
 * often. A case steers the sdk's next answers, buys or asks for open orders, then runs the engine
 * so that the answers reach the store. The list of granted goods lives in the store object while
 * the ledger lives in the save, so a second store built in the same case stands for the game after
 * a restart.
 */
#include "game/economy/purchase/BillingDataBase.h"
#include "game/economy/purchase/BillingSystemBase.h"
#include "game/economy/purchase/PurchaseDelivery.h"
#include "game/persistence/stores/SaveUtils.h"
#include "game/persistence/stores/StoreGate.h"
#include "game/sdk/listener/ZentaSdkListener.h"
#include "platform/DesktopSdk.h"
#include "support/SdkFixture.h"

#include <gmock/gmock.h>

namespace {

class CountingStore : public BillingSystemBase {
public:
    CountingStore() { InitSystem(); }

    void GiveNormalReward(const Shared<BillingDataBase>& product) override {
        // The flag is cleared before the throw, so the next attempt at the same order goes
        // through.
        if (std::exchange(failsOnce, false))
            throw Error("no room");
        delivered.push_back(product->SaveID);
    }

    std::vector<std::string> delivered;
    bool failsOnce = false;

protected:
    Shared<BillingDataBase> FindProduct(int payID) override {
        // The name marks a product found again by its pay id, so a case can tell it from one read
        // out of the payload.
        return MakeShared<BillingDataBase>("by_pay_id", payID, 1);
    }
};

class Orders : public testing::Test {
protected:
    void Buy(CountingStore& store, const std::string& saveId = "gems") {
        sdk->Steer({"payment", "buy"});
        store.MakePurchase(MakeShared<BillingDataBase>(saveId, 11, 1.99f));
        Engine::Run(2);
    }

    static void AskForOpenOrders(CountingStore& store) {
        store.QueryOrder();
        Engine::Run(2);
    }

    std::shared_ptr<Platform::DesktopSdk> sdk = StartSdk();
};

using testing::ElementsAre;
using testing::IsEmpty;

} // namespace

TEST_F(Orders, AnOrderThatTheStoreReportsAgainIsDeliveredOnceEvenAfterARestart) {
    {
        CountingStore store;
        // Two refusals, one for the consume after the purchase and one for the consume after the
        // first query, so the order is still open when the second store asks.
        sdk->Steer({"fail", "consumePurchase"});
        sdk->Steer({"fail", "consumePurchase"});
        Buy(store);
        AskForOpenOrders(store);
        EXPECT_THAT(store.delivered, ElementsAre("gems"));
    }
    CountingStore restarted;
    AskForOpenOrders(restarted);
    EXPECT_THAT(restarted.delivered, IsEmpty());
}

// A kill after the goods were saved but before the ledger was written leaves the order open at the store.
TEST_F(Orders, AnOrderWhoseLedgerWasLostIsDeliveredOnce) {
    {
        CountingStore store;
        sdk->Steer({"fail", "consumePurchase"});
        Buy(store);
        EXPECT_THAT(store.delivered, ElementsAre("gems"));
    }
    {
        const StoreGate::Unwatched fault("the ledger as a fault left it");
        SaveUtils::DeleteKey("billings_purchase_token");
    }
    CountingStore restarted;
    AskForOpenOrders(restarted);
    EXPECT_THAT(restarted.delivered, IsEmpty());
}

TEST_F(Orders, AFailedGrantLeavesTheOrderOpen) {
    CountingStore store;
    store.failsOnce = true;
    Buy(store);
    EXPECT_THAT(store.delivered, IsEmpty());
    AskForOpenOrders(store);
    // The first query delivers what the failed grant left; the second must add nothing, as the
    // list has to hold exactly one entry.
    AskForOpenOrders(store);
    EXPECT_THAT(store.delivered, ElementsAre("gems"));
}

TEST_F(Orders, APayloadWithBarsOrWithoutSenseIsStillDelivered) {
    CountingStore store;
    Buy(store, "a|b");
    Buy(store, "a&b");
    // The name with a bar comes back whole, while the one with an ampersand falls back to the
    // product of its pay id, 11.
    EXPECT_THAT(store.delivered, ElementsAre("a|b", "by_pay_id"));
}

TEST_F(Orders, AnUnreadableLedgerIsKeptAside) {
    const std::string key = "billings_purchase_token";
    {
        const StoreGate::Unwatched fault("the ledger as a fault left it");
        SaveUtils::SetString(key, "{broken");
    }
    CountingStore store;
    Buy(store);
    EXPECT_EQ(SaveUtils::GetString(key + "_unreadable"), "{broken");
    // The new ledger starts empty and holds just the order bought here.
    EXPECT_EQ(Json::Parse(SaveUtils::GetString(key)).Size(), 1);
}

TEST_F(Orders, APriceThatTheStoreDidNotKnowIsAskedForAgain) {
    CountingStore store;
    std::vector<std::string> told;
    const auto ask = [&] {
        CountingStore::AddToPriceInfoWaitSearchList(11,
                                                    [&](const BillingPriceInfo& info) { told.push_back(info.Price); });
    };
    ask();
    ZentaSdkListener::OnPaymentData.Raise(R"(11|{"price":"$0"})");
    EXPECT_THAT(told, IsEmpty());
    ask();
    Engine::Run(1);
    // Two entries, because the callback of the first ask was still waiting and is answered along
    // with the second.
    EXPECT_THAT(told, ElementsAre("$1.99", "$1.99"));
}

// A product of a feature above the economy is delivered only by the hand that its feature gives as the program starts.
TEST(PurchaseHandover, EveryProductOfAFeatureAboveTheEconomyHasAHand) {
    // Walks the enum itself, so a newly added product without a hand fails here.
    for (const PurchaseHandover product : EnumValues<PurchaseHandover>())
        EXPECT_TRUE(PurchaseDelivery::HasHand(product)) << EnumName(product);
}
