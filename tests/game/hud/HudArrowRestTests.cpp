#include "HudInPlay.h"
#include "game/hud/panel/TopBars.h"
#include "game/world/meters/ClearOfTheHud.h"
#include "game/world/templates/PartMotion.h"

// The arrows that keep clear of the HUD while they stand still: each frame's answer is that of an arrow that asks the
// HUD and reads its pictures in every frame, though most of them rest out of the late walk.
namespace {

// An arrow that stands still asks the HUD again in every frame: a picture of a side button that grows over the place
// where it points hides it at once, and it shows again as soon as the picture is back, while its object never moves.
TEST_F(HudInPlay, AStillArrowHidesAsAButtonComesOverItAndShowsAsItGoes) {
    Play("unfog\n heal\n clear\n put Life_Essence_Root 8 28\n wait 1");
    const Ref<DrawnObject> drop = Board::Instance()->GetCell(8, 28)->Occupant();
    ASSERT_TRUE(drop);
    drop->TryAddTapArrow();
    Play("wait 1");
    Ref<SpriteRenderer> arrow;
    for (const Ref<SpriteRenderer>& picture : drop->m_root->GetComponentsInChildren<SpriteRenderer>())
        if (picture->Object()->Name() == "Arrow")
            arrow = picture;
    ASSERT_TRUE(arrow && arrow->IsActiveAndEnabled());
    Ref<Image> cover;
    for (const Ref<Image>& image : Panel()->rightPin->Object()->GetComponentsInChildren<Image>())
        if (!cover && image->IsActiveAndEnabled() && image->Alpha() > 0)
            cover = image;
    ASSERT_TRUE(cover);
    const Vec3 scale = cover->Object()->LocalScale();
    const Vec3 place = drop->m_root->Position();
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        cover->Object()->SetLocalScale(scale * 60);
        session.StepFrames(2);
        EXPECT_FALSE(arrow->IsActiveAndEnabled());
        cover->Object()->SetLocalScale(scale);
        session.StepFrames(2);
        EXPECT_TRUE(arrow->IsActiveAndEnabled());
    }
    EXPECT_EQ(drop->m_root->Position(), place);
}

// What a still arrow keeps clear of the HUD is all that it draws, as it draws it now: its picture grown over the side
// buttons, or a picture put below it later, hides it at once, while its object never moves.
TEST_F(HudInPlay, AStillArrowTakesInItsPictureGrownAndOnePutBelowIt) {
    Play("unfog\n heal\n clear\n put Life_Essence_Root 8 28\n put Life_Essence_Root 10 28\n wait 1");
    std::vector<Ref<SpriteRenderer>> arrows;
    for (const int x : {8, 10}) {
        const Ref<DrawnObject> drop = Board::Instance()->GetCell(x, 28)->Occupant();
        ASSERT_TRUE(drop);
        drop->TryAddTapArrow();
        Play("wait 1");
        for (const Ref<SpriteRenderer>& picture : drop->m_root->GetComponentsInChildren<SpriteRenderer>())
            if (picture->Object()->Name() == "Arrow")
                arrows.push_back(picture);
    }
    ASSERT_EQ(arrows.size(), 2u);
    for (const Ref<SpriteRenderer>& arrow : arrows)
        ASSERT_TRUE(arrow->IsActiveAndEnabled());
    const Ref<SpriteRenderer> grown = arrows[0];
    grown->Object()->SetLocalScale(grown->Object()->LocalScale() * 400);
    const Ref<SpriteRenderer> wide =
        SpriteRenderer::Create("Wide", arrows[1]->Object()->Parent(), "Arrow_Down", "Floating Text");
    wide->Object()->SetLocalScale(400);
    session.StepFrames(2);
    EXPECT_FALSE(grown->IsActiveAndEnabled()) << "its picture grown";
    EXPECT_FALSE(arrows[1]->IsActiveAndEnabled()) << "a picture put below it";
}

