#include "game/core/data/CurrencyWallet.h"
#include "game/core/play/PlayState.h"
#include "game/core/wiring/NeededAnswers.h"
#include "game/presentation/audio/MusicManager.h"
#include "game/services/ads/AdManager.h"
#include "game/world/objects/DrawnObject.h"
#include "game/world/taps/Component_OnTapBehavior.h"
#include "support/GameFixture.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Every answer that a lower floor names as needed is given by the time a new player's game has started.
TEST_F(GameTest, AFullStartUpLeavesNoNeededAnswerUngiven) {
    EXPECT_THAT(NeededAnswers::Missing(), IsEmpty());
}

// Takes a hook away, as a start-up that lost its registration would leave it, until the scope ends.
template <class Hook>
std::function<void()> Unset(Hook& hook) {
    return [&hook, kept = std::exchange(hook, Hook{})]() mutable { hook = std::move(kept); };
}

// Each answer is missed by its own name, in a game that has otherwise started whole, and start-up's report logs it as
// an error under that name.
TEST_F(GameTest, AnAnswerTakenAwayIsReportedByItsName) {
    const struct {
        const char* name;
        std::function<std::function<void()>()> unset;
    } kCases[] = {
        {"notice bar of refused offers", [] { return Unset(AdManager::OpenNoticeBar); }},
        {"saved camp power", [] { return Unset(DrawnObject::SavedCampPower); }},
        {"coin pickup in a home area", [] { return Unset(Component_OnTapBehavior::PayOneCoinInAHomeArea); }},
        {"level music track", [] { return Unset(MusicManager::LevelTrackIndex); }},
        {"area of play",
         [] {
             const PlayState::AreaSource* kept = PlayState::SetAreaSource(nullptr);
             return std::function<void()>([kept] { PlayState::SetAreaSource(kept); });
         }},
        {"store of currencies",
         [] {
             const CurrencyWallet::Store* kept = CurrencyWallet::SetStore(nullptr);
             return std::function<void()>([kept] { CurrencyWallet::SetStore(kept); });
         }},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        const std::function<void()> giveBack = c.unset();
        EXPECT_THAT(NeededAnswers::Missing(), ElementsAre(c.name));
        EXPECT_EQ(NeededAnswers::ReportMissing(), 1);
        giveBack();
        EXPECT_TRUE(session.Forgive(std::string("needed answer ungiven: ") + c.name));
        EXPECT_THAT(NeededAnswers::Missing(), IsEmpty());
    }
}

// A start-up that leaves an answer ungiven names it: a player's build logs it and plays on, a developer's build stops
// there.
TEST(StartUp, AStartUpThatLeavesAnAnswerUngivenNamesIt) {
    const auto startWithoutTheNoticeBar = [] {
        const std::function<void()> giveBack = Unset(AdManager::OpenNoticeBar);
        LaunchOptions options;
        options.Apply();
        Session session(options, 1, std::nullopt);
        session.Settle();
        const bool named = session.Forgive("needed answer ungiven: notice bar of refused offers");
        giveBack();
        return named && session.Errors().empty();
    };
#ifdef NDEBUG
    EXPECT_TRUE(startWithoutTheNoticeBar());
#else
    // The dying start runs in a process started afresh: a child forked from one in which earlier tests left threads
    // (a store's writer) would wait on their locks for ever.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(startWithoutTheNoticeBar(), "ungiven: notice bar of refused offers");
#endif
}

} // namespace
