/*
 * Makes tweens, keeps the lists of those that run and moves them on once a frame. The makers call
 * Launch, which registers a state, and give it a `begin` or `apply` that writes to the target;
 * handles hold it only weakly, so the lists and sequences keep it alive. Advance seeks the tweens
 * outside sequences by their elapsed time, then sweeps out those that have stopped or joined a
 * sequence. Stopping only marks a state, and the change counter tells the sweep when there is
 * something to remove.
 */
#include "engine/animation/Tweens.h"

#include "base/Text.h"
#include "engine/app/Random.h"
#include "engine/app/Time.h"
#include "engine/internal/SceneGraph.h"
#include "engine/internal/TweenState.h"
#include "engine/render/Graphic.h"

// Never deleted, so the list outlives every static object that might still touch tweens as the
// program exits.
std::vector<std::shared_ptr<TweenState>>& RunningTweens() {
    static auto* tweens = new std::vector<std::shared_ptr<TweenState>>;
    return *tweens;
}

namespace {

uint64_t stops = 0;
// Whatever makes a tween stop or join a sequence must raise this. Otherwise the sweep in Advance
// may be skipped and the tween stays in the lists.
uint64_t changes = 0;

using TweenList = std::vector<std::shared_ptr<TweenState>>;

// Objects ask after their own tweens all the time, so those are also kept by target.
std::unordered_map<Ref<SceneObject>, TweenList>& TweensByTarget() {
    static auto* tweens = new std::unordered_map<Ref<SceneObject>, TweenList>;
    return *tweens;
}

// Steps of a sequence are passed over, since the sequence drives them. The result shares ownership
// and is separate from the live lists, so a caller can run callbacks that launch tweens while
// walking it.
template <class Predicate>
TweenList TweensOn(Ref<SceneObject> target, Predicate matches) {
    TweenList found;
    if (const auto all = TweensByTarget().find(target); all != TweensByTarget().end())
        for (const auto& tween : all->second)
            if (tween->IsRunning() && !tween->inSequence && matches(*tween))
                found.push_back(tween);
    return found;
}

// As TweensOn(...).size(), without the list.
template <class Predicate>
int CountOn(const Ref<SceneObject>& target, Predicate matches) {
    int count = 0;
    if (const auto all = TweensByTarget().find(target); all != TweensByTarget().end())
        for (const auto& tween : all->second)
            count += tween->IsRunning() && !tween->inSequence && matches(*tween);
    return count;
}

// With `complete`, callbacks run and may launch tweens, so the list passed in must then not be the
// live one. Without it, only marks and counters change.
void KillTweens(const TweenList& tweens, bool complete = false) {
    for (const auto& tween : tweens)
        TweenHandle(tween).Kill(complete);
}

// A negative length becomes 0, which ends at the first seek. A tween without a target goes into
// the running list alone, so stopping or counting by target does not find it.
std::shared_ptr<TweenState> Launch(Ref<SceneObject> target, std::string_view kind, float seconds) {
    ++changes;
    const auto tween = std::make_shared<TweenState>();
    tween->target = target;
    tween->kind = kind;
    tween->duration = std::max(seconds, 0.f);
    RunningTweens().push_back(tween);
    if (target)
        TweensByTarget()[target].push_back(tween);
    return tween;
}

// One part of an object's pose. A turn is kept in x.
struct Channel {
    Vec3 (*get)(const SceneObject&);
    void (*set)(SceneObject&, Vec3);
};

constexpr Channel kLocalPosition{[](const SceneObject& o) { return o.LocalPosition(); },
                                 [](SceneObject& o, Vec3 value) { o.SetLocalPosition(value); }};
constexpr Channel kWorldPosition{[](const SceneObject& o) { return o.Position(); },
                                 [](SceneObject& o, Vec3 value) { o.SetPosition(value); }};
constexpr Channel kScale{[](const SceneObject& o) { return o.LocalScale(); },
                         [](SceneObject& o, Vec3 value) { o.SetLocalScale(value); }};
constexpr Channel kTurn{[](const SceneObject& o) { return Vec3(o.LocalRotation(), 0); },
                        [](SceneObject& o, Vec3 value) { o.SetLocalRotation(value.x); }};

Channel PositionIn(Space space) {
    return space == Space::Local ? kLocalPosition : kWorldPosition;
}

// Takes a channel from its value at the start to `end(start)`, on the axes where `axes` is 1.
TweenHandle Glide(Ref<SceneObject> target, std::string_view kind, Channel channel, float seconds,
                  std::function<Vec3(Vec3)> end, Vec3 axes = Vec3::One()) {
    if (!target)
        return {};
    const auto tween = Launch(target, kind, seconds);
    // Read at the first seek and not when the tween is made: after a delay, or as a later step of
    // a sequence, it starts from where the target then is.
    tween->begin = [=] {
        const Vec3 from = channel.get(*target);
        const Vec3 to = end(from);
        return [=](float t) {
            // The end is set exactly, without the rounding of the sum. Eases that overshoot give a
            // `t` above 1 and carry the value past `to` for a while.
            const Vec3 value = t == 1 ? to : from + (to - from) * t;
            // The other axes are written back as they stand now, so that separate tweens can move
            // x and y together. With axes {1, 0, 0}, a value of x = 5 on a target at (3, 7, 2)
            // gives (5, 7, 2).
            channel.set(*target, value.Scaled(axes) + channel.get(*target).Scaled(Vec3::One() - axes));
        };
    };
    return TweenHandle(tween);
}

// The variants for single axes share this kind too, so stopping "moveto" stops them all.
TweenHandle GlideTo(Ref<SceneObject> target, Vec3 to, float seconds, Space space, Vec3 axes) {
    return Glide(target, "moveto", PositionIn(space), seconds, [to](Vec3) { return to; }, axes);
}

// Swings a channel about its value at the start. Swings that overlap share that value, so that they cannot drift.
TweenHandle Swing(Ref<SceneObject> target, std::string_view kind, Channel channel, float seconds, Ease ease,
                  std::function<Vec3(float)> offset) {
    if (!target)
        return {};
    const auto tween = Launch(target, kind, seconds);
    tween->ease = ease;
    // A plain pointer is enough, as the state holds this function and calls it from its own Seek.
    // A shared pointer here would make the state own itself.
    tween->begin = [=, self = tween.get()] {
        // Only swings that have begun have a rest value, so this one does not find itself.
        const TweenList others =
            TweensOn(target, [&](const TweenState& other) { return other.kind == kind && other.restValue; });
        // If a first punch holds a scale of 1 at 1.2 when a second begins, the second takes 1 as
        // its rest. Reading the channel would leave the target at 1.2 in the end.
        const Vec3 rest = others.empty() ? channel.get(*target) : *others.front()->restValue;
        self->restValue = rest;
        return [=](float t) { channel.set(*target, rest + offset(t)); };
    };
    return TweenHandle(tween);
}

// The ease itself gives the signed swing about 0 and ends on 0, so the last update writes the rest
// value.
TweenHandle Punch(Ref<SceneObject> target, std::string_view kind, Channel channel, Vec3 amount, float seconds) {
    return Swing(target, kind, channel, seconds, Ease::Punch, [amount](float swing) { return amount * swing; });
}

TweenHandle Shake(Ref<SceneObject> target, std::string_view kind, Channel channel, Vec3 amount, float seconds) {
    return Swing(target, kind, channel, seconds, Ease::Linear, [amount](float t) {
        static RandomSource jitter;
        const auto draw = [] { return jitter.Range(-1.f, 1.f); };
        // The range shrinks in a straight line: an amount of 8 jitters within 2 either way at t =
        // 0.75, and the factor of 0 at t = 1 puts the channel back at rest.
        return amount.Scaled({draw(), draw(), draw()}) * (1 - t);
    });
}

// Takes one side of a graphic's look, its colour or its alpha alone, from what it is at the start to `to`.
template <class Value>
TweenHandle Blend(Ref<Graphic> graphic, std::string_view kind, float seconds, Value (Graphic::*get)() const,
                  void (Graphic::*set)(Value), Value to, Value (*mix)(Value, Value, float)) {
    if (!graphic)
        return {};
    const auto tween = Launch(graphic->Object(), kind, seconds);
    // The outer function runs at the first seek and fixes `from`; the inner one is what each
    // update calls.
    tween->begin = [=] { return [=, from = (*graphic.*get)()](float t) { (*graphic.*set)(mix(from, to, t)); }; };
    return TweenHandle(tween);
}

} // namespace

