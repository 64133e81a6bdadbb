#include "game/backend/CloudFunctionDispatcher.h"
#include "game/backend/ServerAsks.h"
#include "game/backend/account/FirebaseSystem.h"
#include "game/core/time/TimeSystem.h"
#include "game/persistence/service/CampKeys.h"
#include "game/persistence/service/SaveSet.h"
#include "game/sdk/bridge/ZentaSdk.h"
#include "game/sdk/listener/ZentaSdkListener.h"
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

// The day of each gift that the stand-in server holds as sent, in order, by which it counts a day's gifts.
std::vector<std::string> GiftDaysOnTheServer() {
    sqlite3* connection = nullptr;
    sqlite3_open((Application::DataFolder() / "backend.db").string().c_str(), &connection);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(connection, "SELECT day FROM social_sends ORDER BY day", -1, &statement, nullptr);
    std::vector<std::string> days;
    while (sqlite3_step(statement) == SQLITE_ROW)
        days.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
    sqlite3_finalize(statement);
    sqlite3_close(connection);
    return days;
}

// The first column of the first row that the stand-in server gives for `sql`.
std::string OnTheServer(const std::string& sql) {
    sqlite3* connection = nullptr;
    sqlite3_open((Application::DataFolder() / "backend.db").string().c_str(), &connection);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(connection, sql.c_str(), -1, &statement, nullptr);
    std::string first;
    if (sqlite3_step(statement) == SQLITE_ROW && sqlite3_column_text(statement, 0))
        first = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    sqlite3_finalize(statement);
    sqlite3_close(connection);
    return first;
}

