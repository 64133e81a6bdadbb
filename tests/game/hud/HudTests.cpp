#include "GameState.h"
#include "Player.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "game/app/Game.h"
#include "game/app/GameStateID.h"
#include "game/economy/catalog/CatalogItem.h"
#include "game/economy/currency/Component_CurrencyBar.h"
#include "game/economy/currency/Currencies.h"
#include "game/economy/currency/CurrencyID.h"
#include "game/economy/shop/Component_Kivo_ShopMenu.h"
#include "game/economy/shop/Component_Kivo_TimedShopMenu.h"
#include "game/economy/shop/Component_Kivo_UberShop.h"
#include "game/economy/shop/Icon_TimedShop.h"
#include "game/economy/shop/UberShopSystem.h"
#include "game/events/passes/SevenDayTaskManager.h"
#include "game/goals/daily/DailyGoalDefinition.h"
#include "game/goals/daily/DailyGoals.h"
#include "game/goals/daily/DailyGoalsManager.h"
#include "game/goals/level/UI_GoalContainer.h"
#include "game/goals/tips/Component_TomeTipObj.h"
#include "game/goals/tips/TomeTip.h"
#include "game/hud/animation/IdleMotion.h"
#include "game/hud/animation/ObjectAnim.h"
#include "game/hud/buttons/HUD_Button_Discovery.h"
#include "game/hud/controller/CommonUISystem.h"
#include "game/hud/effects/EffectFlyCurrencyBar.h"
#include "game/hud/effects/EffectManager.h"
#include "game/hud/effects/FloatingText.h"
#include "game/hud/panel/UIPanel_MainPanel.h"
#include "game/level/LevelData.h"
#include "game/level/LevelDataManager.h"
#include "game/level/input/CameraManager.h"
#include "game/level/ui/Component_ToWinPanel.h"
#include "game/ui/animation/Component_Kivo_UITransition.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/helpers/FollowArrow.h"
#include "game/ui/text/GuiManager.h"
#include "game/ui/text/Toast.h"
#include "game/world/board/Board.h"
#include "game/world/board/Cell.h"
#include "game/world/fog/Component_FogArea.h"
#include "game/world/fog/FogMap.h"
#include "game/world/fog/FogSigns.h"
#include "game/world/globals/Globals.h"
#include "game/world/info/Component_ObjectInfoBar.h"
#include "game/world/objects/DrawnObject.h"
#include "game/world/objects/MetaCell.h"
#include "support/GameFixture.h"

namespace {

class HudInPlay : public GameTest {
protected:
    HudInPlay() { Play("skip-tutorial"); }

    static Ref<UIPanel_MainPanel> Panel() { return CommonUISystem::MainPanel(); }

    // Whether each level, seen from its start camera on a screen of that size, shows its board clear of the goal
    // column. Each size needs a game of its own: a level entered once keeps its camera.
    void ExpectBoardsClearOfTheGoalColumn(int width, int height);
    void ExpectEveryHudButtonAnswers();

