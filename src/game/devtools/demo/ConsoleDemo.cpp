/*
 * Provides a debug options dialog, a frame-rate label and a demo stage for trying out the console.
 * The dialog edits static values: showing it copies them into the controls, and Apply copies the
 * controls back. The demo stage is built by Open over the running game, with objects whose names
 * are what typed commands address. Its samples start the activity registry with their own list, so
 * Close has to follow Open to bring the game's list back.
 */
#include "game/devtools/demo/ConsoleDemo.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/TextInput.h"
#include "engine/widgets/Toggle.h"
#include "engine/widgets/UiRoot.h"
#include "game/core/debug/DebugSetting.h"
#include "game/core/services/VorivTumlinsAppConfig.h"
#include "game/devtools/DeveloperConsole.h"
#include "game/devtools/samples/ActivitySamples.h"
#include "game/devtools/samples/InAppMessageSamples.h"
#include "game/events/live/ActivitySystem.h"

namespace {

constexpr const char* kOptionsKey = "Kivo/UIPanel_DebugOptions";
constexpr float kHelpHeight = 100;
constexpr float kHelpX = 10;
const Color kHelpColor(0, 0, 1, 1);

UiNode Caption(const UiNode& parent, const std::string& text) {
    return parent.Label("Caption", text).FillWidth().AlignText(TextAlign::Left);
}

} // namespace

REGISTER_PANEL(kOptionsKey, UIPanel_DebugOptions);

// --- Options page ---

bool DebugOptionsPage::CompleteIAPTransactions() {
    return VorivTumlinsAppConfig::COMPLETE_TRANSACTIONS;
}

void DebugOptionsPage::SetCompleteIAPTransactions(bool complete) {
    VorivTumlinsAppConfig::COMPLETE_TRANSACTIONS = complete;
}

// The input fields and the toggle are stored in the panel's members here, and OnShowBegin and
// Apply use them without a check, so each must be created.
void UIPanel_DebugOptions::Build(PanelBuilder<UIPanel_DebugOptions>& ui) {
    const UiNode body = ui.TitledDialog(&PopupUIBase::ClickCloseBtnEvent, 900);
    ui.Find("Title").Get<Label>()->SetText("Options");
    Caption(body, "StarIncrease");
    ui->input_StarIncrease = body.TextInput("StarIncrease", "", 760);
    Caption(body, "ItemId");
    ui->input_ItemId = body.TextInput("ItemId", "", 760);
    const UiNode row = body.Row("CompleteIAPTransactionsRow").Gap(20);
    row.Label("Caption", "CompleteIAPTransactions");
    ui->toggle_CompleteIAPTransactions = row.Toggle("CompleteIAPTransactions");
    const UiNode apply = body.Button("Apply", "", &UIPanel_DebugOptions::Apply);
    apply.Get<Label>()->SetText("Apply");
}

void UIPanel_DebugOptions::InitPanel() {
    PopupUIBase::InitPanel();
    // The mask gets the same action as the close button, so edits not applied are dropped either
    // way.
    SetMaskAction(&PopupUIBase::ClickCloseBtnEvent);
}

// Loads the controls from the stored values at every showing, which discards text left over from
// an earlier visit.
void UIPanel_DebugOptions::OnShowBegin() {
    input_StarIncrease->SetText(ToText(DebugOptionsPage::StarIncrease));
    input_ItemId->SetText(DebugOptionsPage::ItemId);
    toggle_CompleteIAPTransactions->SetOn(DebugOptionsPage::CompleteIAPTransactions());
}

void UIPanel_DebugOptions::Apply() {
    // A number that does not read keeps the value there was.
    DebugOptionsPage::StarIncrease = Parse::Int(input_StarIncrease->GetText()).value_or(DebugOptionsPage::StarIncrease);
    DebugOptionsPage::ItemId = input_ItemId->GetText();
    DebugOptionsPage::SetCompleteIAPTransactions(toggle_CompleteIAPTransactions->IsOn());
    // Writes the stored values back into the controls. If StarIncrease is 5 and the field holds
    // "abc", the field shows 5 again after Apply.
    OnShowBegin();
}

