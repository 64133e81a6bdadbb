#include "game/economy/currency/Currencies.h"
#include "game/economy/gifts/MysteryBoxCheats.h"
#include "game/economy/gifts/panels/UIPanel_MysteryBox.h"
#include "game/economy/offers/panels/UI_PushPack_CardItem.h"
#include "game/economy/purchase/Billing.h"
#include "game/economy/rewards/RewardItem.h"
#include "game/persistence/service/CampKeys.h"
#include "game/ui/framework/UIManager.h"
#include "game/world/objects/DrawnObject.h"
#include "support/GameFixture.h"

namespace {

std::vector<std::pair<std::string, int>> Pairs(const std::vector<Shared<RewardItem>>& rewards) {
    std::vector<std::pair<std::string, int>> pairs;
    for (const auto& reward : rewards)
        pairs.emplace_back(reward->PrefabName(), reward->Num());
    return pairs;
}

class LuckyDraw : public GameTest {
protected:
    LuckyDraw() {
        Play("skip-tutorial");
        box->LoadRemoteConfig();
        box->SetAccumulateTimes(0);
        box->SetDrawTimes(0);
        box->SetFreeDrawState(false);
    }

    bool IsSpecial(const Shared<RewardItem>& reward) const { return box->IsSpReward(reward->PrefabName()); }

    Ref<MysteryBoxManager> box = MysteryBoxManager::Instance();
};

} // namespace

