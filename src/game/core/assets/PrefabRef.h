#pragma once

#include <string>

// A configured template name, resolved to an asset name on first use.
class PrefabRef {
public:
    PrefabRef() = default;
    explicit PrefabRef(std::string prefabName) : _prefabName(std::move(prefabName)) {}

    const std::string& Name() const { return _prefabName; }
    // Empty for as long as the asset loader knows neither the current nor the configured name.
    const std::string& Prefab() const;

private:
    std::string _prefabName;
    mutable std::string _prefab;
};
