#include "engine/animation/Tweens.h"
#include "game/app/Game.h"
#include "game/app/loader/FatalFailurePopup.h"
#include "game/backend/ServerAsks.h"
#include "game/backend/account/FirebaseSystem.h"
#include "game/economy/catalog/PremiumCurrencyPackDefinition.h"
#include "game/economy/currency/Currencies.h"
#include "game/economy/currency/CurrencyCheats.h"
#include "game/economy/purchase/Billing.h"
#include "game/economy/rewards/RewardCodeSystem.h"
#include "game/events/live/ZoEventManager.h"
#include "game/events/maps/CrazyVorivManager.h"
#include "game/events/versus/ActivitySystem_Competition.h"
#include "game/events/versus/ActivitySystem_FindTreasure.h"
#include "game/persistence/records/files/SaveData_CampKeys.h"
#include "game/persistence/records/player/SaveData_Event.h"
#include "game/persistence/records/player/SaveData_EventList.h"
#include "game/persistence/records/player/SaveData_PlayerData.h"
#include "game/persistence/service/CampKeys.h"
#include "game/persistence/service/SaveLoad.h"
#include "game/persistence/service/SaveSet.h"
#include "game/persistence/service/SavedFirst.h"
#include "game/persistence/sqlite/SqliteDatabase.h"
#include "game/persistence/sync/ZoSyncManager.h"
#include "game/sdk/bridge/ZentaSdk.h"
#include "game/social/friends/FriendsSystem.h"
#include "game/social/league/LeagueSystem.h"
#include "game/social/mail/MailDocuments.h"
#include "game/social/rankings/Rank_Event.h"
#include "game/ui/framework/UIManager.h"
#include "support/GameFixture.h"
#include "support/LoadedRecordTestDoor.h"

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

// Passes every call of the game on to the desktop's native side, and keeps the name of each server function called
// and of each native method.
class HeardFunctions : public NativeBridge {
public:
    explicit HeardFunctions(Platform::DesktopSdk& sdk) : m_sdk(sdk) {}

    Json Call(const std::string& method, const std::vector<Json>& arguments) override {
        if (method == "cloudfunction" && !arguments.empty())
            heard.push_back(arguments[0].ToString());
        methods.push_back(method);
        return m_sdk.Call(method, arguments);
    }
    void Update() override { m_sdk.Update(); }

    std::vector<std::string> heard;
    std::vector<std::string> methods;

private:
    Platform::DesktopSdk& m_sdk;
};

// A claim that the server settles as it answers, whose ask the saves hold before the server hears of it: its
// preparation, the ask, and the server function that the ask calls.
struct AskCase {
    const char* name;
    std::function<void()> prepare;
    std::function<void()> ask;
    std::function<void()> cleanUp;
    const char* function;
};

std::ostream& operator<<(std::ostream& out, const AskCase& each) {
    return out << each.name;
}

Shared<SaveData_Event> HarvestRecord() {
    static const Shared<SaveData_Event> record = [] {
        auto made = MakeShared<SaveData_Event>("", "event_harvest");
        made->m_leaderBoardId = "board_1";
        made->m_timeOfEventEnd = 1'800'000'000;
        return made;
    }();
    return record;
}

MatchedEventSystem& Versus() {
    return *ActivitySystem_Competition::Instance();
}

