#include "HudInPlay.h"
#include "engine/internal/DrawList.h"
#include "game/core/assets/AssetLoaderService.h"
#include "game/core/time/TimeSystem.h"
#include "game/events/live/panels/Component_Kivo_EventBar.h"
#include "game/events/seasonal/ChristmasPartyActivity.h"
#include "game/hud/area/InLevel_UIEventHandler.h"
#include "game/hud/panel/HudClearance.h"
#include "game/level/Level.h"
#include "game/ui/text/LanguageManager.h"
#include "game/ui/text/TermTables.h"
#include "game/world/board/Board.h"
#include "game/world/board/Cell.h"
#include "game/world/components/Component_ObjectLabel.h"

namespace {

// Every area away from the camp on a screen of each size the window allows, each in a game of its own: a level entered
// once keeps its camera.
class CornersSharedSpot : public HudInPlay, public testing::WithParamInterface<std::pair<int, int>> {
protected:
    CornersSharedSpot() { Screen::SetSize(GetParam().first, GetParam().second); }

    // Enters each area away from the camp, past a challenge's countdown and the offers that open by themselves, with
    // the chest shop's five buttons shown in a level, and calls `check` with the area's id.
    void ForEachAwayArea(const std::function<void(const std::string&)>& check) {
        int areas = 0;
        for (const auto& [id, level] : LevelDataManager::LevelData) {
            // Only the areas whose map the content holds can be entered.
            const std::string map = Text::Replace(Level::GetLevelResourceName(id), "Levels/", "");
            if (level->IsAHomeArea || !AssetLoaderService::GetTextAsset(map))
                continue;
            ++areas;
            Play("enter " + id);
            if (level->IsChallenge)
                Play("press Start\n wait 5");
            CloseSelfOpeningOffers();
            if (!level->IsEventLevel())
                for (const Ref<SceneObject>& chest : Panel()->topRightUberShop_Items)
                    chest->SetActive(true);
            Panel()->RefreshRightPipGrid();
            check(id);
        }
        EXPECT_GT(areas, 30);
    }

    // That what `entry` draws stands whole on the screen, off every cell of the board and the cliff under it, and
    // clear of what every other button of the HUD draws.
    static void ExpectClearOfTheBoardAndTheOtherButtons(const Ref<SceneObject>& entry, const std::string& where) {
        // A cell's corners and the middles of its sides, and the foot of the cliff under its lower sides, in the grid's
        // steps from its middle; the cliff reaches this far down in the world.
        constexpr float kCliff = 0.6f;
        constexpr Vec2 kGround[] = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f},
                                    {0, -0.5f},     {0.5f, 0},     {0, 0.5f},    {-0.5f, 0}};
        constexpr Vec2 kLowerSides[] = {{-0.5f, 0.5f}, {-0.5f, 0}, {-0.5f, -0.5f}, {0, -0.5f}, {0.5f, -0.5f}};
        std::vector<Vec3> marks;
        for (const Vec2 step : kGround)
            marks.emplace_back(Board::MapGridToWorld(step.x, step.y), 0);
        for (const Vec2 step : kLowerSides)
            marks.emplace_back(Board::MapGridToWorld(step.x, step.y) - Vec2(0, kCliff), 0);
        const Rect screen{{}, Screen::Size()};
        const auto drawnOf = [](const Ref<SceneObject>& button) {
            std::vector<std::pair<Ref<Graphic>, Rect>> parts;
            for (auto& part : DrawnParts(button))
                if (const auto* image = dynamic_cast<const Image*>(part.first.Get());
                    !image || image->picture.Name() != "Rays")
                    parts.push_back(part);
            return parts;
        };
        Rect drawn{{1e9f, 1e9f}, {-1e9f, -1e9f}};
        for (const Ref<Widget>& part : entry->GetComponentsInChildren<Widget>())
            drawn = drawn.Union(part->ScreenRect());
        EXPECT_EQ(drawn.Intersection(screen), drawn) << where << " leaves the screen";
        const Ref<Camera> camera = CameraManager::Camera();
        for (const Ref<Cell>& cell : Board::Instance()->AllCells)
            for (const Vec3 mark : marks)
                EXPECT_FALSE(drawn.Contains(camera->WorldToScreenPoint(cell->Object()->Position() + mark).XY()))
                    << where << ": " << cell->Object()->Name();
        const auto parts = drawnOf(entry);
        for (const UiPointer::Target& target : Player::Pressable()) {
            const Ref<SceneObject> other = target.widget->Object();
            // The shade of a lesson lies over the whole screen.
            if (other->Path().find("UIPanel_MainPanel/") == std::string::npos ||
                other->Path().find("/GuideMask/") != std::string::npos || other == entry || other->IsChildOf(entry) ||
                entry->IsChildOf(other))
                continue;
            for (const auto& [part, rect] : parts)
                for (const auto& [otherPart, otherRect] : drawnOf(other))
                    EXPECT_FALSE(rect.Overlaps(otherRect))
                        << where << ": " << part->Object()->Path() << " and " << otherPart->Object()->Path();
        }
    }
};

