/*
 * Gives developers a set of components that share no state, each driven by its own OnStart and
 * Update. The throttle and the load stopwatch carry measurements from one frame to the next, while
 * the screenshot component moves through hide, capture and restore over several frames. Some
 * remove themselves when done or when not in developer mode, so nothing may touch their members
 * after that call. The small lookups at the top fetch HUD objects afresh on each call and give
 * null when a link in the chain is absent.
 */
#include "game/devtools/aids/DeveloperAids.h"

#include "base/Format.h"
#include "engine/render/Screenshot.h"
#include "engine/widgets/Label.h"
#include "game/app/Game.h"
#include "game/creatures/camp/panels/Discuss_Button.h"
#include "game/hud/buttons/Component_Kivo_Button_ScrollLock.h"
#include "game/hud/buttons/HUD_Button_Discovery.h"
#include "game/hud/controller/CommonUISystem.h"
#include "game/hud/panel/UIPanel_MainPanel.h"
#include "game/persistence/stores/StoreGate.h"
#include "game/ui/text/GuiManager.h"
#include "game/world/globals/Globals.h"

namespace {

constexpr int kSpikeLoops = 60;
constexpr std::string_view kPerfTestPrefix = "perftest_";

// The flag ends up true only if this call hid the object. A null object or one already hidden
// gives false, so the later restore does not show something that was hidden before.
bool SetActiveRemembering(const Ref<SceneObject>& object, bool& wasActive) {
    wasActive = object && object->IsActiveSelf();
    if (wasActive)
        object->SetActive(false);
    return wasActive;
}

Ref<SceneObject> DiscoveryButton() {
    const Ref<UIPanel_MainPanel> panel = CommonUISystem::MainPanel();
    return panel && panel->DiscoveryHudButton ? panel->DiscoveryHudButton->Object() : nullptr;
}

Ref<SceneObject> ScrollLockButton() {
    const Ref<UIPanel_MainPanel> panel = CommonUISystem::MainPanel();
    return panel && panel->ScrollLockButton ? panel->ScrollLockButton->Object() : nullptr;
}

Ref<SceneObject> DiscussContainer() {
    const Ref<Discuss_Button> button = Discuss_Button::Instance();
    return button ? button->ButtonContainerObj : nullptr;
}

} // namespace

// --- Frame-rate throttle ---

void LowFramerateSimulator::Update() {
    // Unscaled time keeps the measured rate real when the game's time scale changes.
    Step(Time::UnscaledDelta());
}

void LowFramerateSimulator::Step(float frameTime) {
    // The oldest entry leaves before the new one comes in, so the list holds between 1 and 10
    // times when the average is taken and the division by its size is never by zero.
    if (Lists::Count(m_recentFrameTimes) >= K_LIST_SIZE)
        m_recentFrameTimes.pop_front();
    m_recentFrameTimes.push_back(frameTime);
    m_currentFrameRate = 1 / frameTime;
    float sum = 0;
    for (const float time : m_recentFrameTimes)
        sum += time;
    // This inverts the mean frame time and does not average the rates: frames of 0.1 s and 0.3 s
    // give 1 / 0.2 = 5, where averaging 10 and 3.33 would give 6.67.
    m_averageFrameRate = 1 / (sum / static_cast<float>(m_recentFrameTimes.size()));

    // Within 3% of the target the work stays as it is, which avoids constant hunting. With a
    // target of 5, a 0.1 s frame runs at 10, is off by 1.0 and adds 10000 loops; a 0.25 s frame
    // runs at 4, is off by 0.2 and takes 10000 away.
    if (std::abs(1 - m_currentFrameRate / m_targetFPS) > K_ALLOWED_VARIANCE) {
        m_numWasterLoops += m_currentFrameRate > m_targetFPS ? K_LOOP_DELTA : -K_LOOP_DELTA;
        m_numWasterLoops = std::max(m_numWasterLoops, 0);
    }
    if (UseLagSpikes()) {
        // A changed interval, including the first one after the timer's initial 0, sets the timer
        // anew instead of advancing it by this frame.
        if (m_spikeTimer.OriginalTime() != m_lagSpikeEveryNSeconds)
            m_spikeTimer.Set(m_lagSpikeEveryNSeconds);
        else
            m_spikeTimer.Update(frameTime);
    }
    WasteTime(m_numWasterLoops);
    if (UseLagSpikes() && m_spikeTimer.Done()) {
        // The spike comes on top of the normal work and scales with it: at 20000 loops it adds
        // 1200000. At 0 loops it adds nothing.
        WasteTime(m_numWasterLoops * kSpikeLoops);
        m_spikeTimer.Reset();
    }

    if (m_labelTarget)
        m_labelTarget->SetText(ToText(m_targetFPS));
    if (m_labelFPSAvg)
        m_labelFPSAvg->SetText(ToText(Globals::Truncate(m_averageFrameRate, 1)));
    if (m_labelTimeWasterLoops)
        m_labelTimeWasterLoops->SetText(ToText(m_numWasterLoops));
}

