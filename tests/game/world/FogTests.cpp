#include "engine/widgets/Image.h"
#include "game/core/data/FogGroupID.h"
#include "game/core/data/IntVector2.h"
#include "game/core/time/TimeSystem.h"
#include "game/creatures/behaviour/Monster.h"
#include "game/creatures/homes/Component_MonsterHome.h"
#include "game/economy/shop/Component_Constructible.h"
#include "game/events/passes/DivoShipBattlePassManager.h"
#include "game/goals/quest/Component_DailyQuest_Ship.h"
#include "game/goals/quest/panels/Component_Kivo_DailyQuest_Progress.h"
#include "game/hud/controller/CommonUISystem.h"
#include "game/hud/panel/UIPanel_MainPanel.h"
#include "game/level/input/CameraManager.h"
#include "game/persistence/records/level/SaveData_FogMap.h"
#include "game/persistence/records/level/SaveData_Level.h"
#include "game/persistence/service/SaveSet.h"
#include "game/persistence/service/ZoSaveLoad.h"
#include "game/world/board/Board.h"
#include "game/world/board/Cell.h"
#include "game/world/board/GroundLook.h"
#include "game/world/fog/Component_FogArea.h"
#include "game/world/fog/FogChestSystem.h"
#include "game/world/fog/FogMap.h"
#include "game/world/land/Component_FilledWithDeath.h"
#include "game/world/loot/LootOrb.h"
#include "game/world/meters/Component_ProgressMeter.h"
#include "game/world/meters/ProgressMeter_TimeDown.h"
#include "game/world/objects/DrawnObject.h"
#include "game/world/objects/ObjectAnim.h"
#include "support/GameFixture.h"

