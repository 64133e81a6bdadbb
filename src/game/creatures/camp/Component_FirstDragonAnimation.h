#pragma once

// Plays the one-off animation of the first creature and calls back when it is over.
class Component_FirstDragonAnimation : public Component {
public:
    static void Build(Ref<SceneObject> root);

    void Show(Action<> completion);
    void OnAnimationOver();

private:
    Ref<ClipAnimator> animator;
    Action<> callback;
};
