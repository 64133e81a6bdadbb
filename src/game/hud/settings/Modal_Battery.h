#pragma once

#include "game/ui/framework/PopupUIBase.h"

// Lets the player choose between high performance and battery saving. Only the okay button keeps the choice.
class Modal_Battery : public PopupUIBase {
public:
    // The two bars are rows of dashes.
    static constexpr const char* FillHigh = "---------";
    static constexpr const char* FillLow = "------";
    static inline bool IsHighPerformance = true;

    static void Build(PanelBuilder<Modal_Battery>& ui);
    static float GetPerformanceAsFloat() { return IsHighPerformance ? 1 : 0; }
    static void InitPerformanceWithFloat(float performance) { IsHighPerformance = performance >= 0.5f; }
    static void SetApplicationFrameRate() {} // either choice runs at the frame rate set at start-up

    void InitPanel() override;
    void Event_PerformanceToggled(bool high);
    void Event_OkayPressed();
    void Event_XPressed();

private:
    void SetLabelFills();

    Ref<Label> Battery_Label;
    Ref<Label> FPS_Label;
    Ref<Toggle> m_performanceToggle;
};

// One position of the slider form of that choice.
struct BatterySliderNotch {
    static constexpr int k_SLIDER_NOTCH_COUNT = 7;
    static constexpr float k_SLIDER_STEP = 1.f / 6;
    static constexpr float k_TOLERANCE = 0.0001f;

    static const std::vector<BatterySliderNotch>& Notches();
    static const BatterySliderNotch& GetNotchForSliderValue(float sliderValue);

    float ApproximateSliderValue = 0;
    int FPS_Target = 0;
    std::string BatteryLabelFill;
    std::string FPSLabelFill;
};
