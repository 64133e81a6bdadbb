#include "game/backend/ServerUtils.h"
#include "game/core/time/TimeSystem.h"
#include "game/economy/currency/Currencies.h"
#include "game/economy/gifts/CumulativeByDayManager.h"
#include "game/economy/gifts/CumulativePaymentManager.h"
#include "game/economy/offers/OfferTime.h"
#include "game/economy/offers/PushPackSystem.h"
#include "game/economy/offers/RemotePushPackManager.h"
#include "game/economy/offers/RemoteValue3DayPackData.h"
#include "game/events/passes/Activity_TaskPass.h"
#include "game/level/LevelDataManager.h"
#include "game/persistence/binary/ZoBinaryReader.h"
#include "game/persistence/binary/ZoBinaryWriter.h"
#include "game/persistence/records/files/SaveData_CampKeys.h"
#include "game/persistence/records/player/SaveData_PlayerData.h"
#include "game/persistence/service/CampKeys.h"
#include "game/persistence/service/SaveSet.h"
#include "game/persistence/stores/MMUtils.h"
#include "support/GameFixture.h"

#include <gmock/gmock.h>

namespace {

class ThreeDayPack : public GameTest {
protected:
    static uint64_t Now() { return TimeStamp().GetTime(); }
};

using testing::ElementsAre;

} // namespace

// Day 1 at once, day 2 a whole day after the purchase, day 3 two; a purchase after the window's end still pays.
TEST_F(ThreeDayPack, DaysFollowThePurchase) {
    RemoteValue3DayPackData pack;
    pack.UpdateRemoteConfig(R"({"startDate": "2020-01-01 00:00:00", "endDate": "2020-01-02 00:00:00",
        "payID": 320, "price": "9.99", "items1": ["gems,5", "broken", "Energy_1,0"], "items2": ["gems,6"],
        "items3": ["gems,7"]})");
    EXPECT_THAT(pack.items1, ElementsAre(GiftReward{"gems", 5}));
    EXPECT_FALSE(pack.IsShowTime());
    EXPECT_TRUE(pack.OnPaySuccess());
    EXPECT_TRUE(pack.IsShowTime());
    EXPECT_TRUE(pack.IsCanReceive1());
    EXPECT_FALSE(pack.IsCanReceive2());
    pack.PayDate = TimeStamp(Now() - 86400 - 60);
    EXPECT_TRUE(pack.IsCanReceive2());
    EXPECT_FALSE(pack.IsCanReceive3());
    pack.PayDate = TimeStamp(Now() - 2 * 86400 - 60);
    EXPECT_TRUE(pack.IsCanReceive3());
    pack.receive1 = pack.receive2 = pack.receive3 = true;
    EXPECT_FALSE(pack.IsCanReceive());
    // All claimed and the window over: the button goes.
    EXPECT_FALSE(pack.IsShowTime());
}

TEST_F(ThreeDayPack, ThePlanThatHoldsNowWinsAndTheLastOfThemMost) {
    RemoteValue3DayPackData pack;
    pack.UpdateRemoteConfig(R"({"startDate": "2020-01-01 00:00:00", "endDate": "2020-01-02 00:00:00", "payID": 1,
        "plans": [{"startDate": "2020-01-01 00:00:00", "endDate": "2040-01-01 00:00:00", "payID": 2},
                  {"startDate": "2020-01-01 00:00:00", "endDate": "2040-01-01 00:00:00", "payID": 3},
                  {"startDate": "2039-01-01 00:00:00", "endDate": "2040-01-01 00:00:00", "payID": 4}]})");
    EXPECT_EQ(pack.PayID, 3);
}

