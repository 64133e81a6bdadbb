/*
 * Samples a quadratic curve, moves an item along the samples with a tween, and pays out the
 * rewards of a box.
 */
#include "game/events/passes/PassFlight.h"

#include "engine/animation/Tweens.h"
#include "game/economy/rewards/RewardPackItem.h"
#include "game/economy/rewards/RewardPackSystem.h"

namespace PassFlight {

Vec3 GetBezierPoint(float t, Vec3 p0, Vec3 p1, Vec3 p2) {
    return (1 - t) * (1 - t) * p0 + 2 * t * (1 - t) * p1 + t * t * p2;
}

std::vector<Vec3> Path(Vec3 start, Vec3 control, Vec3 end) {
    std::vector<Vec3> points;
    for (int i = 1; i <= kPathPoints; ++i)
        points.push_back(GetBezierPoint(float(i) / kPathPoints, start, control, end));
    return points;
}

TweenHandle Fly(Ref<SceneObject> item, Vec3 start, Vec3 control, Vec3 end, float seconds) {
    if (!item)
        return {};
    item->SetLocalPosition(start);
    std::vector<Vec3> points = Path(start, control, end);
    // Path leaves out t = 0, so the start is put in front: 11 points, 10 segments.
    points.insert(points.begin(), start);
    return Tweens::Value(item, 0, 1, seconds, [item, points](float t) {
        if (!item)
            return;
        const float at = std::clamp(t, 0.0f, 1.0f) * float(points.size() - 1);
        // The step is held at 9 so that points[step + 1] exists; at t = 1 the part is then 1,
        // which is exactly the end. At t = 0.25, at is 2.5: halfway between points 2 and 3.
        const size_t step = std::min(size_t(at), points.size() - 2);
        const float part = at - float(step);
        item->SetLocalPosition(points[step] + (points[step + 1] - points[step]) * part);
    });
}

void PayBox(const std::vector<RewardPack>& rewards) {
    std::vector<RewardPackItem> items;
    for (const RewardPack& reward : rewards)
        items.emplace_back(reward.Name, reward.Num, "", "");
    if (!items.empty())
        RewardPackSystem::Instance()->GiveReward(items, true, ShowUIType::AddFirst);
}

} // namespace PassFlight
