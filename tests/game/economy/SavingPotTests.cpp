#include "game/backend/account/FirebaseSystem.h"
#include "game/core/time/TimerSystem.h"
#include "game/economy/catalog/PremiumCurrencyPackDefinition.h"
#include "game/economy/currency/Currencies.h"
#include "game/economy/gifts/SavingPotManager.h"
#include "game/economy/purchase/Billing.h"
#include "game/persistence/stores/MMUtils.h"
#include "support/GameFixture.h"

#include <cmath>

namespace {

// "2026-06-09T10:00:05Z", a date text without spaces for the driver's line.
std::string IsoText(DateTimeOffset time) {
    const DateTime utc = time.UtcDateTime();
    const auto two = [](int number) { return (number < 10 ? "0" : "") + ToText(number); };
    return Concat(utc.Year(), "-", two(utc.Month()), "-", two(utc.Day()), "T", two(utc.Hour()), ":", two(utc.Minute()),
                  ":", two(utc.Second()), "Z");
}

class SavingPot : public GameTest {
protected:
    SavingPot() { Play("skip-tutorial"); }

    // Places the window of a pot whose first window is given in days from now.
    void Configure(double startDays, std::optional<double> endDays, int loopDay) {
        const DateTimeOffset now = TimerSystem::ServerUtcNow();
        Json gems = Json::Object({{"startTime", IsoText(now.AddDays(startDays))},
                                  {"Rate", 10},
                                  {"maxCount", 300},
                                  {"loopDay", loopDay},
                                  {"payID", 267}});
        if (endDays)
            gems.Set("endTime", IsoText(now.AddDays(*endDays)));
        Play("sdk remote SavingPotGift " + Json::Object({{"lv", 0}, {"gems", gems}}).Dump() + "\n wait 1");
        pot->ChickOpenState();
    }

    Ref<SavingPotManager> pot = SavingPotManager::Instance();
};

} // namespace

TEST_F(SavingPot, FindsTheWindowThatHasNotEndedAndOpensOnlyInsideIt) {
    struct Case {
        double start;
        std::optional<double> end;
        int loopDay;
        bool open;
        double daysLeft; // When open.
    };
    const std::vector<Case> cases{
        {-1, 3, 0, true, 3},            // the first window, running
        {-2, std::nullopt, 7, true, 1}, // no end: three days after the start
        {-10, -6, 7, true, 1},          // the second window of a weekly pot
        {-10, -6, 0, false, 0},         // no repeat and the end passed
        {1, 4, 7, false, 0},            // ahead: closed until its start
    };
    for (const Case& entry : cases) {
        Configure(entry.start, entry.end, entry.loopDay);
        EXPECT_EQ(pot->IsOpenSavingPot(), entry.open) << entry.start << " " << entry.loopDay;
        if (entry.open)
            EXPECT_NEAR(pot->GetLeftTime().TotalDays(), entry.daysLeft, 0.01) << entry.start;
    }
    EXPECT_EQ(pot->GetCanBuyValue(), 200);
}

TEST_F(SavingPot, MergesFillItToItsMaximumAndAFiveMergeCountsTwice) {
    Configure(-1, 3, 7);
    pot->Reset();
    pot->MatchActionCB(GameActionTypeID::Match, {});
    EXPECT_FLOAT_EQ(pot->gemsPotValue, 0.1f);
    EXPECT_EQ(pot->GetPotValue(PotType::Gems), 1);
    pot->MatchActionCB(GameActionTypeID::Match, {});
    pot->MatchActionCB(GameActionTypeID::Match5Plus, {});
    EXPECT_FLOAT_EQ(pot->gemsPotValue, 0.3f);
    pot->MatchActionCB(GameActionTypeID::Create, {});
    EXPECT_FLOAT_EQ(pot->gemsPotValue, 0.3f);

    pot->gemsPotValue = 299.95f;
    pot->MatchActionCB(GameActionTypeID::Match, {});
    EXPECT_EQ(pot->gemsPotValue, 300);
    EXPECT_TRUE(pot->autoShowPopup);
    pot->MatchActionCB(GameActionTypeID::Match, {});
    EXPECT_EQ(pot->gemsPotValue, 300);

    pot->CleanPot(PotType::Gems);
    EXPECT_FALSE(pot->IsOpenSavingPot());
    pot->gemsPotValue = 10;
    pot->MatchActionCB(GameActionTypeID::Match, {});
    EXPECT_EQ(pot->gemsPotValue, 10);
    Play("settle");
}