namespace {

using FogTest = GameTest;

// A patch of fog that shows in the view and has a goal, and so a sign; none if no such patch shows.
Ref<Component_FogArea> ShownFogWithASign() {
    for (const Ref<Component_FogArea>& area : Board::Instance()->m_fogMap->AllAreas())
        if (area->IsFogAreaVisibility() && area->Object()->IsActiveInHierarchy() && area->m_fogGoal)
            return area;
    return {};
}

// The pictures of ground that lie on a point of the world.
int GroundPicturesAt(Vec2 point) {
    return Lists::CountIf(Scenes::FindComponents<SpriteRenderer>(), [&](Ref<SpriteRenderer> picture) {
        return picture->SortingLayer() == "Ground" && Vec2::Distance(picture->Object()->Position().XY(), point) < 1e-3f;
    });
}

// A cell that the fog gives up bobs up off its place, and the sky must not show through that place meanwhile.
TEST_F(FogTest, ARevealedCellLeavesGroundWhereItLies) {
    Play("skip-tutorial");
    const Ref<GroundLook> look = Board::Instance()->GetCell(6, 25)->look;
    const Vec2 place = look->face->Object()->Position().XY();
    const int atRest = GroundPicturesAt(place);
    ObjectAnim::PlayCellAppears(6, 25);
    Play("wait 0.2");
    ASSERT_GT(Vec2::Distance(look->face->Object()->Position().XY(), place), 0.01f);
    EXPECT_GE(GroundPicturesAt(place), 1);
    Play("wait 2");
    EXPECT_LT(Vec2::Distance(look->face->Object()->Position().XY(), place), 1e-3f);
    EXPECT_EQ(GroundPicturesAt(place), atRest);
}

TEST_F(FogTest, TheCampsKeyholeSurvivesReloadsBeforeAndAfterItOpens) {
    Play("skip-tutorial");
    for (const Ref<Component_FogArea> area : Board::Instance()->m_fogMap->AllAreas())
        if (area->m_fogGoal && !area->IsAnyPremiumType())
            area->Unfog();
    Play(R"(wait 10
            heal
            enter Level_1_4
            enter Level_Home
            expect /fogged/G false
            expect /fogged/Key_A true
            expect /counts/Element_Cloud_key 2
            clear
            put Key_2 2 32
            drag 2 32 1 33
            wait 6
            expect /fogged/Key_A false
            expect /fogged/Key_B true)");
    const size_t cells = Board::Instance()->LivingCells.size() + Board::Instance()->DeadCells.size();
    Play(R"(enter Level_1_4
            enter Level_Home
            expect /fogged/Key_A false
            expect /fogged/Key_B true)");
    EXPECT_EQ(Board::Instance()->LivingCells.size() + Board::Instance()->DeadCells.size(), cells);
}

// A sign of the fog that the view puts under the currency bars slides down out from under them, its bar with it, and
// goes back to its place once the view lets it stand clear.
TEST_F(FogTest, ASignUnderTheCurrencyBarsSlidesDownClearOfThem) {
    Play("skip-tutorial\nwait 1");
    const std::vector<Ref<Component_FogArea>> areas = Board::Instance()->m_fogMap->AllAreas();
    const auto shown = std::ranges::find_if(areas, [](const Ref<Component_FogArea>& area) {
        return area->IsFogAreaVisibility() && area->Object()->IsActiveInHierarchy();
    });
    ASSERT_NE(shown, areas.end());
    const Ref<Component_FogArea> area = *shown;
    const Ref<Camera> camera = Camera::Main();
    const Ref<Widget> bars = CommonUISystem::MainPanel()->Obj_Bar_Coins->Parent()->Parent()->GetComponent<Widget>();
    const auto screenY = [&](Ref<SceneObject> object) { return camera->WorldToScreenPoint(object->Position()).y; };
    const Ref<SceneObject> meter = area->m_drawnObject->GetProgressBar()->ProgressBar;

    // The sign's root a little under the top of the view, and in the middle of it across.
    const Vec2 root = area->Object()->Position().XY();
    CameraManager::SetPosition({root.x, root.y - camera->orthographicSize + 0.4f, CameraManager::Z()});
    Play("wait 0.2");
    const float barsBottom = bars->ScreenRect().min.y;
    const float pixelsPerUnit = Screen::Height() / (2 * camera->orthographicSize);
    EXPECT_LT(area->Sign->LocalPosition().y, -0.5f);
    EXPECT_LE(screenY(area->Sign) + 0.95f * pixelsPerUnit, barsBottom + 1);
    EXPECT_NEAR(screenY(meter) - screenY(area->Sign), -0.62f * pixelsPerUnit, 0.35f * pixelsPerUnit);

    CameraManager::SetPosition({root.x, root.y, CameraManager::Z()});
    Play("wait 0.2");
    EXPECT_EQ(area->Sign->LocalPosition().y, 0);
}

// What the graphics below an object draw, each as a rectangle of screen pixels (from the bottom left).
std::vector<Rect> DrawnRects(Ref<SceneObject> object) {
    std::vector<Rect> rects;
    const Ref<Camera> camera = Camera::Of(object);
    if (!object || !camera || !object->IsActiveInHierarchy())
        return rects;
    ForEachGraphicBelow(*object, [&](const Graphic& graphic) {
        if (graphic.IsActiveAndEnabled() && graphic.Alpha() > 0) {
            const Rect world = graphic.WorldBounds().ToRect();
            rects.emplace_back(camera->WorldToScreenPoint(world.min).XY(), camera->WorldToScreenPoint(world.max).XY());
        }
    });
    return rects;
}

// What the pictures and texts below an object draw, each as a rectangle of screen pixels: the holders of a HUD's
// buttons are widgets that draw nothing.
std::vector<Rect> PicturesAndTexts(Ref<SceneObject> object) {
    std::vector<Rect> rects;
    const Ref<Camera> camera = Camera::Of(object);
    if (!object || !camera || !object->IsActiveInHierarchy())
        return rects;
    ForEachGraphicBelow(*object, [&](const Graphic& graphic) {
        if ((dynamic_cast<const Image*>(&graphic) || dynamic_cast<const Label*>(&graphic)) &&
            graphic.IsActiveAndEnabled() && graphic.Alpha() > 0) {
            const Rect world = graphic.WorldBounds().ToRect();
            rects.emplace_back(camera->WorldToScreenPoint(world.min).XY(), camera->WorldToScreenPoint(world.max).XY());
        }
    });
    return rects;
}

// The smallest rectangle over all of them, which are at least one.
Rect Hull(const std::vector<Rect>& rects) {
    Rect hull = rects.front();
    for (const Rect& rect : rects)
        hull = hull.Union(rect);
    return hull;
}

bool Overlap(const Rect& a, const Rect& b) {
    constexpr float kTouch = 1;
    return a.max.x > b.min.x + kTouch && a.min.x < b.max.x - kTouch && a.max.y > b.min.y + kTouch &&
           a.min.y < b.max.y - kTouch;
}

// A sign of the fog that the view puts under any of the currency bars, wherever across them and however high up it
// stands, so long as any of it shows, comes out from under them whole, its bar and its icon with it; a sign at the top
// edge of the view with the bars hidden, as in the first lessons, comes down to show whole.
TEST_F(FogTest, ASignThatShowsUnderTheCurrencyBarsOrAtTheTopComesOutWhole) {
    Play("skip-tutorial\nwait 1");
    const Ref<Component_FogArea> area = ShownFogWithASign();
    ASSERT_TRUE(area);
    const Ref<Camera> camera = Camera::Main();
    const Ref<UIPanel_MainPanel> panel = CommonUISystem::MainPanel();
    const Ref<SceneObject> row = panel->Obj_Bar_Coins->Parent()->Parent();
    const float pixelsPerUnit = Screen::Height() / (2 * camera->orthographicSize);
    const float height = static_cast<float>(Screen::Height());
    const Vec2 root = area->Object()->Position().XY();
    // Puts the sign's root at a pixel of the screen, counted from the bottom left.
    const auto putRootAt = [&](Vec2 pixel) {
        const Vec2 offset = (pixel - Vec2(Screen::Width(), Screen::Height()) / 2) / pixelsPerUnit;
        CameraManager::SetPosition({root.x - offset.x, root.y - offset.y, CameraManager::Z()});
        Play("wait 0.3");
    };
    const auto signRects = [&] {
        std::vector<Rect> rects = DrawnRects(area->Sign);
        for (const Rect& bar : DrawnRects(area->m_drawnObject->GetProgressBar()->ProgressBar))
            rects.push_back(bar);
        return rects;
    };
    const auto showsOnScreen = [&](const std::vector<Rect>& rects) {
        return std::ranges::any_of(rects, [&](const Rect& rect) { return rect.min.y < height && rect.max.y > 0; });
    };

    for (const Ref<SceneObject> bar : {panel->Obj_Bar_Coins, panel->Obj_Bar_Stone, panel->Obj_Bar_Premium}) {
        std::vector<Rect> bars = DrawnRects(row);
        ASSERT_FALSE(bars.empty());
        const std::vector<Rect> barRects = DrawnRects(bar);
        ASSERT_FALSE(barRects.empty());
        const Rect across = Hull(barRects);
        for (const float x : {across.min.x + 10, across.Center().x, across.max.x - 10})
            for (const float above : {-0.3f, 0.3f, 0.9f, 1.5f, 2.1f}) {
                SCOPED_TRACE(Format("{0} at x {1}, {2} units above the bars", bar->Name(), x, above));
                putRootAt({x, across.min.y + above * pixelsPerUnit});
                const std::vector<Rect> sign = signRects();
                if (!showsOnScreen(sign))
                    continue;
                for (const Rect& part : sign) {
                    EXPECT_LE(part.max.y, height + 1);
                    for (const Rect& covered : bars)
                        EXPECT_FALSE(Overlap(part, covered));
                }
            }
    }

    // The bars hidden, as they are until the first coin: the top edge of the view.
    row->SetActive(false);
    for (const float above : {-0.5f, 0.f, 0.5f, 1.f}) {
        SCOPED_TRACE(Format("{0} units above the top with the bars hidden", above));
        putRootAt({Screen::Width() / 2.f, height + above * pixelsPerUnit});
        const std::vector<Rect> sign = signRects();
        if (!showsOnScreen(sign))
            continue;
        for (const Rect& part : sign)
            EXPECT_LE(part.max.y, height + 1);
    }
    row->SetActive(true);
}

// The healing bar of withered land that the view puts under the currency bars comes down clear of them while it shows.
TEST_F(FogTest, AHealingBarUnderTheCurrencyBarsComesDownClearOfThem) {
    Play("skip-tutorial\nunfog\nwait 1");
    const Ref<Board> board = Board::Instance();
    const auto withered = std::ranges::find_if(board->DeadCells, [](const Ref<Cell>& cell) {
        return cell->DeathComponent() && !cell->DeathComponent()->IsImmune();
    });
    ASSERT_NE(withered, board->DeadCells.end());
    const Ref<Component_FilledWithDeath> land = (*withered)->DeathComponent();
    const Ref<Camera> camera = Camera::Main();
    const Ref<UIPanel_MainPanel> panel = CommonUISystem::MainPanel();
    const std::vector<Rect> bars = DrawnRects(panel->Obj_Bar_Coins->Parent()->Parent());
    const std::vector<Rect> coins = DrawnRects(panel->Obj_Bar_Coins);
    ASSERT_FALSE(coins.empty());
    const float pixelsPerUnit = Screen::Height() / (2 * camera->orthographicSize);
    const Vec2 cell = land->Object()->Position().XY();
    for (const float above : {-1.f, -0.5f, 0.f, 0.5f}) {
        SCOPED_TRACE(Format("the cell {0} units above the bars", above));
        const Vec2 pixel(coins.front().Center().x, coins.front().min.y + above * pixelsPerUnit);
        const Vec2 offset = (pixel - Vec2(Screen::Width(), Screen::Height()) / 2) / pixelsPerUnit;
        CameraManager::SetPosition({cell.x - offset.x, cell.y - offset.y, CameraManager::Z()});
        land->HitByLifeParticle(0.1f, 1);
        Play("wait 0.3");
        const std::vector<Ref<Component_ProgressMeter>> meters = Scenes::FindComponents<Component_ProgressMeter>();
        const auto healing = std::ranges::find_if(meters, [&](const Ref<Component_ProgressMeter>& meter) {
            return meter->m_positionRelativeTo == land->Object() && meter->ProgressBar;
        });
        ASSERT_NE(healing, meters.end());
        const std::vector<Rect> drawn = DrawnRects((*healing)->ProgressBar);
        ASSERT_FALSE(drawn.empty());
        for (const Rect& part : drawn)
            for (const Rect& covered : bars)
                EXPECT_FALSE(Overlap(part, covered));
    }
}

// The bar over a building that is going up, the boat's berth with its power icon, the quest ship's popup and the
// napping bar over a home, that the view puts under the currency bars, past the top of the screen or under the HUD's
// buttons at the right, come out from under them, as the fogs' signs do, at 16:9 and at 4:3; a home's "Napping" bar
// was drawn under the entries at the right.
TEST_F(FogTest, TheMetersOfBuildingsAndShipsComeOutFromUnderTheHud) {
    Play("skip-tutorial\nwait 1");
    Play("press UberShopButton\n wait 1\n press TabBuild\n press CoinStorage_1\n back\n wait 1");
    const Ref<Component_Constructible> site = Scenes::FindComponent<Component_Constructible>();
    ASSERT_TRUE(site);
    // The view follows a building that has just been bought; here the building goes where the view would bring it.
    CameraManager::Instance()->ClearFollowTarget();
    const Ref<Component_DailyQuest_Ship> ship = Scenes::FindComponent<Component_DailyQuest_Ship>();
    ASSERT_TRUE(ship && ship->progressPopup);
    // The popup shows once the ship's request has been seen.
    DivoShipBattlePassManager::Instance()->battlePassData.isnewQuestIndicator = false;
    Play("wait 0.5");
    ASSERT_TRUE(ship->progressPopup->IsActiveInHierarchy());
    Play("fill MonsterHouse_1 1\nfill Dragon_Grass_1_Root 1\nwait 1");
    const Ref<DrawnObject> house = DrawnObject::GetDefObject("MonsterHouse_1").front();
    const Ref<Component_MonsterHome> home = house->Home();
    ASSERT_TRUE(home && !Monster::Monsters.empty());
    // The home's bar shows while one naps inside; each nap outlasts the case.
    const auto nap = [&] {
        if (home->Sleepers.empty())
            home->EnterHome(Monster::Monsters.front(), HomeEnterReasonID::Sleep, false);
    };
    const auto meterOf = [](const std::function<bool(const Ref<Component_ProgressMeter>&)>& follows) {
        for (const Ref<Component_ProgressMeter>& meter : Scenes::FindComponents<Component_ProgressMeter>())
            if (meter->ProgressBar && meter->m_positionRelativeTo && follows(meter))
                return meter;
        return Ref<Component_ProgressMeter>();
    };
    // A building's bar shows while it is worked on. The work is given by hand, and so is its save.
    const auto work = [&] {
        site->AddProgress(1e-3f);
        SaveSet::Request();
        nap();
    };
    struct Shown {
        std::vector<Ref<SceneObject>> parts;
        // What is put where the view would bring it: the object that a bar follows, or the popup itself.
        Ref<SceneObject> placed;
    };
    const std::map<std::string, std::function<Shown()>> cases = {
        {"the boat's berth",
         [&] {
             const Ref<Component_ProgressMeter> meter = meterOf(
                 [](const auto& meter) { return meter->m_positionRelativeTo->Name() == "BoatProgressMeterRoot"; });
             EXPECT_TRUE(meter && meter->KeepsClearOfTheHud());
             return meter ? Shown{{meter->ProgressBar, meter->m_positionRelativeTo->Find("Icon_TumlinsPower")},
                                  meter->m_positionRelativeTo}
                          : Shown{};
         }},
        {"the quest ship", [&] { return Shown{{ship->progressPopup}, ship->progressPopup}; }},
        {"a home's napping bar",
         [&] {
             const Ref<Component_ProgressMeter> meter =
                 meterOf([&](const auto& meter) { return meter->m_positionRelativeTo == house->Root(); });
             EXPECT_TRUE(meter && meter->KeepsClearOfTheHud());
             return meter ? Shown{{meter->ProgressBar}, meter->m_positionRelativeTo} : Shown{};
         }},
        {"a building going up", [&] {
             const Ref<Component_ProgressMeter> meter =
                 meterOf([&](const auto& meter) { return meter->Object() == site->Object(); });
             EXPECT_TRUE(meter && meter->KeepsClearOfTheHud());
             return meter ? Shown{{meter->ProgressBar}, meter->m_positionRelativeTo} : Shown{};
         }}};
    const Ref<UIPanel_MainPanel> panel = CommonUISystem::MainPanel();
    const Ref<SceneObject> row = panel->Obj_Bar_Coins->Parent()->Parent();
    for (const auto& [width, height] : {std::pair(1280, 720), std::pair(1024, 768)})
        for (const auto& [name, show] : cases) {
            Screen::SetSize(width, height);
            work();
            Play("wait 0.3");
            work();
            const Shown shown = show();
            ASSERT_FALSE(shown.parts.empty()) << name;
            const Ref<Camera> camera = Camera::Main();
            const float pixelsPerUnit = Screen::Height() / (2 * camera->orthographicSize);
            std::vector<Rect> hud = DrawnRects(row);
            for (const Ref<Widget>& side : {panel->leftPin, panel->rightPin})
                for (const Rect& button : PicturesAndTexts(side->Object()))
                    hud.push_back(button);
            const std::vector<Rect> coins = DrawnRects(panel->Obj_Bar_Coins);
            const std::vector<Rect> settings = PicturesAndTexts(panel->settingBtn);
            ASSERT_FALSE(coins.empty());
            ASSERT_FALSE(settings.empty());
            // Where the middle of the thing stands on the screen: just under and over the coins' bar, at the top edge,
            // under the settings button at the right and at its foot.
            const float top = static_cast<float>(Screen::Height());
            // The camp's view keeps to the camp, which the berths lie at the foot of: the thing comes to the view.
            const auto putAt = [&](Vec2 pixel) {
                const Vec2 offset = (pixel - Vec2(Screen::Width(), Screen::Height()) / 2) / pixelsPerUnit;
                const Vec3 view = camera->Object()->Position();
                const Vec2 there(view.x + offset.x, view.y + offset.y);
                if (shown.placed == site->m_foundation->m_root)
                    site->m_foundation->SetRootPosition(there.x, there.y, site->m_foundation->m_root->Position().z);
                else if (shown.placed == house->Root())
                    house->SetRootPosition(there.x, there.y, house->Root()->Position().z);
                else
                    shown.placed->SetPosition({there.x, there.y, shown.placed->Position().z});
                for (int frame = 0; frame < 10; ++frame) {
                    work();
                    Play("wait 0.02");
                }
            };
            const auto drawnNow = [&] {
                std::vector<Rect> drawn;
                for (const Ref<SceneObject>& part : show().parts)
                    for (const Rect& rect : DrawnRects(part))
                        drawn.push_back(rect);
                return drawn;
            };
            // How far above what it follows the thing is drawn, seen in the middle of the view: the positions below are
            // those of the thing itself.
            putAt(Vec2(Screen::Width(), Screen::Height()) / 2);
            const std::vector<Rect> seen = drawnNow();
            ASSERT_FALSE(seen.empty());
            const Rect middle = Hull(seen);
            const Vec2 lift = middle.Center() - camera->WorldToScreenPoint(shown.placed->Position()).XY();
            int inView = 0;
            for (const Vec2 pixel : {Vec2(coins.front().Center().x, coins.front().min.y + 0.2f * pixelsPerUnit),
                                     Vec2(coins.front().Center().x, coins.front().min.y - 0.4f * pixelsPerUnit),
                                     Vec2(Screen::Width() / 2.f, top - 0.1f * pixelsPerUnit),
                                     Vec2(settings.front().Center().x, settings.front().Center().y),
                                     Vec2(settings.front().min.x + 0.3f * pixelsPerUnit, settings.front().min.y)}) {
                SCOPED_TRACE(Format("{0} at {1}x{2}, standing at {3} {4}", name, width, height, pixel.x, pixel.y));
                const Vec2 wanted = pixel - lift;
                putAt(wanted);
                // What a bar follows stands where it was put; a popup itself comes out from there.
                const Vec2 standing = camera->WorldToScreenPoint(shown.placed->Position()).XY();
                if (shown.placed != shown.parts.front())
                    EXPECT_LT(Vec2::Distance(standing, wanted), 2) << standing.x << " " << standing.y;
                const std::vector<Rect> drawn = drawnNow();
                ASSERT_FALSE(drawn.empty());
                // What the view puts wholly past the top stays there, as a fog's sign does.
                if (std::ranges::none_of(drawn, [&](const Rect& part) { return part.min.y < top; }))
                    continue;
                ++inView;
                // What stands past a side of the screen may stay so, as a fog's sign does.
                for (const Rect& part : drawn) {
                    EXPECT_LE(part.max.y, top + 1);
                    for (const Rect& covered : hud)
                        EXPECT_FALSE(Overlap(part, covered));
                }
            }
            EXPECT_GE(inView, 4) << name;
        }
    Screen::SetSize(1280, 720);
}

// The rectangle of the world that a fog's sign and its bar draw over together; none while it draws nothing.
std::optional<Rect> SignInTheWorld(const Ref<Component_FogArea>& area) {
    std::optional<Rect> drawn;
    const Ref<Component_ProgressMeter> meter = area->m_drawnObject->GetProgressBar();
    for (const Ref<SceneObject> part : {area->Sign, meter ? meter->ProgressBar : Ref<SceneObject>()})
        if (part && part->IsActiveInHierarchy())
            ForEachGraphicBelow(*part, [&](const Graphic& graphic) {
                if (graphic.IsActiveAndEnabled() && graphic.Alpha() > 0) {
                    const Rect world = graphic.WorldBounds().ToRect();
                    drawn = drawn ? drawn->Union(world) : world;
                }
            });
    return drawn;
}

// A fog's sign seen at the camera's present zoom: where to move the view so that the fog's root stands at a pixel of
// the screen, and where the screen shows the sign then.
struct SignOnScreen {
    Ref<Component_FogArea> area;
    Ref<Camera> camera = Camera::Main();
    Vec2 screen{static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
    float pixelsPerUnit = screen.y / (2 * camera->orthographicSize);
    Vec2 root = area->Object()->Position().XY();

    void PutRootAt(Vec2 pixel) const {
        const Vec2 offset = (pixel - screen / 2) / pixelsPerUnit;
        CameraManager::SetPosition({root.x - offset.x, root.y - offset.y, CameraManager::Z()});
    }
    std::optional<Rect> Shown() const {
        const std::optional<Rect> world = SignInTheWorld(area);
        if (!world)
            return std::nullopt;
        return Rect(camera->WorldToScreenPoint(world->min).XY(), camera->WorldToScreenPoint(world->max).XY());
    }
};

// A sign that the view puts under the right-hand column of buttons, up level with the currency bars, so that its way
// left past the column comes under the gems' bar, comes out whole, clear of the buttons and of the bars, down past
// them; it stayed under the column, cut by its buttons. Zoomed in, as the signs are drawn large then.
TEST_F(FogTest, ASignUnderTheRightHandColumnLevelWithTheBarsComesOutWhole) {
    Play("skip-tutorial\nwait 1");
    const Ref<Component_FogArea> area = ShownFogWithASign();
    ASSERT_TRUE(area);
    const Ref<UIPanel_MainPanel> panel = CommonUISystem::MainPanel();
    const Ref<SceneObject> row = panel->Obj_Bar_Coins->Parent()->Parent();
    const float zoom = CameraManager::Zoom();
    for (const float zoomedIn : {3.f, 4.f}) {
        CameraManager::SetZoom(zoomedIn);
        Play("wait 0.3");
        const SignOnScreen view{area};
        const float width = view.screen.x;
        const float height = view.screen.y;
        const auto putRootAt = [&](Vec2 pixel) {
            view.PutRootAt(pixel);
            Play("wait 0.3");
        };
        const auto signNow = [&] {
            const std::optional<Rect> shown = view.Shown();
            EXPECT_TRUE(shown);
            return shown.value_or(Rect{});
        };
        // Where the sign is drawn about its root, seen in the middle of the view.
        putRootAt(Vec2(width, height) / 2);
        ASSERT_EQ(area->Sign->LocalPosition().XY(), Vec2());
        const Rect middle = signNow();
        const Vec2 lift = middle.Center() - Vec2(width, height) / 2;
        const std::vector<Rect> bars = DrawnRects(row);
        ASSERT_FALSE(bars.empty());
        const Rect barsAcross = Hull(bars);
        const std::vector<Rect> buttons = PicturesAndTexts(panel->rightPin->Object());
        ASSERT_FALSE(buttons.empty());
        const Rect column = Hull(buttons);
        int clear = 0;
        // The sign's middle a little in from the screen's right edge, from level with the bars' middle down to
        // under their foot.
        const float x = column.max.x - middle.Size().x / 3;
        for (const float below : {0.f, 0.25f, 0.5f, 0.75f, 1.f}) {
            const Vec2 wanted(x, barsAcross.Center().y - below * middle.Size().y);
            SCOPED_TRACE(Format("zoom {0}, under the column at {1} {2}", zoomedIn, wanted.x, wanted.y));
            putRootAt(wanted - lift);
            const Rect sign = signNow();
            // What the view puts past the top stays there, and in view it comes down below the top.
            if (sign.min.y >= height || sign.max.y <= 0)
                continue;
            EXPECT_GE(sign.min.x, -1);
            EXPECT_LE(sign.max.x, width + 1);
            EXPECT_GE(sign.min.y, -1);
            EXPECT_LE(sign.max.y, height + 1);
            bool clearOfAll = true;
            for (const std::vector<Rect>* hud : {&bars, &buttons})
                for (const Rect& part : *hud)
                    if (Overlap(sign, part)) {
                        ADD_FAILURE() << "the sign at " << sign.min.x << " " << sign.min.y << " to " << sign.max.x
                                      << " " << sign.max.y << " meets the HUD at " << part.min.x << " " << part.min.y
                                      << " to " << part.max.x << " " << part.max.y;
                        clearOfAll = false;
                    }
            clear += clearOfAll;
        }
        EXPECT_GE(clear, 2);
    }
    CameraManager::SetZoom(zoom);
}

// A premium land's sign, or the padlock of a fog that a key opens, that the view puts at the left edge of the screen,
// level with the player's portrait, wholly in view or partly past the edge, comes out from under the portrait as signs
// come out from under the other buttons, and shows whole; one that slid in from past the edge stayed half under it. At
// 16:9 and 4:3, zoomed out and in. Set TUMLINS_PICTURES to a folder to draw each view there.
TEST_F(FogTest, ASignAtTheLeftEdgeComesOutFromUnderThePortrait) {
    Play("skip-tutorial");
    // The padlocks show once the land around their fogs is open.
    for (const Ref<Component_FogArea> area : Board::Instance()->m_fogMap->AllAreas())
        if (area->m_fogGoal && !area->IsAnyPremiumType())
            area->Unfog();
    Play("wait 10\n heal\n wait 1");
    std::vector<Ref<Component_FogArea>> signs;
    for (const Ref<Component_FogArea>& area : Board::Instance()->m_fogMap->AllAreas())
        if (area->Object()->IsActiveInHierarchy() && area->Sign && area->Sign->IsActiveInHierarchy() &&
            (area->IsAnyPremiumType() || area->isKeyedFog) &&
            std::ranges::none_of(signs, [&](const auto& other) { return other->isKeyedFog == area->isKeyedFog; }))
            signs.push_back(area);
    ASSERT_EQ(signs.size(), 2u);
    const Ref<UIPanel_MainPanel> panel = CommonUISystem::MainPanel();
    const char* folder = std::getenv("TUMLINS_PICTURES");
    const float zoom = CameraManager::Zoom();
    int shown = 0;
    for (const Ref<Component_FogArea>& area : signs)
        for (const auto& [width, height] : {std::pair(1280, 720), std::pair(960, 720)})
            for (const float zoomedTo : {3.f, 5.f, 7.f}) {
                Screen::SetSize(width, height);
                CameraManager::SetZoom(zoomedTo);
                Play("wait 0.3");
                const SignOnScreen view{area};
                const auto putRootAt = [&](Vec2 pixel) {
                    view.PutRootAt(pixel);
                    Play("wait 0.3");
                };
                const auto signNow = [&] { return view.Shown().value_or(Rect{}); };
                putRootAt(Vec2(width, height) / 2);
                ASSERT_EQ(area->Sign->LocalPosition().XY(), Vec2());
                const Rect middle = signNow();
                const Vec2 lift = middle.Center() - Vec2(width, height) / 2;
                const std::vector<Rect> portrait = PicturesAndTexts(panel->kivo_profile);
                ASSERT_FALSE(portrait.empty());
                const Rect face = Hull(portrait);
                const float signWidth = middle.Size().x;
                // The sign from all but a sliver past the left edge to its middle over the portrait's right side, and
                // from level with the portrait's top to its foot.
                for (const float across :
                     {4.f - signWidth / 2, 12.f - signWidth / 2, 0.f, signWidth / 2, face.Center().x, face.max.x - 4})
                    for (const float down : {0.25f, 0.5f, 0.85f}) {
                        const Vec2 wanted(across, face.max.y - down * face.Size().y);
                        SCOPED_TRACE(Format("{0} at {1}x{2}, zoom {3}, its middle at {4} {5}",
                                            EnumName(area->m_fogGroup), width, height, zoomedTo, wanted.x, wanted.y));
                        putRootAt(wanted - lift);
                        const Rect sign = signNow();
                        if (sign.max.x <= 0 || sign.min.x >= width || sign.max.y <= 0 || sign.min.y >= height)
                            continue;
                        ++shown;
                        EXPECT_GE(sign.min.x, -1);
                        EXPECT_LE(sign.max.y, height + 1);
                        for (const Rect& part : portrait)
                            EXPECT_FALSE(Overlap(sign, part))
                                << "the sign at " << sign.min.x << " " << sign.min.y << " to " << sign.max.x << " "
                                << sign.max.y << " meets the portrait at " << part.min.x << " " << part.min.y << " to "
                                << part.max.x << " " << part.max.y;
                        if (folder)
                            Play(Format("shot {0}/{1}-{2}x{3}-zoom{4}-{5}-{6}.png", std::string(folder),
                                        EnumName(area->m_fogGroup), width, height, zoomedTo, static_cast<int>(across),
                                        down));
                    }
            }
    EXPECT_GT(shown, 40);
    Screen::SetSize(1280, 720);
    CameraManager::SetZoom(zoom);
}

// Two neighbouring fogs, one sign a little higher than the other and overlapping it across, that the view puts both
// under the currency bars come down clear of them and stand apart, where the lower one's "6 / 10" was drawn over the
// end of the other's "6 / 8"; with the bars hidden only the higher comes down, past the top of the screen, and keeps
// clear of the lower one, which stays where it is. At each shape of the window and zoom, every sign that moved shows
// whole and clear of every other sign.
TEST_F(FogTest, NeighbouringSignsThatComeDownFromUnderTheBarsStandApart) {
    Play("skip-tutorial\nwait 1");
    std::vector<Ref<Component_FogArea>> shown;
    for (const Ref<Component_FogArea>& area : Board::Instance()->m_fogMap->AllAreas())
        if (area->IsFogAreaVisibility() && area->Object()->IsActiveInHierarchy() && area->m_fogGoal)
            shown.push_back(area);
    // The pair of signs that overlap across and stand nearest one above the other, as seen where neither slides.
    const auto restingRect = [&](const Ref<Component_FogArea>& area) {
        const Vec2 root = area->Object()->Position().XY();
        CameraManager::SetPosition({root.x, root.y - 2, CameraManager::Z()});
        Play("wait 0.2");
        EXPECT_EQ(area->Sign->LocalPosition().XY(), Vec2());
        return SignInTheWorld(area).value_or(Rect{});
    };
    std::vector<Rect> resting;
    for (const Ref<Component_FogArea>& area : shown)
        resting.push_back(restingRect(area));
    std::optional<std::pair<size_t, size_t>> pair;
    for (size_t high = 0; high < shown.size(); ++high)
        for (size_t low = 0; low < shown.size(); ++low) {
            const Rect& a = resting[high];
            const Rect& b = resting[low];
            const float rise = a.min.y - b.min.y;
            if (high == low || rise <= 0 || a.max.x <= b.min.x || a.min.x >= b.max.x)
                continue;
            if (!pair || rise < resting[pair->first].min.y - resting[pair->second].min.y)
                pair = std::pair(high, low);
        }
    ASSERT_TRUE(pair);
    const Ref<Component_FogArea> higher = shown[pair->first];
    const Ref<Component_FogArea> lower = shown[pair->second];
    SCOPED_TRACE(EnumName(higher->m_fogGroup) + " above " + EnumName(lower->m_fogGroup));
    const Rect& highRect = resting[pair->first];
    const float middleX = (highRect.Center().x + resting[pair->second].Center().x) / 2;

    const Ref<UIPanel_MainPanel> panel = CommonUISystem::MainPanel();
    const Ref<SceneObject> row = panel->Obj_Bar_Coins->Parent()->Parent();
    const float zoom = CameraManager::Zoom();
    struct Case {
        int width, height;
        float zoom;
        bool barsShown;
    };
    for (const Case& view :
         {Case{1280, 720, 5, true}, Case{1024, 768, 5, true}, Case{1680, 720, 5, true}, Case{1280, 720, 4, true},
          Case{1280, 720, 7, true}, Case{1680, 720, 6, true}, Case{1280, 720, 5, false}, Case{1024, 768, 4, false}}) {
        SCOPED_TRACE(Format("{0}x{1} at zoom {2}, bars {3}", view.width, view.height, view.zoom,
                            view.barsShown ? "shown" : "hidden"));
        Screen::SetSize(view.width, view.height);
        row->SetActive(view.barsShown);
        CameraManager::SetZoom(view.zoom);
        Play("wait 0.3");
        const Ref<Camera> camera = Camera::Main();
        const float pixelsPerUnit = Screen::Height() / (2 * camera->orthographicSize);
        const float width = static_cast<float>(Screen::Width());
        const float height = static_cast<float>(Screen::Height());
        const std::vector<Rect> bars = DrawnRects(row);
        ASSERT_EQ(bars.empty(), !view.barsShown);
        // The pair's middle under the middle of the bars, the higher sign's foot just inside the top of the screen.
        const float barsMiddle = bars.empty() ? width / 2 : (bars.front().min.x + bars.front().max.x) / 2;
        constexpr float kFootInside = 4;
        CameraManager::SetPosition({middleX - (barsMiddle - width / 2) / pixelsPerUnit,
                                    highRect.min.y - (height / 2 - kFootInside) / pixelsPerUnit, CameraManager::Z()});
        Play("wait 0.3");

        EXPECT_NE(higher->Sign->LocalPosition().XY(), Vec2());
        EXPECT_EQ(lower->Sign->LocalPosition().XY() != Vec2(), view.barsShown);
        std::vector<std::pair<Ref<Component_FogArea>, Rect>> onScreen;
        for (const Ref<Component_FogArea>& area : shown)
            if (const std::optional<Rect> world = SignInTheWorld(area)) {
                const Rect pixels(camera->WorldToScreenPoint(world->min).XY(),
                                  camera->WorldToScreenPoint(world->max).XY());
                if (pixels.max.x > 0 && pixels.min.x < width && pixels.max.y > 0 && pixels.min.y < height)
                    onScreen.emplace_back(area, pixels);
            }
        for (size_t i = 0; i < onScreen.size(); ++i) {
            const auto& [area, rect] = onScreen[i];
            const bool moved = area->Sign->LocalPosition().XY() != Vec2();
            // A sign that stands far past a side of the screen comes in only a little way.
            if (area == higher || area == lower) {
                EXPECT_GE(rect.min.x, -1) << EnumName(area->m_fogGroup);
                EXPECT_LE(rect.max.x, width + 1) << EnumName(area->m_fogGroup);
            }
            if (moved) {
                EXPECT_LE(rect.max.y, height + 1) << EnumName(area->m_fogGroup);
                for (const Rect& bar : bars)
                    EXPECT_FALSE(Overlap(rect, bar)) << EnumName(area->m_fogGroup);
            }
            for (size_t j = i + 1; j < onScreen.size(); ++j)
                if (moved || onScreen[j].first->Sign->LocalPosition().XY() != Vec2())
                    EXPECT_FALSE(Overlap(rect, onScreen[j].second))
                        << EnumName(area->m_fogGroup) << " and " << EnumName(onScreen[j].first->m_fogGroup);
        }
    }
    row->SetActive(true);
    Screen::SetSize(1280, 720);
    CameraManager::SetZoom(zoom);
}

// A drop beside a shown fog, whose sign stands in the middle of the view, with the arrow that the drop shows until its
// kind is first tapped.
class FogArrowTest : public GameTest {
protected:
    void SetUp() override {
        Play("skip-tutorial\nwait 1");
        area = ShownFogWithASign();
        ASSERT_TRUE(area);
        const Vec2 root = area->Object()->Position().XY();
        CameraManager::SetPosition({root.x, root.y, CameraManager::Z()});
        Play("fill Life_Essence_Root 1\nwait 0.5");
        const auto drops = DrawnObject::GetDefObject("Life_Essence_Root");
        ASSERT_FALSE(drops.empty());
        drop = drops.front();
        drop->TryAddTapArrow();
        Play("wait 0.5");
        const auto pictures = drop->m_root->GetComponentsInChildren<SpriteRenderer>();
        const auto found =
            std::ranges::find_if(pictures, [](const auto& picture) { return picture->Object()->Name() == "Arrow"; });
        ASSERT_NE(found, pictures.end());
        arrow = *found;
        const std::optional<Rect> shownSign = SignInTheWorld(area);
        ASSERT_TRUE(shownSign);
        sign = *shownSign;
        // Where the arrow stands from the drop.
        arrowAbove = arrow->WorldBounds().ToRect().Center() - drop->m_root->Position().XY();
    }

