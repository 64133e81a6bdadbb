/*
 * Checks how a cloud reply's text becomes a tower level's config, and how the pass price is read
 * from a remote value. Rows and Document build the reply body, which a test passes to
 * ParseCloudData behind a level prefix and a bar. The result lands in a static map, where a null
 * entry set beforehand marks the level as requested. A slot of the system singleton must show the
 * same level, so the fixture fills it and empties both afterwards.
 */
#include "game/events/maps/TumlinsTowerServer.h"
#include "game/events/maps/TumlinsTowerSystem.h"
#include "support/SaveFixture.h"

namespace {

using Server = TumlinsTowerServer;

// The points rise by ten, so Rows(9) ends at 90 and Rows(10) at 100. The extra text goes in as it
// is and has to bring its own leading comma after other rows.
std::string Rows(int count, const std::string& extra = "") {
    std::string rows;
    for (int i = 0; i < count; ++i)
        rows += Concat(i ? "," : "", R"({"point": )", 10 * (i + 1),
                       R"(, "item": "Gems", "num": 5, "buy_item": "Gems", "buy_num": 9})");
    return "[" + rows + extra + "]";
}

std::string Document(const std::string& rows, const std::string& id = "Level_Event_Tower_A",
                     const std::string& levelName = "Level_Tower_A") {
    // custom_data is JSON held as a string inside JSON, hence the escaped quotes. The second pack
    // has a key and a body, the third its key alone.
    return Concat(
        R"({"id": ")", id, R"(", "name": "A", "icon_prefix": "TowerA", "rewards": )", rows,
        R"(, "goal_reward": [{"item": "Gems", "num": 50}],
        "custom_data": "{\"level_name\": \")",
        levelName,
        R"(\", \"event_resource_id\": \"Tower_Coin_A\", \"asset_bundles\": [\"a.assetbundle\", \"b.png\", \"\"]}",
        "event_pack2_key": "p2", "event_pack2": {"payID": 341, "time": 3600, "items": [
            {"item": "Gems", "num": 10, "target": "garden&event"}, {"item": "Gems", "num": 5, "target": "x"},
            {"item": "Gems", "num": 5}]},
        "event_pack3_key": "p3", "key_gems": {"A": 30}})");
}

class TowerConfig : public SaveTest {
protected:
    TowerConfig() {
        // The map is static, so an entry left by another test would look like a request here.
        Server::TumlinsTowerCloudConfigMap.Clear();
        // The slot that asks for the first level's document.
        TumlinsTowerSystem::Instance()->currentShowTumlinsTowerLevel = {
            MakeShared<TumlinsTowerShowLevel>(TumlinsTowerShowLevel{0, "level_event_tower_a", "Level_Tower_A"})};
    }
    ~TowerConfig() override {
        Server::TumlinsTowerCloudConfigMap.Clear();
        TumlinsTowerSystem::Instance()->currentShowTumlinsTowerLevel.clear();
    }

    Shared<TumlinsTowerCloudConfig> Config(const std::string& eventId) { return Server::Config(eventId); }
};

TEST_F(TowerConfig, AReplyFillsTheRequestedLevelOnly) {
    const std::string eventId = "level_event_tower_a";
    // This null entry is the request; tower_b has none, and its reply must not create one.
    Server::TumlinsTowerCloudConfigMap.Set(eventId, nullptr);
    Server::Instance()->ParseCloudData("tower_b|" + Document(Rows(10)));
    EXPECT_FALSE(Server::TumlinsTowerCloudConfigMap.ContainsKey("level_event_tower_b"));
    Server::Instance()->ParseCloudData("tower_a|" + Document(Rows(10)));
    const auto config = Config(eventId);
    ASSERT_TRUE(config) << errors;
    // The id is kept in lower case; the track has its ten tiers, free and paid.
    EXPECT_EQ(config->id, eventId);
    EXPECT_EQ(config->point.size(), 10u);
    EXPECT_EQ(config->point.back(), 100);
    EXPECT_EQ(config->payRewards[0].num, 9);
    EXPECT_EQ(config->goalRewards.size(), 1u);
    EXPECT_EQ(config->custom_data.level_name, "Level_Tower_A");
    EXPECT_EQ(config->custom_data.event_resource_id, "Tower_Coin_A");
    // The .assetbundle ending turns into .bin, while the other name and the empty one pass
    // unchanged.
    EXPECT_EQ(config->custom_data.asset_bundles, (std::vector<std::string>{"a.bin", "b.png", ""}));
    EXPECT_EQ(config->event_pack2_ShowSecond, 3600);
    ASSERT_TRUE(config->event_pack2);
    EXPECT_FALSE(config->event_pack3);
    EXPECT_EQ(config->event_pack3_key, "p3");
    EXPECT_EQ(config->key_gems.Get("A"), 30);
}

