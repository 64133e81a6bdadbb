/*
 * Checks how remote gift entries are parsed from JSON, how the window that applies at a given time
 * is chosen, and how reward text becomes a list. Entries pass through RemoteGiftInfo::Read into
 * m_info, from which SetGiftDataNow fills the chosen entry and the manager's times; the time is
 * passed in, so results don't depend on the clock.
 */
#include "game/economy/offers/RemoteGift.h"
#include "game/economy/offers/RemoteGiftSystem.h"

#include <gmock/gmock.h>

namespace {

RemoteGiftInfo Entry(const std::string& json) {
    return RemoteGiftInfo::Read("threefortwo_pack", Json::Parse(json));
}

class GiftWindow : public RemoteManagerBase {};

} // namespace

TEST(RemoteGifts, AWindowRepeatsUntilItsEndIsNotBeforeNow) {
    GiftWindow gift;
    gift.m_info = {Entry(R"({"startTime": "2024-03-01 00:00:00", "endTime": "2024-03-04 00:00:00", "cycle": 7})")};
    RemoteGiftInfo chosen;
    // Steps of 7 days move the end from March 4 to 11, 18 and then 25, the first not before March
    // 20 12:00. The window is accepted although its start, March 22, is still ahead.
    ASSERT_TRUE(gift.SetGiftDataNow(chosen, DateTimeOffset::Parse("2024-03-20 12:00:00Z")));
    EXPECT_EQ(gift.time_Start, DateTimeOffset::Parse("2024-03-22 00:00:00Z"));
    EXPECT_EQ(gift.time_End, DateTimeOffset::Parse("2024-03-25 00:00:00Z"));
    // An end equal to now is still live.
    gift.SetGiftDataNow(chosen, DateTimeOffset::Parse("2024-03-04 00:00:00Z"));
    EXPECT_EQ(gift.time_Start, DateTimeOffset::Parse("2024-03-01 00:00:00Z"));
    EXPECT_THAT(gift.payIDList, testing::ElementsAre(23));
}

TEST(RemoteGifts, TheEarliestLiveStartWinsAndTheListOrderBreaksTies) {
    GiftWindow gift;
    gift.m_info = {
        Entry(R"({"SaveId": "late", "startTime": "2024-03-05 00:00:00", "endTime": "2024-04-01 00:00:00"})"),
        Entry(R"({"SaveId": "early", "startTime": "2024-03-02 00:00:00", "endTime": "2024-04-01 00:00:00"})"),
        Entry(R"({"SaveId": "tie", "startTime": "2024-03-02 00:00:00", "endTime": "2024-04-01 00:00:00"})"),
        Entry(R"({"SaveId": "over", "startTime": "2024-01-01 00:00:00", "endTime": "2024-01-02 00:00:00"})")};
    RemoteGiftInfo chosen;
    // "over" has the earliest start of all but ended in January and has no cycle, so it must drop
    // out before starts are compared.
    gift.SetGiftDataNow(chosen, DateTimeOffset::Parse("2024-03-10 00:00:00Z"));
    EXPECT_EQ(chosen.saveID, "early");
}

TEST(RemoteGifts, EntriesReadWhatParsesAndAKeyWithANullHasNoList) {
    const RemoteGiftInfo entry =
        Entry(R"({"payID": "101, x, 102", "openLv": "3", "cycle": "seven", "startTime": "2024-05-01 08:00:00",
                  "reward": {"buy": "gems,5"}})");
    EXPECT_THAT(*entry.payIDList, testing::ElementsAre(101, 102));
    EXPECT_EQ(entry.openLv, 3);
    EXPECT_EQ(entry.cycle, 0);
    EXPECT_EQ(entry.startTime, DateTimeOffset::Parse("2024-05-01 08:00:00Z"));
    EXPECT_EQ(Json::Parse(entry.rewardInfo)["buy"].ToString(), "gems,5");

    RemoteGiftSystem gifts;
    // One null discards the whole key, including the valid entry before it.
    gifts.Read("threeinone_pack", R"([{"openLv": 1}, {"reason": null}])");
    gifts.Read("threefortwo_pack", "[]");
    gifts.Read("newcomer_pack", R"([{"openLv": 2}])");
    EXPECT_FALSE(gifts.AllGiftDict.contains("threeinone_pack"));
    EXPECT_FALSE(gifts.AllGiftDict.contains("threefortwo_pack"));
    EXPECT_TRUE(gifts.AllGiftDict.contains("newcomer_pack"));
}

TEST(RemoteGifts, ARewardCountThatIsNoNumberFailsTheRead) {
    GiftWindow gift;
    // "odd" has no comma and is skipped, whereas a pair with a non-numeric count throws.
    gift.SetRewardData("gems,200;FairyTree_5,1;odd");
    EXPECT_THAT(gift.rewardList, testing::ElementsAre(GiftReward{"gems", 200}, GiftReward{"FairyTree_5", 1}));
    EXPECT_THROW(gift.SetRewardData("gems,lots"), std::exception);
}
