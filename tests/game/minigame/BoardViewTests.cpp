/*
 * Drives a small merge board through its real controller, item views and view pools, and checks
 * after each action both the board's records and the objects that show them. The fixture builds
 * six cells, two twins and a producer, and puts its own pools into the static slot of
 * VorivTwoSystem. Most tests then enter the map, act as a player would, and leave again; the pool
 * tests call the pools directly. Time passes where a test calls Engine::Step, so a check placed
 * before the steps sees what happened at once, and one placed after them sees what has landed or
 * been dressed.
 */
#include "game/minigame/engine/AssetSystemCore.h"
#include "game/minigame/engine/BubbleItem.h"
#include "game/minigame/engine/VorivController.h"
#include "game/minigame/engine/VorivItem.h"
#include "game/minigame/engine/VorivKeys.h"
#include "game/minigame/engine/VorivTwoLootTable.h"
#include "support/SaveFixture.h"

namespace {

using MiniGame::VorivTwo::VorivKeys;

namespace mg = MiniGame::VorivTwo;

// Two Pip_1 merge into Pip_2, while Pip_2 names no output and so ends the chain. Pip_Box makes
// Pip_1 and, with a count and a loop of one each, is spent after a single use.
constexpr const char* kViewItems = R"({"Sheet": {
  "a": {"PrefabName": "Pip_1", "Level": 1, "Key - Chain": "Pip", "Can Voriv": "x", "Can Move": "x",
        "Default Output": "Pip_2"},
  "b": {"PrefabName": "Pip_2", "Level": 2, "Key - Chain": "Pip", "Can Move": "x"},
  "c": {"PrefabName": "Pip_Box", "Categories": "finiteContainer", "Pond": "Pip_1", "CreateCount": 1, "LoopTime": 1,
        "Can Move": "x"}
}})";

// Every template is a plain object of its name, so that the views stand without pictures.
class PlainPools : public mg::AssetSystemCore {
public:
    // An empty reference stands for a template that could not be made, which lets a test play out
    // that failure by adding a name to the list.
    Ref<SceneObject> Instantiate(const std::string& prefabName, Ref<SceneObject> parent) override {
        if (prefabName.empty() || std::ranges::find(missing, prefabName) != missing.end())
            return {};
        return SceneObject::Create(prefabName, parent);
    }

    // Templates that the pools lack.
    std::vector<std::string> missing;
};

// Holds what the tests share. The members are replaced by each call of BuildBoard, so a reference
// taken from the old board does not follow to the new one.
class BoardViews : public SaveTest {
protected:
    BoardViews() { BuildBoard(); }

    // The pools, the panel's layers and a board of six cells holding two twins and a producer, with its items' table.
    void BuildBoard() {
        // The item table is static and outlives a single test, so it is loaded only while it is
        // still empty.
        if (mg::VorivItemConfig::TotalConfigDict.IsEmpty())
            mg::VorivItemConfig::LoadDefinition(kViewItems);
        pools = MakeShared<PlainPools>();
        pools->InitSystem(SceneObject::Create("Pool"));
        // The slot is static too. Filling it for each test keeps views pooled by an earlier test
        // out of this one's counts.
        mg::VorivTwoSystem::AssetSystem = pools;
        const Ref<SceneObject> panel = SceneObject::Create("Board");
        field.gridRoot = SceneObject::Create("Grid", panel);
        field.itemRoot = SceneObject::Create("Items", panel);
        field.dragRoot = SceneObject::Create("Drag", panel);
        field.bubbleRoot = SceneObject::Create("Bubbles", panel);
        controller = panel->AddComponent<mg::VorivController>();
        board = MakeShared<mg::VorivMapData>();
        board->LevelName = "Views";
        board->GridXCount = 3;
        board->GridYCount = 2;
        // Cell positions count from 1, not 0: x runs from 1 to 3 and y from 1 to 2.
        for (int y = 1; y <= 2; ++y)
            for (int x = 1; x <= 3; ++x)
                board->GridDataDic.Set({x, y}, MakeShared<mg::VorivGridData>(mg::VorivGridData{{x, y}}));
        // All three items lie in the row y = 1. The row y = 2 stays free, which leaves room for
        // the producer's output and an empty target for drops.
        for (const auto& [pos, name] : std::vector<std::pair<mg::VorivGridPos, std::string>>{
                 {{1, 1}, "Pip_1"}, {{2, 1}, "Pip_1"}, {{3, 1}, "Pip_Box"}})
            board->ItemDataDic.Set(
                pos, mg::VorivItemData::CreateFromLayout(mg::VorivItemConfig::Find(name), pos, false, false, 0));
    }

