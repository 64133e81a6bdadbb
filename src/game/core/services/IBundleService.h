#pragma once

#include "engine/scene/Component.h"
#include "game/core/data/BundleItem.h"
#include "game/core/module/IService.h"

// A row of "Catalog_Bundles": the contents of a chest that is offered in the camp for a limited time.
struct BundleData {
    std::string ID;
    std::vector<BundleItem> BundleItems;
    std::string ProductID;
    std::string ChestPrefab; // Placed in the camp when it has HomeStars stars.
    int HomeStars = 0;
    double DurationSeconds = 0;
};

// The bundles of the catalogue and their timers, as the game reaches them through `ZoServices::GetBundleService`.
class IBundleService : public virtual IService {
public:
    virtual Shared<BundleData> GetBundle(const std::string& id) = 0;
    virtual void StartBundleTimer(const std::string& bundleID, bool listen = false) = 0;
    virtual void StopBundleTimer(const std::string& bundleID) = 0;
    // Gives a chest, the world object's component, the bundle's objects as its loot, under the bundle's id.
    virtual void CreateLootContentsFromBundle(const Shared<BundleData>& bundleData, Ref<Component> chest) = 0;
};
