#include "game/app/Game.h"
#include "game/core/data/CurrencyID.h"
#include "game/core/data/IntVector2.h"
#include "game/core/data/ObjectEnums.h"
#include "game/core/random/RangeI.h"
#include "game/creatures/behaviour/Monster.h"
#include "game/creatures/behaviour/MonsterDefinition.h"
#include "game/creatures/camp/DrawnTouchObject.h"
#include "game/devtools/ConsoleCommands.h"
#include "game/economy/currency/Currencies.h"
#include "game/economy/spend/Purchases.h"
#include "game/goals/guide/GuideBoard.h"
#include "game/goals/tutorial/UI_TutorManager.h"
#include "game/hud/controller/CommonUISystem.h"
#include "game/hud/panel/UIPanel_MainPanel.h"
#include "game/level/Level.h"
#include "game/level/LevelDataManager.h"
#include "game/level/input/CameraManager.h"
#include "game/level/input/InputManager.h"
#include "game/persistence/records/objects/ComponentRecords.h"
#include "game/persistence/records/objects/SaveData_DrawnObject.h"
#include "game/services/analytics/LevelUtils.h"
#include "game/ui/dialogs/UIPanel_LevelComplete.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/rewards/UIPanelData_RewardsPanel.h"
#include "game/ui/text/Toast.h"
#include "game/world/board/Board.h"
#include "game/world/board/Cell.h"
#include "game/world/definitions/CategoryID.h"
#include "game/world/definitions/MatchObjectDefinition.h"
#include "game/world/definitions/MatchRecipe.h"
#include "game/world/discovery/ItemDiscoveries.h"
#include "game/world/globals/Globals.h"
#include "game/world/land/Component_FilledDeathColor.h"
#include "game/world/land/Component_FilledWithDeath.h"
#include "game/world/loot/LootBundle.h"
#include "game/world/loot/LootOrb.h"
#include "game/world/loot/LootTable.h"
#include "game/world/mover/MasterObjectMover.h"
#include "game/world/objects/DrawnObject.h"
#include "game/world/objects/MetaCell.h"
#include "game/world/templates/PartMotion.h"
#include "game/world/tidying/Organize_PropsManager.h"
#include "game/world/tidying/VorivHelpPanelSystem.h"
#include "support/GameFixture.h"
#include "support/OnScreen.h"

namespace {

// The starting camp, emptied: 27 cells round 7 24.
class DiscoveryBanners : public GameTest {
protected:
    DiscoveryBanners() { Play("skip-tutorial\n clear"); }

    static Ref<DrawnObject> At(int x, int y) { return Board::Instance()->GetCell(x, y)->Occupant(); }

