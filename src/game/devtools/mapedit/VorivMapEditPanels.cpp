/*
 * Puts the map editor on screen: three sheets and a grid cell that all work on the one shared
 * VorivMapEditSystem. The board panel reaches them through kBoardMapEditor, which Install hands
 * over. Creating a map or editing the played one fills the model first and then shows the edit
 * panel, which draws what the model holds. A tap on a cell opens the cell editor on that cell's
 * record. Saving there changes the model and redraws the grid, while the layout file is written
 * only by the edit panel's Save or by the board's.
 */
#include "game/devtools/mapedit/VorivMapEditPanels.h"

#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/TextInput.h"
#include "engine/widgets/Toggle.h"
#include "game/minigame/engine/VorivTwoSystem.h"
#include "game/minigame/host/AssetSystem.h"
#include "game/minigame/host/panels/UIPanel_VorivTwo.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/text/Toast.h"
#include "game/ui/widgets/DevWidgets.h"

using namespace MiniGame::VorivTwo;

REGISTER_PANEL(VorivMapEditPanels::kCreate, UIPanel_VorivTwo_Create);
REGISTER_PANEL(VorivMapEditPanels::kEdit, UIPanel_VorivTwo_Edit);
REGISTER_PANEL(VorivMapEditPanels::kItemInfo, UIPanel_VorivTwo_ItemInfo);
REGISTER_TEMPLATE(VorivMapEditGrid::kTemplate, VorivMapEditGrid::Build);

namespace {

constexpr float kCell = 84;
// The lock and box marks sit 2 in from the two upper corners and take 2 * (26 + 2) = 56 of the
// cell's 84, so both can show without touching.
constexpr float kMark = 26;
constexpr float kSheetWidth = 900;

void HideSelf(Ref<Oxa::UI::UIBase> panel) {
    UIManager::Instance()->HideUI(panel);
}

// A canvas panel's dimming mask and sheet, which its show and hide slide; the title is fixed English.
UiNode EditorSheet(const UiNode& root, const std::string& title, UiHandler<> close) {
    root.Mask({}, "MaskGroup", "MaskBtn");
    const UiNode body = root.Sheet("MainGroup", "", close, kSheetWidth);
    body.Heading("", "Title").Get<Label>()->SetText(title);
    return body;
}

// The work behind the board panel's editor buttons.
class BoardMapEditor final : public UIPanel_VorivTwo::MapEditor {
public:
    void Create() const override { VorivMapEditPanels::Open(VorivMapEditPanels::kCreate); }
    // Goes by the editor's own LevelName, so it reads the level last created or taken up for
    // editing, whichever map the board is showing.
    Shared<MiniGame::VorivTwo::VorivMapData> Load() const override { return VorivMapEditSystem::Instance().LoadMap(); }
    void Save(const Shared<MiniGame::VorivTwo::VorivMapData>& map) const override {
        VorivMapEditPanels::TellSaved(VorivMapEditSystem::SaveCurrentMap(map), map->LevelName);
    }
    void Edit(const Shared<MiniGame::VorivTwo::VorivMapData>& map) const override {
        // Must come before Open: the edit panel lays its grid out from the model as it is being
        // shown.
        VorivMapEditSystem::Instance().EditCurrentMap(map);
        VorivMapEditPanels::Open(VorivMapEditPanels::kEdit);
    }
};

// SetMapEditor is given this object's address, so it lives at namespace scope and not inside
// Install.
const BoardMapEditor kBoardMapEditor;

} // namespace

void VorivMapEditPanels::Install() {
    UIPanel_VorivTwo::SetMapEditor(&kBoardMapEditor);
}

// Passes plain panel data with no cell in it. The cell editor is therefore not opened through here
// but with UIPanelData_VorivTwo_ItemInfo, which carries the record to edit.
void VorivMapEditPanels::Open(const std::string& key) {
    UIManager::Instance()->ShowUI(MakeShared<UIPanelDataBase>(key, UIShowLayer::Vgui_PopUp, "default"));
}

void VorivMapEditPanels::TellSaved(const std::string& layout, const std::string& levelName) {
    if (layout.empty())
        return DevRedTip("The map could not be written");
    // FileOf can be dereferenced because a non-empty layout means that the save already found a
    // file for this name. Both arguments must therefore belong to the same level.
    Toast::ShowTip("Written: " + VorivMapEditSystem::Instance().FileOf(levelName)->string(), InfoTextColorID::Green,
                   TextTypeID::Text);
}

