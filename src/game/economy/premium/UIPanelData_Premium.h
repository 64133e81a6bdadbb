/*
 * Carries the arguments of four premium panels from the code that opens them: each record passes
 * its panel's key to ModalDialogDefinition and keeps the values, which the land panel reads back
 * by casting the definition to its record type.
 */
#pragma once

#include "game/ui/dialogs/ModalDialogDefinition.h"

struct BundleData;
struct ZoAlarmClock;

class UIPanelData_PremiumLand : public ModalDialogDefinition {
public:
    UIPanelData_PremiumLand(std::string landId, bool goalComplete)
        : ModalDialogDefinition("Kivo/UIPanel_PremiumLandInfo"),
          premiumLandId(std::move(landId)),
          isGoalComplete(goalComplete) {}

    // Must match an id in the land panel's table, such as "premium_land_2"; an unknown one is
    // logged and the panel stays unfilled.
    std::string premiumLandId;
    bool isGoalComplete; // The land may be bought.
};

class UIPanelData_CollectedGems : public ModalDialogDefinition {
public:
    explicit UIPanelData_CollectedGems(bool load = false)
        : ModalDialogDefinition("Kivo/UIPanel_CollectedGems"), needLoading(load) {}

    bool needLoading;
};

class UIPanelData_TimedBundle : public ModalDialogDefinition {
public:
    explicit UIPanelData_TimedBundle(Shared<BundleData> bundle)
        : ModalDialogDefinition("Kivo/UIPanel_TimedBundle"), bundleData(std::move(bundle)) {}

    Shared<BundleData> bundleData;
};

class UIPanelData_TimedBonus : public ModalDialogDefinition {
public:
    UIPanelData_TimedBonus(Shared<ZoAlarmClock> clock, float secondsLeft)
        : ModalDialogDefinition("Kivo/UIPanel_TimedBonus"), alarmClock(std::move(clock)), timeRemaining(secondsLeft) {}

    Shared<ZoAlarmClock> alarmClock;
    // Set once from the constructor; the record does not count it down.
    float timeRemaining;
};