void LowFramerateSimulator::WasteTime(int loops) {
    // Writes to a volatile must really happen, so the compiler cannot drop the loop as having no
    // effect.
    volatile float sink = 0;
    for (int i = 0; i < loops; ++i)
        sink = sink + Globals::RandomFloat() * Globals::RandomFloat();
}

// --- Scene-load stopwatch ---

std::string PerfTest_LoadScene::ShortName(const std::string& scene) {
    return Text::Replace(scene, kPerfTestPrefix, "");
}

std::string PerfTest_LoadScene::NextSceneName() const {
    if (_sceneList.empty())
        return {};
    // The index starts at -1, so the first scene is entry 0. With three scenes, index 2 wraps to
    // (2 + 1) % 3 = 0. The empty list is handled above because a modulo by zero is undefined.
    return _sceneList[(_sceneIndex + 1) % Lists::Count(_sceneList)];
}

void PerfTest_LoadScene::OnStart() {
    _textStopwatchLabel.clear();
    _textStopwatch.clear();
    _textButton = ShortName(NextSceneName());
}

void PerfTest_LoadScene::Update() {
    // The time runs from just before Scenes::Load to the first Update after it, so the component
    // has to outlive the scene change to report it. The exchange clears the flag, so each load is
    // reported once.
    if (std::exchange(_didLoadNextScene, false)) {
        const auto elapsed =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - _stopwatch)
                .count();
        Log::Info(Format("  >> scene load time: {0}", elapsed));
        _textStopwatchLabel = "Time to load " + ShortName(_sceneList[_sceneIndex]) + ":";
        _textStopwatch = Format("{0} ms", elapsed);
        _textButton = ShortName(NextSceneName());
    }
    if (Input::KeyUp(Key::N))
        _goToNextScene = true;
    // With an empty list the request stays pending and is served once the list has entries.
    if (!_goToNextScene || _sceneList.empty())
        return;
    _sceneIndex = (_sceneIndex + 1) % Lists::Count(_sceneList);
    Log::Info("Loading scene: " + _sceneList[_sceneIndex]);
    // The clock and both flags are set before the load, so the measurement covers the Load call
    // itself.
    _stopwatch = std::chrono::steady_clock::now();
    _goToNextScene = false;
    _didLoadNextScene = true;
    Scenes::Load(_sceneList[_sceneIndex]);
}

// --- Screenshot set ---

std::filesystem::path ScreenshotSetCapture::Folder() {
    return Application::DataFolder() / "screenshots";
}

void ScreenshotSetCapture::OnStart() {
    Time::SetScale(0);
    // Outside a level or the home the game is still frozen, but no button is hidden and the three
    // flags stay false.
    if (!Game::InLevelOrHome())
        return;
    SetActiveRemembering(DiscoveryButton(), m_unhideDiscovery);
    SetActiveRemembering(ScrollLockButton(), m_unhideScrollLock);
    SetActiveRemembering(DiscussContainer(), m_unhideDiscuss);
}

void ScreenshotSetCapture::Update() {
    if (m_taking)
        return;
    // The step moves to 1 at once, so the routine is started a single time. Later updates wait
    // while m_taking is set and then fall through to the restoring part.
    if (step == 0) {
        StartRoutine(TakeAllScreenshots());
        step = 1;
        return;
    }
    Time::SetScale(1);
    if (m_unhideDiscovery)
        DiscoveryButton()->SetActive(true);
    if (const Ref<UIPanel_MainPanel> panel = CommonUISystem::MainPanel(); panel && m_unhideDiscovery)
        panel->LeftBottomGridReposition();
    if (m_unhideScrollLock)
        ScrollLockButton()->SetActive(true);
    if (m_unhideDiscuss)
        DiscussContainer()->SetActive(true);
    // This destroys the object the method runs on, so it has to stay the last statement.
    DestroyImmediate(Ref<Component>(this));
}

Routine ScreenshotSetCapture::TakeAllScreenshots() {
    m_taking = true;
    // Waiting for the end of the frame lets it be drawn with the buttons already hidden.
    co_await EndOfFrame();
    StoreGate::Files::CreateFolder(Folder());
    // The size is part of the name, as in screenshot_1920x1080.png, so runs at different
    // resolutions keep separate files.
    const std::string name = Format("screenshot_{0}x{1}.png", Screen::Width(), Screen::Height());
    Log::Guard("taking the screenshots", [&] {
        if (!StoreGate::Files::Write(Folder() / name, TakeScreenshotPng()))
            throw Error("Cannot write the screenshot " + name);
    });
    // Update restores nothing while this flag is set, so it is cleared after the guarded block and
    // not inside it, where a failed write would skip it.
    m_taking = false;
}

// --- Notes ---

std::string Note::title() const {
    return (isPrefab ? "Prefab: " : "") + Object()->Name();
}

int Note::instanceID() {
    // INT32_MIN marks an id not looked up yet; after the first call the stored one is returned.
    if (_instanceID == INT32_MIN)
        _instanceID = Object()->InstanceId();
    return _instanceID;
}

