#include "game/core/time/TimeSystem.h"
#include "game/economy/currency/Currencies.h"
#include "game/economy/gifts/FreshmanRewardSystem.h"
#include "game/economy/gifts/panels/UIPanel_DailyActivity.h"
#include "game/economy/gifts/panels/UIPanel_Freshman.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/rewards/UIPanel_RewardsPanel.h"
#include "game/ui/text/LanguageManager.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/ui/text/TermTables.h"
#include "game/world/board/Board.h"
#include "game/world/objects/DrawnObject.h"
#include "support/GameFixture.h"

TEST(FreshmanWeek, ANewPlayerStartedAfterTheCutOffAndNeverStartedTheCalendar) {
    const DateTime cutOff(2021, 6, 22, 0, 0, 0, DateTimeKind::Utc);
    const DateTime never = DateTime::UnixEpoch();
    const DateTime started(2026, 1, 3, 0, 0, 0, DateTimeKind::Utc);
    const std::vector<std::tuple<DateTime, DateTime, int, bool, bool>> cases{
        {cutOff, never, 0, false, false},
        {cutOff.AddSeconds(1), never, 0, false, true},
        {cutOff.AddDays(900), started, 0, false, false},
        {cutOff.AddDays(900), never, 6, false, true},
        {cutOff.AddDays(900), never, 7, true, true},
        {cutOff.AddDays(900), never, 7, false, false},
    };
    for (const auto& [first, calendar, days, today, isNew] : cases)
        EXPECT_EQ(FreshmanRewardSystem::IsNewPlayer(first, calendar, days, today), isNew)
            << first.ToString() << " " << days << " " << today;
}

namespace {

class Freshman : public GameTest {
protected:
    Freshman() {
        Play("skip-tutorial");
        freshman->InitSystem();
        freshman->_signInDays = 0;
        freshman->_lastSignInDate = DateTime::MinValue();
        freshman->_collectEnergyDays = 0;
        freshman->_lastCollectedInfinityEnergyDate = DateTime::MinValue();
    }

    Ref<FreshmanRewardSystem> freshman = FreshmanRewardSystem::Instance();
};

} // namespace

TEST_F(Freshman, SignsInOncePerServerDayAndAnEmptyDayCountsWithoutPaying) {
    ASSERT_TRUE(freshman->GetConfigSuccess());
    const int gems = Currencies::Premium();
    freshman->SignInNow();
    freshman->SignInNow();
    EXPECT_EQ(freshman->_signInDays, 1);
    EXPECT_EQ(Currencies::Premium(), gems + (*freshman->giftRewardsArray)[0].num);
    // The rewards panel is titled with the sign-in's name, in the player's language.
    Play("wait 1");
    const auto shown = Scenes::FindComponent<UIPanel_RewardsPanel>();
    ASSERT_TRUE(shown);
    std::vector<std::string> texts;
    for (const Ref<Label>& label : shown->Object()->GetComponentsInChildren<Label>())
        texts.push_back(label->GetText());
    EXPECT_THAT(texts, testing::Contains(ScriptLocalization::Get("Script/NoviceSignin_Title")));
    EXPECT_THAT(texts, testing::Not(testing::Contains("Script/NoviceSignin_Title")));
    EXPECT_EQ(freshman->CurrentShowDayIndex(), 0);

    // Yesterday's sign-in leaves today's open: three done, the last one today, shows index 2; tomorrow 3.
    freshman->_signInDays = 3;
    freshman->_lastSignInDate = TimeSystem::ServerUtcNow().AddDays(-1);
    EXPECT_FALSE(freshman->IsSignInToday());
    EXPECT_EQ(freshman->CurrentShowDayIndex(), 3);
    (*freshman->giftRewardsArray)[3] = {};
    const int before = Currencies::Premium();
    freshman->SignInNow();
    EXPECT_EQ(freshman->_signInDays, 4);
    EXPECT_EQ(Currencies::Premium(), before);
    EXPECT_EQ(freshman->CurrentShowDayIndex(), 3);

    // The energy gift on two days, then no more.
    EXPECT_TRUE(freshman->CollectedNow());
    EXPECT_FALSE(freshman->CollectedNow());
    freshman->_lastCollectedInfinityEnergyDate = TimeSystem::ServerUtcNow().AddDays(-1);
    EXPECT_TRUE(freshman->CollectedNow());
    freshman->_lastCollectedInfinityEnergyDate = TimeSystem::ServerUtcNow().AddDays(-1);
    EXPECT_FALSE(freshman->CollectedNow());
    EXPECT_FALSE(freshman->HasInfinityEnergyReward());
    EXPECT_FALSE(freshman->IsCollectInfinityEnergyToday());
    Play("wait 2\n settle");
}