    Ref<Component_FogArea> area;
    Ref<DrawnObject> drop;
    Ref<SpriteRenderer> arrow;
    Rect sign;
    Vec2 arrowAbove;
};

// The arrow that an object shows until its kind is first tapped does not show on a fog's sign, where it would hide a
// part of what the fog needs, as by the edge of a fog whose sign came down under the bars; off the sign it shows.
TEST_F(FogArrowTest, AnObjectsArrowDoesNotShowOnAFogsSign) {
    // Where the drop stands, from the sign's middle: the arrow, a little above the drop, on the sign's text, on its
    // bar, and well below it.
    for (const auto& [below, onTheSign] : {std::pair(0.f, true), std::pair(0.4f, true), std::pair(3.f, false)}) {
        SCOPED_TRACE(Format("the arrow {0} below the sign's middle", below));
        drop->SetRootPosition(sign.Center() - arrowAbove - Vec2(0, below));
        Play("wait 0.3");
        EXPECT_EQ(arrow->IsActiveAndEnabled(), !onTheSign);
        if (arrow->IsActiveAndEnabled())
            EXPECT_FALSE(arrow->WorldBounds().ToRect().Overlaps(*SignInTheWorld(area)));
    }
}

// A still arrow is told when to look again: a side button, a currency bar or the fog's sign, each grown over the place
// where it points while the arrow stands still, hides it in the next frames, and it shows again as soon as that is
// gone. What leaves one of them out of what it is told keeps it showing.
TEST_F(FogArrowTest, AStillArrowLooksAgainAsAButtonABarOrTheSignComesOverIt) {
    // Well below the sign, where it shows.
    drop->SetRootPosition(sign.Center() - arrowAbove - Vec2(0, 3));
    Play("wait 0.5");
    ASSERT_TRUE(arrow->IsActiveAndEnabled());
    const auto firstShown = [](Ref<SceneObject> below) {
        for (const Ref<Image>& image : below->GetComponentsInChildren<Image>())
            if (image->IsActiveAndEnabled() && image->Alpha() > 0)
                return image->Object();
        return Ref<SceneObject>();
    };
    const Ref<UIPanel_MainPanel> panel = CommonUISystem::MainPanel();
    const Ref<SceneObject> button = firstShown(panel->rightPin->Object());
    const Ref<SceneObject> bar = firstShown(panel->Obj_Bar_Coins);
    ASSERT_TRUE(button && bar && area->Sign);
    const Vec3 place = drop->m_root->Position();
    for (const auto& [what, grown, by] :
         {std::tuple("a side button", button, 60.f), std::tuple("a currency bar", bar, 60.f),
          std::tuple("the fog's sign", area->Sign, 10.f)}) {
        SCOPED_TRACE(what);
        const Vec3 scale = grown->LocalScale();
        for (int round = 0; round < 2; ++round) {
            grown->SetLocalScale(scale * by);
            session.StepFrames(2);
            EXPECT_FALSE(arrow->IsActiveAndEnabled()) << round;
            grown->SetLocalScale(scale);
            session.StepFrames(2);
            EXPECT_TRUE(arrow->IsActiveAndEnabled()) << round;
        }
    }
    EXPECT_EQ(drop->m_root->Position(), place);
}

class FogChestTest : public GameTest {
protected:
    FogChestTest() { Play("skip-tutorial\nunfog\nheal\nclear\nsdk payment buy"); }

