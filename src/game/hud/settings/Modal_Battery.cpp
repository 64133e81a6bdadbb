/*
 * Runs the popup that trades battery life against smoothness, and holds the table of notches for a
 * slider form of the same choice. While the popup is open the toggle carries a pending choice, and
 * the two bars are drawn from the toggle, not from the stored flag. Okay copies the toggle into
 * the flag and asks for a save; closing by X puts the toggle back from the flag.
 */
#include "game/hud/settings/Modal_Battery.h"

#include "game/hud/settings/Modal_Settings.h"
#include "game/persistence/service/SaveSet.h"
#include "game/services/analytics/ZoAnalyticsHelper.h"
#include "game/ui/framework/Component_Kivo_IsModal.h"
#include "game/ui/text/GuiManager.h"

REGISTER_PANEL("Kivo/UIPanel_Battery", Modal_Battery);

namespace {
constexpr float kBarTextSize = 64;
}

void Modal_Battery::Build(PanelBuilder<Modal_Battery>& ui) {
    ui.Add<Component_Kivo_IsModal>();
    const UiNode body = ui.Dialog("Settings/Battery", &Modal_Battery::Event_XPressed);
    const auto addRow = [&](const char* term) {
        const UiNode row = body.Row().FillWidth();
        row.Label("Name").Term(term);
        row.Spacer();
        return row;
    };
    ui->m_performanceToggle =
        addRow("Settings/HighPerformance").Toggle("Performance", &Modal_Battery::Event_PerformanceToggled);
    // A bar is a line of text whose length is its value. The fixed width and left alignment let
    // both bars start at the same edge, so their lengths can be compared.
    const auto addBar = [&](const char* term, const char* name) {
        return addRow(term)
            .Number(name)
            .FontSize(kBarTextSize)
            .Tint(Theme::kGood)
            .Size(360, 60)
            .OneLine()
            .AlignText(TextAlign::Left);
    };
    ui->Battery_Label = addBar("Settings/BatteryLife", "BatteryBar");
    ui->FPS_Label = addBar("Settings/Smoothness", "FrameRateBar");
    body.Button("Okay", "Script/Button_Okay", &Modal_Battery::Event_OkayPressed);
}

void Modal_Battery::InitPanel() {
    PopupUIBase::InitPanel();
    // The toggle must be set first, because the bars are filled from it.
    m_performanceToggle->SetOn(IsHighPerformance);
    SetLabelFills();
}

// The bars move against each other: high performance shows 6 dashes of battery life and 9 of
// smoothness, battery saving the reverse.
void Modal_Battery::SetLabelFills() {
    const bool high = m_performanceToggle->IsOn();
    Battery_Label->SetText(high ? FillLow : FillHigh);
    FPS_Label->SetText(high ? FillHigh : FillLow);
}

void Modal_Battery::Event_PerformanceToggled(bool high) {
    ZoAnalyticsHelper::SendUIEvent("ModalBattery", "Performance");
    SetLabelFills();
    Modal_Settings::PlayToggleSound(high);
}

void Modal_Battery::Event_OkayPressed() {
    ZoAnalyticsHelper::SendUIEvent("ModalBattery", "Okay");
    const bool high = m_performanceToggle->IsOn();
    // The choice is a field of the settings' file of the save set, and the settings panel under this one may stay
    // open long after it.
    if (std::exchange(IsHighPerformance, high) != high)
        SaveSet::Request();
    ClickCloseBtnEvent();
}

void Modal_Battery::Event_XPressed() {
    ZoAnalyticsHelper::SendUIEvent("ModalBattery", "X");
    m_performanceToggle->SetOn(IsHighPerformance);
    ClickCloseBtnEvent();
}

// The table is made once, on first use, and returned by reference afterwards. Notch 0 is value 0
// with 30 frames, 17 strokes of battery and 5 of smoothness; notch 6 is about 1 with 60 frames, 5
// and 17. The strokes sum to 22 at each notch.
const std::vector<BatterySliderNotch>& BatterySliderNotch::Notches() {
    static const std::vector<BatterySliderNotch> notches = [] {
        std::vector<BatterySliderNotch> made;
        for (int i = 0; i < k_SLIDER_NOTCH_COUNT; ++i)
            made.push_back(
                {i * k_SLIDER_STEP, 30 + 5 * i, Text::Repeat("I", 17 - 2 * i), Text::Repeat("I", 5 + 2 * i)});
        return made;
    }();
    return notches;
}

// The values are multiples of a rounded sixth, so they are compared within a tolerance. 0.5 finds
// notch 3, with 45 frames; 0.4 lies between notches, reports an error and gets the last one.
const BatterySliderNotch& BatterySliderNotch::GetNotchForSliderValue(float sliderValue) {
    for (const BatterySliderNotch& notch : Notches())
        if (std::abs(notch.ApproximateSliderValue - sliderValue) < k_TOLERANCE)
            return notch;
    GuiManager::ErrorMessage(Concat("Could not find a matching BatterySliderNotch for slider value: ", sliderValue));
    return Notches().back();
}
