#include "game/economy/catalog/PremiumCurrencyPackDefinition.h"
#include "game/economy/offers/RemotePushPackManager.h"
#include "support/GameFixture.h"

namespace {

using RemotePushPacks = GameTest;

std::string PackJson(const std::string& saveId, int limit, const std::string& end) {
    return Concat(R"({"SAVEID": ")", saveId, R"(", "payId": "350", "limitBuyNum": )", limit, R"(, "endTimeStr": ")",
                  end, R"(", "rewards": [{"name": "gems", "num": 30}, {"Name": "Mystery_Egg_1", "num": 2}]})");
}

} // namespace

TEST_F(RemotePushPacks, EndTimesAreReadAsUtc) {
    const std::pair<std::string, DateTime> cases[] = {
        {"2030-05-01 10:00:00", DateTime(2030, 5, 1, 10, 0, 0)},
        {"2030-05-01T10:00:00+02:00", DateTime(2030, 5, 1, 8, 0, 0)},
        {"2030-05-01T10:00:00Z", DateTime(2030, 5, 1, 10, 0, 0)},
        {"", DateTime(1970, 1, 1)},
        {"soon", DateTime::MinValue()},
    };
    for (const auto& [text, utc] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(RemotePushPackManager::EndTimeFromText(text).Ticks(), utc.Ticks());
    }
}

// The entry counts a pack only before its end; a page is made up to and with it. A limit of 0 never sells, and packs
// sharing a save id share a count.
TEST_F(RemotePushPacks, TheLimitAndTheEndDecideWhatIsOffered) {
    const auto packs = RemotePushPackManager::Instance();
    const std::string far = "2040-01-01 00:00:00";
    ASSERT_TRUE(packs->ReadConfig(Concat("[", PackJson("p_none", 0, far), ",", PackJson("p_twice", 1, far), ",",
                                         PackJson("p_twice", 2, far), "]")));
    ASSERT_EQ(packs->RemotePushPacks.size(), 3u);
    const RemotePushPack& none = packs->RemotePushPacks[0];
    EXPECT_EQ(none.saveId, "p_none");
    EXPECT_FALSE(none.Avaliable());
    const auto product = packs->RemotePushPacks[1].Product();
    EXPECT_EQ(product->NumberOfGems, 30);
    ASSERT_EQ(product->GiftRewards.size(), 1u);
    EXPECT_EQ(product->GiftRewards[0].num, 2);
    EXPECT_EQ(product->PayID, 350);

    EXPECT_TRUE(packs->NeedShowIcon());
    RemotePushPackManager::AddPackageBuyNum("p_twice");
    EXPECT_FALSE(packs->RemotePushPacks[1].Avaliable());
    EXPECT_TRUE(packs->RemotePushPacks[2].Avaliable());
    EXPECT_TRUE(packs->NeedShowIcon());
    RemotePushPackManager::AddPackageBuyNum("p_twice");
    EXPECT_EQ(RemotePushPackManager::GetPackageBuyNum("p_twice"), 2);
    EXPECT_FALSE(packs->NeedShowIcon());

    // Ending within the minute: the server's clock no longer counts it, a page still shows it.
    const std::string now = DateTime::UtcNow().AddSeconds(30).ToString("yyyy-MM-dd HH:mm:ss");
    ASSERT_TRUE(packs->ReadConfig(Concat("[", PackJson("p_late", 1, now), "]")));
    EXPECT_TRUE(packs->RemotePushPacks[0].Avaliable());
    packs->RemotePushPacks[0].endTime = DateTime::UtcNow().AddSeconds(-1);
    EXPECT_FALSE(packs->RemotePushPacks[0].Avaliable());
    EXPECT_FALSE(packs->NeedShowIcon());
}

TEST_F(RemotePushPacks, AMalformedListLeavesNoPacks) {
    const auto packs = RemotePushPackManager::Instance();
    for (const char* text : {"{\"saveId\": \"a\"}", "[1]", "[{\"saveId\""}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(packs->ReadConfig(text));
        EXPECT_TRUE(packs->RemotePushPacks.empty());
        Play("expect-error \"[RemotePushPackManager] LoadConfig error!\"");
    }
    EXPECT_TRUE(packs->ReadConfig(""));
    EXPECT_TRUE(packs->ReadConfig("null"));
    EXPECT_TRUE(packs->RemotePushPacks.empty());
}