TEST_F(TowerConfig, ATrackWithoutTenUsableTiersIsNotOffered) {
    const std::string eventId = "level_event_tower_a";
    // A row without a point still adds its rewards, but no tier.
    for (const std::string& rows : {Rows(9), Rows(9, R"(,{"item": "Gems", "num": 1})"), std::string("[]")}) {
        // Back to null for each document, so that no round answers for the next.
        Server::TumlinsTowerCloudConfigMap.Set(eventId, nullptr);
        Server::Instance()->ParseCloudData("tower_a|" + Document(rows));
        EXPECT_FALSE(Config(eventId)) << rows;
    }
    EXPECT_NE(errors.find("[ParseTumlinsTowerConfig error]level_event_tower_a"), std::string::npos);
    // Cleared so that the message found below comes from the malformed text, not from the loop.
    errors.clear();
    Server::Instance()->ParseCloudData("tower_a|{not json");
    EXPECT_FALSE(Config(eventId));
    EXPECT_NE(errors.find("[ParseTumlinsTowerConfig error]"), std::string::npos);
}

TEST_F(TowerConfig, ADocumentOfAnotherLevelThanTheSlotAskedForIsRefused) {
    const std::string eventId = "level_event_tower_a";
    // A wrong id, a wrong level name and an empty one: each alone is enough for a refusal. The
    // id's case does not count, since Document's mixed-case default fits the slot's lower-case id.
    const std::pair<const char*, const char*> kOthers[] = {
        {"Level_Event_Tower_B", "Level_Tower_A"},
        {"Level_Event_Tower_A", "Level_Tower_B"},
        {"Level_Event_Tower_A", ""},
    };
    for (const auto& [id, levelName] : kOthers) {
        errors.clear();
        Server::TumlinsTowerCloudConfigMap.Set(eventId, nullptr);
        Server::Instance()->ParseCloudData("tower_a|" + Document(Rows(10), id, levelName));
        EXPECT_FALSE(Config(eventId)) << id << " " << levelName;
        EXPECT_NE(errors.find("[ParseTumlinsTowerConfig error]level_event_tower_a"), std::string::npos);
        // Refused like a download that failed: the slot is not offered its level.
        EXPECT_NE(TumlinsTowerSystem::Instance()->GetCurrentLevelCloudState(eventId),
                  TumlinsTowerSystem::TumlinsTowerLevelCloudState::Success);
    }
    // Nobody asked for this one.
    TumlinsTowerSystem::Instance()->currentShowTumlinsTowerLevel.clear();
    // The document itself would fit; without a slot showing the level, the request entry does not
    // let it in.
    Server::TumlinsTowerCloudConfigMap.Set(eventId, nullptr);
    Server::Instance()->ParseCloudData("tower_a|" + Document(Rows(10)));
    EXPECT_FALSE(Config(eventId));
}

TEST_F(TowerConfig, ThePassPriceFallsBackToItsDefaults) {
    const auto tower = TumlinsTowerSystem::Instance();
    const std::pair<const char*, PackRemoteConfigPriceInfo> kPrices[] = {
        {R"({"pay": false, "gems": 500})", {false, 68, 500}},
        {R"({"pay": "true", "payid": "70", "gems": "x"})", {true, 70, 900}},
        {"not json", {true, 68, 900}},
        {"{}", {true, 68, 900}},
        {"", {true, 68, 900}},
    };
    for (const auto& [text, price] : kPrices) {
        // A field falls back by itself: in the second row "true" and "70" are taken while "x"
        // gives 900. One tower reads all rows, so 68 after 70 shows that nothing stays from the
        // call before.
        tower->GetRemoteConfigPassPriceFrom(text);
        EXPECT_EQ(tower->PassPrice(), price) << text;
    }
}

} // namespace