// The corner's shared spot, where the daily gems or the free egg show, stands clear of the board of every level, every
// challenge and every event's island as it opens, and of what every other button of the HUD draws there, the chest
// shop's five buttons with their prices among them, whole on the screen: in the camp it stands over the right edge,
// where a level's board often reaches, and the top row beside the settings is where the chest shop's second column
// comes.
TEST_P(CornersSharedSpot, StandsClearOfEveryLevelsBoardAndOfTheOtherButtons) {
    const auto [width, height] = GetParam();
    ForEachAwayArea([&](const std::string& id) {
        for (const char* name : {"DailyGems", "AdButton"}) {
            const std::string where = Format("{0} at {1}x{2}, {3}", id, width, height, name);
            const Ref<SceneObject> spot = Panel()->Object()->Find(Concat("RightPin/RightBottom/", name));
            ASSERT_TRUE(spot) << where;
            spot->SetActive(true);
            Play("wait 0.2");
            ExpectClearOfTheBoardAndTheOtherButtons(spot, where);
            spot->SetActive(false);
        }
    });
}

// The holiday party's entry, which shows in every area while the party runs, stands clear of the board of every level,
// challenge and event's island as it opens, and of every other button, with the corner's shared spot shown beside it
// or not: in the camp's row of seasonal entries it stood over the lower right of many islands.
class HolidayEntry : public CornersSharedSpot {};

TEST_P(HolidayEntry, StandsClearOfEveryLevelsBoardAndOfTheOtherButtons) {
    const auto [width, height] = GetParam();
    LevelDataManager::Find("Level_1_2")->TimesWon = 1;
    ChristmasPartyActivity& party = *ChristmasPartyActivity::Instance();
    party.openState = ChristmasPartyOpenState::Opening;
    party.data_endDate = TimeSystem::ServerDateTimeOffsetNow().AddDays(10);
    const Ref<SceneObject> gems = Panel()->Object()->Find("RightPin/RightBottom/DailyGems");
    ASSERT_TRUE(gems);
    ForEachAwayArea([&](const std::string& id) {
        for (const bool spotShown : {false, true}) {
            const std::string where = Format("{0} at {1}x{2}{3}", id, width, height, spotShown ? ", gems shown" : "");
            gems->SetActive(spotShown);
            Play("wait 0.2");
            ASSERT_TRUE(Panel()->ChristmasPartyContainer->IsActiveInHierarchy()) << where;
            ExpectClearOfTheBoardAndTheOtherButtons(Panel()->ChristmasPartyContainer, where);
        }
        gems->SetActive(false);
    });
    // Back in the camp it heads the row of seasonal entries again, at its own size, though the grid had it smaller
    // among a crowd of entries.
    const Ref<SceneObject> entry = Panel()->ChristmasPartyContainer;
    for (const Ref<SceneObject>& other : Panel()->rightTopContainerGrid->Object()->Children())
        other->SetActive(true);
    Panel()->RefreshRightPipGrid();
    Play("wait 0.2");
    ASSERT_LT(entry->LocalScale().x, 1.f);
    Play("enter Level_Home\n wait 0.2");
    EXPECT_TRUE(entry->Parent() == Panel()->rightActiveContainerGrid->Object()) << entry->Path();
    EXPECT_EQ(entry->SiblingIndex(), 0);
    EXPECT_EQ(entry->LocalScale().x, 1.f);
}

