#pragma once

class DrawnObject;
class MatchObjectDefinition;

class Component_Kivo_DirectUpgrade;

// Lets a building be upgraded straight to the next tier of its chain, for gems.
class DirectUpgradeObject : public Component {
public:
    void OnStart() override;
    void OnDestroy() override;

    Ref<Component_Kivo_DirectUpgrade> GetDirectUpgradeUI() const { return m_directUpgradeUI; }
    void OnUpgradeClicked();

private:
    void Confirm(const Shared<MatchObjectDefinition>& upgraded);
    void HideButton();
    Routine UpgradeTempleAfterDelay(Ref<DrawnObject> current, Shared<MatchObjectDefinition> upgraded);

    Ref<Component_Kivo_DirectUpgrade> m_directUpgradeUI;
    bool _isTempleUpgrading = false;
};

// The button that floats above an upgradable building.
class Component_Kivo_DirectUpgrade : public Component {
public:
    static void Build(PanelBuilder<Component_Kivo_DirectUpgrade>& ui);

    void Update() override;
    void Init(int upgradeCost);
    void SetTarget(Vec3 offset, Ref<SceneObject> target);
    void OnUpgradeClicked();

private:
    Ref<Label> UpgradeCost;
    Ref<SceneObject> _target;
    Vec3 _offset;
};
