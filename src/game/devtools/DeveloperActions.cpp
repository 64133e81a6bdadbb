#include "game/devtools/DeveloperActions.h"

#include "game/app/Game.h"
#include "game/devtools/DebugConfigSO.h"
#include "game/devtools/ZoSyncObject_TestBehaviour.h"
#include "game/devtools/aids/DeveloperAids.h"
#include "game/devtools/demo/ConsoleDemo.h"
#include "game/devtools/mapedit/VorivMapEditSystem.h"
#include "game/services/promotion/CrossPromotionSystem.h"

namespace {

constexpr const char* kAidsName = "DeveloperAids";

Ref<SceneObject> AidsObject() {
    if (const Ref<SceneObject> found = Scenes::Find(kAidsName))
        return found;
    const Ref<SceneObject> object = SceneObject::Create(kAidsName);
    object->KeepAcrossScenes();
    return object;
}

template <class Aid>
void Remove() {
    if (const Ref<SceneObject> object = Scenes::Find(kAidsName))
        if (const Ref<Aid> aid = object->GetComponent<Aid>())
            DestroyImmediate(Ref<Component>(aid));
}

} // namespace

const std::vector<ConsoleMethod>& DeveloperActions::Methods() {
    using ConsoleMethods::Make;
    static const std::vector<ConsoleMethod> methods = {
        Make("RunSelfTests", &DeveloperActions::RunSelfTests),
        Make("OpenDemoScene", &DeveloperActions::OpenDemoScene),
        Make("LeaveDemoScene", &DeveloperActions::LeaveDemoScene),
        Make("SimulateSlowDevice", &DeveloperActions::SimulateSlowDevice, {0.f}),
        Make("TakeScreenshotSet", &DeveloperActions::TakeScreenshotSet),
        Make("TimeSceneLoads", &DeveloperActions::TimeSceneLoads),
        Make("AttachAid", &DeveloperActions::AttachAid),
        Make("SaveGardenMap", &DeveloperActions::SaveGardenMap),
        Make("ShowResumePromotion", &DeveloperActions::ShowResumePromotion),
        Make("CheckResumePromotion", &DeveloperActions::CheckResumePromotion),
    };
    return methods;
}

void DeveloperActions::ShowResumePromotion() {
    if (const auto system = Oxa::CrossPromotion::CrossPromotionSystem::GetInstance())
        system->ShowResumePromotionUI();
}

bool DeveloperActions::CheckResumePromotion() {
    const auto system = Oxa::CrossPromotion::CrossPromotionSystem::GetInstance();
    if (!system)
        return false;
    system->StartRoutine(system->CheckCanShow());
    return system->CanShowResumePromotion();
}

std::string DeveloperActions::SaveGardenMap() {
    auto& editor = MiniGame::VorivTwo::VorivMapEditSystem::Instance();
    if (editor.SaveEditMap().empty())
        return "";
    return editor.FileOf(editor.LevelName)->string();
}

void DeveloperActions::RunSelfTests() {
    constexpr const char* kName = "ZoSyncObject_TestBehaviour";
    if (const Ref<SceneObject> earlier = Scenes::Find(kName))
        Destroy(earlier);
    SceneObject::Create(kName)->AddComponent<ZoSyncObject_TestBehaviour>();
}

void DeveloperActions::OpenDemoScene() {
    ExampleScene::Open();
}

void DeveloperActions::LeaveDemoScene() {
    ExampleScene::Close();
}

void DeveloperActions::SimulateSlowDevice(float targetFps, float lagSpikeEveryNSeconds) {
    Remove<LowFramerateSimulator>();
    if (targetFps <= 0)
        return;
    const Ref<LowFramerateSimulator> throttle = AidsObject()->AddComponent<LowFramerateSimulator>();
    throttle->m_targetFPS = targetFps;
    throttle->m_lagSpikeEveryNSeconds = lagSpikeEveryNSeconds;
}

void DeveloperActions::TakeScreenshotSet() {
    Remove<ScreenshotSetCapture>();
    AidsObject()->AddComponent<ScreenshotSetCapture>();
}

void DeveloperActions::TimeSceneLoads(std::string scenes) {
    Remove<PerfTest_LoadScene>();
    const Ref<PerfTest_LoadScene> stopwatch = AidsObject()->AddComponent<PerfTest_LoadScene>();
    for (const std::string& scene : Text::Split(scenes, ','))
        if (!Text::Trim(scene).empty())
            stopwatch->_sceneList.push_back(Text::Trim(scene));
}

void DeveloperActions::AttachAid(std::string aid, std::string objectName) {
    const Ref<SceneObject> object = Scenes::Find(objectName);
    if (!object) {
        Log::Warning("No object named " + objectName);
        return;
    }
    if (aid == "Note")
        object->AddComponent<Note>();
    else if (aid == "CenterOnGrid")
        object->AddComponent<StagingTool_CenterOnGridScript>()->SnapToGrid();
    else if (aid == "PlaceZ")
        object->AddComponent<WorldMap_PlaceZ>();
    else if (aid == "AutoTapper")
        object->AddComponent<DebugAutoTapper>()->On = true;
    else
        Log::Warning("No aid named " + aid);
}
