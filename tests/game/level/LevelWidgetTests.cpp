/*
 * Drives the level widgets of the main panel and the map through script commands, then reads the
 * resulting scene objects and label texts. A test first sets win counts or level records, next
 * adds or opens a widget, lets a short wait pass so that the widget runs its first frame, and only
 * then looks at it. Level records are reached through the static LevelDataManager, so widget and
 * test see the same ones. The last test needs no widget and checks distances between the places
 * that ChooseLevelPageContainer hands out.
 */
#include "game/app/Game.h"
#include "game/hud/controller/CommonUISystem.h"
#include "game/hud/panel/UIPanel_MainPanel.h"
#include "game/level/LevelData.h"
#include "game/level/LevelDataManager.h"
#include "game/level/map/Component_MapStarSet.h"
#include "game/level/map/panels/ChooseLevelPageContainer.h"
#include "game/level/panels/Component_Kivo_ToUnlockCamp.h"
#include "game/level/panels/Component_ToWinPanel.h"
#include "game/world/definitions/MatchObjectDefinition.h"
#include "support/GameFixture.h"

namespace {

class LevelWidgets : public GameTest {
protected:
    LevelWidgets() {
        Play("skip-tutorial");
        for (const auto& [id, level] : LevelDataManager::LevelData)
            level->TimesWon = 0;
    }

    // Marks that many levels won, "Level_2_2" among them when asked, and the others in table order.
    static void WinLevels(int count, bool withTheCampsLevel) {
        // The camp's level takes one off the count, so the total stays as asked: 4 with it marks
        // Level_2_2 and three others. The loop below passes Level_2_2 over, so a plain count can
        // never win it by its place in the table.
        if (withTheCampsLevel) {
            LevelDataManager::Find("Level_2_2")->TimesWon = 1;
            --count;
        }
        for (const auto& [id, level] : LevelDataManager::LevelData) {
            if (count > 0 && id != "Level_2_2" && level->IsALevel()) {
                level->TimesWon = 1;
                --count;
            }
        }
    }

    // The hint as it stands after its first frame, or none when it keeps out of sight.
    std::optional<std::string> CampHint() {
        const auto hint =
            AddPart<Component_Kivo_ToUnlockCamp>(UiNode(CommonUISystem::MainPanel()->Object()), "CampHint");
        Play("wait 0.1");
        if (!hint->Object()->IsActiveInHierarchy())
            return std::nullopt;
        return hint->Object()->GetComponentInChildren<Label>()->GetText();
    }

    // A star set under a marker, after its first frame.
    Ref<Component_MapStarSet> StarSet(const Shared<LevelData>& level, bool underAMarker = true) {
        const Ref<SceneObject> marker = underAMarker ? SceneObject::Create("Marker") : Ref<SceneObject>();
        const auto set = SceneObject::Create("Stars", marker)->AddComponent<Component_MapStarSet>();
        set->m_levelData = level;
        // The object is kept before the frame runs, because the component can be gone after it, as
        // for the camp and for a set without a marker. ShownPairs then still has an object to ask.
        m_sets.push_back(set->Object());
        Play("wait 0.1");
        return set;
    }

    // `set` is the place in the order of StarSet calls, from 0. An inactive object counts as no
    // pairs.
    int ShownPairs(int set) const {
        if (!m_sets[set]->IsActiveInHierarchy())
            return 0;
        return Lists::Count(m_sets[set]->GetComponentsInChildren<Component_MapStarPair>());
    }

    std::vector<Ref<SceneObject>> m_sets;
};

// The to-win card's words, or none while it is shut.
std::optional<std::string> ToWinCardWords() {
    const Ref<Component_ToWinPanel> card = CommonUISystem::MainPanel()->ToWinPanel;
    if (!card->IsShowing())
        return std::nullopt;
    std::string words;
    for (const Ref<Label>& label : card->Object()->GetComponentsInChildren<Label>()) {
        // Labels other than these two are left out. A Count of "x1" and an ObjectName are joined
        // with one space, in the order the search gives them.
        if (label->Object()->Name() == "Count" || label->Object()->Name() == "ObjectName")
            words += (words.empty() ? "" : " ") + label->GetText();
    }
    return words;
}

std::string NameOf(const std::string& prefab) {
    return MatchObjectDefinition::GetDefinition(prefab)->Name();
}

} // namespace