// A hidden arrow that stands still rests out of the late walk, and each change that its answer depends on wakes it in
// time to show in the next frame, as it did while it asked in every frame: the button over it shrunk, a currency bar
// over it shrunk (a change of the bars, which every arrow looks again at), its object moved, the view moved, zoomed or
// was shown on a screen of another size, and the button shrunk after its object is turned off and on or after every
// other arrow, the one that finds the HUD's changes before its turn among them, is destroyed.
TEST_F(HudInPlay, AHiddenArrowRestsUntilWhatItsAnswerDependsOnChanges) {
    Play("unfog\n heal\n clear\n put Life_Essence_Root 8 28\n put Life_Essence_Root 10 28\n wait 1");
    // The second's arrow is made last, so that an older one finds the HUD's changes before its turn in the walk.
    std::vector<Ref<DrawnObject>> drops;
    std::vector<Ref<SpriteRenderer>> pictures;
    for (const int x : {8, 10}) {
        drops.push_back(Board::Instance()->GetCell(x, 28)->Occupant());
        ASSERT_TRUE(drops.back());
        drops.back()->TryAddTapArrow();
        Play("wait 1");
        for (const Ref<SpriteRenderer>& picture : drops.back()->m_root->GetComponentsInChildren<SpriteRenderer>())
            if (picture->Object()->Name() == "Arrow")
                pictures.push_back(picture);
    }
    ASSERT_EQ(pictures.size(), 2u);
    const Ref<DrawnObject> drop = drops[1];
    const Ref<SpriteRenderer> picture = pictures[1];
    const Ref<ClearOfTheHud> arrow = drop->m_root->GetComponentInChildren<ClearOfTheHud>();
    ASSERT_TRUE(arrow);
    // A large picture of a side button, which hides the second arrow grown over it or with the arrow put under it.
    const Ref<Camera> hudCamera = Camera::Of(Panel()->rightPin->Object());
    const auto onScreen = [&](const Graphic& graphic) {
        const Rect world = graphic.WorldBounds().ToRect();
        return Rect(hudCamera->WorldToScreenPoint(world.min).XY(), hudCamera->WorldToScreenPoint(world.max).XY());
    };
    Ref<Image> cover;
    for (const Ref<Image>& image : Panel()->rightPin->Object()->GetComponentsInChildren<Image>())
        if (!cover && image->IsActiveAndEnabled() && image->Alpha() > 0 && onScreen(*image).Width() > 40 &&
            onScreen(*image).Height() > 40)
            cover = image;
    ASSERT_TRUE(cover);
    const Ref<Camera> camera = CameraManager::Camera();
    const Vec2 clear = drop->m_root->Position().XY();
    const Vec3 scale = cover->Object()->LocalScale();
    const Vec3 view = camera->Object()->Position();
    const float zoom = CameraManager::Zoom();
    const Vec2 screen = Screen::Size();
    // Two ways to hide it: the button's picture grown over it, or its object put under the button.
    const auto grow = [&] { cover->Object()->SetLocalScale(scale * 60); };
    const auto putUnder = [&] {
        const Vec2 pixel = onScreen(*cover).Center();
        const Vec2 now = camera->WorldToScreenPoint(picture->Object()->Position()).XY();
        const float pixelsPerUnit = Screen::Height() / (2 * camera->orthographicSize);
        drop->SetRootPosition(clear + (pixel - now) / pixelsPerUnit);
    };
    const auto shrink = [&] { cover->Object()->SetLocalScale(scale); };
    Ref<SceneObject> bar;
    for (const Ref<Image>& image : Panel()->Obj_Bar_Coins->GetComponentsInChildren<Image>())
        if (!bar && image->IsActiveAndEnabled() && image->Alpha() > 0)
            bar = image->Object();
    ASSERT_TRUE(bar);
    const Vec3 barScale = bar->LocalScale();
    // Turns it off and on, or destroys the arrow before it, and finds it still hidden before the button shrinks.
    const auto thenShrink = [&](const std::function<void()>& change) {
        return [&, change] {
            change();
            session.StepFrames(2);
            EXPECT_FALSE(picture->IsActiveAndEnabled());
            shrink();
        };
    };
    struct Case {
        const char* what;
        std::function<void()> hide, wake;
    };
    const std::vector<Case> cases = {
        {"the button over it shrunk", grow, shrink},
        {"the currency bar over it shrunk", [&] { bar->SetLocalScale(barScale * 60); },
         [&] { bar->SetLocalScale(barScale); }},
        {"its object moved", putUnder, [&] { drop->SetRootPosition(clear); }},
        {"the view moved", putUnder,
         [&] { CameraManager::SetPosition(view + Vec3(drop->m_root->Position().XY() - clear, 0)); }},
        {"the view zoomed out", putUnder, [&] { CameraManager::SetZoom(zoom * 1.5f); }},
        {"the screen made wider", putUnder,
         [&] { Screen::SetSize(static_cast<int>(screen.x) + 400, static_cast<int>(screen.y)); }},
        {"its object turned off and on", grow, thenShrink([&] {
             drop->m_root->SetActive(false);
             session.StepFrames(1);
             drop->m_root->SetActive(true);
         })},
        {"every other arrow destroyed, the one that found the HUD's changes with them", grow, thenShrink([&] {
             for (const Ref<ClearOfTheHud>& other : Scenes::FindComponents<ClearOfTheHud>())
                 if (other != arrow)
                     DestroyImmediate(other);
         })},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        shrink();
        bar->SetLocalScale(barScale);
        drop->SetRootPosition(clear);
        CameraManager::SetPosition(view);
        CameraManager::SetZoom(zoom);
        Screen::SetSize(static_cast<int>(screen.x), static_cast<int>(screen.y));
        session.StepFrames(2);
        ASSERT_TRUE(picture->IsActiveAndEnabled());
        test.hide();
        session.StepFrames(3);
        ASSERT_FALSE(picture->IsActiveAndEnabled());
        EXPECT_TRUE(arrow->IsResting());
        test.wake();
        session.StepFrames(1);
        EXPECT_TRUE(picture->IsActiveAndEnabled());
        EXPECT_FALSE(arrow->IsResting());
    }
    EXPECT_THAT(session.Errors(), testing::IsEmpty());
}

