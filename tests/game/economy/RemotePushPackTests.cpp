#include "game/core/time/TimeSystem.h"
#include "game/core/time/TimerSystem.h"
#include "game/economy/catalog/PremiumCurrencyPackDefinition.h"
#include "game/economy/offers/RemotePushPackManager.h"
#include "game/economy/offers/panels/UIPanel_RemotePushPack.h"
#include "game/economy/purchase/PurchaseDelivery.h"
#include "game/goals/tutorial/UI_TutorManager.h"
#include "game/hud/controller/CommonUISystem.h"
#include "game/hud/panel/UIPanel_MainPanel.h"
#include "game/persistence/service/CampKeys.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/framework/UIPanelDataBase.h"
#include "support/GameFixture.h"

namespace {

using RemotePushPacks = GameTest;

std::string PackJson(const std::string& saveId, int limit, const std::string& end) {
    return Concat(R"({"SAVEID": ")", saveId, R"(", "payId": "350", "limitBuyNum": )", limit, R"(, "endTimeStr": ")",
                  end, R"(", "rewards": [{"name": "gems", "num": 30}, {"Name": "Mystery_Egg_1", "num": 2}]})");
}

void SetServerClock(DateTime utc) {
    TimerSystem::ParseServerUtc(
        Format(R"({{"result":"ok","value":"{0}"}})", DateTimeOffset(utc).ToUnixTimeMilliseconds()));
}

constexpr const char* kPanelOpen = R"(expect /panels ["Kivo/RemotePushPack/UIPanel_RemotePushPack"])";
constexpr const char* kClosePanel = "press UIPanel_RemotePushPack/Container/Pages/TabGrid/Close\n wait 1";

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

// An order of a pack counts toward its limit where it is delivered, once an order, also when no panel asked for it
// (a start that finds it waiting in the store); a product of no pack counts nothing.
TEST_F(RemotePushPacks, ADeliveredOrderCountsOnceWhoeverAskedForIt) {
    const auto packs = RemotePushPackManager::Instance();
    const std::string far = "2040-01-01 00:00:00";
    ASSERT_TRUE(packs->ReadConfig(Concat("[", PackJson("p_shared", 2, far), ",", PackJson("p_shared", 3, far), ",",
                                         PackJson("p_one", 1, far), "]")));
    PurchaseDelivery(packs->RemotePushPacks[2].Product()).Run();
    EXPECT_EQ(RemotePushPackManager::GetPackageBuyNum("p_one"), 1);
    EXPECT_FALSE(packs->RemotePushPacks[2].Avaliable());

    PurchaseDelivery(packs->RemotePushPacks[0].Product()).Run();
    EXPECT_EQ(RemotePushPackManager::GetPackageBuyNum("p_shared"), 1);
    EXPECT_TRUE(packs->RemotePushPacks[0].Avaliable());

    PurchaseDelivery(PremiumCurrencyPackDefinition::Create("p_elsewhere", "350", std::vector<GiftReward>{}, 30, 0))
        .Run();
    EXPECT_FALSE(
        CampKeys::HasKey(Concat(RemotePushPackManager::SaveIdPrefix, "p_elsewhere"), CampKeys::From::KeyValueStore));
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

// The entry counts a pack while the server's clock is before its end; a page is made while the device's clock is not
// after it. Each end below lies on the clock named, an hour away from the other.
TEST_F(RemotePushPacks, TheEntryAndThePagesReadTheirOwnClocksAndBounds) {
    const auto packs = RemotePushPackManager::Instance();
    ASSERT_TRUE(packs->ReadConfig(Concat("[", PackJson("p_clock", 1, "2040-01-01 00:00:00"), "]")));
    constexpr int kHour = 3600;
    struct Case {
        const char* name;
        int serverAhead;
        bool endOnServer;
        int endAfter;
        bool entry;
        bool page;
    };
    const Case cases[] = {
        {"ends as the server's now", kHour, true, 0, false, true},
        {"ends as the device's now", kHour, false, 0, false, true},
        {"server behind, ends as the device's now", -kHour, false, 0, true, true},
        {"server behind, ended on the device", -kHour, false, -1, true, false},
        {"server behind, ends as its now", -kHour, true, 0, false, false},
    };
    const DateTime device = DateTime::UtcNow();
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        SetServerClock(device.AddSeconds(test.serverAhead));
        const DateTime server = TimeSystem::ServerUtcNow();
        ASSERT_EQ(DateTime::UtcNow().Ticks(), device.Ticks());
        packs->RemotePushPacks[0].endTime = (test.endOnServer ? server : device).AddSeconds(test.endAfter);
        EXPECT_EQ(packs->NeedShowIcon(), test.entry);
        EXPECT_EQ(packs->RemotePushPacks[0].Avaliable(), test.page);
    }
}