const AskCase kAsks[] = {
    {"a gift code", {}, [] { RewardCodeSystem::Instance()->Ask("WELCOME"); }, {}, "admin-claim_cdk"},
    {"a friend's gift", {}, [] { FriendsSystem::Instance()->AcceptGiftOnly("npc_984"); }, {}, "social-accept_gift"},
    {"a share's reward", {}, [] { FriendsSystem::Instance()->OnShareFriendSuccessCB(); }, {}, "social-confirm_invite"},
    {"a gift in the club's chat",
     [] {
         // The player is a member of a club whose chat holds a member's gift, as the server keeps them.
         const Files::Path backend = Application::DataFolder() / "backend.db";
         const std::string me = RunSql(Application::DataFolder() / "device.db", "SELECT account FROM identity");
         RunSql(backend, "INSERT OR IGNORE INTO clubs (id, name, name_key, simulated) "
                         "VALUES ('club_voles', 'Voles', 'voles', 0)");
         RunSql(backend, "INSERT OR REPLACE INTO club_members VALUES ('club_voles', '" + me + "', 0)");
         RunSql(backend, R"(INSERT OR REPLACE INTO chat VALUES (9000, 'chats/club_voles', '{"type": "reward",
                "uid": "npc_1", "name": "Mira", "timestamp": "1800000000", "claim_max_count": 10,
                "reward": "gems,5", "monthly": 1}'))");
         LeagueSystem::Instance()->LeagueID = "club_voles";
     },
     [] { LeagueSystem::Instance()->CloudFunction_ClaimChatReward("9000", {}, {}); },
     [] { LeagueSystem::Instance()->LeagueID.clear(); }, "club-claim_reward"},
    {"a club's weekly chest",
     [] {
         const auto league = LeagueSystem::Instance();
         league->LeagueID = "club_7";
         if (league->UID_Myself().empty())
             league->SetUID_Myself("me");
         const Json members = Json::Object({{league->UID_Myself(), 120}, {"npc_1", 330}});
         const Json week = Json::Object(
             {{"chest_collected", "false"},
              {"weekly_chest", Json::Object({{"league_id", "club_7"}, {"week_id", "261221"}, {"members", members}})}});
         league->ParseCloudFunc_WeeklyChestInit(Json::Object(
             {{"result", "ok"}, {"data", Json::Object({{"chest_lv", Json::Array({100})}, {"last_week", week}})}}));
     },
     [] { LeagueSystem::Instance()->CollectLastWeeklyChestAsync({}, {}); },
     [] {
         LeagueSystem::Instance()->LeagueID.clear();
         LeagueSystem::Instance()->lastWeeklyChestData = nullptr;
     },
     "club-weekly_chest_collect"},
    {"a club's league event", [] { LeagueSystem::Instance()->LeagueID = "club_7"; },
     [] { LeagueSystem::Instance()->CloudFunction_EventCollect("ev_1", {}, {}); },
     [] { LeagueSystem::Instance()->LeagueID.clear(); }, "club-event_collect"},
    {"a live event's place",
     [] {
         SaveData_PlayerData player;
         SaveData_EventList::Hand(player, {HarvestRecord()});
         LoadedRecordTestDoor::LoadEvents(player);
         Rank_Event::Instance()->Data["event_harvest"] = {};
     },
     [] { Rank_Event::Instance()->Request_EventRankGetReward(HarvestRecord()); },
     [] {
         LoadedRecordTestDoor::LoadEvents(SaveData_PlayerData());
         Rank_Event::Instance()->Data.erase("event_harvest");
     },
     "rank-claim_rewards"},
    {"a versus event's place",
     [] {
         Versus().activityDateTime.eventKey = "pk_20261228";
         Versus().leaderBoardID = "board_1";
     },
     [] { Versus().CloudFunction_ClaimReward(); },
     [] {
         Versus().activityDateTime = {};
         Versus().leaderBoardID.clear();
     },
     "pk-claim_rank_rewards"},
    {"a versus tier's place", [] { Versus().activityDateTime.eventKey = "pk_20261228"; },
     [] { Versus().CloudFunction_ClaimMatchRankReward(1, 1, {"gems", 5}, 0, {}, {}); },
     [] { Versus().activityDateTime = {}; }, "pk-claim_rewards"},
    {"a versus match skipped for gems",
     [] {
         Versus().activityDateTime.eventKey = "pk_20261228";
         Versus().currentMatchID = "match_1";
     },
     [] { Versus().CloudFunction_SkipMatch(50, {}); },
     [] {
         Versus().activityDateTime = {};
         Versus().currentMatchID.clear();
     },
     "pk-skip_match"},
    {"a club made for emblems",
     [] { CurrencyCheats::Set(CurrencyID::Emblems, 1000); },
     [] {
         LeagueSystem::Instance()->CloudFunction_Create("Voles", "flag_1", LeagueType::Easy, "", "en", 0, true, {}, {});
     },
     {},
     "club-create"},
    {"a timed merge event's place",
     [] {
         CrazyVorivManager::Instance()->crazyVorivEventData.startTime = DateTimeOffset::Parse("2026-12-28T10:00:00Z");
         CrazyVorivManager::Instance()->leaderBoardID = "board_1";
         CrazyVorivManager::Instance()->ParseRemoteConfig_LeaderBoardReward(R"([["gems,50"]])");
     },
     [] { CrazyVorivManager::Instance()->CloudFunction_ClaimReward(); },
     [] {
         CrazyVorivManager::Instance()->RetData();
         CrazyVorivManager::Instance()->leaderBoardID.clear();
         CrazyVorivManager::Instance()->leaderBoardRewardList.clear();
     },
     "crazymerge-claim_rewards"},
    {"a score event's place",
     [] {
         ActivitySystem_FindTreasure::Instance()->currentEventNameID = "event_score";
         ActivitySystem_FindTreasure::Instance()->leaderBoardID = "board_1";
     },
     [] { ActivitySystem_FindTreasure::Instance()->CloudFunction_ClaimReward(); },
     [] {
         ActivitySystem_FindTreasure::Instance()->currentEventNameID.clear();
         ActivitySystem_FindTreasure::Instance()->leaderBoardID.clear();
     },
     "point-claim_rewards"},
    {"a gift sent to a friend", {}, [] { FriendsSystem::Instance()->SendGift("npc_984"); }, {}, "social-send_gift"},
};

