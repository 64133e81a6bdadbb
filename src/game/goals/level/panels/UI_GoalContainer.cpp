/*
 * Builds the HUD's goal slots, the progress notes beside them, the event progress bar and the
 * shared information panel, and shows a goal's state in a slot. Build fills several parallel
 * vectors, and ShowSlot and HideSlot index them by slot number, so Build has to run first. Taps on
 * the slots are not handled here but passed to the level's event handler, while the event bar
 * opens its own panel. The popup component at the end is the progress note, one for each slot.
 */
#include "game/goals/level/panels/UI_GoalContainer.h"

#include "game/goals/level/Goal.h"
#include "game/goals/level/panels/UI_GoalInfo.h"
#include "game/goals/tips/BouncingArrow.h"
#include "game/goals/tips/TipIDs.h"
#include "game/hud/area/InLevel_UIEventHandler.h"
#include "game/hud/panel/HudParts.h"
#include "game/level/Level.h"
#include "game/level/LevelStates.h"
#include "game/level/PlayLevel.h"
#include "game/ui/animation/Component_Kivo_UITransition.h"
#include "game/ui/framework/UIEnums.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/ui/widgets/Component_Kivo_DrawnObjectIcon.h"
#include "game/ui/widgets/GameUi.h"

// UI_GoalInfo::Fill uses this position too, so moving a slot also moves the information panel that
// opens for it.
Vec2 UI_GoalContainer::SlotPosition(int slot) {
    constexpr float kHeights[k_slotCount] = {213, 87, -40};
    return {-125, Lists::At(kHeights, slot)};
}

void UI_GoalContainer::Build(PanelBuilder<UI_GoalContainer>& ui) {
    constexpr float kSize = 112;
    // Click handlers take no argument, so each slot has its own member function to tell the level
    // which slot was tapped. The loop below indexes this table by slot, so it needs an entry for
    // each.
    constexpr void (UI_GoalContainer::* kHandlers[])() = {&UI_GoalContainer::Goal1_InfoPanelToggle,
                                                          &UI_GoalContainer::Goal2_InfoPanelToggle,
                                                          &UI_GoalContainer::Goal3_InfoPanelToggle};
    ui.Size(1, 1);
    // Each pass appends one entry to every per-slot vector, which is what makes index i mean the
    // same slot in all of them.
    for (int i = 0; i < k_slotCount; ++i) {
        const Vec2 at = SlotPosition(i);
        const auto popup = AddPart<Component_Kivo_GoalProgressPopup>(ui, "GoalProgress" + ToText(i + 1));
        // With its pivot on the left the note grows to the right, away from the slot. Slot 0
        // stands at (-125, 213), so its note starts at (-55, 213).
        UiNode(popup->Object()).Pivot(Side::Left).At(at.x + 70, at.y);
        ui->GoalProgressPopups.push_back(popup);

        const auto slot = ui.Box("Goal" + ToText(i + 1), kSize, kSize).At(at.x, at.y).OnClick(kHandlers[i]).Hidden();
        slot.Image("Plate", "Hud_Round", kSize);
        ui->icons.push_back(GameUi::Icon(slot, "Icon", 76).At(0, 8));
        const auto full = slot.Image("Full", "Hud_RoundGold", kSize).Hidden();
        full.Image("Star", "Icon_Star", 84).At(0, 6);
        ui->iconLabels.push_back(slot.Box("Count", 118, 34)
                                     .Background("Hud_Bar")
                                     .At(0, -43)
                                     .Number("Text")
                                     .FontSize(23)
                                     .Size(106, 30)
                                     .OneLine());
        // The "empty" button is the whole slot and the parent of the gold plate and the New badge,
        // so neither can be seen unless it is active.
        ui->GoalButtons_Empty.push_back(slot);
        ui->GoalButtons_Full.push_back(full);
        ui->GoalStarNewLabels.push_back(slot.Badge("New").Term("Hud/NewMark").Hidden());
    }
    const auto arrow = ui.Add<BouncingArrow>();
    arrow->ArrowType = HelpArrowTypeID::QuestStar;
    // The arrow hangs on the first slot's button, so this has to follow the loop that creates it.
    arrow->ArrowObj = HudParts::Arrow(ui->GoalButtons_Empty[0], "HelpArrow", 60, 0, -90);

    ui->EventMissionProgressBar = ui.ProgressBar("EventMission", 130, 36)
                                      .At(-125, -130)
                                      .OnClick(&UI_GoalContainer::ClickEventGoalProgressBtn)
                                      .Hidden();
    ui->EventMissionProgressLabel = ui->EventMissionProgressBar->label;
    ui->goalInfoPanel = AddPart<UI_GoalInfo>(ui, "GoalInfo");
    ui->goalInfoPanel->Object()->SetActive(false);
}

