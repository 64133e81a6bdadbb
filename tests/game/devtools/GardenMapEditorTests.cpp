/*
 * Drives the map editor of the garden board from both ends: by scripted presses and typing in its
 * panels, and by direct calls to the editing system. A map starts with a name, a type and a size,
 * collects saved cells in the editor's dictionary, is written to a layout file, and is read back
 * as the map data that the board enters. The tests follow that path and check that refused input
 * changes nothing on the way. The last one measures where the editor's buttons stand.
 */
#include "base/Files.h"
#include "engine/app/Application.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Widget.h"
#include "game/devtools/mapedit/VorivMapEditPanels.h"
#include "game/devtools/mapedit/VorivMapEditSystem.h"
#include "game/events/live/ZoEventManager.h"
#include "game/minigame/engine/VorivMapData.h"
#include "game/minigame/host/VorivTwoActivity.h"
#include "game/minigame/host/panels/UIPanel_VorivTwo.h"
#include "game/ui/framework/UIManager.h"
#include "support/GameFixture.h"

namespace {

namespace mg = MiniGame::VorivTwo;

// The editor on the garden's board, as a developer uses it: the board's edit root, the create panel, the cells and the
// cell editor.
class GardenMapEditor : public GameTest {
protected:
    // The members declared below are initialized before this body runs, so the garden is already
    // at hand here. Developer mode goes on first, and the waits let each stage finish before the
    // next one builds on it.
    GardenMapEditor() {
        Application::SetDeveloperMode(true);
        Play("skip-tutorial\n wait 1");
        ZoEventManager::LevelHomeTumlinsPower = 30;
        garden->InitActivity(false);
        Play("wait 1");
    }
    // The mode is set on the application and not on the fixture, so it has to be taken back for
    // the tests that follow.
    ~GardenMapEditor() override { Application::SetDeveloperMode(false); }

    // The map data must exist by now, which the constructor's InitActivity sees to.
    void OpenBoard() {
        UIManager::Instance()->ShowUI(
            MakeShared<UIPanelData_VorivTwo>(garden->activityPart1->MapData, UIShowLayer::Vgui_Normal));
        Play("wait 2");
    }
    // Looks the panel up on each call instead of keeping it, because a test closes the panel or
    // wants the cells as they are after a redraw.
    static Ref<UIPanel_VorivTwo_Edit> EditPanel() {
        Ref<UIPanel_VorivTwo_Edit> edit;
        UIManager::Instance()->TryGetUI(VorivMapEditPanels::kEdit, edit);
        return edit;
    }
    // Follows the order of the layout's children, not the order of the dictionary, so the result
    // shows how the cells are really laid out.
    static std::vector<std::string> CellPlaces(const Ref<UIPanel_VorivTwo_Edit>& edit) {
        std::vector<std::string> places;
        for (const Ref<SceneObject>& child : edit->gridLayout->Children())
            places.push_back(child->GetComponent<VorivMapEditGrid>()->txt_grid->GetText());
        return places;
    }

