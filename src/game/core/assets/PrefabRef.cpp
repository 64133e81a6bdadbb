/*
 * Looks a configured name up until the loader knows it, then keeps the answer for later calls.
 */
#include "game/core/assets/PrefabRef.h"

#include "game/core/assets/AssetLoaderService.h"
#include "game/core/assets/PrefabDB.h"

const std::string& PrefabRef::Prefab() const {
    if (_prefab.empty() && !_prefabName.empty())
        if (const std::string name = PrefabDB::GetPrefab(_prefabName); AssetLoaderService::IsDefined(name))
            _prefab = name;
    return _prefab;
}
