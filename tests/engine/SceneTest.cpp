/*
 * Drives the scene graph, its routines and its events frame by frame, and checks the order in
 * which they leave their traces. Probes, free routines and the log sink append to one shared list,
 * so that hooks, coroutine steps and logged errors can be compared in a single sequence. A test
 * sets up objects, calls Engine::Step or one of its relatives, then takes the list with TakeCalls,
 * which also empties it for the next comparison. As such a comparison is of the whole list, a call
 * too many fails it just as a missing one does.
 */
#include <gmock/gmock.h>
#include <thread>

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

std::vector<std::string> g_calls;

// Each test reads only what it caused, not the last hooks of the objects that the world before it held as it ended.
class ForgetEarlierCalls : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { g_calls.clear(); }
};
// The comma expression exists for its side effect: the listener is appended while statics are
// initialised, before any test runs, and true merely gives the constant a value. The listener list
// takes ownership of the object, which is why nothing here deletes it.
const bool g_forgetsEarlierCalls = (testing::UnitTest::GetInstance()->listeners().Append(new ForgetEarlierCalls), true);

// The exchange hands out the notes and leaves an empty list, so two comparisons in one test each
// see only what happened between them.
std::vector<std::string> TakeCalls() {
    return std::exchange(g_calls, {});
}

// Logged messages go into the same list as the hooks, which lets a test check where an error falls
// among the updates. Tests that use it match with HasSubstr, so they do not depend on what else
// the logged line holds.
void RecordErrors() {
    Log::AddSink([](Log::Severity, const std::string& message) { g_calls.push_back(message); });
}

// Notes each hook under the name of its object. Update notes itself before it calls onUpdate, so a
// callback that throws still leaves its update in the list, ahead of the logged error.
class Probe : public Component {
public:
    // May stay empty: Update calls it without a test, so it relies on an empty action doing
    // nothing.
    Action<> onUpdate;

    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void Update() override {
        Note("update");
        onUpdate();
    }
    void Note(const std::string& what) { g_calls.push_back(ObjectName() + " " + what); }

    // Leaves one note a frame for three frames. The callback runs at the start of the second step,
    // before that step's note; if "second" still appears, the routine ran on after whatever the
    // callback did to its host, and if "third" is missing, it was not resumed later.
    Routine Steps(Action<> between) {
        Note("first");
        co_await NextFrame();
        between();
        Note("second");
        co_await NextFrame();
        Note("third");
    }
};

class EarlyProbe : public Probe {
public:
    // Puts this probe's update ahead of those of plain probes, even ones made before it.
    static constexpr int kUpdateOrder = -1;
};

// Rests after each update of its own.
class RestingProbe : public Probe {
public:
    static constexpr bool kRests = true;

    void Update() override {
        Probe::Update();
        // Resting comes after the note, so a single wake gives exactly one more update before the
        // walk passes over the component again.
        Rest();
    }
};

Ref<Probe> MakeProbe(const std::string& name) {
    return SceneObject::Create(name)->AddComponent<Probe>();
}

// Disabled, so that only its routines leave a trace.
Ref<Probe> MakeHost(const std::string& name) {
    const Ref<Probe> probe = MakeProbe(name);
    // The order counts: turning the probe off leaves a note itself, and only then is the list
    // emptied. Notes from before the call are lost as well, so a test must compare them before it
    // makes another host.
    probe->SetEnabled(false);
    TakeCalls();
    return probe;
}

// Notes "outer done" whether the awaited routine finished, was cut short or threw an Error. The
// inner routine is taken by value and moved into the await, so the caller need not keep it.
Routine AwaitThenNote(Routine inner) {
    try {
        co_await std::move(inner);
    } catch (const Error& error) {
        g_calls.push_back(std::string("caught ") + error.what());
    }
    g_calls.push_back("outer done");
}

// Records the number of the frame on which the wait ended, as text, so that waits of different
// kinds can be compared in one list.
Routine NoteFrameAfter(Wait wait) {
    co_await wait;
    g_calls.push_back(ToText(Time::FrameCount()));
}

} // namespace

