/*
 * Carries out the console commands that drive the developer tools, mostly by passing each one on
 * to the system that does the work. Methods lists them by name for the console's command table.
 * Aids that must outlive a single command sit as components on one shared object, found by name
 * and kept across scene loads; commands that restart such an aid remove the old component before
 * adding a new one. Commands with something to report return it as text or a bool.
 */
#include "game/devtools/DeveloperActions.h"

#include "game/app/Game.h"
#include "game/devtools/DebugConfigSO.h"
#include "game/devtools/ZoSyncObject_TestBehaviour.h"
#include "game/devtools/aids/DeveloperAids.h"
#include "game/devtools/demo/ConsoleDemo.h"
#include "game/devtools/mapedit/VorivMapEditSystem.h"
#include "game/events/collections/panels/module/CardModulePanel.h"
#include "game/level/input/CameraManager.h"
#include "game/sdk/policy/DataPolicyProbe.h"
#include "game/sdk/social/LeaderboardSamples.h"
#include "game/services/promotion/CrossPromotionSystem.h"
#include "game/services/social/UI_ContactUs.h"
#include "game/social/friends/ZoCamp.h"
#include "game/social/mail/MailDocuments.h"

namespace {

constexpr const char* kAidsName = "DeveloperAids";

// Finds the holder by name or makes it on first use, so the aids share one object. It is kept
// across scenes because an aid such as the load stopwatch has to survive the loads it is there to
// time.
Ref<SceneObject> AidsObject() {
    if (const Ref<SceneObject> found = Scenes::Find(kAidsName))
        return found;
    const Ref<SceneObject> object = SceneObject::Create(kAidsName);
    object->KeepAcrossScenes();
    return object;
}

template <class Aid>
void Remove() {
    // Looks the object up directly instead of through AidsObject, so removing an aid never creates
    // the holder. The immediate destroy takes the old component away before the caller adds
    // another of the same type.
    if (const Ref<SceneObject> object = Scenes::Find(kAidsName))
        if (const Ref<Aid> aid = object->GetComponent<Aid>())
            DestroyImmediate(Ref<Component>(aid));
}

Oxa::Leaderboard::Sample::SampleActivity_WeekendActivity& LeaderboardSample() {
    // One sample lives for the whole run, so steps typed one after another, such as "join" and
    // then "update", work on the same state.
    static Oxa::Leaderboard::Sample::SampleActivity_WeekendActivity sample;
    return sample;
}

} // namespace

const std::vector<ConsoleMethod>& DeveloperActions::Methods() {
    using ConsoleMethods::Make;
    // Built on the first call and kept, so the returned reference stays valid for the rest of the
    // run.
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
        Make("SampleLeaderboard", &DeveloperActions::SampleLeaderboard, {std::string()}),
        Make("OpenCardModulePanel", &DeveloperActions::OpenCardModulePanel, {std::string()}),
        Make("ShowDataPolicy", &DeveloperActions::ShowDataPolicy, {std::string()}),
        Make("ContactUs", &DeveloperActions::ContactUs),
        Make("Debug_TestSendMail", &DeveloperActions::Debug_TestSendMail),
        Make("QuitCamp", &DeveloperActions::QuitCamp),
    };
    return methods;
}

std::string DeveloperActions::ShowDataPolicy(std::string step) {
    return DataPolicyProbe::Instance().Run(step);
}

void DeveloperActions::ContactUs() {
    // The button is added on the first call and found again on later ones, so repeated commands do
    // not pile up buttons.
    Ref<UI_ContactUs> button = AidsObject()->GetComponent<UI_ContactUs>();
    if (!button)
        button = AidsObject()->AddComponent<UI_ContactUs>();
    button->Event_ContactUsTapped();
}

void DeveloperActions::Debug_TestSendMail() {
    Mail_User::Instance()->Debug_TestSendMail();
}

bool DeveloperActions::QuitCamp() {
    const auto camera = CameraManager::Instance();
    const auto camp = ZoCamp::Instance();
    // The camera's flag tells whether a visit is going on; it is read only once both instances are
    // known to exist.
    if (!camp || !camera || !camera->isInFriendArea)
        return false;
    camp->QuitCamp();
    return true;
}

