#include "game/backend/ServerAsks.h"
#include "game/economy/currency/Currencies.h"
#include "game/economy/currency/CurrencyCheats.h"
#include "support/LeagueFixture.h"

#include <sqlite3.h>

namespace {

// How the ask for a club and its settling fare on their way: the `sdk` words before the ask, whether the server makes
// the club, whether the run ends with the price charged and with the ask still open, for the next start to settle.
struct CreateCase {
    const char* name;
    std::vector<std::string> steer;
    bool made;
    bool paidInTheRun;
    bool openAfterTheRun;
};

std::ostream& operator<<(std::ostream& out, const CreateCase& each) {
    return out << each.name;
}

const CreateCase kCreates[] = {
    {"answered", {}, true, true, false},
    {"its answer lost", {"lose club-create"}, true, true, false},
    {"its answer and its settling's lost", {"lose club-create", "lose club-create"}, true, true, true},
    {"refused on its way", {"fail club-create"}, false, false, false},
    {"refused on its way and so is its settling", {"fail club-create", "fail club-create"}, false, true, true},
};

int ClubsNamed(const std::string& key) {
    sqlite3* connection = nullptr;
    sqlite3_open((Application::DataFolder() / "backend.db").string().c_str(), &connection);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(connection, "SELECT count(*) FROM clubs WHERE name_key = ?", -1, &statement, nullptr);
    sqlite3_bind_text(statement, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    const int count = sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int(statement, 0) : -1;
    sqlite3_finalize(statement);
    sqlite3_close(connection);
    return count;
}

class ClubAsk : public LeagueTest, public testing::WithParamInterface<CreateCase> {};

} // namespace

// The club's price is charged with the ask and kept only for a club that the server made, once, whether its answer
// came, was lost or never came before the start that settles the ask by its id. It counts as spent for the goals,
// passes and events that count spending only once the club is made: a price given back was never spent.
TEST_P(ClubAsk, IsPaidOnceAndOnlyForAClubMade) {
    const CreateCase& each = GetParam();
    CurrencyCheats::Set(CurrencyID::Emblems, 1000);
    const int emblems = Currencies::Emblems();
    const int price = LeagueSystem::CreateLeagueCost;
    int counted = 0;
    // What the test counts goes with it.
    Tracked counting;
    Currencies::OnSpent.Add(&counting, [&](GameActionTypeID action, int amount) {
        counted += action == GameActionTypeID::CoinSpend ? amount : 0;
    });
    for (const std::string& words : each.steer)
        Play("sdk " + words);
    league->CloudFunction_Create("Voles", "flag_1", LeagueType::Easy, "", "en", 0, true, {}, {});
    Play("wait 2");
    EXPECT_EQ(Currencies::Emblems(), emblems - (each.paidInTheRun ? price : 0));
    EXPECT_EQ(counted, each.made && !each.openAfterTheRun ? price : 0);
    EXPECT_EQ(ServerAsks::Open(LeagueSystem::CloudFuncKey_Create).size(), each.openAfterTheRun ? 1u : 0u);
    // As the next start does once it is signed in.
    ServerAsks::AskAgain();
    Play("wait 2");
    EXPECT_EQ(Currencies::Emblems(), emblems - (each.made ? price : 0));
    EXPECT_EQ(counted, each.made ? price : 0);
    EXPECT_THAT(ServerAsks::Open(LeagueSystem::CloudFuncKey_Create), testing::IsEmpty());
    EXPECT_EQ(ClubsNamed("voles"), each.made ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Fares, ClubAsk, testing::ValuesIn(kCreates));