// An ask that the disk refused is never sent: the server would count a claim that the next start lacks, and refuse
// it then as made by another copy of the game or an older save.
class DiskRefusesAsks : public GameTest {
protected:
    DiskRefusesAsks() { Play("skip-tutorial"); }
    ~DiskRefusesAsks() override {
        NativeBridge::Install(std::shared_ptr<NativeBridge>(&session.Sdk(), [](NativeBridge*) {}));
        UIManager::Instance()->CloseAllUI(false, false);
    }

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

class RefusedAsk : public DiskRefusesAsks, public testing::WithParamInterface<AskCase> {};

} // namespace

TEST_P(RefusedAsk, GoesNowhere) {
    const AskCase& each = GetParam();
    if (each.prepare)
        each.prepare();
    const auto heard = std::make_shared<HeardFunctions>(session.Sdk());
    NativeBridge::Install(heard);
    const auto spendable = [this] {
        const Json balances = DescribeGame(session)["balances"];
        return std::pair(balances["gems"].AsInt(), balances["emblems"].AsInt());
    };
    const auto before = spendable();
    FillTheDisk();
    // A second try finds whatever the refused one left in memory, and must not send on it either.
    each.ask();
    each.ask();
    Play("wait 1");
    EXPECT_THAT(heard->heard, testing::Not(testing::Contains(std::string(each.function))));
    // What an ask charges goes with it: a refused ask charges nothing.
    EXPECT_EQ(spendable(), before);
    ExpectTheFailureTold();
    if (each.cleanUp)
        each.cleanUp();
}

INSTANTIATE_TEST_SUITE_P(Claims, RefusedAsk, testing::ValuesIn(kAsks));

namespace {

class UnheardClaim : public DiskRefusesAsks, public testing::WithParamInterface<AskCase> {};

} // namespace

// A claim made while the server no longer knows the player (the game believing itself signed in, as while it changes
// accounts) is refused unheard: the claim, or its settling by the ask's id, is asked again a while later, not dropped
// until the next start. So are an event's places, the timed merge event's place and a gift in the club's chat.
TEST_P(UnheardClaim, IsAskedAgainLater) {
    const AskCase& each = GetParam();
    if (each.prepare)
        each.prepare();
    const auto heard = std::make_shared<HeardFunctions>(session.Sdk());
    NativeBridge::Install(heard);
    const auto claims = [&] { return std::ranges::count(heard->heard, std::string(each.function)); };
    ZentaSdk::Instance()->SignOutFirestore();
    each.ask();
    Play("wait 2");
    EXPECT_EQ(claims(), 1);
    ZentaSdk::Instance()->SignIn();
    Play(Concat("wait ", static_cast<int>(ServerAsks::kAgainAfter) + 2));
    EXPECT_EQ(claims(), 2);
    if (each.cleanUp)
        each.cleanUp();
}

INSTANTIATE_TEST_SUITE_P(Claims, UnheardClaim, testing::Values(kAsks[3], kAsks[6], kAsks[7], kAsks[11], kAsks[12]));