// --- Frame-rate label ---

void Component_ShowTargetFPS::OnStart() {
    m_textfps = Object()->GetComponent<Label>();
    if (!m_textfps) {
        Log::Info("UtilityFramesPerSecond needs a Text component!");
        // Without a label there is nothing to write to, so updates are switched off; Step also
        // checks for itself because it can be called directly.
        SetEnabled(false);
        return;
    }
    timeleft = updateInterval;
}

void Component_ShowTargetFPS::Update() {
    Step(Time::Delta(), Time::Scale());
}

void Component_ShowTargetFPS::Step(float frameTime, float timeScale) {
    if (!m_textfps)
        return;
    // With no debug setting present the label is blanked and the frame is left out of the
    // measurement.
    if (!DebugSetting::Instance()) {
        m_textfps->SetText("");
        return;
    }
    // A frozen frame has no rate to add.
    if (frameTime <= 0)
        return;
    timeleft -= frameTime;
    // The frame time is already scaled, so multiplying by the scale gives the real rate: at scale
    // 2 a real 1/60 s frame arrives as 1/30 s, and 2 / (1/30) is 60.
    accum += timeScale / frameTime;
    ++frames;
    if (timeleft > 0)
        return;
    // The label shows the mean of the per-frame rates in the interval: frames of 0.02 s and 0.04 s
    // give 50 and 25, shown as "37.50 FPS".
    m_textfps->SetText(Format("{0:F2} FPS", accum / static_cast<float>(frames)));
    // The countdown, sum and count restart together; otherwise the next average would mix frames
    // of two intervals.
    timeleft = updateInterval;
    accum = 0;
    frames = 0;
}

// --- Demo object ---

void ExampleObject::OnCreate() {
    // The first material only becomes the current one here; the look's colour is not touched until
    // SetMaterial is called.
    if (materials.empty())
        Log::Info("ExampleObject has no materials set");
    else
        currentMaterial = materials.front();
    isRotating = Random::Value() < 0.5f;
}

// Setting a speed also starts the turning, since about half of the objects begin at rest and the
// speed alone would not show.
void ExampleObject::SetRotatingSpeed(float speed) {
    isRotating = true;
    rotateSpeed = speed;
}

void ExampleObject::SetMaterial(const std::string& name) {
    // The match is exact and case-sensitive: "Green" is found and "green" is not. An unknown name
    // changes nothing and logs the valid ones.
    const auto found = std::ranges::find(materials, name, &ExampleMaterial::name);
    if (found == materials.end()) {
        std::vector<std::string> names;
        for (const ExampleMaterial& material : materials)
            names.push_back(material.name);
        Log::Info("Could not find a material named " + name + " in the materials list of the Example Object " +
                  Object()->Name() + ". Valid names: " + JoinText(", ", names));
        return;
    }
    currentMaterial = *found;
    // The colour goes to the first Graphic found among the children; without one only
    // currentMaterial changes.
    if (const Ref<Graphic> look = Object()->GetComponentInChildren<Graphic>())
        look->SetColor(found->color);
}

void ExampleObject::Update() {
    // The world's up axis looks straight out of a flat world, so the object turns in the plane of the screen.
    if (isRotating)
        Object()->SetRotation(Object()->Rotation() + rotateSpeed * Time::Delta());
}

// --- Demo scene ---

std::string ExampleScene::HelpText() {
    return "The back-quote (tilde) key shows and hides the console.\n"
           "Start typing the name of an object, and pick one of the completions.\n"
           "Try \"Capsule.ExampleObject.SetMaterial Green\".\n"
           "Try the alias system: enter \"FastCube\".";
}