const auto kScreens =
    testing::Values(std::pair{960, 720}, std::pair{1280, 720}, std::pair{1680, 720}, std::pair{640, 400});
const auto kScreenName = [](const auto& info) { return Concat(info.param.first, "x", info.param.second); };
INSTANTIATE_TEST_SUITE_P(Screens, CornersSharedSpot, kScreens, kScreenName);
INSTANTIATE_TEST_SUITE_P(Screens, HolidayEntry, kScreens, kScreenName);

} // namespace

namespace {

// The to-win card on screens of the sizes that players use most, wide and narrow.
class ToWinCard : public HudInPlay, public testing::WithParamInterface<std::pair<int, int>> {
protected:
    ToWinCard() { Screen::SetSize(GetParam().first, GetParam().second); }

    static Ref<Component_ToWinPanel> Card() { return Panel()->ToWinPanel; }

    // The cells whose ground lies partly under the card, worked out from the cells' corners on screen.
    static std::vector<std::string> CellsUnderTheCard() {
        std::vector<std::string> covered;
        if (!Card()->IsShowing())
            return covered;
        const Rect card = Card()->GetComponent<Widget>()->ScreenRect();
        const Ref<Camera> camera = CameraManager::Camera();
        for (const Ref<Cell>& cell : Board::Instance()->AllCells) {
            const Vec3 middle = cell->Object()->Position();
            for (const Vec3 corner : {Vec3(-0.6f, 0, 0), Vec3(0.6f, 0, 0), Vec3(0, 0.3f, 0), Vec3(0, -0.3f, 0)})
                if (card.Contains(camera->WorldToScreenPoint(middle + corner).XY())) {
                    covered.push_back(cell->Object()->Name());
                    break;
                }
        }
        return covered;
    }