TEST(Scene, HooksRunInOrderAndCreationWaitsForActivation) {
    const Ref<SceneObject> object = SceneObject::CreateInactive("a");
    object->AddComponent<Probe>();
    Engine::Step();
    EXPECT_THAT(TakeCalls(), ElementsAre());

    object->SetActive(true);
    EXPECT_THAT(TakeCalls(), ElementsAre("a create", "a enable"));
    // Destroy only marks the object: it still answers to its name, and in the coming frame it gets
    // its start and one update before it is disabled and destroyed.
    Destroy(object);
    EXPECT_EQ(object->Name(), "a");
    Engine::Step();
    EXPECT_THAT(TakeCalls(), ElementsAre("a start", "a update", "a disable", "a destroy"));
}

TEST(Scene, HandleToADestroyedObjectTestsFalseAndThrowsEvenWhenItsSlotIsReused) {
    const Ref<Probe> probe = MakeProbe("a");
    const Ref<SceneObject> child = SceneObject::Create("child", probe->Object());
    DestroyImmediate(probe->Object());
    Engine::Step();
    // Made right after the old probe is gone, so it may take over the place that one had. The old
    // handle must neither equal the new one nor reach it.
    const Ref<Probe> successor = MakeProbe("b");

    EXPECT_FALSE(probe);
    EXPECT_FALSE(child);
    EXPECT_NE(probe, successor);
    EXPECT_THROW(probe->Note("late"), NullError);
    EXPECT_EQ(Scenes::FindComponent<Probe>(), successor);
    EXPECT_EQ(Scenes::ObjectCount(), 1);
}

TEST(Scene, AnExceptionInOneUpdateLeavesTheOthersRunningInTheirOrder) {
    MakeProbe("a")->onUpdate = [] { throw Error("broken"); };
    const Ref<Probe> b = MakeProbe("b");
    SceneObject::Create("early")->AddComponent<EarlyProbe>();
    RecordErrors();
    // Turned off before its first frame, b still has its start to come when it is turned on again.
    // The second frame must then give that start before any update, and b must update after a as
    // if it had not been away.
    b->SetEnabled(false);
    Engine::Step();
    b->SetEnabled(true);
    TakeCalls();
    Engine::Step();
    EXPECT_THAT(TakeCalls(), ElementsAre("b start", "early update", "a update", HasSubstr("broken"), "b update"));
}

// A resting component is passed over by the walk until it is woken: by a call, by its object or an ancestor moving or
// turning, or by its being turned off and on itself or with its object. One destroyed as it rests leaves its place to
// a component made after it, which is walked as any other.
TEST(Scene, ARestingComponentIsWalkedAgainOnceWoken) {
    const Ref<SceneObject> parent = SceneObject::Create("parent");
    const Ref<RestingProbe> a = SceneObject::Create("a", parent)->AddComponent<RestingProbe>();
    MakeProbe("b");
    Engine::Step();
    EXPECT_TRUE(a->IsResting());
    TakeCalls();
    const std::vector<std::pair<const char*, std::function<void()>>> wakes = {
        {"woken", [&] { a->Wake(); }},
        {"moved", [&] { a->Object()->SetLocalPosition({1, 0, 0}); }},
        {"its parent turned", [&] { parent->SetLocalRotation(30); }},
        {"turned off and on",
         [&] {
             a->SetEnabled(false);
             a->SetEnabled(true);
         }},
        {"its object turned off and on",
         [&] {
             a->Object()->SetActive(false);
             a->Object()->SetActive(true);
         }},
    };
    // Every round begins with a frame in which a is passed over, which proves that it rests again
    // after the last wake. Only then is it woken, and the notes of the waking itself, such as
    // disable and enable, are dropped before the frame that counts.
    for (const auto& [what, wake] : wakes) {
        SCOPED_TRACE(what);
        Engine::Step();
        EXPECT_THAT(TakeCalls(), ElementsAre("b update"));
        wake();
        TakeCalls();
        Engine::Step();
        EXPECT_THAT(TakeCalls(), ElementsAre("a update", "b update"));
    }
    DestroyImmediate(a);
    // Whatever place it takes over from a, it is updated after b, in the order of making, and goes
    // to rest after its first update.
    const Ref<RestingProbe> c = SceneObject::Create("c")->AddComponent<RestingProbe>();
    TakeCalls();
    Engine::Step();
    EXPECT_THAT(TakeCalls(), ElementsAre("c start", "b update", "c update"));
    Engine::Step();
    EXPECT_THAT(TakeCalls(), ElementsAre("b update"));
    c->Wake();
    Engine::Step();
    EXPECT_THAT(TakeCalls(), ElementsAre("b update", "c update"));
}

