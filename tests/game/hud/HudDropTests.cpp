#include "HudInPlay.h"
#include "engine/widgets/UiRoot.h"
#include "game/hud/panel/HudClearance.h"
#include "game/level/Level.h"
#include "game/presentation/animation/IdleMotion.h"
#include "game/ui/helpers/UIGlobal.h"
#include "game/ui/text/LanguageManager.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/ui/text/TermTables.h"
#include "game/world/components/Component_ObjectLabel.h"
#include "game/world/discovery/ItemDiscoveries.h"
#include "game/world/meters/ClearOfTheHud.h"

namespace {

TEST_F(HudInPlay, PastACountOfLootOrbsInOneAreaTheLaterOnesStandStill) {
    const auto bobbing = [] {
        return Lists::CountIf(DrawnObject::GetDefObject("Loot_Orb_1_Root"), [](const auto& orb) {
            return bool(orb->template GetComponent<Component_BaseAnimTween>());
        });
    };
    Play("enter Level_2_1\n unfog\n heal\n clear\n fill Loot_Orb_1_Root 20\n wait 0.1");
    EXPECT_EQ(bobbing(), 20);
    Play("fill Loot_Orb_1_Root 10\n wait 0.1");
    EXPECT_EQ(DrawnObject::GetDefObject("Loot_Orb_1_Root").size(), 30);
    EXPECT_EQ(bobbing(), 26);
    // A new area counts afresh.
    Play("enter Level_2_2\n unfog\n heal\n clear\n fill Loot_Orb_1_Root 10\n wait 0.1");
    EXPECT_EQ(bobbing(), 10);
}

// An idle motion starts only while nothing else moves its object or its moving part, and it asks again after any new
// tween: one made on the part while the motion rests holds it back until that tween ends.
TEST_F(HudInPlay, AnOrbsBobWaitsForATweenMadeOnItWhileItRested) {
    Play("enter Level_2_1\n unfog\n heal\n clear\n fill Loot_Orb_1_Root 1\n wait 8");
    const Ref<DrawnObject> orb = DrawnObject::GetDefObject("Loot_Orb_1_Root").at(0);
    const Ref<Component_BaseAnimTween> bob = orb->GetComponent<Component_BaseAnimTween>();
    ASSERT_TRUE(bob);
    ASSERT_GT(Tweens::Count(bob->Object()), 0);
    bob->StopAnim();
    orb->RestoreLocalPositionScaleRotation();
    Play("wait 0.2");
    ASSERT_EQ(Tweens::Count(bob->Object()), 0);
    const TweenHandle other = Tweens::Value(orb->LocalPositionAnimTarget(), 0, 1, 60, [](float) {});
    Play("wait 12");
    EXPECT_EQ(Tweens::Count(bob->Object()), 0);
    other.Kill();
    Play("wait 12");
    EXPECT_GT(Tweens::Count(bob->Object()), 0);
}

// A booster bought beside the goals lands on the free cell nearest the middle of the view, wherever the player has
// moved the view, and the view stays put.
TEST_F(HudInPlay, ABoosterBoughtInALevelLandsInTheMiddleOfTheView) {
    Play("enter Level_2_1\n wait 3\n heal\n unfog\n clear\n give gems 500");
    const auto item = Component_Kivo_ShopMenu::GetCandidateShopItemDefinitions(ShopButtonID::ChestShop).at(0);
    const Ref<Board> board = Board::Instance();
    for (const std::string pan : {"", "swipe 1000 250 300 550\n settle", "swipe 300 600 1100 200\n settle"}) {
        SCOPED_TRACE(pan);
        Play(pan);
        const Vec2 view = CameraManager::Position2D();
        const Vec2 middle = CameraManager::ScreenCenterWorldCoords();
        float nearestFree = std::numeric_limits<float>::max();
        for (const Ref<Cell>& cell : board->EmptyLivingCells)
            nearestFree = std::min(nearestFree, Vec2::Distance(cell->Center(), middle));
        const std::vector<Ref<DrawnObject>> before = DrawnObject::GetDefObject(item->PrefabName());
        Play("press LevelShop0\n wait 0.5\n press Confirm\n wait 2");
        const std::vector<Ref<DrawnObject>> bought = Lists::Where(
            DrawnObject::GetDefObject(item->PrefabName()), [&](auto made) { return !Lists::Contains(before, made); });
        ASSERT_EQ(bought.size(), 1u);
        EXPECT_LT(Vec2::Distance(bought.front()->Position2D(), middle), nearestFree + 1.5f)
            << "middle " << middle.x << "," << middle.y << ", landed " << bought.front()->X() << ","
            << bought.front()->Y();
        EXPECT_LT(Vec2::Distance(CameraManager::Position2D(), view), 0.1f);
    }
    EXPECT_THAT(session.Errors(), testing::IsEmpty());
}

// Whatever is dropped onto the camp, bought, given or let go, lands where the player sees it and can take it: never
// behind a fog's sign, never under a HUD button or bar. Drops are aimed at each sign and at each HUD element over the
// ground, by the two ways that place them: made in a free cell and sent to one from where they appear. With
// TUMLINS_PICTURES set to a folder, each drop made is drawn there.
TEST_F(HudInPlay, NothingIsDroppedBehindASignOrUnderAHudElement) {
    // The first fogs open, so that the next ones' signs stand at the edge of open land, and the land is bare.
    for (const Ref<Component_FogArea>& area : Scenes::FindComponents<Component_FogArea>())
        if (area->m_fogGroup == FogGroupID::A0 || area->m_fogGroup == FogGroupID::A ||
            area->m_fogGroup == FogGroupID::B)
            area->DEBUG_UnfogInstantly();
    Play("wait 3\n heal\n clear\n settle");
    CloseSelfOpeningOffers();
    const Ref<Camera> camera = CameraManager::Camera();
    const auto toWorld = [&](Vec2 screen) { return camera->ScreenToWorldPoint(Vec3(screen)).XY(); };
    // What the player would miss of a dropped object: a sign drawn over its cell, or a HUD element that takes a press
    // on it.
    // What the player would miss of a dropped object, on its ground or where it is drawn above: a sign drawn over it,
    // or a HUD element that takes a press on it.
    const auto hiddenAt = [&](Vec2 ground) -> std::string {
        for (const Vec2 part : {ground, ground + Vec2(0, 0.5f)}) {
            for (const Rect& sign : FogSignsDrawn())
                if (sign.Contains(part))
                    return "behind a sign";
            const Ref<Widget> over = UiPointer::WidgetAt(camera->WorldToScreenPoint(Vec3(part)).XY());
            if (over && over->Object()->IsChildOf(Panel()->Object()))
                return "under " + over->Object()->Path();
        }
        return "";
    };
    std::vector<std::pair<std::string, Vec2>> aims;
    for (const Rect& sign : FogSignsDrawn())
        aims.emplace_back("a sign", sign.Center());
    for (const UiPointer::Target& target : Player::Pressable())
        if (target.widget->Object()->IsChildOf(Panel()->Object()))
            aims.emplace_back(target.widget->Object()->Path(), toWorld(target.widget->ScreenRect().Center()));
    ASSERT_GT(aims.size(), 8u);
    const char* folder = std::getenv("TUMLINS_PICTURES");
    int pictures = 0;
    int hiddenAims = 0;
    for (const auto& [what, aim] : aims) {
        const Ref<Cell> aimed = Board::Instance()->GetCellNear(aim);
        if (aimed && aimed->EmptyAndAlive() && !hiddenAt(aimed->Center()).empty())
            ++hiddenAims;
        for (const bool made : {true, false}) {
            Ref<DrawnObject> drop;
            if (made) {
                drop =
                    DrawnObject::CreateInFreeCell("Life_Essence_Root", "", false, true, true, Vec3(aim), 0.5f, false);
            } else {
                drop = DrawnObject::Create("Life_Essence_Root");
                drop->SetRootPosition(aim);
                Globals::SwoopDropToFreeMetaCell(drop);
            }
            ASSERT_TRUE(drop && drop->m_metaCell) << what;
            if (folder && made)
                Play(Format("wait 0.5\n shot {0}/drop-{1}.png", std::string(folder), pictures++));
            EXPECT_EQ(hiddenAt(drop->m_metaCell->Center), "")
                << (made ? "made" : "sent") << " at " << what << ": cell " << drop->m_metaCell->m_xCellIndexLowerLeft
                << "," << drop->m_metaCell->m_yCellIndexLowerLeft;
            drop->DestroyDrawnObject_Immediate();
        }
    }
    // The aims are worth making: free cells lie behind the signs and under the HUD.
    EXPECT_GT(hiddenAims, 2);
    EXPECT_THAT(session.Errors(), testing::IsEmpty());
}

TEST_F(HudInPlay, TheArrowToAnOpenableFogKeepsClearOfTheCurrencyBars) {
    Play("put Dragon_Grass_1_Root 8 22\n put Dragon_Grass_1_Root 8 21\n put Dragon_Grass_1_Root 6 23\n wait 3");
    const auto arrows = Scenes::FindComponents<FollowArrow>();
    ASSERT_EQ(arrows.size(), 1u);
    const Ref<Widget> arrow = arrows[0]->Object()->Find("Container/Arrow")->GetComponent<Widget>();
    const Ref<Widget> bars = Panel()->Object()->Find("Currencies")->GetComponent<Widget>();
    const auto fogs = Scenes::FindComponents<Component_FogArea>();
    const auto fog = std::ranges::find_if(fogs, [](const auto& area) { return area->m_fogGroup == FogGroupID::B; });
    ASSERT_NE(fog, fogs.end());
    const Vec2 target = (*fog)->Object()->Position().XY();
    const Rect screen{{}, Vec2(Screen::Width(), Screen::Height())};
    // Where the target stands, from the bottom of the view (0) to its top (1), and beyond it.
    for (const float height : {0.1f, 0.5f, 0.8f, 0.86f, 0.9f, 0.95f, 1.05f, 1.5f}) {
        const Rect view = CameraManager::Camera()->WorldRect();
        CameraManager::SetPosition({target.x, target.y + view.Height() * (0.5f - height), CameraManager::Z()});
        Play("wait 0.1");
        const Rect drawn = arrow->ScreenRect();
        EXPECT_FALSE(drawn.Overlaps(bars->ScreenRect())) << height;
        EXPECT_EQ(drawn.Intersection(screen), drawn) << height;
    }
}

// The arrow that an object shows until its kind is first tapped never stands among the HUD's buttons or on its bars,
// where it would be taken for one of the HUD's own help arrows: one that the view puts a little under the currency
// bars comes down clear of them, still over its object; one among the buttons at either side, or just over one, as
// over a bottle that the Shop button hides, keeps out of sight until the view brings it clear, and shows at its place
// again where it stands clear. At 16:9, 4:3 and 21:9.
TEST_F(HudInPlay, AnObjectsArrowKeepsClearOfTheHudsButtonsAndBars) {
    Play("unfog\n heal\n clear\n put Life_Essence_Root 8 28\n wait 1");
    const Ref<DrawnObject> drop = Board::Instance()->GetCell(8, 28)->Occupant();
    ASSERT_TRUE(drop);
    drop->TryAddTapArrow();
    Play("wait 1");
    const auto pictures = drop->m_root->GetComponentsInChildren<SpriteRenderer>();
    const auto found =
        std::ranges::find_if(pictures, [](const auto& picture) { return picture->Object()->Name() == "Arrow"; });
    ASSERT_NE(found, pictures.end());
    const Ref<SpriteRenderer> arrow = *found;
    const auto shows = [&] { return arrow->IsActiveAndEnabled(); };
    ASSERT_TRUE(shows());
    // What the pictures and texts below an object draw on the screen: the holders of the HUD's buttons draw nothing.
    const auto picturesAndTexts = [](Ref<SceneObject> object) {
        std::vector<Rect> rects;
        const Ref<Camera> camera = Camera::Of(object);
        ForEachGraphicBelow(*object, [&](const Graphic& graphic) {
            if ((dynamic_cast<const Image*>(&graphic) || dynamic_cast<const Label*>(&graphic)) &&
                graphic.IsActiveAndEnabled() && graphic.Alpha() > 0) {
                const Rect world = graphic.WorldBounds().ToRect();
                rects.emplace_back(camera->WorldToScreenPoint(world.min).XY(),
                                   camera->WorldToScreenPoint(world.max).XY());
            }
        });
        return rects;
    };
    const Ref<Camera> camera = CameraManager::Camera();
    const auto arrowOnScreen = [&] {
        const Rect world = arrow->WorldBounds().ToRect();
        return Rect(camera->WorldToScreenPoint(world.min).XY(), camera->WorldToScreenPoint(world.max).XY());
    };
    enum class Expect { Shown, Hidden, Either };
    for (const auto& [width, height] : {std::pair(1280, 720), std::pair(1024, 768), std::pair(1680, 720)}) {
        Screen::SetSize(width, height);
        Play("wait 0.5");
        const float pixelsPerUnit = Screen::Height() / (2 * camera->orthographicSize);
        // Puts the object so that its arrow, at rest, has its middle at the pixel.
        const auto putArrowAt = [&](Vec2 pixel, Vec2 lift) {
            const Vec2 offset = (pixel - lift - Vec2(Screen::Width(), Screen::Height()) / 2) / pixelsPerUnit;
            const Vec2 view = camera->Object()->Position().XY();
            drop->SetRootPosition(view + offset);
            Play("wait 0.3");
        };
        putArrowAt(Vec2(Screen::Width(), Screen::Height()) / 2, {});
        const Vec2 lift = arrowOnScreen().Center() - camera->WorldToScreenPoint(drop->m_root->Position()).XY();
        const Ref<SceneObject> row = Panel()->Obj_Bar_Coins->Parent()->Parent();
        std::vector<Rect> bars = picturesAndTexts(row);
        std::vector<Rect> buttons;
        for (const Ref<Widget>& side : {Panel()->leftPin, Panel()->rightPin})
            for (const Rect& part : picturesAndTexts(side->Object()))
                buttons.push_back(part);
        const std::vector<Rect> coins = picturesAndTexts(Panel()->Obj_Bar_Coins);
        ASSERT_FALSE(coins.empty());
        std::vector<std::pair<Vec2, Expect>> places = {
            {Vec2(Screen::Width(), Screen::Height()) / 2, Expect::Shown},
            {{coins.front().Center().x, coins.front().min.y + 0.1f * pixelsPerUnit}, Expect::Shown},
            {coins.front().Center(), Expect::Either},
        };
        // The middle of every button big enough to hide the arrow, at either side, and just over it, where the arrow
        // would point at the button.
        const float arrowHeight = arrowOnScreen().Height();
        for (const Rect& button : buttons)
            if (button.Width() > 40 && button.Height() > 40) {
                places.emplace_back(button.Center(), Expect::Hidden);
                if (button.max.y + arrowHeight < Screen::Height())
                    places.emplace_back(Vec2(button.Center().x, button.max.y + arrowHeight / 2 + 14), Expect::Hidden);
            }
        ASSERT_GT(places.size(), 6u);
        for (const auto& [pixel, expected] : places) {
            SCOPED_TRACE(Format("{0}x{1}, the arrow at {2} {3}", width, height, pixel.x, pixel.y));
            putArrowAt(pixel, lift);
            const Vec2 standing = camera->WorldToScreenPoint(drop->m_root->Position()).XY() + lift;
            EXPECT_LT(Vec2::Distance(standing, pixel), 2);
            if (expected != Expect::Either)
                EXPECT_EQ(shows(), expected == Expect::Shown);
            if (!shows())
                continue;
            const Rect drawn = arrowOnScreen();
            EXPECT_LE(drawn.max.y, Screen::Height() + 1);
            // Still over its object: no lower than its own height below its place.
            EXPECT_LT(pixel.y - drawn.Center().y, drawn.Height() * 1.5f);
            for (const std::vector<Rect>* hud : {&bars, &buttons})
                for (const Rect& part : *hud)
                    EXPECT_FALSE(drawn.Overlaps(part))
                        << drawn.min.x << "," << drawn.min.y << " " << drawn.max.x << "," << drawn.max.y << " on "
                        << part.min.x << "," << part.min.y << " " << part.max.x << "," << part.max.y;
        }
        // Back in the middle of the view, it shows where it stood.
        putArrowAt(Vec2(Screen::Width(), Screen::Height()) / 2, lift);
        EXPECT_TRUE(shows());
    }
    Screen::SetSize(1280, 720);
}

// What the side buttons draw is found from a list of their graphics kept until the scene's shape changes, so each
// change below a button must show in the next frame: a picture made, moved, faded, turned off and hidden, and a holder
// that fades out all that it holds, each where the camera shows it. With TUMLINS_CHECK_KEPT_QUADS=1 each frame is also
// found by a walk below the pins, and an error is logged where the two differ.
TEST_F(HudInPlay, TheSideButtonsFollowEachChangeToWhatTheyHoldInTheNextFrame) {
    const Ref<SceneObject> discovery = Panel()->DiscoveryHudButton->Object();
    for (Ref<SceneObject> object = discovery; object && object != Panel()->Object(); object = object->Parent())
        object->SetActive(true);
    Play("wait 0.5");
    const size_t before = HudClearance::SideButtonsOnScreen().size();
    const Ref<SceneObject> holder = SceneObject::Create("Holder", discovery);
    const Ref<Widget> holding = holder->AddComponent<Widget>();
    const Ref<SceneObject> note = SceneObject::Create("Note", holder);
    const Ref<Image> picture = note->AddComponent<Image>();
    picture->SetSize({40, 40});
    const auto count = [&] {
        session.StepFrames(1);
        return HudClearance::SideButtonsOnScreen().size();
    };
    // Where the camera shows the picture, to the bit.
    const Ref<Camera> camera = Camera::Of(note);
    const auto shown = [&] {
        const Rect world = picture->WorldBounds().ToRect();
        return Rect(camera->WorldToScreenPoint(world.min).XY(), camera->WorldToScreenPoint(world.max).XY());
    };
    EXPECT_EQ(count(), before + 1) << "a picture made";
    const Rect at = HudClearance::SideButtonsOnScreen().back();
    EXPECT_EQ(at, shown());
    note->SetLocalPosition({30, 20, 0});
    EXPECT_EQ(count(), before + 1);
    EXPECT_NE(HudClearance::SideButtonsOnScreen().back(), at) << "a picture moved";
    EXPECT_EQ(HudClearance::SideButtonsOnScreen().back(), shown());
    holding->SetAlpha(0);
    EXPECT_EQ(count(), before) << "its holder faded out";
    holding->SetAlpha(1);
    EXPECT_EQ(count(), before + 1) << "and in";
    picture->SetAlpha(0);
    EXPECT_EQ(count(), before) << "the picture faded out";
    picture->SetAlpha(1);
    picture->SetEnabled(false);
    EXPECT_EQ(count(), before) << "turned off";
    picture->SetEnabled(true);
    note->SetActive(false);
    EXPECT_EQ(count(), before) << "hidden";
    note->SetActive(true);
    EXPECT_EQ(count(), before + 1) << "shown";
    DestroyImmediate(holder);
    EXPECT_EQ(count(), before) << "destroyed";
}

// The discovery button's shine spins behind it for ever: what keeps clear of the side buttons takes it as it stands
// unturned, so that what stands beside it neither slides nor comes and goes as it turns.
TEST_F(HudInPlay, TheSideButtonsStandStillWhileAShineSpinsBehindOne) {
    const Ref<SceneObject> discovery = Panel()->DiscoveryHudButton->Object();
    for (Ref<SceneObject> object = discovery; object && object != Panel()->Object(); object = object->Parent())
        object->SetActive(true);
    Play("wait 0.5");
    const Ref<SceneObject> shine = discovery->Find("Shine");
    ASSERT_TRUE(shine && shine->IsActiveInHierarchy());
    const Ref<Image> picture = shine->GetComponent<Image>();
    const std::vector<Rect> first = HudClearance::SideButtonsOnScreen();
    const Rect shineAtFirst = picture->WorldBounds().ToRect();
    int turns = 0;
    for (int frame = 0; frame < 40; ++frame) {
        session.StepFrames(1);
        turns += picture->WorldBounds().ToRect() != shineAtFirst;
        const std::vector<Rect>& now = HudClearance::SideButtonsOnScreen();
        ASSERT_EQ(now.size(), first.size());
        // To a hundredth of a pixel: the turn is taken back out of the shine's pose.
        for (size_t i = 0; i < now.size(); ++i)
            EXPECT_LT(std::max(Vec2::Distance(now[i].min, first[i].min), Vec2::Distance(now[i].max, first[i].max)),
                      0.01f)
                << "frame " << frame << ", part " << i;
    }
    // The shine's own box grows and shrinks as it turns.
    EXPECT_GT(turns, 30);
}

// With the camp's goals unlocked, the card of a tapped goal lies over the board; the arrow to an openable fog keeps off
// it, whatever the window's shape and wherever the fog stands.
TEST_F(HudInPlay, TheArrowToAnOpenableFogKeepsClearOfAnOpenGoalCard) {
    Play("put Dragon_Grass_1_Root 8 22\n put Dragon_Grass_1_Root 8 21\n put Dragon_Grass_1_Root 6 23\n"
         "fill Dragon_Grass_1_Root 4\n wait 4\n press Goal1\n wait 1");
    const auto arrows = Scenes::FindComponents<FollowArrow>();
    ASSERT_EQ(arrows.size(), 1u);
    const Ref<Widget> arrow = arrows[0]->Object()->Find("Container/Arrow")->GetComponent<Widget>();
    const Ref<Widget> card =
        Panel()->Object()->Find("LeftPin/Goals/GoalContainer/GoalInfo/Card")->GetComponent<Widget>();
    ASSERT_TRUE(card->Object()->IsActiveInHierarchy());
    const auto fogs = Scenes::FindComponents<Component_FogArea>();
    const auto fog = std::ranges::find_if(fogs, [](const auto& area) { return area->m_fogGroup == FogGroupID::B; });
    ASSERT_NE(fog, fogs.end());
    const Vec2 target = (*fog)->Object()->Position().XY();
    for (const auto& [width, height] : {std::pair(1280, 720), std::pair(960, 720), std::pair(1680, 720)}) {
        Screen::SetSize(width, height);
        Play("wait 0.2");
        int shown = 0;
        // Where the target stands within the view, from its bottom left (0, 0) to its top right (1, 1).
        for (const float across : {0.1f, 0.2f, 0.3f, 0.45f, 0.7f})
            for (const float up : {0.2f, 0.5f, 0.7f, 0.8f, 0.9f}) {
                const Rect view = CameraManager::Camera()->WorldRect();
                CameraManager::SetPosition({target.x + view.Width() * (0.5f - across),
                                            target.y + view.Height() * (0.5f - up), CameraManager::Z()});
                Play("wait 0.1");
                if (!arrow->Object()->IsActiveInHierarchy())
                    continue;
                ++shown;
                EXPECT_FALSE(arrow->ScreenRect().Overlaps(card->ScreenRect()))
                    << width << "x" << height << " at " << across << ", " << up;
            }
        EXPECT_GT(shown, 5) << width << "x" << height;
    }
}

// Texts that rise from one place, or from places a little apart, a moment after one another come to rest one above
// another, where they once piled up as "+1+1+11". One from the same place after they are gone starts where the first
// did.
TEST_F(HudInPlay, FloatingTextsFromNearOnePlaceComeToRestApart) {
    const Vec3 place(2, 20, 0);
    const auto bounds = [](const Ref<FloatingText>& text) {
        return text->Object()->GetComponent<Renderer>()->WorldBounds().ToRect();
    };
    float firstStart = 0;
    for (const Vec3 step : {Vec3(0, 0, 0), Vec3(0.3f, 0.1f, 0), Vec3(-0.2f, -0.15f, 0)}) {
        std::vector<Ref<FloatingText>> texts;
        for (int text = 0; text < 3; ++text) {
            texts.push_back(FloatingText::CreateDeathHealedPointsText(1, "SceneWorldUITitle_023",
                                                                      place + step * static_cast<float>(text)));
            if (text == 0 && step == Vec3(0, 0, 0))
                firstStart = texts[0]->Object()->Position().y;
            Play("wait 0.3");
        }
        Play("wait 0.7");
        for (int upper = 1; upper < 3; ++upper)
            for (int lower = 0; lower < upper; ++lower)
                EXPECT_FALSE(bounds(texts[upper]).Overlaps(bounds(texts[lower])))
                    << "steps of " << step.x << "," << step.y << ": text " << upper << " on text " << lower;
        Play("wait 2");
    }
    const auto later = FloatingText::CreateDeathHealedPointsText(1, "SceneWorldUITitle_023", place);
    EXPECT_NEAR(later->Object()->Position().y, firstStart, 1e-3f);
}

// A merge's points that would rise onto a fog's sign, as the "+60" of a merge just under one did, rest above it:
// the player reads what the fog needs. Texts that start clear of it stay where they would.
TEST_F(HudInPlay, FloatingTextsComeToRestOffTheFogsSigns) {
    Play("wait 2");
    Ref<SceneObject> sign;
    for (const Ref<Component_FogArea>& area : Board::Instance()->m_fogMap->AllAreas())
        if (area && area->Sign && area->Sign->IsActiveInHierarchy() && !sign)
            sign = area->Sign;
    ASSERT_TRUE(sign);
    const Rect drawn = Globals::GetTotalBounds(sign).ToRect();
    const auto bounds = [](const Ref<FloatingText>& text) {
        return text->Object()->GetComponent<Renderer>()->WorldBounds().ToRect();
    };
    const Vec2 under(drawn.Center().x, drawn.min.y - 0.3f);
    for (const Vec2 start : {under, drawn.Center(), Vec2(drawn.min.x, drawn.min.y - 0.1f)}) {
        const auto text = FloatingText::CreateDeathHealedPointsText(60, "SceneWorldUITitle_023", Vec3(start, 0));
        Play("wait 1.5");
        ASSERT_TRUE(text);
        const Rect rest = bounds(text);
        EXPECT_FALSE(rest.Overlaps(drawn))
            << "from " << start.x << "," << start.y << ": text " << rest.min.x << "," << rest.min.y << " to "
            << rest.max.x << "," << rest.max.y << ", sign " << drawn.min.x << "," << drawn.min.y << " to "
            << drawn.max.x << "," << drawn.max.y;
        Play("wait 1");
    }
    const Vec2 clear(drawn.Center().x, drawn.min.y - 3);
    const auto text = FloatingText::CreateDeathHealedPointsText(60, "SceneWorldUITitle_023", Vec3(clear, 0));
    Play("wait 1.5");
    EXPECT_LT(bounds(text).max.y, drawn.min.y) << "a text clear of the sign stays under it";
}

// The banner that names a new kind comes to rest clear of what the player reads over the board, each where it would
// otherwise rise: a fog's sign, the "Double Up!" bar over a case, the sign over a thing, as the level's rewards brought
// home have, and a merge's points, which start to rise in the same frame as the find.
TEST_F(HudInPlay, TheDiscoveryBannerRisesClearOfSignsBarsAndRisingTexts) {
    Play("wait 3\n heal\n clear\n put Dreamflower_2 7 24\n settle");
    CloseSelfOpeningOffers();
    const Ref<DrawnObject> found = Board::Instance()->GetCell(7, 24)->Occupant();
    ASSERT_TRUE(found && found->Definition->HasChain);
    const Ref<::Camera> camera = CameraManager::Camera();
    const auto onScreen = [&](const Rect& world) {
        return Rect{camera->WorldToScreenPoint(Vec3(world.min)).XY(), camera->WorldToScreenPoint(Vec3(world.max)).XY()};
    };
    const auto drawn = [](Ref<SceneObject> object) {
        std::optional<Rect> rect;
        for (const Ref<Graphic>& graphic : object->GetComponentsInChildren<Graphic>())
            if (graphic->IsActiveAndEnabled() && graphic->Alpha() > 0) {
                const Rect part = graphic->WorldBounds().ToRect();
                rect = rect ? rect->Union(part) : part;
            }
        return rect;
    };
    const auto discover = [&] {
        found->Definition->m_discoveryState = DiscoveryItemStateID::Undiscovered;
        Lists::Remove(ItemDiscoveries::NewDiscoveryList, found->Definition);
        ItemDiscoveries::TryItemDiscovered(found);
    };
    const auto letItPass = [&] {
        for (int quiet = 0, frame = 0; quiet < 30 && frame < 10 * 60; ++frame, session.StepFrames(1))
            quiet = Toast::ShownText().empty() ? quiet + 1 : 0;
    };
    // Where the banner rises with nothing in view, the view being far off the camp, once the banner of the flower
    // put there has gone.
    letItPass();
    const Vec3 camp = CameraManager::Position();
    CameraManager::SetPosition(camp + Vec3(0, 60, 0));
    const Ref<Widget> toast = [&] {
        discover();
        Play("wait 0.5");
        const Ref<SceneObject> object = UIManager::Instance()->mostTopRootTran->Find("Toast");
        return object ? object->GetComponent<Widget>() : Ref<Widget>();
    }();
    ASSERT_TRUE(toast);
    ASSERT_THAT(Toast::ShownText(), testing::HasSubstr(found->Definition->Name()));
    const Rect usual = toast->ScreenRect();
    letItPass();
    CameraManager::SetPosition(camp);

    const Ref<DrawnObject> dupeCase =
        DrawnObject::CreateAndSwoopAndSetCustomLootBundle("ProgressionDupe_Case_1x1", {0, 20}, "Wood_3");
    Play("wait 2");
    ASSERT_TRUE(dupeCase);
    const Ref<Component_ProgressMeter> meter = dupeCase->GetProgressBar();
    ASSERT_TRUE(meter && meter->ProgressBar);
    ASSERT_FALSE(FogSignsDrawn().empty());
    // A sign over a thing, as the level's rewards brought home have.
    Play("put Treasure_Chest_1 9 24\n wait 1");
    const Ref<DrawnObject> rewards = Board::Instance()->GetCell(9, 24)->Occupant();
    ASSERT_TRUE(rewards);
    rewards->SetLabel(Level::kLevelLootOrbLabels[0]);
    Play("wait 1");

    // Each thing, with what it covers of the world.
    struct Case {
        std::string what;
        std::function<std::optional<Rect>()> where;
        // Made just after the find, rising into the banner's usual place, rather than standing there before it.
        bool rises = false;
    };
    Ref<FloatingText> points;
    const std::vector<Case> cases{
        {"a fog's sign",
         [&]() -> std::optional<Rect> {
             const std::vector<Rect> now = FogSignsDrawn();
             return now.empty() ? std::nullopt : std::optional(now.front());
         }},
        {"a case's bar", [&] { return drawn(meter->ProgressBar); }},
        {"a thing's sign", [&] { return drawn(rewards->ObjectLabel->TextObject()); }},
        {"a merge's points", [&]() -> std::optional<Rect> { return points ? drawn(points->Object()) : std::nullopt; },
         true},
    };
    for (size_t index = 0; index < cases.size(); ++index) {
        const Case& thing = cases[index];
        SCOPED_TRACE(thing.what);
        // The thing's middle under the middle of the banner's usual place; the points rise there off the camp, where
        // nothing else stands in view.
        if (thing.rises) {
            CameraManager::SetPosition(camp + Vec3(0, 60, 0));
        } else {
            const Vec2 under = camera->ScreenToWorldPoint(Vec3(usual.Center())).XY();
            CameraManager::SetPosition({CameraManager::Position2D() + thing.where()->Center() - under, camp.z});
        }
        Play("wait 0.1");
        const Vec2 aim = camera->ScreenToWorldPoint(Vec3(usual.Center())).XY();
        discover();
        if (thing.rises)
            points = FloatingText::CreateDeathHealedPointsText(70, FloatingTextManager::PointsAmountNames.front(),
                                                               Vec3(aim - Vec2(0, 0.4f), 0));
        bool wouldCover = false;
        for (int step = 0; step < 15; ++step, Play("wait 0.1")) {
            SCOPED_TRACE(Concat("at ", step / 10.0, " s"));
            const std::optional<Rect> world = thing.where();
            ASSERT_TRUE(world);
            const Rect shown = onScreen(*world);
            wouldCover = wouldCover || shown.Overlaps(usual);
            if (!toast->Object()->IsActiveInHierarchy())
                continue;
            EXPECT_FALSE(toast->ScreenRect().Overlaps(shown))
                << "banner " << toast->ScreenRect().min.y << " to " << toast->ScreenRect().max.y << ", " << thing.what
                << " " << shown.min.y << " to " << shown.max.y;
        }
        EXPECT_TRUE(wouldCover) << "the banner's usual place covers it";
        if (const char* folder = std::getenv("TUMLINS_PICTURES"))
            Play(Format("shot {0}/discovered-by-{1}.png", std::string(folder), index));
        letItPass();
    }
    EXPECT_THAT(session.Errors(), testing::IsEmpty());
}

// The banner that names a new kind keeps clear of the HUD's buttons at the sides at every shape of the window, with the
// right-hand grid as full as in a camp of some weeks and the live events' row on: at 4:3 the grid reaches under the
// banner's usual place, and with the camp zoomed out nothing else moves the banner from there.
TEST_F(HudInPlay, TheDiscoveryBannerKeepsClearOfTheSideButtonsAtEveryShape) {
    Play("wait 3\n heal\n clear\n put Dreamflower_2 7 24\n settle");
    CloseSelfOpeningOffers();
    const Ref<DrawnObject> found = Board::Instance()->GetCell(7, 24)->Occupant();
    ASSERT_TRUE(found && found->Definition->HasChain);
    const Ref<UIPanel_MainPanel> panel = Panel();
    const std::vector<Ref<SceneObject>> row = panel->rightActiveContainerGrid->Object()->Children();
    const std::vector<Ref<SceneObject>> grid = panel->rightTopContainerGrid->Object()->Children();
    ASSERT_GE(row.size(), 4u);
    // As many entries as a camp of some weeks shows in the grid, with the live service on: four columns at 4:3.
    constexpr size_t kEntriesOfSomeWeeks = 18;
    ASSERT_GE(grid.size(), kEntriesOfSomeWeeks);
    const auto letItPass = [&] {
        for (int quiet = 0, frame = 0; quiet < 30 && frame < 10 * 60; ++frame, session.StepFrames(1))
            quiet = Toast::ShownText().empty() ? quiet + 1 : 0;
    };
    letItPass();
    CameraManager::SetZoom(CameraManager::k_zoomWidest_InLevel);
    const char* folder = std::getenv("TUMLINS_PICTURES");
    for (const auto& [width, height] :
         {std::pair(960, 720), std::pair(1024, 768), std::pair(1280, 720), std::pair(1680, 720), std::pair(640, 400)}) {
        const std::string where = Format("{0}x{1}: ", width, height);
        Screen::SetSize(width, height);
        Play("wait 0.5");
        // Set just after the HUD's one-second refresh, which keeps only the entries of what runs, for the banner to be
        // placed and looked at before the next.
        for (const int ticks = CommonUISystem::Instance()->SecondTicks();
             CommonUISystem::Instance()->SecondTicks() == ticks;)
            session.StepFrames(1);
        for (const Ref<SceneObject>& entry : row)
            entry->SetActive(true);
        // The friends' and the club's buttons under the settings, which the grid makes way for.
        for (const Ref<SceneObject>& button : panel->settingGroup->Object()->Children())
            button->SetActive(true);
        for (size_t index = 0; index < grid.size(); ++index)
            grid[index]->SetActive(index < kEntriesOfSomeWeeks);
        panel->RefreshRightPipGrid();
        session.StepFrames(5);
        // Again once the column under the settings has grown, which the grid makes way for.
        panel->RefreshRightPipGrid();
        session.StepFrames(5);
        const std::vector<Rect> before = HudClearance::SideButtonsOnScreen();
        found->Definition->m_discoveryState = DiscoveryItemStateID::Undiscovered;
        Lists::Remove(ItemDiscoveries::NewDiscoveryList, found->Definition);
        ItemDiscoveries::TryItemDiscovered(found);
        session.StepFrames(3);
        const std::vector<Rect> buttons = HudClearance::SideButtonsOnScreen();
        ASSERT_FALSE(buttons.empty()) << where;
        EXPECT_EQ(buttons.size(), before.size()) << where << "the entries stand still";
        const Ref<SceneObject> object = UIManager::Instance()->mostTopRootTran->Find("Toast");
        ASSERT_TRUE(object && !Toast::ShownText().empty()) << where;
        const Ref<Widget> toast = object->GetComponent<Widget>();
        // Grown in by then, and on its way up: the whole of its rise, from its place now to the end.
        Play("wait 0.6");
        const Rect now = toast->ScreenRect();
        const float rise = 40 * Screen::Height() / UiRoot::kHeight;
        const Rect sweep(now.min - Vec2(0, 2), now.max + Vec2(0, rise));
        EXPECT_EQ(sweep.Intersection(Rect({}, Vec2(width, height))), sweep) << where << "the banner leaves the screen";
        for (const Rect& button : buttons)
            EXPECT_FALSE(sweep.Overlaps(button))
                << where << "banner " << now.min.x << "," << now.min.y << " to " << now.max.x << "," << now.max.y
                << ", a side button " << button.min.x << "," << button.min.y << " to " << button.max.x << ","
                << button.max.y;
        if (folder)
            Play(Format("shot {0}/discovered-{1}x{2}.png", std::string(folder), width, height));
        letItPass();
    }
    Screen::SetSize(1280, 720);
    EXPECT_THAT(session.Errors(), testing::IsEmpty());
}

// Gifts given straight to the camp, such as the gift row's and the tower's, land together at the spring, each under
// the sign of where it came from: the signs keep clear of one another in every language, where in Portuguese the
// tower's "A torre" lay over the middle of the gift row's "Fila de presentes"; and the arrow that asks for a tap on the
// first orb stands over the stack as it bobs, where the signs that rose above the first passed through it.
TEST_F(HudInPlay, TheSignsOverGiftsGivenTogetherKeepClearOfEachOtherAndOfTheirArrows) {
    Play("unfog\n heal\n clear\n wait 0.5");
    const std::vector<GiftReward> gifts{{"Dragon_Grass_0", 1}};
    for (const TermTables::Language& language : TermTables::Languages()) {
        LanguageManager::SetCurrentLangaugeCode(language.code);
        UIGlobal::GiveRewardDirectly(ScriptLocalization::Get("Obj/Name/Cyclegift/TitleName2"), gifts, true);
        UIGlobal::GiveRewardDirectly(ScriptLocalization::Get("Fairyland/Entrance/Title"), gifts, true);
        UIGlobal::GiveRewardDirectly(ScriptLocalization::Get("Obj/Name/Cyclegift/TitleName3"), gifts, true);
        Play("wait 1");
        std::vector<Ref<Component_ObjectLabel>> signs;
        for (const Ref<Component_ObjectLabel>& sign : Scenes::FindComponents<Component_ObjectLabel>())
            signs.push_back(sign);
        ASSERT_EQ(signs.size(), 3u) << language.code;
        for (size_t one = 0; one < signs.size(); ++one)
            for (size_t other = one + 1; other < signs.size(); ++other) {
                const std::optional<Rect> first = DrawnOnScreen(signs[one]->TextObject()),
                                          second = DrawnOnScreen(signs[other]->TextObject());
                ASSERT_TRUE(first && second) << language.code;
                EXPECT_FALSE(first->Overlaps(*second))
                    << language.code << ": " << signs[one]->Text() << " lies over " << signs[other]->Text();
            }
        std::vector<Ref<SceneObject>> arrows;
        for (const Ref<Component_ObjectLabel>& sign : signs)
            if (const Ref<DrawnObject> orb = sign->GetComponent<DrawnObject>(); orb && orb->TapArrow())
                arrows.push_back(orb->TapArrow());
        ASSERT_FALSE(arrows.empty()) << language.code;
        for (int moment = 0; moment < 8; ++moment) {
            for (const Ref<SceneObject>& arrow : arrows)
                for (const Ref<Component_ObjectLabel>& sign : signs) {
                    const std::optional<Rect> pointing = DrawnOnScreen(arrow), text = DrawnOnScreen(sign->TextObject());
                    ASSERT_TRUE(pointing && text) << language.code;
                    EXPECT_FALSE(pointing->Overlaps(*text))
                        << language.code << ": an orb's arrow lies over " << sign->Text() << " at moment " << moment;
                }
            Play("wait 0.15");
        }
        Play("clear\n wait 0.2");
    }
    LanguageManager::SetCurrentLangaugeCode("en");
}

} // namespace