    Shared<PlainPools> pools;
    mg::VorivUIField field;
    Ref<mg::VorivController> controller;
    Shared<mg::VorivMapData> board;
};

TEST_F(BoardViews, EnteringShowsEveryCellAndItemAndLeavingPoolsThem) {
    controller->EnterMap(board, field, nullptr);
    EXPECT_EQ(field.gridRoot->ChildCount(), 6);
    EXPECT_EQ(field.gridRoot->Child(0)->Name(), "UI_Floor_1");
    EXPECT_EQ(field.gridRoot->Child(1)->Name(), "UI_Floor_2");
    EXPECT_EQ(field.itemRoot->ChildCount(), 3);
    for (const auto& record : board->ItemDataDic.Values())
        ASSERT_TRUE(record->ItemGO) << record->PrefabName;
    EXPECT_EQ(board->ItemDataDic.At({1, 1})->ItemGO->Object()->Position(), controller->WorldPositionOfCell({1, 1}));

    // A merge by the views: the two old views go back to the pool and the result stands in the target cell.
    const Ref<mg::VorivItem> dragged = board->ItemDataDic.At({1, 1})->ItemGO;
    controller->TryVorivItem(dragged, {2, 1});
    ASSERT_TRUE(board->ItemDataDic.At({2, 1})->ItemGO);
    EXPECT_EQ(board->ItemDataDic.At({2, 1})->PrefabName, "Pip_2");
    // No Pip_1 view had been pooled before, so a count of two means that both the dragged view and
    // the one in the target cell came back.
    EXPECT_EQ(pools->vorivItemPoolDict.At("Pip_1").size(), 2u);

    // A tapped producer sends its output flying to a free cell; spent, it leaves the board.
    const auto box = board->ItemDataDic.At({3, 1});
    // The producer is made the selected item first, as in play, where one tap selects an item and
    // the next one uses it.
    controller->SetCurrentSelectData(box);
    controller->OnClickSelectItem(box);
    EXPECT_FALSE(board->ItemDataDic.ContainsKey({3, 1}));
    // The merge used up both Pip_1, so the one counted here is the box's output. It is already on
    // the board's record although no step has run and its view has yet to land.
    EXPECT_EQ(board->GetPrefabCount("Pip_1"), 1);
    for (int i = 0; i < 120; ++i)
        Engine::Step();

    controller->ExitMap();
    EXPECT_EQ(field.gridRoot->ChildCount(), 0);
    // Three of the six cells wear this floor.
    EXPECT_EQ(pools->vorivGridPoolDict.At("UI_Floor_1").size(), 3u);
    // The key ends in the LevelName that BuildBoard gave the board.
    EXPECT_TRUE(VorivKeys::HasKey("MMT_LevelData_Views"));
}

// A drag under way as its world ends holds no claim on the next world's board, whose items can still be picked up.
TEST_F(BoardViews, ADragOpenAsItsWorldEndsLeavesTheNextWorldsItemsFreeToDrag) {
    // The board is read through the fixture at each call, so after the rebuild the same lambda
    // picks up an item of the new board.
    const auto pickUp = [this](mg::VorivGridPos pos) {
        const Ref<mg::VorivItem> view = board->ItemDataDic.At(pos)->ItemGO;
        view->OnPress(true);
        view->OnDrag({});
    };
    controller->EnterMap(board, field, nullptr);
    pickUp({2, 1});
    // CurDraggingPos is static and survives the world. This makes sure that a drag really is open
    // before the world ends, without which the rest would prove nothing.
    ASSERT_EQ(mg::VorivItem::CurDraggingPos, (mg::VorivGridPos{2, 1}));

    Engine::EndWorld();
    BuildBoard();
    controller->EnterMap(board, field, nullptr);
    // A different cell from the first drag is used on purpose: a leftover {2, 1} could not pass
    // for the new position.
    pickUp({1, 1});
    EXPECT_EQ(mg::VorivItem::CurDraggingPos, (mg::VorivGridPos{1, 1}));
    EXPECT_TRUE(controller->hasItemDragging);
}

