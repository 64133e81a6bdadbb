/*
 * Checks promises, singletons, named events and the object cache, above all what happens on a
 * second use: settling twice, asking again after an end, registering twice, taking back a recycled
 * object. The small types up front only count or record calls, so that each case can read the
 * outcome from a number or a string. The singleton cases end the world themselves and then look at
 * what the next one starts with.
 */
#include "game/core/patterns/EventManager.h"
#include "game/core/patterns/Promise.h"
#include "game/core/patterns/Singleton.h"
#include "game/core/pools/IPoolCacheObject.h"
#include "game/world/pools/CacheObjList.h"

#include <gtest/gtest.h>

namespace {

class TestHub : public Oxa::Singleton<TestHub> {};

struct EventCounter : Tracked {
    void Add(int amount) { total += amount; }
    void Reset() { total = 0; }
    int total = 0;
};

// A plain manager that listens to an event which outlives every world, as the SDK's reports do.
struct ReportHearer : SingletonClass<ReportHearer> {
    // Nothing in this type unsubscribes: the case below expects the end of the world to take the
    // listener off the event.
    ReportHearer() { Heard().Add(this, &ReportHearer::Hear); }
    void Hear(int amount) { total += amount; }
    // A static local is made on first use and lives until the program ends, so ending a world
    // leaves the event itself in place.
    static Event<int>& Heard() {
        static Event<int> event;
        return event;
    }
    int total = 0;
};

// Two plain managers, the first used first: the other's going marks the first, which has gone before it as the world
// ends, and so is made again by that mark.
struct MarkedManager : SingletonClass<MarkedManager> {
    int marks = 0;
};
struct MarkingManager : SingletonClass<MarkingManager> {
    ~MarkingManager() { ++MarkedManager::Instance()->marks; }
};

struct CachedThing : Component, IPoolCacheObject {
    void OnCacheInit() override {}
    // Counts how often the cache hands the object out, the first time included.
    void OnCacheReuse() override { ++uses; }
    void OnCacheRecycle() override {}
    int uses = 0;
};

// Both parameters are taken by value, so the suspended routine keeps its own hold on the promise
// and the string. The string ends up with either the value or the error's message.
Routine AwaitPromise(Promise<int> promise, Shared<std::string> outcome) {
    try {
        *outcome = ToText(co_await promise);
    } catch (const Error& error) {
        *outcome = error.what();
    }
}

} // namespace

TEST(Promise, CombinesInOrderOfArrivalAndSettlesOnce) {
    const Promise<int> first;
    const Promise<int> second;
    // All lists results as they arrive, so settling the second promise first gives 2, 1. Sequence
    // keeps the order of its functions and gives 1, 2.
    const auto all = Promise<int>::All({first, second});
    const auto sequence = Promise<int>::Sequence({[=] { return first; }, [=] { return second; }});
    const auto chained = Promise<>::Resolved().ThenRun<int>([=] { return second; });
    second.Resolve(2);
    EXPECT_EQ(all.State(), Statuses::Pending);
    first.Resolve(1);
    // The first settlement stands: this late error must not disturb the value 1.
    first.Reject(Error("too late"));
    EXPECT_EQ(all.Result(), (std::vector{2, 1}));
    EXPECT_EQ(sequence.Result(), (std::vector{1, 2}));
    EXPECT_EQ(chained.Result(), 2);
    // Without a value type a null function is just passed over. With one there is no result to put
    // in its place, so the next line expects a rejection.
    EXPECT_EQ(Promise<>::Sequence({nullptr}).State(), Statuses::Resolved);
    EXPECT_STREQ(Promise<int>::Sequence({nullptr}).Error()->what(), "Invalid Function");
}

TEST(Promise, AnAwaitingRoutineGetsTheValueOrTheError) {
    const Promise<int> kept;
    const Promise<int> broken;
    const auto value = MakeShared<std::string>();
    const auto error = MakeShared<std::string>();
    // Both routines start before their promises settle, so they have to be woken from the wait,
    // for which the frames below give them time.
    Routines::Start(AwaitPromise(kept, value));
    Routines::Start(AwaitPromise(broken, error));
    kept.Resolve(4);
    broken.Reject(Error("no"));
    Engine::StepFrames(2);
    EXPECT_EQ(*value + *error, "4no");
}

