#pragma once

#include "game/core/module/AbstractService.h"
#include "game/core/module/IService.h"
#include "game/economy/catalog/BundleItem.h"

class DrawnObject;

// A row of "Catalog_Bundles": the contents of a chest that is offered in the camp for a limited time.
struct BundleData {
    std::string ID;
    std::vector<BundleItem> BundleItems;
    std::string ProductID;
    std::string ChestPrefab; // Placed in the camp when it has HomeStars stars.
    int HomeStars = 0;
    double DurationSeconds = 0;
};

class IBundleService : public virtual IService {
public:
    virtual Shared<BundleData> GetBundle(const std::string& id) = 0;
    virtual void StartBundleTimer(const std::string& bundleID, bool listen = false) = 0;
    virtual void StopBundleTimer(const std::string& bundleID) = 0;
    virtual void CreateLootContentsFromBundle(const Shared<BundleData>& bundleData, Ref<DrawnObject> chest) = 0;
};

// Knows the bundles, and brings each one's chest to the camp, once, as the camp earns stars.
class BundleService : public AbstractService, public IBundleService, public Tracked {
public:
    void Start() override;

    Shared<BundleData> GetBundle(const std::string& id) override;
    void StartBundleTimer(const std::string& bundleID, bool listen = false) override;
    void StopBundleTimer(const std::string& bundleID) override;
    void CreateLootContentsFromBundle(const Shared<BundleData>& bundleData, Ref<DrawnObject> chest) override;

private:
    // Read on first use: the services start before the tables are there.
    const std::vector<Shared<BundleData>>& Bundles();
    void OnHomeStars(int stars);
    void Offer(const Shared<BundleData>& bundle);

    std::vector<Shared<BundleData>> m_bundles;
};
