/*
 * Moves each child at its own speed, and acts once it has passed the screen edge by half its
 * width. A plain cloud is set down beyond the opposite edge with a new speed and height; in a
 * large loop it changes places with the follower one width behind it.
 */
#include "game/presentation/motion/EQ_CloudFlow.h"

void EQ_CloudFlow::OnStart() {
    float direction = m_random.Range(0, 2) == 0 ? -1 : 1;
    for (const auto& child : Object()->Children()) {
        const auto follower = m_EnableLargeCloudLoop ? child->Clone(Object()) : Ref<SceneObject>();
        m_CloudList.push_back(
            {direction * m_random.Range(m_MinSpeed, m_MaxSpeed), child, follower, child->LocalPosition()});
        if (m_Behavior == eCloudFlowBehavior::SwitchLeftRight)
            direction = -direction;
    }
}

void EQ_CloudFlow::Update() {
    if (!m_Camera)
        m_Camera = Camera::Main();
    if (!m_Camera)
        return Log::Warning("There is no Orthographic camera in the scene.");
    for (Cloud& cloud : m_CloudList)
        if (cloud.m_Cloud && cloud.m_Cloud->IsActiveSelf())
            Drift(cloud, m_Camera->WorldRect());
}

void EQ_CloudFlow::Drift(Cloud& cloud, const Rect& screen) {
    const auto object = cloud.m_Cloud;
    object->SetLocalPosition(object->LocalPosition() + Vec3(cloud.m_MoveSpeed * Time::Delta(), 0));
    const Vec3 size = object->GetComponent<Renderer>()->WorldBounds().Size();
    const Vec3 at = object->Position();
    const bool leftwards = cloud.m_MoveSpeed <= 0;
    if (cloud.m_CloudFollower)
        cloud.m_CloudFollower->SetPosition(at + Vec3(leftwards ? size.x : -size.x, 0));
    if (leftwards ? at.x >= screen.min.x - size.x / 2 : at.x <= screen.max.x + size.x / 2)
        return;
    // The follower leads from here, and the next Drift puts the old cloud behind it.
    if (cloud.m_CloudFollower)
        return std::swap(cloud.m_Cloud, cloud.m_CloudFollower);

    cloud.m_MoveSpeed = (leftwards ? -1 : 1) * m_random.Range(m_MinSpeed, m_MaxSpeed);
    // Measured from the first local position, so the random shifts in height do not add up over
    // the rounds.
    const float y = Object()->TransformPoint(cloud.m_OriginalLocalPos).y + m_random.Range(-size.y, size.y);
    // With a width of 2 and a screen from -10 to 10, a leftward cloud leaves below -11 and returns
    // at 12.
    object->SetPosition({leftwards ? screen.max.x + size.x : screen.min.x - size.x, y, at.z});
}
