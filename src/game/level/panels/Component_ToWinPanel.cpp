/*
 * Shows the card that names the object and the amount needed to win the level, and keeps that card
 * out of the way of play. Its content is filled in at the first successful showing and then kept.
 * A press meant for the board closes the card only if it overlaps a tile, and the star button
 * toggles it. The star's arrow is hidden while the card is enabled.
 */
#include "game/level/panels/Component_ToWinPanel.h"

#include "game/goals/tips/BouncingArrow.h"
#include "game/goals/tips/TipIDs.h"
#include "game/hud/area/InLevel_UIEventHandler.h"
#include "game/hud/controller/CommonUISystem.h"
#include "game/hud/panel/UIPanel_MainPanel.h"
#include "game/level/LevelData.h"
#include "game/level/PlayLevel.h"
#include "game/level/input/CameraManager.h"
#include "game/level/input/InputManager.h"
#include "game/ui/text/GuiManager.h"
#include "game/ui/widgets/Component_Kivo_DrawnObjectIcon.h"
#include "game/ui/widgets/GameUi.h"
#include "game/world/board/Board.h"
#include "game/world/board/Cell.h"
#include "game/world/definitions/MatchObjectDefinition.h"
#include "game/world/objects/DrawnObject.h"

void Component_ToWinPanel::Build(PanelBuilder<Component_ToWinPanel>& ui) {
    const UiNode card = ui.FitContent().Card().Width(400).Gap(8).OnClick(&Component_ToWinPanel::Hide, false);
    card.Heading("SceneUI/ToLevelWin/Title");
    const UiNode goal = card.Row("Goal");
    ui->m_drawnIcon_winObject = GameUi::Icon(goal, "Icon", 170);
    ui->m_label_count = goal.Label("Count").FontSize(60);
    ui->m_label_objectName = card.Text("", "ObjectName");
}

// Returns at once after a first success. A failure leaves m_initialized false, so the next Show
// tries again.
bool Component_ToWinPanel::TryInit() {
    if (m_initialized)
        return true;
    const Shared<LevelData> level = PlayLevel::CurrentLevelData();
    if (!level || !level->HasWinCondition()) {
        GuiManager::ErrorMessage("To Win info panel trying to show, but this level has no win objective.");
        return false;
    }
    const Ref<DrawnObject> icon =
        DrawnObject::CreateIcon_ForKivo(level->LevelCompletion_PrefabName, m_drawnIcon_winObject, false, true);
    // A being is mirrored by a horizontal scale of -1. Any other object, or a missing icon, keeps
    // 1.
    m_drawnIcon_winObject->Object()->SetLocalScale({icon && icon->IsABeing() ? -1.f : 1.f, 1, 1});
    m_label_count->SetText(Concat("x", level->LevelCompletion_PrefabAmount));
    m_label_objectName->SetText(MatchObjectDefinition::GetDefinition(level->LevelCompletion_PrefabName)->Name());
    m_initialized = true;
    return true;
}

void Component_ToWinPanel::Show() {
    BouncingArrow::Disable(HelpArrowTypeID::LevelWinGoal);
    Object()->SetActive(true);
    // The card is already active at this point, so a failed fill has to hide it again or it would
    // stay up without its goal.
    if (!TryInit())
        Hide();
}

void Component_ToWinPanel::Hide() {
    Object()->SetActive(false);
}

bool Component_ToWinPanel::IsShowing() const {
    return Object()->IsActiveSelf();
}

Rect Component_ToWinPanel::Area() const {
    if (!IsShowing())
        return {};
    const auto card = GetComponent<Widget>();
    // The card sizes itself to its content, so the layout is brought up to date before its
    // rectangle is read.
    card->LayOutNow();
    return card->WorldRect();
}

bool Component_ToWinPanel::CoversTheBoard() const {
    // A tile reaches this far from its cell's middle on either side, and half as far up and down.
    constexpr float kHalfTileWidth = 0.6f;
    const Ref<Board> board = Board::Instance();
    const Ref<Camera> camera = CameraManager::Camera();
    // Without a board or a camera there is nothing to compare, which counts as not covering, and
    // the card stays.
    if (!IsShowing() || !board || !camera)
        return false;
    const auto card = GetComponent<Widget>();
    card->LayOutNow();
    // Taken in screen space to match the projected cell points, whereas Area returns a world
    // rectangle.
    const Rect area = card->ScreenRect();
    // For a cell at (2, 3) the points tested are the middle, (1.4, 3), (2.6, 3), (2, 2.7) and (2,
    // 3.3). One of them inside the card is enough.
    const Vec3 across(kHalfTileWidth, 0, 0), up(0, kHalfTileWidth / 2, 0);
    for (const Ref<Cell>& cell : board->AllCells) {
        const Vec3 middle = cell->Object()->Position();
        for (const Vec3& point : {middle, middle - across, middle + across, middle - up, middle + up})
            if (area.Contains(camera->WorldToScreenPoint(point).XY()))
                return true;
    }
    return false;
}

void Component_ToWinPanel::GiveWayToTheBoard() {
    if (CoversTheBoard())
        Hide();
}

void Component_ToWinPanel::OnEnable() {
    ShowStarArrow(false);
}

void Component_ToWinPanel::OnDisable() {
    ShowStarArrow(true);
}

void Component_ToWinPanel::ShowStarArrow(bool show) {
    // The arrow reference may be unset, and then enabling or disabling the card changes nothing
    // else.
    if (m_starArrow)
        SetActive(m_starArrow->Find("Arrow"), show);
}

// Overlap is measured only when a press begins, which keeps the walk over the cells out of
// ordinary frames.
void Component_ToWinPanel::Update() {
    // A press that reaches the board starts play there.
    if (InputManager::InputJustPressed(KeyInputID::MainAction) && !InputManager::Kivo_HasPriority())
        GiveWayToTheBoard();
}

void Component_ToWinStar::ClickToWinBtn() {
    const auto area = InLevel_UIEventHandler::Instance();
    if (!area)
        return;
    // Visibility is read from the panel itself, so the toggle stays right even after the card was
    // closed by a click or a board press.
    if (CommonUISystem::MainPanel()->ToWinPanel->IsShowing())
        area->HideToWinInfoPanel();
    else
        area->ShowToWinInfoPanel();
    // The goal arrow goes off after either branch, since pressing the star has served its hint.
    SetActive(CommonUISystem::MainPanel()->ToWinGoalStarArrow, false);
}
