#include "game/core/services/GameStatsService.h"
#include "game/core/services/IBundleService.h"
#include "game/core/services/ZoServices.h"
#include "game/core/time/TimerData.h"
#include "game/core/time/TimerService.h"
#include "game/persistence/service/CampKeys.h"
#include "game/persistence/service/SaveSet.h"
#include "game/persistence/stores/StoreGate.h"
#include "game/world/dupes/ZoProgressionDupeController.h"
#include "game/world/objects/DrawnObject.h"
#include "support/GameFixture.h"

namespace {

constexpr const char* kTimersKey = "md__timermanager";
constexpr const char* kGoldChestOffer = "bundlestatus/starter_pack_goldchest_bundle";

// The named timers, the copy cases' and the bundles' marks are the camp's: they come back with the camp of their save.
class HeldTimers : public GameTest {
protected:
    HeldTimers() { Play("skip-tutorial\n settle"); }

    static Shared<ITimerService> Timers() { return ZoServices::GetTimerService(); }

    static std::string StoredTimers(const std::vector<TimerData>& timers) {
        return Json(Lists::Select(timers, [](const TimerData& timer) { return timer.ToJson(); })).Dump();
    }
};

// Killed after a change that no save holds yet, a start finds the timers and the marks of the last save: a case's
// countdown stopped after the save runs on, and a case that came after it has neither a timer nor a mark. A timer that
// runs on keeps its record, which its chest on the board holds.
TEST_F(HeldTimers, AStartFromTheSavesFindsTheTimersAndMarksOfTheLastSave) {
    const Ref<DrawnObject> saved =
        DrawnObject::CreateAndSwoopAndSetCustomLootBundle("ProgressionDupe_Case_1x1", {0, 20}, "Wood_3");
    ZoServices::GetBundleService()->StartBundleTimer("timedbundlechest_1", true);
    Play("wait 2");
    ASSERT_TRUE(saved);
    // A case's id holds the number that the board gives it as it lands.
    const std::string savedId = ZoProgressionDupeController::GetDupeId(saved);
    ASSERT_TRUE(SaveSet::SaveNow());
    const Shared<TimerData> savedTimer = Timers()->GetTimer(savedId);
    ASSERT_TRUE(savedTimer);
    const double left = savedTimer->RemainingTime;
    const Shared<TimerData> bundleTimer = Timers()->GetTimer("timedbundlechest_1");
    ASSERT_TRUE(bundleTimer);

    // After the save, within the delay of the save that they ask for: the case's countdown stops and a second case
    // comes.
    ZoProgressionDupeController::StopTimer(savedId);
    const Ref<DrawnObject> unsaved =
        DrawnObject::CreateAndSwoopAndSetCustomLootBundle("ProgressionDupe_Case_1x1", {2, 20}, "Wood_3");
    Play("wait 0.5");
    ASSERT_TRUE(unsaved);
    const std::string unsavedId = ZoProgressionDupeController::GetDupeId(unsaved);
    ASSERT_TRUE(Timers()->GetTimer(unsavedId));
    ASSERT_FALSE(Timers()->GetTimer(savedId));
    // And the stars bring the starter bundle's gold chest, whose offer is marked.
    ZoServices::GetGameStatsService()->Update(GameStatsService::kHomeTotalStars, 20);
    Play("wait 0.5");
    ASSERT_EQ(CampKeys::GetInt(kGoldChestOffer, 0, CampKeys::From::Preferences), 1);

    // Killed now, the next start reads the saves as they stand.
    CampKeys::Reload();
    const Shared<TimerData> back = Timers()->GetTimer(savedId);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Status, EnumTimerStatus::STARTED);
    EXPECT_NEAR(back->RemainingTime, left, 1);
    EXPECT_EQ(Timers()->GetTimer("timedbundlechest_1"), bundleTimer);
    EXPECT_EQ(bundleTimer->Status, EnumTimerStatus::STARTED);
    EXPECT_FALSE(Timers()->GetTimer(unsavedId));
    EXPECT_EQ(CampKeys::GetInt(savedId, 0, CampKeys::From::Preferences), 1);
    EXPECT_EQ(CampKeys::GetInt(unsavedId, 0, CampKeys::From::Preferences), 0);
    EXPECT_EQ(CampKeys::GetInt(kGoldChestOffer, 0, CampKeys::From::Preferences), 0);
}

// A device that an older version played keeps its timers and its bundles' offers: each is read from the preferences
// once, as the saves are read, and kept in the set from then on, even where the set deletes it.
TEST_F(HeldTimers, AnOlderVersionsTimersAndOffersAreReadOnceFromThePreferences) {
    ASSERT_FALSE(CampKeys::HasKey(kTimersKey)) << "the new camp holds timers of its own";
    TimerData older("ProgressionDupe_Case_1x1_older", DateTime::UtcNow(), 600);
    older.Status = EnumTimerStatus::STARTED;
    {
        const StoreGate::Unwatched olderVersion("the stores as an older version left them");
        Preferences::SetString(kTimersKey, StoredTimers({older}));
        Preferences::SetInt(kGoldChestOffer, 1);
    }
    // As a start reads the saves, which have never held them.
    CampKeys::Reload();
    const Shared<TimerData> timer = Timers()->GetTimer(older.ID);
    ASSERT_TRUE(timer);
    EXPECT_EQ(timer->Status, EnumTimerStatus::STARTED);
    EXPECT_NEAR(timer->RemainingTime, 600, 2);
    ASSERT_TRUE(SaveSet::SaveNow());
    {
        const StoreGate::Unwatched olderVersion("the stores as an older version left them");
        Preferences::SetString(kTimersKey, StoredTimers({TimerData("ProgressionDupe_Case_1x1_later", {}, 600)}));
    }
    CampKeys::Reload();
    EXPECT_TRUE(Timers()->GetTimer(older.ID));
    EXPECT_FALSE(Timers()->GetTimer("ProgressionDupe_Case_1x1_later"));

    // The gold chest was offered on that device: the stars that bring it offer it no more.
    ZoServices::GetGameStatsService()->Update(GameStatsService::kHomeTotalStars, 20);
    Play("wait 3\n expect /counts/StarterPack_GoldChest 0");
    EXPECT_EQ(CampKeys::GetInt(kGoldChestOffer), 1);
    // Once the set deletes the mark, the preferences' copy counts for nothing.
    CampKeys::DeleteKey(kGoldChestOffer);
    ZoServices::GetGameStatsService()->Update(GameStatsService::kHomeTotalStars, 21);
    Play("wait 3\n expect /counts/StarterPack_GoldChest 1");
}

} // namespace
