#pragma once

#include "game/world/land/DeadLevel.h"

class Component_ProgressMeter;
class MatchObjectDefinition;
class SaveData_DeathComponent;
class DrawnObject;

// Makes a cell or a world object dead: drains its sprites, counts the healing it receives and revives it at 0 HP.
// Healing beyond that is spilled as new life particles.
class Component_FilledWithDeath : public Component {
public:
    static constexpr int k_maxLifeParticlesBeforeDynamicParticle = 40;
    // Land that died at this level shows no heal meter: only merging or a neighbour healer is meant to revive it.
    static constexpr int k_immuneDeadLevel = 10;
    // A full heal sparkles like a life particle of this level.
    static constexpr int k_fullHealItemLevel = 8;
    static constexpr float k_secondsForHPChange = 0.75f;
    static constexpr float k_METER_TIMEOUT_HEAL_SEQUENCE = 0.75f;
    static constexpr float k_METER_TIMEOUT_TAPPED_BY_PLAYER = 2.0f;

    static inline OrderedMap<int, Shared<::DeadLevel>> DeadLevels;
    static inline std::vector<Shared<::DeadLevel>> LowToHighDeadLevels;

    static void AddDeadLevel(int deadLevelValue, int deadHP, float deadSaturation, float deadBrightness,
                             int revivalScore);
    static Shared<::DeadLevel> FindDeadLevel(int level);
    static void SetSpriteDeath(Ref<SpriteRenderer> renderer, const Shared<::DeadLevel>& level);

    static void DropHitParticles(Vec3 position, int itemLevel);
    static void ReportIfGemChestFreed(Ref<DrawnObject> object);

    void InitDeadLevel(int level, Ref<SceneObject> root, bool giveRevivalScore);
    void InitFromSave(const Shared<SaveData_DeathComponent>& record, Ref<SceneObject> root);
    Shared<SaveData_DeathComponent> GetSaveDataObject() const;
    bool DeadEnoughToSave() const { return int(m_HP_Target) != 0; }
    void Update() override;
    // Its owner stops showing dead as it goes (see DrawnObject::ShowDeadChanges).
    void OnDestroy() override;
    ~Component_FilledWithDeath() override;

    Shared<::DeadLevel> DeadLevel() const { return m_deadLevel; }
    bool NeedsMoreHealing() const { return m_HP_Target > 0; }
    bool IsImmune() const { return m_startingDeadLevel == k_immuneDeadLevel; }
    bool isShowingInfoPopup() const { return m_meter || m_immuneText; }
    void SetOriginalDeadLevelValue(int value) { m_startingDeadLevel = value; }

    void HitByLifeParticle(float strength, int particleItemLevel);
    void HitByInfiniteHeal();
    void InstantHeal(float pointsMultiplier = 1);
    void RemoveAllDeathComponents() { ReturnToLife(); }
    void TryShowMeterFromPlayerTouch();
    void Flash();

    void UpdateRendererSetAndAlignVisuals();
    void RemoveDeathSpriteRenderer(Ref<SpriteRenderer> renderer);
    void OnRecycle();

    // A cell's cracked surface. It is drawn dead already, so it darkens and fades instead of being drained.
    Ref<SpriteRenderer> crust;
    Event<> Event_OnRevived;
    Shared<::DeadLevel> m_deadLevel;
    int m_startingDeadLevel = 0;
    float m_maxHP = 0;
    // The HP shown; it falls toward the target.
    float m_HP = 0;
    float m_HP_Target = 0;
    // Back to life; the component goes at the end of the frame.
    bool Destroyed = false;

private:
    void Initialize(int level, Ref<SceneObject> root, float startingHP, float maxHP, int revivalPoints,
                    float revivalPointsMult);
    void BeginHealing(int particleItemLevel, bool showMeter);
    void UpdateHP();
    void UpdateMeter();
    void UpdateFlash();
    void UpdateLife();
    bool IsAtRest() const;
    void ShowLevel(const Shared<::DeadLevel>& level);
    void TryShowMeter();
    void TryDestroyMeter();
    void StartMeterTimeout(float seconds);
    Ref<SceneObject> CreateImmuneText(const std::string& templateKey, float extraHeight) const;
    void ReturnToLife();
    void PayRevivalPoints() const;
    void CreateLifeParticlesIfOverhealed();
    Shared<MatchObjectDefinition> LargestParticleWithinOverheal() const;

    Ref<SceneObject> m_root;
    std::vector<Ref<SpriteRenderer>> m_spriteRenderers;
    bool m_InitDeadLevelFlag = false;
    float m_HPOverheal = 0;
    float m_HP_DeltaPerSec = 0;
    int m_revivalPoints = 0;
    float m_revivalPointsMultiplier = 1;
    Ref<Component_ProgressMeter> m_meter;
    Ref<SceneObject> m_immunePopup;
    Ref<SceneObject> m_immuneText;
    std::optional<float> m_meterSecondsLeft;
    // The next step of the colour flash, which walks from the living colours up to the current level.
    int m_currentFlashDeadLevel = 0;
    float m_flashSecondsLeft = 0;
    float m_spillSecondsLeft = 1;
};