    // Opening all fog and healing all land discover many kinds at once, whose banners then show in turn: this waits
    // until the last has gone.
    void LetTheBannersPass() {
        for (int quiet = 0, frame = 0; quiet < 60 && frame < 300 * 60; ++frame, session.StepFrames(1))
            quiet = Toast::ShownText().empty() ? quiet + 1 : 0;
    }
};

// The banner that names a new kind never covers the one just made, though it hatches where the banner would rise, at
// each common shape of screen.
TEST_F(DiscoveryBanners, TheDiscoveryBannerStandsClearOfWhatWasJustMade) {
    const Shared<MatchObjectDefinition> tumlin = MatchObjectDefinition::GetDefinition("Dragon_Grass_1_Root");
    ASSERT_TRUE(tumlin);
    const auto drawn = [](Ref<SceneObject> object, Ref<::Camera> camera) { return DrawnOnScreen(object, camera); };
    for (const auto [width, height] : {std::pair{1280, 720}, std::pair{960, 720}, std::pair{1680, 720}}) {
        SCOPED_TRACE(Concat(width, "x", height));
        Screen::SetSize(width, height);
        Play("unfog\n clear\n put Dragon_Grass_0 7 27\n put Dragon_Grass_0 8 27\n put Dragon_Grass_0 8 28\n wait 0.5");
        LetTheBannersPass();
        tumlin->m_discoveryState = DiscoveryItemStateID::Undiscovered;
        Lists::Remove(ItemDiscoveries::NewDiscoveryList, tumlin);
        // The new Tumlin, which stands about half a unit above its cell's middle, where the banner rises at other
        // times: a third of the way up from the middle of the screen.
        const Ref<::Camera> camera = CameraManager::Camera();
        const float pixelsPerUnit = height / (2 * camera->orthographicSize);
        CameraManager::SetPosition(
            {Board::MapGridToWorld(8, 27) - Vec2(0, height / 6.f / pixelsPerUnit - 0.5f), CameraManager::Z()});
        const std::vector<Ref<DrawnObject>> before = DrawnObject::GetDefObject("Dragon_Grass_1_Root");
        Play("drag 7 27 8 27");

        for (int step = 0; step < 100 && !Text::Contains(Toast::ShownText(), tumlin->Name()); ++step)
            Play("wait 0.05");
        ASSERT_THAT(Toast::ShownText(), testing::HasSubstr(tumlin->Name()));
        // Each shape hatches one more; "clear" leaves the creatures.
        const std::vector<Ref<DrawnObject>> made =
            Lists::Where(DrawnObject::GetDefObject("Dragon_Grass_1_Root"),
                         [&](const auto& one) { return !Lists::Contains(before, one); });
        ASSERT_EQ(made.size(), 1u);
        const Ref<SceneObject> toast = UIManager::Instance()->mostTopRootTran->Find("Toast");
        ASSERT_TRUE(toast);
        if (const char* folder = std::getenv("TUMLINS_PICTURES"))
            Play(Format("shot {0}/discovered-{1}x{2}.png", std::string(folder), width, height));
        // Over the start of the banner's rise, while the new Tumlin stands still.
        for (int step = 0; step < 6; ++step, Play("wait 0.1")) {
            ASSERT_TRUE(made.front()) << "at " << step / 10.0 << " s";
            const std::optional<Rect> made_ = drawn(made.front()->Object(), camera);
            ASSERT_TRUE(made_);
            EXPECT_FALSE(toast->GetComponent<Widget>()->ScreenRect().Overlaps(*made_)) << "at " << step / 10.0 << " s";
        }
        Play("wait 2");
    }
    Screen::SetSize(1280, 720);
}

// In a timed round the pieces of what the round asks for, here its broken statues at the top of the board, are what
// the player works on against the clock: the banner of a kind found meanwhile rises clear of them.
TEST_F(DiscoveryBanners, InATimedRoundTheBannerStandsClearOfThePiecesOfWhatTheRoundAsks) {
    const Shared<MatchObjectDefinition> found = MatchObjectDefinition::GetDefinition("Life_Orb_3_Root");
    ASSERT_TRUE(found);
    found->m_discoveryState = DiscoveryItemStateID::Undiscovered;
    Play("enter Level_1_4_Challenge\n wait 1\n press Start\n wait 4.5\n put Life_Orb_2_Root 4 0\n"
         "put Life_Orb_2_Root 4 1\n put Life_Orb_2_Root 4 2\n wait 0.5\n drag 4 0 4 1");
    for (int step = 0; step < 100 && !Text::Contains(Toast::ShownText(), found->Name()); ++step)
        Play("wait 0.05");
    ASSERT_THAT(Toast::ShownText(), testing::HasSubstr(found->Name()));
    const Shared<MatchObjectDefinition> goal =
        MatchObjectDefinition::GetDefinition(Game::ActiveLevel()->Data->LevelCompletion_PrefabName);
    ASSERT_TRUE(goal);
    std::vector<Ref<DrawnObject>> pieces = Lists::Where(DrawnObject::GetAllDrawnObjects(), [&](const auto& piece) {
        return piece && piece->Definition && piece->Definition->EnglishChainName == goal->EnglishChainName;
    });
    ASSERT_FALSE(pieces.empty());
    const Ref<::Camera> camera = CameraManager::Camera();
    const Ref<SceneObject> toast = UIManager::Instance()->mostTopRootTran->Find("Toast");
    ASSERT_TRUE(toast);
    for (int step = 0; step < 6; ++step, Play("wait 0.1")) {
        const Rect banner = toast->GetComponent<Widget>()->ScreenRect();
        for (const Ref<DrawnObject>& piece : pieces) {
            SCOPED_TRACE(piece->Definition->PrefabName);
            for (const Ref<SpriteRenderer>& sprite : piece->Object()->GetComponentsInChildren<SpriteRenderer>()) {
                if (!sprite->IsActiveAndEnabled())
                    continue;
                const Rect world = sprite->WorldBounds().ToRect();
                const Rect drawn(camera->WorldToScreenPoint(world.min).XY(),
                                 camera->WorldToScreenPoint(world.max).XY());
                EXPECT_FALSE(banner.Overlaps(drawn)) << "at " << step / 10.0 << " s";
            }
        }
    }
}

// A discovery made during a lesson waits for it, and may come while the next lesson shows, as the coin's does when its
// note closes. A lesson that lights the ground, such as "Tap the coin!", hides the whole interface, the banner with it:
// the banner waits until the interface is back, and then keeps clear of what the lesson lit, the coin that its note
// speaks of, as well as of what was discovered.
TEST_F(DiscoveryBanners, TheDiscoveryBannerWaitsForTheInterfaceAndStandsClearOfWhatALessonLit) {
    const auto drawn = [](Ref<SceneObject> object) { return DrawnOnScreen(object, CameraManager::Camera()); };
    Play("unfog\n heal\n clear\n put Magic_Coin_1_Root 6 28\n put Dreamflower_2 9 24\n wait 1");
    LetTheBannersPass();
    const Ref<DrawnObject> coin = At(6, 28);
    const Ref<DrawnObject> flower = At(9, 24);
    ASSERT_TRUE(coin);
    ASSERT_TRUE(flower && flower->Definition->HasChain);
    UI_TutorManager::UpdateTutorState(TutorStep::Tip_TapCoin, true);
    UI_TutorManager::Instance()->RunTutorWithTutorStep(TutorStep::Tip_TapCoin);
    Play("wait 3");
    const Ref<UI_TutorManager> tutor = UI_TutorManager::Instance();
    ASSERT_TRUE(tutor->IsCurrentRunningShowWorldMaskStep());
    const Ref<::Camera> interfaceCamera = UIManager::Instance()->CommonUI_Camera();
    ASSERT_FALSE(interfaceCamera->IsEnabled()) << "the lesson that lights the coin hides the interface";
    // The coin where the banner rises at other times, a third of the way up from the middle of the screen.
    const Ref<::Camera> camera = CameraManager::Camera();
    const float pixelsPerUnit = Screen::Height() / (2 * camera->orthographicSize);
    CameraManager::SetPosition(
        {coin->Object()->Position().XY() - Vec2(0, Screen::Height() / 6.f / pixelsPerUnit), CameraManager::Z()});
    Play("wait 0.1");
    std::vector<Rect> lit = tutor->LitOnScreen();
    ASSERT_FALSE(lit.empty());

    flower->Definition->m_discoveryState = DiscoveryItemStateID::Undiscovered;
    Lists::Remove(ItemDiscoveries::NewDiscoveryList, flower->Definition);
    ItemDiscoveries::TryItemDiscovered(flower);
    EXPECT_EQ(Toast::ShownText(), "") << "the banner waits while a lesson runs";
    // As when a panel closes: the interface is still hidden, so the banner would rise unseen.
    UIManager::Instance()->ProgressCallBack();
    Play("wait 1");
    EXPECT_EQ(Toast::ShownText(), "") << "the banner waits while the lesson hides the interface";

    // The coin tapped: its note shows over the interface, and the banner with it.
    Play("tap 6 28");
    for (int frame = 0; frame < 120 && Toast::ShownText().empty(); ++frame)
        session.StepFrames(1);
    ASSERT_THAT(Toast::ShownText(), testing::HasSubstr(flower->Definition->Name()));
    ASSERT_TRUE(interfaceCamera->IsEnabled()) << "the banner shows where it can be seen";
    Lists::AddRange(lit, tutor->LitOnScreen());
    const Ref<Widget> toast = UIManager::Instance()->mostTopRootTran->Find("Toast")->GetComponent<Widget>();
    for (int step = 0; step < 6; ++step, Play("wait 0.1")) {
        SCOPED_TRACE(Concat("at ", step / 10.0, " s"));
        if (const char* folder = std::getenv("TUMLINS_PICTURES"); folder && step == 3)
            Play(Format("shot {0}/discovered-after-the-coin-lesson.png", std::string(folder)));
        ASSERT_TRUE(toast->Object()->IsActiveInHierarchy());
        for (const Rect& rect : lit)
            EXPECT_FALSE(toast->ScreenRect().Overlaps(rect));
        if (const std::optional<Rect> made = drawn(flower->Object()))
            EXPECT_FALSE(toast->ScreenRect().Overlaps(*made));
    }
    ASSERT_THAT(session.Errors(), testing::IsEmpty());
}

} // namespace

