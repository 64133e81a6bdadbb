#include "engine/app/Engine.h"

#include "engine/animation/Tweens.h"
#include "engine/app/Application.h"
#include "engine/app/NativeBridge.h"
#include "engine/app/Preferences.h"
#include "engine/app/Time.h"
#include "engine/input/Input.h"
#include "engine/internal/FrameClock.h"
#include "engine/internal/SceneGraph.h"
#include "engine/internal/WidgetLayout.h"
#include "engine/net/Http.h"
#include "engine/widgets/UiPointer.h"

namespace {

constinit int g_worldsEnded = 0;

// Made on first use, since the parts register from the start-up of their own files.
std::vector<void (*)()>& WorldEndHooks() {
    static std::vector<void (*)()> hooks;
    return hooks;
}

// After a hitch the game slows down instead of leaping ahead.
constexpr float kLongestFrame = 0.1f;

void AdvanceClock(float realSeconds) {
    FrameClock& clock = g_frameClock;
    ++clock.frame;
    clock.realTime += realSeconds;
    clock.unscaledDelta = std::min(realSeconds, kLongestFrame);
    clock.unscaledNow += clock.unscaledDelta;
    clock.delta = clock.unscaledDelta * clock.scale;
    clock.now += clock.delta;
}

void RunFixedSteps() {
    static float owed = 0;
    g_frameClock.inFixedStep = true;
    for (owed += g_frameClock.delta; owed >= Time::kFixedDelta; owed -= Time::kFixedDelta) {
        SceneGraph::RunFrameHook(ComponentTraits::kFixed);
        Routines::Advance(Routines::Phase::FixedStep);
    }
    g_frameClock.inFixedStep = false;
}

// No frame may follow, so native callbacks are delivered here: first those that wait, so that what they bring is
// saved, then the answers to what the listeners asked.
void AnnounceLeaving(const std::function<void()>& announce) {
    NativeBridge::Pump();
    announce();
    NativeBridge::Pump();
}

} // namespace

namespace Engine {

void Step(float realSeconds, void (*draw)()) {
    AdvanceClock(realSeconds);
    FinishSceneLoad();
    Input::BeginFrame();
    UiPointer::Dispatch();
    NativeBridge::Pump();
    Http::Poll();
    RunFixedSteps();

    SceneGraph::RunStartHooks();
    SceneGraph::RunFrameHook(ComponentTraits::kUpdate);
    Application::Updated().Raise();
    Routines::Advance(Routines::Phase::Frame);
    Tweens::Advance();
    SceneGraph::RunStartHooks();
    SceneGraph::RunFrameHook(ComponentTraits::kLate);

    Log::Guard("layout", WidgetLayout::LayOutAll);
    if (draw)
        Log::Guard("drawing", draw);
    Routines::Advance(Routines::Phase::EndOfFrame);
    SceneGraph::EndFrame();
}

void StepFrames(int count) {
    for (int i = 0; i < count; ++i)
        Step();
}

void Run(float seconds) {
    StepFrames(Math::RoundToInt(seconds / kFrameSeconds));
}

void SetPaused(bool paused) {
    if (std::exchange(g_frameClock.paused, paused) == paused)
        return;
    const auto announce = [paused] {
        SceneGraph::Broadcast([paused](Component& component) { component.OnApplicationPause(paused); });
        Application::PauseChanged().Raise(paused);
    };
    paused ? AnnounceLeaving(announce) : announce();
}

void SkipRealTime(double seconds) {
    g_frameClock.realTime += seconds;
}

void Shutdown() {
    Application::Quit();
    AnnounceLeaving([] {
        SceneGraph::Broadcast([](Component& component) { component.OnApplicationQuit(); });
        Application::Quitting().Raise();
    });
    EndWorld();
}

void EndWorld() {
    Routines::StopEverything();
    Tweens::StopEverything();
    SceneGraph::KillAll(true);
    SceneGraph::EndFrame();
    // A load that the world asked for would otherwise build its scene in the next world's first frame.
    ForgetScenesShown();
    // A button held, a press under way or a hold on the pointer that the ended world never let go of would take the
    // next world's first press.
    Input::ForgetTheWorld();
    UiPointer::Forget();
    // A part that goes here may register another, for a manager it made as it went.
    for (size_t hook = 0; hook < WorldEndHooks().size(); ++hook)
        WorldEndHooks()[hook]();
    // What the world's threads logged up to its end reaches the listeners that it had, such as the driver's list of
    // errors, rather than those of the next world or none.
    Log::DeliverWaiting();
    NativeBridge::Install(nullptr);
    NativeBridge::DropPosted();
    Preferences::Close();
    // A new world's clock starts again, unscaled, as a new start of the game's does.
    g_frameClock = {};
    ++g_worldsEnded;
}

int WorldsEnded() {
    return g_worldsEnded;
}

bool OnWorldEnd(void (*forget)()) {
    WorldEndHooks().push_back(forget);
    return true;
}

} // namespace Engine