TEST(Scene, ALoadKeepsSurvivorsAndCanBeHeld) {
    Scenes::Register("next", [] {
        MakeProbe("new");
        g_calls.push_back("built");
    });
    MakeHost("kept")->Object()->KeepAcrossScenes();
    MakeHost("old");
    const Shared<SceneLoad> load = Scenes::LoadAsync("next");
    // Set before any frame has run, so the load cannot slip through. A held load waits at a
    // progress of 0.9, with the old scene untouched and the new one unbuilt.
    load->allowActivation = false;
    Engine::StepFrames(3);
    EXPECT_FLOAT_EQ(load->progress, 0.9f);
    EXPECT_THAT(TakeCalls(), ElementsAre());

    // Once released, a single frame does it all: the old scene is destroyed, the new one built,
    // and its component started and updated. The kept host is disabled, so it adds no notes.
    load->allowActivation = true;
    Engine::Step();
    EXPECT_THAT(TakeCalls(),
                ElementsAre("old destroy", "built", "new create", "new enable", "new start", "new update"));
    EXPECT_TRUE(Scenes::Find("kept"));
}

// A world hands nothing on to the next: what its threads logged has reached its own listeners by its end, and what
// was posted to it from the native side is not delivered in the next.
TEST(Scene, AnEndedWorldHasHeardWhatItsThreadsLogged) {
    RecordErrors();
    // Joined at once, so the message has been logged before the world ends. No frame runs in
    // between: ending the world must itself deliver it to the sink.
    std::thread([] { Log::Error("written behind"); }).join();
    Engine::EndWorld();
    EXPECT_THAT(TakeCalls(), ElementsAre(HasSubstr("written behind")));
}

TEST(Scene, ACallbackPostedToAnEndedWorldIsNotDeliveredInTheNext) {
    NativeBridge::Post("onLate", "ended");
    Engine::EndWorld();
    Tracked listener;
    std::vector<std::string> heard;
    NativeBridge::Received().Add(&listener, [&](const std::string& callback, const std::string& text) {
        heard.push_back(callback + ' ' + text);
    });
    // Shows that the listener does hear what is posted in its own world, so the missing "onLate"
    // is not due to a listener that hears nothing.
    NativeBridge::Post("onNext", "new");
    Engine::Step();
    EXPECT_THAT(heard, ElementsAre("onNext new"));
}

// Nor is a scene that it asked for, held back or not, built in the next world's first frames.
TEST(Scene, ALoadThatAnEndedWorldAskedForIsNotBuiltInTheNext) {
    Scenes::Register("asked", [] { MakeProbe("built"); });
    for (const bool held : {false, true}) {
        Scenes::LoadAsync("asked")->allowActivation = !held;
        Engine::EndWorld();
        Engine::StepFrames(2);
        EXPECT_EQ(Scenes::ObjectCount(), 0) << held;
        EXPECT_EQ(Scenes::ActiveName(), "") << held;
    }
}