// The last show is kept only for the run: a new run shows the panel again the same day, unless the stored day says it
// was seen. A server clock before the start of 2026 leaves the last show unset, so every try shows it.
TEST_F(RemotePushPacks, ThePanelShowsItselfOnceADayWithinARunAndAtTheFirstChanceOfEachRun) {
    Play("skip-tutorial");
    const auto packs = RemotePushPackManager::Instance();
    ASSERT_TRUE(packs->ReadConfig(Concat("[", PackJson("p_show", 1, "2040-01-01 00:00:00"), "]")));
    const auto newRun = [&](std::optional<DateTime> storedShow) {
        packs->lastShowTime = DateTime();
        CampKeys::DeleteKey(RemotePushPackManager::SaveKey_ShowRemotePushPackPanel);
        if (storedShow)
            CampKeys::SetString(RemotePushPackManager::SaveKey_ShowRemotePushPackPanel,
                                DateTimeOffset(*storedShow).ToString("o"));
    };
    const auto shows = [&] {
        packs->TryShowPanel();
        Play("wait 1");
        Ref<UIPanel_RemotePushPack> panel;
        const bool shown = UIManager::Instance()->TryGetUI(RemotePushPackManager::PanelKey, panel);
        if (shown)
            Play(kClosePanel);
        Play("expect /panels []");
        return shown;
    };

    newRun(std::nullopt);
    EXPECT_TRUE(shows());
    EXPECT_FALSE(shows());
    newRun(std::nullopt);
    EXPECT_TRUE(shows());
    newRun(TimeSystem::ServerUtcNow());
    EXPECT_FALSE(shows());
    newRun(TimeSystem::ServerUtcNow().AddDays(-1));
    EXPECT_TRUE(shows());
    EXPECT_FALSE(shows());

    SetServerClock(DateTime(2025, 6, 1, 12, 0, 0));
    newRun(std::nullopt);
    EXPECT_TRUE(shows());
    EXPECT_TRUE(shows());
}

// Pages show one at a time behind the arrows; an image index without pictures gives its page no background and no
// badge.
TEST_F(RemotePushPacks, PagesTurnByTheArrowsAndAnIndexWithoutPicturesShowsNeither) {
    Play("skip-tutorial");
    const std::string far = "2040-01-01 00:00:00";
    std::string second = PackJson("p_plain", 1, far);
    second.insert(1, R"("imageIndex": 7, "discount": "-40%", )");
    ASSERT_TRUE(
        RemotePushPackManager::Instance()->ReadConfig(Concat("[", PackJson("p_art", 1, far), ",", second, "]")));
    UIManager::Instance()->ShowUI(MakeShared<UIPanelDataBase>(RemotePushPackManager::PanelKey, UIShowLayer::Normal));
    Play("wait 1");
    Play(kPanelOpen);
    Ref<UIPanel_RemotePushPack> panel;
    ASSERT_TRUE(UIManager::Instance()->TryGetUI(RemotePushPackManager::PanelKey, panel));
    ASSERT_EQ(panel->tabs.size(), 2u);
    const auto& art = panel->tabs[0];
    const auto& plain = panel->tabs[1];
    EXPECT_TRUE(art->background->Object()->IsActiveSelf());
    EXPECT_TRUE(art->_discount_panel->IsActiveSelf());
    EXPECT_FALSE(plain->background->Object()->IsActiveSelf());
    EXPECT_FALSE(plain->_discount_panel->IsActiveSelf());

    const auto shown = [&] {
        return std::tuple{art->Object()->IsActiveSelf(), plain->Object()->IsActiveSelf(),
                          panel->leftArrow->IsActiveSelf(), panel->rightArrow->IsActiveSelf()};
    };
    EXPECT_EQ(shown(), std::tuple(true, false, false, true));
    Play("press Right\n wait 1");
    EXPECT_EQ(panel->currentIndex, 1);
    EXPECT_EQ(shown(), std::tuple(false, true, true, false));
    Play("press Left\n wait 1");
    EXPECT_EQ(shown(), std::tuple(true, false, false, true));
    Play(kClosePanel);
}

// A new player's camp shows no HUD but what the first lessons teach: the entry waits with the settings, under which it
// stands, until those lessons are done, and so does the panel that it opens by itself.
TEST_F(RemotePushPacks, TheEntryAndItsPanelWaitForTheFirstLessonsToEnd) {
    ASSERT_TRUE(
        RemotePushPackManager::Instance()->ReadConfig(Concat("[", PackJson("p_first", 1, "2040-01-01 00:00:00"), "]")));
    Play("wait 3");
    const Ref<UIPanel_MainPanel> hud = CommonUISystem::MainPanel();
    ASSERT_TRUE(UI_TutorManager::Instance()->IsTutoring());
    EXPECT_FALSE(hud->remotePushPackBtn->IsActiveSelf());
    EXPECT_FALSE(hud->settingBtn->IsActiveSelf());
    Ref<UIPanel_RemotePushPack> panel;
    EXPECT_FALSE(UIManager::Instance()->TryGetUI(RemotePushPackManager::PanelKey, panel));

    // The lessons on the first patch of fog are done once the next patch opens, and the settings come back.
    UI_TutorManager::UpdateTutorState(TutorStep::SD_VorivStep3, false);
    Play("wait 2");
    EXPECT_FALSE(hud->remotePushPackBtn->IsActiveSelf());
    hud->settingBtn->SetActive(true);
    Play("wait 2");
    EXPECT_TRUE(hud->remotePushPackBtn->IsActiveSelf());
}