// A shown arrow that stands still rests as well, while its picture is moved by its bob alone, and each other change to
// the picture wakes it in time to hide in the frame of the change, as it did while it read its picture in every frame:
// the picture grown between frames, its look's size set, and the picture grown within a frame after the bobs have
// moved, before the arrows' turns. Each on an arrow of its own, made after the first, which finds the HUD's changes.
Ref<SceneObject> s_growAfterTheBobs;

void GrowAfterTheBobs() {
    if (s_growAfterTheBobs)
        s_growAfterTheBobs->SetLocalScale(std::exchange(s_growAfterTheBobs, {})->LocalScale() * 400);
}

TEST_F(HudInPlay, AShownArrowRestsWhileItsPictureOnlyBobsAndWakesAsItChangesOtherwise) {
    Play("unfog\n heal\n clear\n wait 1");
    std::vector<Ref<ClearOfTheHud>> arrows;
    std::vector<Ref<SpriteRenderer>> pictures;
    for (const auto [x, y] : {std::pair(8, 28), std::pair(10, 28), std::pair(8, 25), std::pair(10, 25)}) {
        Play(Concat("put Life_Essence_Root ", x, " ", y, "\n wait 0.1"));
        const Ref<DrawnObject> drop = Board::Instance()->GetCell(x, y)->Occupant();
        ASSERT_TRUE(drop);
        drop->TryAddTapArrow();
        Play("wait 0.1");
        arrows.push_back(drop->m_root->GetComponentInChildren<ClearOfTheHud>());
        for (const Ref<SpriteRenderer>& picture : drop->m_root->GetComponentsInChildren<SpriteRenderer>())
            if (picture->Object()->Name() == "Arrow")
                pictures.push_back(picture);
    }
    ASSERT_EQ(pictures.size(), 4u);
    Application::Updated().Add(&GrowAfterTheBobs);
    const struct {
        const char* what;
        std::function<void(const Ref<SpriteRenderer>&)> change;
    } kCases[] = {
        {"its picture grown between frames",
         [](const Ref<SpriteRenderer>& picture) {
             picture->Object()->SetLocalScale(picture->Object()->LocalScale() * 400);
         }},
        {"its picture's size set", [](const Ref<SpriteRenderer>& picture) { picture->size = Vec2(400, 400); }},
        {"its picture grown after the bobs moved",
         [](const Ref<SpriteRenderer>& picture) { s_growAfterTheBobs = picture->Object(); }},
    };
    Play("wait 2");
    for (size_t i = 0; i < std::size(kCases); ++i) {
        SCOPED_TRACE(kCases[i].what);
        const Ref<SpriteRenderer>& picture = pictures[i + 1];
        // Past the wakes that the case before made (an arrow hidden changes the scene's shape). Its bob wakes it now
        // and then, as it takes the picture higher or lower than it has been read at.
        Play("wait 0.5");
        for (int frame = 0; frame < 60 && !arrows[i + 1]->IsResting(); ++frame)
            session.StepFrames(1);
        ASSERT_TRUE(picture->IsActiveAndEnabled());
        ASSERT_TRUE(arrows[i + 1]->IsResting()) << "a shown arrow that stands still rests";
        kCases[i].change(picture);
        session.StepFrames(1);
        EXPECT_FALSE(picture->IsActiveAndEnabled());
    }
    Application::Updated().Remove(&GrowAfterTheBobs);
    EXPECT_TRUE(pictures[0]->IsActiveAndEnabled());
    EXPECT_THAT(session.Errors(), testing::IsEmpty());
}