    // What a player could notice: the area, the panels, the balances and what the HUD shows.
    std::string Looks() const {
        const Json state = DescribeGame(session);
        std::string looks = state["area"].ToString() + state["panels"].ToString() + state["balances"].ToString();
        for (const Ref<Widget>& widget : Panel()->Object()->GetComponentsInChildren<Widget>())
            looks += widget->Object()->Path() + "\n";
        // A goal pressed while the card of another is open only changes what the card says.
        const Ref<SceneObject> title = Panel()->Object()->Find("LeftPin/Goals/GoalContainer/GoalInfo/Card/Title");
        if (title && title->IsActiveInHierarchy())
            looks += title->GetComponent<Label>()->GetText();
        return looks;
    }
};

// Presses each button that the HUD shows, and fails for one after which the player sees no change.
void HudInPlay::ExpectEveryHudButtonAnswers() {
    const auto hudButtons = [] {
        std::vector<std::string> buttons;
        for (const UiPointer::Target& target : Player::Pressable())
            if (target.widget->Object()->Path().find("UIPanel_MainPanel/") != std::string::npos)
                buttons.push_back(target.widget->Object()->Path());
        return buttons;
    };
    const std::vector<std::string> buttons = hudButtons();
    ASSERT_GT(buttons.size(), 5);
    const auto panels = [&] { return DescribeGame(session)["panels"].ToString(); };
    const auto TipShown = [] {
        for (const UiPointer::Target& target : Player::Pressable())
            if (target.widget->Object()->Path().ends_with("/TipNext"))
                return true;
        return false;
    };
    const std::string shown = panels();
    for (const std::string& button : buttons) {
        // A button may go with what an earlier one did.
        if (!Lists::Contains(hudButtons(), button))
            continue;
        const std::string before = Looks();
        Play("press " + button + "\n settle");
        // A tip that the camp brings up by itself, such as the one of an event that has just begun, takes the press.
        if (Looks() == before && TipShown()) {
            Play("press TipNext\n settle");
            Play("press " + button + "\n settle");
        }
        EXPECT_NE(Looks(), before) << button << " does nothing in " << DescribeGame(session)["area"].ToString();
        for (int backs = 0; backs < 3 && panels() != shown; ++backs)
            Play("back\n settle");
    }
}

// The banners that point at the shop rise over the row of seasonal entries, which is drawn before them.
TEST_F(HudInPlay, TheShopsSpendBannersAreDrawnInFrontOfTheSeasonalRow) {
    const auto hud = CommonUISystem::MainPanel();
    std::vector<Ref<SceneObject>> drawn;
    const std::function<void(Ref<SceneObject>)> walk = [&](Ref<SceneObject> object) {
        drawn.push_back(object);
        for (int child = 0; child < object->ChildCount(); ++child)
            walk(object->Child(child));
    };
    walk(hud->Object());
    int seasonalEnd = -1;
    for (int index = 0; index < static_cast<int>(drawn.size()); ++index)
        for (Ref<SceneObject> up = drawn[index]; up; up = up->Parent())
            if (up == hud->rightActiveContainerGrid->Object())
                seasonalEnd = index;
    ASSERT_GE(seasonalEnd, 0);
    for (const auto& banner : {hud->Obj_EggButtonSpendBannerTransitioner, hud->Obj_BuildButtonSpendBannerTransitioner})
        EXPECT_GT(Lists::IndexOf(drawn, banner->Object()), seasonalEnd) << banner->Object()->Name();
}

TEST_F(HudInPlay, EveryButtonOfTheHudAnswersInTheCampAndInALevel) {
    Play("give gems 500\n give emblems 500\n give stone 500\n fill Dreamflower_2 4\n settle");
    for (const std::string area : {"", "enter Level_2_1"}) {
        Play(area + "\n settle");
        ExpectEveryHudButtonAnswers();
    }
}

// The calendar glyphs of the emoji font carry a printed date of their own, which no entry of the HUD may show: the
// player would read a day that is not today.
TEST_F(HudInPlay, NoHudEntryShowsACalendarWithAPrintedDate) {
    for (const Ref<Image>& image : Panel()->Object()->GetComponentsInChildren<Image>(true)) {
        const std::string name = image->picture ? image->picture.Name() : "";
        EXPECT_NE(name, "emoji:📅") << image->Object()->Path();
        EXPECT_NE(name, "emoji:📆") << image->Object()->Path();
    }
}

// The window keeps to landscape shapes from 4:3 to 21:9, and at each of them, as small as it may be, no HUD button lies
// over another, in the camp and in a level.
TEST_F(HudInPlay, NoHudButtonLiesOverAnotherAtAnyShapeOfTheWindow) {
    LevelDataManager::Find("Level_1_1")->TimesWon = 1;
    Play("give gems 500\n give emblems 500\n give stone 500\n fill Dreamflower_2 4\n settle");
    for (const std::string area : {"", "enter Level_2_1"}) {
        Play(area + "\n settle");
        CloseSelfOpeningOffers();
        for (const auto& [width, height] :
             {std::pair(960, 720), std::pair(1280, 720), std::pair(1680, 720), std::pair(640, 400)}) {
            Screen::SetSize(width, height);
            Play("wait 0.5");
            std::vector<Ref<Widget>> buttons;
            for (const UiPointer::Target& target : Player::Pressable())
                if (target.widget->Object()->Path().find("UIPanel_MainPanel/") != std::string::npos)
                    buttons.push_back(target.widget);
            ASSERT_GT(buttons.size(), 5u);
            for (size_t i = 0; i < buttons.size(); ++i)
                for (size_t j = i + 1; j < buttons.size(); ++j) {
                    const Ref<SceneObject> one = buttons[i]->Object();
                    const Ref<SceneObject> other = buttons[j]->Object();
                    if (one->IsChildOf(other) || other->IsChildOf(one))
                        continue;
                    EXPECT_FALSE(buttons[i]->ScreenRect().Overlaps(buttons[j]->ScreenRect()))
                        << width << "x" << height << " " << area << ": " << one->Path() << " and " << other->Path();
                }
        }
        Screen::SetSize(1280, 720);
    }
}

// What each entry of the HUD draws, its pictures and texts with their pips, timers and labels, keeps clear of what
// every other entry draws, at 4:3, 16:9, 21:9 and the smallest window, in the camp, a level and a challenge against the
// clock. With TUMLINS_PICTURES set to a folder, each view is drawn there.
TEST_F(HudInPlay, WhatEachHudEntryDrawsKeepsClearOfTheOthersAtEveryShape) {
    LevelDataManager::Find("Level_1_1")->TimesWon = 1;
    Play("give gems 500\n give emblems 500\n give stone 500\n fill Dreamflower_2 4\n settle\n wait 5");
    const char* folder = std::getenv("TUMLINS_PICTURES");
    // The screen rectangles of the pictures and texts that an entry shows.
    const auto drawn = [](Ref<SceneObject> entry) {
        std::vector<std::pair<Ref<Graphic>, Rect>> parts;
        for (const Ref<Graphic>& graphic : entry->GetComponentsInChildren<Graphic>()) {
            if (!graphic->IsActiveAndEnabled() || graphic->Alpha() <= 0 ||
                !(dynamic_cast<const Image*>(graphic.Get()) || dynamic_cast<const Label*>(graphic.Get())))
                continue;
            const Rect world = graphic->WorldBounds().ToRect();
            const Ref<Camera> camera = Camera::Of(graphic->Object());
            parts.emplace_back(
                graphic, Rect{camera->WorldToScreenPoint(world.min).XY(), camera->WorldToScreenPoint(world.max).XY()});
        }
        return parts;
    };
    for (const std::string area : {"camp", "Level_2_1", "Level_1_4_Challenge"}) {
        Play(area == "camp" ? "settle" : "enter " + area + "\n settle");
        if (area.ends_with("Challenge"))
            Play("press Start\n wait 5");
        CloseSelfOpeningOffers();
        for (const auto& [width, height] :
             {std::pair(960, 720), std::pair(1280, 720), std::pair(1680, 720), std::pair(640, 400)}) {
            Screen::SetSize(width, height);
            Play("wait 0.5");
            std::vector<std::pair<Ref<SceneObject>, std::vector<std::pair<Ref<Graphic>, Rect>>>> entries;
            for (const UiPointer::Target& target : Player::Pressable())
                if (target.widget->Object()->Path().find("UIPanel_MainPanel/") != std::string::npos)
                    entries.emplace_back(target.widget->Object(), drawn(target.widget->Object()));
            ASSERT_GT(entries.size(), 5u);
            const Rect screen{{}, Vec2(width, height)};
            const std::string where = Format("{0}x{1} {2}: ", width, height, area);
            for (size_t i = 0; i < entries.size(); ++i) {
                const auto& [one, parts] = entries[i];
                // A glow that turns behind an entry may be cut by the edge.
                for (const auto& [part, rect] : parts)
                    if (const auto* image = dynamic_cast<const Image*>(part.Get());
                        !image || image->picture.Name() != "Rays")
                        EXPECT_EQ(rect.Intersection(screen), rect)
                            << where << part->Object()->Path() << " leaves the screen";
                for (size_t j = i + 1; j < entries.size(); ++j) {
                    const auto& [other, otherParts] = entries[j];
                    if (one->IsChildOf(other) || other->IsChildOf(one))
                        continue;
                    for (const auto& [part, rect] : parts)
                        for (const auto& [otherPart, otherRect] : otherParts)
                            EXPECT_FALSE(rect.Overlaps(otherRect))
                                << where << part->Object()->Path() << " and " << otherPart->Object()->Path();
                }
            }
            if (folder)
                Play(Format("shot {0}/hud-{1}-{2}x{3}.png", std::string(folder), area, width, height));
        }
        Screen::SetSize(1280, 720);
    }
}

// A camp in a busy week fills the right grid; its columns end above the row the bottom-right corner keeps for the
// discovery and the free egg, whichever shows.
TEST_F(HudInPlay, TheRightGridEndsAboveTheCornersRow) {
    const Ref<UIPanel_MainPanel> panel = Panel();
    const Ref<SceneObject> corner = panel->DiscoveryHudButton->Object()->Parent();
    const std::vector<Ref<SceneObject>> entries = panel->rightTopContainerGrid->Object()->Children();
    ASSERT_GE(entries.size(), 16u);
    for (const int count : {4, 8, 16}) {
        for (size_t i = 0; i < entries.size(); ++i)
            entries[i]->SetActive(static_cast<int>(i) < count);
        for (const char* name : {"Discovery", "AdButton"})
            corner->Find(name)->SetActive(true);
        panel->RefreshRightPipGrid();
        session.StepFrames(2);
        for (const char* name : {"Discovery", "AdButton"}) {
            const Rect below = corner->Find(name)->GetComponent<Widget>()->ScreenRect();
            for (int i = 0; i < count; ++i)
                EXPECT_FALSE(entries[i]->GetComponent<Widget>()->ScreenRect().Overlaps(below))
                    << count << " entries: " << entries[i]->Path() << " and " << name;
        }
    }
}

// The bar that describes a selection stands after the lower-left buttons, however many of them show. Slid out, it
// leaves only its arrow: nothing of it is drawn cut by the screen's left edge, and it comes back whole.
TEST_F(HudInPlay, TheObjectInfoBarSlidOutLeavesOnlyItsArrow) {
    const Ref<UIPanel_MainPanel> panel = Panel();
    for (const Ref<SceneObject>& entry : panel->grid_LeftBottomContainer->Object()->Children())
        entry->SetActive(true);
    Play("clear\n put Bush_2 7 25\n tap 7 25\n wait 0.5");
    const Ref<SceneObject> bar = panel->ObjectInfoBar->Object();
    ASSERT_TRUE(bar->IsActiveInHierarchy());
    const Ref<SceneObject> arrow = bar->Find("Frame/Slide/Arrow");
    const auto drawn = [&] {
        std::vector<Ref<Widget>> parts;
        for (const Ref<Widget>& part : bar->GetComponentsInChildren<Widget>())
            if (part->IsVisible() && (part.As<Image>() || part.As<Label>()) && part->Object() != arrow &&
                !part->Object()->IsChildOf(arrow))
                parts.push_back(part);
        return parts;
    };
    ASSERT_FALSE(drawn().empty());
    Play("press ObjectInfoBar/Frame/Slide/Arrow\n wait 1");
    for (const Ref<Widget>& part : drawn())
        EXPECT_LE(part->ScreenRect().max.x, 0) << part->Object()->Path();
    EXPECT_GT(arrow->GetComponent<Widget>()->ScreenRect().min.x, 0);
    Play("press ObjectInfoBar/Frame/Slide/Arrow\n wait 1");
    ASSERT_FALSE(drawn().empty());
    for (const Ref<Widget>& part : drawn())
        EXPECT_GE(part->ScreenRect().min.x, 0) << part->Object()->Path();
}

// The strip of timed offers at the foot of a grown camp keeps clear of the bottom row at the left, with every entry of
// that row shown, and of the buttons at the right, at every shape of the window; where the room is short it stands
// smaller.
TEST_F(HudInPlay, TheTimedOffersStripKeepsClearOfTheBottomRowsAtEveryShape) {
    LevelDataManager::Find("Level_1_1")->TimesWon = 1;
    Play("give gems 500\n give emblems 500\n give stone 500\n unfog\n clear");
    while (DrawnObject::TotalDragonPower < 60)
        Play("fill Dragon_Cosmos_4_Root 1\n wait 1");
    Play("skip-tutorial\n wait 2\n settle");
    CloseSelfOpeningOffers();
    const Ref<UIPanel_MainPanel> panel = Panel();
    const Ref<Widget> strip = panel->icon_TimedShop->GetComponent<Widget>();
    ASSERT_TRUE(strip->Object()->IsActiveInHierarchy());
    for (const Ref<SceneObject>& entry : panel->grid_LeftBottomContainer->Object()->Children())
        entry->SetActive(true);
    panel->eventProgressBtn->SetActive(true);
    const std::vector<Ref<Widget>> corner = {panel->btn_Home_ChooseLevel->GetComponent<Widget>(),
                                             panel->UberShopButton->GetComponent<Widget>()};
    for (const auto& [width, height] :
         {std::pair(960, 720), std::pair(1024, 768), std::pair(1280, 720), std::pair(1680, 720), std::pair(640, 400)}) {
        Screen::SetSize(width, height);
        Play("wait 0.5");
        const Rect drawn = strip->ScreenRect();
        ASSERT_GT(drawn.Size().x, width / 8.f) << width << "x" << height;
        std::vector<Ref<Widget>> neighbours = corner;
        for (const Ref<SceneObject>& entry : panel->grid_LeftBottomContainer->Object()->Children())
            neighbours.push_back(entry->GetComponent<Widget>());
        neighbours.push_back(panel->eventProgressBtn->GetComponent<Widget>());
        for (const Ref<Widget>& neighbour : neighbours)
            EXPECT_TRUE(!neighbour || !drawn.Overlaps(neighbour->ScreenRect()))
                << width << "x" << height << ": " << neighbour->Object()->Path();
    }
    Screen::SetSize(1280, 720);
}

// An event's area shows the entry of the event's track at the lower left, before anything names its next reward: it
// shows a face of its own then, never an empty plate, and gives way to the reward's picture once one is named.
TEST_F(HudInPlay, TheEventTracksEntryNeverStandsEmpty) {
    const Ref<UIPanel_MainPanel> panel = Panel();
    const auto faces = [&] {
        std::vector<std::string> shown;
        for (const Ref<Image>& image : panel->eventProgressBtn->GetComponentsInChildren<Image>())
            if (image->IsVisible() && image->picture && image->picture.Name() != "Hud_Round")
                shown.push_back(image->picture.Name());
        return shown;
    };
    panel->SetEventProgress(true);
    Play("wait 0.5");
    ASSERT_TRUE(panel->eventProgressBtn->IsActiveInHierarchy());
    const std::vector<std::string> face = faces();
    ASSERT_FALSE(face.empty()) << "the entry shows only its plate";
    panel->SetEventProgress(true, "", "", "Dreamflower_1");
    Play("wait 0.5");
    for (const std::string& picture : face)
        EXPECT_FALSE(Lists::Contains(faces(), picture)) << picture << " stands over the next reward";
    panel->SetEventProgress(false);
}

// The lower left row of an event's area stands as it will from the area's first frame: no entry of the camp's, such
// as the week's tasks, shows under the event track's entry until the HUD's first second has passed.
TEST_F(HudInPlay, AnEventAreasLowerLeftRowIsRightFromItsFirstFrame) {
    const Ref<UIPanel_MainPanel> panel = Panel();
    const auto shown = [&] {
        std::vector<std::string> names;
        for (const Ref<SceneObject>& entry : panel->grid_LeftBottomContainer->Object()->Children())
            if (entry->IsActiveInHierarchy())
                names.push_back(entry->Name());
        return names;
    };
    LevelDataManager::Find(SevenDayTaskManager::kGateLevel)->TimesWon = 1;
    Play("wait 2");
    ASSERT_TRUE(panel->activity_SevenDayTask->IsActiveInHierarchy()) << "the camp shows no week's tasks to hide";
    Game::Instance()->LoadLevel("Level_Event_Moon");
    int frames = 0;
    for (; frames < 1200 && !(Game::InAnEventArea() && Game::GameState == GameStateID::InLevel); ++frames)
        session.StepFrames(1);
    ASSERT_LT(frames, 1200) << "the event's area never came";
    const std::vector<std::string> first = shown();
    Play("wait 2");
    EXPECT_EQ(first, shown());
    EXPECT_FALSE(panel->activity_SevenDayTask->IsActiveInHierarchy());
}

// A grown camp shows more of the HUD, and a day away changes what its entries hold.
TEST_F(HudInPlay, EveryButtonOfTheHudAnswersInAGrownCampTheDayAfter) {
    LevelDataManager::Find("Level_1_1")->TimesWon = 1;
    Play("give gems 500\n give emblems 500\n give stone 500\n unfog\n clear");
    while (DrawnObject::TotalDragonPower < 60)
        Play("fill Dragon_Cosmos_4_Root 1\n wait 1");
    Play("skip-tutorial\n wait 2\n away 90000\n wait 2\n settle");
    CloseSelfOpeningOffers();
    ExpectEveryHudButtonAnswers();
}

// The entries that wait on the first levels, and the HUD's reset on coming home from a level.
TEST_F(HudInPlay, EveryButtonOfTheHudAnswersForAPlayerPastTheFirstLevels) {
    for (const char* level : {"Level_1_1", "Level_1_2", "Level_1_3"})
        LevelDataManager::Find(level)->TimesWon = 1;
    Play("give gems 500\n give emblems 500\n give stone 500\n put Dragon_Grass_4_Root 8 22\n"
         "put Dragon_Grass_4_Root 8 21\n wait 1\n skip-tutorial");
    ASSERT_GE(DrawnObject::TotalDragonPower, 70);
    for (const std::string area : {"", "enter Level_2_1", "enter Level_Home"}) {
        Play(area + "\n settle");
        ExpectEveryHudButtonAnswers();
    }
}

TEST_F(HudInPlay, ATappedCoinReachesItsBarAndTheBarCountsUp) {
    Currencies::SetEmblems(0);
    Play("clear\n put Magic_Coin_4_Root 7 25\n wait 2");
    const Ref<DrawnObject> coin = DrawnObject::GetDefObject("Magic_Coin_4_Root").at(0);
    const Vec2 bar = GuiManager::GetWorldPositionOfGUI(Panel()->Bar_Coins->m_iconSprite->Object()).XY();
    Play("tap 7 25");
    std::set<int> shown;
    Vec2 lastSeen;
    for (int frame = 0; frame < 300; ++frame) {
        shown.insert(Panel()->Bar_Coins->currentSelfCount);
        lastSeen = coin ? coin->Position2D() : lastSeen;
        session.StepFrames(1);
    }
    EXPECT_FALSE(coin);
    EXPECT_LT(Vec2::Distance(lastSeen, bar), 0.6f);
    EXPECT_GT(shown.size(), 4);
    EXPECT_THAT(Panel()->Bar_Coins->m_valueLabel->GetText(), testing::StartsWith("42"));
}

TEST_F(HudInPlay, FlyingIconsHoldTheirBarOnlyWhileTheyExist) {
    const auto bar = Panel()->Bar_Coins;
    EffectManager::CreateMainFaceFlyingEffect(CurrencyID::Emblems);
    Play("wait 0.1");
    EXPECT_TRUE(bar->PauseCurrentShowCount);
    Play("wait 5");
    EXPECT_FALSE(bar->PauseCurrentShowCount);

    EffectManager::CreateMainFaceFlyingEffect(CurrencyID::Emblems);
    Play("wait 0.1");
    for (const auto& icon : Scenes::FindComponents<EffectFlyCurrencyBar>())
        Destroy(icon->Object());
    Play("wait 0.1");
    EXPECT_FALSE(bar->PauseCurrentShowCount);
}

// The camera that shows an effect over the HUD must be the one that shows the HUD, in the camp and in a level, whose
// world camera stands elsewhere.
TEST_F(HudInPlay, AnEffectOverAHudButtonShowsOnThatButton) {
    for (const std::string area : {"", "enter Level_2_1"}) {
        Play(area + "\n settle");
        const Ref<SceneObject> button = Panel()->Object()->Find("LeftPin/Goals/GoalContainer");
        ASSERT_TRUE(button);
        const Ref<SceneObject> effect = Globals::CreateUIParticles("ParticleRoot_GoalCompleteUI", button);
        Play("wait 0.1");
        ASSERT_TRUE(effect);
        const Vec3 seen = Camera::Of(effect)->WorldToScreenPoint(effect->Position());
        const Vec3 wanted = Camera::Of(button)->WorldToScreenPoint(button->Position());
        EXPECT_LT(Vec2::Distance(seen.XY(), wanted.XY()), 1.f) << area;
    }
}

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

TEST_F(HudInPlay, TheShopOfALevelSellsOnlyAtTheFullPrice) {
    Play("enter Level_2_1\n heal\n clear");
    const auto chest = Component_Kivo_ShopMenu::GetCandidateShopItemDefinitions(ShopButtonID::ChestShop).at(0);
    chest->CurrencyType = CurrencyID::Emblems;
    const int price = chest->GetCurrentCost();
    for (const auto& [coins, left, bought] : {std::tuple(price - 1, price - 1, 0), std::tuple(price, 0, 1)}) {
        Currencies::SetEmblems(coins);
        Panel()->CompletePurchase_LevelUberShop(chest);
        Play(Format("wait 2\n expect /counts/{0} {1}\n expect /balances/emblems {2}", chest->PrefabName(), bought,
                    left));
    }
}

TEST_F(HudInPlay, TheShopOfALevelKeepsToPurchaseLimits) {
    Play("enter Level_1_4_Challenge\n press Start\n wait 7");
    const auto orb = Component_Kivo_ShopMenu::GetCandidateShopItemDefinitions(ShopButtonID::ChestShop).at(0);
    orb->Limit = 1;
    ASSERT_TRUE(Panel()->topRightUberShop_Items[0]->IsActiveSelf());
    Panel()->CompletePurchase_LevelUberShop(orb);
    Panel()->CompletePurchase_LevelUberShop(orb);
    Play(Format("wait 2\n expect /counts/{0} 1", orb->PrefabName()));
    EXPECT_FALSE(Panel()->topRightUberShop_Items[0]->IsActiveSelf());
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

TEST_F(HudInPlay, TheDailyTaskButtonMarksWhatIsLeftToDoOrToCollect) {
    LevelDataManager::Find("Level_1_1")->TimesWon = 1;
    Play("put Dragon_Grass_4_Root 8 22\n wait 1\n skip-tutorial");
    Shared<DailyGoalDefinition> flowers;
    ASSERT_TRUE(DailyGoalDefinition::TryGetDefinition("Daily_Flowers", flowers));
    struct Task {
        bool done, collected;
    };
    struct Case {
        const char* name;
        std::vector<Task> tasks;
        int todaysStepClaims;
        bool pip, shine;
    };
    const Case cases[] = {
        {"one to do", {{false, false}, {true, true}}, 0, true, false},
        {"one to collect", {{true, false}, {true, true}}, 0, false, true},
        {"all collected but the day's step", {{true, true}}, 0, false, true},
        {"all collected with the day's step", {{true, true}}, 1, false, false},
        {"no tasks yet", {}, 0, false, false},
    };
    const auto tasks = DailyGoalsManager::Instance();
    for (const Case& c : cases) {
        tasks->TodayGoals = Lists::Select(c.tasks, [&](const Task& task) {
            const auto goal = MakeShared<DailyGoals>(flowers);
            goal->TimesDoneSoFar = task.done ? goal->TimesToComplete() : 0;
            goal->m_received = task.collected;
            return goal;
        });
        // Yesterday's step is long claimed; only the step of today counts.
        tasks->PermanentCircle = {{.m_receivedTimes = 1}, {.m_receivedTimes = c.todaysStepClaims, .m_today = true}};
        Panel()->ShowOrHideDailyTask(true);
        ASSERT_TRUE(Panel()->btn_DailyTaskContainer->IsActiveSelf()) << c.name;
        EXPECT_EQ(Panel()->dailyTask_Pip->IsActiveSelf(), c.pip) << c.name;
        EXPECT_EQ(Panel()->dailyTask_shine->IsActiveSelf(), c.shine) << c.name;
    }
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

TEST_F(HudInPlay, GemsSpentInAShopShowOnTheHudAtOnce) {
    Play("press UberShopButton\n wait 1\n press TabChests\n press Dragon_Grass_Nest\n wait 1\n press Confirm\n wait 1");
    ASSERT_EQ(Currencies::GetCurrencyAmount(CurrencyID::Premium), 88);
    int shown = 0;
    for (const auto& bar : Panel()->Object()->GetComponentsInChildren<Component_CurrencyBar>())
        if (bar->m_currencyType == CurrencyID::Premium) {
            EXPECT_EQ(bar->m_valueLabel->GetText(), "88") << bar->Object()->Path();
            ++shown;
        }
    EXPECT_GT(shown, 0);
}

void HudInPlay::ExpectBoardsClearOfTheGoalColumn(int width, int height) {
    constexpr float kHalfTileWidth = 0.6f;
    Screen::SetSize(width, height);
    int levels = 0;
    for (const auto& [id, level] : LevelDataManager::LevelData) {
        if (!level->IsPassLevel() || level->IsChallenge)
            continue;
        ++levels;
        Play("enter " + id);
        Rect column{{1e9f, 1e9f}, {-1e9f, -1e9f}};
        const auto slots = Panel()->GoalContainer;
        for (const auto& list : {slots->GoalButtons_Empty, slots->GoalButtons_Full})
            for (const Ref<SceneObject>& slot : list)
                if (slot->IsActiveInHierarchy())
                    for (const Ref<Widget>& part : slot->GetComponentsInChildren<Widget>())
                        column = column.Union(part->ScreenRect());
        ASSERT_LT(column.min.x, column.max.x) << id;
        const Ref<Camera> camera = CameraManager::Camera();
        float boardLeft = 1e9f;
        for (const Ref<Cell>& cell : Board::Instance()->AllCells) {
            const Vec3 middle = cell->Object()->Position();
            const Vec2 edge = camera->WorldToScreenPoint(middle - Vec3(kHalfTileWidth, 0, 0)).XY();
            if (edge.y >= column.min.y && edge.y <= column.max.y)
                boardLeft = std::min(boardLeft, edge.x);
        }
        EXPECT_GT(boardLeft, column.max.x) << id;
    }
    EXPECT_GT(levels, 20);
}

// The book's badge counts the merges waiting on the board, as they come and go.
TEST_F(HudInPlay, TheBookBadgeFollowsTheMergesOnTheBoard) {
    const auto badge = [] {
        return Panel()->DragonBook_Pip->IsActiveSelf() ? Panel()->Label_DragonBook_PipCount->GetText() : "hidden";
    };
    Play("clear\n put Dragon_Grass_0 6 25\n put Dragon_Grass_0 7 24\n wait 1");
    EXPECT_EQ(badge(), "hidden");
    Play("put Dragon_Grass_0 7 26\n wait 1");
    EXPECT_EQ(badge(), "1");
    Play("fill Dragon_Grass_0 3\n wait 1");
    EXPECT_EQ(badge(), "2");
    Play("merge-all Dragon_Grass_0 3\n settle");
    EXPECT_EQ(badge(), "hidden");
}

// The shop's badge counts what the player can afford, so it follows every spend and every gain.
TEST_F(HudInPlay, TheShopBadgeFollowsPurchasesAndIncome) {
    const auto badge = [] { return std::stoi(Panel()->UberShopButton->Button_PipCount->GetText()); };
    const int atStart = badge();
    ASSERT_GT(atStart, 0);
    Play("press UberShopButton\n settle\n press Dragon_Grass_0/Foot/Buy\n settle\n wait 1\n press "
         "Dragon_Grass_0/Foot/Buy\n"
         "settle\n press Close\n settle");
    const int afterSpending = badge();
    EXPECT_LT(afterSpending, atStart);
    Play("clear\n put Magic_Coin_4_Root 8 24\n wait 1\n tap 8 24\n settle\n wait 3");
    EXPECT_GT(badge(), afterSpending);
}

// Back in the camp from a won level, the tally counts the stars just earned.
TEST_F(HudInPlay, TheStarTallyCountsTheStarsOfAWonLevelOnTheWayHome) {
    EXPECT_FALSE(Panel()->StarTally_Obj->IsActiveSelf());
    Play("enter Level_1_1\n press GuidedControl\n wait 1\n merge-all PlainGrass 3\n"
         "merge-all ElderStatue_Broken_Root 3\n wait 30\n touch 640 650\n settle\n wait 3\n settle");
    ASSERT_EQ(DescribeGame(session)["area"].ToString(), "Level_Home");
    EXPECT_TRUE(Panel()->StarTally_Obj->IsActiveSelf());
    EXPECT_EQ(Panel()->StarTally_Label->GetText(), ToText(LevelDataManager::TotalStarsEarned()));
    EXPECT_EQ(LevelDataManager::TotalStarsEarned(), 3);
}

// Energy comes back while the game is away, and its bar shows it on return.
TEST_F(HudInPlay, TheEnergyBarShowsWhatCameBackWhileAway) {
    const auto shown = [] { return Panel()->ChooseLevel_Bar_Energy->m_valueLabel->GetText(); };
    const auto balance = [] {
        return Format("{0}/{1}", Currencies::Energy(), Currencies::GetCurrencyCaps(CurrencyID::Energy));
    };
    Play(Format("give energy {0}\n settle\n wait 3", 2 - Currencies::Energy()));
    ASSERT_EQ(Currencies::Energy(), 2);
    EXPECT_EQ(shown(), balance());
    Play("away 7200\n wait 3");
    EXPECT_GT(Currencies::Energy(), 2);
    EXPECT_EQ(shown(), balance());
}

TEST_F(HudInPlay, TheShopBadgeCountsOnlyWhatTheShopsTabsShow) {
    using Shop = Component_Kivo_UberShop;
    const auto offered = [] {
        int count = 0;
        for (int tab = 0; tab < Shop::kTabCount; ++tab)
            count += Shop::GetPipCountAtIndex(tab);
        return count;
    };
    const auto badge = [&] {
        const Ref<Component_Kivo_ShopButton> button = Panel()->UberShopButton;
        return button->Button_Pip->IsActiveSelf() ? button->Button_PipCount->GetText() : "none";
    };
    // A camp too small for the daily market, which rolls its offer on a new day all the same.
    Play("fill Dragon_Grass_2_Root 2\n give gems 500\n settle\n away 90000\n wait 3");
    ASSERT_FALSE(Component_Kivo_TimedShopMenu::smartTimedShopIds.empty());
    ASSERT_GT(Component_Kivo_TimedShopMenu::TimedShopCanAffordCount, 0);
    ASSERT_FALSE(Shop::GetCanActiveAtIndex(Shop::kTimedTab));
    EXPECT_EQ(badge(), offered() > 0 ? std::to_string(offered()) : "none");
    Play("press UberShopButton\n settle");
    EXPECT_EQ(badge(), offered() > 0 ? std::to_string(offered()) : "none");
}

TEST_F(HudInPlay, EveryLevelOpensWithItsBoardClearOfTheGoalColumnAt16By9) {
    ExpectBoardsClearOfTheGoalColumn(1280, 720);
}

TEST_F(HudInPlay, EveryLevelOpensWithItsBoardClearOfTheGoalColumnAt4By3) {
    ExpectBoardsClearOfTheGoalColumn(1024, 768);
}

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