    const Ref<VorivTwoActivity> garden = VorivTwoActivity::Instance();
    // A reference to the shared instance: what the panels write is visible here at once, and a map
    // set up here is the one that the board's buttons work on.
    mg::VorivMapEditSystem& editor = mg::VorivMapEditSystem::Instance();
};

TEST_F(GardenMapEditor, ANewMapIsLaidOutRowByRowAndItsCellsAreEditedOneByOne) {
    OpenBoard();
    // The column box gets a letter, so Create must refuse although name and type are filled in.
    Play(R"(press EditorNew
            wait 1
            press inputField_LevelName
            type Garden_Test
            press Type_branch
            press inputField_X
            type x
            press btn_Create
            wait 1)");
    EXPECT_TRUE(UIManager::Instance()->ContainesUI(VorivMapEditPanels::kCreate));
    // Columns that are no number stop the action, and the panel stays.
    Play(R"(press inputField_X
            key backspace
            type 3
            press inputField_Y
            type 2
            press btn_Create
            wait 1)");
    // The name and type typed before the refusal are still in the panel, since only the two sizes
    // were typed again.
    const Ref<UIPanel_VorivTwo_Edit> edit = EditPanel();
    ASSERT_TRUE(edit);
    EXPECT_EQ(editor.LevelName, "Garden_Test");
    EXPECT_EQ(editor.LevelType, "branch");
    // The column runs fastest: three cells of row 1, then three of row 2.
    EXPECT_THAT(CellPlaces(edit), testing::ElementsAre("(1,1)", "(2,1)", "(3,1)", "(1,2)", "(2,2)", "(3,2)"));
    // An unedited cell shows white, without marks or item, and is not in the map until it is saved.
    const Ref<VorivMapEditGrid> fresh = edit->editGridDic.Get({2, 1});
    EXPECT_EQ(fresh->cellImage->GetColor(), Color::White());
    EXPECT_FALSE(fresh->lockIcon->IsActiveSelf());
    EXPECT_TRUE(fresh->itemRoot->Children().empty());
    EXPECT_EQ(editor.GridDataDict.Count(), 0);

    // A limit that is no number changes nothing and keeps the cell editor open.
    edit->editGridDic.Get({2, 1})->OnClickGrid();
    // Both toggles and the name are changed before the bad limit, so a save that wrote field by
    // field would leave traces in the cell.
    Play(R"(wait 1
            press tog_Active
            press tog_InBox
            press input_LevelName
            type Bloom_2
            press input_Limit
            key backspace
            type many
            press btn_Save
            wait 1)");
    EXPECT_TRUE(UIManager::Instance()->ContainesUI(VorivMapEditPanels::kItemInfo));
    EXPECT_EQ(editor.GridDataDict.Count(), 0);
    // The cell still holds its starting values: the refused save took over neither the toggle nor
    // the name.
    EXPECT_TRUE(fresh->gridData->active);
    EXPECT_EQ(fresh->gridData->prefabName, "");
    // Four backspaces take away the four letters of "many". The toggles and the name are not
    // entered again; the second save picks them up from the open cell editor.
    Play(R"(press input_Limit
            key backspace
            key backspace
            key backspace
            key backspace
            type 4
            press btn_Save
            wait 1)");
    // Only now does the cell enter the dictionary, under its column and row.
    ASSERT_TRUE(editor.GridDataDict.ContainsKey({2, 1}));
    const mg::VorivMapEditGridData& saved = *editor.GridDataDict.Get({2, 1});
    EXPECT_FALSE(saved.active);
    EXPECT_TRUE(saved.inBox);
    EXPECT_EQ(saved.prefabName, "Bloom_2");
    EXPECT_EQ(saved.openBoxLimit, 4);
    // The redrawn cell is black: inactive wins over the box.
    const Ref<VorivMapEditGrid> redrawn = EditPanel()->editGridDic.Get({2, 1});
    EXPECT_EQ(redrawn->cellImage->GetColor(), Color(0, 0, 0, 1));
    EXPECT_TRUE(redrawn->InBox->IsActiveSelf());
    EXPECT_FALSE(redrawn->itemRoot->Children().empty());

    // The edit panel's save writes the layout file, and the board's Load enters it: a 3 x 2 board without (2,1).
    Play("press btn_save\n wait 1");
    EXPECT_TRUE(Files::Exists(Application::DataFolder() / "TestConfigs" / "VorivTwo" / "Garden_Test.json"));
    EditPanel()->ClickClose();
    Play("wait 1\n press EditorLoad\n wait 1");
    Ref<UIPanel_VorivTwo> board;
    ASSERT_TRUE(UIManager::Instance()->TryGetUI("Vgui/UIPanel_VorivTwo", board));
    EXPECT_EQ(board->Controller()->MapData->LevelName, "Garden_Test");
    // Six cells less the inactive one. The five cells that were not edited do count, so leaving a
    // cell untouched means that it is active.
    EXPECT_EQ(board->Controller()->MapData->GridDataDic.Count(), 5);
}

TEST_F(GardenMapEditor, TheCreatePanelTakesOnlyANameThatCanNameAFileAndASizeItCanLayOut) {
    OpenBoard();
    // The size is valid in each pass, so only the name can be the cause of the refusal: a step out
    // of the folder, a folder separator, or a blank.
    for (const char* name : {"../outside", "a/b", "Garden 1"}) {
        Play(Format(R"(press EditorNew
                       wait 1
                       press inputField_LevelName
                       type "{0}"
                       press inputField_X
                       type 3
                       press inputField_Y
                       type 2
                       press btn_Create
                       wait 1)",
                    std::string(name)));
        EXPECT_TRUE(UIManager::Instance()->ContainesUI(VorivMapEditPanels::kCreate)) << name;
        EXPECT_NE(editor.LevelName, name);
        // The refused panel stays open with its text, so everything is closed and the board opened
        // again to give the next name empty boxes.
        UIManager::Instance()->CloseAllUI(false, false);
        OpenBoard();
    }
    // Now the name is good, hyphen included, and the 500 columns are what must be refused.
    Play(R"(press EditorNew
            wait 1
            press inputField_LevelName
            type Garden-2
            press inputField_X
            type 500
            press inputField_Y
            type 2
            press btn_Create
            wait 1)");
    EXPECT_TRUE(UIManager::Instance()->ContainesUI(VorivMapEditPanels::kCreate));
    // Three backspaces clear "500"; the name and the two rows stay from the first try, so the map
    // becomes 4 by 2.
    Play(R"(press inputField_X
            key backspace
            key backspace
            key backspace
            type 4
            press btn_Create
            wait 1)");
    EXPECT_EQ(editor.LevelName, "Garden-2");
    EXPECT_EQ(editor.GridXY, (mg::VorivGridPos{4, 2}));
}