TEST(Scene, ReparentingKeepsTheWorldPose) {
    const Ref<SceneObject> parent = SceneObject::Create("parent");
    parent->SetLocalPosition({10, 0, -1});
    parent->SetLocalScale(2);
    parent->SetLocalRotation(90);
    const Ref<SceneObject> child = SceneObject::Create("child");
    child->SetPosition({10, 4, -3});
    child->SetParent(parent);
    // The child lies (0, 4, -2) from the parent. Turned back by 90 degrees that is (4, 0), and
    // halved for the scale (2, 0); the depth of -2 is not scaled. With the turn taken away, the
    // child stands at 10 + 2 * 2 = 14 across and at -1 - 2 = -3 in depth.
    EXPECT_LT(Vec3::Distance(child->LocalPosition(), {2, 0, -2}), 1e-4f);
    parent->SetLocalRotation(0);
    EXPECT_LT(Vec3::Distance(child->Position(), {14, 0, -3}), 1e-4f);
    EXPECT_THROW(parent->SetParent(child), Error);
}

// A creature's root is moved twice a frame, its own pose read between and its parts' not: the second move marks the
// parts only if one of them was read since the first. Each step here moves or reads; every object's world place must
// follow all the moves made before it is read, in whatever order the reads came.
TEST(Scene, AWorldPoseFollowsEveryMoveAboveItWhateverWasReadBetween) {
    const Ref<SceneObject> root = SceneObject::Create("root");
    const Ref<SceneObject> body = SceneObject::Create("body", root);
    const Ref<SceneObject> wing = SceneObject::Create("wing", body);
    const Ref<SceneObject> shadow = SceneObject::Create("shadow", root);
    const Ref<SceneObject> stray = SceneObject::Create("stray");
    const std::map<std::string, Ref<SceneObject>> objects = {
        {"root", root}, {"body", body}, {"wing", wing}, {"shadow", shadow}, {"stray", stray}};
    // Each object's local place is its own; the world place is the sum up to the root, as nothing turns or scales.
    const auto expected = [](Ref<SceneObject> object) {
        Vec3 sum;
        for (Ref<SceneObject> at = object; at; at = at->Parent())
            sum = sum + at->LocalPosition();
        return sum;
    };
    float step = 0;
    const auto move = [&](const std::string& name) {
        // Each move is longer than the last, so one that is lost or counted twice cannot be hidden
        // by another: the third adds (3, 6, 0.75). Whole numbers and quarters are exact in a
        // float, which allows the plain equality below.
        step += 1;
        const Ref<SceneObject> object = objects.at(name);
        object->SetLocalPosition(object->LocalPosition() + Vec3(step, 2 * step, step / 4));
    };
    const std::vector<std::vector<std::string>> orders = {
        {"move root", "read root", "move root", "read wing", "read shadow"},
        {"move root", "read root", "move root", "read root", "move root", "read body", "read wing"},
        {"move root", "read wing", "move root", "read shadow", "move root", "read wing"},
        {"move root", "read body", "move root", "read wing", "read body"},
        {"move body", "read wing", "move root", "read root", "move root", "read wing", "read shadow"},
        {"move root", "read root", "under body", "read stray", "move root", "read stray", "read wing"},
        {"move root", "read root", "under root", "move root", "read root", "move root", "read stray"},
    };
    for (const std::vector<std::string>& order : orders) {
        SCOPED_TRACE(Text::Join(", ", order));
        // Every order starts with the stray as a root and with all poses read, so no mark left by
        // the order before can help or spoil it.
        stray->SetParent(nullptr, false);
        for (const auto& [name, object] : objects)
            object->Position();
        for (const std::string& what : order) {
            const std::string name = what.substr(what.find(' ') + 1);
            if (what.starts_with("move"))
                move(name);
            else if (what.starts_with("under"))
                stray->SetParent(objects.at(name), false);
            else
                EXPECT_EQ(objects.at(name)->Position(), expected(objects.at(name))) << what;
        }
        // Reads every object at the end, to catch one whose pose went stale without the order
        // itself reading it.
        for (const auto& [name, object] : objects)
            EXPECT_EQ(object->Position(), expected(object)) << name;
    }
}

