#pragma once

class Component_BaseAnimTween;

// A world object as its tweens, idle motion and effects move it. It is three nested scene objects: the root, which
// carries the world position; the anchor, which local animations move; and the object's own, with this component,
// which carries its scale and turn. What it rests in is the pose that the tweens ease it back to.
class PosedObject : public Component {
public:
    virtual Ref<SceneObject> Root() const = 0;
    virtual Ref<SceneObject> LocalPositionAnimTarget() const = 0;
    // Empty for an object without an idle motion.
    virtual Ref<Component_BaseAnimTween> BaseAnimComponent() const = 0;
    // The object's own local scale, the anchor's local position and the object's turn in degrees, at rest.
    virtual Vec3 RestingScale() const = 0;
    virtual Vec3 OriginalPosition() const = 0;
    virtual float OriginalRotation() const = 0;
    virtual bool AtOriginalLocalTransform() const = 0;
    virtual void RestoreLocalPositionScaleRotation() = 0;

    // Heard when a move of the root, and a turn by a named tween, has run to its end.
    virtual void Tween_MoveTo_Root_OnCompleteCallback() = 0;
    virtual void TweenRotateByOnCompleteCallback(const std::string& animationName) = 0;
};
