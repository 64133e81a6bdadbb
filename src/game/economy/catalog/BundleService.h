#pragma once

#include "game/core/module/AbstractService.h"
#include "game/core/services/IBundleService.h"

// Knows the bundles, and brings each one's chest to the camp, once, as the camp earns stars.
class BundleService : public AbstractService, public IBundleService, public Tracked {
public:
    void Start() override;

    Shared<BundleData> GetBundle(const std::string& id) override;
    void StartBundleTimer(const std::string& bundleID, bool listen = false) override;
    void StopBundleTimer(const std::string& bundleID) override;
    // A chest that is no world object is left as it is.
    void CreateLootContentsFromBundle(const Shared<BundleData>& bundleData, Ref<Component> chest) override;

private:
    // Read on first use: the services start before the tables are there.
    const std::vector<Shared<BundleData>>& Bundles();
    void OnHomeStars(int stars);
    void Offer(const Shared<BundleData>& bundle);

    std::vector<Shared<BundleData>> m_bundles;
};
