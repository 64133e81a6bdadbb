/*
 * Fetches pictures and files from a server within the test and checks what the cache keeps. Load
 * and Download turn the callbacks into plain return values by running until one of them has come.
 * The number of requests the server saw then tells a cached answer from a fetched one.
 */
#include "game/core/assets/RemoteAssetSystem.h"
#include "game/core/assets/RemoteTextureSystem.h"
#include "support/LoopbackServer.h"

#include <gtest/gtest.h>

namespace {

std::string SquarePng(int side) {
    return Bitmap{side, side, std::vector<uint8_t>(side * side * 4, 255)}.EncodePng();
}

class RemoteAssets : public testing::Test {
protected:
    // The picture's width, or 0 after a failure.
    int Load(const std::string& url) {
        // Stays empty until a callback comes, so that no answer at all, -1, differs from a
        // reported failure, 0.
        std::optional<int> width;
        RemoteTextureSystem::LoadTextureAsync(
            url, [&](Picture picture) { width = Math::ToInt(picture.Size().x); }, [&] { width = 0; });
        EXPECT_TRUE(LoopbackServer::RunUntil([&] { return width.has_value(); }));
        return width.value_or(-1);
    }
    bool Download(const std::string& url) {
        std::optional<bool> succeeded;
        RemoteAssetSystem::DownloadAsync(url, [&] { succeeded = true; }, [&] { succeeded = false; });
        EXPECT_TRUE(LoopbackServer::RunUntil([&] { return succeeded.has_value(); }));
        return succeeded.value_or(false);
    }

    // The words in the address choose the reply: "missing" gives a 404, "placeholder" an 8 by 8
    // picture with status 200, and others a 4 by 4 one.
    LoopbackServer server{[good = SquarePng(4), placeholder = SquarePng(8)](const std::string& request) {
        return LoopbackServer::Reply{Text::Contains(request, "missing") ? 404 : 200,
                                     Text::Contains(request, "placeholder") ? placeholder : good};
    }};
};

} // namespace

TEST_F(RemoteAssets, APictureIsFetchedOnceUnlessItsCacheIsDamaged) {
    const std::string url = server.Url("/a.png");
    EXPECT_EQ(Load(url), 4);
    EXPECT_EQ(Load(url), 4);
    EXPECT_EQ(server.Requests().size(), 1u);
    // The file stays in place with unreadable content, so the next load has to notice that and ask
    // the server again.
    Files::WriteAtomic(*RemoteAssetSystem::CachePath(url), "damaged");
    EXPECT_EQ(Load(url), 4);
    EXPECT_EQ(server.Requests().size(), 2u);
}

TEST_F(RemoteAssets, FailuresAreReportedAndCacheNothing) {
    for (const char* path : {"/missing.png", "/placeholder.png", "/../../escape.png"}) {
        EXPECT_EQ(Load(server.Url(path)), 0) << path;
        EXPECT_FALSE(RemoteAssetSystem::HasCache(server.Url(path))) << path;
    }
    // Three loads but two requests: the path that climbs out of its folder is refused before the
    // server is asked.
    EXPECT_EQ(server.Requests().size(), 2u);
    EXPECT_FALSE(RemoteAssetSystem::CachePath("https://device.db"));

    // The first file stands where the others need a folder.
    EXPECT_TRUE(Download(server.Url("/file")));
    EXPECT_FALSE(Download(server.Url("/file/b.png")));
    EXPECT_EQ(Load(server.Url("/file/b.png")), 0);
}