TEST_F(GardenMapEditor, AWrittenMapComesBackOntoTheBoardWithItsItems) {
    // Skips the panels and fills the dictionary directly. Only two of the six cells are set, one
    // locked with an item and one inactive, so the file must also account for cells that nobody
    // edited.
    editor.CreateMap("Garden_Test", "normal", {3, 2});
    // The cell's place is given twice, as the key and as gridID, and the two must agree.
    editor.GridDataDict.Set({1, 1}, MakeShared<mg::VorivMapEditGridData>(mg::VorivMapEditGridData{
                                        .gridID = {1, 1}, .prefabName = "Bloom_2", .locked = true}));
    editor.GridDataDict.Set(
        {3, 2}, MakeShared<mg::VorivMapEditGridData>(mg::VorivMapEditGridData{.gridID = {3, 2}, .active = false}));
    // Returns the text it wrote, or an empty string when it wrote nothing, as the refused name at
    // the end shows.
    const std::string layout = editor.SaveEditMap();
    ASSERT_FALSE(layout.empty());
    EXPECT_TRUE(Files::Exists(*editor.FileOf("Garden_Test")));

    const Shared<mg::VorivMapData> loaded = editor.LoadMap();
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->GridXCount, 3);
    // Three by two less the inactive (3,2).
    EXPECT_EQ(loaded->GridDataDic.Count(), 5);
    ASSERT_TRUE(loaded->ItemDataDic.ContainsKey({1, 1}));
    EXPECT_TRUE(loaded->ItemDataDic.Get({1, 1})->Locked);

    // Taken up again from that map, the layout is the same text; saving a played map leaves the edited one alone.
    editor.EditCurrentMap(loaded);
    // Equal text means that the round trip lost nothing the layout records: the item, its lock and
    // the gap at (3,2) are all still there.
    EXPECT_EQ(editor.LayoutText(), layout);
    // A map with another name and size is now being edited, so a SaveCurrentMap that went through
    // the editor's own state would give another text or change LevelName.
    editor.CreateMap("Garden_Other", "normal", {2, 2});
    EXPECT_EQ(mg::VorivMapEditSystem::SaveCurrentMap(loaded), layout);
    EXPECT_EQ(editor.LevelName, "Garden_Other");
    // Makes Garden_Test the edited map again, so that Load does not go to Garden_Other.
    editor.CreateMap("Garden_Test", "normal", {3, 2});

    // The board's Load button enters it; a name that would leave the folder writes nothing.
    OpenBoard();
    Play("press EditorLoad\n wait 1");
    const Ref<UIPanel_VorivTwo> board = [] {
        Ref<UIPanel_VorivTwo> found;
        UIManager::Instance()->TryGetUI("Vgui/UIPanel_VorivTwo", found);
        return found;
    }();
    ASSERT_TRUE(board);
    EXPECT_EQ(board->Controller()->MapData->LevelName, "Garden_Test");
    EXPECT_TRUE(board->Controller()->MapData->ItemDataDic.ContainsKey({1, 1}));
    // One cell is a valid size, so it is the name alone that stops the save; FileOf gives no path
    // for it either.
    editor.CreateMap("../outside", "normal", {1, 1});
    EXPECT_EQ(editor.SaveEditMap(), "");
    EXPECT_FALSE(editor.FileOf("../outside"));
}

