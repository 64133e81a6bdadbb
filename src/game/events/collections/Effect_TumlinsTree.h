#pragma once

// TODO(tree): not built yet.

// The tree's picture.
class Effect_TumlinsTree : public Component {
public:
    void SetHighlightLoop(bool) {}
    void SetLock(bool) {}
};
