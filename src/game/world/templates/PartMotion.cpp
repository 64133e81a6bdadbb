#include "game/world/templates/PartMotion.h"

#include "game/world/objects/DrawnObject.h"

namespace {

// What moving one part reads and writes, in a row of its own.
struct Row {
    SceneObject* part;
    float time;
    PartMotionID kind;
    // For a bob, the part's resting place; for a breath or a pulse, its resting scale.
    Vec3 rest;
    // Its owner shows withered, as last asked.
    bool still;
    // Its watch, for a bob (see PartMotion::WatchBob), in what the row leaves of its last line.
    int16_t watch = PartMotion::kNoWatch;
};

struct Watch {
    // Empty once the bob has stopped.
    SceneObject* part = nullptr;
    // The bob's row, while it runs.
    uint32_t row = 0;
    Component* watcher = nullptr;
    // The part's pose count as the pass or the watcher left it.
    uint32_t leftAt = 0;
    // Something other than the bob has changed the part's pose since the watcher took it in.
    bool broken = false;
};

struct Table {
    std::vector<Row> rows;
    // The motion of each row, beside it.
    std::vector<PartMotion*> motions;
    std::vector<Watch> watches;
    std::vector<int> freeWatches;
    // The count of DrawnObject::ShowDeadChanges at which the owners were last asked.
    uint64_t ownersAskedAt = 0;
    bool listening = false;
};

Table& Motions() {
    // Never destroyed: motions leave it as the scene is torn down at the end.
    static auto* table = new Table;
    return *table;
}

// From -1 to 1.
float Wave(float time, float secondsPerRound) {
    return std::sin(time / secondsPerRound * 2 * std::numbers::pi_v<float>);
}

// How far a bob lifts its part above its resting place at a wave of -1 to 1: from 0 to twice its amplitude, each sum
// rounded in the order of its inputs, so that no wave lifts it beyond the lifts at -1 and 1.
float BobLift(float wave) {
    return 0.06f * (1 + wave);
}

void Move(Row& row) {
    SceneObject& part = *row.part;
    switch (row.kind) {
    case PartMotionID::Sway: return part.SetLocalRotation(1.6f * Wave(row.time, 3.6f));
    case PartMotionID::Breathe:
        return part.SetLocalScale(
            row.rest.Scaled({1 - 0.015f * Wave(row.time, 2.6f), 1 + 0.025f * Wave(row.time, 2.6f), 1}));
    case PartMotionID::Pulse:
        return part.SetLocalScale(
            row.rest.Scaled({1 + 0.06f * Wave(row.time, 1.2f), 1 + 0.06f * Wave(row.time, 1.2f), 1}));
    case PartMotionID::Spin: return part.SetLocalRotation(std::fmod(-45 * row.time, 360.0f));
    case PartMotionID::Bob: return part.SetLocalPosition(row.rest + Vec3(0, BobLift(Wave(row.time, 0.9f))));
    case PartMotionID::Flap: return part.SetLocalRotation(8 + 24 * Wave(row.time, 0.55f));
    }
}

static_assert(sizeof(Row) == 32, "a row's watch fits in what its last field leaves");

} // namespace

void PartMotion::OnStart() {
    m_owner = GetComponentInParent<DrawnObject>();
    m_restPosition = Object()->LocalPosition();
    m_started = true;
    m_restScale = Object()->LocalScale();
    // Neighbours move out of step, while the wings of one creature beat together.
    m_time = RandomSource((m_owner ? m_owner->Object() : Object())->InstanceId()).Range(0.0f, 10.0f);
    Join();
}

void PartMotion::OnEnable() {
    if (m_started)
        Join();
}

void PartMotion::OnDisable() {
    Leave();
}

void PartMotion::Join() {
    if (m_row != kNoRow)
        return;
    Table& table = Motions();
    // Asked now, and again with all others once the count rises: an answer at the count of the last pass holds.
    if (table.rows.empty())
        table.ownersAskedAt = DrawnObject::ShowDeadChanges();
    const bool still = m_owner && m_owner->ShowDead();
    m_row = static_cast<uint32_t>(table.rows.size());
    table.rows.push_back(
        {Object().Get(), m_time, Kind, Kind == PartMotionID::Bob ? m_restPosition : m_restScale, still});
    table.motions.push_back(this);
    if (!std::exchange(table.listening, true))
        Application::Updated().Add(&PartMotion::MoveAll);
}

