#include "engine/animation/Tweens.h"
#include "engine/app/Engine.h"
#include "engine/input/Input.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "game/core/assets/AssetLoaderService.h"
#include "game/core/data/FogGroupID.h"
#include "game/economy/currency/Currencies.h"
#include "game/goals/guide/panels/Component_MainUIMask.h"
#include "game/goals/tips/BouncingArrow.h"
#include "game/goals/tips/TipIDs.h"
#include "game/goals/tips/TomeTip.h"
#include "game/goals/tips/panels/UIPanel_TomeTipDialog.h"
#include "game/goals/tutorial/MergeLesson.h"
#include "game/goals/tutorial/TutorGameSteps.h"
#include "game/goals/tutorial/TutorStep.h"
#include "game/goals/tutorial/TutorSteps.h"
#include "game/goals/tutorial/UI_TutorData.h"
#include "game/goals/tutorial/UI_TutorManager.h"
#include "game/hud/controller/CommonUISystem.h"
#include "game/hud/panel/HudParts.h"
#include "game/hud/panel/UIPanel_MainPanel.h"
#include "game/level/input/CameraManager.h"
#include "game/ui/dialogs/UIPanel_LevelComplete.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/world/board/Board.h"
#include "game/world/board/Cell.h"
#include "game/world/fog/Component_FogArea.h"
#include "game/world/fog/FogMap.h"
#include "game/world/info/panels/Component_ObjectInfoBar.h"
#include "game/world/meters/Component_ProgressMeter.h"
#include "game/world/objects/DrawnObject.h"
#include "game/world/objects/TapArrowBehindLessons.h"
#include "support/GameFixture.h"

// Where the first lessons hold the camera over the camp, and where the camp's own first view puts it, every fog sign
// that shows must be wholly in view or wholly out of it at each common shape of screen: half a sign at an edge, or one
// under the currency bars and the refill timer, reads as a fault.
class CampFraming : public GameTest {
protected:
    struct Shape {
        int width, height;
    };
    static constexpr Shape kShapes[] = {{1280, 720}, {960, 720}, {1680, 720}};

    ~CampFraming() override { Screen::SetSize(1280, 720); }

    // What the view cuts: a sign that it neither holds nor misses, or that the top band covers.
    static std::vector<std::string> CutSigns(Vec2 center, float zoom, float coveredTopUnits) {
        CameraManager::SetPosition({center, CameraManager::Z()});
        CameraManager::SetZoom(zoom);
        const Rect view = CameraManager::Camera()->WorldRect();
        Rect clear = view;
        clear.max.y -= view.Size().y * coveredTopUnits / UiRoot::kHeight;
        std::vector<std::string> cut;
        for (const Ref<Component_FogArea>& area : Scenes::FindComponents<Component_FogArea>()) {
            if (!area->Sign || !area->Sign->IsActiveInHierarchy())
                continue;
            // What the sign shows, and its progress bar, which stands under the world's interface root.
            std::optional<Rect> sign;
            const auto take = [&sign](const Rect& part) { sign = sign ? sign->Union(part) : part; };
            for (const Ref<Graphic>& graphic : area->Object()->GetComponentsInChildren<Graphic>())
                if (graphic->IsActiveAndEnabled() && graphic->Alpha() > 0)
                    take(graphic->WorldBounds().ToRect());
            const Ref<Component_ProgressMeter> meter =
                area->m_drawnObject ? area->m_drawnObject->GetProgressBar() : nullptr;
            if (meter && meter->ProgressBar && meter->ProgressBar->IsActiveInHierarchy())
                for (const Ref<Graphic>& graphic : meter->ProgressBar->GetComponentsInChildren<Graphic>())
                    if (graphic->IsActiveAndEnabled() && graphic->Alpha() > 0)
                        take(graphic->WorldBounds().ToRect());
            if (sign && view.Overlaps(*sign) && !(clear.Contains(sign->min) && clear.Contains(sign->max)))
                cut.push_back(EnumName(area->m_fogGroup));
        }
        return cut;
    }
};

