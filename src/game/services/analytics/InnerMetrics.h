/*
 * Gives static access to one shared metrics record, so callers need no instance. Values are read
 * and set through typed accessors, or the record itself is handed out for fields that have none.
 * Init has to install the record before either way is used.
 */
#pragma once

#include "game/core/time/TimeStamp.h"

// Declared only, so code that reaches into the record through GetSaveDataObject must include its
// header.
class SaveData_InnerMetrics;

// The player's lifetime counters: a view of the one live metrics record. It never saves by itself.
class InnerMetrics {
public:
    // Null starts a new record.
    static void Init(const Shared<SaveData_InnerMetrics>& record);
    // Changes made through this pointer skip the setters and so request no save.
    static Shared<SaveData_InnerMetrics> GetSaveDataObject() { return m_data; }
    // False until Init has run; the accessors do not test this themselves.
    static bool IsDataExist() { return static_cast<bool>(m_data); }

    static int GemsSpent();
    static void SetGemsSpent(int gems);
    static int GemsPurchased();
    static void SetGemsPurchased(int gems);
    static int NumPurchasesMade();
    static void SetNumPurchasesMade(int count);
    static float TotalPurchasePrice(); // Dollars.
    static void SetTotalPurchasePrice(float dollars);
    static int NumAdsWatched();
    static void SetNumAdsWatched(int count);
    static int NumInterstitialWatched();
    static void SetNumInterstitialWatched(int count);
    static int DollarsSpent();
    static void SetDollarsSpent(int dollars);
    static bool MetricsOn();
    static void SetMetricsOn(bool on);

    static TimeStamp FirstSession();
    static void Debug_SetFirstSession(TimeStamp time);
    static double DaysSinceFirstSession();
    // Empty until a first spend is stored, so callers must test it before use.
    static std::optional<TimeStamp> MostRecentSpend();
    static void SetMostRecentSpend(TimeStamp time);
    static TimeStamp MostRecentAdDialog();
    static void SetMostRecentAdDialog(TimeStamp time);
    static TimeStamp TimeStamp_BottleExpireEnd();
    static void SetTimeStamp_BottleExpireEnd(TimeStamp time);
    static TimeStamp TimeStamp_Bottle_2ExpireEnd();
    static void SetTimeStamp_Bottle_2ExpireEnd(TimeStamp time);

private:
    static inline Shared<SaveData_InnerMetrics> m_data;
};