// Closing the popup after the energy gift sends a picture of it to the player's portrait: it takes no cell, counts as
// nothing in the camp, and goes once it arrives.
TEST_F(Freshman, TheCollectedEnergyFliesToThePortraitAsAPictureOnly) {
    std::vector<std::string> warnings;
    const int sink = Log::AddSink([&warnings](Log::Severity severity, const std::string& message) {
        if (severity == Log::Severity::Warning)
            warnings.push_back(message);
    });
    Play(R"(clear
            wait 1
            open Kivo/UIPanel_Freshman
            wait 2
            press Tab1
            wait 1
            press Energy/Actions/Collect
            wait 2
            back
            wait 1)");
    const size_t freeCells = Board::Instance()->EmptyLivingCells.size();
    const int power = DrawnObject::TotalDragonPower;
    Play("press Close\n wait 0.2");

    std::vector<Ref<DrawnObject>> flying;
    for (const Ref<DrawnObject> object : Scenes::FindComponents<DrawnObject>())
        if (object->GetPrefabName() == FreshmanRewardSystem::infinityEnergyRewardPrefabName && object->IsFlyingToUI())
            flying.push_back(object);
    ASSERT_EQ(flying.size(), 1u);
    EXPECT_TRUE(flying[0]->IsIcon);
    EXPECT_TRUE(DrawnObject::GetDefObject(FreshmanRewardSystem::infinityEnergyRewardPrefabName).empty());
    EXPECT_EQ(Board::Instance()->EmptyLivingCells.size(), freeCells);
    EXPECT_EQ(DrawnObject::TotalDragonPower, power);

    Play("wait 5\n settle");
    EXPECT_FALSE(flying[0]);
    EXPECT_THAT(warnings, testing::Not(testing::Contains(testing::HasSubstr("DestroyDrawnObject"))));
    Log::RemoveSink(sink);
}

// The two tabs of the welcome week, the first named as the panel is, read alike in every language: neither shrinks
// far to fit its plate, as the first did in Spanish beside the second at its full size.
TEST_F(Freshman, BothTabsReadAtNearlyTheirFullSizeInEveryLanguage) {
    Play("open Kivo/UIPanel_Freshman\n wait 1");
    const Ref<UIPanel_Freshman> panel = Scenes::FindComponent<UIPanel_Freshman>();
    ASSERT_TRUE(panel);
    ASSERT_EQ(panel->tabItems.size(), 2u);
    for (const TermTables::Language& language : TermTables::Languages()) {
        LanguageManager::SetCurrentLangaugeCode(language.code);
        const char* names[] = {"Script/NoviceSignin_Title", "Script/Novicehelp_Title"};
        for (size_t tab = 0; tab < 2; ++tab)
            panel->tabItems[tab]->nameLabel->SetText(ScriptLocalization::Get(names[tab]));
        Play("wait 0.1");
        for (size_t tab = 0; tab < 2; ++tab) {
            const Ref<Label> name = panel->tabItems[tab]->nameLabel;
            TextLayout layout;
            layout.Arrange(name->GetText(), name->style, name->Size());
            EXPECT_GE(layout.Shrink(), 0.85f) << language.code << ": " << name->GetText();
        }
    }
    LanguageManager::SetCurrentLangaugeCode("en");
}

// Signed in today, the sign-in counts down to tomorrow's gift; once the seventh is taken there is none to wait for, and
// the week's end is told instead.
TEST_F(Freshman, TheLastDaysGiftTakenTellsTheWeeksEndWithoutAClockToTomorrow) {
    const std::vector<std::pair<int, const char*>> cases{{5, "Script/NoviceSignin_Received"},
                                                         {6, "Script/NoviceSignin_AllReceived"}};
    for (const auto& [done, term] : cases) {
        SCOPED_TRACE(term);
        freshman->_signInDays = done;
        freshman->_lastSignInDate = TimeSystem::ServerUtcNow().AddDays(-1);
        freshman->SignInNow();
        Play("wait 1\n back\n wait 1\n open Kivo/UIPanel_Freshman\n wait 1");
        const Ref<UI_FreshmanLogIn> page = Scenes::FindComponent<UI_FreshmanLogIn>();
        ASSERT_TRUE(page);
        EXPECT_EQ(page->titleLabel->GetText(), ScriptLocalization::Get(term));
        EXPECT_NE(page->titleLabel->GetText(), term);
        EXPECT_EQ(page->clock->IsActiveSelf(), done < 6);
        Play("back\n wait 1");
    }
}

// Signed in today, the week's tab counts down to tomorrow; once tomorrow has come the popup is shown afresh, which
// offers the next day's sign-in in place of the clock.
TEST_F(Freshman, TheClockToTomorrowGivesWayToTheNextSignInOnceTomorrowComes) {
    freshman->_signInDays = 2;
    freshman->_lastSignInDate = TimeSystem::ServerUtcNow().AddDays(-1);
    freshman->SignInNow();
    Play("wait 1\n back\n wait 1\n open Kivo/UIPanel_Freshman\n wait 1");
    const Ref<UI_FreshmanLogIn> page = Scenes::FindComponent<UI_FreshmanLogIn>();
    ASSERT_TRUE(page);
    ASSERT_TRUE(page->clock->IsActiveSelf());
    ASSERT_FALSE(page->collectArea->IsActiveSelf());
    const DateTime now = TimeSystem::ServerUtcNow();
    const int toTomorrow = static_cast<int>((now.Date().AddDays(1) - now).TotalSeconds());
    Play(Concat("away ", toTomorrow + 5, "\n wait 2"));
    ASSERT_TRUE(page);
    EXPECT_FALSE(page->clock->IsActiveSelf());
    EXPECT_TRUE(page->collectArea->IsActiveSelf());
}