// An order delivered while the set cannot be saved (as while the saves are read again) is consumed at the store only
// once a save that holds its goods is on disk: consumed before, a kill would leave the order paid for and its goods
// unsaved, with nothing left to deliver them at the next start.
TEST_F(DiskRefusesAsks, AnOrderIsConsumedOnlyOnceASaveThatHoldsItsGoodsIsOnDisk) {
    const auto heard = std::make_shared<HeardFunctions>(session.Sdk());
    NativeBridge::Install(heard);
    const auto openOrders = [] {
        return RunSql(Application::DataFolder() / "device.db", "SELECT count(*) FROM orders");
    };
    const int gems = Currencies::Premium();
    Play("sdk payment buy");
    struct SavesBarred {
        SavesBarred() { SaveLoad::DISABLE_SAVE_FOR_SAVE_DELETION = true; }
        ~SavesBarred() { SaveLoad::DISABLE_SAVE_FOR_SAVE_DELETION = false; }
    };
    {
        const SavesBarred barred;
        Billing::TryMakePurchase(
            PremiumCurrencyPackDefinition::Create("gems_for_the_test", "11", std::vector<GiftReward>{}, 40, 1.99f));
        Play("wait 3");
        EXPECT_EQ(Currencies::Premium(), gems + 40);
        EXPECT_THAT(heard->methods, testing::Not(testing::Contains("consumePurchase")));
        EXPECT_EQ(openOrders(), "1");
    }
    Play("wait 2");
    EXPECT_THAT(heard->methods, testing::Contains("consumePurchase"));
    EXPECT_EQ(openOrders(), "0");
}

// A spend or a grant under way holds the saves back until it ends, so an ask made within it could reach the server
// before any save holds it: it is refused, and the fault is told.
TEST_F(DiskRefusesAsks, AnAskWithinASpendIsNotSent) {
    const auto heard = std::make_shared<HeardFunctions>(session.Sdk());
    NativeBridge::Install(heard);
    bool sent = true;
    SaveSet::Together([&] { sent = ServerAsks::Send("pk-skip_match", Json::Object()); });
    Play("wait 1\n expect-error \"held the saves back\"");
    EXPECT_FALSE(sent);
    EXPECT_THAT(heard->heard, testing::Not(testing::Contains("pk-skip_match")));
    EXPECT_THAT(ServerAsks::Open("pk-skip_match"), testing::IsEmpty());
}