    // A free cell as far from the card as the board has, given as the driver's cell coordinates.
    std::string FarFreeCell() const {
        const Json cells = DescribeGame(session)["free_cells"];
        const Json& last = cells[cells.Size() - 1];
        return last[0].ToString() + " " + last[1].ToString();
    }
};

TEST_P(ToWinCard, LeavesTheWholeBoardInViewOnceAChallengeRaceStarts) {
    for (const std::string level : {"Level_1_4_Challenge", "Level_2_4_Challenge"}) {
        Play("enter " + level + "\n press Start");
        const bool coveredBefore = !CellsUnderTheCard().empty();
        Play("wait 5\n settle");
        ASSERT_TRUE(DescribeGame(session)["panels"].ToString().find("Countdown") == std::string::npos) << level;
        EXPECT_EQ(CellsUnderTheCard(), std::vector<std::string>{}) << level;
        EXPECT_EQ(Card()->IsShowing(), !coveredBefore) << level << ": a card clear of the board stays to be read";
    }
}

TEST_P(ToWinCard, GivesWayToTheFirstPressOnTheBoardOnlyWhereItCoversIt) {
    for (const std::string level : {"Level_1_1", "Level_1_4", "Level_2_4", "Level_3_4"}) {
        Play("enter " + level + "\n settle");
        ASSERT_TRUE(Card()->IsShowing()) << level;
        const bool covered = !CellsUnderTheCard().empty();
        Play("tap " + FarFreeCell() + "\n settle");
        EXPECT_EQ(Card()->IsShowing(), !covered) << level;
        EXPECT_EQ(CellsUnderTheCard(), std::vector<std::string>{}) << level;
        if (!covered)
            continue;
        Play("press ToWinGoalStar");
        EXPECT_TRUE(Card()->IsShowing()) << level << ": the star brings the card back";
    }
}

TEST_P(ToWinCard, NeverLiesUnderTheArrowThatTeachesTheStar) {
    const Ref<SceneObject> arrow = Panel()->ToWinGoalStarArrow;
    const auto arrowOverTheCard = [&] {
        const Ref<Widget> face = arrow->Find("Arrow")->GetComponent<Widget>();
        return Card()->IsShowing() && face->Object()->IsActiveInHierarchy() &&
               face->ScreenRect().Overlaps(Card()->GetComponent<Widget>()->ScreenRect());
    };
    // The first time, a guide leads to the card; on a replay the player finds the star alone.
    for (const int timesWon : {0, 1})
        for (const std::string level : {"Level_1_1", "Level_1_2", "Level_1_3"}) {
            const std::string play = Concat(level, timesWon == 0 ? " guided" : " replayed");
            LevelDataManager::Find(level)->TimesWon = timesWon;
            Play("enter " + level + "\n settle\n wait 1");
            CloseSelfOpeningOffers();
            ASSERT_TRUE(Card()->IsShowing()) << play;
            ASSERT_TRUE(arrow->IsActiveSelf()) << play << ": the first levels teach the star";
            // The arrow bobs: look at it over one whole swing.
            for (int step = 0; step < 10; ++step, Play("wait 0.1"))
                EXPECT_FALSE(arrowOverTheCard()) << play;
            if (timesWon == 0)
                continue;
            Play("press ToWinPanel/Card\n wait 1");
            ASSERT_FALSE(Card()->IsShowing()) << play;
            EXPECT_TRUE(arrow->Find("Arrow")->IsActiveInHierarchy()) << play << ": the arrow shows where the card went";
            Play("press ToWinGoalStar\n wait 1");
            EXPECT_TRUE(Card()->IsShowing()) << play;
            EXPECT_FALSE(arrow->IsActiveInHierarchy()) << play << ": the lesson is learnt";
        }
}

TEST_P(ToWinCard, AToastRisesUnderTheLevelsHeadline) {
    Play("enter Level_1_1\n settle\n wait 1");
    const Ref<SceneObject> headline = CommonUISystem::MainPanel()->Headline_threeCombineTF;
    ASSERT_TRUE(headline && headline->IsActiveInHierarchy());
    Toast::ShowTip("Discovered: Drowsy Bud", InfoTextColorID::Green, TextTypeID::Text);
    const Ref<SceneObject> toast = UIManager::Instance()->mostTopRootTran->Find("Toast");
    ASSERT_TRUE(toast);
    // Over its whole rise and fade.
    for (int step = 0; step < 22; ++step, Play("wait 0.1"))
        EXPECT_FALSE(toast->IsActiveInHierarchy() && toast->GetComponent<Widget>()->ScreenRect().Overlaps(
                                                         headline->GetComponent<Widget>()->ScreenRect()))
            << "at " << step / 10.0 << " s";
}

// The banner that names a new kind moves off the statues that the level asks for, which stand under its usual place in
// the second level; it keeps clear of the level's headline over its whole rise all the same, where it lay over "Merge
// the statues to win!".
TEST_P(ToWinCard, ADiscoveryBannerKeepsClearOfTheLevelsHeadline) {
    Play("enter Level_1_2\n settle\n wait 3\n press ToWinPanel/Card\n wait 1");
    const Ref<SceneObject> headline = CommonUISystem::MainPanel()->Headline_threeCombineTF;
    ASSERT_TRUE(headline && headline->IsActiveInHierarchy());
    // What the headline draws: its ribbon and its text.
    std::optional<Rect> drawn;
    for (const Ref<Widget>& part : headline->GetComponentsInChildren<Widget>())
        if (part->IsVisible() && (part.As<Image>() || part.As<Label>()))
            drawn = drawn ? drawn->Union(part->ScreenRect()) : part->ScreenRect();
    ASSERT_TRUE(drawn);
    const Rect under = *drawn;
    Play("merge-all Dreamflower_1 3");
    const Ref<SceneObject> toast = UIManager::Instance()->mostTopRootTran->Find("Toast");
    bool shown = false;
    for (int step = 0; step < 25; ++step, Play("wait 0.1")) {
        if (!toast || !toast->IsActiveInHierarchy() || Toast::ShownText().find("Dreamflower") == std::string::npos)
            continue;
        shown = true;
        const Rect banner = toast->GetComponent<Widget>()->ScreenRect();
        EXPECT_FALSE(banner.Overlaps(under)) << "at " << step / 10.0 << " s: banner " << banner.min.y << " to "
                                             << banner.max.y << ", headline " << under.min.y << " to " << under.max.y;
    }
    EXPECT_TRUE(shown);
    if (const char* folder = std::getenv("TUMLINS_PICTURES"))
        Play(Format("shot {0}/discovered-under-the-headline-{1}x{2}.png", std::string(folder), GetParam().first,
                    GetParam().second));
    EXPECT_THAT(session.Errors(), testing::IsEmpty());
}

// A level's tip stands on the board as a sign, with a question mark over it and, the first time, an arrow pointing at
// it, on windows of every shape that the game lays out, the smallest allowed among them.
class LevelTipSign : public HudInPlay, public testing::WithParamInterface<std::pair<int, int>> {
protected:
    LevelTipSign() { Screen::SetSize(GetParam().first, GetParam().second); }
};

// The notes that slide out beside the goals as they advance, "Goal complete!" the longest, keep off the sign and what
// stands over it, as the level opens its view.
TEST_P(LevelTipSign, TheGoalsNotesKeepClearOfIt) {
    int signs = 0;
    for (const auto& [id, level] : LevelDataManager::LevelData) {
        if (!level->HasTomeTip())
            continue;
        TomeTip::GetTip(level->TomeTipID)->EverViewed = false;
        Play("enter " + id + "\n settle\n wait 1");
        const auto tipSigns = Scenes::FindComponents<Component_TomeTipObj>();
        ASSERT_EQ(tipSigns.size(), 1u) << id;
        const Ref<SceneObject> sign = tipSigns[0]->Object();
        ASSERT_EQ(static_cast<bool>(tipSigns[0]->m_bouncingArrow), level->ShowArrowOnTomeTip) << id;
        ++signs;
        const auto slots = Panel()->GoalContainer;
        for (size_t slot = 0; slot < slots->GoalProgressPopups.size(); ++slot) {
            if (!slots->GoalButtons_Empty[slot]->IsActiveInHierarchy())
                continue;
            const auto note = slots->GoalProgressPopups[slot];
            note->Show("10 / 10", true);
            Play("wait 0.1");
            const Rect drawn = note->GetComponent<Widget>()->ScreenRect();
            // The arrow bobs: over one whole swing.
            for (int step = 0; step < 10; ++step, Play("wait 0.05")) {
                const Bounds bounds = Globals::GetTotalBounds(sign);
                const Ref<Camera> camera = CameraManager::Camera();
                const Vec2 low = camera->WorldToScreenPoint(bounds.Min()).XY();
                const Vec2 high = camera->WorldToScreenPoint(bounds.Max()).XY();
                const Rect onScreen{{std::min(low.x, high.x), std::min(low.y, high.y)},
                                    {std::max(low.x, high.x), std::max(low.y, high.y)}};
                EXPECT_FALSE(drawn.Overlaps(onScreen))
                    << id << ": goal " << slot + 1 << "'s note " << drawn.min.x << "," << drawn.min.y << " to "
                    << drawn.max.x << "," << drawn.max.y << ", the sign " << onScreen.min.x << "," << onScreen.min.y
                    << " to " << onScreen.max.x << "," << onScreen.max.y;
            }
            note->Hide();
        }
    }
    EXPECT_GT(signs, 0);
}

INSTANTIATE_TEST_SUITE_P(Screens, LevelTipSign,
                         testing::Values(std::pair{1280, 720}, std::pair{960, 720}, std::pair{1680, 720},
                                         std::pair{640, 400}),
                         [](const auto& info) { return Concat(info.param.first, "x", info.param.second); });

INSTANTIATE_TEST_SUITE_P(Screens, ToWinCard,
                         testing::Values(std::pair{1280, 720}, std::pair{1024, 768}, std::pair{2560, 1080}),
                         [](const auto& info) { return Concat(info.param.first, "x", info.param.second); });

} // namespace