Ref<SceneObject> ExampleScene::Open() {
    // An open stage is found by its name and returned, so a second call does not build another one
    // on top.
    if (const Ref<SceneObject> open = Scenes::Find(kSceneName))
        return open;
    // A stage of its own over whatever is playing, drawn by a camera of its own above the game's.
    const Ref<UiRoot> root = UiRoot::Create(kSceneName, kStageDepth);
    const UiNode stage(root->AddLayer("Stage", 0)->Object());
    stage.Image("Backdrop", Picture::Solid()).Fill().Tint(Color(0.86f, 0.9f, 0.84f, 1)).BlockPointer();

    const std::vector<ExampleMaterial> looks = {
        {"White", Color(1, 1, 1, 1)}, {"Green", Color(0.3f, 0.8f, 0.35f, 1)}, {"Red", Color(0.9f, 0.3f, 0.25f, 1)}};
    const auto place = [&](const std::string& name, const char* picture, float x) {
        const UiNode holder = stage.Box(name, 260, 260).Anchor(Side::Center, x, 60);
        // The holder stays inactive until the materials are in place, because OnCreate takes the
        // first of them and would otherwise find the list empty.
        holder.Object()->SetActive(false);
        holder.Image("Look", Picture(picture)).Fill();
        const Ref<ExampleObject> demo = holder.Object()->AddComponent<ExampleObject>();
        demo->materials = looks;
        holder.Object()->SetActive(true);
    };
    // Console commands refer to these names: the help text uses "Capsule" and the FastCube alias
    // uses "Cube", so renaming an object means changing those too.
    place("Capsule", "Egg_Chest_1", -420);
    place("Cube", "Key_1", -60);

    // The activity samples, on the right, after the registry is started with their list.
    const UiNode samples = stage.Column("ActivitySamples").Anchor(Side::Right, -40, 40).Gap(20);
    samples.Object()->AddComponent<Oxa::Activity::Sample::TestActivity_Start>();
    AddPart<Oxa::Activity::SignIn::Sample::TestActivity_UI_SignIn>(samples, "SignIn");
    AddPart<TestActivity_UI_TaskPass>(samples, "TaskPass");
    AddPart<Oxa::Activity::CycleGift::Sample::TestActivity_UI_CycleGiftPack>(samples, "CycleGiftPack");
    // The in-app message samples, below the objects, on a queue of their own.
    const UiNode messages = stage.Column("InAppMessageSamples").Anchor(Side::BottomLeft, 30, 100).Gap(12).Scale(0.8f);
    AddPart<Oxa::InAppMessage::Sample::InAppMessagePackSampleMonoStart>(messages, "Scripts");
    // It sits on the stage and not on the root, so the help label that OnStart creates becomes a
    // child of the stage.
    stage.Object()->AddComponent<ExampleScene>();
    return root->Object();
}

void ExampleScene::Close() {
    const Ref<SceneObject> open = Scenes::Find(kSceneName);
    // With no stage open there is nothing to undo, and the registry is not started again.
    if (!open)
        return;
    Destroy(open);
    // The samples started the registry with their own list; the game's comes back.
    ActivitySystem::Instance()->InitSystemAsync(ActivitySystemConfig_Tumlins());
}

void ExampleScene::OnStart() {
    m_help = UiNode(Object()).Label("HelpText", HelpText()).Tint(kHelpColor).AlignText(TextAlign::Left).FontSize(24);
    // The console is optional here; without it the stage still works but the alias is not added.
    if (const Ref<DeveloperConsole> console = DeveloperConsole::Instance())
        console->AddAlias("FastCube", "Cube.ExampleObject.SetRotatingSpeed 90");
}

void ExampleScene::Update() {
    // Only the label's object is switched, not the one this component sits on, so Update keeps
    // running and can show the text again.
    m_help->Object()->SetActive(showingText);
    if (!showingText)
        return;
    // Size and anchor are set again on each visible frame, so the text follows a resized screen: a
    // width of 1280 gives a box of 1270 by 100.
    const Vec2 screen = UiRoot::ScreenSize();
    const Ref<Widget> widget = m_help->Object()->GetComponent<Widget>();
    widget->SetSize({screen.x - kHelpX, kHelpHeight});
    widget->anchor = Widget::Anchor{Side::BottomLeft, {kHelpX, 0}};
}
