/*
 * Holds the shop's purchase state in static fields and moves it to and from the save record.
 * Saving, loading and forgetting a camp share one list of field pairs in VisitShopState and differ
 * in the copy they pass to it. The purchase methods change the live fields directly; some then ask
 * SaveSet for a save, while the others leave that to whoever calls them. The daily passes have
 * their own classes and are handled beside the field pairs.
 */
#include "game/economy/catalog/ShopSaveManager.h"

#include "game/core/time/ZoDate.h"
#include "game/economy/catalog/PremiumCurrencyPackDefinition.h"
#include "game/economy/catalog/TimedShopMenu_ItemDefinition.h"
#include "game/economy/gifts/DailyPass.h"
#include "game/economy/gifts/DailyPassV2Manager.h"
#include "game/persistence/records/player/SaveData_Shop.h"
#include "game/persistence/records/player/SaveData_ShopBuyInfo.h"
#include "game/persistence/service/SaveSet.h"
#include "game/ui/helpers/UIGlobal.h"
#include "game/ui/text/GuiManager.h"
#include "game/world/dupes/ZoProgressionDupeController.h"

// Gives the dupe controller the functions that look up and record a purchase, so it can use this
// list without calling the class by name.
AT_START_UP((ZoProgressionDupeController::Bought = &ShopSaveManager::HasPurchasedProgressionDupe,
             ZoProgressionDupeController::RecordBought = &ShopSaveManager::PurchasedProgressionDupe, true));

namespace {

Shared<SaveData_ShopLimitedItem> FindLimitedItem(const std::string& prefabName) {
    // The last match wins, so if two entries carried the same prefab id, the later one would be
    // read and counted up.
    const auto found = Lists::Where(ShopSaveManager::ShopLimitedItems,
                                    [&](const auto& item) { return item->m_prefabId == prefabName; });
    return found.empty() ? nullptr : found.back();
}

} // namespace

// Pairs each live field with its place in the record, so that saving and loading cannot drift apart.
template <class Copy>
static void VisitShopState(SaveData_Shop& data, Copy copy) {
    using Live = ShopSaveManager;
    // These two lists can be absent from a record. An absent one is created empty, which gives
    // saving a place to write and makes loading clear the live list instead of failing. A new
    // field has to be added to this function to be saved, loaded and reset.
    const auto present = [](auto& list) -> auto& { return list ? *list : list.emplace(); };
    copy(Live::PlayerActivatedUnlocks, present(data.UnlocksActivatedByPlayer));
    copy(Live::HardCoinPurchases, present(data.HardCoinIDsPurchased));
    copy(Live::TimedBundleChests, data.PurchasedTimedBundleChests);
    copy(Live::ProgressionDupes, data.PurchasedProgressionDupes);
    copy(Live::EventTimedOffers, data.EventTimedOffersPurchased);
    copy(Live::SmartTimedShopEntries, data.SmartTimedShopEntries);
    copy(Live::ShopLimitedItems, data.ShopLimitedItems);
    copy(Live::lastBuyDataTimeDict, data.lastBuyDataTimeDict);
    copy(Live::DidPurchaseStarterPack, data.DidPurchaseStarterPack);
    copy(Live::DidPurchasePremiumLand, data.DidPurchasePremiumLand);
    copy(Live::DidPurchasePremiumLand2, data.DidPurchasePremiumLand2);
    copy(Live::DidPurchasePremiumLand3, data.DidPurchasePremiumLand3);
    copy(Live::DidPurchasePremiumLand4, data.DidPurchasePremiumLand4);
    copy(Live::DidPurchasePremiumLand5, data.DidPurchasePremiumLand5);
}

Shared<SaveData_Shop> ShopSaveManager::GetSaveDataObject() {
    const auto data = MakeShared<SaveData_Shop>();
    // The shop entries are held through shared pointers, so the record points to the same entry
    // objects as the live lists, not to copies of them.
    VisitShopState(*data, [](const auto& live, auto& saved) { saved = live; });
    data->m_dailyPass = DailyPass::GetSaveDataObject();
    return data;
}

void ShopSaveManager::InitFromSaveData(const Shared<SaveData_Shop>& data) {
    if (!data)
        return;
    VisitShopState(*data, [](auto& live, const auto& saved) { live = saved; });
    // Without a saved daily pass DailyPass keeps its state, while the four passes below are handed
    // over without a check.
    if (data->m_dailyPass)
        DailyPass::InitFromSaveData(data->m_dailyPass);
    const Ref<DailyPassV2Manager> passes = DailyPassV2Manager::Instance();
    passes->InitPassNormal(data->m_dailyPass_v2_Organize);
    passes->InitPassVoriv(data->m_dailyPass_v2_Voriv);
    passes->InitPassNoAds(data->m_dailyPass_v2_NoAds);
    passes->InitPassNoAdsMonthly(data->m_dailyPass_v2_NoAds_Monthly);
}

void ShopSaveManager::ForgetCamp() {
    // Loading from a freshly built record puts the paired fields back to the record's defaults, so
    // a field added to VisitShopState is reset here too. DailyPass is outside those pairs and
    // needs its own call.
    SaveData_Shop blank;
    VisitShopState(blank, [](auto& live, const auto& saved) { live = saved; });
    DailyPass::Clear();
}