TEST(LuckyDrawPending, PairsAreReadAcrossBothSeparatorsAndAnOddPieceIsDropped) {
    using P = std::vector<std::pair<std::string, int>>;
    const std::vector<std::pair<std::string, P>> cases{
        {"gems,5;energy,20", {{"gems", 5}, {"energy", 20}}},
        {"a,1;b", {{"a", 1}}},
        {"a,x", {{"a", 0}}},
        {"", {}},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(Pairs(MysteryBoxManager::ParsePending(text)), expected) << text;
}

TEST_F(LuckyDraw, TheTenthDrawAfterNineWithoutASpecialOneIsSpecial) {
    ASSERT_TRUE(box->HasConfig());
    int sinceSpecial = 0;
    for (int draw = 0; draw < 200; ++draw) {
        const auto reward = box->PlayDice();
        if (sinceSpecial == 9)
            EXPECT_TRUE(IsSpecial(reward)) << "draw " << draw;
        sinceSpecial = IsSpecial(reward) ? 0 : sinceSpecial + 1;
        EXPECT_EQ(box->GetAccumulateTimes(), sinceSpecial);
    }
}

TEST_F(LuckyDraw, BatchesChargeTicketsTheFreeDrawIsSingleAndTheDailyCapIsTestedBefore) {
    std::vector<Shared<RewardItem>> rewards;
    MysteryBoxCheats::SetTickets(9);
    EXPECT_FALSE(box->PlayDice(10, rewards));
    EXPECT_EQ(box->GetTicketAmount(), 9);
    MysteryBoxCheats::SetTickets(12);
    box->SetFreeDrawState(true);
    EXPECT_TRUE(box->PlayDice(10, rewards));
    EXPECT_EQ(rewards.size(), 10u);
    EXPECT_EQ(box->GetTicketAmount(), 2);
    EXPECT_TRUE(box->GetFreeDrawState());
    EXPECT_TRUE(box->PlayDice(1, rewards));
    EXPECT_EQ(box->GetTicketAmount(), 2);
    EXPECT_FALSE(box->GetFreeDrawState());

    MysteryBoxCheats::SetTickets(100);
    box->SetDrawTimes(995);
    EXPECT_TRUE(box->PlayDice(10, rewards));
    EXPECT_EQ(box->GetDrawTimes(), 1005);
    EXPECT_FALSE(box->PlayDice(1, rewards));

    // Two batches wait together, the newer first, and are granted within a second.
    CampKeys::DeleteKey("MysteryBox_TempSaveReward");
    box->TempSaveReward({MakeShared<RewardItem>("gems", 3)});
    box->TempSaveReward({MakeShared<RewardItem>("gems", 4)});
    EXPECT_EQ(Pairs(box->GetTempSaveReward()), (std::vector<std::pair<std::string, int>>{{"gems", 4}, {"gems", 3}}));
    const int gems = Currencies::Premium();
    Play("wait 2");
    EXPECT_EQ(Currencies::Premium(), gems + 7);
    EXPECT_TRUE(box->GetTempSaveReward().empty());
    Play("settle");
}

// The two named ways of the tickets: a grant adds, a spend takes no more than is held; each reaches the store.
TEST_F(LuckyDraw, TicketsAreGainedAndUsedThroughTheirWaysInAndNeverFallBelowNothing) {
    MysteryBoxCheats::SetTickets(3);
    box->GainTicket(4, "mail");
    box->GainTicket(-2, "mail");
    EXPECT_EQ(box->GetTicketAmount(), 7);
    box->UseTicket(5);
    EXPECT_EQ(box->GetTicketAmount(), 2);
    box->UseTicket(3);
    box->UseTicket(-1);
    EXPECT_EQ(box->GetTicketAmount(), 2);
    EXPECT_EQ(CampKeys::GetInt("MysteryBox_TicketAmount", -1), 2);
}

// A broken value is reported once and keeps the draw hidden; the HUD's ticks do not report it again.
TEST_F(LuckyDraw, AValueThatIsNoJsonClosesTheDrawForTheRunWithOneReport) {
    Play("sdk remote mysteryBoxPack {broken\n wait 1");
    box->Debug_ReloadConfig();
    Play("expect-error \"no JSON objects\"");
    EXPECT_FALSE(box->HasConfig());
    EXPECT_FALSE(box->IsValid());
    for (int second = 0; second < 3; ++second)
        box->ShowOrHideBtn(false);
    Play("wait 3");
    EXPECT_FALSE(box->HasConfig());
}

// A pack of the ticket shop is counted as its tickets are given, in the save that holds them, whoever asked for the
// order: the shop's card counts it against the pack's limit at each opening, and a start after a kill finds the count
// with the tickets.
TEST_F(LuckyDraw, APackCountsAgainstItsLimitAsItsTicketsAreGiven) {
    const struct Power {
        int before = std::exchange(DrawnObject::TotalDragonPower, MysteryBoxManager::kOpenPower);
        ~Power() { DrawnObject::TotalDragonPower = before; }
    } power;
    ASSERT_TRUE(box->IsValid());
    const auto products = box->MakeTicketProducts();
    ASSERT_GE(products.size(), 3u);
    // The third pack: 12 tickets, twice at most.
    const Shared<PremiumCurrencyPackDefinition> pack = products[2];
    const auto card = [&] {
        box->OpenPackPanel();
        Play("wait 1");
        Ref<UIPanel_MysteryBoxTicketShop> shop;
        EXPECT_TRUE(UIManager::Instance()->TryGetUI(MysteryBoxManager::ShopKey, shop));
        return shop ? shop->cards.at(2) : nullptr;
    };
    Play("sdk payment buy");
    const int tickets = box->GetTicketAmount();
    ASSERT_TRUE(card()->buyBtn->IsInteractable());
    Play("press Pack3/Buy\n wait 3");
    EXPECT_EQ(box->GetTicketAmount(), tickets + 12);
    EXPECT_EQ(MysteryBoxManager::PackBought(pack->SaveID), 1);
    // An order delivered while the shop is closed, as at a start after a kill.
    UIManager::Instance()->CloseAllUI();
    Billing::TryMakePurchase(pack);
    Play("wait 3");
    EXPECT_EQ(box->GetTicketAmount(), tickets + 24);
    EXPECT_EQ(MysteryBoxManager::PackBought(pack->SaveID), 2);
    EXPECT_FALSE(card()->buyBtn->IsInteractable());
    CampKeys::Reload();
    EXPECT_EQ(box->GetTicketAmount(), tickets + 24);
    EXPECT_EQ(MysteryBoxManager::PackBought(pack->SaveID), 2);
}

// The shop's free pack is a claim of the draw's rules: one ticket a claim up to the pack's limit, saved with its count,
// and a priced pack is never given for free.
TEST_F(LuckyDraw, TheFreePackGivesOneTicketUpToItsLimitInTheSaveThatCountsIt) {
    const auto products = box->MakeTicketProducts();
    ASSERT_GE(products.size(), 2u);
    const PremiumCurrencyPackDefinition& free = *products[0];
    const int tickets = box->GetTicketAmount();
    EXPECT_FALSE(box->ClaimFreePack(*products[1]));
    EXPECT_TRUE(box->ClaimFreePack(free));
    EXPECT_FALSE(box->ClaimFreePack(free));
    EXPECT_EQ(box->GetTicketAmount(), tickets + 1);
    Play("wait 1");
    CampKeys::Reload();
    EXPECT_EQ(box->GetTicketAmount(), tickets + 1);
    EXPECT_EQ(MysteryBoxManager::PackBought(free.SaveID), 1);
}
