#include "game/app/Game.h"
#include "game/app/loader/FatalFailurePopup.h"
#include "game/economy/rewards/RewardCodeSystem.h"
#include "game/persistence/sqlite/SqliteDatabase.h"
#include "support/GameFixture.h"

#include <sqlite3.h>

namespace {

// Runs a statement on one of the data folder's databases through a connection of its own, and gives the first column
// of its first row.
std::string RunSql(const Files::Path& file, const std::string& sql) {
    sqlite3* connection = nullptr;
    sqlite3_open(file.string().c_str(), &connection);
    sqlite3_stmt* statement = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(connection, sql.c_str(), -1, &statement, nullptr), SQLITE_OK)
        << sqlite3_errmsg(connection);
    std::string first;
    if (sqlite3_step(statement) == SQLITE_ROW && sqlite3_column_text(statement, 0))
        first = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    sqlite3_finalize(statement);
    sqlite3_close(connection);
    return first;
}

Files::Path SaveStore() {
    return SqliteUtilities::GetPathToDatabaseFile("md_db");
}

// A claim that the server counts at once, as a code's or a mail's, whose ask the saves must hold before the server
// hears of it: an ask that the disk refused is never sent, or the server would count a claim that the next start
// lacks, and refuse it then as made by another copy of the game.
class RefusedAsk : public GameTest {
protected:
    RefusedAsk() { Play("skip-tutorial"); }

    std::string Backend(const std::string& sql) { return RunSql(Application::DataFolder() / "backend.db", sql); }

    // From here on the save store refuses every row, as a full disk does.
    static void FillTheDisk() {
        RunSql(SaveStore(),
               "CREATE TRIGGER refuse BEFORE INSERT ON storage BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    }

    // The refused write ends play and names its fault.
    void ExpectTheFailureTold() {
        Play("wait 2\n expect-error \"disk full\"");
        const Ref<FatalFailurePopup> popup = Game::Instance()->fatalFailurePopup;
        EXPECT_TRUE(popup && popup->Object()->IsActiveInHierarchy());
        RunSql(SaveStore(), "DROP TRIGGER refuse");
    }
};

} // namespace

TEST_F(RefusedAsk, AGiftCodeIsNotSentToTheBackend) {
    FillTheDisk();
    RewardCodeSystem::Instance()->Ask("WELCOME");
    Play("wait 3");
    EXPECT_EQ(Backend("SELECT count(*) FROM claims"), "0");
    ExpectTheFailureTold();
}

TEST_F(RefusedAsk, AMailsClaimIsNotSentToItsDocument) {
    Play(R"(sdk mail '{"id":5000,"title":"A note","content":"Hello","gift":[{"name":"gems","num":3,"target":""}]}'
            wait 2
            press Settings
            settle
            press Mail
            settle
            press Mail_5000
            wait 1)");
    FillTheDisk();
    Play("press Claim\n wait 3");
    EXPECT_EQ(Backend("SELECT count(*) FROM mail_claims"), "0");
    ExpectTheFailureTold();
}
