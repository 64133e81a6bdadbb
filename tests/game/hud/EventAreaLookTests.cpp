#include "HudInPlay.h"
#include "engine/internal/DrawList.h"
#include "game/events/live/ZoEventDefinition.h"
#include "game/events/live/ZoEventManager.h"
#include "game/hud/area/InLevel_UIEventHandler.h"

namespace {

// Where each renderer comes in the frame's order of drawing, or -1 where it is not drawn.
std::vector<int> DrawnAt(const std::vector<const SceneObject*>& objects) {
    DrawList list;
    list.CollectScene();
    std::vector<int> places(objects.size(), -1);
    for (int i = 0; i < static_cast<int>(list.Items().size()); ++i)
        for (size_t j = 0; j < objects.size(); ++j)
            if (list.Items()[i].object == objects[j] && places[j] < 0)
                places[j] = i;
    return places;
}

// The first thing of the board that the frame draws.
int FirstOfTheBoardDrawn() {
    DrawList list;
    list.CollectScene();
    const SceneObject* board = Board::Instance()->Object().Get();
    for (int i = 0; i < static_cast<int>(list.Items().size()); ++i)
        for (const SceneObject* up = list.Items()[i].object; up; up = up->Parent().Get())
            if (up == board)
                return i;
    return -1;
}

} // namespace

// The live event's island shows the picture that the backend keeps for its level type: over the sky, under the board,
// covering the whole view at every shape of the window and at every zoom. The timed merge event's board keeps the
// plain sky, as it has none of its own.
TEST_F(HudInPlay, AnEventIslandShowsItsLevelTypesPictureOverTheWholeViewUnderTheBoard) {
    // The first level won brings the newcomer's event.
    Play("fill Dragon_Grass_3_Root 6\n enter Level_1_1\n enter Level_Home\n wait 2");
    CloseSelfOpeningOffers();
    Play("enter Level_Event_Newbie\n wait 2");
    ASSERT_TRUE(ZoEventManager::eventDefinition);
    ASSERT_FALSE(ZoEventManager::eventDefinition->GetLevelType().empty());
    const Ref<InLevel_UIEventHandler> area = InLevel_UIEventHandler::Instance();
    const Ref<SpriteRenderer> picture = area->LevelBgSpriteRender;
    ASSERT_TRUE(picture->picture) << "no picture came for " << ZoEventManager::eventDefinition->GetLevelType();
    const Ref<Image> probe = UiNode(Board::InWorldUIRoot()).Image("Probe", Picture::Solid(), 1);
    for (const auto& [width, height] : {std::pair(1280, 720), std::pair(1024, 768), std::pair(1680, 720)}) {
        for (const int notches : {0, -3}) {
            Screen::SetSize(width, height);
            Play(Format("wheel {0}\n wait 0.5", notches));
            const std::string where = Format("{0}x{1}, {2} notches: ", width, height, notches);
            ASSERT_TRUE(picture->IsActiveAndEnabled()) << where;
            const Rect view = Camera::Main()->WorldRect();
            const Rect drawn = picture->WorldBounds().ToRect();
            EXPECT_EQ(drawn.Intersection(view), view) << where << "the picture leaves part of the view uncovered";
            // The board's widgets in the world draw nothing here, and the frame lists only what draws: a picture
            // among them, in the middle of the view, stands for them.
            probe->Object()->SetPosition(Vec3(view.Center(), 0));
            const std::vector<int> places =
                DrawnAt({area->backgroundRenderer->Object().Get(), picture->Object().Get()});
            EXPECT_LT(places[0], places[1]) << where << "the sky is drawn over the picture";
            EXPECT_LT(places[1], FirstOfTheBoardDrawn()) << where << "the picture is drawn over the board";
        }
    }
    Screen::SetSize(1280, 720);

    Play("enter Level_Event_VorivStone\n wait 2");
    const Ref<SpriteRenderer> none = InLevel_UIEventHandler::Instance()->LevelBgSpriteRender;
    EXPECT_EQ(DrawnAt({none->Object().Get()})[0], -1) << "the timed merge board shows an island's picture";
}

// The bar of an island's goals counts them done out of all, and an island without goals shows none.
TEST_F(HudInPlay, AnEventIslandsGoalBarCountsItsGoalsAndAnIslandWithoutGoalsShowsNone) {
    const Ref<UI_GoalContainer> goals = Panel()->GoalContainer;
    Play("enter Level_Event_Moon\n wait 2");
    ASSERT_GT(Game::CurrentLevelData()->GoalChainTotalCount(), 0);
    EXPECT_TRUE(goals->EventMissionProgressBar->Object()->IsActiveInHierarchy());
    EXPECT_EQ(goals->EventMissionProgressLabel->GetText(),
              Format("0/{0}", Game::CurrentLevelData()->GoalChainTotalCount()));

    Play("enter Level_Event_VorivStone\n wait 2");
    ASSERT_EQ(Game::CurrentLevelData()->GoalChainTotalCount(), 0);
    EXPECT_FALSE(goals->EventMissionProgressBar->Object()->IsActiveInHierarchy());

    Play("enter Level_Home\n wait 2");
    EXPECT_FALSE(goals->EventMissionProgressBar->Object()->IsActiveInHierarchy());
}
