/*
 * Launches the configuration service again and again in one process and checks which price the
 * game would read: the built-in one, a downloaded one or the stored copy of an earlier download. A
 * loopback server plays the remote side, with the price also serving as the ETag, so a new price
 * means a new tag. Files and saved keys last from launch to launch within a test, while the
 * service's static state is reset by hand.
 */
#include "base/Gzip.h"
#include "game/core/config/ConfigService.h"
#include "game/core/config/ConfigTimeouts.h"
#include "game/core/patterns/Promise.h"
#include "game/persistence/stores/SaveUtils.h"
#include "support/LoopbackServer.h"
#include "support/SdkFixture.h"

#include <fstream>
#include <gmock/gmock.h>

namespace {

// A content folder with one table, "Prices", whose built-in price is 1.
class ConfigRefresh : public testing::Test, public Tracked {
protected:
    ConfigRefresh() {
        StartSdk();
        std::filesystem::create_directories(m_content / "tables");
        Assets::SetFolder(m_content);
        Write("Prices.csv", "Item,Price,Note\nEgg,1,\n");
        // Owned, so that a launch in a later test does not count here.
        ConfigService::DownLoadSuccess.Add(this, [this](const Json&) { ++m_completions; });
    }
    // The timeouts are static, so a test that shortens them would otherwise slow or break those
    // that run after it.
    ~ConfigRefresh() override {
        ConfigTimeouts::head = m_usualHead;
        ConfigTimeouts::download = m_usualDownload;
    }

    void Write(const std::string& file, const std::string& text) const {
        std::ofstream(m_content / "tables" / file) << text;
    }

    // Starts the service as a launch does, and gives the price that the game would then read.
    int PriceAfterLaunch(const std::string& url) {
        // The key patterns and the last tag are statics that a real launch would find fresh, so
        // they are set back here. Saved values are left alone, which lets a second launch find
        // what the first one stored. The completion must come exactly once, also when the download
        // fails.
        Write("net_config.json", Json::Object({{"version", 1}, {"remoteUrl", url}}).Dump());
        ConfigModel::SaveData_ConfigInfo = "net_config_{0}";
        ConfigModel::SaveData_ETag = "net_config_t{0}";
        ConfigModel::ETagLastStr.clear();
        m_completions = 0;
        ConfigService::Initialize(false);
        EXPECT_TRUE(LoopbackServer::RunUntil([this] { return m_completions > 0; }));
        EXPECT_EQ(m_completions, 1);
        return ConfigService::GetTable("Prices").at(0).GetInt("Price");
    }

    // Version 2 stands above the built-in 1, and the address is left empty. The rows go under
    // "prices" in lower case, although the table is read as "Prices".
    static LoopbackServer::Reply Document(int price, const std::string& tag) {
        const Json rows = Json::Array({Json::Object({{"Price", price}})});
        const Json document = Json::Object({{"version", 2}, {"remoteUrl", ""}, {"prices", rows}});
        return {200, Gzip::Compress(document.Dump()), "ETag: " + tag + "\r\n"};
    }

    std::filesystem::path m_content = Application::DataFolder() / "content";
    int m_completions = 0;
    const float m_usualHead = ConfigTimeouts::head;
    const float m_usualDownload = ConfigTimeouts::download;
};

TEST_F(ConfigRefresh, WithoutAnAddressTheBuiltInTablesServeAndBlankCellsAreAbsent) {
    EXPECT_EQ(PriceAfterLaunch(""), 1);
    EXPECT_FALSE(ConfigService::GetTable("Prices")[0].ContainsKey("Note"));
}

TEST_F(ConfigRefresh, DownloadsAgainOnlyWhenTheTagChanges) {
    std::atomic<int> price = 5;
    const LoopbackServer server([&](const std::string&) { return Document(price, ToText(price.load())); });
    const std::string url = server.Url("/config");
    EXPECT_EQ(PriceAfterLaunch(url), 5);
    EXPECT_EQ(PriceAfterLaunch(url), 5);

    // Only the third launch is counted: with the tag still "5" it sends a single HEAD and fetches
    // no document. Setting the price to 7 changes the tag as well, so the launch after that
    // downloads again.
    const size_t before = server.Requests().size();
    EXPECT_EQ(PriceAfterLaunch(url), 5);
    ASSERT_EQ(server.Requests().size(), before + 1);
    EXPECT_THAT(server.Requests().back(), testing::StartsWith("HEAD /config?t="));

    price = 7;
    EXPECT_EQ(PriceAfterLaunch(url), 7);
}

TEST_F(ConfigRefresh, ABadAnswerLeavesTheConfigurationInUse) {
    // In order: a body that is not gzip, JSON cut short, a document with no version, one that
    // unpacks to more than 65 << 20 = 68,157,440 bytes from a small body, and two replies without
    // a document. None may change the price or leave a stored version behind for the next launch.
    const LoopbackServer::Reply replies[] = {{200, "not gzip"},
                                             {200, Gzip::Compress("{\"prices\": [")},
                                             {200, Gzip::Compress("{\"prices\": []}")},
                                             {200, Gzip::Compress(std::string(65 << 20, ' ') + "{\"version\": 2}")},
                                             {503},
                                             {0}};
    for (const LoopbackServer::Reply& reply : replies) {
        const LoopbackServer server([&](const std::string&) { return reply; });
        EXPECT_EQ(PriceAfterLaunch(server.Url("/config")), 1);
        EXPECT_FALSE(SaveUtils::HasKey(ConfigModel::SaveData_Version));
    }
}

TEST_F(ConfigRefresh, AnAnswerThatComesTooLateIsNotWaitedFor) {
    std::atomic<int> price = 5;
    std::atomic<bool> isSlow = true;
    const LoopbackServer server([&](const std::string&) {
        if (isSlow)
            std::this_thread::sleep_for(std::chrono::seconds(1));
        return Document(price, ToText(price.load()));
    });
    const std::string url = server.Url("/config");
    // The server takes a second to answer and the download may take only 0.1, so the launch
    // completes with the built-in price and stores nothing.
    const float usual = std::exchange(ConfigTimeouts::download, 0.1f);
    EXPECT_EQ(PriceAfterLaunch(url), 1);
    EXPECT_FALSE(SaveUtils::HasKey(ConfigModel::SaveData_Version));

    ConfigTimeouts::download = usual;
    isSlow = false;
    EXPECT_EQ(PriceAfterLaunch(url), 5);
    EXPECT_EQ(PriceAfterLaunch(url), 5);

    // When the question for the tag times out, the stored copy serves.
    ConfigTimeouts::head = 0.1f;
    isSlow = true;
    price = 7;
    EXPECT_EQ(PriceAfterLaunch(url), 5);
}

TEST_F(ConfigRefresh, ABrokenTableNamesItsFile) {
    Write("net_config.json", R"({"version": 1, "remoteUrl": ""})");
    // The quote before Egg is never closed. The error is expected as soon as Initialize returns,
    // with no frame run in between, and has to name the file so that the broken table can be
    // found.
    Write("Prices.csv", "Item\n\"Egg\n");
    const Promise<> started = ConfigService::Initialize(false);
    ASSERT_TRUE(started.Error());
    EXPECT_THAT(started.Error()->what(), testing::HasSubstr("tables/Prices.csv"));
}

} // namespace