TEST_F(CampFraming, TheLessonsFrameTheFogSignsOfTheCamp) {
    const Json tutorials = Json::Parse(*AssetLoaderService::GetTextAsset("OXAData/runa_tutor"));
    int views = 0;
    for (const Json& tutorial : tutorials.Items())
        for (const Json& step : tutorial["dataList_"].Items())
            if (step.Has("endPos")) {
                ++views;
                const Vec2 center(step["endPos"]["x"].AsFloat(), step["endPos"]["y"].AsFloat());
                for (const auto [width, height] : kShapes) {
                    Screen::SetSize(width, height);
                    // The HUD is not up during these lessons.
                    EXPECT_THAT(CutSigns(center, step["endSize"].AsFloat(), 0), testing::IsEmpty())
                        << tutorial["Name"].AsString() << " at " << width << "x" << height;
                }
            }
    EXPECT_GT(views, 0);
}

// The fog lesson opens the camp's first patch, and the merge lessons on it show all that it opened: every cell of the
// patch with what stands on it, and the signs of the fogs that now border open land wholly in view or wholly out of
// it, at each common shape of screen.
TEST_F(CampFraming, TheMergeLessonsOnTheFirstPatchShowAllThatItOpened) {
    std::vector<IntVector2> cells;
    for (int x = 0; x < 64; ++x)
        for (int y = 0; y < 64; ++y)
            if (Board::Instance()->m_fogMap->GetFogGroupId(x, y) == FogGroupID::A0)
                cells.push_back({x, y});
    ASSERT_FALSE(cells.empty());
    Play("wait 3\n press TipNext\n wait 1.5\n press TipNext\n wait 2\n press TipNext\n wait 3\n drag 6 25 7 25\n"
         "wait 3\n press TipNext\n wait 1.5\n press TipNext\n wait 3\n tap 5 28\n wait 5\n expect /tutorial "
         "SD_VorivStep1\n"
         "expect /fogged/A0 false");
    const Json tutorials = Json::Parse(*AssetLoaderService::GetTextAsset("OXAData/runa_tutor"));
    int views = 0;
    for (const Json& tutorial : tutorials.Items()) {
        const std::string name = tutorial["Name"].AsString();
        if (name != "SD_VorivStep1" && name != "SD_VorivStep2" && name != "SD_VorivStep3")
            continue;
        for (const Json& step : tutorial["dataList_"].Items()) {
            if (!step.Has("endPos"))
                continue;
            ++views;
            const Vec2 center(step["endPos"]["x"].AsFloat(), step["endPos"]["y"].AsFloat());
            // An object stands up to about a cell above its own cell's middle.
            constexpr float kObjectHeight = 0.8f;
            for (const auto [width, height] : kShapes) {
                Screen::SetSize(width, height);
                EXPECT_THAT(CutSigns(center, step["endSize"].AsFloat(), 0), testing::IsEmpty())
                    << name << " at " << width << "x" << height;
                const Rect seen = CameraManager::Camera()->WorldRect();
                for (const IntVector2 cell : cells) {
                    const Vec2 middle = Board::MapGridToWorld(cell.x, cell.y);
                    EXPECT_TRUE(seen.Contains(middle) && seen.Contains(middle + Vec2(0, kObjectHeight)))
                        << name << ": " << cell.x << "," << cell.y << " at " << width << "x" << height;
                }
            }
        }
    }
    EXPECT_EQ(views, 3);
}

// The sprout and bud lessons share one view, which shows the bud lesson's lit cells even in the narrowest common
// window: the camera stays where the sprout lesson left it.
TEST_F(CampFraming, TheCameraStaysPutFromTheSproutLessonToTheBudLesson) {
    Play("wait 3\n press TipNext\n wait 1.5\n press TipNext\n wait 2\n press TipNext\n wait 3\n drag 6 25 7 25\n"
         "wait 3\n press TipNext\n wait 1.5\n press TipNext\n wait 3\n tap 5 28\n wait 9\n expect /tutorial "
         "SD_VorivStep1\n"
         "press TipNext\n wait 3\n drag 6 26 6 27\n wait 4\n expect /tutorial SD_VorivStep2");
    const Vec2 sprouts = CameraManager::Position2D();
    Screen::SetSize(960, 720);
    Play("press TipNext\n wait 3");
    ASSERT_TRUE(UI_TutorManager::Instance()->IsCurrentRunningShowWorldMaskStep());
    EXPECT_LT(Vec2::Distance(CameraManager::Position2D(), sprouts), 0.01f);
}

TEST_F(CampFraming, TheCampsFirstViewKeepsItsFogSignsClearOfTheBars) {
    Play("skip-tutorial");
    const Vec2 start = CameraManager::Position2D();
    const float zoom = CameraManager::Zoom();
    for (const auto [width, height] : kShapes) {
        Screen::SetSize(width, height);
        EXPECT_THAT(CutSigns(start, zoom, HudParts::kTopBandHeight), testing::IsEmpty()) << width << "x" << height;
    }
}

