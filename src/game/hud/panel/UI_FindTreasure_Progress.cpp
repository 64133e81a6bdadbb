/*
 * Builds a task card and fills it for one task of the live score event. A fill first compares the
 * task's index with the event's current task, which sorts the card into done, locked or in
 * progress; each state sets both masks, so a card can be filled again in any order. Only the
 * current task needs its points read from the event, since the other two show a full or an empty
 * bar.
 */
#include "game/hud/panel/UI_FindTreasure_Progress.h"

#include "game/events/versus/ActivitySystem_FindTreasure.h"
#include "game/ui/widgets/Component_Kivo_DrawnObjectIcon.h"
#include "game/ui/widgets/GameUi.h"

void UI_FindTreasure_Progress::Build(PanelBuilder<UI_FindTreasure_Progress>& ui) {
    ui.Size(560, 250);
    const UiNode card = ui.Card("Card").Fill().Padding(18).Gap(10);
    const UiNode row = card.Row("Task").Gap(24);
    ui->mainIcon = GameUi::Icon(row, "mainDrawnObjectIcon", 150);
    const UiNode right = row.Column("Progress").Gap(12);
    ui->slider = right.ProgressBar("progressSlider", 300, 40);
    ui->progressLabel = ui->slider->label;
    ui->finalInfoLabel = right.Label("finalInfo").Term("Goals/Title/EventScore_Infinite").FontSize(28).Hidden();
    ui->lockMask = ui.Layer("lockMask").Background("Hud_Tile", Color(0.2f, 0.2f, 0.25f, 0.6f)).Hidden();
    UiNode(ui->lockMask).Image("Lock", "Icon_Lock", 90);
    ui->completeMask = ui.Layer("completeMask").Background("Hud_Tile", Color(0.3f, 0.6f, 0.3f, 0.45f)).Hidden();
    UiNode(ui->completeMask).Image("Check", "Icon_Check", 110);
}

void UI_FindTreasure_Progress::SetStateComplete() {
    lockMask->SetActive(false);
    completeMask->SetActive(true);
}

void UI_FindTreasure_Progress::SetStateLocked() {
    lockMask->SetActive(true);
    completeMask->SetActive(false);
}

void UI_FindTreasure_Progress::SetStateProgressing() {
    lockMask->SetActive(false);
    completeMask->SetActive(false);
}

void UI_FindTreasure_Progress::SetInfo(int taskIndex) {
    // An index outside the task list, or an event without data, leaves the card exactly as it was.
    const auto event = ActivitySystem_FindTreasure::Instance();
    const auto data = event->FindTreasureActivityData;
    if (!data || !data->Tasks || taskIndex < 0 || taskIndex >= Lists::Count(*data->Tasks))
        return;
    const FindTreasureTask& task = (*data->Tasks)[taskIndex];
    if (!task.icon.empty())
        mainIcon->Show(task.icon);
    const int current = event->CalculateCurrentTaskIndex();
    // With current task 2 and a span of 40, task 1 reads "40/40", task 3 reads "0/40", and task 2
    // takes the branch that asks for live figures.
    const int span = event->GetLevelTargetByTaskIndex(taskIndex);
    if (taskIndex < current) {
        SetStateComplete();
        progressLabel->SetText(Format("{0}/{1}", span, span));
        slider->SetValue(1);
    } else if (taskIndex > current) {
        SetStateLocked();
        progressLabel->SetText(Format("0/{0}", span));
        slider->SetValue(0);
    } else {
        SetStateProgressing();
        int level = 0, finished = 0, target = 0;
        if (!event->GetCurrentTaskProgress(level, finished, target, false))
            return;
        progressLabel->SetText(Format("{0}/{1}", finished, target));
        // Level 2 lights entries 0 and 1 and turns the later ones off. Build adds no lights, so on
        // its cards this loop does nothing.
        for (int i = 0; i < Lists::Count(lightProgressGO); ++i)
            if (lightProgressGO[i])
                lightProgressGO[i]->SetActive(level >= i + 1);
        // A target of 0 gives an empty bar instead of a division by zero; 30 of 40 gives 0.75, and
        // points beyond the target stop at 1.
        slider->SetValue(target > 0 ? std::clamp(static_cast<float>(finished) / static_cast<float>(target), 0.0f, 1.0f)
                                    : 0);
    }
}
