#pragma once

#include "game/devtools/mapedit/VorivMapEditSystem.h"
#include "game/ui/framework/UIEnums.h"
#include "game/ui/framework/UIPanelDataBase.h"
#include "game/ui/framework/VguiPanelBase.h"

class Image;
class Label;
class TextInput;
class Toggle;

// The panels of the merge garden's map editor, which the board panel's edit root opens in developer mode.
namespace VorivMapEditPanels {
constexpr const char* kCreate = "Vgui/UIPanel_VorivTwo_Create";
constexpr const char* kEdit = "Vgui/UIPanel_VorivTwo_Edit";
constexpr const char* kItemInfo = "Vgui/UIPanel_VorivTwo_ItemInfo";

// Opens one of the editor's panels on the canvas's popup layer.
void Open(const std::string& key);
// Tells where a saved map was written, or that it was not.
void TellSaved(const std::string& layout, const std::string& levelName);
// Registers the editor behind the board panel's edit root.
void Install();
} // namespace VorivMapEditPanels

// Opens the cell editor on one cell.
struct UIPanelData_VorivTwo_ItemInfo : UIPanelDataBase {
    explicit UIPanelData_VorivTwo_ItemInfo(Shared<MiniGame::VorivTwo::VorivMapEditGridData> data)
        : UIPanelDataBase(VorivMapEditPanels::kItemInfo, UIShowLayer::Vgui_PopUp, "default"),
          gridData(std::move(data)) {}

    Shared<MiniGame::VorivTwo::VorivMapEditGridData> gridData;
};

// One cell of the edit panel: greyed by its state, its marks, its place and the item on it; a tap edits it.
class VorivMapEditGrid : public Component {
public:
    static constexpr const char* kTemplate = "VorivTwoUI_EditGrid";

    // Binds the cell's button to `OnClickGrid`.
    static void Build(Ref<SceneObject> root);
    void RefreshPrefab(const Shared<MiniGame::VorivTwo::VorivMapEditGridData>& data, Action<> clickGridCB);
    void OnClickGrid();

    Ref<SceneObject> itemRoot, lockIcon, InBox, button;
    Ref<Image> cellImage;
    Ref<Label> txt_grid;
    Shared<MiniGame::VorivTwo::VorivMapEditGridData> gridData;
    Action<> clickGridCB;

private:
    Ref<SceneObject> m_item;
    std::string m_itemName;
};

// Starts a new map: its level name, type and size.
class UIPanel_VorivTwo_Create : public VguiPanelBase {
public:
    static void Build(PanelBuilder<UIPanel_VorivTwo_Create>& ui);
    void ClickCreate();
    void ClickClose();
    void ChooseType(int index);

    static inline const std::vector<std::string> kLevelTypes = {"normal", "branch", "quickly_voriv"};

    Ref<TextInput> inputField_LevelName, inputField_X, inputField_Y;
    std::vector<Ref<SceneObject>> dropdown_LevelType;
    Ref<SceneObject> btn_Create, btn_Close;
    int chosenType = 0;
};

// The edited map's cells, row by row.
class UIPanel_VorivTwo_Edit : public VguiPanelBase {
public:
    static void Build(PanelBuilder<UIPanel_VorivTwo_Edit>& ui);
    Routine OnShowUI() override;
    void RefreshGrid();
    void ClickClose();
    // Writes the edited map's layout file.
    void ClickSave();

    Ref<SceneObject> gridLayout, btn_close, btn_save;
    OrderedMap<MiniGame::VorivTwo::VorivGridPos, Ref<VorivMapEditGrid>> editGridDic;
};

// Edits one cell: whether it is on the board, its item, its box and lock, and the box's opening limit.
class UIPanel_VorivTwo_ItemInfo : public VguiPanelBase {
public:
    static void Build(PanelBuilder<UIPanel_VorivTwo_ItemInfo>& ui);
    Routine OnShowUI() override;
    void ClickSave();
    void ClickClose();

    Ref<Label> txt_gridInfo;
    Ref<Toggle> tog_Active, tog_InBox, tog_Lock;
    Ref<TextInput> input_LevelName, input_Limit;
    Ref<SceneObject> btn_Save;
    Shared<MiniGame::VorivTwo::VorivMapEditGridData> gridData;
};
