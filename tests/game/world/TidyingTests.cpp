/*
 * Checks the count of props and the timed cards against the stores that hold them. Each test
 * starts the SDK, writes a value as an older version left it, calls the managers and compares what
 * they report with what is stored. The old value has to be written before the manager is first
 * used.
 */
#include "game/economy/gifts/DailyPassV2Manager.h"
#include "game/economy/gifts/DailyPass_V2.h"
#include "game/persistence/service/CampKeys.h"
#include "game/persistence/stores/MMUtils.h"
#include "game/persistence/stores/StoreGate.h"
#include "game/world/definitions/CategoryID.h"
#include "game/world/definitions/MatchObjectDefinition.h"
#include "game/world/tidying/LimitVorivCardManager.h"
#include "game/world/tidying/Organize_PropsManager.h"
#include "support/SdkFixture.h"

#include <gtest/gtest.h>

namespace {

// The count of props as an older version kept it, in the key/value store, which the set reads once.
void StoreOlderPropCount(int count) {
    // The guard lasts until the function returns, so it covers the write below.
    const StoreGate::Unwatched olderVersion("the stores as an older version left them");
    MMUtils::SetInt(Organize_PropsManager::SaveId, count);
}

TEST(Tidying, PropsAddToTheStoredCountAndStopAtNone) {
    StartSdk();
    StoreOlderPropCount(2);
    const Ref<Organize_PropsManager> props = Organize_PropsManager::Instance();
    props->AddAmount(3);
    // Amounts of zero or less add nothing: 2 stored and 3 added stay 5.
    props->AddAmount(-2);
    props->AddAmount(0);
    EXPECT_EQ(props->Amount(), 5);
    // The count moved from the key/value store into the save set, and is kept there from then on.
    EXPECT_EQ(CampKeys::GetInt(Organize_PropsManager::SaveId, -1), 5);
    props->ReduceAmount(2);
    props->ReduceAmount(0);
    EXPECT_EQ(props->Amount(), 3);
    EXPECT_EQ(CampKeys::GetInt(Organize_PropsManager::SaveId, -1), 3);
    // Three props are left for four runs, so the last one asks for a prop that is not there.
    for (int run = 0; run < 4; ++run)
        props->ReduceAmount(1);
    EXPECT_EQ(props->Amount(), 0);
    EXPECT_EQ(CampKeys::GetInt(Organize_PropsManager::SaveId, -1), 0);
}

TEST(Tidying, WhileTheMergePassHasDaysLeftNoPropIsSpent) {
    StartSdk();
    StoreOlderPropCount(2);
    const Ref<Organize_PropsManager> props = Organize_PropsManager::Instance();
    const auto pass = MakeShared<DailyPass_V2>();
    pass->DaysLeftToCollect = 1;
    DailyPassV2Manager::Instance()->dailyPass_v2_Voriv = pass;
    props->ReduceAmount(1);
    EXPECT_EQ(props->Amount(), 2);
    EXPECT_EQ(CampKeys::GetInt(Organize_PropsManager::SaveId, -1), 2);
    // The manager holds this same pass, so the change reaches it without setting the pass again.
    pass->DaysLeftToCollect = 0;
    props->ReduceAmount(1);
    EXPECT_EQ(props->Amount(), 1);
    EXPECT_EQ(CampKeys::GetInt(Organize_PropsManager::SaveId, -1), 1);
    DailyPassV2Manager::Instance()->dailyPass_v2_Voriv = nullptr;
}

TEST(Tidying, ACardExtendsOneThatStillRunsAndLeavesTheOtherKindAlone) {
    using Cards = LimitVorivCardManager;
    StartSdk();
    {
        // The inner block ends the guard before the cards are used.
        const StoreGate::Unwatched olderVersion("the stores as an older version left them");
        MMUtils::SetLong(Cards::SaveKey_OrganizeExpireTime, 42);
    }
    const auto card = MakeShared<MatchObjectDefinition>();
    card->Categories = {CategoryID::LimitCard_Voriv};
    card->Strength = 600;

    // Two cards of 600 seconds add up to 1200; the tolerance of 5 allows for the time the test
    // takes.
    Cards::OnLimitVorivActive(card);
    Cards::OnLimitVorivActive(card);
    Cards::OnLimitOrganizeActive(card);
    EXPECT_NEAR(Cards::LeftVorivTime().TotalSeconds(), 1200, 5);
    EXPECT_TRUE(Cards::activeVoriv());
    EXPECT_FALSE(Cards::activeOrganize());
    EXPECT_EQ(MMUtils::GetLong(Cards::SaveKey_OrganizeExpireTime), 42);
}

} // namespace