TEST(Singleton, IsMadeAgainAfterDisposeButNotAfterDestruction) {
    const Ref<TestHub> first = TestHub::GetInstance();
    EXPECT_EQ(TestHub::GetInstance(), first);
    first->Dispose();
    ASSERT_TRUE(TestHub::GetInstance());
    // Disposing lets the next call make a new instance, but destroying the object is final: from
    // then on the call gives null.
    DestroyImmediate(TestHub::GetInstance()->Object());
    EXPECT_FALSE(TestHub::GetInstance());
}

// What a world's manager heard is not carried into the next world, where a report goes to the new manager alone.
TEST(Singleton, APlainManagerGoesWithItsWorld) {
    const Ref<ReportHearer> first = ReportHearer::Instance();
    ReportHearer::Heard().Raise(1);
    Engine::EndWorld();
    EXPECT_FALSE(first);
    EXPECT_TRUE(ReportHearer::Heard().IsEmpty());
    // Raised while no manager exists, so this 10 is lost. The later total of exactly 100 shows
    // that nothing was carried over and that the new manager listens once.
    ReportHearer::Heard().Raise(10);
    EXPECT_EQ(ReportHearer::Instance()->total, 0);
    ReportHearer::Heard().Raise(100);
    EXPECT_EQ(ReportHearer::Instance()->total, 100);
}

// A manager made as its world ends, by another one going, is not the next world's: that world's first use makes its
// own.
TEST(Singleton, OneMadeWhileItsWorldEndsIsNotTheNextWorlds) {
    // The 5 tells the outcomes apart: 5 would mean that the old manager survived, 1 that the one
    // made during the ending did, and 0 that the next world made its own.
    MarkedManager::Instance()->marks = 5;
    MarkingManager::Instance();
    Engine::EndWorld();
    EXPECT_EQ(MarkedManager::Instance()->marks, 0);
}

TEST(EventManager, IsStrictOnRegistrationAndForgivingOnExecution) {
    EventCounter counter;
    for (int i = 0; i < 2; ++i) {
        EventManager::RegisterEvent<int>("add", {&counter, &EventCounter::Add});
        EventManager::RegisterEvent<int>(&counter, "add", {&counter, &EventCounter::Add});
    }
    EventManager::ExecuteEvent("add", 1);
    EventManager::ExecuteEvent(&counter, "add", 10);
    EventManager::ExecuteEvent("add", std::string("other type"));
    // The first execution adds 1 although its handler was registered twice, the one for the
    // counter adds 20, and the one with a string finds no handler of its type and does nothing: 1
    // + 20 = 21.
    EXPECT_EQ(counter.total, 21);
    EXPECT_THROW(EventManager::RegisterEvent<>("add", {&counter, &EventCounter::Reset}), Error);
    // One removal is enough after two registrations, and it frees the name for a handler with
    // other parameters, which was refused just before.
    EventManager::UnregisterEvent<int>("add", {&counter, &EventCounter::Add});
    EXPECT_NO_THROW(EventManager::RegisterEvent<>("add", {&counter, &EventCounter::Reset}));
}

TEST(CacheObjList, GrowsInBatchesAndStopsTrackingAtItsLimit) {
    Templates::Register("Thing", [](Ref<SceneObject> root) { root->AddComponent<CachedThing>(); });
    // Objects are made two at a time, with a limit of 3. Five pops make 2, then 2 more, which
    // passes the limit, so the fifth object is made outside the count of 4 and cannot be recycled.
    CacheObjList<CachedThing> cache(2, 3);
    std::vector<Ref<CachedThing>> things;
    for (int i = 0; i < 5; ++i)
        things.push_back(cache.PopGo("Thing"));
    EXPECT_EQ(cache.GetPrefabCount("Thing"), 4);
    EXPECT_FALSE(cache.Recycle("Thing", things[4]));
    EXPECT_TRUE(cache.Recycle("Thing", things[1]));
    EXPECT_EQ(cache.PopGo("Thing"), things[1]);
    EXPECT_EQ(things[1]->uses, 2);
}
