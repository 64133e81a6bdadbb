#pragma once

// What a shooter fires: a row of the "Projectiles" sheet.
class ProjectileDefinition {
public:
    static constexpr const char* k_DataResourceFileName = "Projectiles";

    explicit ProjectileDefinition(const ConfigRow& row);

    static void LoadProjectileDefinitions();
    static Shared<ProjectileDefinition> TryGetDef(const std::string& id);

    bool HasMultishot() const { return BulletsPerShot > 1; }

    static inline UberDictionary<std::string, Shared<ProjectileDefinition>> Definitions{"Definitions",
                                                                                        "ProjectileDefinition"};

    std::string ID;
    std::string PrefabName;
    float MoveSpeed = 0;
    float SecondsToReload = 0;
    float DamagePerHit = 0;
    std::string HitParticleEffectPrefabName;
    RangeF SecondsToFireRange{0, 0};
    int BulletsPerShot = 0;
    float MultishotDelay = 0;

    // Each names one sound or a bundle of sounds; null when the row has none.
    Shared<AudioClipBundleRef> _sfxChamberRef;
    Shared<AudioClipBundleRef> _sfxInChamberLoopRef;
    Shared<AudioClipBundleRef> _sfxShootRef;
    Shared<AudioClipBundleRef> _sfxHitTargetRef;
};
