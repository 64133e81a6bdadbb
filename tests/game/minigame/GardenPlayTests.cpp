#include "GameState.h"
#include "Player.h"
#include "engine/internal/DrawList.h"
#include "engine/theme/PriceButton.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/UiRoot.h"
#include "game/core/time/TimeSystem.h"
#include "game/devtools/DebugConfigSO.h"
#include "game/economy/currency/Currencies.h"
#include "game/economy/currency/CurrencyCheats.h"
#include "game/events/live/ZoEventManager.h"
#include "game/goals/actions/GameActionTypeID.h"
#include "game/hud/controller/CommonUISystem.h"
#include "game/hud/panel/UIPanel_MainPanel.h"
#include "game/minigame/engine/AssetSystemCore.h"
#include "game/minigame/engine/VorivController.h"
#include "game/minigame/engine/VorivItem.h"
#include "game/minigame/engine/VorivTwoSystem.h"
#include "game/minigame/host/NewYearPassManager.h"
#include "game/minigame/host/VorivItemPlayTween.h"
#include "game/minigame/host/VorivTwoActivity.h"
#include "game/minigame/host/VorivTwoEnergyCheats.h"
#include "game/minigame/host/panels/UIPanel_NewYearPass.h"
#include "game/minigame/host/panels/UIPanel_NewYearPassWarming.h"
#include "game/minigame/host/panels/UIPanel_VorivTwo.h"
#include "game/minigame/host/panels/UIPanel_VorivTwo_ShowTip.h"
#include "game/minigame/host/panels/VguiItemPanels.h"
#include "game/minigame/host/panels/VorivTwoUI_Task_Card.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/helpers/UIGlobal.h"
#include "game/ui/text/LanguageManager.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/ui/widgets/Component_Kivo_DrawnObjectIcon.h"
#include "support/GameFixture.h"

namespace {

namespace mg = MiniGame::VorivTwo;

class GardenBoard : public GameTest {
protected:
    // The event open for a camp strong enough for it.
    void OpenGarden() {
        Play("skip-tutorial\n wait 1");
        ZoEventManager::LevelHomeTumlinsPower = 30;
        garden = VorivTwoActivity::Instance();
        garden->InitActivity(false);
        Play("wait 1");
        ASSERT_TRUE(garden->IsOpen());
    }

    // The event's board panel, shown and settled.
    void ShowBoard() {
        UIManager::Instance()->ShowUI(
            MakeShared<UIPanelData_VorivTwo>(garden->activityPart1->MapData, UIShowLayer::Vgui_Normal));
        Play("wait 2");
    }

