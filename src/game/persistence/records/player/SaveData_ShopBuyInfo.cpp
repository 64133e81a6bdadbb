/*
 * Stores one purchase's saveID and time, keyed for sync and as binary.
 */
#include "game/persistence/records/player/SaveData_ShopBuyInfo.h"

#include "game/persistence/records/ByteArchive.h"
#include "game/persistence/records/SyncArchive.h"

void SaveData_ShopBuyInfo::VisitSync(SyncArchive& sync) {
    sync.Run(SyncData_ShopBuyInfo::Keys::saveID, saveID, lastBuyTime);
}

void SaveData_ShopBuyInfo::VisitBinary(ByteArchive& bytes) {
    constexpr int kFormat = 2;
    bytes.Version(kFormat);
    // Both values arrive with format 2; an older record sets neither.
    bytes.ValuesSince(kFormat, saveID, lastBuyTime);
}