TEST(Routine, FirstStepRunsInsideTheStartCall) {
    const Ref<Probe> host = MakeHost("a");
    const RoutineHandle routine = host->StartRoutine(host->Steps({}));
    EXPECT_THAT(TakeCalls(), ElementsAre("a first"));
    Engine::StepFrames(2);
    EXPECT_THAT(TakeCalls(), ElementsAre("a second", "a third"));
    EXPECT_FALSE(routine);
}

TEST(Routine, RunsOnToItsNextWaitWhenItStopsItselfOrLosesItsHost) {
    const std::function<void(Ref<Probe>)> endings[] = {
        [](Ref<Probe> host) { host->StopRoutine("steps"); },
        [](Ref<Probe> host) { host->Object()->SetActive(false); },
        [](Ref<Probe> host) { DestroyImmediate(host->Object()); },
    };
    // "second" must be the last note: the step under way runs to its next wait although its host
    // was stopped, put to sleep or destroyed in the middle of it, and "third" does not follow.
    for (const auto& end : endings) {
        const Ref<Probe> host = MakeHost("a");
        host->StartRoutine(host->Steps([&] { end(host); }), "steps");
        Engine::StepFrames(3);
        EXPECT_EQ(TakeCalls().back(), "a second");
    }
}

TEST(Routine, CallerGoesOnWhenTheObjectOfANestedRoutineDiesOrThrows) {
    const Ref<Probe> dying = MakeHost("a");
    // The outer routine has no host, so the death of the probe ends only the inner one, and the
    // await then returns as if it had finished.
    Routines::Start(AwaitThenNote(dying->Steps({})));
    DestroyImmediate(dying->Object());
    Engine::StepFrames(2);
    EXPECT_THAT(TakeCalls(), ElementsAre("a first", "a destroy", "outer done"));

    Routines::Start(AwaitThenNote(MakeHost("b")->Steps([] { throw Error("inner"); })));
    Engine::Step();
    EXPECT_THAT(TakeCalls(), ElementsAre("b first", "caught inner", "outer done"));
}

TEST(Routine, WaitsEndOnTheRightFrame) {
    Time::SetScale(0.5f);
    // The notes come in the order in which the waits end. A condition that already holds costs no
    // frame (0), zero seconds cost one (1), and the counter condition ends on frame 7. One real
    // second ends on frame 60, and one second at half speed on frame 120.
    for (const Wait& wait : {Seconds(1), RealSeconds(1), Seconds(0), Until([] { return Time::FrameCount() >= 7; }),
                             Until([] { return true; })})
        Routines::Start(NoteFrameAfter(wait));
    Engine::Run(3);
    EXPECT_THAT(TakeCalls(), ElementsAre("0", "1", "7", "60", "120"));
}

TEST(Callback, IsSkippedOnceItsOwnerIsGone) {
    const Ref<Probe> owner = MakeHost("a");
    const Action<const std::string&> note = Bind(owner, &Probe::Note);
    note("called");
    DestroyImmediate(owner);
    note("too late");
    EXPECT_THAT(TakeCalls(), ElementsAre("a called", "a destroy"));
    EXPECT_FALSE(note);
}

TEST(Callback, ListenersThatChangeDuringARaiseCountFromTheNextOne) {
    const Ref<Probe> removed = MakeHost("removed");
    const Ref<Probe> added = MakeHost("added");
    Event<const std::string&> event;
    event.Add([&](const std::string& text) {
        // Only the first raise changes the listeners. The removed one still hears "1", the added
        // one hears only "2", and the throw is logged without keeping the listeners after it from
        // their turn.
        if (text != "1")
            return;
        event.Remove(removed, &Probe::Note);
        event.Add(added, &Probe::Note);
        throw Error("broken");
    });
    event.Add(removed, &Probe::Note);
    RecordErrors();
    event.Raise("1");
    event.Raise("2");
    EXPECT_THAT(TakeCalls(), ElementsAre(HasSubstr("broken"), "removed 1", "added 2"));
}
