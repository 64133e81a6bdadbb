/*
 * Holds the data of one kind of projectile, together with a static registry of all that are
 * loaded. LoadProjectileDefinitions fills the registry and TryGetDef reads it, so loading comes
 * first. Sounds are stored as references and turned into clips when a getter is called.
 */
#pragma once

#include "game/core/collections/UberDictionary.h"
#include "game/core/random/RangeF.h"
#include "game/presentation/audio/AudioClipRef.h"
#include "game/presentation/audio/SoundName.h"

class ConfigRow;

// What a shooter fires: a row of the "Projectiles" sheet.
class ProjectileDefinition {
public:
    static constexpr const char* k_DataResourceFileName = "Projectiles";

    explicit ProjectileDefinition(const ConfigRow& row);

    static void LoadProjectileDefinitions();
    static Shared<ProjectileDefinition> TryGetDef(const std::string& id);

    // Also decides whether the constructor reads the delay: 1 bullet is a plain shot, 2 or more a
    // multishot.
    bool HasMultishot() const { return BulletsPerShot > 1; }
    AudioClip SFX_Chamber() const { return _sfxChamberRef.AudioClip(); }
    AudioClip SFX_InChamberLoop() const { return _sfxInChamberLoopRef.AudioClip(); }
    AudioClip SFX_Shoot() const { return _sfxShootRef.AudioClip(); }
    AudioClip SFX_HitTarget() const { return _sfxHitTargetRef.AudioClip(); }
    // The bundle getters read the same references as the single-clip getters above, so each sound
    // needs just one column.
    AudioClipList SFX_Bundle_Chamber() const { return _sfxChamberRef.AudioBundleClip(); }
    AudioClipList SFX_Bundle_InChamberLoop() const { return _sfxInChamberLoopRef.AudioBundleClip(); }
    AudioClipList SFX_Bundle_Shoot() const { return _sfxShootRef.AudioBundleClip(); }
    AudioClipList SFX_Bundle_HitTarget() const { return _sfxHitTargetRef.AudioBundleClip(); }

    // Cleared and refilled by each load. A definition that is still shared elsewhere outlives the
    // clearing, but is no longer the one found here.
    static inline UberDictionary<std::string, Shared<ProjectileDefinition>> Definitions{"Definitions",
                                                                                        "ProjectileDefinition"};

    std::string ID;
    std::string PrefabName;
    float MoveSpeed = 0;
    float SecondsToReload = 0;
    float DamagePerHit = 0;
    std::string HitParticleEffectPrefabName;
    // In seconds, with the deviation already applied to both ends.
    RangeF SecondsToFireRange{0, 0};
    int BulletsPerShot = 0;
    // Stays 0 unless HasMultishot() is true.
    float MultishotDelay = 0;

    // Each names one sound or a bundle of sounds.
    AudioClipBundleRef _sfxChamberRef;
    AudioClipBundleRef _sfxInChamberLoopRef;
    AudioClipBundleRef _sfxShootRef;
    AudioClipBundleRef _sfxHitTargetRef;
};
