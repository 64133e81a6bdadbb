/*
 * Bounces an object between jumpHight above and below its starting height, flipping it at each
 * turn. Component_JumpLight fits its image to the width of a circle at that height, and hides it
 * outside.
 */
#include "game/presentation/motion/HighLightJump.h"

#include "game/ui/text/GuiManager.h"

void HighLightJump::OnStart() {
    defaultPosition = Object()->Position();
    defaultScale = Object()->LocalScale();
    Mirror();
}

void HighLightJump::Update() {
    Vec3 position = Object()->Position();
    const float height = position.y + jumpSpeed * Time::Delta() - defaultPosition.y;
    if (std::abs(height) > jumpHight) {
        jumpSpeed = -jumpSpeed;
        Mirror();
    }
    // The clamp holds the object at the limit, so that the next step leads back inside and does
    // not reverse it again.
    position.y = defaultPosition.y + Math::Clamp(height, -jumpHight, jumpHight);
    Object()->SetPosition(position);
}

void HighLightJump::Mirror() {
    Object()->SetLocalScale(defaultScale.Scaled(Vec3(1, jumpSpeed > 0 ? -1 : 1, 1)));
}

void Component_JumpLight::OnStart() {
    collider = Object()->Parent()->GetComponent<CircleCollider>();
    sprite = GetComponent<Image>();
    m_canvas = GuiManager::UIRoot();
    // Must come before the base OnStart, which records this position as the middle of the jump.
    Object()->SetPosition(collider->Object()->Position());
    HighLightJump::OnStart();
}

void Component_JumpLight::Update() {
    const float unit = m_canvas->LocalScale().x;
    const float radius = collider->radius * unit;
    const float height = Object()->Position().y - defaultPosition.y;
    sprite->SetEnabled(radius > std::abs(height));
    // Half the chord by Pythagoras: radius 5 at height 3 gives 4, so 8 across, which is then
    // divided by the canvas scale.
    if (sprite->IsEnabled())
        sprite->SetWidth(std::trunc(2 * std::sqrt(radius * radius - height * height) / unit));
    HighLightJump::Update();
}