// ---- the cell

void VorivMapEditGrid::Build(Ref<SceneObject> root) {
    MakePanelRoot(root);
    const Ref<VorivMapEditGrid> cell = root->AddComponent<VorivMapEditGrid>();
    const UiNode box = UiNode(root, cell).Box("Cell", kCell, kCell);
    cell->button = box.OnClick([cell] { cell->OnClickGrid(); });
    cell->cellImage = box.Well("Ground").Size(kCell, kCell).Get<Image>();
    // 84 - 16 = 68, the same size that RefreshPrefab asks of ShowIcon; change the two together.
    cell->itemRoot = box.Box("ItemRoot", kCell - 16, kCell - 16);
    cell->txt_grid = box.Label("Place").FontSize(18).Anchor(Side::Bottom, 0, 2).Get<Label>();
    cell->lockIcon = box.Image("Lock", Picture("Icon_Lock"), kMark).Anchor(Side::TopLeft, 2, 2).Hidden();
    cell->InBox = box.Image("InBox", Picture("Icon_Chest"), kMark).Anchor(Side::TopRight, 2, 2).Hidden();
}

void VorivMapEditGrid::OnClickGrid() {
    if (clickGridCB)
        clickGridCB();
}

// Binds the cell to a record. The callback, tint, marks and place are set on each call, but the
// icon is rebuilt only when the item's name differs from the one shown.
void VorivMapEditGrid::RefreshPrefab(const Shared<VorivMapEditGridData>& data, Action<> callback) {
    clickGridCB = std::move(callback);
    gridData = data;
    // The first match wins: off the board is black, then boxed 0.5, then locked 0.7, then plain
    // white. A cell that is both boxed and locked gets 0.5, and its two marks tell the rest.
    const float grey = !data->active ? 0.f : data->inBox ? 0.5f : data->locked ? 0.7f : 1.f;
    cellImage->SetColor(Color(grey, grey, grey, 1));
    lockIcon->SetActive(data->locked);
    InBox->SetActive(data->inBox);
    txt_grid->SetText(Format("({0},{1})", data->gridID.x, data->gridID.y));
    if (data->prefabName.empty()) {
        if (m_item)
            DestroyImmediate(m_item);
        // Forgotten along with the icon, so that the comparison below cannot match the name of an
        // icon that was removed.
        m_itemName.clear();
        return;
    }
    // The icon is tested as well as the name, so one that is not there is asked for again even
    // when the name is unchanged.
    if (m_item && m_itemName == data->prefabName)
        return;
    if (m_item)
        DestroyImmediate(m_item);
    m_item = AssetSystem::ShowIcon(data->prefabName, itemRoot, kCell - 16);
    m_itemName = data->prefabName;
}

// ---- the create panel

void UIPanel_VorivTwo_Create::Build(PanelBuilder<UIPanel_VorivTwo_Create>& ui) {
    const UiNode body = EditorSheet(ui, "New garden map", &UIPanel_VorivTwo_Create::ClickClose);
    ui->btn_Close = ui.Find("Close").Object();
    DevCaption(body, "Level name");
    ui->inputField_LevelName = body.TextInput("inputField_LevelName", "", 600).Get<TextInput>();
    DevCaption(body, "Level type");
    const UiNode types = body.Row("dropdown_LevelType").Gap(12);
    const auto self = ui.Panel();
    // A button's index is its place in both kLevelTypes and dropdown_LevelType; ChooseType and
    // ClickCreate rely on the two lists having the same order.
    for (int i = 0; i < Lists::Count(kLevelTypes); ++i)
        ui->dropdown_LevelType.push_back(DevButton(types, "Type_" + kLevelTypes[i], kLevelTypes[i], [self, i] {
                                             if (self)
                                                 self->ChooseType(i);
                                         }).Object());
    DevCaption(body, "Columns and rows");
    const UiNode size = body.Row("Size").Gap(12);
    ui->inputField_X = size.TextInput("inputField_X", "", 160).Get<TextInput>();
    ui->inputField_Y = size.TextInput("inputField_Y", "", 160).Get<TextInput>();
    ui->btn_Create = DevButton(body, "btn_Create", "Create", &UIPanel_VorivTwo_Create::ClickCreate).Object();
    // Has to follow the loop, since ChooseType tints the buttons made there. It makes the
    // highlighted button agree with chosenType from the start.
    ui->ChooseType(0);
}

