#pragma once

class SpriteRenderer;

// The tree's picture in the camp, greyed while the tree is locked.
class Effect_TumlinsTree : public Component {
public:
    static constexpr Color kLockedTint = Color(0.5f, 0.5f, 0.5f, 1);

    void SetHighlightLoop(bool) {}
    void SetLock(bool isLocked);

    Ref<SpriteRenderer> skeletonAnimation;
};
