#pragma once

// Makes a cell or object under premium fog look dead, without any HP to heal.
class Component_FilledDeathColor : public Component {
public:
    void SetFillLevel(int colorLevel);
    void RemoveFillDeathColor();
    void HitByLifeParticle();
    void CreateRestoredParticles();
    void UpdateRendererSetAndAlignVisuals();
    void OnRecycle();
    // Its owner stops showing dead as it goes (see DrawnObject::ShowDeadChanges).
    void OnDestroy() override;
    ~Component_FilledDeathColor() override;

    Event<> Event_OnRevived;
    int fillDeathColorLevel = 1;
    bool Destroyed = false;

private:
    std::optional<std::vector<Ref<SpriteRenderer>>> m_spriteRenderers;
};
