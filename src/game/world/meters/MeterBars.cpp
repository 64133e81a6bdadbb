/*
 * Builds the in-world bars and registers them by template name at start-up. Each template here
 * goes through Bar, which makes the track, fill, label and slider. The build bar adds a speed-up
 * button and the alarm bar a rider for its text.
 */
#include "game/world/meters/MeterBars.h"

#include "game/world/meters/MeterParts.h"

UiNode MeterBars::Bar(Ref<SceneObject> root, float width, float hue, float height) {
    MakePanelRoot(root);
    const UiNode bar = UiNode(root).Size(width, height).Background("Theme_Track");
    // Sits on the root itself, where Component_ProgressMeter::Init looks for it.
    const Ref<Slider> slider = bar.Add<Slider>();
    slider->fill = bar.Image("Fill", "Theme_Fill").Fill();
    slider->fill->SetShading(&Shading::hueShift, hue);
    slider->label = bar.Number("Label").FontSize(kLetters);
    slider->SetValue(0);
    return bar;
}

UiNode MeterBars::SpeedUpButton(const UiNode& bar) {
    constexpr float kSize = 110;
    const UiNode button = bar.IconButton("SpeedUp", "Icon_Gem", {}, kSize).Anchor(Side::Right, kSize - 10);
    // The click is wired here, but it has no effect until the meter's TryInitSpeedUpButton links
    // the button to a meter.
    button.Get<Button>()->onClick.Add(button.Add<Component_SpeedUpButton>(), &Component_SpeedUpButton::Clicked);
    return button;
}

namespace {

struct PlainBar {
    const char* name;
    float width;
    float hue;
};

bool RegisterPlainBars() {
    constexpr PlainBar kBars[] = {
        {"DeadeningTile", 240, MeterBars::kPurple}, {"Emit", 160, MeterBars::kBlue},
        {"Exchange", 300, MeterBars::kBlue},        {"Fog", 420, MeterBars::kOrange},
        {"HP_Normal", 340, MeterBars::kRed},        {"Harvest", 230, MeterBars::kGreen},
        {"HealLand", 330, MeterBars::kGreen},       {"SeasonIslandFog", 420, MeterBars::kBlue},
        {"TumlinsTree", 420, MeterBars::kGreen}};
    // Each builder holds its own copy of the row, because it can run after this function has
    // returned and the table is gone.
    for (const PlainBar bar : kBars)
        Templates::Register(Concat("Kivo/InWorld/WorldUI_Slider_", bar.name),
                            [bar](Ref<SceneObject> root) { MeterBars::Bar(root, bar.width, bar.hue); });
    return true;
}

void BuildAlarmBar(Ref<SceneObject> root) {
    const UiNode bar = MeterBars::Bar(root, 280, MeterBars::kOrange);
    bar.Add<Component_ProgressMeterRider>()->OptionalLabel_1 = bar;
}

} // namespace

AT_START_UP(RegisterPlainBars());
REGISTER_TEMPLATE("Kivo/InWorld/WorldUI_Slider_AlarmBonus", BuildAlarmBar);
REGISTER_TEMPLATE("Kivo/InWorld/WorldUI_Slider_Build", [](Ref<SceneObject> root) {
    MeterBars::SpeedUpButton(MeterBars::Bar(root, 280, MeterBars::kOrange));
});