// A player with one friend, who accepted one of the requests waiting for a new player on the stand-in server.
class FriendToGiveTo : public GameTest {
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

class GiftAsk : public FriendToGiveTo, public testing::WithParamInterface<GiftCase> {};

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
    EXPECT_EQ(GiftDaysOnTheServer().size(), each.taken ? 1u : 0u);
    // The friend's row hears of the outcome once.
    EXPECT_EQ(succeeded + failed, 1);
    EXPECT_EQ(succeeded, each.taken ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Fares, GiftAsk, testing::ValuesIn(kGifts));

// A start's settling that comes while a gift's ask still waits for its save to reach the disk (a gift given as the
// start signs in) leaves that ask alone: asked to settle first, the server would keep it as never asked and refuse the
// gift once it came.
TEST_F(FriendToGiveTo, AStartsSettlingLeavesAGiftThatWaitsForItsSave) {
    friends->SendGift(friendUid, {}, {});
    ServerAsks::AskAgain();
    Play("wait 2");
    EXPECT_EQ(Counted(), std::pair(1, true));
    EXPECT_EQ(GiftDaysOnTheServer().size(), 1u);
    EXPECT_THAT(ServerAsks::Open(kSendGift), testing::IsEmpty());
}

namespace {

// The answers and failures of the gift's calls that the game heard.
int g_giftCallsHeard = 0;

void CountGiftCall(const std::string& report) {
    if (report.starts_with(Concat(kSendGift, '|')))
        ++g_giftCallsHeard;
}

// How a start finds itself signed out when it settles: the `sdk` words before, what signs it out, and whether the
// server refuses the settling as from a player not signed in, which it does only when the game believed itself signed
// in.
struct SignedOutCase {
    const char* name;
    std::vector<std::string> steer;
    std::function<void(FirebaseSystem&)> signOut;
    int heardSignedOut;
};

std::ostream& operator<<(std::ostream& out, const SignedOutCase& each) {
    return out << each.name;
}

const SignedOutCase kSignedOut[] = {
    // The game itself is not signed in: a change to an account that another player owns, whose sign-in failed, as
    // the link and the sign-in that follows it fail.
    {"the game not signed in",
     {"fail signIn", "fail signIn"},
     [](FirebaseSystem& account) {
         account.SignInWith(SignInProvider::Facebook, [](const std::string&) {}, [](const std::string&) {});
         ZentaSdkListener::OnFirestoreLinkError.Raise("facebook.com");
         EXPECT_FALSE(account.IsFirebaseLinked());
     },
     0},
};

class SettlingSignedOut : public FriendToGiveTo, public testing::WithParamInterface<SignedOutCase> {};

} // namespace

// A start that settles while the player is not signed in at the server: the settling waits for the game's sign-in,
// and one that the server refuses as from a player not signed in (it brings no id, as the server never heard it) is
// asked again a while later, so that the gift whose answer was lost is still counted once, in the same run.
TEST_P(SettlingSignedOut, IsAskedAgainOnceSignedIn) {
    const SignedOutCase& each = GetParam();
    Play("sdk lose social-send_gift\n sdk lose social-send_gift");
    friends->SendGift(friendUid, {}, {});
    Play("wait 2");
    ASSERT_EQ(ServerAsks::Open(kSendGift).size(), 1u);
    ASSERT_EQ(Counted(), std::pair(0, false));
    g_giftCallsHeard = 0;
    ZentaSdkListener::OnCloudFunctionResult.Add(&CountGiftCall);
    ZentaSdkListener::OnCloudFunctionFailed.Add(&CountGiftCall);
    for (const std::string& words : each.steer)
        Play("sdk " + words);
    each.signOut(*FirebaseSystem::Instance());
    Play("wait 2");
    ServerAsks::AskAgain();
    Play("wait 2");
    EXPECT_EQ(g_giftCallsHeard, each.heardSignedOut);
    EXPECT_EQ(ServerAsks::Open(kSendGift).size(), 1u);
    ZentaSdk::Instance()->SignIn();
    Play(Concat("wait ", static_cast<int>(ServerAsks::kAgainAfter) + 2));
    ZentaSdkListener::OnCloudFunctionResult.Remove(&CountGiftCall);
    ZentaSdkListener::OnCloudFunctionFailed.Remove(&CountGiftCall);
    EXPECT_TRUE(FirebaseSystem::Instance()->IsFirebaseLinked());
    EXPECT_THAT(ServerAsks::Open(kSendGift), testing::IsEmpty());
    EXPECT_EQ(Counted(), std::pair(1, true));
    EXPECT_EQ(GiftDaysOnTheServer().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Starts, SettlingSignedOut, testing::ValuesIn(kSignedOut));

namespace {

// A gift asked on one day whose answer never came, then a start on a later day: the `sdk` words before the gift,
// whether the server took it, and whether the later day's first start loses its settling too, so that a gift of the
// new day goes to the same friend before a second start settles the old one.
struct LaterDayCase {
    const char* name;
    std::vector<std::string> steer;
    bool taken;
    bool firstSettlingLost;
};

std::ostream& operator<<(std::ostream& out, const LaterDayCase& each) {
    return out << each.name;
}

const LaterDayCase kLaterDays[] = {
    {"taken, its answer and its settling's lost", {"lose social-send_gift", "lose social-send_gift"}, true, false},
    {"never heard", {"fail social-send_gift", "fail social-send_gift"}, false, false},
    {"taken, and the later day's first settling lost too",
     {"lose social-send_gift", "lose social-send_gift"},
     true,
     true},
};

class GiftSettledOnALaterDay : public FriendToGiveTo, public testing::WithParamInterface<LaterDayCase> {
protected:
    // The day's count as the friends panel reads it, and whether the friend's button is spent for the day.
    std::pair<int, bool> TodaysGifts() const {
        friends->RefreshTodayTotalCanGiveCount();
        return {friends->TotalGiveGiftCountToday, FriendsData_Friend::HasSendGiftToday(friendUid)};
    }
    std::string FriendsMark() const {
        return CampKeys::GetString(FriendsData_Friend::SendGift_Prefix + friendUid, "", CampKeys::From::Preferences);
    }
    // As a start does once it is signed in.
    void StartAgain() {
        ServerAsks::AskAgain();
        Play("wait 2");
    }
};

} // namespace

// A gift counts in the day it was sent, on both sides: settled by its id at a start on a later day, it is held once by
// the server, on the day it took it, and never counts against the new day's gifts, neither in the day's count nor as
// the friend's gift of the day, so that the friend can be given the new day's gift, which counts once in its own day.
TEST_P(GiftSettledOnALaterDay, CountsInTheDayItWasSentAndOnlyOnce) {
    const LaterDayCase& each = GetParam();
    const std::string askedDay = TimeSystem::ServerUtcNow().ToString("yyyy-MM-dd");
    for (const std::string& words : each.steer)
        Play("sdk " + words);
    friends->SendGift(friendUid, {}, {});
    Play("wait 2");
    ASSERT_EQ(ServerAsks::Open(kSendGift).size(), 1u);
    const std::string sent = ServerAsks::Open(kSendGift).front().kept["sent"].ToString();
    ASSERT_EQ(TodaysGifts(), std::pair(0, false));

    // Killed before the answer came; the next start is the morning after.
    CampKeys::Reload();
    Play("away 79200");
    const std::string laterDay = TimeSystem::ServerUtcNow().ToString("yyyy-MM-dd");
    ASSERT_NE(laterDay, askedDay);
    if (each.firstSettlingLost)
        Play("sdk lose social-send_gift");
    StartAgain();
    EXPECT_EQ(ServerAsks::Open(kSendGift).size(), each.firstSettlingLost ? 1u : 0u);
    EXPECT_EQ(TodaysGifts(), std::pair(0, false));
    if (each.taken && !each.firstSettlingLost)
        EXPECT_EQ(FriendsMark(), sent) << "the friend is marked with the moment of the gift";

    // The new day's gift to the same friend.
    friends->SendGift(friendUid, {}, {});
    Play("wait 2");
    EXPECT_EQ(TodaysGifts(), std::pair(1, true));
    StartAgain();
    StartAgain();
    EXPECT_THAT(ServerAsks::Open(kSendGift), testing::IsEmpty());
    EXPECT_EQ(TodaysGifts(), std::pair(1, true));
    std::vector<std::string> days;
    if (each.taken)
        days.push_back(askedDay);
    days.push_back(laterDay);
    EXPECT_EQ(GiftDaysOnTheServer(), days);
}

INSTANTIATE_TEST_SUITE_P(Fares, GiftSettledOnALaterDay, testing::ValuesIn(kLaterDays));

// A read of the message list that comes while an accepted gift's ask waits for its save to reach the disk (the gift
// tab read again as collect-all presses) still shows the gift, which the server has not been asked for: the ask is
// left alone, so that when its answer is lost the reads after it settle it, and the gift is granted once.
TEST_F(FriendToGiveTo, AGiftsAcceptWaitingForItsSaveOutlivesAReadOfTheListThatStillShowsIt) {
    // The friend leaves a gift on each day after the friendship's.
    Play("away 86400");
    friends->RefreshMessageList();
    Play("wait 2");
    const auto gift = std::ranges::find_if(friends->messageList, [&](const FriendsData_Message& message) {
        return message.UID == friendUid && message.MessageType == FriendsMessageType::Gift;
    });
    ASSERT_NE(gift, friends->messageList.end());
    const std::string grantId = FriendsSystem::GiftGrantId(friendUid, gift->Time.ToString("yyyy-MM-dd"));
    const Json listed =
        Json::Object({{"0", Json::Object({{"uid", friendUid}, {"type", "gift"}, {"timestamp", gift->Time.Ticks()}})}});

    Play("sdk lose social-accept_gift");
    friends->AcceptGiftOnly(friendUid);
    friends->ParseFriendMessageData(listed.Dump(), {}, {});
    EXPECT_EQ(friends->AskedGifts().size(), 1u) << "the read forgot an ask that waits for its save";
    Play("wait 3");
    EXPECT_EQ(OnTheServer("SELECT COUNT(*) FROM social_taken"), "1");
    EXPECT_TRUE(SaveSet::WasGranted(grantId));
    EXPECT_THAT(friends->AskedGifts(), testing::IsEmpty());
}

// A share's confirmation is kept in the saves as asked and goes out once a save that holds it is on disk: a reading of
// the invites at a start that comes while it waits for that save leaves it alone, and the server hears of it once,
// after the save.
TEST_F(FriendToGiveTo, AStartsReadingOfTheInvitesLeavesAShareThatWaitsForItsSave) {
    const std::string shares = "SELECT COUNT(*) FROM social_share_requests";
    friends->OnShareFriendSuccessCB();
    CloudFunctionDispatcher::OnCloudFunctionResult(R"(social-init|{"result":"ok","data":{"num":0,"invite_num":0}})");
    EXPECT_EQ(OnTheServer(shares), "0") << "the share went out before its save";
    Play("wait 2");
    EXPECT_EQ(OnTheServer(shares), "1");
    EXPECT_EQ(OnTheServer("SELECT confirmed FROM social_invites"), "1");
    EXPECT_EQ(friends->ConfirmInviteNum, 1);
}