// A mail's claim is seen on the server: the document's record of claims stays empty.
TEST_F(DiskRefusesAsks, AMailsClaimIsNotSentToItsDocument) {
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

// A refused ask ends as a refused answer does, so that its caller goes on as after a failed claim: the caller's
// failure runs and its success never does.
TEST_F(DiskRefusesAsks, ARefusedAskTellsItsCallerItFailed) {
    struct Asked {
        const AskCase& claim;
        std::function<void(Action<>, Action<>)> ask;
    };
    // The versus tier comes first: once the store has failed its ask finds that no save can hold it and fails at once,
    // so that only as the first ask does it reach the refusal of the save that the disk refused.
    const Asked kWithCallers[] = {
        {kAsks[8],
         [](Action<> done, Action<> failed) {
             Versus().CloudFunction_ClaimMatchRankReward(1, 1, {"gems", 5}, 0, done, failed);
         }},
        {kAsks[1],
         [](Action<> done, Action<> failed) { FriendsSystem::Instance()->AcceptGiftOnly("npc_984", done, failed); }},
        {kAsks[3],
         [](Action<> done, Action<> failed) {
             LeagueSystem::Instance()->CloudFunction_ClaimChatReward(
                 "9000", [done](Shared<LeagueChatMessage_GiftReward>) { done(); },
                 [failed](const std::string& why, Shared<LeagueChatMessage_GiftReward>) {
                     EXPECT_EQ(why, "unsaved");
                     failed();
                 });
         }},
        {kAsks[4],
         [](Action<> done, Action<> failed) { LeagueSystem::Instance()->CollectLastWeeklyChestAsync(done, failed); }},
        {kAsks[5], [](Action<> done,
                      Action<> failed) { LeagueSystem::Instance()->CloudFunction_EventCollect("ev_1", done, failed); }},
    };
    FillTheDisk();
    for (const Asked& each : kWithCallers) {
        SCOPED_TRACE(each.claim.name);
        if (each.claim.prepare)
            each.claim.prepare();
        int failures = 0;
        bool succeeded = false;
        each.ask([&] { succeeded = true; }, [&] { ++failures; });
        Play("wait 1");
        EXPECT_EQ(failures, 1);
        EXPECT_FALSE(succeeded);
        if (each.claim.cleanUp)
            each.claim.cleanUp();
    }
    ExpectTheFailureTold();
}

namespace {

void Unanswered(const std::string&) {}

FirebaseSystem& Account() {
    return *FirebaseSystem::Instance();
}

// The calls that the server records as they are asked, each of which waits for a save of the set that holds it: the
// asks that charge or claim there, the claims that the saves hold as asked (a gift code, a friend's gift accepted, a
// share's reward, a gift in the club's chat, the club's weekly chest and league event, a mail's claim, whose document
// is updated by a native method), and the account's link and its undoing (native methods too).
const AskCase kBehindPlay[] = {
    kAsks[0],
    kAsks[1],
    kAsks[2],
    kAsks[3],
    kAsks[4],
    kAsks[5],
    kAsks[6],
    kAsks[7],
    kAsks[8],
    kAsks[9],
    kAsks[10],
    kAsks[11],
    kAsks[12],
    kAsks[13],
    {"an account's link",
     {},
     [] { Account().SignInWith(SignInProvider::Facebook, Unanswered, Unanswered); },
     {},
     "signInWithFacebook"},
    {"an account's unlink",
     [] { Account().SignInWith(SignInProvider::Facebook, Unanswered, Unanswered); },
     [] { Account().Unlink(SignInProvider::Facebook, Unanswered, Unanswered); },
     {},
     "unlinkProvider"},
    {"a mail's claim",
     {},
     [] {
         const auto mail = MakeShared<Mail_Reward>();
         mail->id = 5000;
         Mail_User::Instance()->mails.Set(mail->ID(), mail);
         Mail_User::Instance()->MailReceived(mail);
     },
     {},
     "updateFirestore"},
};

class AskedBehindPlay : public DiskRefusesAsks, public testing::WithParamInterface<AskCase> {};

} // namespace

// The frame that asks such a call waits for no disk: it builds no save of the set, and the call goes out once the save
// that holds it, built in a frame after and written behind play, is on disk.
TEST_P(AskedBehindPlay, GoesOutOnceItsSaveIsOnDiskFromAFrameThatWritesNone) {
    const AskCase& each = GetParam();
    if (each.prepare)
        each.prepare();
    Play("wait 1");
    const auto heard = std::make_shared<HeardFunctions>(session.Sdk());
    NativeBridge::Install(heard);
    const auto called = [&] {
        return Lists::Contains(heard->heard, std::string(each.function)) ||
               Lists::Contains(heard->methods, std::string(each.function));
    };
    const int64_t stamp = SaveSet::Stamp();
    each.ask();
    EXPECT_EQ(SaveSet::Stamp(), stamp) << "the asking frame saved the set";
    EXPECT_FALSE(called());
    Play("wait 1");
    EXPECT_GT(SaveSet::Stamp(), stamp);
    EXPECT_TRUE(called());
    if (each.cleanUp)
        each.cleanUp();
}

INSTANTIATE_TEST_SUITE_P(Calls, AskedBehindPlay, testing::ValuesIn(kBehindPlay));

// A link of the account, or its undoing, whose save the disk refused fails, and the server never hears of it.
TEST_F(DiskRefusesAsks, AnAccountsLinkWhoseSaveTheDiskRefusedFailsUnheard) {
    const auto heard = std::make_shared<HeardFunctions>(session.Sdk());
    NativeBridge::Install(heard);
    FillTheDisk();
    std::string failed;
    Account().SignInWith(SignInProvider::Facebook, Unanswered, [&](const std::string& why) { failed = why; });
    Play("wait 1");
    EXPECT_EQ(failed, "unsaved");
    EXPECT_THAT(heard->methods, testing::Not(testing::Contains("signInWithFacebook")));
    EXPECT_FALSE(Account().IsProviderLinked(SignInProvider::Facebook));
    ExpectTheFailureTold();
}

// What waits for its save to reach the disk hears of a failure of the store whether the failure came after it was
// asked, as its save was written, or before, when no save will be written again: its refusal runs once, on a later
// frame, and what waits never does.
TEST_F(DiskRefusesAsks, WhatWaitsForTheDiskHearsOfAFailureBeforeAndAfterItsAsk) {
    int sent = 0;
    int refused = 0;
    const auto ask = [&] { SavedFirst::Then([&] { ++sent; }, [&] { ++refused; }); };
    ask();
    FillTheDisk();
    Play("wait 1");
    EXPECT_EQ(refused, 1) << "the store failed as the save that holds the ask was written";
    ask();
    EXPECT_EQ(refused, 1) << "refused in the frame that asked";
    Play("wait 1");
    EXPECT_EQ(refused, 2) << "asked of a store that had failed already";
    EXPECT_EQ(sent, 0);
    ExpectTheFailureTold();
}

// The save of a grant that an answer pays is written behind play: the frame of the answer waits for no disk, and hears
// of a write that the disk refused on a later frame, as every save written behind play does.
TEST_F(DiskRefusesAsks, AGrantsSaveIsWrittenBehindPlay) {
    FillTheDisk();
    EXPECT_TRUE(SaveSet::GrantOnce("test_grant_behind_play", [] { return true; }));
    EXPECT_FALSE(ZoSyncManager::Instance()->HasFailed()) << "the grant's frame wrote its save to the disk";
    ExpectTheFailureTold();
}

namespace {

// A feature that counts what lands as the frame goes on, after the call that granted it: every frame, once the frame's
// routines have run (a tween), it counts a rise of the gems and asks for a save.
struct CountsWhatLands {
    static constexpr const char* kKey = "test_counted_later";
    struct Watch {
        int gems = Currencies::Premium();
        bool on = true;
    };
    CountsWhatLands() {
        Tweens::Value({}, 0, 1, 600, [watch = watch](float) {
            if (!watch->on || Currencies::Premium() <= watch->gems)
                return;
            watch->gems = Currencies::Premium();
            CampKeys::SetInt(kKey, CampKeys::GetInt(kKey) + 1);
            SaveSet::Request();
        });
    }
    ~CountsWhatLands() { watch->on = false; }
    static int In(const SaveFiles& files) {
        const auto keys = files.Get(CampKeys::FILE).As<SaveData_CampKeys>();
        return keys ? Parse::Int(keys->Export().TryGetString(kKey).value_or("0")).value_or(-1) : -1;
    }
    Shared<Watch> watch = MakeShared<Watch>();
};

// How many marks of grants a save holds.
int GrantsIn(const SaveFiles& files) {
    const auto keys = files.Get(CampKeys::FILE).As<SaveData_CampKeys>();
    if (!keys)
        return 0;
    const std::string text = keys->Export().WriteToJson();
    int marks = 0;
    for (size_t at = text.find("granted:"); at != std::string::npos; at = text.find("granted:", at + 1))
        ++marks;
    return marks;
}

// A grant's case: an ask of the table above, or a script that prepares the grant and one that asks for it.
struct GrantCase {
    const char* name;
    AskCase asked;
    const char* prepare = "";
    const char* ask = "";
};

std::ostream& operator<<(std::ostream& out, const GrantCase& each) {
    return out << each.name;
}

class GrantSaved : public GameTest, public testing::WithParamInterface<GrantCase> {
protected:
    GrantSaved() { Play("skip-tutorial"); }
};

} // namespace

// A grant of what another party records (a gift code, a mail's gift, a server's answer that pays a claim) is saved
// with the frame it runs in: the first write that holds its mark holds what a feature counts of its gifts later in
// that frame, so that a kill after that write never finds the claim granted and the count short for good.
TEST_P(GrantSaved, TheFirstWriteThatHoldsItsMarkHoldsEveryCountItRaisesLaterInItsFrame) {
    const GrantCase& each = GetParam();
    if (each.asked.prepare)
        each.asked.prepare();
    Play(Concat(each.prepare, "\n wait 1"));
    const int before = GrantsIn(SaveSet::Peek());
    const CountsWhatLands counter;
    std::optional<int> counted;
    Tracked watch;
    SaveSet::OnWriting.Add(&watch, [&](const SaveFiles& files) {
        if (GrantsIn(files) > before && !counted)
            counted = CountsWhatLands::In(files);
    });
    const int gems = Currencies::Premium();
    if (each.asked.ask)
        each.asked.ask();
    Play(Concat(each.ask, "\n wait 3"));
    SaveSet::OnWriting.RemoveAll(&watch);
    ASSERT_GT(Currencies::Premium(), gems) << "nothing was granted";
    ASSERT_TRUE(counted) << "no write holds the grant";
    EXPECT_EQ(*counted, 1) << "the count made later in the frame is not in the grant's first write";
    if (each.asked.cleanUp)
        each.asked.cleanUp();
}

INSTANTIATE_TEST_SUITE_P(
    Grants, GrantSaved,
    testing::Values(
        GrantCase{"a gift code", kAsks[0]}, GrantCase{"a gift in the club's chat", kAsks[3]},
        GrantCase{
            "a mail's gift",
            {},
            R"(sdk mail '{"id":5001,"title":"A note","content":"Hello","gift":[{"name":"gems","num":3,"target":""}]}'
                                 wait 2
                                 press Settings
                                 settle
                                 press Mail
                                 settle
                                 press Mail_5001
                                 wait 1)",
            "press Claim"}),
    [](const auto& info) { return info.index == 0   ? "AGiftCode"
                                  : info.index == 1 ? "AClubGift"
                                                    : "AMailsGift"; });
