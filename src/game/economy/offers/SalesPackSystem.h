#pragma once

#include "game/core/patterns/Singleton.h"

// TODO(sales-packs): not built yet.

NAMED_ENUM(SalesPackType, OnePack = 0, IncrementPack = 3)

// One sale.
struct SalesPackData_Base {
    virtual ~SalesPackData_Base() = default;

    SalesPackType PackType = SalesPackType::OnePack;
};

// A sale of a single pack.
struct SalesPackData_OnePack : SalesPackData_Base {
    std::string SalesID;
};

// The remotely configured sales.
class SalesPackSystem : public SingletonClass<SalesPackSystem> {
public:
    void InitSystem() {}
    void UpdatePower(int) {}
    void UpdateRefreshShowList() {}
    void OnBuySuccessCB(const std::string&) {}
    bool CanShowMainPanelIcon() const { return false; }
    bool isNeedMonthCardPip(bool& /*isWaiting*/) const { return false; }
    bool isNeedIncrementPip() const { return false; }

    bool InitSuccess = false;
    std::vector<Shared<SalesPackData_Base>> ShowSalesPackList;
};
