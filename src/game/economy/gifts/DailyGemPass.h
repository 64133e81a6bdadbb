#pragma once

#include "game/persistence/records/player/DailyRecords.h"

class PremiumCurrencyPackDefinition;

// What every daily gem pass is: so many gems on each UTC day that the player collects them, for so many days. A day
// that is not collected is lost.
class DailyGemPass : public DailyPassDays {
public:
    DailyGemPass() = default;
    // A fresh pass of the product's days.
    explicit DailyGemPass(const Shared<PremiumCurrencyPackDefinition>& product);
    virtual ~DailyGemPass() = default;

    int DaysMissed() const { return TotalDaysStartedWith - DaysCollected - DaysLeftToCollect; }
    bool CollectedToday() const;
    // Takes the days that went by uncollected off the days left. Missed days are whole 24-hour periods.
    void UpdateMissedDays();
    // False once today's gems are collected, or when no day is left to collect.
    bool HasGemsToCollectToday();
    // Credits today's gems and shows them. Nothing is saved here.
    bool TryGiveTodaysGems();
    void ShowDailyGemsCollectedDialogAndTryGiveGems();
    // None once no day is left: such a pass is not kept.
    Shared<SaveData_DailyPass> GetSaveDataObject() const;
    void ReadRecord(const SaveData_DailyPass& record);

protected:
    static DateTime Now();
};