// A spent producer's view plays its dead effect before it goes back to its pool; without that effect's template it
// goes back at once instead of staying on the board.
TEST_F(BoardViews, ASpentProducerWithoutItsDeadEffectLeavesTheBoardAtOnce) {
    // The list is read at each Instantiate, so setting it after the fixture has built its pools is
    // early enough.
    pools->missing = {"ItemDead_Effect"};
    controller->EnterMap(board, field, nullptr);
    const auto box = board->ItemDataDic.At({3, 1});
    // The view is kept apart from its record, because the record leaves the board with the tap and
    // the view is still to be looked at.
    const Ref<mg::VorivItem> view = box->ItemGO;
    ASSERT_TRUE(view);
    controller->SetCurrentSelectData(box);
    controller->OnClickSelectItem(box);
    EXPECT_FALSE(board->ItemDataDic.ContainsKey({3, 1}));
    // No step runs between the tap and these checks, so they hold only if the view went back
    // within the tap itself.
    EXPECT_FALSE(view->Object()->IsActiveSelf());
    EXPECT_EQ(pools->vorivItemPoolDict.Get("Pip_Box").size(), 1u);
}

// A drop onto a cell that shows nothing is ignored; onto an item that shows nothing, that stale entry is cleared and
// nothing else happens. Either way the dragged item keeps its place.
TEST_F(BoardViews, ADropOntoWhatShowsNothingLeavesTheDraggedItemWhereItWas) {
    // One drop of the twin from {1, 1}. With hideCell the target's cell loses its view, otherwise
    // the target's item does; leftAtTarget is the prefab expected there afterwards, empty when no
    // record should remain.
    struct Case {
        const char* what;
        mg::VorivGridPos target;
        bool hideCell;
        const char* leftAtTarget;
    };
    const Case cases[] = {
        {"a free cell without its view", {2, 2}, true, ""},
        {"a twin without its view", {2, 1}, false, ""},
        {"a twin on a cell without its view", {2, 1}, true, "Pip_1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both twins are laid anew for each case, since the second case clears the record at {2,
        // 1} that the third one needs. It is done before EnterMap, so that the views are made for
        // the new records.
        for (const mg::VorivGridPos pos : {mg::VorivGridPos{1, 1}, {2, 1}})
            board->ItemDataDic.Set(
                pos, mg::VorivItemData::CreateFromLayout(mg::VorivItemConfig::Find("Pip_1"), pos, false, false, 0));
        controller->EnterMap(board, field, nullptr);
        if (c.hideCell)
            board->GridDataDic.At(c.target)->ChangeGridGO({});
        else
            board->ItemDataDic.At(c.target)->SetData_ItemGO({});
        const Ref<mg::VorivItem> dragged = board->ItemDataDic.At({1, 1})->ItemGO;
        controller->TryVorivItem(dragged, c.target);
        // The steps give anything the drop might have started time to finish before the board is
        // checked.
        for (int i = 0; i < 60; ++i)
            Engine::Step();
        ASSERT_TRUE(board->ItemDataDic.ContainsKey({1, 1}));
        EXPECT_EQ(board->ItemDataDic.At({1, 1})->ItemGO, dragged);
        EXPECT_EQ(board->GetPrefabCount("Pip_2"), 0) << "no merge";
        // The target may hold no record at all, as in the first two cases, so the result is tested
        // before its name is read.
        const auto left = board->ItemDataDic.Get(c.target);
        EXPECT_EQ(left ? left->PrefabName : "", c.leftAtTarget);
        controller->ExitMap();
    }
}

// A tap on an item while it flies to its cell neither selects it nor uses it; once it has landed it does.
TEST_F(BoardViews, AnItemInFlightTakesNoTap) {
    controller->EnterMap(board, field, nullptr);
    const auto box = board->ItemDataDic.At({3, 1});
    const Ref<mg::VorivItem> view = box->ItemGO;
    // Each half of the rule needs its own starting point: with the box selected a tap would use
    // it, and with nothing selected, further down, a tap would select it.
    controller->SetCurrentSelectData(box);
    view->PlayTween_Flying(controller->WorldPositionOfCell({3, 1}) + Vec3{0, 3, 0}, {}, 1);
    view->OnClick();
    EXPECT_EQ(board->GetPrefabCount("Pip_1"), 2) << "the selected producer was used in flight";
    controller->SetCurrentSelectData(nullptr);
    view->OnClick();
    EXPECT_FALSE(controller->SelectItemData) << "an item in flight was selected";
    // The wait ends on landing. Its limit of 120 steps turns a flight that never lands into a
    // failed assertion instead of an endless loop.
    for (int i = 0; i < 120 && !view->interactable; ++i)
        Engine::Step();
    ASSERT_TRUE(view->interactable);
    view->OnClick();
    EXPECT_EQ(controller->SelectItemData, box);
    // The first tap after landing selected the box, so this one uses it and the two Pip_1 become
    // three.
    view->OnClick();
    EXPECT_EQ(board->GetPrefabCount("Pip_1"), 3);
    controller->ExitMap();
}

TEST_F(BoardViews, PoolsKeepAFewViewsOfEachKind) {
    std::vector<Ref<mg::VorivItem>> views;
    for (int i = 0; i < 4; ++i) {
        views.push_back(pools->SpawnVorivItem("Pip_1", field.itemRoot));
        views.back()->ItemData = board->ItemDataDic.At({1, 1});
    }
    // Four views go back but the pool keeps three.
    for (const auto& view : views)
        pools->UnspawnVorivItem(view);
    EXPECT_EQ(pools->vorivItemPoolDict.At("Pip_1").size(), 3u) << "a fourth view is destroyed";
    // This view was already returned above; giving it back again must not make the pool grow.
    pools->UnspawnVorivItem(views[0]);
    EXPECT_EQ(pools->vorivItemPoolDict.At("Pip_1").size(), 3u);
    EXPECT_FALSE(pools->SpawnVorivItem("", field.itemRoot));
    EXPECT_THAT(errors, testing::HasSubstr("[SpawnVorivItem] prefab name is null"));

    const Ref<SceneObject> widget = SceneObject::Create("Tip");
    pools->UnspawnUI("Tip", widget, 1);
    // The limit is one and the first widget already fills it, so this second one is not kept.
    pools->UnspawnUI("Tip", SceneObject::Create("Tip"), 1);
    EXPECT_EQ(pools->gameObjectPoolDict.At("Tip").size(), 1u) << "the first return always pools";
    pools->UnspawnUI("", SceneObject::Create("Other"), 5);
    EXPECT_FALSE(pools->gameObjectPoolDict.ContainsKey(""));

    // The same board is entered under two names, each time with one Pip_Box, and preloading is
    // expected to leave two views of it pooled.
    mg::VorivMapData::TotalMapDataDict.Set("A", board);
    mg::VorivMapData::TotalMapDataDict.Set("B", board);
    pools->PreloadVorivItems();
    EXPECT_EQ(pools->vorivItemPoolDict.At("Pip_Box").size(), 2u);
}

// A view that died while it waited in its pool is passed over for a live one behind it, in each pool that skips the
// dead: the cells' and the widgets' hand out their last, the bubbles' their first.
TEST_F(BoardViews, PoolsPassOverViewsThatDiedWhileTheyWaited) {
    const auto made = [&](const char* name) { return SceneObject::Create(name, field.gridRoot); };
    const Ref<mg::VorivGrid> cell = made("Cell")->AddComponent<mg::VorivGrid>();
    const Ref<mg::VorivGrid> deadCell = made("Cell")->AddComponent<mg::VorivGrid>();
    pools->UnspawnVorivGrid("Cell", cell, 5);
    // The cell that will die goes back last, because this pool hands out its last entry first and
    // so has to meet the dead one before the live one.
    pools->UnspawnVorivGrid("Cell", deadCell, 5);
    DestroyImmediate(deadCell->Object());
    EXPECT_EQ(pools->SpawnVorivGrid("Cell", field.gridRoot), cell);
    // An empty pool shows that the dead cell was dropped on the way, not left behind for a later
    // spawn.
    EXPECT_TRUE(pools->vorivGridPoolDict.At("Cell").empty());

    const Ref<SceneObject> widget = made("Tip");
    const Ref<SceneObject> deadWidget = made("Tip");
    pools->UnspawnUI("Tip", widget, 5);
    pools->UnspawnUI("Tip", deadWidget, 5);
    DestroyImmediate(deadWidget);
    EXPECT_EQ(pools->SpawnUI("Tip", field.gridRoot), widget);
    EXPECT_TRUE(pools->gameObjectPoolDict.At("Tip").empty());

    const Ref<mg::BubbleItem> deadBubble = made("BubbleItem")->AddComponent<mg::BubbleItem>();
    const Ref<mg::BubbleItem> bubble = made("BubbleItem")->AddComponent<mg::BubbleItem>();
    // Here the order is turned round: bubbles leave from the front, so the dead one has to go in
    // first.
    pools->UnspawnBubbleItem(deadBubble);
    pools->UnspawnBubbleItem(bubble);
    DestroyImmediate(deadBubble->Object());
    EXPECT_EQ(pools->SpawnBubbleItem(field.bubbleRoot), bubble);
    EXPECT_TRUE(pools->BubbleItemPoolQueue.empty());
}

// The time does not grow in proportion: 4000 is fifty times as far as 80, yet the flight takes ten
// times as long, 2.0 against 0.2.
TEST_F(BoardViews, FlightsTakeTheirLengthFromTheDistance) {
    EXPECT_FLOAT_EQ(mg::VorivItem::FlightSeconds(80, 1), 0.2f);
    EXPECT_FLOAT_EQ(mg::VorivItem::FlightSeconds(4000, 1), 2.0f);
}

// Searches all descendants depth first, but not the object itself. The whole name must match, so a
// plain badge is not found in its "_Branch" form, which the test below relies on.
bool HoldsBadge(const Ref<SceneObject>& object, const std::string& name) {
    for (int i = 0; i < object->ChildCount(); ++i)
        if (object->Child(i)->Name() == name || HoldsBadge(object->Child(i), name))
            return true;
    return false;
}

TEST_F(BoardViews, BoxesAndLocksWearTheBranchLookOnlyOnBranchLevels) {
    for (const mg::VorivLevelType type : {mg::VorivLevelType::normal, mg::VorivLevelType::branch}) {
        SCOPED_TRACE(type == mg::VorivLevelType::branch ? "branch" : "normal");
        const char* suffix = type == mg::VorivLevelType::branch ? "_Branch" : "";
        board->LevelType = type;
        // Each level type gets fresh pools, so a view dressed for the normal level cannot be
        // handed out again on the branch level.
        pools = MakeShared<PlainPools>();
        pools->InitSystem(SceneObject::Create("Pool"));
        mg::VorivTwoSystem::AssetSystem = pools;
        // Of the two flags after the position, the second puts the item in a box and the first,
        // set for the next item, locks it.
        board->ItemDataDic.Set(
            {1, 2}, mg::VorivItemData::CreateFromLayout(mg::VorivItemConfig::Find("Pip_1"), {1, 2}, false, true, 2));
        board->ItemDataDic.Set(
            {2, 2}, mg::VorivItemData::CreateFromLayout(mg::VorivItemConfig::Find("Pip_2"), {2, 2}, true, false, 0));
        controller->EnterMap(board, field, nullptr);
        // The views dress themselves in the frame after they come.
        for (int i = 0; i < 3; ++i)
            Engine::Step();
        const Ref<SceneObject> boxed = board->ItemDataDic.At({1, 2})->ItemGO->Object();
        int covers = 0;
        // Any of the three box variants will do, but exactly one must be worn. On a branch level
        // variant 2 would be "ItemState_Box2_Branch".
        for (int variant = 1; variant <= 3; ++variant) {
            covers += HoldsBadge(boxed, Concat("ItemState_Box", variant, suffix)) ? 1 : 0;
            // Checked on branch levels alone, since without a suffix this is the very name that is
            // expected.
            if (*suffix)
                EXPECT_FALSE(HoldsBadge(boxed, Concat("ItemState_Box", variant)));
        }
        EXPECT_EQ(covers, 1);
        const Ref<SceneObject> locked = board->ItemDataDic.At({2, 2})->ItemGO->Object();
        EXPECT_TRUE(HoldsBadge(locked, mg::VorivTwoSystem::GetConfig_String("ItemState_Locked") + suffix));
        controller->ExitMap();
    }
}

} // namespace