// Keeps a single choice by repainting each button. The index must be a valid place in kLevelTypes,
// because ClickCreate looks it up with at(), which throws outside the list.
void UIPanel_VorivTwo_Create::ChooseType(int index) {
    chosenType = index;
    for (int i = 0; i < Lists::Count(dropdown_LevelType); ++i)
        dropdown_LevelType[i]->GetComponent<Widget>()->SetColor(i == index ? Theme::kGood : Color::White());
}

void UIPanel_VorivTwo_Create::ClickClose() {
    HideSelf(this);
}

void UIPanel_VorivTwo_Create::ClickCreate() {
    // Outer blanks are dropped before the name is checked: " garden_1 " is taken as "garden_1",
    // while "garden 1" is refused for its inner space.
    const std::string name = Text::Trim(inputField_LevelName->GetText());
    const std::optional<int> x = Parse::Int(Text::Trim(inputField_X->GetText()));
    const std::optional<int> y = Parse::Int(Text::Trim(inputField_Y->GetText()));
    // Leaves the sheet open without a tip when a size does not parse. The dereferences below
    // depend on this test.
    if (!x || !y)
        return;
    // The name becomes a file name, and the size as many cells as it says.
    if (!VorivMapEditSystem::IsPlainLevelName(name))
        return DevRedTip("A level name takes letters, digits, _ and - only");
    // With a largest side of 20 a map has at most 400 cells; a side of 0 or 21 gets the tip.
    if (*x < 1 || *y < 1 || *x > VorivMapEditSystem::kLargestSide || *y > VorivMapEditSystem::kLargestSide)
        return DevRedTip(Format("Columns and rows go from 1 to {0}", VorivMapEditSystem::kLargestSide));
    // Clears the cells of the map edited before, so it waits until all checks have passed; refused
    // input leaves the model untouched.
    VorivMapEditSystem::Instance().CreateMap(name, kLevelTypes.at(chosenType), {*x, *y});
    HideSelf(this);
    VorivMapEditPanels::Open(VorivMapEditPanels::kEdit);
}

// ---- the edit panel

void UIPanel_VorivTwo_Edit::Build(PanelBuilder<UIPanel_VorivTwo_Edit>& ui) {
    const UiNode body = EditorSheet(ui, "Garden map", &UIPanel_VorivTwo_Edit::ClickClose);
    ui->btn_close = ui.Find("Close").Object();
    // One column is only a starting value; RefreshGrid sets the real count from the map.
    ui->gridLayout = body.ScrollColumn("Scroll", 560).Grid("gridLayout", 1).Gap(4);
    ui->btn_save = DevButton(body, "btn_save", "Save", &UIPanel_VorivTwo_Edit::ClickSave).Object();
}

void UIPanel_VorivTwo_Edit::ClickClose() {
    HideSelf(this);
}

void UIPanel_VorivTwo_Edit::ClickSave() {
    VorivMapEditPanels::TellSaved(VorivMapEditSystem::Instance().SaveEditMap(),
                                  VorivMapEditSystem::Instance().LevelName);
}

Routine UIPanel_VorivTwo_Edit::OnShowUI() {
    // Runs before the base class's show routine, so the sheet comes in with the current map
    // already laid out.
    RefreshGrid();
    co_await VguiPanelBase::OnShowUI();
}

// Throws all cells away and builds them anew from the model. The cell editor calls it too, after
// each save.
void UIPanel_VorivTwo_Edit::RefreshGrid() {
    // A local copy of the list, so the loop does not lean on the grid's own children while they
    // are being removed.
    const std::vector<Ref<SceneObject>> children = gridLayout->Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child)
        VorivTwoSystem::AssetSystem->DestoryGameObject((*child)->Name(), *child);
    editGridDic.Clear();
    VorivMapEditSystem& editor = VorivMapEditSystem::Instance();
    // A map of width 0 still gives the layout one column, and the loops below then spawn nothing.
    gridLayout->GetComponent<Widget>()->flow.columns = std::max(1, editor.GridXY.x);
    for (int y = 1; y <= editor.GridXY.y; ++y) {
        // Columns run inside rows so that the order of spawning matches the layout's: with 3
        // columns, cell (1,2) is the fourth child and starts the second row.
        for (int x = 1; x <= editor.GridXY.x; ++x) {
            const VorivGridPos pos{x, y};
            const Ref<SceneObject> made = VorivTwoSystem::AssetSystem->SpawnUI(VorivMapEditGrid::kTemplate, gridLayout);
            const Ref<VorivMapEditGrid> cell = made->GetComponent<VorivMapEditGrid>();
            const Shared<VorivMapEditGridData>* edited = editor.GridDataDict.Find(pos);
            // An unedited cell is shown as a fresh one, and joins the map only once it is saved.
            const Shared<VorivMapEditGridData> data =
                edited ? *edited : MakeShared<VorivMapEditGridData>(VorivMapEditGridData{.gridID = pos});
            // The callback holds the record itself. For an edited cell that is the model's own
            // object, so the cell editor writes straight into the model.
            cell->RefreshPrefab(
                data, [data] { UIManager::Instance()->ShowUI(MakeShared<UIPanelData_VorivTwo_ItemInfo>(data)); });
            editGridDic.Set(pos, cell);
        }
    }
}

