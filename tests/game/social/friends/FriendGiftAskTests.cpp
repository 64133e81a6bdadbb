#include "game/backend/ServerAsks.h"
#include "game/social/friends/FriendsSystem.h"
#include "game/ui/framework/UIManager.h"
#include "support/GameFixture.h"

#include <sqlite3.h>

namespace {

constexpr const char* kSendGift = "social-send_gift";

// How a gift sent to a friend and its settling fare on their way: the `sdk` words before the gift, whether the server
// takes the gift, whether the run ends with the gift counted and with its ask still open, for the next start to settle.
struct GiftCase {
    const char* name;
    std::vector<std::string> steer;
    bool taken;
    bool countedInTheRun;
    bool openAfterTheRun;
};

std::ostream& operator<<(std::ostream& out, const GiftCase& each) {
    return out << each.name;
}

const GiftCase kGifts[] = {
    {"answered", {}, true, true, false},
    {"its answer lost", {"lose social-send_gift"}, true, true, false},
    {"its answer and its settling's lost", {"lose social-send_gift", "lose social-send_gift"}, true, false, true},
    {"refused on its way", {"fail social-send_gift"}, false, false, false},
    {"refused on its way and so is its settling",
     {"fail social-send_gift", "fail social-send_gift"},
     false,
     false,
     true},
};

int GiftsSentOnTheServer() {
    sqlite3* connection = nullptr;
    sqlite3_open((Application::DataFolder() / "backend.db").string().c_str(), &connection);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(connection, "SELECT count(*) FROM social_sends", -1, &statement, nullptr);
    const int count = sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int(statement, 0) : -1;
    sqlite3_finalize(statement);
    sqlite3_close(connection);
    return count;
}

// A player with one friend, who accepted one of the requests waiting for a new player on the stand-in server.
class GiftAsk : public GameTest, public testing::WithParamInterface<GiftCase> {
protected:
    void SetUp() override {
        Play("skip-tutorial\nsettle");
        friends->RefreshMessageList();
        Play("wait 2");
        const auto request = std::ranges::find_if(friends->messageList, [](const FriendsData_Message& message) {
            return message.MessageType == FriendsMessageType::FriendsRequest;
        });
        ASSERT_NE(request, friends->messageList.end());
        friendUid = request->UID;
        friends->AcceptFriendAndRefresh(friendUid);
        Play("wait 3");
    }

    void TearDown() override {
        UIManager::Instance()->CloseAllUI(false, false);
        GameTest::TearDown();
    }

    // The day's count of gifts sent and the friend's mark, as the saves hold them.
    std::pair<int, bool> Counted() const {
        friends->LoadFriendsSystemData();
        return {friends->TotalGiveGiftCountToday, FriendsData_Friend::HasSendGiftToday(friendUid)};
    }

    Ref<FriendsSystem> friends = FriendsSystem::Instance();
    std::string friendUid;
};

} // namespace

// The gift is counted in the day's gifts and marks its friend once, and only for a gift that the server took, whether
// its answer came, was lost or never came before the start that settles the ask by its id; the server never holds a
// gift that the saves lack.
TEST_P(GiftAsk, IsCountedOnceAndOnlyForAGiftTheServerTook) {
    const GiftCase& each = GetParam();
    for (const std::string& words : each.steer)
        Play("sdk " + words);
    int succeeded = 0;
    int failed = 0;
    friends->SendGift(friendUid, [&] { ++succeeded; }, [&] { ++failed; });
    EXPECT_EQ(ServerAsks::Open(kSendGift).size(), 1u);
    Play("wait 2");
    EXPECT_EQ(Counted(), std::pair(each.countedInTheRun ? 1 : 0, each.countedInTheRun));
    EXPECT_EQ(ServerAsks::Open(kSendGift).size(), each.openAfterTheRun ? 1u : 0u);
    // As the next start does once it is signed in.
    ServerAsks::AskAgain();
    Play("wait 2");
    EXPECT_EQ(Counted(), std::pair(each.taken ? 1 : 0, each.taken));
    EXPECT_THAT(ServerAsks::Open(kSendGift), testing::IsEmpty());
    EXPECT_EQ(GiftsSentOnTheServer(), each.taken ? 1 : 0);
    // The friend's row hears of the outcome once.
    EXPECT_EQ(succeeded + failed, 1);
    EXPECT_EQ(succeeded, each.taken ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Fares, GiftAsk, testing::ValuesIn(kGifts));