TEST_F(ThreeDayPack, OlderRecordsAreReadWithoutTheFieldsTheyLack) {
    RemoteValue3DayPackData written;
    written.Price = "4.99";
    written.IsPay = true;
    written.PayDate = TimeStamp(uint64_t{1234});
    written.items2 = {{"gems", 6}};
    written.receive3 = true;
    RemoteValue3DayPackData read;
    MMUtils::InitFromStream(read, MMUtils::GetSaveStream(written));
    EXPECT_EQ(read.Price, "4.99");
    EXPECT_TRUE(read.IsPay);
    EXPECT_EQ(read.PayDate.GetTime(), 1234u);
    EXPECT_THAT(read.items2, ElementsAre(GiftReward{"gems", 6}));
    EXPECT_TRUE(read.receive3);

    // Format 1: no purchase date and no purchase flag before the day lists.
    ZoBinaryWriter writer;
    writer.Write(uint8_t{1});
    writer.Write(uint64_t{10});
    writer.Write(uint64_t{20});
    writer.Write(320);
    writer.Write(std::string("9.99"));
    for (int day = 0; day < 3; ++day)
        writer.Write(uint8_t{0});
    writer.Write(true);
    writer.Write(false);
    writer.Write(false);
    RemoteValue3DayPackData old;
    ZoBinaryReader reader(writer.Bytes());
    old.ReadStream(reader);
    EXPECT_EQ(old.PayID, 320);
    EXPECT_FALSE(old.IsPay);
    EXPECT_TRUE(old.receive1);
}

// A day's claim is one step: its mark, its gems and what its egg counts as it comes down into the camp (the task
// pass's count of objects made) reach the disk in one write, so that a kill after the first write that holds the
// claim never finds the claim paid and the count short for good.
TEST_F(ThreeDayPack, TheFirstWriteThatHoldsADaysClaimHoldsAllThatTheClaimCounted) {
    // A camp strong enough for the task pass.
    Play("skip-tutorial\n enter Level_1_2\n press ToWinPanel/Card\n merge-all Dreamflower_1 3\n"
         " merge-all PlainGrass 3\n merge-all ElderStatue_Broken_Root 3\n wait 30\n settle\n enter Level_Home\n"
         " unfog\n fill Dragon_Grass_3_Root 12\n wait 10\n settle");
    const auto made = [] {
        const auto& data = Activity_TaskPass::Instance()->ActivityData;
        const TaskData* task = data ? data->taskDatas.Find("create") : nullptr;
        return task ? task->progress : -1;
    };
    ASSERT_GE(made(), 0) << "the task pass counts objects made";
    const auto system = PushPackSystem::Instance();
    if (!system->SuperThreeDayPack) {
        system->SuperThreeDayPack = MakeShared<RemoteValue3DayPackData>();
        system->SuperThreeDayPack->InitPack();
    }
    const auto pack = system->SuperThreeDayPack;
    pack->UpdateRemoteConfig(R"({"startDate": "2020-01-01 00:00:00", "endDate": "2040-01-01 00:00:00",
        "payID": 320, "price": "9.99", "items1": ["gems,80", "Mystery_Egg_2,1"]})");
    ASSERT_TRUE(RemoteValue3DayPackData::PaySuccess(pack->SuperPackDef()));
    Play("wait 3");

    struct Written {
        int gems;
        int made;
    };
    std::vector<Written> claimed;
    Tracked watch;
    SaveSet::OnWriting.Add(&watch, [&](const SaveFiles& files) {
        const auto keys = files.Get(CampKeys::FILE).As<SaveData_CampKeys>();
        RemoteValue3DayPackData saved;
        const auto stream =
            keys ? keys->Export().TryGetString(RemoteValue3DayPackData::MMKV_STREAM_KEYNAME) : std::nullopt;
        if (!stream || !MMUtils::InitFromStream(saved, *stream) || !saved.Receive1())
            return;
        const auto tasks =
            Json::TryParse(keys->Export().TryGetString(ActivityData_TaskPass::Key_TaskDatas).value_or(""));
        int count = -1;
        for (const Json& task : tasks ? tasks->Items() : std::vector<Json>())
            if (task["id"].ToString() == "create")
                count = task["progress"].AsInt(-1);
        const auto player = files.Get(ZoSaveLoad::PLAYER).As<SaveData_PlayerData>();
        claimed.push_back({player ? player->m_premium : -1, count});
    });
    const int gems = Currencies::Premium();
    const int before = made();
    ASSERT_TRUE(pack->TryReceive1());
    Play("wait 3\n settle");
    SaveSet::OnWriting.RemoveAll(&watch);
    ASSERT_FALSE(claimed.empty());
    EXPECT_EQ(claimed.front().gems, gems + 80);
    // The egg comes down in an orb, the one object that the claim makes.
    EXPECT_EQ(claimed.front().made, before + 1);
}