void PartMotion::Leave() {
    if (m_row == kNoRow)
        return;
    Table& table = Motions();
    if (const int watch = table.rows[m_row].watch; watch != kNoWatch) {
        Break(watch);
        table.watches[watch].part = nullptr;
    }
    m_time = table.rows[m_row].time;
    table.rows[m_row] = table.rows.back();
    if (const int moved = table.rows[m_row].watch; moved != kNoWatch)
        table.watches[moved].row = m_row;
    table.motions[m_row] = table.motions.back();
    table.motions[m_row]->m_row = m_row;
    table.rows.pop_back();
    table.motions.pop_back();
    m_row = kNoRow;
}

void PartMotion::MoveAll() {
    Table& table = Motions();
    std::vector<Row>& rows = table.rows;
    if (table.ownersAskedAt != DrawnObject::ShowDeadChanges()) {
        table.ownersAskedAt = DrawnObject::ShowDeadChanges();
        for (size_t i = 0; i < rows.size(); ++i)
            rows[i].still = table.motions[i]->m_owner && table.motions[i]->m_owner->ShowDead();
    }
    const float delta = Time::Delta();
    for (size_t i = 0; i < rows.size(); ++i) {
        Row& row = rows[i];
        if (row.still)
            continue;
        row.time += delta;
        if (row.watch != kNoWatch) {
            Watch& watch = table.watches[row.watch];
            if (!watch.broken && row.part->PoseCount() != watch.leftAt)
                Break(row.watch);
            Move(row);
            watch.leftAt = row.part->PoseCount();
            continue;
        }
        Move(row);
        // Its world pose is worked out now, while its parent's is at hand, rather than at the draw list's first read,
        // which finds it known. A wing's creature moves after this pass, which would only mark it stale again.
        if (row.kind != PartMotionID::Flap)
            row.part->LocalToWorld();
    }
}

int PartMotion::WatchBob(const SceneObject& part, Component& watcher) {
    const Ref<PartMotion> motion = part.GetComponent<PartMotion>();
    if (!motion || motion->m_row == kNoRow || motion->Kind != PartMotionID::Bob)
        return kNoWatch;
    Table& table = Motions();
    Row& row = table.rows[motion->m_row];
    if (row.watch != kNoWatch || (table.freeWatches.empty() && table.watches.size() > INT16_MAX))
        return kNoWatch;
    if (table.freeWatches.empty()) {
        row.watch = static_cast<int16_t>(table.watches.size());
        table.watches.emplace_back();
    } else {
        row.watch = static_cast<int16_t>(table.freeWatches.back());
        table.freeWatches.pop_back();
    }
    table.watches[row.watch] = {row.part, motion->m_row, &watcher};
    TakeIn(row.watch);
    return row.watch;
}

std::optional<std::array<float, 2>> PartMotion::BobHeights(int id, const SceneObject& part) {
    const Table& table = Motions();
    if (table.watches[id].part != &part)
        return {};
    const float rest = table.rows[table.watches[id].row].rest.y;
    return std::array{rest + BobLift(-1), rest + BobLift(1)};
}

bool PartMotion::TakeIn(int id) {
    Watch& watch = Motions().watches[id];
    if (!watch.part)
        return false;
    watch.broken = false;
    watch.leftAt = watch.part->PoseCount();
    return true;
}

bool PartMotion::Holds(int id) {
    const Watch& watch = Motions().watches[id];
    return watch.part && !watch.broken && watch.part->PoseCount() == watch.leftAt;
}

void PartMotion::Break(int id) {
    Watch& watch = Motions().watches[id];
    watch.broken = true;
    watch.watcher->Wake();
}

void PartMotion::Unwatch(int id) {
    Table& table = Motions();
    Watch& watch = table.watches[id];
    if (watch.part)
        table.rows[watch.row].watch = kNoWatch;
    watch = {};
    table.freeWatches.push_back(id);
}