// Discoveries held back together, here by a panel, each show in turn when it closes, in the order found, each for its
// whole time, instead of all in one frame, where only the last would be seen.
TEST_F(DiscoveryBanners, DiscoveriesHeldBackTogetherEachShowInTurn) {
    Play("unfog\n heal\n clear\n put Dreamflower_2 9 24\n put Dragon_Grass_0 6 26\n put Magic_Coin_1_Root 6 28\n wait "
         "1");
    LetTheBannersPass();
    const std::vector<Ref<DrawnObject>> found{At(9, 24), At(6, 26), At(6, 28)};
    Play("open Kivo/UIPanel_UberShop\n wait 1");
    std::vector<std::string> names;
    for (const Ref<DrawnObject>& object : found) {
        ASSERT_TRUE(object && object->Definition->HasChain);
        object->Definition->m_discoveryState = DiscoveryItemStateID::Undiscovered;
        Lists::Remove(ItemDiscoveries::NewDiscoveryList, object->Definition);
        ItemDiscoveries::TryItemDiscovered(object);
        names.push_back(object->Definition->Name());
    }
    EXPECT_EQ(Toast::ShownText(), "") << "the banners wait while a panel shows";
    Play("back");

    // Each text seen, with the frames it was seen for.
    std::vector<std::pair<std::string, int>> seen;
    for (int frame = 0; frame < 12 * 60; ++frame, session.StepFrames(1))
        if (const std::string text = Toast::ShownText(); !text.empty()) {
            if (seen.empty() || seen.back().first != text)
                seen.emplace_back(text, 0);
            ++seen.back().second;
        }
    ASSERT_EQ(seen.size(), names.size());
    for (size_t i = 0; i < names.size(); ++i) {
        EXPECT_THAT(seen[i].first, testing::HasSubstr(names[i]));
        EXPECT_GE(seen[i].second, 110) << seen[i].first << " is shown long enough to be read";
    }
}