// A weekly window read long after its first week is found in the week of the reading.
TEST_F(ThreeDayPack, SuperThreeWindowsCycleAndResetTheirBuyStateOnce) {
    const auto system = PushPackSystem::Instance();
    const std::string config = R"([{"start": "2026-05-01 00:00:00Z", "end": "2026-05-08 00:00:00Z", "cycle": "7",
        "pay1": {"payID": "321", "price": "1.99", "items": [{"item_1": "gems,30"}]}}])";
    system->ReadSuperThreePack(config, DateTimeOffset::Parse("2026-05-20 00:00:00Z"));
    ASSERT_TRUE(system->GetRemoteConfigSuccess_SuperThreePack);
    EXPECT_EQ(system->SuperThreePack->startDate, DateTimeOffset::Parse("2026-05-15 00:00:00Z"));
    ASSERT_TRUE(system->SuperThreePack->packItem1);
    system->SuperThreePack->buyInfo = 1;
    CampKeys::SetInt("SuperThreeBuyInfo", 1);
    system->ReadSuperThreePack(config, DateTimeOffset::Parse("2026-05-21 00:00:00Z"));
    EXPECT_TRUE(system->SuperThreePack->HasBuyIndex(0));
    system->ReadSuperThreePack(config, DateTimeOffset::Parse("2026-05-23 00:00:00Z"));
    EXPECT_FALSE(system->SuperThreePack->HasBuyIndex(0));

    system->GetRemoteConfigSuccess_SuperThreePack = true;
    system->ReadSuperThreePack(R"([{"start": "2026-05-01 00:00:00Z", "end": "2026-05-08 00:00:00Z", "cycle": "0"}])",
                               DateTimeOffset::Parse("2026-05-20 00:00:00Z"));
    EXPECT_TRUE(system->GetRemoteConfigSuccess_SuperThreePack);
}

