#pragma once

class DrawnObject;

// Sits on a direct child of a world object and switches an extra picture of it on and off.
class Component_ObjectContainer : public Component {
public:
    void OnCreate() override;
    void SetActive(bool active);
    void ActivateObject() { SetActive(true); }
    void DeactivateObject() { SetActive(false); }

    Ref<SceneObject> m_object;
    Ref<DrawnObject> m_owner;
};

// Shows as many eggs as its nest has taps left.
class Component_Nest : public Component {
public:
    void OnStart() override;
    void Tapped(int eggsLeftInNest);

    std::vector<Ref<SceneObject>> Eggs;
};

// Marks the child of a world object that draws its shadow.
class ShadowCompanion : public Component {
public:
    void TurnOffShadow();
    void TurnOnShadow();
};

// Marks a spell button.
class Component_SpellButtonData : public Component {};
