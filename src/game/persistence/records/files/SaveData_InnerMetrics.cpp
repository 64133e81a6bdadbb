/*
 * Carries the spending and advertising counters through a keyed sync form and through byte forms
 * that share one layout. Time stamps take a detour through a temporary record in both. The byte
 * layout grew by format number, so its order differs from the key order and the two lists must be
 * maintained separately.
 */
#include "game/persistence/records/files/SaveData_InnerMetrics.h"

#include "game/persistence/records/ByteArchive.h"
#include "game/persistence/records/SyncArchive.h"
#include "game/persistence/records/ValueRecords.h"

namespace {

// The same steps serve both directions: the record starts with the current time, a read replaces
// it, and the stamp is rebuilt from whatever the record then holds.
void VisitStamp(ByteArchive& bytes, TimeStamp& stamp) {
    auto record = MakeShared<SaveData_TimeStamp>(stamp.GetTime());
    bytes.Value(record);
    stamp = TimeStamp(record->m_timestamp);
}

void VisitStamp(SyncArchive& sync, SyncKeys_InnerMetrics key, TimeStamp& stamp) {
    auto record = MakeShared<SaveData_TimeStamp>(stamp.GetTime());
    sync.Value(key, record);
    stamp = TimeStamp(record->m_timestamp);
}

// The stamp, made now when there is none.
TimeStamp& Required(std::optional<TimeStamp>& stamp) {
    return stamp ? *stamp : stamp.emplace();
}

} // namespace

void SaveData_InnerMetrics::VisitSync(SyncArchive& sync) {
    using Key = SyncKeys_InnerMetrics;
    sync.Run(Key::GemsSpent, GemsSpent, GemsPurchased, NumPurchasesMade, NumAdsWatched, MetricsOn);
    VisitStamp(sync, Key::TimeStampFirstSession, TimeStamp_FirstSession);
    // A read asks whether the key exists and a write whether the stamp does, so a player who never
    // spent gets no invented time.
    if (sync.IsReading() ? sync.Has(Key::TimeStampMostRecentSpend) : TimeStamp_MostRecentSpend.has_value())
        VisitStamp(sync, Key::TimeStampMostRecentSpend, Required(TimeStamp_MostRecentSpend));
    VisitStamp(sync, Key::TimeStampMostRecentAdDialog, TimeStamp_MostRecentAdDialog);
    sync.Run(Key::ReservedFlag, ReservedFlag, DollarsSpent, eventSentLevel20Complete, eventSentLevel30Complete,
             eventSentLevel10Complete, eventSentLevel100Complete);
    sync.Run(Key::EventSentFirstPurchase, eventSentFirstPurchase, eventSentDay30, eventSentDay7, ReservedAmount,
             eventSentLevel1Complete, eventSentLevel5Complete, eventSentHomeUnlocked);
    sync.Run(Key::ChestOpenWithGem, chestOpenWithGem, eventSent5PlusChestsOpenedWithGem,
             eventSent7PlusChestsOpenedWithGem, TotalPurchasePrice, NumInterstitialWatched);
    // A separate call rather than part of the Run above, because another key stands between
    // NumInterstitialWatched and this one.
    VisitStamp(sync, Key::TimeStamp_BottleExpireEnd, TimeStamp_BottleExpireEnd);
    VisitStamp(sync, Key::TimeStamp_Bottle_2ExpireEnd, TimeStamp_Bottle_2ExpireEnd);
}

void SaveData_InnerMetrics::VisitBytes(ByteArchive& bytes) {
    if (bytes.Version(10) < 1)
        return;
    bytes.Values(GemsSpent, GemsPurchased, NumPurchasesMade, NumAdsWatched, MetricsOn);
    VisitStamp(bytes, TimeStamp_FirstSession);
    // The bytes have no presence flag for this stamp; the purchase count visited just above
    // decides, so it must come first. With purchases but no stamp, a write creates one.
    if (bytes.IsBinary() && NumPurchasesMade > 0)
        VisitStamp(bytes, Required(TimeStamp_MostRecentSpend));
    // The stream form carries neither this stamp nor the previous one.
    if (bytes.IsBinary() && bytes.Since(2))
        VisitStamp(bytes, TimeStamp_MostRecentAdDialog);
    // Dollars come before the flag here, the reverse of the sync keys; swapping them would break
    // saved bytes.
    bytes.ValuesSince(3, DollarsSpent, ReservedFlag);
    bytes.ValuesSince(4, eventSentLevel10Complete, eventSentLevel20Complete, eventSentLevel30Complete,
                      eventSentLevel100Complete, eventSentFirstPurchase, eventSentDay30, eventSentDay7);
    bytes.ValuesSince(5, ReservedAmount);
    // Fills in a zero amount after a read: 7 dollars give 3, as integer division drops the
    // remainder, and 1 dollar still gives 0. DollarsSpent must have been read by now.
    if (bytes.IsReading() && bytes.Since(5) && ReservedAmount == 0 && DollarsSpent > 0)
        ReservedAmount = DollarsSpent / 2;
    bytes.ValuesSince(6, eventSentLevel1Complete, eventSentLevel5Complete, eventSentHomeUnlocked);
    bytes.ValuesSince(7, chestOpenWithGem, eventSent5PlusChestsOpenedWithGem, eventSent7PlusChestsOpenedWithGem);
    bytes.ValuesSince(8, TotalPurchasePrice);
    bytes.ValuesSince(9, NumInterstitialWatched);
    // Data of format 9 or older ends before the bottle stamps, which then keep their values.
    if (bytes.Since(10)) {
        VisitStamp(bytes, TimeStamp_BottleExpireEnd);
        VisitStamp(bytes, TimeStamp_Bottle_2ExpireEnd);
    }
}
