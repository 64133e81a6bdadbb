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

    // What the effects and motions that follow the object ask of it. A being's anchor is mirrored as it turns round,
    // so that a text hung on a being hangs from its root; an icon in a panel never turns; a text over the object starts
    // at its top centre, in world units.
    virtual bool IsABeing() const = 0;
    virtual bool IsDying() const = 0;
    virtual bool WasLoadedFromSave() const = 0;
    virtual bool IsShownAsIcon() const = 0;
    virtual bool ShouldCheckForSpriteFlip() const = 0;
    virtual Vec3 PositionTopCenter() const = 0;
};

// Where the object stands in the world: its root's position, or the origin while it has no root.
inline Vec3 RootPositionOf(const PosedObject& object) {
    const Ref<SceneObject> root = object.Root();
    return root ? root->Position() : Vec3();
}