Xml Note::GetNode() const {
    Xml node("Note");
    // This method is const and cannot fill the cached id, so it asks the object when the cache is
    // still unset.
    node.SetAttribute("id", ToText(_instanceID == INT32_MIN ? Object()->InstanceId() : _instanceID));
    node.SetAttribute("expanded", ToText(expanded));
    node.SetAttribute("height", ToText(height));
    node.SetAttribute("icon", iconPath);
    node.SetAttribute("lockHeight", ToText(lockHeight));
    node.SetAttribute("managerHeight", ToText(managerHeight));
    node.SetAttribute("managerScrollPosX", ToText(managerScrollPos.x));
    node.SetAttribute("managerScrollPosY", ToText(managerScrollPos.y));
    node.SetAttribute("scrollPosX", ToText(scrollPos.x));
    node.SetAttribute("scrollPosY", ToText(scrollPos.y));
    node.SetAttribute("wordWrap", ToText(wordWrap));
    // The semicolon is the separator that SetNode splits on, so a tag must not contain one.
    node.SetAttribute("tags", JoinText(";", tags));
    node.SetValue(text);
    return node;
}

// Numbers and flags that do not parse keep their current values. The stored id is not read back,
// so the note keeps the id of its own object.
void Note::SetNode(const Xml& node) {
    const auto readBool = [&](const char* name, bool& field) {
        if (const std::optional<bool> value = Parse::Bool(node.Attribute(name)))
            field = *value;
    };
    const auto readFloat = [&](const char* name, float& field) {
        if (const std::optional<float> value = Parse::Float(node.Attribute(name)))
            field = *value;
    };
    text = node.InnerText();
    if (const std::string icon = node.Attribute("icon"); icon != iconPath) {
        iconPath = icon;
        // Only a changed path marks the icon as not loaded; reading the same path again keeps the
        // loaded state.
        iconLoaded = false;
    }
    readBool("expanded", expanded);
    readFloat("height", height);
    readBool("lockHeight", lockHeight);
    readFloat("managerHeight", managerHeight);
    readFloat("managerScrollPosX", managerScrollPos.x);
    readFloat("managerScrollPosY", managerScrollPos.y);
    readFloat("scrollPosX", scrollPos.x);
    readFloat("scrollPosY", scrollPos.y);
    readBool("wordWrap", wordWrap);
    const std::string tagText = node.Attribute("tags");
    tags = tagText.empty() ? std::vector<std::string>{} : Text::Split(tagText, ';');
    tagsStr = JoinText("; ", tags);
}

// --- Grid snap ---

void StagingTool_CenterOnGridScript::OnStart() {
    if (!Application::IsDeveloperMode())
        DestroyImmediate(Ref<Component>(this));
}

float StagingTool_CenterOnGridScript::Snap(float gridCoordinate, int tiles) {
    const float whole = std::trunc(gridCoordinate);
    const float fraction = gridCoordinate - whole;
    if (tiles % 2 != 0)
        return whole + (fraction < 0 ? -0.5f : 0.5f);
    if (std::abs(fraction) <= 0.5f)
        return whole;
    return whole + (fraction < 0 ? -1.f : 1.f);
}

void StagingTool_CenterOnGridScript::SnapToGrid() {
    const Vec3 position = Object()->Position();
    // The world position is turned into grid coordinates with the inverse of the matrix A, B, C,
    // D, snapped, and turned back. AD_minus_BC is that matrix's determinant and must change along
    // with the four. For one tile at (1, 1) the grid point is about (1.29, 1.09), snaps to (1.5,
    // 1.5) and lands near (1.05, 1.30).
    const float gx = Snap((position.x * D - position.y * B) / AD_minus_BC, m_tilesWide);
    const float gy = Snap((position.y * A - position.x * C) / AD_minus_BC, m_tilesDeep);
    Object()->SetPosition({gx * A + gy * B, gx * C + gy * D, position.z});
}

// --- Depth placement ---

void WorldMap_PlaceZ::OnStart() {
    if (!Application::IsDeveloperMode())
        SetEnabled(false);
}

void WorldMap_PlaceZ::Update() {
    const Vec3 position = Object()->Position();
    // Maps y from 18..25 to 0..1 without clamping: 19.75 gives 1.75 / 7 = 0.25, or 0.75 with
    // InvertSort.
    float p = (position.y - K_YRANGE.Min) / (K_YRANGE.Max - K_YRANGE.Min);
    if (InvertSort)
        p = 1 - p;
    Object()->SetPosition({position.x, position.y, K_ZRANGE.GetValueAtPercentOfRange(p) + AdditionalZPush});
}

// --- Component remover ---

void EditorComponentDisabler::OnStart() {
    // An empty list is only reported; the component still removes itself below.
    if (m_componentsToDisable.empty())
        GuiManager::ErrorMessage("EditorComponentDisabler had no component to disable.");
    for (const Ref<Component>& component : m_componentsToDisable)
        if (component)
            Destroy(component);
    DestroyImmediate(Ref<Component>(this));
}