TEST_F(LevelWidgets, TheCampHintCountsDownFromTheThirdWinUntilTheCampsLevelIsWon) {
    const struct {
        int won;
        bool withTheCampsLevel;
        std::optional<std::string> shown;
    } cases[] = {
        {2, false, std::nullopt},
        {3, false, "3 more Levels until your camp"},
        {5, false, "1 more Level until your camp"},
        {4, true, std::nullopt},
    };
    for (const auto& test : cases) {
        // Counts go back to zero for each case, or the wins of the former one would add up. The
        // texts follow 6 less the wins: 3 won leaves 3, 5 won leaves 1.
        for (const auto& [id, level] : LevelDataManager::LevelData)
            level->TimesWon = 0;
        WinLevels(test.won, test.withTheCampsLevel);
        EXPECT_EQ(CampHint(), test.shown) << test.won << " won";
    }
}

TEST_F(LevelWidgets, AStarSetShowsAPairForEachGoalAndNothingForSecretsOrTheCamp) {
    const Shared<LevelData> first = LevelDataManager::Find("Level_1_1");
    first->MaxStarsAchieved = 1;
    const auto secret = MakeShared<LevelData>();
    secret->IsSecret = true;
    const auto challenge = MakeShared<LevelData>();
    challenge->IsChallenge = true;

    StarSet(first);
    StarSet(secret);
    StarSet(challenge);
    const auto camp = StarSet(LevelDataManager::Find("Level_Home"));
    const auto withoutMarker = StarSet(first, false);

    // The check of pairs[1] below needs a second pair, so the test stops here without one.
    ASSERT_GT(Lists::Count(first->ActiveStarGoals), 1);
    EXPECT_EQ(ShownPairs(0), Lists::Count(first->ActiveStarGoals));
    const auto pairs = m_sets[0]->GetComponentsInChildren<Component_MapStarPair>();
    EXPECT_TRUE(pairs[0]->Star_Filled->Object()->IsActiveSelf() && pairs[1]->Star_Unfilled->Object()->IsActiveSelf());
    EXPECT_LT(pairs[0]->Object()->LocalPosition().x, 0) << "the row is centred under the marker";
    EXPECT_EQ(ShownPairs(1), 0);
    // A challenge given no goals here still shows three pairs.
    EXPECT_EQ(ShownPairs(2), 3);
    EXPECT_EQ(ShownPairs(3), 0);
    EXPECT_FALSE(camp);
    EXPECT_FALSE(withoutMarker);
}

TEST_F(LevelWidgets, TheToWinCardShowsEachLevelsOwnGoalAndStaysShutWithoutOne) {
    Play("enter Level_2_1\n wait 1");
    EXPECT_EQ(ToWinCardWords(), "x1 " + NameOf("ElderStatue_Fixed_Root"));
    // The button is a toggle: this press shuts the card that was open after entering the level,
    // the next opens it again.
    Play("press ToWinGoalStar\n wait 1");
    EXPECT_EQ(ToWinCardWords(), std::nullopt);
    Play("press ToWinGoalStar\n wait 1");
    EXPECT_EQ(ToWinCardWords(), "x1 " + NameOf("ElderStatue_Fixed_Root"));

    Play("enter Level_2_4\n wait 1");
    const Shared<LevelData> level = Game::CurrentLevelData();
    EXPECT_EQ(ToWinCardWords(), Concat("x", level->LevelCompletion_PrefabAmount, " ", NameOf("Dreamflower_4")));

    level->LevelCompletion_PrefabName.clear();
    CommonUISystem::MainPanel()->ToWinPanel->ResetInfo();
    // Two presses, so that one of them asks the card to open whether or not ResetInfo shut it.
    // That request leaves it shut and logs the error expected below.
    Play("press ToWinGoalStar\n wait 1\n press ToWinGoalStar\n wait 1");
    EXPECT_EQ(ToWinCardWords(), std::nullopt);
    Play("expect-error \"To Win info panel trying to show, but this level has no win objective.\"");
}

// A level's button with its stars beneath is 150 wide and 168 high. Where the trail turns upwards at the side of a
// page, levels evenly spaced up the page stood so close that a level hid the stars of the one below.
TEST_F(LevelWidgets, NoLevelOnTheMapCoversTheStarsOfTheLevelBelowIt) {
    for (int layout = 1; layout <= 5; ++layout) {
        const int capacity = LevelDataManager::LevelPageDataDict.at(layout).PageCapacity;
        for (int slot = 1; slot < capacity; ++slot) {
            const Vec2 below = ChooseLevelPageContainer::LevelPlace(layout, slot - 1);
            const Vec2 above = ChooseLevelPageContainer::LevelPlace(layout, slot);
            // One of the two distances is enough: 100 aside and 170 up passes, 100 aside and 160
            // up fails. The height is signed, so a level placed lower than its forerunner passes
            // only by standing 150 or more to the side.
            EXPECT_TRUE(std::abs(above.x - below.x) >= 150 || above.y - below.y >= 168)
                << "layout " << layout << ", slot " << slot << ": " << above.x - below.x << ", " << above.y - below.y;
        }
    }
}
