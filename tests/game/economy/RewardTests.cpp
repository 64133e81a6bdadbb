#include "game/app/Game.h"
#include "game/backend/account/FirebaseSystem.h"
#include "game/core/data/CurrencyID.h"
#include "game/core/time/ZoDate.h"
#include "game/economy/buffs/BuffImproveInfo.h"
#include "game/economy/buffs/BuffImproveManager.h"
#include "game/economy/catalog/PremiumCurrencyPackDefinition.h"
#include "game/economy/currency/Currencies.h"
#include "game/economy/currency/CurrencyCheats.h"
#include "game/economy/currency/InfiniteEnergySystem.h"
#include "game/economy/currency/TumlinInfinityEnergy.h"
#include "game/economy/purchase/Billing.h"
#include "game/economy/rewards/DefinitionUtils.h"
#include "game/economy/rewards/RewardCodeSystem.h"
#include "game/economy/rewards/RewardDrop.h"
#include "game/economy/rewards/RewardPackItem.h"
#include "game/economy/rewards/RewardPackSystem.h"
#include "game/events/passes/Activity_Jigsaw.h"
#include "game/level/Level.h"
#include "game/persistence/records/player/SaveData_PlayerData.h"
#include "game/persistence/service/CampKeys.h"
#include "game/persistence/service/SaveSet.h"
#include "game/persistence/stores/SaveUtils.h"
#include "game/persistence/stores/StoreGate.h"
#include "game/world/board/Board.h"
#include "game/world/definitions/CategoryID.h"
#include "game/world/loot/LootBundle.h"
#include "game/world/objects/DrawnObject.h"
#include "platform/DesktopSdk.h"
#include "support/GameFixture.h"

namespace {

class Rewards : public GameTest {
protected:
    Rewards() { Play("skip-tutorial"); }

    static void Grant(BuffImproveID id, int percent, int seconds, bool replacesWeaker = false) {
        const auto buffs = BuffImproveManager::Instance();
        buffs->AddBuff(MakeShared<BuffImproveInfo>(id, percent, BuffTimeTypeID::TimeEnd, seconds, 0, replacesWeaker));
        buffs->UpdateSceneBuffTimeOut();
    }
};

} // namespace

TEST_F(Rewards, BuffsStackOrReplaceSurviveASaveAndRunOut) {
    const auto buffs = BuffImproveManager::Instance();
    Grant(BuffImproveID::Dragon_Storage_Capacity, 20, 100);
    Grant(BuffImproveID::Dragon_Storage_Capacity, 30, 1000);
    for (const int percent : {20, 50, 30})
        Grant(BuffImproveID::Dragon_Energe_Recovery, percent, 1000, true);
    buffs->InitFromSaveData(buffs->GetSaveDataObject());
    EXPECT_EQ(Currencies::GetCurrencyCaps(CurrencyID::Emblems), 150);
    EXPECT_EQ(Currencies::EnergyInterval(), 1800);

    Play("away 200");
    Grant(BuffImproveID::Dragon_Energe_Recovery, 100, 1000, true);
    EXPECT_EQ(Currencies::GetCurrencyCaps(CurrencyID::Emblems), 130);
    EXPECT_EQ(Currencies::EnergyInterval(), 1);
}

TEST_F(Rewards, InfiniteEnergyFillsUpExtendsFromItsEndAndRunsOut) {
    const auto window = InfiniteEnergySystem::Instance();
    CurrencyCheats::Set(CurrencyID::Energy, 3);
    window->AddInfiniteEnergyOneTime(600);
    window->AddInfiniteEnergyOneTime(600);
    TumlinInfinityEnergy::Instance()->AddInfinityTime(900);
    EXPECT_EQ(Currencies::Energy(), 7);
    EXPECT_TRUE(TumlinInfinityEnergy::Instance()->IsInInfinity());
    Play("away 1100\n wait 1");
    EXPECT_TRUE(window->IsInInfiniteTime());
    EXPECT_FALSE(TumlinInfinityEnergy::Instance()->IsInInfinity());
    Play("away 100\n wait 1");
    EXPECT_FALSE(window->IsInInfiniteTime());
}

