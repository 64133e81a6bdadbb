#pragma once

class Cell;
class Component_BurstToTarget;
class DrawnObject;
class Enemy;

// A spark of life: it seeks dead land to heal or an enemy to hurt, and turns into points when there is neither.
class Component_LifeParticle : public Component {
public:
    static constexpr int k_numTargetsToChooseFrom = 3;

    void OnStart() override;
    void Update() override;
    void OnCacheInit() { m_die = true; }
    void OnRecycle();
    void OnReuse() { m_die = false; }
    bool HasValidTarget() const { return HasValidEnemy() || HasValidTile(); }

private:
    bool HasValidEnemy() const;
    bool HasValidTile() const;
    Ref<SceneObject> TargetObject() const;
    bool FollowPlayerTouch();
    void ChooseNewTarget();
    void ChooseNewTarget_Enemy();
    void ChooseNewTarget_Tile();
    bool CheckIfTargetReached() const;
    void HitTarget();
    void DropPoints() const;
    void Kill();

    Ref<Cell> m_targetTile;
    Ref<Enemy> m_targetEnemy;
    bool m_die = false;
    Ref<DrawnObject> m_drawnObject;
    Ref<Component_BurstToTarget> m_componentBurstToTarget;
};
