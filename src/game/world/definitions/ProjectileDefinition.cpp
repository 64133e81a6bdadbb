/*
 * Loads projectile definitions from their sheet into a registry by ID and looks them up there. The
 * constructor derives the firing time range and the multishot delay from the raw columns. After
 * loading, the object definitions are told to resolve their projectiles.
 */
#include "game/world/definitions/ProjectileDefinition.h"

#include "game/core/config/ConfigService.h"
#include "game/core/data/ConfigRow.h"
#include "game/ui/text/GuiManager.h"
#include "game/world/definitions/MatchObjectDefinition.h"

ProjectileDefinition::ProjectileDefinition(const ConfigRow& row)
    : ID(row.GetString("Projectile ID")),
      PrefabName(row.GetString("Prefab")),
      MoveSpeed(row.GetFloat("Move Speed")),
      SecondsToReload(row.GetFloat("Reload Seconds")),
      DamagePerHit(row.GetFloat("Damage per Hit")),
      HitParticleEffectPrefabName(row.GetString("Hit Effect Prefab")),
      BulletsPerShot(row.GetInt("Bullets per Shot")),
      _sfxChamberRef(row.GetString("SFX - Chamber")),
      _sfxInChamberLoopRef(row.GetString("SFX - Loop")),
      _sfxShootRef(row.GetString("SFX - Shoot")),
      _sfxHitTargetRef(row.GetString("SFX - Hit")) {
    const float seconds = row.GetFloat("Seconds to Fire");
    const float deviation = row.GetFloat("Seconds to Fire Deviation");
    // The sheet gives a middle value and a spread: 2 seconds with a deviation of 0.5 becomes the
    // range 1.5 to 2.5.
    SecondsToFireRange = RangeF(seconds - deviation, seconds + deviation);
    // With one bullet or none per shot, MultishotDelay stays 0 and its column is not read.
    if (!HasMultishot())
        return;
    MultishotDelay = row.GetFloat("Multishot Delay");
    // A missing delay is only reported; the definition is still built and registered.
    if (!row.ContainsKey("Multishot Delay"))
        GuiManager::ErrorMessage(
            "Projectile Definition has multiple bullets per shot, but no multishot delay is defined: " + ID);
}

void ProjectileDefinition::LoadProjectileDefinitions() {
    Definitions.Clear();
    for (const ConfigRow& row : ConfigService::GetTable(k_DataResourceFileName)) {
        const std::string id = row.GetString("Projectile ID");
        if (!id.empty())
            Definitions.Add(id, MakeShared<ProjectileDefinition>(row));
    }
    // Has to come after the loop, when the registry holds the new definitions.
    MatchObjectDefinition::ResolveProjectiles();
}

Shared<ProjectileDefinition> ProjectileDefinition::TryGetDef(const std::string& id) {
    // An empty ID means that no projectile is wanted, so it gives null without a message. An
    // unknown ID also gives null, but is reported.
    if (id.empty())
        return {};
    const Shared<ProjectileDefinition> definition = Definitions.Get(id);
    if (!definition)
        GuiManager::ErrorMessage("Could not find projectile definition with ID: " + id);
    return definition;
}