// Unlike a kill, this mark can be taken back: a looping sequence clears it on its steps to play
// them again.
void TweenState::Finish() {
    finished = true;
    ++stops;
    ++changes;
}

void TweenState::Kill() {
    killed = true;
    ++stops;
    ++changes;
}

// From here on Advance neither seeks the tween nor keeps it in the lists; the sequence's step
// holds it and passes it its time.
void TweenState::JoinSequence() {
    inSequence = true;
    ++changes;
}

namespace Tweens {

TweenHandle MoveTo(Ref<SceneObject> target, Vec3 to, float seconds, Space space) {
    return GlideTo(target, to, seconds, space, Vec3::One());
}

TweenHandle MoveToXY(Ref<SceneObject> target, Vec2 to, float seconds, Space space) {
    return GlideTo(target, to, seconds, space, {1, 1, 0});
}

TweenHandle MoveToX(Ref<SceneObject> target, float x, float seconds, Space space) {
    return GlideTo(target, {x, 0}, seconds, space, {1, 0, 0});
}

TweenHandle MoveToY(Ref<SceneObject> target, float y, float seconds, Space space) {
    return GlideTo(target, {0, y}, seconds, space, {0, 1, 0});
}

TweenHandle MoveBy(Ref<SceneObject> target, Vec3 by, float seconds, Space space) {
    // An axis with no movement is left to other tweens: a move by (3, 0, 0) never holds y or z in
    // place.
    const Vec3 axes(by.x != 0, by.y != 0, by.z != 0);
    return Glide(target, "moveby", PositionIn(space), seconds, [by](Vec3 from) { return from + by; }, axes);
}

TweenHandle ScaleTo(Ref<SceneObject> target, Vec3 to, float seconds) {
    return Glide(target, "scaleto", kScale, seconds, [to](Vec3) { return to; });
}

TweenHandle ScaleTo(Ref<SceneObject> target, float to, float seconds) {
    return ScaleTo(target, Vec3::One() * to, seconds);
}

TweenHandle ScaleBy(Ref<SceneObject> target, Vec3 factor, float seconds) {
    return Glide(target, "scaleby", kScale, seconds, [factor](Vec3 from) { return from.Scaled(factor); });
}

TweenHandle RotateTo(Ref<SceneObject> target, float degrees, float seconds) {
    // The remainder lies between -180 and 180. From 350 to 10 degrees it is 20, so the turn runs
    // on to 370 and not back through 340 degrees.
    const auto shortWay = [degrees](Vec3 from) { return Vec3(from.x + std::remainder(degrees - from.x, 360.f), 0); };
    return Glide(target, "rotateto", kTurn, seconds, shortWay);
}

TweenHandle RotateBy(Ref<SceneObject> target, float degrees, float seconds) {
    // The whole signed turn is made, so 720 goes round twice.
    return Glide(target, "rotateby", kTurn, seconds, [degrees](Vec3 from) { return Vec3(from.x + degrees, 0); });
}

TweenHandle PunchScale(Ref<SceneObject> target, Vec3 amount, float seconds) {
    return Punch(target, "punchscale", kScale, amount, seconds);
}

TweenHandle PunchPosition(Ref<SceneObject> target, Vec3 amount, float seconds) {
    return Punch(target, "punchposition", kLocalPosition, amount, seconds);
}

TweenHandle PunchRotation(Ref<SceneObject> target, float degrees, float seconds) {
    return Punch(target, "punchrotation", kTurn, {degrees, 0}, seconds);
}

// A world amount is turned into the parent's axes once, at the call. If the parent turns during
// the shake, the jitter turns with it.
TweenHandle ShakePosition(Ref<SceneObject> target, Vec3 amount, float seconds, Space space) {
    // Always about the local position, so that a shaking child still follows its parent.
    if (space == Space::World && target && target->Parent())
        amount = {target->Parent()->LocalToWorld().Inverse().Direction(amount.XY()), amount.z};
    return Shake(target, "shakeposition", kLocalPosition, amount, seconds);
}

TweenHandle ShakeScale(Ref<SceneObject> target, Vec3 amount, float seconds) {
    return Shake(target, "shakescale", kScale, amount, seconds);
}

TweenHandle FadeTo(Ref<Graphic> graphic, float alpha, float seconds) {
    const auto mix = [](float from, float to, float t) { return std::lerp(from, to, t); };
    // The plus makes the lambda a function pointer, without which Blend could not deduce its type.
    return Blend(graphic, "fadeto", seconds, &Graphic::Alpha, &Graphic::SetAlpha, alpha, +mix);
}

TweenHandle ColorTo(Ref<Graphic> graphic, Color color, float seconds) {
    return Blend(graphic, "colorto", seconds, &Graphic::GetColor, &Graphic::SetColor, color, Color::Lerp);
}

TweenHandle Value(Ref<SceneObject> target, float from, float to, float seconds, Action<float> apply) {
    const auto tween = Launch(target, "value", seconds);
    // There is no `begin`, as the start is given and not read from the target, so Seek uses this
    // function as it is.
    tween->apply = [=](float t) { apply(std::lerp(from, to, t)); };
    return TweenHandle(tween);
}

TweenHandle DelayedCall(float seconds, Action<> action, Ref<SceneObject> target) {
    // The length is the wait, and the action is its completion. Killing it with `complete`
    // therefore fires the action early.
    return TweenHandle(Launch(target, "delayedcall", seconds)).OnComplete(std::move(action));
}

TweenHandle Sequence(Ref<SceneObject> target) {
    // The length grows as steps are added. One still empty at the next update ends there, so fill
    // it in the frame in which it is made.
    const auto sequence = Launch(target, "sequence", 0);
    sequence->ease = Ease::Linear;
    return TweenHandle(sequence);
}

void Stop(Ref<SceneObject> target, bool complete) {
    // Tweens that completion callbacks launch on the target are not in this list and run on.
    KillTweens(TweensOn(target, [](const TweenState&) { return true; }), complete);
}

void StopNamed(Ref<SceneObject> target, std::string_view name) {
    KillTweens(TweensOn(target, [&](const TweenState& tween) { return tween.name == name; }));
}

// "Move" stops "moveto" and "moveby"; an empty prefix stops every kind.
void StopKind(Ref<SceneObject> target, std::string_view kindPrefix) {
    KillTweens(
        TweensOn(target, [&](const TweenState& tween) { return tween.kind.starts_with(Text::ToLower(kindPrefix)); }));
}

int Count(Ref<SceneObject> target) {
    // An empty text is found in every kind, so this counts them all.
    return CountKind(target, {});
}

int CountNamed(Ref<SceneObject> target, std::string_view name) {
    return CountOn(target, [&](const TweenState& tween) { return tween.name == name; });
}

// The text may stand anywhere: "scale" also counts "punchscale", which StopKind would pass over
// for the same text.
int CountKind(Ref<SceneObject> target, std::string_view kindPart) {
    const std::string lower = Text::ToLower(kindPart);
    return CountOn(target, [&](const TweenState& tween) { return tween.kind.find(lower) != tween.kind.npos; });
}

void Advance() {
    TweenList& tweens = RunningTweens();
    // Callbacks may launch tweens during the loop. The count taken beforehand leaves those for the
    // next update, and the index stays valid if the list's storage moves.
    for (size_t i = 0, count = tweens.size(); i < count; ++i) {
        TweenState& tween = *tweens[i];
        if (tween.paused || tween.inSequence)
            continue;
        // A delay is part of the elapsed time; Seek takes it off. A paused tween gains none and
        // goes on from where it stood.
        tween.elapsed += tween.unscaled ? Time::UnscaledDelta() : Time::Delta();
        // A tween whose update fails is killed, or it would be sought again at every frame.
        if (!Log::Guard("tween", [&] { tween.Seek(tween.elapsed); }))
            tween.Kill();
    }
    // A tween leaves the list as it ends, is killed or is taken into a sequence, each of which raises the count of
    // changes, or as its target ends, which changes the scene's shape: while neither has moved since the last sweep,
    // every tween in the list still runs, and the sweep would read them all to keep them all.
    static std::pair<uint64_t, uint64_t> sweptAt{~uint64_t{0}, ~uint64_t{0}};
    // Read after the loop, so that what the callbacks changed is swept in this same call.
    const std::pair<uint64_t, uint64_t> now{changes, SceneGraph::ShapeVersion()};
    if (std::exchange(sweptAt, now) == now)
        return;
    std::erase_if(tweens, [](const std::shared_ptr<TweenState>& tween) {
        if (tween->IsRunning() && !tween->inSequence)
            return false;
        // The list by target is kept in step with the running one, and a target's entry goes with
        // its last tween.
        if (const auto siblings = TweensByTarget().find(tween->target); siblings != TweensByTarget().end())
            if (std::erase(siblings->second, tween); siblings->second.empty())
                TweensByTarget().erase(siblings);
        return true;
    });
}

uint64_t Stops() {
    return stops;
}

uint64_t Changes() {
    return changes;
}

void StopEverything() {
    // The live list can be passed because nothing is completed and no callback runs. The tweens
    // leave it at the next Advance.
    KillTweens(RunningTweens());
}

} // namespace Tweens