// The slides are worked out once a frame. A new world, whose frames are counted from the start again, works them out on
// its own frames, where on a frame of the number that the world before had last worked them out on it found that
// world's slides, of signs that are gone.
TEST_F(CampFraming, ANewWorldFindsNoSlideOfTheSignsOfTheWorldBefore) {
    Play("skip-tutorial\n wait 1");
    Ref<Component_FogArea> area;
    for (const Ref<Component_FogArea>& candidate : Scenes::FindComponents<Component_FogArea>())
        if (!area && candidate->Sign && candidate->Sign->IsActiveInHierarchy())
            area = candidate;
    ASSERT_TRUE(area);
    // Across the left edge of the screen.
    CameraManager::SetZoom(6);
    const float pixelsPerUnit = Screen::Height() / (2 * CameraManager::Camera()->orthographicSize);
    const Vec2 offset = (Vec2(10, Screen::Height() / 2.f) - Screen::Size() / 2) / pixelsPerUnit;
    CameraManager::SetPosition({area->Object()->Position().XY() - offset, CameraManager::Z()});
    Play("wait 0.2");
    ASSERT_FALSE(Component_FogArea::SignSlides().empty());

    const int frame = Time::FrameCount();
    Engine::EndWorld();
    Engine::StepFrames(frame - Time::FrameCount());
    ASSERT_EQ(Time::FrameCount(), frame);
    EXPECT_THAT(Component_FogArea::SignSlides(), testing::IsEmpty());
}

// A sign that the view puts under the HUD's right-hand buttons, such as the storehouse's, or across an edge of the
// screen, slides along its fog until it shows whole beside them, at each common shape of screen. Set
// TUMLINS_PICTURES to a folder to draw each view there.
TEST_F(CampFraming, ASignSlidesOutFromUnderTheRightHandButtonsAndOffTheEdges) {
    Play("skip-tutorial\n wait 1");
    const Ref<UIPanel_MainPanel> panel = CommonUISystem::MainPanel();
    const auto onScreen = [](Ref<SceneObject> object, Ref<Camera> camera, std::vector<Rect>& rects) {
        for (const Ref<Graphic>& graphic : object->GetComponentsInChildren<Graphic>())
            if (graphic->IsActiveAndEnabled() && graphic->Alpha() > 0) {
                const Rect world = graphic->WorldBounds().ToRect();
                rects.emplace_back(camera->WorldToScreenPoint(world.min).XY(),
                                   camera->WorldToScreenPoint(world.max).XY());
            }
    };
    Ref<Component_FogArea> area;
    for (const Ref<Component_FogArea>& candidate : Scenes::FindComponents<Component_FogArea>())
        if (!area && candidate->Sign && candidate->Sign->IsActiveInHierarchy() && candidate->GoalText &&
            candidate->GoalText->Object()->IsActiveInHierarchy())
            area = candidate;
    ASSERT_TRUE(area);
    // The one button of the top right grid in a new camp.
    const Ref<SceneObject> storehouse = Lists::Find(panel->rightTopContainerGrid->Object()->Children(),
                                                    [](const auto& entry) { return entry->IsActiveSelf(); });
    ASSERT_TRUE(storehouse);
    const char* folder = std::getenv("TUMLINS_PICTURES");
    for (const auto [width, height] : kShapes) {
        Screen::SetSize(width, height);
        Play("wait 0.5");
        const Rect store = storehouse->GetComponent<Widget>()->ScreenRect();
        const struct {
            const char* where;
            Vec2 pixel;
        } places[] = {{"on the storehouse", store.Center()},
                      {"across the right edge", {width - 10.f, height / 2.f}},
                      {"across the left edge", {10, height / 2.f}}};
        for (const auto& place : places) {
            SCOPED_TRACE(Concat(place.where, " at ", width, "x", height));
            CameraManager::SetZoom(6);
            const Ref<Camera> camera = CameraManager::Camera();
            const float pixelsPerUnit = height / (2 * camera->orthographicSize);
            const Vec2 offset = (place.pixel - Vec2(width, height) / 2) / pixelsPerUnit;
            CameraManager::SetPosition({area->Object()->Position().XY() - offset, CameraManager::Z()});
            Play("wait 0.2");
            std::vector<Rect> sign, buttons;
            onScreen(area->Sign, camera, sign);
            const Ref<Component_ProgressMeter> meter = area->m_drawnObject->GetProgressBar();
            ASSERT_TRUE(meter && meter->ProgressBar);
            onScreen(meter->ProgressBar, camera, sign);
            ASSERT_FALSE(sign.empty());
            // What the buttons draw.
            for (const Ref<Graphic>& graphic : panel->rightPin->Object()->GetComponentsInChildren<Graphic>())
                if (graphic->IsActiveAndEnabled() && graphic->Alpha() > 0 &&
                    (dynamic_cast<const Image*>(graphic.Get()) || dynamic_cast<const Label*>(graphic.Get()))) {
                    const Rect world = graphic->WorldBounds().ToRect();
                    const Ref<Camera> ui = Camera::Of(graphic->Object());
                    buttons.emplace_back(ui->WorldToScreenPoint(world.min).XY(),
                                         ui->WorldToScreenPoint(world.max).XY());
                }
            for (const Rect& part : sign) {
                EXPECT_GE(part.min.x, 0);
                EXPECT_LE(part.max.x, width);
                for (const Rect& button : buttons)
                    EXPECT_FALSE(part.Overlaps(button)) << "a part at " << part.min.x << "," << part.min.y;
            }
            if (folder)
                Play(Format("shot {0}/sign-{1}x{2}-{3}.png", std::string(folder), width, height,
                            Text::Replace(place.where, " ", "-")));
        }
    }
}

