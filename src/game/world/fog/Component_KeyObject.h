#pragma once

#include "game/core/data/FogGroupID.h"

class DrawnObject;

// The marker that floats over a locked keyhole.
class Component_KeyIndicator : public Component {
public:
    void MakeDead();
    void MakeAlive();
    void ValidUnlockPending();
    void ValidUnlockPending_Ended();
    void ShowInfoPopup();

    Color aliveColor{1, 1, 1, 1};
    Color deadColor{0.55f, 0.52f, 0.62f, 1};
    Ref<SpriteRenderer> spriteRenderer;
    Ref<SceneObject> aliveParticles;
    Ref<SceneObject> pendingUnlockParticles;
};

// Turns a world object into the shadow of the key that a keyhole waits for.
class Component_KeyObject : public Component {
public:
    void OnAwake();
    void OnDestroy() override;
    void PayUnlockKeyObject(int consume = 0);
    void MakeDead();
    void MakeAlive();
    void ValidUnlockPending();
    void ValidUnlockPending_Ended();
    Ref<Component_KeyIndicator> KeyIndicator() const { return keyIndicator; }

    FogGroupID fogGroupId = FogGroupID::NONE;
    Ref<DrawnObject> drawnObject;

private:
    Ref<Component_KeyIndicator> keyIndicator;
};
