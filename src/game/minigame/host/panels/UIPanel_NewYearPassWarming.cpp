/*
 * Shows a popup that counts down to the event's start and closes itself when that moment has
 * passed or a button is tapped. OnInitUI sets the fixed texts, OnShowUI takes the map data from
 * the record, and Update refreshes the time. The countdown function is shared with the pass panel,
 * which uses it for the end time.
 */
#include "game/minigame/host/panels/UIPanel_NewYearPassWarming.h"

#include "game/core/time/SecondTick.h"
#include "game/core/time/TimerSystem.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/helpers/UIGlobal.h"
#include "game/ui/text/ScriptLocalization.h"

REGISTER_PANEL("Vgui/UIPanel_NewYearPassWarming", UIPanel_NewYearPassWarming);

void UIPanel_NewYearPassWarming::Build(PanelBuilder<UIPanel_NewYearPassWarming>& ui) {
    ui.Mask({}, "MaskGroup", "MaskBtn");
    const UiNode body = ui.Sheet("MainGroup", "", &UIPanel_NewYearPassWarming::Hide, 760);
    ui->titleText = body.Heading("", "Title");
    body.Image("Picture", Picture("Icon_Merge"), 220);
    ui->comesoonText = body.Text("", "ComeSoon");
    ui->timeText = body.Number("TimeLeft").FontSize(64);
    ui->tipText = body.Small("", "Tip");
    body.Button("Ok", "Script/Button_Okay", &UIPanel_NewYearPassWarming::Hide);
}

void UIPanel_NewYearPassWarming::OnInitUI() {
    VguiPanelBase::OnInitUI();
    titleText->SetText(ScriptLocalization::Get("Obj/EventChineseNewYear/title"));
    comesoonText->SetText(ScriptLocalization::Get("Dialogs/Engagement_Event_Coming_Soon"));
    tipText->SetText(Text::Replace(ScriptLocalization::Get("Script/Pre_Event_Popup_Requirements"), "{0}", "26"));
    // Build gives the Ok button its text directly and does not set btnText, so the label has to be
    // checked first.
    if (btnText)
        btnText->SetText(ScriptLocalization::Get("Script/Button_Okay"));
}

Routine UIPanel_NewYearPassWarming::OnShowUI() {
    if (const auto record = UIPanelData.As<UIPanelData_NewYearPassWarming>())
        CurrentMapData = record->CurrentMapData;
    co_await VguiPanelBase::OnShowUI();
}

// The text is written even when the moment is past. At exactly `moment` the result is still false;
// it turns true on the next call after it.
bool ShowTimeLeftUntil(Label& label, DateTimeOffset moment) {
    const DateTimeOffset now = TimerSystem::ServerUtcNow();
    label.SetText(UIGlobal::GetFormatTime_BySecond_ThreeUnit(moment - now));
    return moment < now;
}

void UIPanel_NewYearPassWarming::Update() {
    // Without map data the popup stays open and its time is left as it is.
    if (!WholeSecondPassed(timer) || !CurrentMapData || !CurrentMapData->TaskData)
        return;
    if (ShowTimeLeftUntil(*timeText, CurrentMapData->TaskData->startTime))
        Hide();
}

void UIPanel_NewYearPassWarming::Hide() {
    UIManager::Instance()->HideUI(this);
}
