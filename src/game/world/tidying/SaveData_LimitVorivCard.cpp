/*
 * Carries the two expiry times through a keyed form and a byte form. The keyed form writes a time
 * only when it is above 0, but visits both when reading; the byte form is at version 2.
 */
#include "game/world/tidying/SaveData_LimitVorivCard.h"

#include "game/persistence/records/ByteArchive.h"
#include "game/persistence/records/SyncArchive.h"

void SaveData_LimitVorivCard::VisitSync(SyncArchive& sync) {
    if (sync.IsReading() || organizeExpireTime > 0)
        sync.Value(SyncKeys_LimitVorivCard::organizeExpireTime, organizeExpireTime);
    if (sync.IsReading() || vorivExpireTime > 0)
        sync.Value(SyncKeys_LimitVorivCard::vorivExpireTime, vorivExpireTime);
}

void SaveData_LimitVorivCard::VisitBytes(ByteArchive& bytes) {
    bytes.Version(2);
    bytes.ValuesSince(1, organizeExpireTime);
    bytes.ValuesSince(2, vorivExpireTime);
}
