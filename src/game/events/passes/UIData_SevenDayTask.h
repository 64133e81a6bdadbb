/*
 * Bundles what the popup for a pack purchase is opened with; the constructor fixes the panel key
 * and popup layer, and the opener fills in the rest before showing it.
 */
#pragma once

#include "game/events/passes/SevenDayTaskManager.h"
#include "game/ui/framework/UIPanelDataBase.h"

class PremiumCurrencyPackDefinition;

// The open record of the day's pack.
class UIData_SevenDayTask : public UIPanelDataBase {
public:
    UIData_SevenDayTask() : UIPanelDataBase(SevenDayTaskManager::PanelKey_Pack, UIShowLayer::Popup) {}

    Shared<PremiumCurrencyPackDefinition> BillingInfo;
    Action<> PayCallBack;
    std::string Title, Body;
    bool HasEndTime = false;
    DateTime EndTime;
    bool HasQuitConfirm = false;
    std::string Off, BigImageItemName;
    bool AutoCalcGrid = true;
};