// One carousel at a time, as the resume check shows it.
void DeveloperActions::ShowResumePromotion() {
    if (const auto system = Oxa::CrossPromotion::CrossPromotionSystem::GetInstance();
        system && !system->IsShowingResumePromotion)
        system->ShowResumePromotionUI();
}

bool DeveloperActions::CheckResumePromotion() {
    const auto system = Oxa::CrossPromotion::CrossPromotionSystem::GetInstance();
    if (!system)
        return false;
    // The routine is started and not waited for; the answer below comes from asking the system
    // directly.
    system->StartRoutine(system->CheckCanShow());
    return system->CanShowResumePromotion();
}

std::string DeveloperActions::OpenCardModulePanel(std::string panel, std::string argument) {
    using namespace Activity::CollectCard;
    // Attaching comes before opening, and it stays done even when the panel name turns out to be
    // unknown.
    CardModuleHost::Attach();
    if (!CardModuleHost::Open(panel, argument))
        return "No such panel; one of " + Text::Join(", ", CardModuleHost::PanelNames());
    return CardModulePanelData::KeyOf(panel);
}

std::string DeveloperActions::SaveGardenMap() {
    auto& editor = MiniGame::VorivTwo::VorivMapEditSystem::Instance();
    // An empty result means that nothing was written. Anything else is taken to mean that the
    // level name gives a file, which is why FileOf's result is dereferenced without a test.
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
    // The old throttle goes first in every case, so a rate of 0 or less just ends the slowdown. A
    // rate of 15 after one of 30 leaves a single throttle at 15.
    Remove<LowFramerateSimulator>();
    if (targetFps <= 0)
        return;
    const Ref<LowFramerateSimulator> throttle = AidsObject()->AddComponent<LowFramerateSimulator>();
    throttle->m_targetFPS = targetFps;
    throttle->m_lagSpikeEveryNSeconds = lagSpikeEveryNSeconds;
}

void DeveloperActions::TakeScreenshotSet() {
    // Taking away an earlier capture makes the command start the set afresh.
    Remove<ScreenshotSetCapture>();
    AidsObject()->AddComponent<ScreenshotSetCapture>();
}

void DeveloperActions::TimeSceneLoads(std::string scenes) {
    Remove<PerfTest_LoadScene>();
    const Ref<PerfTest_LoadScene> stopwatch = AidsObject()->AddComponent<PerfTest_LoadScene>();
    // Names are trimmed and blank entries dropped: "Camp, ,Map" adds "Camp" and "Map".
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
    // Aid names are compared exactly, case included. Nothing is removed first here, unlike for the
    // aids on the shared object.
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

std::string DeveloperActions::SampleLeaderboard(std::string step) {
    auto& sample = LeaderboardSample();
    if (step == "join")
        sample.InitLeaderboardAsync();
    else if (step == "update")
        sample.UpdateLeaderBoardAsync();
    else if (step == "group")
        sample.RequestLeaderBoardAsync_Group();
    else if (step == "claim")
        sample.ClaimLeaderBoardAsync();
    // An empty or unknown step sends no request and comes straight here, which makes it a way to
    // read the state alone.
    std::string text = EnumName(sample.CloudFunctionState());
    if (sample.PlayerData)
        text += Format(", claimed {0}", sample.PlayerData->HasClaimed ? "yes" : "no");
    // Both the board and its member list are optional, and everything below dereferences them.
    if (!sample.LeaderboardData || !sample.LeaderboardData->Members_InOrder)
        return text + ", no group";
    const auto& board = *sample.LeaderboardData;
    int rank = 0;
    board.TryGetPlayerRank(FirebaseSystem::Instance()->FirebaseID(), rank);
    text += Format(", group {0}, you {1} of {2}:", board.LeaderboardID, rank, Lists::Count(*board.Members_InOrder));
    // Lists at most five members: a group of 3 prints 3 rows and a group of 50 prints 5. A member
    // without a name is shown as "-".
    for (int index = 0; index < std::min(5, Lists::Count(*board.Members_InOrder)); ++index) {
        const auto& member = (*board.Members_InOrder)[index];
        text += Format(" {0} {1} {2};", member->Rank, member->PlayerName.value_or("-"), member->Score);
    }
    return text;
}
