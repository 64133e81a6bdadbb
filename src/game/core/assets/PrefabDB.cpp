/*
 * Finds the name under which the asset loader holds a template, makes copies from it, and answers
 * questions about definitions through functions set from outside.
 */
#include "game/core/assets/PrefabDB.h"

#include "game/core/assets/AssetCatalog.h"
#include "game/core/assets/AssetLoaderService.h"
#include "game/core/data/UGameFileNames.h"
#include "game/core/globals/GlobalValues.h"
#include "game/core/wiring/NeededAnswers.h"

const UberDictionary<CurrencyID, std::string> PrefabDB::s_currencyHitUIParticles = [] {
    // Built by a lambda because the table is filled with Set calls and is const afterwards.
    UberDictionary<CurrencyID, std::string> particles("s_currencyHitUIParticles", "PrefabDB");
    particles.Set(CurrencyID::Emblems, "ParticleRoot_EmblemHitUI");
    particles.Set(CurrencyID::Stone, "ParticleRoot_StoneHitUI");
    particles.Set(CurrencyID::Premium, "ParticleRoot_PremiumHitUI");
    particles.Set(CurrencyID::Energy, "ParticleRoot_EnergyHitUI");
    return particles;
}();

std::string PrefabDB::GetPrefab(const std::string& prefabName) {
    if (prefabName.empty())
        return "";
    const std::string newName = UGameFileNames::Instance()->GetNewName(prefabName);
    // When neither name is known, the current one goes back unchecked, and the caller learns of it
    // from the empty copy.
    return !AssetLoaderService::IsDefined(newName) && AssetLoaderService::IsDefined(prefabName) ? prefabName : newName;
}

Ref<SceneObject> PrefabDB::InstantiatePrefab(const std::string& prefab, Ref<SceneObject> parent) {
    const Ref<SceneObject> copy = AssetLoaderService::InstantiatePrefab(prefab, parent, false);
    if (copy)
        copy->SetName(AssetCatalog::ShortName(copy->Name()));
    return copy;
}

Ref<SceneObject> PrefabDB::InstantiatePrefabAt(const std::string& prefabName, Vec3 position) {
    const Ref<SceneObject> copy = InstantiatePrefab(GetPrefab(prefabName));
    if (copy)
        copy->SetPosition(position);
    return copy;
}

bool PrefabDB::PrefabDefinitionExists(const std::string& prefabName) {
    const auto has = s_definitions.has;
    // The given name is tried first, so GetNewName runs only when that fails; without a table
    // neither is asked.
    return has && (has(prefabName) || has(UGameFileNames::Instance()->GetNewName(prefabName)));
}

Ref<SpriteRenderer> PrefabDB::GetSpriteRendererFromPrefab(const std::string& prefab) {
    // The null test lets callers ask before the table is set.
    return s_definitions.iconRenderer ? s_definitions.iconRenderer(prefab) : Ref<SpriteRenderer>();
}

void PrefabDB::DOG() {
    GlobalValues::LogVantelMessage("WOOF");
}

// Both functions are required, so a table with only one of them does not meet the need.
AT_START_UP(NeededAnswers::Need("object definitions of prefabs", [] {
    return PrefabDB::s_definitions.has != nullptr && PrefabDB::s_definitions.iconRenderer != nullptr;
}));