// The Ember-egg lesson's strip lies beside fog still closed. No puff of that fog is left over any of its cells: a
// puff whose picture reaches over the middle of a cell, or well into it, is hidden while the lesson shows, so that the
// pieces and the target stand on clear ground.
TEST_F(CampFraming, NoFogHangsOverTheEmberEggLessonsCells) {
    Play("wait 3\n press TipNext\n wait 1.5\n press TipNext\n wait 2\n press TipNext\n wait 3\n drag 6 25 7 25\n"
         "wait 3\n press TipNext\n wait 1.5\n press TipNext\n wait 3\n tap 5 28\n wait 9\n expect /fogged/A0 false");
    // Healed land gives up a Glimmer, whose lesson starts by itself.
    Play("heal\n wait 1");
    for (int stopped = 0; stopped < 5 && UI_TutorManager::Instance()->IsTutoring(); ++stopped) {
        UI_TutorManager::Instance()->StopCurrentTutor();
        Play("wait 1");
    }
    for (const TutorStep done : {TutorStep::SD_VorivStep1, TutorStep::SD_VorivStep2, TutorStep::Tome_Essence,
                                 TutorStep::Tome_DeadLand, TutorStep::SD_TapBall})
        UI_TutorManager::UpdateTutorState(done, false);
    UI_TutorManager::UpdateTutorState(TutorStep::SD_VorivStep3, true);
    UI_TutorManager::Instance()->RunTutorWithTutorStep(TutorStep::SD_VorivStep3);
    Play("wait 1.5\n press TipNext\n wait 3");
    ASSERT_TRUE(UI_TutorManager::Instance()->IsCurrentRunningShowWorldMaskStep());
    const std::optional<MergeLesson> lesson = MergeLesson::Running();
    ASSERT_TRUE(lesson);
    std::vector<IntVector2> places(lesson->cells.begin(), lesson->cells.end());
    places.push_back(lesson->dropCell);
    // The middle of each cell and points two thirds of the way to its corners.
    std::vector<std::pair<IntVector2, Vec2>> points;
    for (const IntVector2 place : places) {
        const Vec2 middle = Board::MapGridToWorld(place.x + 0.5f, place.y + 0.5f);
        points.emplace_back(place, middle);
        for (const auto [dx, dy] : {std::pair{0, 0}, std::pair{1, 0}, std::pair{0, 1}, std::pair{1, 1}})
            points.emplace_back(
                place, Vec2::Lerp(middle, Board::MapGridToWorld(float(place.x + dx), float(place.y + dy)), 2.f / 3));
    }
    // A puff's picture is a cloud that fills its box but for the rounded edge.
    int shown = 0;
    for (const Ref<Component_FogArea>& area : Board::Instance()->m_fogMap->FogAreas.Values())
        for (const Ref<DrawnObject>& fog : area ? area->Fog : std::vector<Ref<DrawnObject>>())
            for (const Ref<SpriteRenderer>& puff :
                 fog ? fog->GetComponentsInChildren<SpriteRenderer>() : std::vector<Ref<SpriteRenderer>>()) {
                if (!puff->IsActiveAndEnabled() || puff->GetColor().a <= 0)
                    continue;
                ++shown;
                const Rect box = puff->WorldBounds().ToRect();
                const Rect cloud{Vec2::Lerp(box.min, box.Center(), 0.15f), Vec2::Lerp(box.max, box.Center(), 0.15f)};
                for (const auto& [place, point] : points)
                    EXPECT_FALSE(cloud.Contains(point))
                        << puff->Object()->Name() << " over " << place.x << "," << place.y;
            }
    EXPECT_GT(shown, 0);
}