// ---- the cell editor

void UIPanel_VorivTwo_ItemInfo::Build(PanelBuilder<UIPanel_VorivTwo_ItemInfo>& ui) {
    const UiNode body = EditorSheet(ui, "Cell", &UIPanel_VorivTwo_ItemInfo::ClickClose);
    ui->txt_gridInfo = body.Label("txt_gridInfo").FontSize(34).Get<Label>();
    const UiNode marks = body.Row("Marks").Gap(36);
    const auto toggle = [&](const std::string& name, const std::string& caption) {
        const UiNode column = marks.Column(name + "Column").Gap(6);
        const Ref<Toggle> on = column.Toggle(name).Get<Toggle>();
        column.Label("Caption", caption);
        return on;
    };
    ui->tog_Active = toggle("tog_Active", "On the board");
    ui->tog_InBox = toggle("tog_InBox", "In a box");
    ui->tog_Lock = toggle("tog_Lock", "Locked");
    DevCaption(body, "Item, and the limit that opens its box");
    const UiNode fields = body.Row("Fields").Gap(16);
    // Despite its name this field holds the item: OnShowUI fills it from prefabName and ClickSave
    // writes it back there.
    ui->input_LevelName = fields.TextInput("input_LevelName", "", 480).Get<TextInput>();
    ui->input_Limit = fields.TextInput("input_Limit", "", 160).Get<TextInput>();
    ui->btn_Save = DevButton(body, "btn_Save", "Save", &UIPanel_VorivTwo_ItemInfo::ClickSave).Object();
}

void UIPanel_VorivTwo_ItemInfo::ClickClose() {
    HideSelf(this);
}

Routine UIPanel_VorivTwo_ItemInfo::OnShowUI() {
    // Shown with any other panel data, the panel keeps the record it had. With none at all, the
    // fields are not filled and ClickSave does nothing.
    if (const auto record = UIPanelData.As<UIPanelData_VorivTwo_ItemInfo>())
        gridData = record->gridData;
    if (gridData) {
        txt_gridInfo->SetText(Format("({0},{1})", gridData->gridID.x, gridData->gridID.y));
        tog_Active->SetOn(gridData->active);
        input_LevelName->SetText(gridData->prefabName);
        tog_InBox->SetOn(gridData->inBox);
        tog_Lock->SetOn(gridData->locked);
        input_Limit->SetText(ToText(gridData->openBoxLimit));
    }
    co_await VguiPanelBase::OnShowUI();
}

void UIPanel_VorivTwo_ItemInfo::ClickSave() {
    if (!gridData)
        return;
    // The limit is read first: a cell saved with one that is no number keeps everything as it was.
    const std::optional<int> limit = Parse::Int(Text::Trim(input_Limit->GetText()));
    if (!limit)
        return DevRedTip("The box limit must be a whole number");
    gridData->active = tog_Active->IsOn();
    // Blank text means no item. LayoutText then leaves out the lock, box and limit, even if they
    // are set here.
    gridData->prefabName = Text::Trim(input_LevelName->GetText());
    gridData->inBox = tog_InBox->IsOn();
    gridData->locked = tog_Lock->IsOn();
    gridData->openBoxLimit = *limit;
    // A cell not edited before is known only to this panel and its tap callback until this line
    // adds it to the model. For an edited one it sets the same record again.
    VorivMapEditSystem::Instance().GridDataDict.Set(gridData->gridID, gridData);
    HideSelf(this);
    // Redraws only if the edit panel can be found. The redraw also replaces the cell whose tap
    // opened this sheet, but the record lives on because it is shared.
    if (Ref<UIPanel_VorivTwo_Edit> edit; UIManager::Instance()->TryGetUI(VorivMapEditPanels::kEdit, edit))
        edit->RefreshGrid();
}
