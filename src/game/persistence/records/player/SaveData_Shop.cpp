/*
 * Reads and writes the shop's record and its timed offers and limited items, each in two forms:
 * one keyed through SyncArchive, one in numbered formats through ByteArchive. Both forms run the
 * same code for reading and writing, so the order of the fields is part of the saved layout. The
 * last purchases and the second-generation passes go through helpers that both forms share,
 * because neither is stored the way the fields hold it.
 */
#include "game/persistence/records/player/SaveData_Shop.h"

#include "game/persistence/records/ByteArchive.h"
#include "game/persistence/records/SyncArchive.h"
#include "game/persistence/records/player/SaveData_ShopBuyInfo.h"

namespace {

// The four second-generation passes lie under consecutive sync keys, and came with consecutive formats.
constexpr int kFirstPassKey = 15;
// Index 0 to 3 gives formats 16 to 19, and 19 is the number VisitBytes declares; a fifth pass
// would need that raised too.
constexpr int kFirstPassFormat = 16;

} // namespace

void SaveData_TimedShopEntry::VisitSync(SyncArchive& sync) {
    sync.Run(SyncKeys_TimedShopEntry::TimedShopId, m_timedShopId, m_prefabId, m_saleLimit, m_timesPurchased);
}

void SaveData_TimedShopEntry::VisitBytes(ByteArchive& bytes) {
    // Version comes first because it also yields the format of the data; an entry below format 1
    // keeps its defaults.
    if (bytes.Version(1) >= 1)
        bytes.Values(m_timedShopId, m_prefabId, m_saleLimit, m_timesPurchased);
}

void SaveData_ShopLimitedItem::VisitSync(SyncArchive& sync) {
    sync.Run(SyncKeys_ShopLimitedItem::PrefabId, m_prefabId, m_totalPurchased);
}

void SaveData_ShopLimitedItem::VisitBytes(ByteArchive& bytes) {
    // A stream carries both values whatever its version number, but Version still has to run
    // first, which the order of the test ensures.
    if (bytes.Version(1) >= 1 || bytes.IsStream())
        bytes.Values(m_prefabId, m_totalPurchased);
}

void SaveData_Shop::VisitSync(SyncArchive& sync) {
    using Key = SyncKeys_Shop;
    // Run names only the first key and the values take the keys that follow it, so the arguments
    // must keep the order of SYNC_KEYS.
    sync.Run(Key::UnlocksActivatedByPlayer, UnlocksActivatedByPlayer, HardCoinIDsPurchased, m_dailyPass,
             DidPurchasePremiumLand, DidPurchaseStarterPack);
    sync.Run(Key::EventTimedOffersPurchased, EventTimedOffersPurchased, PurchasedTimedBundleChests,
             PurchasedProgressionDupes);
    // An empty list is left out when writing, while reading asks for it in any case. The keyed
    // lists interrupt the runs of plain values, so each run starts again at its own key.
    if (sync.IsReading() || !SmartTimedShopEntries.empty())
        sync.KeyedList(Key::SmartTimedShopEntries, SmartTimedShopEntries, &SaveData_TimedShopEntry::m_timedShopId);
    sync.Run(Key::DidPurchasePremiumLand2, DidPurchasePremiumLand2, DidPurchasePremiumLand3);
    if (sync.IsReading() || !ShopLimitedItems.empty())
        sync.KeyedList(Key::ShopLimitedItems, ShopLimitedItems, &SaveData_ShopLimitedItem::m_prefabId);
    // Without the key the helper is not called, so reading leaves the dictionary as it was instead
    // of clearing it.
    if (sync.Has(Key::lastBuyDataTimeDict))
        VisitLastBuys(sync.IsReading(), [&](BuyInfos& buys) {
            sync.KeyedList(Key::lastBuyDataTimeDict, buys, &SaveData_ShopBuyInfo::saveID);
        });
    sync.Value(Key::DidPurchasePremiumLand4, DidPurchasePremiumLand4);
    // The key's name is left from an earlier use.
    sync.Value(Key::PremiumLand4StartTime, DidPurchasePremiumLand5);
    VisitPasses(sync.IsReading(),
                [&](int index, Shared<SaveData_DailyPass>& pass) { sync.Value(kFirstPassKey + index, pass); });
}