// A shown arrow takes in the whole height of its picture's bob from the turn after it starts to watch it, though it
// rests and is not woken by the bob: one made so far under the currency bars that it comes down from under them stands
// at one place while its picture bobs over two rounds, and keeps its picture as far from the bars at the top of the
// bob as it keeps anything from the HUD.
TEST_F(HudInPlay, AShownArrowUnderTheBarsTakesInItsWholeBobAndStandsAtOnePlaceAsItBobs) {
    Play("unfog\n heal\n clear\n put Life_Essence_Root 8 28\n put Life_Essence_Root 10 28\n wait 1");
    // The first's arrow, made first, finds the HUD's changes before the second's turn in the walk, and tells where the
    // second's picture will stand.
    const Ref<DrawnObject> first = Board::Instance()->GetCell(8, 28)->Occupant();
    const Ref<DrawnObject> drop = Board::Instance()->GetCell(10, 28)->Occupant();
    ASSERT_TRUE(first && drop);
    first->TryAddTapArrow();
    Play("wait 1");
    const auto pictureOf = [](const Ref<DrawnObject>& owner) {
        const Ref<ClearOfTheHud> arrow = owner->m_root->GetComponentInChildren<ClearOfTheHud>();
        return arrow ? arrow->Object()->Find("Arrow") : Ref<SceneObject>();
    };
    ASSERT_TRUE(pictureOf(first));
    const Ref<Camera> camera = CameraManager::Camera();
    const auto onScreen = [&](const Ref<SceneObject>& picture) {
        const Rect world = picture->GetComponent<SpriteRenderer>()->WorldBounds().ToRect();
        return Rect(camera->WorldToScreenPoint(world.min).XY(), camera->WorldToScreenPoint(world.max).XY());
    };
    ASSERT_FALSE(TopBars::OnScreen().empty());
    // The lower edge of the bars over the middle of the first, and the top of the picture a little above it at its
    // bob's resting height.
    const float x = TopBars::OnScreen().front().Center().x;
    float bottom = std::numeric_limits<float>::max();
    for (const Rect& bar : TopBars::OnScreen())
        if (bar.min.x <= x && bar.max.x >= x)
            bottom = std::min(bottom, bar.min.y);
    const float pixelsPerUnit = Screen::Height() / (2 * camera->orthographicSize);
    const Ref<SceneObject> shown = pictureOf(first);
    const Vec3 resting = shown->Parent()->TransformPoint(shown->GetComponent<PartMotion>()->RestingPlace());
    const float topAbove = onScreen(shown).max.y - camera->WorldToScreenPoint(shown->Position()).y;
    const Vec2 aim(x, bottom + 0.05f * pixelsPerUnit - topAbove);
    const Vec2 lift =
        (camera->WorldToScreenPoint(resting) - camera->WorldToScreenPoint(first->m_root->Position())).XY();
    drop->SetRootPosition(camera->Object()->Position().XY() + (aim - lift - Screen::Size() / 2) / pixelsPerUnit);
    drop->TryAddTapArrow();
    Play("wait 0.2");
    const Ref<ClearOfTheHud> arrow = drop->m_root->GetComponentInChildren<ClearOfTheHud>();
    const Ref<SceneObject> picture = pictureOf(drop);
    ASSERT_TRUE(arrow && picture);
    ASSERT_TRUE(picture->IsActiveInHierarchy());
    const Vec3 place = arrow->Object()->Position();
    float nearest = std::numeric_limits<float>::max();
    for (int frame = 0; frame < 120; ++frame) {
        session.StepFrames(1);
        EXPECT_EQ(arrow->Object()->Position(), place) << frame;
        nearest = std::min(nearest, bottom - onScreen(picture).max.y);
    }
    // The 6 pixels that it keeps from the HUD, at the top of the bob.
    EXPECT_NEAR(nearest, 6, 0.05f) << "from the bars";
    EXPECT_THAT(session.Errors(), testing::IsEmpty());
}

} // namespace
