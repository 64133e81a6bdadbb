#pragma once

class Component_Kivo_DrawnObjectIcon;

// Lets the light swell and ebb on the sprite of a sea.
class Ocean : public Component {
public:
    void FixedUpdate() override;
};

// Now and then sends a spark round the edge of a button, and ends the lap with a burst of stars.
class BtnOutlineFX : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;
    void StartFX();
    void StopFX();

    // A child of the button.
    Ref<Widget> spark;
    Ref<ParticleEmitter> starParticle;
    bool autoPlayFX = true;

private:
    Routine Sweep();
    void PlaceSpark(float lap);

    RoutineHandle sequence;
    TweenHandle tweener;
};

// Shows its object in December only.
class ChristmasHat : public Component {
public:
    static constexpr int DECEMBER = 12;

    void OnStart() override;
};

// Shows one of several pictures.
class Component_RandomizedSprite : public Component {
public:
    void OnCreate() override;

    Ref<SpriteRenderer> spriteRenderer;
    std::vector<Picture> sprites;
};

// Shows a tooltip while the pointer is over a reward.
class Component_RewardObject : public Component {
public:
    void OnHover(bool over) override { SetActive(tooltip, over); }

    Ref<SceneObject> tooltip;
};

// The parts of a reward button.
class Component_RewardButtonBase : public Component {
public:
    Ref<Button> m_button;
    Ref<Component_Kivo_DrawnObjectIcon> m_treasureIcon;
    Ref<Component_Kivo_DrawnObjectIcon> m_drawnCurrencyIcon;
    Ref<Label> m_label_bestItemRarity;
    Ref<Label> m_label_itemList;
    Ref<Label> m_cost;
    Ref<SceneObject> m_checkmark;
    Ref<Widget> m_check;
    Ref<Widget> m_checkShadow;
};