// The editor's buttons stand whole on the screen, clear of the tasks, the board and the info bar at the right, whatever
// the tapped cell makes the info bar show (a producer, a locked cell, a seed for sale, an empty cell).
TEST_F(GardenMapEditor, TheEditorsButtonsStandOnTheScreenClearOfTheBoardAndTheInfoBar) {
    OpenBoard();
    Ref<UIPanel_VorivTwo> board;
    ASSERT_TRUE(UIManager::Instance()->TryGetUI("Vgui/UIPanel_VorivTwo", board));
    // The buttons' root is there only as part of the board, and it must be active, or the
    // rectangles below would describe buttons that nobody sees.
    const Ref<SceneObject> editRoot = board->Object()->Find("MainGroup/EditRoot");
    ASSERT_TRUE(editRoot && editRoot->IsActiveInHierarchy());
    const Rect screen{{}, Vec2(Screen::Width(), Screen::Height())};
    // A path that is not found gives an empty rectangle, which would overlap nothing and let the
    // test pass; the width check below turns that into a failure.
    const auto rectOf = [&board](const std::string& path) {
        const Ref<SceneObject> found = board->Object()->Find(path);
        return found ? found->GetComponent<Widget>()->ScreenRect() : Rect{};
    };
    for (const char* cell : {"4 5", "1 1", "3 8", "2 2", "6 9"}) {
        Play(std::string("mg-tap ") + cell + "\n wait 1");
        // Measured again after every tap, because the info bar changes with the cell.
        const std::vector<std::pair<std::string, Rect>> others{{"Side", rectOf("MainGroup/Side")},
                                                               {"Tasks", rectOf("MainGroup/Tasks")},
                                                               {"Board", rectOf("MainGroup/Board")}};
        for (const auto& [name, rect] : others)
            ASSERT_GT(rect.Width(), 0) << name;
        // A fixed count keeps the loop from passing on too few buttons, and asks whoever adds one
        // to look at the layout again.
        ASSERT_EQ(editRoot->Children().size(), 6u);
        for (const Ref<SceneObject>& button : editRoot->Children()) {
            const Rect drawn = button->GetComponent<Widget>()->ScreenRect();
            // Cutting a rectangle by the screen leaves it unchanged only if it lies wholly inside.
            EXPECT_EQ(drawn.Intersection(screen), drawn) << cell << ": " << button->Name();
            for (const auto& [name, rect] : others)
                EXPECT_FALSE(drawn.Overlaps(rect))
                    << cell << ": " << button->Name() << " over " << name << " (" << drawn.min.x << "," << drawn.min.y
                    << " " << drawn.max.x << "," << drawn.max.y << " and " << rect.min.x << "," << rect.min.y << " "
                    << rect.max.x << "," << rect.max.y << ")";
        }
    }
}

} // namespace