TEST_F(Rewards, CurrenciesComeAtOnceAndObjectsWaitForTheCampAndComeOnce) {
    Play("enter Level_1_4");
    RewardPackSystem::Instance()->GiveReward(RewardPackItem::StringToList("gems,5;Key_2,3:home,mail;nothing"), false);
    DefinitionUtils::Receive(DefinitionUtils::StringToRewardItems("Coins,50;Key_1,2"));
    Play("wait 1\n expect /balances/gems 105\n expect /balances/emblems 145\n expect /counts/Key_1 0");
    Play("enter Level_Home\n wait 5\n enter Level_1_4\n enter Level_Home\n wait 5\n expect /counts/Key_1 2");
    const auto orbs = DrawnObject::GetDrawnObjectsByCategoryID(CategoryID::LootOrbs);
    ASSERT_EQ(orbs.size(), 1);
    EXPECT_EQ(orbs[0]->CustomLootBundle()->Count(), 3);
}

// Puzzle pieces are no currency: claimed in a level, they wait in the camp's pack, saved, and the jigsaw counts them
// once, as the camp is next entered. The kill checks take a start that enters the camp doing so for what play does.
TEST_F(Rewards, PuzzlePiecesGrantedInALevelAreCountedOnceAsTheCampIsEntered) {
    const std::string pack = std::string(RewardPackSystem::SaveKey_RewardPack) + Level::LevelHomeID;
    const auto counted = [] { return CampKeys::GetInt(ActivityData_Jigsaw::Key_Count); };
    Play("enter Level_1_4");
    ASSERT_EQ(Activity_Jigsaw::Instance()->InitState(), ActivityModuleState::Success);
    const int before = counted();
    RewardPackSystem::Instance()->GiveReward(RewardPackItem::StringToList("Puzzle_pieces,2;gems,5"), false);
    Play("wait 1");
    EXPECT_EQ(CampKeys::GetString(pack), "Puzzle_pieces,2");
    EXPECT_EQ(counted(), before);
    Play("enter Level_Home\n wait 2");
    EXPECT_FALSE(CampKeys::HasKey(pack));
    EXPECT_EQ(counted(), before + 2);
    Play("enter Level_1_4\n enter Level_Home\n wait 2");
    EXPECT_EQ(counted(), before + 2);
}

// Leaving the mini-game loads the camp anew, and a reward may come before its board stands: it lands once it does.
TEST_F(Rewards, AnObjectDroppedWhileTheCampLoadsLandsOnceTheCampStands) {
    const auto inOrbs = [] {
        int count = 0;
        for (const auto& orb : DrawnObject::GetDrawnObjectsByCategoryID(CategoryID::LootOrbs))
            count += orb->CustomLootBundle()->Count();
        return count;
    };
    Play("wait 1");
    const int before = inOrbs();
    Game::Instance()->Request_LoadHome(false);
    int dropped = 0;
    for (int frame = 0; frame < 600 && (dropped == 0 || !Board::Instance()); ++frame) {
        session.StepFrames(1);
        if (!Board::Instance() && dropped < 2) {
            EXPECT_FALSE(RewardDrop::InFreeCell("Key_1"));
            ++dropped;
        }
    }
    ASSERT_EQ(dropped, 2);
    // They come as the things brought home do, in an orb.
    Play("wait 5\n expect /area Level_Home");
    EXPECT_EQ(inOrbs(), before + 2);
}

// A store's answer may come while a level is left for the camp: its gems are paid, and the level that is gone is not
// saved over.
TEST_F(Rewards, APurchasePaidWhileAnAreaLoadsIsKept) {
    Play("sdk payment buy\n enter Level_1_2\n wait 1");
    const int gems = Currencies::Premium();
    Game::Instance()->Request_LoadHome(false);
    bool bought = false;
    for (int frame = 0; frame < 600 && (!bought || !Board::Instance()); ++frame) {
        session.StepFrames(1);
        if (!Board::Instance() && !bought) {
            Billing::TryMakePurchase(PremiumCurrencyPackDefinition::Find("gems_2"));
            bought = true;
        }
    }
    ASSERT_TRUE(bought);
    Play("wait 3\n expect /area Level_Home");
    EXPECT_GT(Currencies::Premium(), gems);
}

TEST_F(Rewards, ThePromotionDoublesOnlyWhatIsBoughtInsideItsWindow) {
    const DateTime now = ZoDate::UtcNow();
    const Json window = Json::Object({{"black_friday_start_time", now.AddSeconds(-60).ToString("u")},
                                      {"black_friday_end_time", now.AddSeconds(600).ToString("u")}});
    dynamic_cast<Platform::DesktopSdk&>(*NativeBridge::Current()).Steer({"remote", "black_friday_time", window.Dump()});
    const auto buy = [&] {
        Billing::TryMakePurchase(PremiumCurrencyPackDefinition::Find("gems_2"));
        Play("wait 2");
    };
    Play("sdk payment buy");
    buy();
    Play("expect /balances/gems 320\n expect /counts/Mystery_Egg_1 2\n away 700\n wait 1");
    buy();
    Play("expect /balances/gems 430\n expect /counts/Mystery_Egg_1 3");
}