void SaveData_Shop::VisitBytes(ByteArchive& bytes) {
    bytes.Version(19);
    // A record older than format 2 has no such list; reading it then leaves an empty list, not an
    // absent one.
    if (bytes.IsReading())
        HardCoinIDsPurchased.emplace();
    bytes.ValuesSince(1, UnlocksActivatedByPlayer);
    bytes.ValuesSince(2, HardCoinIDsPurchased);
    if (bytes.Since(3))
        bytes.Nullable(m_dailyPass);
    bytes.ValuesSince(4, DidPurchasePremiumLand);
    bytes.ValuesSince(5, DidPurchaseStarterPack);
    bytes.ValuesSince(6, EventTimedOffersPurchased);
    // The binary form gained these lists one format at a time. The other form holds both up to
    // format 13 and neither from 14 on, so a record of format 10 has them and one of 14 does not.
    if (bytes.IsBinary()) {
        bytes.ValuesSince(7, PurchasedTimedBundleChests);
        bytes.ValuesSince(8, PurchasedProgressionDupes);
    } else if (!bytes.Since(14)) {
        bytes.Values(PurchasedTimedBundleChests, PurchasedProgressionDupes);
    }
    bytes.ValuesSince(9, SmartTimedShopEntries);
    bytes.ValuesSince(10, DidPurchasePremiumLand2, DidPurchasePremiumLand3);
    bytes.ValuesSince(11, ShopLimitedItems);
    if (bytes.IsBinary() && bytes.Since(12))
        VisitLastBuys(bytes.IsReading(), [&](BuyInfos& buys) { bytes.Value(buys); });
    bytes.ValuesSince(13, DidPurchasePremiumLand4);
    // Format 14 adds no field; it only ends the two lists above.
    bytes.ValuesSince(15, DidPurchasePremiumLand5);
    VisitPasses(bytes.IsReading(), [&](int index, Shared<SaveData_DailyPass>& pass) {
        if (bytes.Since(kFirstPassFormat + index))
            bytes.Nullable(pass);
    });
}

void SaveData_Shop::VisitLastBuys(bool reading, const std::function<void(BuyInfos&)>& visit) {
    // The archives take a list, so the dictionary is changed only after the visit, and only when
    // reading.
    BuyInfos buys = lastBuyDataTimeDict.Values();
    visit(buys);
    if (!reading)
        return;
    lastBuyDataTimeDict.Clear();
    for (const Shared<SaveData_ShopBuyInfo>& buy : buys) {
        // The saveID is the dictionary's key, so an entry without one is dropped.
        if (!buy->saveID.empty())
            lastBuyDataTimeDict.Set(buy->saveID, buy);
    }
}

void SaveData_Shop::VisitPasses(bool reading, const std::function<void(int, Shared<SaveData_DailyPass>&)>& visit) {
    int index = 0;
    // The position in this list is the index that picks the holder's pass, the sync key and the
    // format; reordering it would load passes into the wrong fields.
    for (Shared<SaveData_DailyPass>* field :
         {&m_dailyPass_v2_Organize, &m_dailyPass_v2_Voriv, &m_dailyPass_v2_NoAds, &m_dailyPass_v2_NoAds_Monthly}) {
        // Starts as null on each turn, so a pass that the data lacks leaves its field unchanged.
        Shared<SaveData_DailyPass> pass;
        if (!reading && s_heldPass)
            pass = s_heldPass(index);
        visit(index++, pass);
        // Reading keeps the pass in the record; applying the record (ShopSaveManager) makes it live.
        if (reading && pass)
            *field = pass;
    }
}
