#pragma once

class PosedObject;

// Destroys its object once its particles have died, or when its time is up.
class Component_ParticleAutoKill : public Component {
public:
    void OnStart() override;
    void Update() override;
    void OnDisable() override;

    bool m_useTimeout = false;
    float m_timeToLive = 10;
    bool m_RemoveImmediatelyInUI = false;

private:
    std::vector<Ref<ParticleEmitter>> m_particleSystems;
    bool m_checkedForInUIYet = false;
};

// Stops emitting when the world object it decorates dies.
class Component_ParticleStopDeath : public Component {
public:
    void OnStart() override;
    void Update() override;

private:
    Ref<PosedObject> owner;
    bool m_stopped = false;
};

// Plays an effect again `m_timeToLive` seconds after it has died.
class Component_IntervalPlayParticle : public Component {
public:
    void OnStart() override;
    void Update() override;
    void OnDisable() override;

    float m_timeToLive = 5;

private:
    std::vector<Ref<ParticleEmitter>> m_particleSystems;
    float IntervalTime = 1;
    bool m_waitingToReplay = false;
};

// Keeps a spawn effect from playing for an object that is only being rebuilt from a save.
class RemoveParticlesOnLoadFromSave : public Component {
public:
    void Update() override;

    Ref<SceneObject> ParticlesToRemove;
    Ref<PosedObject> Owner;
};