// A panel that opens while a banner shows, such as the rewards of a goal met by the same merge, would have the banner
// over its title, and the win screen of a level that the merge ended over its stars: the banner goes at once and shows
// again, its whole time, once the panel is closed or the win screen gone.
TEST_F(DiscoveryBanners, ABannerThatAPanelOpensOverShowsAgainWhenItCloses) {
    const Ref<UIPanel_LevelComplete> winScreen = CommonUISystem::Instance()->uiPanel_LevelComplete;
    const struct {
        const char* cover;
        std::function<void()> open, close;
    } covers[] = {
        {"a rewards panel",
         [] {
             UIManager::Instance()->ShowUI(
                 MakeShared<UIPanelData_RewardsPanel>(50, std::vector<GiftReward>{{"coins", 250}, {"energy", 5}}));
         },
         [] { UIManager::Instance()->CloseUIPanel_StackFirst(0); }},
        {"the win screen", [&] { winScreen->bg->SetActive(true); }, [&] { winScreen->bg->SetActive(false); }},
    };
    Play("unfog\n heal\n clear\n put Dreamflower_2 9 24\n wait 1");
    const Ref<DrawnObject> flower = At(9, 24);
    ASSERT_TRUE(flower && flower->Definition->HasChain);
    for (const auto& [cover, open, close] : covers) {
        SCOPED_TRACE(cover);
        LetTheBannersPass();
        flower->Definition->m_discoveryState = DiscoveryItemStateID::Undiscovered;
        Lists::Remove(ItemDiscoveries::NewDiscoveryList, flower->Definition);
        ItemDiscoveries::TryItemDiscovered(flower);
        for (int frame = 0; frame < 60 && Toast::ShownText().empty(); ++frame)
            session.StepFrames(1);
        const std::string banner = Toast::ShownText();
        ASSERT_THAT(banner, testing::HasSubstr(flower->Definition->Name()));
        Play("wait 0.5");

        open();
        session.StepFrames(2);
        EXPECT_EQ(Toast::ShownText(), "") << "the banner goes as the cover opens";
        Play("wait 3");
        EXPECT_EQ(Toast::ShownText(), "") << "and waits while it shows";

        close();
        int seen = 0;
        for (int frame = 0; frame < 6 * 60; ++frame, session.StepFrames(1))
            seen += Toast::ShownText() == banner;
        EXPECT_GE(seen, 110) << "the banner shows its whole time again";
    }
    ASSERT_THAT(session.Errors(), testing::IsEmpty());
}

