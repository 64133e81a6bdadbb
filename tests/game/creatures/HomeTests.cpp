/*
 * Plays scripted camp scenes around one monster house and checks what alarm bonuses and the manual
 * sleep buttons do to it. Each test opens the camp with one setting through OpenCampWith, then
 * mixes text commands sent by Play with direct calls on the house and the alarm clock manager.
 */
#include "game/core/data/IntVector2.h"
#include "game/core/module/Context.h"
#include "game/core/services/MDConsts.h"
#include "game/creatures/homes/Component_MonsterHome.h"
#include "game/creatures/homes/ZoAlarmClockManager.h"
#include "game/world/board/Board.h"
#include "game/world/components/Component_AlarmBonus.h"
#include "game/world/objects/DrawnObject.h"
#include "support/GameFixture.h"

namespace {

class HomeTest : public GameTest {
protected:
    // The setting enters the context before the script runs, so the house is put into a camp that
    // already has it.
    void OpenCampWith(const char* setting) {
        Context::GetInstance()->PutData(MDConsts::SETTINGS__CONTEXT_KEY, setting, true, true);
        Play("skip-tutorial\nunfog\nheal\nclear\nput MonsterHouse_3 8 24\nwait 1");
    }
};

TEST_F(HomeTest, AlarmClocksAreBoughtFromTheirOffersAndMergeIntoAStrongerOne) {
    OpenCampWith(MDConsts::AB_TEST_KEY__ABONUS_ENABLED);
    const Ref<Component_MonsterHome> home = DrawnObject::GetDefObject("MonsterHouse_3").front()->Home();
    // Read before an alarm is spawned, since the later checks are fractions of it.
    const float fullSleep = home->SleepSeconds();
    for (const int goal : ZoAlarmClockManager::GetAwardingStarGoals(45))
        ZoAlarmClockManager::SpawnFor(goal);
    Play("wait 2\nexpect /counts/Alarm_Bonus_0 3\nsdk payment buy");

    for (int bought = 1; bought <= 3; ++bought) {
        // A bought offer stops counting as Alarm_Bonus_0, so front() is looked up again to get one
        // still unbought.
        const Vec2 place = DrawnObject::GetDefObject("Alarm_Bonus_0").front()->Position2D();
        const IntVector2 cell = Board::MapWorldToCell(place);
        Play(Format("tap {0} {1}\nsettle\npress Buy\nwait 3\nback\nsettle", cell.x, cell.y));
        // The cuts add up on the full time instead of compounding: 0.85, 0.70, then 0.55 of it,
        // give or take 1.
        EXPECT_NEAR(home->SleepSeconds(), fullSleep * (1 - 0.15f * bought), 1);
    }
    Play("expect /counts/Alarm_Bonus_0 0\nmerge-all Alarm_Bonus_1 3\nwait 1\nexpect /counts/Alarm_Bonus_2 1");
    // Merging the three shortens sleep further, from 0.55 to 0.5 of the full time.
    EXPECT_NEAR(home->SleepSeconds(), fullSleep / 2, 1);
}

TEST_F(HomeTest, AnAlarmOfferRunsOutWhileThePlayerIsElsewhere) {
    OpenCampWith(MDConsts::AB_TEST_KEY__ABONUS_ENABLED);
    for (const int goal : ZoAlarmClockManager::GetAwardingStarGoals(15))
        ZoAlarmClockManager::SpawnFor(goal);
    Play("wait 2\nenter Level_1_4\naway 1900\nenter Level_Home\nwait 1\nexpect /counts/Alarm_Bonus_0 1");
    // The count shows that one offer is left; the id shows which one.
    EXPECT_TRUE(ZoAlarmClockManager::GetInGameAlarmBonusWithId("alarm_bonus_2"));
}

TEST_F(HomeTest, TheManualControlSendsEveryoneToSleepAndWakesThem) {
    OpenCampWith(MDConsts::AB_TEST_KEY__DRAGON_SLEEP_MANUAL_CONTROL_ENABLED);
    Play(R"(fill Dragon_Grass_1_Root 2
            wait 1
            press ButtonForceSleeping
            wait 20
            expect /creatures/doing/Sleep 2
            press ButtonWake
            wait 1
            expect /creatures/doing/Sleep 0)");
    EXPECT_FALSE(DrawnObject::GetDefObject("MonsterHouse_3").front()->HasProgressMeter());
}

} // namespace