// Wherever the player takes the camera in the camp, at any zoom and common shape of screen, no fog's sign lies under
// the HUD's buttons at the sides: the column at the top right and the row in the corner below, and the column of the
// portrait, the star tally and the goals at the left. With TUMLINS_PICTURES set to a folder, some of the views where a
// sign had to slide are drawn there.
TEST_F(CampFraming, NoSignLiesUnderTheSideButtonsOfTheHudWhereverTheCameraStands) {
    Play("skip-tutorial\n wait 1");
    const Ref<UIPanel_MainPanel> panel = CommonUISystem::MainPanel();
    // A holder faded out, such as a goal's note between its showings, draws nothing of what it holds.
    const auto faded = [](Ref<SceneObject> object) {
        for (; object; object = object->Parent())
            for (const Ref<Graphic>& graphic : object->GetComponents<Graphic>())
                if (!dynamic_cast<const Image*>(graphic.Get()) && !dynamic_cast<const Label*>(graphic.Get()) &&
                    graphic->Alpha() <= 0)
                    return true;
        return false;
    };
    const auto onScreen = [&](Ref<SceneObject> object, std::vector<Rect>& rects) {
        for (const Ref<Graphic>& graphic : object->GetComponentsInChildren<Graphic>())
            if (graphic->IsActiveAndEnabled() && graphic->Alpha() > 0 && !faded(graphic->Object()) &&
                (dynamic_cast<const Image*>(graphic.Get()) || dynamic_cast<const Label*>(graphic.Get()) ||
                 !dynamic_cast<const Widget*>(graphic.Get()))) {
                const Rect world = graphic->WorldBounds().ToRect();
                const Ref<Camera> camera = Camera::Of(graphic->Object());
                rects.emplace_back(camera->WorldToScreenPoint(world.min).XY(),
                                   camera->WorldToScreenPoint(world.max).XY());
            }
    };
    const char* folder = std::getenv("TUMLINS_PICTURES");
    int views = 0;
    for (const auto [width, height] : kShapes) {
        Screen::SetSize(width, height);
        for (const float zoom : {4.f, 6.f, 9.f, 12.f})
            for (float x = -32; x <= 30; x += 3)
                for (float y = -5; y <= 43; y += 3) {
                    CameraManager::SetZoom(zoom);
                    CameraManager::SetPosition({x, y, CameraManager::Z()});
                    Play("wait 0.1");
                    std::vector<Rect> buttons;
                    onScreen(panel->rightPin->Object(), buttons);
                    onScreen(panel->leftPin->Object(), buttons);
                    bool slid = false;
                    for (const Ref<Component_FogArea>& area : Scenes::FindComponents<Component_FogArea>()) {
                        if (!area->Sign || !area->Sign->IsActiveInHierarchy())
                            continue;
                        slid = slid || area->Sign->LocalPosition().XY() != Vec2();
                        std::vector<Rect> sign;
                        onScreen(area->Sign, sign);
                        if (const auto meter = area->m_drawnObject->GetProgressBar(); meter && meter->ProgressBar)
                            onScreen(meter->ProgressBar, sign);
                        for (const Rect& part : sign)
                            for (const Rect& button : buttons)
                                if (part.Overlaps(button))
                                    ADD_FAILURE()
                                        << EnumName(area->m_fogGroup) << "'s sign at " << width << "x" << height
                                        << ", zoom " << zoom << ", camera " << CameraManager::Position2D().x << ","
                                        << CameraManager::Position2D().y;
                    }
                    if (folder && slid && views++ % 29 == 0)
                        Play(Format("shot {0}/signs-{1}.png", std::string(folder), views));
                }
    }
}
