/*
 * Declares the record of spending and advertising counters with its sync keys. The fields are
 * public and start at the values of a new player; two private visitors move them, one by key and
 * one by byte order.
 */
#pragma once

#include "game/core/time/TimeStamp.h"
#include "game/persistence/records/SaveRecord.h"
#include "game/persistence/sync/ZoSyncObject.h"
#include "game/services/analytics/InnerMetrics.h"

class ByteArchive;
class SyncArchive;

// The visitor names the first key of each group and the rest follow by position, so names must
// keep their places. Counting from 0, the bottle keys are 27 and 28; taking out
// TimeStamp_BoatExpireEnd would move both down by one.
SYNC_KEYS(InnerMetrics, GemsSpent, GemsPurchased, NumPurchasesMade, NumAdsWatched, MetricsOn, TimeStampFirstSession,
          TimeStampMostRecentSpend, TimeStampMostRecentAdDialog, ReservedFlag, DollarsSpent, EventSentLevel20Complete,
          EventSentLevel30Complete, EventSentLevel10Complete, EventSentLevel100Complete, EventSentFirstPurchase,
          EventSentDay30, EventSentDay7, ReservedAmount, EventSentLevel1Complete, EventSentLevel5Complete,
          EventSentHomeUnlocked, ChestOpenWithGem, EventSent5PlusChestsOpenedWithGem, EventSent7PlusChestsOpenedWithGem,
          TotalPurchasePrice, NumInterstitialWatched, TimeStamp_BoatExpireEnd, TimeStamp_BottleExpireEnd,
          TimeStamp_Bottle_2ExpireEnd);

// The player's spending and advertising counters, and which one-time milestones were reported.
class SaveData_InnerMetrics : public SyncForm, public TwinByteForms {
public:
    static constexpr const char* k_saveFileName = "_InnerMetrics";

    int GemsSpent = 0;
    int GemsPurchased = 0;
    int NumPurchasesMade = 0;
    int NumAdsWatched = 0;
    // Starts on, so a record that was never loaded has metrics enabled.
    bool MetricsOn = true;
    TimeStamp TimeStamp_FirstSession;
    // Empty until there is a spend to record; the other stamps always hold a time.
    std::optional<TimeStamp> TimeStamp_MostRecentSpend;
    TimeStamp TimeStamp_MostRecentAdDialog;
    bool ReservedFlag = false;
    int DollarsSpent = 0;
    bool eventSentLevel10Complete = false;
    bool eventSentLevel20Complete = false;
    bool eventSentLevel30Complete = false;
    bool eventSentLevel100Complete = false;
    bool eventSentFirstPurchase = false;
    bool eventSentDay30 = false;
    bool eventSentDay7 = false;
    // A zero read from bytes of format 5 or later becomes half of DollarsSpent when that is
    // positive.
    int ReservedAmount = 0;
    bool eventSentLevel1Complete = false;
    bool eventSentLevel5Complete = false;
    bool eventSentHomeUnlocked = false;
    int chestOpenWithGem = 0;
    bool eventSent5PlusChestsOpenedWithGem = false;
    bool eventSent7PlusChestsOpenedWithGem = false;
    float TotalPurchasePrice = 0;
    int NumInterstitialWatched = 0;
    TimeStamp TimeStamp_BottleExpireEnd;
    TimeStamp TimeStamp_Bottle_2ExpireEnd;

private:
    void VisitSync(SyncArchive& sync) override;
    // One visitor for both byte forms; it asks IsBinary where the two differ.
    void VisitBytes(ByteArchive& bytes) override;
};
