#pragma once

#include "game/core/patterns/Singleton.h"

// Keeps its object across scene loads.
class DontDestoryGameObject : public Component {
public:
    void OnCreate() override { Object()->KeepAcrossScenes(); }
};

// Tags an object so that tools which list the scene can leave it out.
class HideInHierarchy : public Component {
public:
    void OnEnable() override {
        if (sprites)
            sprites->SetTag("HideInHierarchy");
    }

    Ref<SceneObject> sprites;
};

// Activates another object whenever it is enabled, and never deactivates it.
class ObjectEnableActivateObject : public Component {
public:
    void OnEnable() override { SetActive(needActivateObj, true); }

    Ref<SceneObject> needActivateObj;
};

// Holds three references for a scene.
class GameObjectContainer : public Component {
public:
    Ref<SceneObject> GameObject1;
    Ref<SceneObject> GameObject2;
    Ref<SceneObject> GameObject3;
};

// Base of a feature component that is initialised once.
class SystemBase : public Component {
public:
    virtual void InitSystem() = 0;

    bool isInit = false;
};

class StarTreasureChestSystem : public SingletonClass<StarTreasureChestSystem> {};

// The limits that an editor should offer for a range field.
struct MinMaxRangeAttribute {
    float minLimit = 0;
    float maxLimit = 0;
};
