#include "game/app/Game.h"
#include "game/backend/account/FirebaseSystem.h"
#include "game/backend/documents/AccountDocuments.h"
#include "game/core/debug/DebugSetting.h"
#include "game/core/services/ZoServices.h"
#include "game/economy/gifts/DailyPassV2Manager.h"
#include "game/persistence/stores/IPersistencyService.h"
#include "game/persistence/stores/StoreGate.h"
#include "platform/Database.h"
#include "support/GameFixture.h"
#include "support/LoopbackServer.h"

namespace {

// A signed-in player who has uploaded a game with 877 gems, and a service that hands out the uploaded documents.
class PlayerCopy : public GameTest {
protected:
    PlayerCopy() {
        ZoServices::GetDB()->SetInt(kOfferMark, 3, true);
        Play(R"(skip-tutorial
                give gems 777
                open Kivo/UIPanel_AccountLogin
                settle
                press PlayGames/Link
                wait 2
                settle
                press Upload
                wait 1
                back
                settle)");
        Json documents = Json::Object();
        Platform::Database backend(Application::DataFolder() / "backend.db");
        for (const Platform::Database::Row& row : backend.Run("SELECT collection, body FROM documents"))
            documents.Set(row.at(0), row.at(1));
        m_reply = Json::Object({{"player-1", documents}}).Dump();
        setenv("TUMLINS_DEBUG_FUNCTIONS_URL", m_server.Url("/").c_str(), 1);
        setenv("TUMLINS_DEBUG_PLAYER_UID", "player 1", 1);
        setenv("TUMLINS_DEBUG_ACCESS_TOKEN", "0123456789abcdef0123456789", 1);
    }

    // Asks for the copy and plays until it has been put in place.
    void Fetch() {
        const size_t asked = m_server.Requests().size();
        DebugSetting::GetUserDataFromFirestore();
        ASSERT_TRUE(LoopbackServer::RunUntil([&] { return m_server.Requests().size() > asked; }));
        ASSERT_TRUE(LoopbackServer::RunUntil([] { return Http::PendingCount() == 0; }));
        Play("wait 3\nsettle");
    }

    static constexpr const char* kOfferMark = "offer_shown_Starter";
    std::string m_reply;

private:
    LoopbackServer m_server{[this](const std::string&) { return LoopbackServer::Reply{200, m_reply}; }};
};

// The month card document as the game sends it after a purchase.
class MonthCardDocument : public Player_MonthlyCard_V2 {
public:
    using Player_MonthlyCard_V2::GetLocalData;
};

// A month card bought after the backup was last sent: 40 gems a day, 30 days, 3 of them collected.
Json MonthCardBoughtAfterTheBackup() {
    const Ref<DailyPassV2Manager> passes = DailyPassV2Manager::Instance();
    const auto pass = MakeShared<DailyPass_V2>();
    pass->GemsPerDay = 40;
    pass->TotalDaysStartedWith = 30;
    pass->DaysCollected = 3;
    pass->DaysLeftToCollect = 27;
    pass->CreationTime = pass->LastCollectedTime = pass->LastUpdatedTime = DateTime::UtcNow();
    passes->dailyPass_v2_Voriv = pass;
    const Json document = MonthCardDocument().GetLocalData();
    passes->dailyPass_v2_Voriv = nullptr;
    return document;
}

} // namespace

// The card's document is read under its name, and under the name it had in games of before; either way the card is
// back after the restore, and is saved with the player.
TEST_F(PlayerCopy, BringsBackAMonthCardBoughtAfterTheBackup) {
    const Json whole = Json::Parse(m_reply)["player-1"];
    for (const std::string name : {"play_monthlycard_v2", "monthly_card_v2"}) {
        SCOPED_TRACE(name);
        Json documents = whole;
        documents.Set(name, MonthCardBoughtAfterTheBackup().Dump());
        m_reply = Json::Object({{"player-1", documents}}).Dump();
        Fetch();
        const auto restored = [] { return DailyPassV2Manager::Instance()->dailyPass_v2_Voriv; };
        ASSERT_TRUE(restored());
        EXPECT_EQ(restored()->GemsPerDay, 40);
        EXPECT_EQ(restored()->DaysLeftToCollect, 27);
        EXPECT_FALSE(DailyPassV2Manager::Instance()->dailyPass_v2_Normal);
        DailyPassV2Manager::Instance()->dailyPass_v2_Voriv = nullptr;
        Game::Instance()->ReloadFromSave();
        Play("wait 3\nsettle");
        ASSERT_TRUE(restored());
        EXPECT_EQ(restored()->DaysCollected, 3);
        DailyPassV2Manager::Instance()->dailyPass_v2_Voriv = nullptr;
    }
}

// A restore from the backend reads the former name when the document of today's name is empty.
TEST_F(PlayerCopy, ReadsTheMonthCardUnderItsFormerNameWhenTodaysIsEmpty) {
    bool sent = false;
    const StoreGate::Unwatched elsewhere("the backend's document as another device left it");
    FirebaseSystem::Instance()->SetFirestoreAsync(
        "monthly_card_v2", MonthCardBoughtAfterTheBackup().Dump(), [&] { sent = true; }, [] {});
    Play("wait 1");
    ASSERT_TRUE(sent);
    std::optional<bool> read;
    Player_MonthlyCard_V2::Instance()->Request([&](bool received) { read = received; });
    Play("wait 1");
    ASSERT_EQ(read, true);
    Player_MonthlyCard_V2::Instance()->SaveCloudDataToLocal();
    Player_MonthlyCard_V2::Instance()->Sync();
    ASSERT_TRUE(DailyPassV2Manager::Instance()->dailyPass_v2_Voriv);
    EXPECT_EQ(DailyPassV2Manager::Instance()->dailyPass_v2_Voriv->GemsPerDay, 40);
}

TEST_F(PlayerCopy, ReplacesTheLocalGameWithTheCopy) {
    Play("give gems 100\nput Wood_3 8 25\nexpect /balances/gems 977");
    ZoServices::GetDB()->SetInt(kOfferMark, 5, true);
    Fetch();
    Play("expect /balances/gems 877\nexpect /counts/Wood_3 0\nexpect /tutorial null\nexpect /panels []");
    // The settings database keeps its values among the preferences, which the copy starts without.
    EXPECT_EQ(ZoServices::GetDB()->GetInt(kOfferMark), 3);
    EXPECT_EQ(Preferences::GetInt(kOfferMark), 3);
}

TEST_F(PlayerCopy, LeavesTheLocalGameAloneUnlessTheCopyIsWhole) {
    Play("give gems 100");
    ZoServices::GetDB()->SetInt(kOfferMark, 5, true);
    const std::string whole = m_reply;
    m_reply = Json::Object({{"player-1", Json::Object()}, {"player-2", Json::Object()}}).Dump();
    Fetch();
    Json documents = Json::Parse(whole)["player-1"];
    documents.Remove("player_backup");
    m_reply = Json::Object({{"player-1", documents}}).Dump();
    Fetch();
    EXPECT_TRUE(session.Forgive("no whole game"));
    Play("expect /balances/gems 977");
    EXPECT_EQ(Preferences::GetInt(kOfferMark), 5);
}