// A complete goal swaps its icon for the gold plate and its count for a localized term, and never
// counts as new. An open goal with 3 of 5 done shows "3 / 5".
void UI_GoalContainer::ShowSlot(int slot, const Goal& goal, bool isNew) {
    GoalButtons_Empty[slot]->SetActive(true);
    GoalButtons_Full[slot]->SetActive(goal.Complete());
    GoalStarNewLabels[slot]->SetActive(isNew && !goal.Complete());
    icons[slot]->Object()->SetActive(!goal.Complete());
    iconLabels[slot]->SetText(goal.Complete() ? ScriptLocalization::Get("BabyTask/CompleteTask")
                                              : Format("{0} / {1}", goal.TimesDoneSoFar, goal.TimesToComplete));
    const std::string picture = goal.HasIcon() ? goal.IconPrefabName : "Tutorial_GoalStar";
    // Showing the picture only when its name differs keeps repeated refreshes from replacing an
    // icon that is already right. A complete goal's hidden icon is left as it was.
    if (!goal.Complete() && icons[slot]->PrefabNameOfDrawnObject() != picture)
        icons[slot]->Show(picture);
}

// The icon and the count need no call of their own, since they are children of the slot that is
// switched off first.
void UI_GoalContainer::HideSlot(int slot) {
    GoalButtons_Empty[slot]->SetActive(false);
    GoalButtons_Full[slot]->SetActive(false);
    GoalStarNewLabels[slot]->SetActive(false);
}

namespace {

// No level answers while an area loads, when the HUD may still be tapped.
void TellTheLevel(void (InLevel_UIEventHandler::*tapped)()) {
    if (const Ref<InLevel_UIEventHandler> level = InLevel_UIEventHandler::Instance())
        ((*level).*tapped)();
}

} // namespace

void UI_GoalContainer::StarTallyTapped() {
    TellTheLevel(&InLevel_UIEventHandler::StarTallyTapped);
}

void UI_GoalContainer::Goal1_InfoPanelToggle() {
    TellTheLevel(&InLevel_UIEventHandler::Goal1_InfoPanelToggle);
}

void UI_GoalContainer::Goal2_InfoPanelToggle() {
    TellTheLevel(&InLevel_UIEventHandler::Goal2_InfoPanelToggle);
}

void UI_GoalContainer::Goal3_InfoPanelToggle() {
    TellTheLevel(&InLevel_UIEventHandler::Goal3_InfoPanelToggle);
}

void UI_GoalContainer::ClickEventGoalProgressBtn() {
    UIManager::Instance()->OpenUIPanel("KIVO/UIPanel_Activity_MoonGoalProgress", UIShowLayer::Popup);
}

void Component_Kivo_GoalProgressPopup::Build(PanelBuilder<Component_Kivo_GoalProgressPopup>& ui) {
    // The note is sized to its content, so its width follows the text given to Show.
    ui->m_labelCount = HudParts::Banner(ui.FitContent(), "Note", "", 28).Padding(24, 10);
    ui->m_transition = HudParts::Fading(ui, 2);
}

// Does nothing once the active level is complete. Otherwise the caller's count is put after the
// localized words, separated by a space.
void Component_Kivo_GoalProgressPopup::Show(const std::string& countText, bool isComplete) {
    if (PlayLevel::ActiveLevel()->State() == LevelStateID::Complete)
        return;
    m_labelCount->SetText(
        ScriptLocalization::Get(isComplete ? "SceneUI/GoalProgress/Completed" : "SceneUI/GoalProgress/Progress") + " " +
        countText);
    m_transition->Show();
}

Rect Component_Kivo_GoalProgressPopup::Area() const {
    // Show may have changed the text since the last layout, so without LayOutNow the rectangle
    // could still have the old text's size.
    const auto note = GetComponent<Widget>();
    note->LayOutNow();
    return note->WorldRect();
}

void Component_Kivo_GoalProgressPopup::Hide() {
    // Only the alpha changes: the object stays active and the transition is not used.
    GetComponent<Widget>()->SetAlpha(0);
}