AT_START_UP(Engine::OnWorldEnd(&ShopSaveManager::ForgetCamp));

bool ShopSaveManager::DidPlayerActivateUnlock(const std::string& saveId) {
    // An empty id counts as not activated, whatever the list holds.
    return !saveId.empty() && Lists::Contains(PlayerActivatedUnlocks, saveId);
}

void ShopSaveManager::NewUnlockActivated(const std::string& saveId) {
    // AddUnique reports whether the id was new. A repeat changes nothing, so it is logged and no
    // save is asked for.
    if (!Lists::AddUnique(PlayerActivatedUnlocks, saveId)) {
        GuiManager::ErrorMessage("The shop item was unlocked before: " + saveId);
        return;
    }
    // The unlock is the player's for good, and nothing else that the tap does asks for a save.
    SaveSet::Request(0);
}

void ShopSaveManager::HardCoinPurchaseMade(const Shared<PremiumCurrencyPackDefinition>& pack) {
    // The id is kept once however often the pack is bought. The time of purchase is noted
    // separately, through PurchaseNow.
    Lists::AddUnique(HardCoinPurchases, pack->SaveID);
}

void ShopSaveManager::PurchaseNow(const Shared<PremiumCurrencyPackDefinition>& pack) {
    Stamp(pack->SaveID);
}

void ShopSaveManager::Stamp(const std::string& saveId) {
    const auto info = MakeShared<SaveData_ShopBuyInfo>();
    info->saveID = saveId;
    info->lastBuyTime = ZoDate::UtcNow();
    // A later stamp replaces the earlier one, so an id keeps its latest time and no history.
    lastBuyDataTimeDict.Set(saveId, info);
}

bool ShopSaveManager::IsBuyToday(const Shared<PremiumCurrencyPackDefinition>& pack) {
    // A pack without a stamp gives tick 0, a date in the far past, so it needs no check of its own
    // here.
    return UIGlobal::IsDateTimeToday(DateTime(GetBuyTime(pack->SaveID)));
}

int64_t ShopSaveManager::GetBuyTime(const std::string& saveId) {
    const auto info = lastBuyDataTimeDict.Get(saveId);
    return info ? info->lastBuyTime.Ticks() : 0;
}

void ShopSaveManager::PurchasedTimedBundleChest(const std::string& id) {
    // Asks for no save itself, so the caller has to see to it that one follows.
    Lists::AddUnique(TimedBundleChests, id);
}

bool ShopSaveManager::HasPurchasedTimedBundleChest(const std::string& id) {
    return Lists::Contains(TimedBundleChests, id);
}

void ShopSaveManager::PurchasedProgressionDupe(const std::string& progressionDupeId) {
    Lists::AddUnique(ProgressionDupes, progressionDupeId);
}

bool ShopSaveManager::HasPurchasedProgressionDupe(const std::string& progressionDupeId) {
    return Lists::Contains(ProgressionDupes, progressionDupeId);
}

void ShopSaveManager::EventTimedOfferPurchased(const std::string& id) {
    Lists::AddUnique(EventTimedOffers, id);
}

Shared<SaveData_TimedShopEntry>
ShopSaveManager::GetSaveDataForTimedShopDefinition(const TimedShopMenu_ItemDefinition& item) {
    // Returns the entry in the live list itself, so changes made through it are kept. There may be
    // none for the row, and callers check for that.
    return Lists::Find(SmartTimedShopEntries,
                       [&](const auto& entry) { return entry->m_timedShopId == item.TimedShopId; });
}

void ShopSaveManager::PurchaseSmartTimedShopItem(const TimedShopMenu_ItemDefinition& item) {
    if (const auto entry = GetSaveDataForTimedShopDefinition(item))
        ++entry->m_timesPurchased;
    SaveSet::Request(0);
}

int ShopSaveManager::GetLimitedPurchases(const std::string& prefabName) {
    const auto item = FindLimitedItem(prefabName);
    return item ? item->m_totalPurchased : 0;
}

void ShopSaveManager::CountLimitedPurchase(const std::string& prefabName) {
    auto item = FindLimitedItem(prefabName);
    // The first purchase of a prefab creates its entry; later ones find it by its id, which is why
    // the id is set before the count goes up.
    if (!item) {
        item = ShopLimitedItems.emplace_back(MakeShared<SaveData_ShopLimitedItem>());
        item->m_prefabId = prefabName;
    }
    ++item->m_totalPurchased;
    SaveSet::Request(0);
}

bool& ShopSaveManager::PremiumLandFlag(int land) {
    // The array holds references because the caller gets a bool it may write to. An array of plain
    // bools would hand out a reference to a local copy that is gone on return.
    const std::array flags{std::ref(DidPurchasePremiumLand), std::ref(DidPurchasePremiumLand2),
                           std::ref(DidPurchasePremiumLand3), std::ref(DidPurchasePremiumLand4),
                           std::ref(DidPurchasePremiumLand5)};
    // Lands are numbered from 1 and the array from 0: land 1 reads index 0 and land 5 index 4.
    // Callers must stay within 1 to 5.
    return Lists::At(flags, land - 1);
}
