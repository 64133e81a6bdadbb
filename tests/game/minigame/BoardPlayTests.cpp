/*
 * Plays a 5 × 5 board through scripted taps and drags and checks the outcome in the controller's
 * map data and in what the script's expect command reads. The fixture builds the roots and the
 * board by hand and then enters the map. The single test is one continuous game: each step starts
 * from the board and bag the former left, so steps cannot be reordered or taken out alone. The
 * waits give a dropped or flying item time to arrive before the check.
 */
#include "game/minigame/engine/AssetSystemCore.h"
#include "game/minigame/engine/StoreItem.h"
#include "game/minigame/engine/VorivController.h"
#include "game/minigame/engine/VorivItem.h"
#include "game/ui/framework/UIManager.h"
#include "support/GameFixture.h"

namespace {

namespace mg = MiniGame::VorivTwo;

// Two Hud_Round merge into Hud_Plus, their Default Output. Hud_Plus has no Can Voriv but needs Can
// Move, as the test drags it off the board.
constexpr const char* kPlayItems = R"({"Sheet": {
  "a": {"PrefabName": "Hud_Round", "Level": 1, "Key - Chain": "Hud", "Can Voriv": "x", "Can Move": "x",
        "Default Output": "Hud_Plus"},
  "b": {"PrefabName": "Hud_Plus", "Level": 2, "Key - Chain": "Hud", "Can Move": "x"}
}})";

// A board of the mini-game on the canvas, played with the pointer as a player would.
class BoardInPlay : public GameTest {
protected:
    BoardInPlay() {
        Play("skip-tutorial\n wait 1");
        if (mg::VorivItemConfig::TotalConfigDict.IsEmpty())
            mg::VorivItemConfig::LoadDefinition(kPlayItems);
        mg::VorivTwoSystem::AssetSystem = MakeShared<mg::AssetSystemCore>();
        const Ref<SceneObject> layer = UIManager::Instance()->vgui_PopUp_Tran;
        const Ref<SceneObject> panel = SceneObject::Create("TestBoard", layer);
        mg::VorivUIField field;
        field.gridRoot = SceneObject::Create("Grid", panel);
        field.itemRoot = SceneObject::Create("Items", panel);
        field.dragRoot = SceneObject::Create("Drag", panel);
        field.bubbleRoot = SceneObject::Create("Bubbles", panel);
        field.storeTrans = SceneObject::Create("Bag", panel);
        field.storeTrans->SetLocalPosition({0, -420, 0});
        controller = panel->AddComponent<mg::VorivController>();
        auto board = MakeShared<mg::VorivMapData>();
        board->LevelName = "Play";
        board->LevelType = mg::VorivLevelType::normal;
        board->GridXCount = 5;
        board->GridYCount = 5;
        for (int y = 1; y <= 5; ++y)
            for (int x = 1; x <= 5; ++x)
                board->GridDataDic.Set({x, y}, MakeShared<mg::VorivGridData>(mg::VorivGridData{{x, y}}));
        for (const mg::VorivGridPos pos : {mg::VorivGridPos{2, 2}, {4, 4}})
            board->ItemDataDic.Set(
                pos, mg::VorivItemData::CreateFromLayout(mg::VorivItemConfig::Find("Hud_Round"), pos, false, false, 0));
        // EnterMap takes the finished board and roots, so cells, items and field are filled in
        // before it. The wait lets the item views appear that the test taps.
        controller->EnterMap(board, field, nullptr);
        Play("wait 0.5");
    }

    Ref<mg::VorivController> controller;
};

TEST_F(BoardInPlay, APlayerSelectsMovesAndMergesWithThePointer) {
    const auto view = controller->MapData->ItemDataDic.At({2, 2})->ItemGO;
    ASSERT_TRUE(view);
    Play("mg-tap 2 2");
    ASSERT_TRUE(controller->SelectItemData);
    EXPECT_EQ(controller->SelectItemData->GridPos, (mg::VorivGridPos{2, 2}));
    Play("mg-drag 2 2 3 2\n wait 0.5");
    EXPECT_TRUE(controller->MapData->ItemDataDic.ContainsKey({3, 2}));
    EXPECT_FALSE(controller->MapData->ItemDataDic.ContainsKey({2, 2}));
    // The item moved to 3,2 is the target now, so the two merge and two records become one.
    Play("mg-drag 4 4 3 2\n wait 0.5\n expect /minigame/board/items/3,2/name Hud_Plus");
    EXPECT_EQ(controller->MapData->ItemDataDic.Count(), 1);
    // A finished drag puts the dragging position back to its default.
    EXPECT_EQ(mg::VorivItem::CurDraggingPos, mg::VorivGridPos{});

    // Dropped on the bag bar, the item leaves the board for the bag.
    Play("mg-to-bag 3 2\n wait 0.5\n expect /minigame/board/bag [\"Hud_Plus\"]");
    EXPECT_TRUE(controller->MapData->ItemDataDic.IsEmpty());

    // Its slot sends it back to the free cell nearest the top left, or carries it to a chosen cell.
    mg::StoreItem::RefreshBar(controller);
    Play("wait 0.2\n mg-tap-bag 1\n wait 1\n expect /minigame/board/items/1,1/name Hud_Plus");
    // The item has moved, not been copied: the bag is empty again.
    EXPECT_TRUE(controller->MapData->StorePackList.empty());
    Play("mg-to-bag 1 1\n wait 0.5");
    mg::StoreItem::RefreshBar(controller);
    Play("wait 0.2\n mg-drag-bag 1 3 3\n wait 1\n expect /minigame/board/items/3,3/name Hud_Plus");
}

} // namespace
