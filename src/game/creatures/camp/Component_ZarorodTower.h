#pragma once

// The motions of the enemy tower.
class Component_ZarorodTower_Anim : public Component {
public:
    void OnStart() override;
    void PlayTapAnim();
    void PlayDestroyAnim();

    Ref<ClipAnimator> animator;
};

// The enemy tower decoration, which answers taps with one taunt after another.
class Component_ZarorodTower : public Component {
public:
    void CycleTapText();
    void HideTapText();

    std::string type;
    int tapCount = 0;
    bool isActive = false;
    Ref<SceneObject> arrow;
    Ref<Component_ZarorodTower_Anim> animation;
    std::vector<Ref<SceneObject>> TapTexts;
};