// The camp's check of its storage raises a cap that fell below what its storage holds, and the saves hold the raised
// cap, so that a start after a kill finds it too.
TEST_F(Rewards, TheCampRaisesACapThatFellBelowItsStorage) {
    Play("put CoinStorage_1 8 23\n wait 1");
    const int cap = Currencies::GetCurrencyCaps(CurrencyID::Emblems);
    ASSERT_GT(cap, 100);
    const auto savedCap = [] { return ZoSaveLoad::Load<SaveData_PlayerData>(ZoSaveLoad::PLAYER)->m_cap_emblems; };
    // Saves whose cap fell below the storage.
    CurrencyCheats::SetBaseCap(CurrencyID::Emblems, 100);
    ASSERT_TRUE(SaveSet::SaveNow());
    ASSERT_EQ(savedCap(), 100);
    Play("wait 301");
    EXPECT_EQ(Currencies::GetCurrencyCaps(CurrencyID::Emblems), cap);
    EXPECT_EQ(savedCap(), Currencies::GetBaseCurrencyCaps(CurrencyID::Emblems));
}

TEST_F(Rewards, ACloudLedgerJoinsTheLocalOne) {
    Play("sdk payment buy");
    Billing::TryMakePurchase(PremiumCurrencyPackDefinition::Find("gems_1"));
    Play("wait 3");
    // The ledger records the order once its goods are on disk, and then sends itself to the backend.
    Play("wait 3");
    {
        const StoreGate::Unwatched elsewhere("the backend's document as another device left it");
        FirebaseSystem::Instance()->SetFirestoreAsync("billings", R"({"elsewhere":{"payID":12}})");
    }
    Play("wait 3");
    Billing::Instance()->RequestCloudConsumePurchaseData();
    Play("wait 3");
    EXPECT_EQ(Json::Parse(SaveUtils::GetString("billings_purchase_token")).Size(), 2);
}

// The backend counts a code's claim before the game has saved its gifts. A start whose saves lack them asks again, and
// the backend's answer for this player's own claim grants them, once.
TEST_F(Rewards, ACodeWhoseGiftsAKillLostIsGrantedOnceAtTheNextStart) {
    RewardCodeSystem::Instance()->Ask("welcome");
    Play("wait 3\n expect /balances/gems 120");

    // What the saves held before the kill: the code asked for, its gifts not yet granted.
    CurrencyCheats::Set(CurrencyID::Premium, 100);
    CampKeys::DeleteKey("granted:code:WELCOME");
    CampKeys::SetString("rewardCodeAsked", "WELCOME");
    RewardCodeSystem::Instance()->AskAgainForUnanswered();
    Play("wait 3\n expect /balances/gems 120");

    RewardCodeSystem::Instance()->AskAgainForUnanswered();
    RewardCodeSystem::Instance()->Ask("WELCOME");
    Play("wait 3\n expect /balances/gems 120");

    // Saves that never asked for it, such as an older copy's: the backend's claim is not theirs to be paid.
    CampKeys::DeleteKey("granted:code:WELCOME");
    RewardCodeSystem::Instance()->Ask("WELCOME");
    Play("wait 3\n expect /balances/gems 120");
}

// A code's gifts that come with no ask in the saves (the answer of a code that they no longer hold) are given and
// saved behind play: the frame of the answer writes no save of its own, and the next save holds the gifts.
TEST_F(Rewards, AGiftWithoutItsCodeIsSavedBehindPlay) {
    CampKeys::DeleteKey("rewardCodeAsked");
    Play("wait 3");
    const int gems = Currencies::Premium();
    const int64_t stamp = SaveSet::Stamp();
    RewardCodeSystem::Instance()->ParseRewardCode(R"({"result":"ok","data":{"gift":[{"name":"gems","num":5}]}})");
    EXPECT_EQ(SaveSet::Stamp(), stamp) << "the answer's frame saved the set";
    EXPECT_EQ(Currencies::Premium(), gems + 5);
    Play("wait 1");
    EXPECT_GT(SaveSet::Stamp(), stamp);
    EXPECT_EQ(ZoSaveLoad::Load<SaveData_PlayerData>(ZoSaveLoad::PLAYER)->m_premium, gems + 5);
}
