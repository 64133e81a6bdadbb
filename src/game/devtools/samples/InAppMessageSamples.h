#pragma once

#include "game/economy/inappmessage/InAppMessageSystemBase.h"

class Label;
class TextInput;

namespace Oxa::InAppMessage::Sample {

class InAppMessagePackSampleUI;

// The SDK's test screen of the in-app message queue: a queue of its own, kept under keys of its own so that it never
// touches the game's, which shows every pack of kinds 1 to 5, 8 and 9 in the demo panel.
class InAppMessagePackSystemSample : public InAppMessageSystemBase<InAppMessagePackSystemSample> {
public:
    std::string SaveKey_CurrentPack() const override { return "Oxa_InAppMessage_Sample_CurrentPack"; }
    std::string SaveKey_PackWaitList() const override { return "Oxa_InAppMessage_Sample_WaitList"; }
    bool TryShowPackUIAuto() override;
};

// What the demo panel was opened for.
enum class SamplePanelKind { Pack, CrossPromotion, CycleGift };

// The demo panel: the pack's id and time left, and a button that buys or collects what it was opened for.
class InAppMessagePackSampleUI : public Component {
public:
    static void Build(PanelBuilder<InAppMessagePackSampleUI>& ui);

    void Open(SamplePanelKind kind);
    void Close();
    void ClickBuyOrCollect();
    void Update() override;

    Ref<Label> title;
    Ref<Label> timeLeft;
    Ref<TextInput> input_Index;
    Ref<SceneObject> btn_Buy;
    SamplePanelKind panelKind = SamplePanelKind::Pack;
    std::string packId;

private:
    DateTimeOffset EndDate() const;
    float m_tick = 1;
};

// The demo screen's script object, which the screen names "Scripts": wires the buttons, starts the demo queue, and
// shows once a second the time left of the shown pack, of a running promotion and of a running cycle gift.
class InAppMessagePackSampleMonoStart : public Component {
public:
    static constexpr const char* kObjectName = "Scripts";
    // The four messages that the demo sends as if the device had delivered them.
    static const std::array<std::string, 4>& DemoMessages();

    static void Build(PanelBuilder<InAppMessagePackSampleMonoStart>& ui);
    void OnStart() override;
    void Update() override;
    // The demo panel of the screen whose script object is in the scene; null without one.
    static Ref<InAppMessagePackSampleUI> FindPanel();

    Ref<InAppMessagePackSampleUI> panel;
    std::array<Ref<Label>, 3> icons;

private:
    float m_tick = 1;
};

} // namespace Oxa::InAppMessage::Sample