// A banner does not replace a tip still being read, such as that no video is ready, which would be gone before it is
// read: it rises once that tip has had its whole time, and then has its own.
TEST_F(DiscoveryBanners, ABannerWaitsForATipBeingRead) {
    Play("unfog\n heal\n clear\n put Dreamflower_2 9 24\n wait 1");
    LetTheBannersPass();
    const Ref<DrawnObject> flower = At(9, 24);
    ASSERT_TRUE(flower && flower->Definition->HasChain);
    flower->Definition->m_discoveryState = DiscoveryItemStateID::Undiscovered;
    Lists::Remove(ItemDiscoveries::NewDiscoveryList, flower->Definition);

    Toast::ShowTip("Script/RV_NoAd", InfoTextColorID::Red, TextTypeID::LocKey);
    const std::string notice = Toast::ShownText();
    ASSERT_FALSE(notice.empty());
    ItemDiscoveries::TryItemDiscovered(flower);
    int noticeSeen = 0;
    std::string banner;
    for (int frame = 0; frame < 6 * 60 && banner.empty(); ++frame, session.StepFrames(1)) {
        noticeSeen += Toast::ShownText() == notice;
        if (!Toast::ShownText().empty() && Toast::ShownText() != notice)
            banner = Toast::ShownText();
    }
    EXPECT_GE(noticeSeen, 110) << "the tip that no video is ready is read its whole time";
    ASSERT_THAT(banner, testing::HasSubstr(flower->Definition->Name()));
    int seen = 0;
    for (int frame = 0; frame < 6 * 60; ++frame, session.StepFrames(1))
        seen += Toast::ShownText() == banner;
    EXPECT_GE(seen, 100) << "the banner shows its whole time";
    ASSERT_THAT(session.Errors(), testing::IsEmpty());
}

// A kind waiting in the book pays its gems once, as it leaves the list; one not waiting pays none.
TEST_F(DiscoveryBanners, AClaimedDiscoveryPaysItsGemsOnce) {
    const Shared<MatchObjectDefinition> kind = MatchObjectDefinition::GetDefinition("Life_Orb_3_Root");
    Lists::Remove(ItemDiscoveries::NewDiscoveryList, kind);
    ItemDiscoveries::AddToNewDiscoveryList(kind);
    const int before = Currencies::Premium();
    EXPECT_TRUE(Purchases::ClaimDiscovery(kind));
    EXPECT_EQ(Currencies::Premium(), before + ItemDiscoveries::k_gemsForDiscovery);
    EXPECT_FALSE(Lists::Contains(ItemDiscoveries::NewDiscoveryList, kind));
    EXPECT_FALSE(Purchases::ClaimDiscovery(kind));
    EXPECT_EQ(Currencies::Premium(), before + ItemDiscoveries::k_gemsForDiscovery);
}
