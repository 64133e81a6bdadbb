/*
 * Checks a host that turns picture URLs into responses, first by calling Answer directly and then
 * through Http::Get. Answer gives an empty optional for a URL outside the base, and a response
 * holding a status or an error for one under it. The client's answer arrives only as the engine is
 * stepped, so the second test steps it by hand.
 */
#include "platform/Network.h"
#include "platform/backend/PictureHost.h"

#include <gmock/gmock.h>

namespace {

constexpr const char* kBase = "https://pictures.test.invalid/";

} // namespace

TEST(PictureHost, ServesThePicturesFolderByPathAndNothingElse) {
    Platform::Network network;
    const Platform::PictureHost host(kBase, network);
    const struct {
        const char* url;
        int status;
    } cases[] = {
        {"Season1/Season1_G1_1.svg", 200}, {"Season1/Season1_G1_1.svg?t=4", 200},    {"Season1/Unknown.svg", 404},
        {"../values/cards.json", 404},     {"Season1/../../values/goals.json", 404}, {"/etc/passwd", 404},
    };
    for (const auto& test : cases) {
        // The base and the path are joined as plain text, so the dots of "../values/cards.json"
        // reach the host as written and must end in 404.
        const std::optional<HttpResponse> answer = host.Answer({.url = std::string(kBase) + test.url});
        ASSERT_TRUE(answer) << test.url;
        EXPECT_EQ(answer->status, test.status) << test.url;
        EXPECT_EQ(answer->body.empty(), test.status != 200) << test.url;
    }
    EXPECT_FALSE(host.Answer({.url = "https://elsewhere.invalid/Season1/Season1_G1_1.svg"}));

    // Being offline is still an answer, with an error and no body, unlike the foreign URL above,
    // which gets none.
    network.isOnline = false;
    const std::optional<HttpResponse> offline = host.Answer({.url = std::string(kBase) + "Season1/Season1_G1_1.svg"});
    ASSERT_TRUE(offline);
    EXPECT_FALSE(offline->error.empty());
    EXPECT_TRUE(offline->body.empty());
}

TEST(PictureHost, AnswersThroughTheHttpClientOnALaterFrame) {
    Platform::Network network;
    const Platform::PictureHost host(kBase, network);
    int answers = 0;
    HttpResponse seen;
    const Shared<HttpResponse> response =
        Http::Get(std::string(kBase) + "Season1/Season1_G2.svg", [&](const HttpResponse& answer) {
            ++answers;
            seen = answer;
        });
    // Get returns before the answer is there; the callback writes to locals by reference, so they
    // must outlive the steps below.
    EXPECT_FALSE(response->isDone);
    Engine::Step();
    Engine::Step();
    EXPECT_EQ(answers, 1);
    EXPECT_TRUE(seen.IsOk());
    EXPECT_TRUE(seen.body.starts_with("<svg"));

    const Shared<HttpResponse> missing = Http::Get(std::string(kBase) + "Season1/Nothing.png");
    Engine::Step();
    Engine::Step();
    EXPECT_TRUE(missing->isDone);
    EXPECT_FALSE(missing->IsOk());
}