    void OpenFog(FogGroupID group) {
        const Vec2 place = Board::MapGridToWorld(7, 25);
        FogChestSystem::Instance()->TryGiveFogChest(group, place.x, place.y);
        Play("settle");
    }
    void TapChest() {
        const IntVector2 cell = Board::MapWorldToCell(DrawnObject::GetDefObject("Fog_Chest").front()->Position2D());
        Play(Format("tap {0} {1}\nwait 1\nexpect /panels/0 Kivo/GeneralPackPanel", cell.x, cell.y));
    }
};

TEST_F(FogChestTest, APaidChestIsSoldUpToItsLimitAndItsGroupGivesNoMore) {
    OpenFog(FogGroupID::G);
    Play("enter Level_1_4\nenter Level_Home");
    for (const int gems : {160, 220}) {
        TapChest();
        Play(Format("press Buy\nwait 4\nback\nwait 4\nexpect /balances/gems {0}", gems));
    }
    OpenFog(FogGroupID::G);
    Play("expect /counts/Fog_Chest 0");
}

TEST_F(FogChestTest, AGemChestCostsGemsAndAnUnsoldOneGoesWithItsOffer) {
    OpenFog(FogGroupID::I);
    OpenFog(FogGroupID::M);
    Play("expect /counts/Fog_Chest 1");
    TapChest();
    Play("press Spend\nwait 2\nback\nwait 4\nexpect /balances/gems 55\nexpect /counts/Fog_Chest 0");
    EXPECT_FALSE(Scenes::FindComponents<LootOrb>().empty() && DrawnObject::GetDefObject("Dreamflower_4").empty());

    OpenFog(FogGroupID::M);
    TapChest();
    Play("away 7300\nwait 3\nexpect /counts/Fog_Chest 0\nexpect /panels []");
}

// A chest's meter is told the time left to the chest's end once a second, and so counts down with the clock.
TEST_F(FogChestTest, AChestsMeterCountsDownToItsEnd) {
    OpenFog(FogGroupID::M);
    const Ref<DrawnObject> chest = DrawnObject::GetDefObject("Fog_Chest").front();
    const Ref<Component_ProgressMeter> meter = chest->GetProgressBar();
    ASSERT_TRUE(meter && meter->timeDownUI());
    const auto left = [&] {
        return (chest->FogChest_EndDateTimeOffset - TimeSystem::ClientDateTimeOffsetUtcNow()).TotalSeconds();
    };
    for (int wait = 0; wait < 3; ++wait) {
        Play("wait 2");
        EXPECT_GT(meter->timeDownUI()->m_secondsLeft, 0);
        EXPECT_NEAR(meter->timeDownUI()->m_secondsLeft, left(), 1.1);
    }
}

TEST_F(FogTest, WhatStoodOnAPremiumLandOfAnOldMapMovesWithTheLand) {
    Play("skip-tutorial\nput Dreamflower_3 6 23\nsettle\nenter Level_1_4");
    const Shared<SaveData_Level> camp = ZoSaveLoad::LoadLevelData(ZoSaveLoad::CAMP);
    SaveData_FogMap& fog = *camp->m_boardData->m_fogMapData;
    fog.mapversion = 3;
    std::vector<IntVector2> newLand;
    for (auto& [position, group] : fog.m_fogGroupIDMapDict) {
        if (group == FogGroupID::P3) {
            newLand.push_back(position);
            group = FogGroupID::NONE;
        }
    }
    const auto flower = Lists::Find(camp->m_drawnObjectsData,
                                    [](const auto& record) { return record->m_prefabName == "Dreamflower_3"; });
    flower->m_position = Board::MapGridToWorld(19.5f, 3.5f);
    ZoSaveLoad::SaveLevelData(camp, ZoSaveLoad::CAMP);

    for (int visit = 0; visit < 2; ++visit) {
        Play("enter Level_Home\nexpect /fogged/P3 false\nexpect /fogged/A4 true\nexpect /counts/Dreamflower_3 1");
        const Ref<DrawnObject> moved = DrawnObject::GetDefObject("Dreamflower_3").front();
        EXPECT_THAT(newLand, testing::Contains(Board::MapWorldToCell(moved->Position2D())));
        EXPECT_FALSE(moved->Dead());
        Play("enter Level_1_4");
    }
}

// A camp saved before the premium lands had 17 rows fewer below. One position missing from its fog must not leave
// the fog moved and the land where it was.
TEST_F(FogTest, ACampFromBeforeThePremiumLandsMovesUpWholeEvenWithAGapInItsFog) {
    constexpr int kAddedRows = 17;
    Play("skip-tutorial\nput Dreamflower_3 6 23\nsettle\nenter Level_1_4");
    const Shared<SaveData_Level> camp = ZoSaveLoad::LoadLevelData(ZoSaveLoad::CAMP);
    SaveData_FogMap& fog = *camp->m_boardData->m_fogMapData;
    const auto fogged = fog.m_fogGroupIDMapDict;
    fog.mapversion = 0;
    fog.m_fogGroupIDMapDict = {};
    for (const auto& [position, group] : fogged)
        if (position.y >= kAddedRows && position != IntVector2(20, 30))
            fog.m_fogGroupIDMapDict.Set({position.x, position.y - kAddedRows}, group);
    for (const auto& cell : camp->m_boardData->m_cellsData)
        cell->m_yIndex -= kAddedRows;
    const Vec2 shift = Board::MapGridToWorld(0, kAddedRows) - Board::MapGridToWorld(0, 0);
    for (const auto& record : camp->m_drawnObjectsData)
        record->m_position -= shift;
    ZoSaveLoad::SaveLevelData(camp, ZoSaveLoad::CAMP);

    Play("enter Level_Home\nexpect /at/6,23 Dreamflower_3\nexpect /fogged/P3 true\nexpect /fogged/A true");
}

} // namespace
