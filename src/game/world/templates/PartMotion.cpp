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
};

struct Table {
    std::vector<Row> rows;
    // The motion of each row, beside it.
    std::vector<PartMotion*> motions;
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
    case PartMotionID::Bob: return part.SetLocalPosition(row.rest + Vec3(0, 0.06f * (1 + Wave(row.time, 0.9f))));
    case PartMotionID::Flap: return part.SetLocalRotation(8 + 24 * Wave(row.time, 0.55f));
    }
}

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
    m_time = table.rows[m_row].time;
    table.rows[m_row] = table.rows.back();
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
    // The rows are read in turn; each part and its parent lie in memory of their own, so the pass asks ahead for the
    // part and then for its parent, as the part has come.
    constexpr size_t kLead = 8;
    const float delta = Time::Delta();
    for (size_t i = 0; i < rows.size(); ++i) {
        if (i + 2 * kLead < rows.size())
            rows[i + 2 * kLead].part->PrefetchPoseChange();
        if (i + kLead < rows.size())
            rows[i + kLead].part->PrefetchParentPose();
        Row& row = rows[i];
        if (row.still)
            continue;
        row.time += delta;
        Move(row);
        // Its world pose is worked out now, while its parent's is at hand, rather than at the draw list's first read,
        // which finds it known. A wing's creature moves after this pass, which would only mark it stale again.
        if (row.kind != PartMotionID::Flap)
            row.part->LocalToWorld();
    }
}