// A fill a hair above a whole gem shows the next gem, and a start that reads the pot back shows it too.
TEST_F(SavingPot, AStartReadsTheFillBackToTheLastDigit) {
    Configure(-1, 3, 7);
    pot->Reset();
    for (const float whole : {1.f, 120.f, 299.f}) {
        const float fill = std::nextafter(whole, 300.f);
        pot->gemsPotValue = fill;
        pot->Save(false);
        pot->gemsPotValue = 0;
        pot->Load(false);
        EXPECT_EQ(pot->gemsPotValue, fill) << whole;
        EXPECT_EQ(pot->GetPotValue(PotType::Gems), int(whole) + 1) << whole;
    }
}

// The cloud copy was asked for before the start-up placed the window and saved; an older copy is the last window's,
// and one of the same moment as the last save was sent after an earlier save of that second, which the pot may have
// risen past since.
TEST_F(SavingPot, ACloudCopyNoNewerThanTheLastSaveIsIgnored) {
    Configure(-1, 3, 7);
    pot->Reset();
    const auto copy = [](DateTimeOffset saved, bool bought, float value) {
        return Json::Object({{"Pot_gemsValue", value},
                             {"Pot_saveTime", saved.ToString()},
                             {"Pot_GemBuy", bought},
                             {"Pot_firstTime", saved.ToString()}})
            .Dump();
    };
    const DateTimeOffset saved = pot->m_lastSaveData;
    pot->ApplyCloudData(copy(saved.AddDays(-3), true, 250));
    EXPECT_FALSE(pot->GemsBuy());
    EXPECT_EQ(pot->gemsPotValue, 0);
    // The last save's moment as the saves hold it, to the second.
    pot->gemsPotValue = 7;
    pot->Save(false);
    pot->Load(false);
    pot->ApplyCloudData(copy(pot->m_lastSaveData, false, 3));
    EXPECT_EQ(pot->gemsPotValue, 7);
    pot->ApplyCloudData(copy(saved.AddSeconds(5), false, 42.5f));
    EXPECT_EQ(pot->gemsPotValue, 42.5f);
    pot->ApplyCloudData("{}");
    EXPECT_EQ(pot->gemsPotValue, 42.5f);
}

// An order that a kill kept from its delivery is delivered at the next start, when the panel that bought it is gone:
// the delivery itself marks the pot bought, in the save that holds its gems, so that it cannot be bought twice.
TEST_F(SavingPot, AnOrderDeliveredWithoutItsPanelMarksThePotBought) {
    Configure(-1, 3, 7);
    pot->Reset();
    pot->gemsPotValue = 250;
    const int gems = Currencies::Premium();
    Play("sdk payment buy");
    Billing::TryMakePurchase(PremiumCurrencyPackDefinition::Create(SavingPotManager::ProductId(PotType::Gems),
                                                                   ToText(pot->PayID()),
                                                                   std::vector<GiftReward>{{"gems", 250}}, 0, 0));
    Play("wait 3");
    EXPECT_EQ(Currencies::Premium(), gems + 250);
    EXPECT_TRUE(pot->GemsBuy());
    EXPECT_FALSE(pot->IsOpenSavingPot());
}

// The cloud's copy, which a start takes when it is newer than the saves, never runs ahead of the save that holds the
// pot: a kill in between finds the pot as the saves and the copy both hold it.
TEST_F(SavingPot, TheCloudsCopyOfABoughtPotWaitsForTheSaveThatHoldsIt) {
    Configure(-1, 3, 7);
    pot->Reset();
    Play("wait 2");
    const auto read = [](std::optional<Json>& into) {
        FirebaseSystem::Instance()->ReadFirestoreAsync(
            SavingPotManager::CloudCollection,
            [&into](const std::string& json) { into = Json::TryParse(json).value_or(Json::Object()); });
    };
    std::optional<Json> atPurchase, afterSave;
    pot->CleanPot(PotType::Gems);
    read(atPurchase);
    Play("wait 1");
    read(afterSave);
    Play("wait 1");
    ASSERT_TRUE(atPurchase && afterSave);
    EXPECT_FALSE((*atPurchase)["Pot_GemBuy"].AsBool(false));
    EXPECT_TRUE((*afterSave)["Pot_GemBuy"].AsBool(false));
    EXPECT_FALSE(MMUtils::HasKey("Pot_GemBuy"));
}