// A window's time left reads as usual up to 99 days, and as "99d+" beyond them, in words and in letters.
TEST_F(ThreeDayPack, LongWindowsReadAsManyDays) {
    const struct {
        TimeSpan left;
        const char* letters;
    } cases[] = {
        {TimeSpan::FromSeconds(-5), "0s"},
        {TimeSpan::FromHours(13) + TimeSpan::FromMinutes(5), "13h 5m"},
        {TimeSpan::FromDays(99) + TimeSpan::FromHours(2), "99d 2h"},
        {TimeSpan::FromDays(99) + TimeSpan::FromHours(23), "99d 23h"},
        {TimeSpan::FromDays(100), "99d+"},
        {TimeSpan::FromDays(1664) + TimeSpan::FromHours(13), "99d+"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(OfferTime::Letters(c.left), c.letters) << c.letters;
        EXPECT_EQ(OfferTime::Words(c.left) == "99d+", std::string(c.letters) == "99d+") << c.letters;
    }
}

// The 3-day pack and the pushed packs come back every week from the calendar: their countdowns read the days left in
// the week, never the far end of a window that stands for years.
TEST_F(ThreeDayPack, ThePackAndThePushedPacksEndWithinTheWeek) {
    const DateTime now = TimeSystem::ServerUtcNow();
    RemoteValue3DayPackData pack;
    pack.InitPack();
    EXPECT_GT(pack.GetShowEndTime(), now);
    EXPECT_LE(pack.GetShowEndTime(), now.AddDays(7));
    EXPECT_TRUE(pack.IsShowTime());
    RemotePushPackManager& pushed = *RemotePushPackManager::Instance();
    pushed.LoadConfig();
    ASSERT_FALSE(pushed.RemotePushPacks.empty());
    for (const RemotePushPack& offer : pushed.RemotePushPacks) {
        EXPECT_GT(offer.endTime, now) << offer.saveId;
        EXPECT_LE(offer.endTime, now.AddDays(7)) << offer.saveId;
    }
}

// The two spending rewards run for four weeks from the calendar, and their countdowns with them.
TEST_F(ThreeDayPack, TheSpendingRewardsEndWithinFourWeeks) {
    const DateTime now = TimeSystem::ServerUtcNow();
    CumulativePaymentManager::Instance()->LoadRemoteConfig();
    CumulativeByDayManager::Instance()->LoadRemoteConfig();
    for (const std::string& end :
         {CumulativePaymentManager::Instance()->config->endTime, CumulativeByDayManager::Instance()->config->endTime}) {
        EXPECT_GT(ServerUtils::ToServerUTCTime(end), now) << end;
        EXPECT_LE(ServerUtils::ToServerUTCTime(end), now.AddDays(28)) << end;
    }
}

// A double-reward tip is due while a window of its list holds now, which becomes the window its panel counts down to,
// and once a day: each stays due, however often it is asked for, until its panel shows and marks the day, so that one
// that a lesson or a stop kept from the screen is not lost for the day.
TEST_F(ThreeDayPack, TheDoubleRewardTipsAreDueInTheirWindowUntilTheirPanelShowsThatDay) {
    LevelDataManager::Find("Level_1_1")->TimesWon = 1;
    Play("skip-tutorial\n wait 1");
    const auto system = PushPackSystem::Instance();
    system->InitSystem();
    const DateTimeOffset now = TimeSystem::ServerDateTimeOffsetNow();
    DoubleRewardPackData window;
    window.startDate = now.AddHours(-1);
    window.endDate = now.AddHours(1);
    DoubleRewardPackData past = window;
    past.startDate = now.AddHours(-3);
    past.endDate = now.AddHours(-2);
    system->DoubleRewardPackList = {past, window};
    system->DoubleRewardPackXmasList = {past};
    system->GetRemoteConfigSuccess_DoubleRewardPack = system->GetRemoteConfigSuccess_DoubleRewardPackXmas = true;
    // The camp's start may have shown the plain tip already.
    CampKeys::DeleteKey(PushPackSystem::SaveKey_ShowDoublePackReward);
    EXPECT_FALSE(system->CanShowDoublePackRewardXmas());
    EXPECT_TRUE(system->CanShowDoublePackReward());
    EXPECT_EQ(DoubleRewardPackData::currentEndDate, window.endDate);
    EXPECT_TRUE(system->CanShowDoublePackReward());
    Play("open Kivo/UIPanel_DoublePackTip\n wait 1\n press UIPanel_DoublePackTip/Container/Sheet/Close\n wait 1");
    EXPECT_FALSE(system->CanShowDoublePackReward());
    system->DoubleRewardPackXmasList = {window};
    EXPECT_TRUE(system->CanShowDoublePackRewardXmas());
    EXPECT_TRUE(system->CanShowDoublePackRewardXmas());
    Play("open Kivo/UIPanel_DoublePackTip_Christmas\n wait 1");
    EXPECT_FALSE(system->CanShowDoublePackRewardXmas());
    CampKeys::DeleteKey(PushPackSystem::SaveKey_ShowDoublePackRewardXmas);
    system->GetRemoteConfigSuccess_DoubleRewardPackXmas = false;
    EXPECT_FALSE(system->CanShowDoublePackRewardXmas());
}