    Ref<VorivTwoActivity> garden;
};

TEST_F(GardenBoard, TheEventsBoardShowsItsLayoutAndPlaysByTaps) {
    ASSERT_NO_FATAL_FAILURE(OpenGarden());
    ShowBoard();
    Play("expect /minigame/board/items/4,5/name Sprout_Pot");
    const Ref<mg::VorivController> controller = Scenes::FindComponent<mg::VorivController>();
    ASSERT_TRUE(controller);
    const int before = controller->MapData->ItemDataDic.Count();
    // The first tap selects the producer, the second uses it: one more item flies onto the board.
    Play("mg-tap 4 5\n wait 0.5\n mg-tap 4 5\n wait 1");
    EXPECT_EQ(controller->MapData->ItemDataDic.Count(), before + 1);
    // Two seeds of the layout merge into the next tier where the one is dropped on the other.
    Play("mg-drag 3 8 4 8\n wait 1\n expect /minigame/board/items/4,8/name Bloom_2");
    // Dropped into the bag it gets a slot there, and the slot's tap brings it back onto the board.
    Play("mg-to-bag 4 8\n wait 0.5\n expect /minigame/board/bag [\"Bloom_2\"]\n mg-tap-bag 1\n wait 1");
    EXPECT_TRUE(controller->MapData->StorePackList.empty());
}

// The info bar beside the board shows only while an item is selected: an empty card is left out, not drawn blank.
// An item's tip is as tall as what it says, up to where its body scrolls; an item of no chain shows no chain heading,
// which would be its name a second time over nothing.
TEST_F(GardenBoard, AnItemsTipFitsWhatItSaysAndShowsNoChainOfNothing) {
    ASSERT_NO_FATAL_FAILURE(OpenGarden());
    const struct {
        std::string item;
        bool chain;
    } cases[] = {{"Sprout_Pot", false}, {"Bloom_3", true}};
    for (const auto& [item, chain] : cases) {
        SCOPED_TRACE(item);
        UIManager::Instance()->ShowUI(MakeShared<UIPanelData_VorivTwo_ShowTip>(item));
        Play("wait 1.2");
        const Ref<UIPanel_VorivTwo_ShowTip> tip = Scenes::FindComponent<UIPanel_VorivTwo_ShowTip>();
        ASSERT_TRUE(tip);
        const Ref<ScrollView> body = tip->GetComponentInChildren<ScrollView>();
        ASSERT_TRUE(body && body->content);
        EXPECT_GT(body->Height(), 0);
        EXPECT_NEAR(body->Height(), std::min(560.f, body->content->Height()), 1);
        const std::vector<Ref<Label>> labels = tip->GetComponentsInChildren<Label>(true);
        const auto heading = std::ranges::find_if(
            labels, [](const Ref<Label>& label) { return label->Object()->Name() == "ChainTitle"; });
        ASSERT_NE(heading, labels.end());
        EXPECT_EQ((*heading)->Object()->IsActiveInHierarchy(), chain);
        if (item == "Sprout_Pot")
            EXPECT_LT(body->Height(), 400);
        UIManager::Instance()->HideAllUI();
        Play("wait 1");
    }
}

TEST_F(GardenBoard, TheInfoBarShowsOnlyWhileAnItemIsSelected) {
    ASSERT_NO_FATAL_FAILURE(OpenGarden());
    ShowBoard();
    const Ref<UIPanel_VorivTwo> panel = Scenes::FindComponent<UIPanel_VorivTwo>();
    ASSERT_TRUE(panel);
    const Ref<SceneObject> info = panel->Object()->Find("InfoBar");
    ASSERT_TRUE(info);
    EXPECT_FALSE(info->IsActiveInHierarchy());
    Play("mg-tap 3 8\n wait 0.5");
    EXPECT_TRUE(info->IsActiveInHierarchy());
    const Ref<SceneObject> name = info->Find("Name");
    ASSERT_TRUE(name);
    EXPECT_FALSE(name->GetComponent<Label>()->GetText().empty());
    const Ref<mg::VorivController> controller = Scenes::FindComponent<mg::VorivController>();
    ASSERT_TRUE(controller);
    controller->SetCurrentSelectData(nullptr);
    EXPECT_FALSE(info->IsActiveInHierarchy());
}

// A bag slot carried onto a cell puts its item there only: the release that ends the drag is no tap that would bring
// the same item to the first free cell as well. Every cell then holds an item of its own, and the saved board too.
TEST_F(GardenBoard, ABagSlotCarriedToACellPutsItsItemThereOnly) {
    ASSERT_NO_FATAL_FAILURE(OpenGarden());
    ShowBoard();
    const Ref<mg::VorivController> controller = Scenes::FindComponent<mg::VorivController>();
    ASSERT_TRUE(controller);
    const int items = controller->MapData->ItemDataDic.Count();
    Play("mg-tap 3 8\n wait 0.5\n mg-to-bag 3 8\n wait 1\n expect /minigame/board/bag [\"Bloom_1\"]");
    Play("mg-drag-bag 1 7 4\n wait 1\n expect /minigame/board/bag []\n expect /minigame/board/items/7,4/name Bloom_1");
    EXPECT_EQ(controller->MapData->ItemDataDic.Count(), items);
    for (const auto& [pos, record] : controller->MapData->ItemDataDic)
        EXPECT_EQ(record->GridPos, pos) << record->PrefabName;
    const Json saved = controller->MapData->ItemDatasToList();
    EXPECT_EQ(static_cast<int>(saved.Items().size()), items);
}

// The board shown again draws a slot for what its bag holds, and the slot's tap brings the item back.
TEST_F(GardenBoard, TheBagShowsWhatItHoldsWhenTheBoardOpensAgain) {
    ASSERT_NO_FATAL_FAILURE(OpenGarden());
    ShowBoard();
    Play("mg-tap 3 8\n wait 0.5\n mg-to-bag 3 8\n wait 1\n expect /minigame/board/bag [\"Bloom_1\"]");
    UIManager::Instance()->HideUI("Vgui/UIPanel_VorivTwo");
    Play("wait 2");
    ShowBoard();
    Play("expect /minigame/board/bag [\"Bloom_1\"]\n mg-tap-bag 1\n wait 1\n expect /minigame/board/bag []");
}

TEST_F(GardenBoard, ASaleTakenBackPutsTheItemAndItsViewBack) {
    ASSERT_NO_FATAL_FAILURE(OpenGarden());
    ShowBoard();
    Play("mg-drag 3 8 4 8\n wait 1\n mg-tap 4 8\n wait 0.5");
    const Ref<mg::VorivController> controller = Scenes::FindComponent<mg::VorivController>();
    ASSERT_TRUE(controller);
    const int emblems = Currencies::Emblems();
    Play("press Sell\n wait 1");
    EXPECT_FALSE(controller->MapData->ItemDataDic.ContainsKey({4, 8}));
    EXPECT_EQ(Currencies::Emblems(), emblems + 2);
    Play("press RevokeSell\n wait 1\n expect /minigame/board/items/4,8/name Bloom_2");
    EXPECT_EQ(Currencies::Emblems(), emblems);
    const Shared<mg::VorivItemData> back = controller->MapData->ItemDataDic.Get({4, 8});
    ASSERT_TRUE(back);
    ASSERT_TRUE(back->ItemGO);
    EXPECT_TRUE(back->ItemGO->Object()->IsActiveInHierarchy());
}

// A sale taken back is no spending: it takes back what the sale brought, which near the cap is less than the item's
// worth, and the holiday party, the daily goals and the passes hear of no coins spent.
TEST_F(GardenBoard, ASaleTakenBackTakesBackWhatItBroughtAndSpendsNothing) {
    ASSERT_NO_FATAL_FAILURE(OpenGarden());
    ShowBoard();
    int spent = 0;
    Tracked counting;
    Currencies::OnSpent.Add(&counting, [&](GameActionTypeID action, int amount) {
        spent += action == GameActionTypeID::CoinSpend ? amount : 0;
    });
    Play("mg-drag 3 8 4 8\n wait 1\n mg-tap 4 8\n wait 0.5");
    const int cap = Currencies::GetCurrencyCaps(CurrencyID::Emblems);
    const struct {
        const char* name;
        int before;
        int brought;
    } cases[] = {{"with room", 10, 2}, {"one short of the cap", cap - 1, 1}, {"at the cap", cap, 0}};
    for (const auto& [name, before, brought] : cases) {
        SCOPED_TRACE(name);
        CurrencyCheats::Set(CurrencyID::Emblems, before);
        Play("press Sell\n wait 1");
        EXPECT_EQ(Currencies::Emblems(), before + brought);
        Play("press RevokeSell\n wait 1\n expect /minigame/board/items/4,8/name Bloom_2");
        EXPECT_EQ(Currencies::Emblems(), before);
    }
    EXPECT_EQ(spent, 0);
}

TEST_F(GardenBoard, TheDevelopersRewardGoesIntoTheOpenBoard) {
    ASSERT_NO_FATAL_FAILURE(OpenGarden());
    Application::SetDeveloperMode(true);
    DebugConfigSO config;
    config.rewardList2 = {{"Bloom_2", 2}, {VorivTwoEnergy::kCurrencyName, 5}};
    ShowBoard();
    const std::string level = garden->activityPart1->MapData->LevelName;
    const size_t waiting = mg::RewardBoxSystem::rewardItemDic.Get(level).size();
    const int energy = VorivTwoEnergy::Amount();
    config.GiveRewardToScene();
    EXPECT_EQ(mg::RewardBoxSystem::rewardItemDic.Get(level).size(), waiting + 2);
    EXPECT_EQ(VorivTwoEnergy::Amount(), energy + 5);
    Application::SetDeveloperMode(false);
}

// The pack on offer opens from the top bar, and in place of an unlock that the gems do not pay for.
TEST_F(GardenBoard, ThePackButtonAndAnUnpaidUnlockOpenThePackOnOffer) {
    ASSERT_NO_FATAL_FAILURE(OpenGarden());
    ShowBoard();
    Play("press TopBar/Pack/PackButton\n wait 1\n expect /panels/1 Vgui/UIPanel_VorivTwo_Pack");
    UIManager::Instance()->HideUI("Vgui/UIPanel_VorivTwo_Pack");
    CurrencyCheats::Set(CurrencyID::Premium, 0);
    Play("wait 1\n mg-tap 1 1\n wait 0.5\n press Unlock\n wait 1\n expect /panels/1 Vgui/UIPanel_VorivTwo_Pack");
    Play("expect /minigame/board/items/1,1/lock true");
}

// What the board panel's buttons draw, the top bar's round buttons, counters and timers among them, the task cards and
// the reward box, lies wholly on the screen at 4:3, 16:9, 21:9 and the smallest window: none is cut by its edge.
TEST_F(GardenBoard, ThePanelsButtonsStayWhollyOnTheScreenAtEveryShape) {
    ASSERT_NO_FATAL_FAILURE(OpenGarden());
    ShowBoard();
    for (const auto& [width, height] :
         {std::pair(960, 720), std::pair(1280, 720), std::pair(1680, 720), std::pair(640, 400)}) {
        Screen::SetSize(width, height);
        Play("wait 0.5");
        const Rect screen{{}, Vec2(width, height)};
        int buttons = 0;
        for (const UiPointer::Target& target : Player::Pressable()) {
            const std::string path = target.widget->Object()->Path();
            if (path.find("UIPanel_VorivTwo/") == std::string::npos || path.find("/ItemRoot/") != std::string::npos)
                continue;
            ++buttons;
            for (const Ref<Graphic>& graphic : target.widget->Object()->GetComponentsInChildren<Graphic>()) {
                if (!graphic->IsActiveAndEnabled() || graphic->Alpha() <= 0 ||
                    !(dynamic_cast<const Image*>(graphic.Get()) || dynamic_cast<const Label*>(graphic.Get())))
                    continue;
                const Rect world = graphic->WorldBounds().ToRect();
                const Ref<Camera> camera = Camera::Of(graphic->Object());
                const Rect drawn{camera->WorldToScreenPoint(world.min).XY(),
                                 camera->WorldToScreenPoint(world.max).XY()};
                EXPECT_EQ(drawn.Intersection(screen), drawn)
                    << width << "x" << height << ": " << graphic->Object()->Path() << " leaves the screen";
            }
        }
        EXPECT_GE(buttons, 5) << width << "x" << height;
    }
    Screen::SetSize(1280, 720);
}

// The info bar names the selected item with its level; in its narrow column a long name wraps, and the level's word
// and number stay together on the last line, in each language.
TEST_F(GardenBoard, TheSelectedItemsLevelStaysWholeWhenItsNameWraps) {
    ASSERT_NO_FATAL_FAILURE(OpenGarden());
    ShowBoard();
    Play("mg-put Garden_Shears 5 1\n wait 1\n mg-tap 5 1\n wait 0.5");
    const Ref<UIPanel_VorivTwo> panel = Scenes::FindComponent<UIPanel_VorivTwo>();
    ASSERT_TRUE(panel);
    const Ref<Label> name = panel->Object()->Find("InfoBar")->Find("Name")->GetComponent<Label>();
    for (const char* language : {"en", "de", "fr"}) {
        std::string full;
        ASSERT_TRUE(LanguageManager::TryGetLanguageFullName_ByCode(language, full));
        LanguageManager::PlayerSelectedNewLanguage(full);
        // Selected again, the info bar names it in the language now chosen.
        Play("mg-tap 3 9\n wait 0.3\n mg-tap 5 1\n wait 0.5");
        TextLayout layout;
        layout.Arrange(name->GetText(), name->style, name->Size());
        const std::vector<std::u32string> lines = layout.Lines();
        ASSERT_GT(lines.size(), 1u) << language << ": the name no longer wraps, and shows nothing here";
        EXPECT_GT(lines.back().size(), 2u) << language << ": the level's number stands alone";
    }
    LanguageManager::PlayerSelectedNewLanguage("English");
}

// Before the garden opens, its HUD entry shows the warm-up over the camp's HUD, whose side buttons stand at 4:3 where
// the warm-up's close button is in a camp of many entries: a tap there closes the warm-up, and opens nothing beneath.
TEST_F(GardenBoard, TheWarmUpOpensOverTheCampsHudAndClosesWhereItsCloseButtonIs) {
    ASSERT_NO_FATAL_FAILURE(OpenGarden());
    DateTimeOffset& start = garden->activityPart1->TaskData->startTime;
    const DateTimeOffset started = std::exchange(start, TimeSystem::ServerUtcNow().AddMinutes(40));
    ASSERT_TRUE(garden->IsNotice());
    Screen::SetSize(1024, 768);
    Play("wait 1\n press VorivTwo\n wait 1");
    const Ref<UIPanel_NewYearPassWarming> warmUp = Scenes::FindComponent<UIPanel_NewYearPassWarming>();
    ASSERT_TRUE(warmUp && warmUp->Object()->IsActiveInHierarchy());
    const Ref<SceneObject> close = warmUp->Object()->Find("Close");
    ASSERT_TRUE(close);
    // Drawn after the last of the HUD, whose side buttons lie over it at this shape in a camp of many entries.
    DrawList list;
    list.CollectScene();
    int closeDrawn = -1, lastOfTheHud = -1;
    const SceneObject* hud = CommonUISystem::MainPanel()->Object().Get();
    for (int i = 0; i < static_cast<int>(list.Items().size()); ++i)
        for (const SceneObject* up = list.Items()[i].object; up; up = up->Parent().Get())
            if (up == hud)
                lastOfTheHud = i;
            else if (up == close.Get())
                closeDrawn = i;
    EXPECT_GT(closeDrawn, lastOfTheHud);
    const Vec3 pixel = warmUp->GetComponentInParent<UiRoot>()->camera->WorldToScreenPoint(close->Position());
    Play(Concat("touch ", int(pixel.x), " ", int(Screen::Height() - pixel.y), "\n wait 1"));
    EXPECT_FALSE(warmUp && warmUp->Object()->IsActiveInHierarchy());
    Play("expect /panels []");
    Screen::SetSize(1280, 720);
    start = started;
}

// The gem counter opens the main game's shop over the board: the shop comes on screen and the board goes off it, so
// that nothing of the board is tapped beneath the shop, until the shop closes and the board is back.
TEST_F(GardenBoard, TheGemCounterShowsTheShopInPlaceOfTheBoardUntilTheShopCloses) {
    ASSERT_NO_FATAL_FAILURE(OpenGarden());
    ShowBoard();
    const auto manager = UIManager::Instance();
    // As the garden's entry leaves them: the main game's panels are hidden while the board is played.
    SetActive(manager->CommonUIRoot(), false);
    Play("press TopBar/Gems\n wait 2\n expect /panels/1 Kivo/UIPanel_PremiumShop");
    EXPECT_TRUE(manager->CommonUIRoot()->Object()->IsActiveSelf());
    EXPECT_FALSE(manager->canvasUIRoot->IsActiveSelf());
    EXPECT_THROW(Play("press TopBar/Pack/PackButton"), Error);

    manager->HideUI("Kivo/UIPanel_PremiumShop");
    Play("wait 2\n expect /panels [\"Vgui/UIPanel_VorivTwo\"]");
    EXPECT_TRUE(manager->canvasUIRoot->IsActiveSelf());
    EXPECT_FALSE(manager->CommonUIRoot()->Object()->IsActiveSelf());
    Play("press TopBar/Pack/PackButton\n wait 1\n expect /panels/1 Vgui/UIPanel_VorivTwo_Pack");
}

// Gems that a pack brings or a pass row pays show on the open board at once, not at its next opening.
TEST_F(GardenBoard, GemsFromAPackOrThePassShowOnTheOpenBoard) {
    ASSERT_NO_FATAL_FAILURE(OpenGarden());
    ShowBoard();
    Ref<UIPanel_VorivTwo> board;
    ASSERT_TRUE(UIManager::Instance()->TryGetUI("Vgui/UIPanel_VorivTwo", board));
    const auto shownGems = [&] {
        for (const Ref<Label>& label : board->Object()->GetComponentsInChildren<Label>())
            if (label->Object()->Name() == "GemsCount")
                return label->GetText();
        return std::string("no gem count");
    };
    const int gems = Currencies::Premium();
    Play("sdk payment buy\n press TopBar/Pack/PackButton\n wait 1\n press UIPanel_VorivTwo_Pack/MainGroup/Body/Buy");
    Play("wait 2");
    ASSERT_GT(Currencies::Premium(), gems);
    EXPECT_EQ(shownGems(), ToText(Currencies::Premium()));
    Play("press UIPanel_RewardsPanel_Vgui/MaskGroup/MaskBtn\n wait 2");

    const int beforeRow = Currencies::Premium();
    NewYearPassManager::Instance()->Receive(1, Action<>());
    Play("wait 1");
    ASSERT_GT(Currencies::Premium(), beforeRow);
    EXPECT_EQ(shownGems(), ToText(Currencies::Premium()));
}

// The rewards panel fills its slots in order, one reward a slot, each with its count: the garden's gems larger than its
// items, the garden's energy and the main game's rewards as their objects; the slots left over are hidden, and a tap on
// the mask closes it and runs the giver's callback once.
TEST_F(GardenBoard, TheRewardsPanelShowsEachRewardInItsSlotAndClosesOnATap) {
    ASSERT_NO_FATAL_FAILURE(OpenGarden());
    int finished = 0;
    UIManager::Instance()->ShowUI(MakeShared<UIPanelData_RewardsPanel_Vgui>(
        std::vector<GiftReward>{{"gems", 9}, {VorivTwoEnergy::kCurrencyName, 25}, {"Magic_Wand", 1}, {"Key_1", 2}},
        [&] { ++finished; }));
    Play("wait 1");
    Ref<UIPanel_RewardsPanel_Vgui> panel;
    ASSERT_TRUE(UIManager::Instance()->TryGetUI("Vgui/UIPanel_RewardsPanel_Vgui", panel));
    EXPECT_EQ(panel->Object()->Find("MainGroup/Column/Title")->GetComponent<Label>()->GetText(),
              ScriptLocalization::Get("SceneUI/Congrats_forRewards"));
    EXPECT_EQ(panel->Object()->Find("MainGroup/Column/TapToContinue")->GetComponent<Label>()->GetText(),
              ScriptLocalization::Get("UI/Taptocontinue"));

    const auto slots = panel->Object()->Find("MainGroup/Column/Rewards")->Children();
    ASSERT_EQ(slots.size(), UIPanel_RewardsPanel_Vgui::kSlots);
    const auto iconOf = [&](size_t slot) {
        return slots[slot]->Find("Icon")->GetComponent<Component_Kivo_DrawnObjectIcon>();
    };
    const auto countOf = [&](size_t slot) { return slots[slot]->Find("Count")->GetComponent<Label>()->GetText(); };
    ASSERT_EQ(iconOf(0)->Object()->ChildCount(), 1);
    EXPECT_EQ(iconOf(0)->Object()->Child(0)->Name(), "VorivTwoGems");
    EXPECT_FLOAT_EQ(iconOf(0)->Object()->Child(0)->LocalScale().x, 1.5f);
    EXPECT_EQ(iconOf(1)->PrefabNameOfDrawnObject(), VorivTwoEnergy::kCurrencyName);
    ASSERT_EQ(iconOf(2)->Object()->ChildCount(), 1);
    EXPECT_EQ(iconOf(2)->Object()->Child(0)->Name(), "Magic_Wand");
    EXPECT_FLOAT_EQ(iconOf(2)->Object()->Child(0)->LocalScale().x, 1.f);
    EXPECT_EQ(iconOf(3)->PrefabNameOfDrawnObject(), UIGlobal::GetGiftRewardShowPrefabName("Key_1"));
    const std::vector<std::string> counts{countOf(0), countOf(1), countOf(2), countOf(3)};
    EXPECT_EQ(counts, (std::vector<std::string>{"x9", "x25", "x1", "x2"}));
    for (size_t slot = 0; slot < slots.size(); ++slot)
        EXPECT_EQ(slots[slot]->IsActiveSelf(), slot < 4) << "slot " << slot;

    Play("press UIPanel_RewardsPanel_Vgui/MaskGroup/MaskBtn\n wait 2");
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(UIManager::Instance()->ContainesUI("Vgui/UIPanel_RewardsPanel_Vgui"));
}

// Gems and energy fly into the garden's counters a handful for every three, at least one and at most twenty.
TEST(GardenRewardsPanel, FliesAHandfulOfIconsForEveryThreeGemsOrEnergy) {
    const std::pair<int, int> cases[] = {{1, 1}, {2, 1}, {3, 1}, {9, 3}, {59, 19}, {60, 20}, {90, 20}, {0, 1}};
    for (const auto& [count, icons] : cases)
        EXPECT_EQ(UIPanel_RewardsPanel_Vgui::FlyingHandful(count), icons) << count;
}

// A claim changes the open tasks, and with them which items on the board show the task's check: a sprout that only the
// claimed task asked for loses it, and a bud that the task opened by the claim asks for gains it.
TEST_F(GardenBoard, AClaimRefreshesWhichItemsShowTheTasksCheck) {
    ASSERT_NO_FATAL_FAILURE(OpenGarden());
    ShowBoard();
    Play("mg-put Bloom_2 5 1\n mg-put Bloom_2 6 1\n mg-put Bloom_3 2 1\n wait 1");
    const Ref<mg::VorivController> controller = Scenes::FindComponent<mg::VorivController>();
    ASSERT_TRUE(controller);
    const auto checked = [&](const std::string& name) {
        std::vector<bool> marks;
        for (const Shared<mg::VorivItemData>& record : controller->MapData->ItemDataDic.Values())
            if (record->PrefabName == name && !record->Locked && !record->InBox && record->ItemGO)
                marks.push_back(record->ItemGO->IsTaskItem());
        return marks;
    };
    EXPECT_EQ(checked("Bloom_2"), (std::vector<bool>{true, true}));
    EXPECT_EQ(checked("Bloom_3"), (std::vector<bool>{false}));

    Play("press Claim\n wait 5\n expect /minigame/host/open_tasks [\"T1_2\",\"T1_3\"]");
    EXPECT_EQ(checked("Bloom_2"), (std::vector<bool>{false}));
    EXPECT_EQ(checked("Bloom_3"), (std::vector<bool>{true}));
}

// Every item view standing on the board shows an item that the board still holds.
void ExpectNoStrayViews(const mg::VorivController& controller) {
    for (const Ref<mg::VorivItem>& view : controller.UIField.itemRoot->GetComponentsInChildren<mg::VorivItem>()) {
        const Shared<mg::VorivItemData> record = view->ItemData;
        ASSERT_TRUE(record) << view->Object()->Name();
        EXPECT_EQ(controller.MapData->ItemDataDic.Get(record->GridPos), record) << record->PrefabName;
    }
}

// An item held in a drag is drawn over the whole board: over the cells, over every other item (here its twin, which
// stands later among the items than it does), the bubbles and the glow of the merge that it would make.
TEST_F(GardenBoard, TheDraggedItemIsDrawnOverEverythingElseOnTheBoard) {
    ASSERT_NO_FATAL_FAILURE(OpenGarden());
    ShowBoard();
    const Ref<mg::VorivController> controller = Scenes::FindComponent<mg::VorivController>();
    ASSERT_TRUE(controller);
    const Ref<mg::VorivItem> seed = controller->MapData->ItemDataDic.At({3, 8})->ItemGO;
    const Ref<mg::VorivItem> twin = controller->MapData->ItemDataDic.At({4, 8})->ItemGO;
    ASSERT_TRUE(seed && twin);
    seed->Object()->SetAsFirstSibling();
    const Ref<Camera> camera = seed->GetComponentInParent<UiRoot>()->camera;
    const auto pixel = [&](const Ref<mg::VorivItem>& view) {
        return camera->WorldToScreenPoint(view->Object()->Position()).XY();
    };
    const Vec2 from = pixel(seed), to = pixel(twin);
    Input::Push({InputEvent::Kind::MouseMove, from});
    session.StepFrames(1);
    Input::Push({InputEvent::Kind::MouseDown, from});
    session.StepFrames(2);
    for (int step = 1; step <= 10; ++step) {
        Input::Push({InputEvent::Kind::MouseMove, from + (to - from) * (step / 10.0f)});
        session.StepFrames(1);
    }
    session.StepFrames(5);
    ASSERT_TRUE(controller->hasItemDragging);

    DrawList list;
    list.CollectScene();
    const mg::VorivUIField& field = controller->UIField;
    const std::vector<const SceneObject*> layers = {field.gridRoot.Get(), field.itemRoot.Get(), field.bubbleRoot.Get(),
                                                    field.vorivEffectTran.Get(), field.dragRoot.Get()};
    int firstOfTheSeed = -1, lastOfTheRest = -1;
    // What the last drawn of the rest stands in: an item, a cell or an effect, under its layer.
    std::string lastDrawn;
    for (int i = 0; i < static_cast<int>(list.Items().size()); ++i) {
        bool ofTheSeed = false;
        const SceneObject* onTheBoard = nullptr;
        for (const SceneObject *below = nullptr, *up = list.Items()[i].object; up && !onTheBoard;
             below = up, up = up->Parent().Get()) {
            ofTheSeed = ofTheSeed || up == seed->Object().Get();
            if (std::ranges::find(layers, up) != layers.end())
                onTheBoard = below;
        }
        if (ofTheSeed && firstOfTheSeed < 0) {
            firstOfTheSeed = i;
        } else if (!ofTheSeed && onTheBoard) {
            lastOfTheRest = i;
            lastDrawn = onTheBoard->Name() + " in " + onTheBoard->Parent()->Name();
        }
    }
    ASSERT_GE(firstOfTheSeed, 0) << "the dragged item draws nothing";
    ASSERT_GE(lastOfTheRest, 0);
    EXPECT_GT(firstOfTheSeed, lastOfTheRest) << "the dragged item is drawn beneath " << lastDrawn;

    // Carried back to its own cell, it is let go of there.
    Input::Push({InputEvent::Kind::MouseMove, from});
    session.StepFrames(1);
    Input::Push({InputEvent::Kind::MouseUp, from});
    Play("wait 1\n expect /minigame/board/items/3,8/name Bloom_1\n expect /minigame/board/items/4,8/name Bloom_1");
}

TEST_F(GardenBoard, AClaimTakesTheNeededItemAndItsViewOffTheBoard) {
    ASSERT_NO_FATAL_FAILURE(OpenGarden());
    ShowBoard();
    // The first task asks for a sprout, which two seeds of the layout make.
    Play("mg-drag 3 8 4 8\n wait 1\n expect /minigame/board/items/4,8/name Bloom_2\n press Claim\n wait 5");
    const Ref<mg::VorivController> controller = Scenes::FindComponent<mg::VorivController>();
    ASSERT_TRUE(controller);
    EXPECT_FALSE(controller->MapData->ItemDataDic.ContainsKey({4, 8}));
    ExpectNoStrayViews(*controller);
    // The claimed sprout was selected: the selection and its frame went with it.
    EXPECT_FALSE(controller->SelectItemData);
    EXPECT_FALSE(controller->UIField.selectBox->IsActiveSelf());
    // The sprout flew to the card as a pooled view of its name, and is back in the pool.
    const std::vector<Ref<SceneObject>>* flown = mg::VorivTwoSystem::AssetSystem->gameObjectPoolDict.Find("Bloom_2");
    ASSERT_TRUE(flown);
    ASSERT_EQ(flown->size(), 1u);
    EXPECT_FALSE(flown->front()->IsActiveSelf());
    EXPECT_NE(flown->front()->Parent(), UIManager::Instance()->vgui_Top_Tran);
    Play("expect /minigame/host/open_tasks [\"T1_2\",\"T1_3\"]");
}

TEST_F(GardenBoard, ABrokenBoxPlaysItsClipOnceAndIsHiddenAfter) {
    Play("skip-tutorial\n wait 1");
    const Ref<SceneObject> effect = Templates::Instantiate("ItemBoxBroke_Effect", UIManager::Instance()->vgui_Top_Tran);
    const Ref<mg::ItemPlayTweenBase> tween = effect->GetComponent<mg::ItemPlayTweenBase>();
    ASSERT_TRUE(tween);
    for (int round = 0; round < 2; ++round) {
        effect->SetActive(true);
        tween->PlayTween();
        Play("wait 0.3");
        EXPECT_TRUE(effect->IsActiveSelf()) << round;
        EXPECT_EQ(effect->GetComponent<ClipAnimator>()->CurrentClip(), VorivItemPlayTween::kClip);
        Play("wait 0.5");
        EXPECT_FALSE(effect->IsActiveSelf()) << round;
    }
}

TEST_F(GardenBoard, ATapOnAReachedFreeRewardClaimsThePassUpToTheFinishedLevels) {
    ASSERT_NO_FATAL_FAILURE(OpenGarden());
    const auto part = garden->activityPart1;
    while (part->TaskFinishedLevel() < 2) {
        const std::vector<std::string> open = part->GetCurrentLevelTaskList();
        ASSERT_FALSE(open.empty());
        bool finishLevel = false;
        ASSERT_TRUE(part->CompleteTask(open.front(), nullptr, finishLevel));
    }
    const auto pass = NewYearPassManager::Instance();
    const auto openPass = [&] {
        UIManager::Instance()->ShowUI(MakeShared<UIPanelData_NewYearPass>(part, garden->activityEventConfig1));
        Play("wait 1");
        Ref<UIPanel_NewYearPass> panel;
        EXPECT_TRUE(UIManager::Instance()->TryGetUI("Vgui/UIPanel_NewYearPass", panel));
        return panel ? panel->GetComponentsInChildren<UIPanel_NewYearPassSlot>()
                     : std::vector<Ref<UIPanel_NewYearPassSlot>>();
    };
    std::vector<Ref<UIPanel_NewYearPassSlot>> slots = openPass();
    const size_t rows = garden->activityEventConfig1->bpConfig->rewardPackItems.size();
    ASSERT_EQ(slots.size(), rows);
    // Each level reads the level it leads to; the last shows the final mark instead.
    EXPECT_EQ(slots[0]->levelLabel->GetText(), "2");
    EXPECT_TRUE(slots[1]->isLock);
    EXPECT_FALSE(slots[2]->isLock);
    EXPECT_EQ(slots.back()->levelLabel->GetText(), "");
    EXPECT_TRUE(slots.back()->finallyImageObj->IsActiveSelf());
    // The first free level has two rewards, side by side.
    EXPECT_TRUE(slots[0]->TwoNormalObj->IsActiveSelf());
    EXPECT_FALSE(slots[0]->SingleNormalObj->IsActiveSelf());
    EXPECT_TRUE(slots[0]->normalReadyBack->IsActiveSelf());
    // Without the gold track a gold reward of gems explains nothing and claims nothing.
    slots[0]->btnGold_up->onClick.Raise();
    Play("wait 0.5");
    EXPECT_EQ(pass->NowReceivedGoldCount, 0);
    EXPECT_TRUE(UIManager::Instance()->ContainesUI("Vgui/UIPanel_NewYearPass"));
    // The second reward's button of the first level claims both levels reached and closes the pass.
    slots[0]->btnNormal_down->onClick.Raise();
    Play("wait 1");
    EXPECT_EQ(pass->NowReceivedNormalCount, 2);
    EXPECT_FALSE(UIManager::Instance()->ContainesUI("Vgui/UIPanel_NewYearPass"));
    UIManager::Instance()->HideUI("Vgui/UIPanel_RewardsPanel_Vgui");
    Play("wait 1");
    slots = openPass();
    ASSERT_EQ(slots.size(), rows);
    EXPECT_TRUE(slots[0]->finishNormalTwoObj->IsActiveSelf());
    EXPECT_FALSE(slots[0]->normalReadyBack->IsActiveSelf());
    EXPECT_FALSE(slots[2]->finishNormalTwoObj->IsActiveSelf() || slots[2]->finishNormalObj->IsActiveSelf());
}

// The pass's buy button shows the gold track's price on a green button while it is for sale; once the track is owned it
// reads "Active" and stands grey, a state that nothing more is bought from, not a button that offers it.
TEST_F(GardenBoard, AnOwnedGoldTrackReadsActiveOnAGreyButton) {
    ASSERT_NO_FATAL_FAILURE(OpenGarden());
    const auto pass = NewYearPassManager::Instance();
    for (const bool owned : {false, true}) {
        SCOPED_TRACE(owned ? "owned" : "for sale");
        pass->IsPay = owned;
        UIManager::Instance()->ShowUI(
            MakeShared<UIPanelData_NewYearPass>(garden->activityPart1, garden->activityEventConfig1));
        Play("wait 1");
        Ref<UIPanel_NewYearPass> panel;
        ASSERT_TRUE(UIManager::Instance()->TryGetUI("Vgui/UIPanel_NewYearPass", panel));
        const Ref<PriceButton> buy = panel->GetComponentInChildren<PriceButton>();
        ASSERT_TRUE(buy);
        EXPECT_EQ(buy->amount->GetText() == ScriptLocalization::Get("UI/Btn/Active"), owned);
        EXPECT_EQ(buy->GetComponent<Widget>()->GetShading().saturation == 0, owned) << "grey only once owned";
        UIManager::Instance()->HideUI("Vgui/UIPanel_NewYearPass");
        Play("wait 1");
    }
    pass->IsPay = false;
}

// A level of two rewards on a track shows each one's count at its own picture, on the free track as on the gold one.
TEST_F(GardenBoard, APassCardOfTwoRewardsShowsBothCounts) {
    ASSERT_NO_FATAL_FAILURE(OpenGarden());
    const EventConfig1Reward& row = garden->activityEventConfig1->bpConfig->rewardPackItems.at(0);
    ASSERT_FALSE(row.normalItem2Name.empty());
    ASSERT_FALSE(row.goldItem2Name.empty());
    UIManager::Instance()->ShowUI(
        MakeShared<UIPanelData_NewYearPass>(garden->activityPart1, garden->activityEventConfig1));
    Play("wait 1");
    Ref<UIPanel_NewYearPass> panel;
    ASSERT_TRUE(UIManager::Instance()->TryGetUI("Vgui/UIPanel_NewYearPass", panel));
    const Ref<UIPanel_NewYearPassSlot> slot = panel->GetComponentsInChildren<UIPanel_NewYearPassSlot>().at(0);
    struct Track {
        const char* name;
        Ref<SceneObject> card, icon1, icon2;
        Ref<Label> first, second;
        int firstNum, secondNum;
    };
    const Track tracks[] = {
        {"free", slot->TwoNormalObj, slot->normalIcon_1, slot->normalIcon_2, slot->normalIconLabel_1,
         slot->normalIconLabel, row.normalItem1Num, row.normalItem2Num},
        {"gold", slot->TwoGoldObj, slot->goldIcon_1, slot->goldIcon_2, slot->goldIconLabel_1, slot->goldIconLabel,
         row.goldItemNum, row.goldItem2Num},
    };
    const auto place = [](Ref<SceneObject> object) { return object->GetComponent<Widget>()->ScreenRect(); };
    for (const Track& track : tracks) {
        ASSERT_TRUE(track.card->IsActiveInHierarchy()) << track.name;
        EXPECT_EQ(track.first->GetText(), Format("x{0}", track.firstNum)) << track.name;
        EXPECT_EQ(track.second->GetText(), Format("x{0}", track.secondNum)) << track.name;
        const Rect card = place(track.card);
        const Rect first = place(track.first->Object());
        const Rect second = place(track.second->Object());
        for (const Rect& count : {first, second}) {
            EXPECT_TRUE(track.first->Object()->IsActiveInHierarchy() && track.second->Object()->IsActiveInHierarchy())
                << track.name;
            EXPECT_TRUE(card.Contains(count.min) && card.Contains(count.max)) << track.name;
        }
        EXPECT_FALSE(first.Intersection(second).Width() > 0.5f && first.Intersection(second).Height() > 0.5f)
            << track.name;
        // Each count is nearer its own reward than the other.
        const float x1 = place(track.icon1).Center().x, x2 = place(track.icon2).Center().x;
        EXPECT_LT(std::abs(first.Center().x - x1), std::abs(first.Center().x - x2)) << track.name;
        EXPECT_LT(std::abs(second.Center().x - x2), std::abs(second.Center().x - x1)) << track.name;
    }
}

// The cards are pooled: two rebuilds in one frame (a split makes two items at once) hand each card back the place it
// had, and the cards still stand one below the other.
TEST_F(GardenBoard, TaskCardsRebuiltTwiceInAFrameStandInTheirPlaces) {
    ASSERT_NO_FATAL_FAILURE(OpenGarden());
    ShowBoard();
    Ref<UIPanel_VorivTwo> board;
    ASSERT_TRUE(UIManager::Instance()->TryGetUI("Vgui/UIPanel_VorivTwo", board));
    const auto places = [&] {
        std::vector<float> ys;
        for (int i = 0; i < board->taskRoot->ChildCount(); ++i)
            if (const Ref<SceneObject> card = board->taskRoot->Child(i); card->IsActiveSelf())
                ys.push_back(card->LocalPosition().y);
        return ys;
    };
    const std::vector<float> before = places();
    ASSERT_EQ(before.size(), 2u);
    ASSERT_NE(before[0], before[1]);
    board->RefreshTask(true);
    board->RefreshTask(true);
    Play("wait 0.1");
    EXPECT_EQ(places(), before);
}

TEST_F(GardenBoard, ATaskCardLaysOutItsNeedsAndRewardsByHowManyThereAre) {
    Play("skip-tutorial\n wait 1");
    const Ref<SceneObject> root = UIManager::Instance()->vgui_Top_Tran;
    const Ref<VorivTwoUI_Task_Card> card =
        Templates::Instantiate(VorivTwoUI_Task_Card::kTemplate, root)->GetComponent<VorivTwoUI_Task_Card>();
    struct Case {
        int needs;
        bool itemReward;
        float starsX;
        Sizing rowSizing;
        Flow::Align rowAlign;
    };
    const Case cases[] = {
        {1, false, 0, Sizing::Fixed, Flow::Align::Center},
        {2, true, -56, Sizing::Fixed, Flow::Align::Center},
        {3, true, -56, Sizing::Fit, Flow::Align::Start},
    };
    for (const Case& c : cases) {
        mg::Activity1Task task;
        task.id = "T";
        task.totalRewardPoint = 5;
        for (int i = 0; i < c.needs; ++i)
            task.needItemList.push_back({Concat("Bloom_", i + 1), 2, ""});
        if (c.itemReward)
            task.rewardItemList = {{"Dew_Drop", 3, ""}, {"Berry_1", 1, ""}};
        // A card filled for one task and then another keeps nothing of the first.
        card->SetCard(task, nullptr);
        EXPECT_EQ(card->StarRewardGO->LocalPosition().x, c.starsX) << c.needs;
        EXPECT_EQ(card->StarRewardGO->LocalPosition().y, 122);
        EXPECT_EQ(card->ItemRewardGO->IsActiveSelf(), c.itemReward);
        EXPECT_EQ(card->sizeFitter(), c.rowSizing) << c.needs;
        EXPECT_EQ(card->layoutGroup().along, c.rowAlign) << c.needs;
        if (c.rowSizing == Sizing::Fixed)
            EXPECT_FLOAT_EQ(card->layoutGroupRectTran->Width(), 238.17f);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(card->needItems[i]->Object()->IsActiveSelf(), i < c.needs) << c.needs << " " << i;
        EXPECT_EQ(card->needItems[0]->txt_Count->GetText(), "0/2");
        if (c.itemReward)
            EXPECT_EQ(card->txt_RewardCount->GetText(), "x3");
        EXPECT_FALSE(card->btn_claim->IsActiveSelf());
    }
}

// A task reward named by a kind word waits in the reward box by that name; a press delivers one of it as a reward won
// on the board (energy to the garden, gems to the purse) and takes it out, so that the next entry comes up.
TEST_F(GardenBoard, AKindWordInTheRewardBoxIsDeliveredAndLeavesTheBox) {
    ASSERT_NO_FATAL_FAILURE(OpenGarden());
    const std::string level = garden->activityPart1->MapData->LevelName;
    mg::RewardBoxSystem& box = mg::RewardBoxSystem::Instance();
    box.ResetData(level);
    box.AddItem(level, {"energy", 1, ""}, false, nullptr);
    box.AddItem(level, {"gems", 1, ""}, false, nullptr);
    ShowBoard();
    const int items = Scenes::FindComponent<mg::VorivController>()->MapData->ItemDataDic.Count();
    const int energy = VorivTwoEnergy::Amount();
    const int gems = Currencies::Premium();
    Play("press RewardBoxButton\n wait 1");
    EXPECT_EQ(VorivTwoEnergy::Amount(), energy + 1);
    EXPECT_EQ(mg::RewardBoxSystem::rewardItemDic.Get(level), std::vector<std::string>{"gems"});
    Play("press RewardBoxButton\n wait 2");
    EXPECT_EQ(Currencies::Premium(), gems + 1);
    EXPECT_TRUE(mg::RewardBoxSystem::rewardItemDic.Get(level).empty());
    EXPECT_EQ(Scenes::FindComponent<mg::VorivController>()->MapData->ItemDataDic.Count(), items);
}

// Pass levels past the configured rows are counted as received and pay nothing.
TEST_F(GardenBoard, APassLevelBeyondTheConfiguredRowsPaysNothing) {
    ASSERT_NO_FATAL_FAILURE(OpenGarden());
    const auto pass = NewYearPassManager::Instance();
    const int rows = static_cast<int>(garden->activityEventConfig1->bpConfig->rewardPackItems.size());
    ASSERT_GT(rows, 0);
    pass->NowReceivedNormalCount = rows;
    const std::string level = garden->activityPart1->MapData->LevelName;
    const size_t waiting = mg::RewardBoxSystem::rewardItemDic.Get(level).size();
    const int energy = VorivTwoEnergy::Amount();
    const int gems = Currencies::Premium();
    pass->Receive(rows + 3, Action<>());
    Play("wait 1");
    EXPECT_EQ(pass->NowReceivedNormalCount, rows + 3);
    EXPECT_EQ(VorivTwoEnergy::Amount(), energy);
    EXPECT_EQ(Currencies::Premium(), gems);
    EXPECT_EQ(mg::RewardBoxSystem::rewardItemDic.Get(level).size(), waiting);
    EXPECT_FALSE(UIManager::Instance()->ContainesUI("Vgui/UIPanel_RewardsPanel_Vgui"));
}

} // namespace
