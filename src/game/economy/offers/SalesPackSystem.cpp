/*
 * Turns the remote configuration into sales, keeps the list of those on view and carries out
 * purchases from them. Start-up loads the saved purchase records, builds the sales and items
 * around those records, then picks what is on view. The sales id, a prefix plus the item's place
 * in the configuration, ties together the buy table, the saved records and the purchase callback.
 * An item shares its record with the tables, so counting a purchase changes what the next save
 * writes. InitSuccess guards the work that needs finished tables.
 */
#include "game/economy/offers/SalesPackSystem.h"

#include "game/backend/ServerUtils.h"
#include "game/backend/config/RemoteConfigSystem.h"
#include "game/core/play/PlayState.h"
#include "game/core/time/DelayInvoke.h"
#include "game/core/time/TimeSystem.h"
#include "game/core/time/TimerSystem.h"
#include "game/economy/catalog/PremiumCurrencyPackDefinition.h"
#include "game/economy/currency/Currencies.h"
#include "game/economy/gifts/DailyPass.h"
#include "game/economy/offers/OfferPackManager.h"
#include "game/economy/premium/PremiumShopSystem.h"
#include "game/economy/purchase/Billing.h"
#include "game/economy/rewards/RewardPackSystem.h"
#include "game/economy/spend/Spend.h"
#include "game/level/Level.h"
#include "game/level/LevelDataManager.h"
#include "game/persistence/service/CampKeys.h"
#include "game/persistence/service/SaveSet.h"
#include "game/persistence/stores/MMUtils.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/helpers/UIGlobal.h"

namespace {

// Values of the remote configuration are read through their text: a member that is present but does not parse
// gives 0, a missing one keeps the default.
int IntOf(const Json& object, const char* key, int fallback) {
    if (!object.Has(key))
        return fallback;
    return Parse::Int(Text::Trim(object[key].ToString())).value_or(0);
}

float FloatOf(const Json& object, const char* key, float fallback) {
    if (!object.Has(key))
        return fallback;
    return Parse::Float(Text::Trim(object[key].ToString())).value_or(0);
}

bool BoolOf(const Json& object, const char* key) {
    // A missing member is false, and so is a text other than "true", such as "1"; upper or lower
    // case makes no difference.
    return object.Has(key) && Text::ToLower(Text::Trim(object[key].ToString())) == "true";
}

std::string TextOf(const Json& object, const char* key) {
    // A JSON null is treated like a missing member, so callers get an empty text for both.
    return object.Has(key) && !object[key].IsNull() ? object[key].ToString() : "";
}

Json PackObject(const Json& member) {
    const Json pack = ServerUtils::Nested(member);
    // Throwing ends the reading of the whole configuration key, because the catch sits in
    // CreateSalesPacks, around the reader and not around the single sale.
    if (!pack.IsObject())
        throw Error("a sale is no object");
    return pack;
}

// "name,count;name,count" with a whole count each, for the home camp. Anything else fails the key.
std::vector<RewardPackItem> StrictRewards(const std::string& text) {
    std::vector<RewardPackItem> rewards;
    // Must come before the split, since an entry without a count throws; an item may well be
    // configured with no rewards text.
    if (text.empty())
        return rewards;
    for (const std::string& entry : Text::Split(text, ';')) {
        const auto parts = Text::Split(entry, ',');
        // Parts after the second are ignored: "gem,5,x" gives five of gem, while "gem" or "gem,x"
        // throws.
        const auto count = parts.size() >= 2 ? Parse::Int(Text::Trim(parts[1])) : std::nullopt;
        if (!count)
            throw Error("a reward without a count: " + entry);
        rewards.emplace_back(Text::Trim(parts[0]), *count, Level::LevelHomeID);
    }
    return rewards;
}

std::vector<RewardPackItem> GroupRewards(const std::string& text) {
    std::vector<RewardPackItem> rewards;
    // Unlike in StrictRewards, a reward that is not valid is dropped and the others are kept. An
    // empty result makes the callers pass the sale or item over.
    for (RewardPackItem& reward : RewardPackItem::StringToList(text, true))
        if (reward.IsValid())
            rewards.push_back(std::move(reward));
    return rewards;
}

Shared<SalesPack_SaveData> RecordFor(const std::map<std::string, Shared<SalesPack_SaveData>>& saved,
                                     const std::string& salesId,
                                     const std::optional<std::vector<RewardPackItem>>& rewards) {
    // The saved record itself is handed out, not a copy, and the `rewards` argument then goes
    // unused. An id without a record starts at a count of zero with the minimum start date.
    if (const auto found = saved.find(salesId); found != saved.end())
        return found->second;
    return MakeShared<SalesPack_SaveData>(salesId, DateTimeOffset::MinValue(), 0, rewards);
}

std::vector<Json> ItemList(const Json& member) {
    const Json items = ServerUtils::Nested(member);
    // A value that is no array reads as an empty list, so the pack is left out without failing its
    // key.
    if (!items.IsArray())
        return {};
    return items.Items();
}

} // namespace

void SalesPackSystem::InitSystem() {
    // Reset before the callback: until the tables are rebuilt, SaveData and RefreshShowList return
    // at once, so unfinished tables cannot replace the stored records.
    InitSuccess = false;
    isEnoughTumlinPower = false;
    TimerSystem::TryExcuteWithServerUtc([this] {
        // The order matters: the items take their records from the loaded map, and RefreshShowList
        // does nothing until CreateSalesPacks has set InitSuccess.
        CreateSalesPacks(LoadData());
        RefreshShowList();
    });
}

std::map<std::string, Shared<SalesPack_SaveData>> SalesPackSystem::LoadData() const {
    std::map<std::string, Shared<SalesPack_SaveData>> records;
    const std::string text = CampKeys::GetString(SalesPackSaveKey, "", CampKeys::From::KeyValueStore);
    if (text.empty())
        return records;
    const std::optional<Json> json = Json::TryParse(text);
    // Text that does not parse, or is no object, counts as no records at all, so the items start
    // with nothing bought.
    if (!json || !json->IsObject())
        return {};
    for (const auto& [key, value] : json->Members()) {
        const auto record = SalesPack_SaveData::ToSaveData(value);
        // Records are keyed by the id they carry, not by the member name they were stored under;
        // one without an id could not be matched to an item and is passed over.
        if (!record || record->SalesID.empty())
            continue;
        // Two records with the same id discard the whole save, including the records already read,
        // instead of choosing between them.
        if (records.contains(record->SalesID))
            return {};
        records[record->SalesID] = record;
    }
    return records;
}

void SalesPackSystem::AddItem(const std::string& salesId, const Shared<SalesPackItem>& item,
                              OrderedMap<std::string, Shared<SalesPackItem>>* table) {
    // Both tables are checked before either is written, so a duplicate leaves them unchanged. The
    // error ends the reading of the current key.
    if (AllSalesBuyPackDict.ContainsKey(salesId) || (table && table->ContainsKey(salesId)))
        throw Error("the sales id " + salesId + " is used twice");
    if (table)
        table->Set(salesId, item);
    AllSalesBuyPackDict.Set(salesId, item);
}

void SalesPackSystem::CreateSalesPacks(const std::map<std::string, Shared<SalesPack_SaveData>>& saved) {
    // Everything is emptied first, since AddItem rejects an id that is already present and a
    // second run would otherwise collide with the items of the first.
    ShowSalesPackList.clear();
    AllSalesPackList.clear();
    AllSalesBuyPackDict = {};
    IncrementPackDict = {};
    MonthcardPackDict = {};

    const std::string open = RemoteConfigSystem::GetRemoteConfig_String(RemoteConfig_Sales_IsOpen);
    // Reaching the limit is enough, here as in UpdatePower: with a text of "50", a power of 50
    // lets the icon show and 49 does not.
    if (const auto limit = Parse::Int(Text::Trim(open))) {
        powerLimit = *limit;
        isEnoughTumlinPower = UIGlobal::GetHomeTumlinsPower() >= powerLimit;
    } else {
        powerLimit = 0;
        isEnoughTumlinPower = false;
    }

    // The two one-pack keys have no reader in the table because ReadOnePacks takes a third
    // argument. The null sends them to the other branch of the loop, where the key decides whether
    // the items are paid.
    const std::pair<const char*, void (SalesPackSystem::*)(const Json&, const Saved&)> keys[] = {
        {RemoteConfig_Sales_Increment, &SalesPackSystem::ReadIncrement},
        {RemoteConfig_Sales_Monthcard, &SalesPackSystem::ReadMonthcard},
        {RemoteConfig_Sales_OnePack_Gems, nullptr},
        {RemoteConfig_Sales_OnePack_Pay, nullptr},
        {RemoteConfig_Sales_Packlist, &SalesPackSystem::ReadPackLists},
        {RemoteConfig_Sales_Store, &SalesPackSystem::ReadStores},
    };
    for (const auto& [key, read] : keys) {
        const std::string text = RemoteConfigSystem::GetRemoteConfig_String(key);
        if (text.empty())
            continue;
        // A key that fails keeps the sales read from it before the failure; the others are read as usual.
        try {
            const Json packs = Json::Parse(text);
            if (!packs.IsObject())
                throw Error("the value is no object");
            if (read)
                (this->*read)(packs, saved);
            else
                ReadOnePacks(packs, saved, std::string_view(key) == RemoteConfig_Sales_OnePack_Pay);
        } catch (const std::exception& e) {
            Log::Info(Concat("[SalesPackSystem] ", key, " read up to a fault: ", e.what()));
        }
    }
    // Set even if keys failed above, so that the sales which could be read are still shown and
    // sold.
    InitSuccess = true;
}

void SalesPackSystem::ReadIncrement(const Json& packs, const Saved& saved) {
    for (const auto& [name, member] : packs.Members()) {
        const Json pack = PackObject(member);
        // A pack without an "items" member is not listed at all, whereas one whose items are empty
        // still is.
        if (!pack.Has("items"))
            continue;
        const Json items = ServerUtils::Nested(pack["items"]);
        for (const auto& [offerId, value] : items.Members()) {
            const Json entry = PackObject(value);
            // The part after the prefix has to equal the offer id used by OfferPackManager:
            // TryGetIncrementPack builds this same id from the current offer, and OnBuySuccessCB
            // cuts the prefix off again.
            const std::string salesId = Sales_Increment_Prefix + offerId;
            const auto item = SalesPackItem::Increment(
                TextOf(entry, "title"), salesId, IntOf(entry, "id", 0), FloatOf(entry, "price", 0),
                IntOf(entry, "limit", 1), TextOf(entry, "discount"), StrictRewards(TextOf(entry, "rewards")),
                RecordFor(saved, salesId, std::vector<RewardPackItem>()));
            AddItem(salesId, item, &IncrementPackDict);
        }
        AllSalesPackList.push_back(MakeShared<SalesPackData_Increment>(
            IntOf(pack, "sort", 11), TextOf(pack, "title"), TextOf(pack, "startDate"), TextOf(pack, "endDate"),
            IntOf(pack, "cycle", 0), BoolOf(pack, "Permanent")));
    }
}

void SalesPackSystem::ReadMonthcard(const Json& packs, const Saved& saved) {
    for (const auto& [name, member] : packs.Members()) {
        const Json pack = PackObject(member);
        // A pack may leave out some of the three slots. The sale is listed in either case, and its
        // items are reached through MonthcardPackDict.
        for (const char* pay : {"pay1", "pay2", "pay3"}) {
            if (!pack.Has(pay))
                continue;
            const Json entry = PackObject(pack[pay]);
            std::vector<RewardPackItem> rewards;
            if (entry.Has("items"))
                rewards = StrictRewards(TextOf(ServerUtils::Nested(entry["items"]), "item_1"));
            // The id comes from the slot and not from the pack's name, giving
            // "sales_monthcard_pay1" for the first. Two packs that both fill "pay1" therefore
            // collide in AddItem.
            const std::string salesId = Concat(Sales_Monthcard_Prefix, pay);
            const auto item = SalesPackItem::Monthcard(
                IntOf(entry, "payId", 0), IntOf(entry, "gems", 0), FloatOf(entry, "price", 0), TextOf(entry, "title"),
                salesId, std::move(rewards), RecordFor(saved, salesId, std::vector<RewardPackItem>()));
            AddItem(salesId, item, &MonthcardPackDict);
        }
        AllSalesPackList.push_back(MakeShared<SalesPackData_Monthcard>(
            IntOf(pack, "sort", 12), TextOf(pack, "title"), TextOf(pack, "startDate"), TextOf(pack, "endDate"),
            IntOf(pack, "cycle", 0), BoolOf(pack, "Permanent")));
    }
}

void SalesPackSystem::ReadOnePacks(const Json& packs, const Saved& saved, bool paid) {
    for (const auto& [name, member] : packs.Members()) {
        const Json pack = PackObject(member);
        // Checked before a record or id is made, so a one pack without a valid reward leaves no
        // trace in the tables.
        const std::vector<RewardPackItem> rewards = GroupRewards(TextOf(pack, "items"));
        if (rewards.empty())
            continue;
        // The separate prefixes let both keys use one name: "starter" becomes
        // "sales_one_iap_starter" when paid and "sales_one_gems_starter" for gems. Renaming a pack
        // in the configuration detaches it from its saved count.
        const std::string salesId = (paid ? Sales_OnePack_Pay_Prefix : Sales_OnePack_Gems_Prefix) + name;
        const auto record = RecordFor(saved, salesId, rewards);
        const auto item = paid ? SalesPackItem::Paid(IntOf(pack, "payID", 0), FloatOf(pack, "price", 99),
                                                     TextOf(pack, "discount"), IntOf(pack, "limit", 1), rewards, record)
                               : SalesPackItem::ForGems(IntOf(pack, "gems", 999), TextOf(pack, "discount"),
                                                        IntOf(pack, "limit", 1), rewards, record);
        AddItem(salesId, item);
        AllSalesPackList.push_back(MakeShared<SalesPackData_OnePack>(IntOf(pack, "sort", 10), TextOf(pack, "title"),
                                                                     TextOf(pack, "startDate"), TextOf(pack, "endDate"),
                                                                     IntOf(pack, "cycle", 0), item));
    }
}

// Shared by the pack lists and the stores, which differ in how an entry is read. `Data` must be
// constructible from the sort index, title, window texts, cycle and items, in that order.
template <class Data, class RewardsOf, class ItemOf>
void SalesPackSystem::ReadItemPacks(const Json& packs, const Saved& saved, const char* prefix, RewardsOf rewardsOf,
                                    ItemOf itemOf) {
    for (const auto& [name, member] : packs.Members()) {
        const Json pack = PackObject(member);
        std::vector<Shared<SalesPackItem>> items;
        int position = 0;
        for (const Json& value : ItemList(pack["items"])) {
            // Counted before the entry can be passed over, so the ids follow the place in the
            // configuration. If the second of three entries in store pack "A" has no rewards, the
            // others are "sales_store_A_1" and "sales_store_A_3". Reordering entries moves saved
            // counts to other items.
            ++position;
            const Json entry = PackObject(value);
            const std::vector<RewardPackItem> rewards = rewardsOf(entry);
            if (rewards.empty())
                continue;
            const std::string salesId = Concat(prefix, name, "_", position);
            const auto item = itemOf(entry, rewards, RecordFor(saved, salesId, rewards));
            AddItem(salesId, item);
            items.push_back(item);
        }
        // A pack with nothing to sell is not listed, so it never takes a place in the panel.
        if (items.empty())
            continue;
        AllSalesPackList.push_back(MakeShared<Data>(IntOf(pack, "sort", 10), TextOf(pack, "title"),
                                                    TextOf(pack, "startDate"), TextOf(pack, "endDate"),
                                                    IntOf(pack, "cycle", 0), std::move(items)));
    }
}

void SalesPackSystem::ReadPackLists(const Json& packs, const Saved& saved) {
    ReadItemPacks<SalesPackData_PackList>(
        packs, saved, Sales_Packlist_Prefix, [](const Json& entry) { return GroupRewards(TextOf(entry, "items")); },
        [](const Json& entry, const std::vector<RewardPackItem>& rewards, const Shared<SalesPack_SaveData>& record) {
            // These items are sold through the store, so the entry gives a product id and a price
            // in real money.
            return SalesPackItem::Paid(IntOf(entry, "payID", 0), FloatOf(entry, "price", 99), TextOf(entry, "discount"),
                                       IntOf(entry, "limit", 1), rewards, record);
        });
}

void SalesPackSystem::ReadStores(const Json& packs, const Saved& saved) {
    ReadItemPacks<SalesPackData_Store>(
        packs, saved, Sales_Store_Prefix,
        [](const Json& entry) {
            // A store entry holds a single reward under "object"; the vector has one element, or
            // none to have the entry passed over.
            const RewardPackItem reward = RewardPackItem::ToItem(TextOf(entry, "object"), true);
            return reward.IsValid() ? std::vector<RewardPackItem>{reward} : std::vector<RewardPackItem>();
        },
        [](const Json& entry, const std::vector<RewardPackItem>& rewards, const Shared<SalesPack_SaveData>& record) {
            // Here "price" is an amount of gems and is read as a whole number, unlike the member
            // of the same name in a pack list.
            return SalesPackItem::ForGems(IntOf(entry, "price", 99), TextOf(entry, "discount"),
                                          IntOf(entry, "limit", 1), rewards, record);
        });
}

void SalesPackSystem::SaveData() const {
    if (!InitSuccess)
        return;
    // The stored text is rebuilt from the sales on view and replaces the old one, so the list must
    // be filled before this is called.
    Json saved = Json::Object();
    for (const Shared<SalesPackData_Base>& pack : ShowSalesPackList) {
        // These two kinds return no items from Items(), so their counts live in memory and are not
        // written here.
        if (pack->PackType == SalesPackType::Increment || pack->PackType == SalesPackType::Monthcard)
            continue;
        for (const Shared<SalesPackItem>& item : pack->Items())
            if (item && item->SaveData && !item->SaveData->SalesID.empty())
                saved.Set(item->SaveData->SalesID, item->SaveData->GetSaveDict());
    }
    CampKeys::SetString(SalesPackSaveKey, saved.Dump());
}

void SalesPackSystem::RefreshShowList() {
    if (!InitSuccess)
        return;
    ShowSalesPackList.clear();
    NextRefreshDate = DateTimeOffset::MaxValue();
    for (const Shared<SalesPackData_Base>& pack : AllSalesPackList) {
        // Must come before CanShow and NextRefreshDate are read, as it is what brings both up to
        // date.
        pack->RefreshDate();
        if (pack->CanShow || pack->isIngoreTimeDate)
            ShowSalesPackList.push_back(pack);
        // The earliest date of the timed sales wins: with sales due in two and in five hours, the
        // list is refreshed in two. Sales that ignore their window have no say, and with no others
        // the date stays at the maximum.
        if (!pack->isIngoreTimeDate && pack->NextRefreshDate < NextRefreshDate)
            NextRefreshDate = pack->NextRefreshDate;
    }
    // A pack that a new window renews starts its counts again, which is saved as it is renewed.
    SaveData();
    SaveSet::Request();
    // Sales with an equal index may land in either order, because this sort is not stable; one
    // packs, pack lists and stores share a default of 10.
    std::ranges::sort(ShowSalesPackList, {}, &SalesPackData_Base::SortIndex);
}

void SalesPackSystem::UpdateRefreshShowList() {
    // Cheap enough to be called often, as it stops here until the earliest refresh date has been
    // reached.
    if (!InitSuccess || AllSalesPackList.empty() || NextRefreshDate > TimeSystem::ServerDateTimeOffsetNow())
        return;
    RefreshShowList();
    // False keeps the player on the current tab, since this refresh comes from the clock and not
    // from something the player did.
    RefreshUIPanel(false);
}

void SalesPackSystem::RefreshUIPanel(bool resetCurrentTab) const {
    OnPanelReset.Raise(resetCurrentTab);
    OnChanged.Raise();
}

void SalesPackSystem::UpdatePower(int power) {
    // Works in one direction: once the limit has been reached, a lower power does not hide the
    // icon again, and OnChanged is raised just for the step across.
    if (!InitSuccess || isEnoughTumlinPower || power < powerLimit)
        return;
    isEnoughTumlinPower = true;
    OnChanged.Raise();
}

bool SalesPackSystem::CanShowMainPanelIcon() {
    if (!InitSuccess || AllSalesPackList.empty() || ShowSalesPackList.empty() || !PlayState::InAHomeArea() ||
        !isEnoughTumlinPower)
        return false;
    // With a record of the first level present, its completion alone decides, and the delayed path
    // below is not used.
    if (LevelDataManager::LevelData.ContainsKey("Level_1_1"))
        return LevelDataManager::EverCompleted("Level_1_1");
    // The exchange lets a single call through to schedule the delayed event, which has the
    // listeners ask again; further calls without the level record answer false.
    if (std::exchange(isDelayedCall, true))
        return false;
    DelayInvoke::DelayDo([] { OnChanged.Raise(); }, 3);
    return PlayState::InAHomeArea();
}

void SalesPackSystem::BuyPack(const std::string& salesId) {
    if (salesId.empty() || !InitSuccess || !AllSalesBuyPackDict.ContainsKey(salesId))
        return;
    const Shared<SalesPackItem> item = AllSalesBuyPackDict.Get(salesId);
    if (!item->CanBuy())
        return;
    if (item->IsPay) {
        // This just starts the purchase. Nothing is counted here: for a paid item that happens
        // when OnBuySuccessCB is called with its sales id.
        Billing::TryMakePurchase(item->PackDefinition());
        return;
    }
    // Stops before the spend when the gems do not suffice.
    if (!Currencies::CanAffordOrTip(CurrencyID::Premium, item->GemsCount))
        return;
    // The rewards and the count are handled inside the grant, so they belong to the spend and are
    // not given on their own.
    Spend{.cost = item->GemsCount,
          .reason = "buy_sales",
          .grant =
              [this, &item, &salesId] {
                  RewardPackSystem::Instance()->GiveReward(item->RewardPackItems, true, ShowUIType::AddFirst, "",
                                                           false);
                  OnBuySuccessCB(salesId);
                  return true;
              }}
        .Make();
}

void SalesPackSystem::OnBuySuccessCB(const std::string& salesId) {
    if (salesId.empty() || !InitSuccess)
        return;
    const bool increment = salesId.starts_with(Sales_Increment_Prefix);
    if (AllSalesBuyPackDict.ContainsKey(salesId)) {
        // The count is raised before saving because SaveData reads this same record. One packs,
        // pack lists and stores then reset the panel to its first tab.
        if (const auto record = AllSalesBuyPackDict.Get(salesId)->SaveData) {
            record->AddBoughtCount();
            SaveData();
            if (!increment && !salesId.starts_with(Sales_Monthcard_Prefix))
                RefreshUIPanel(true);
        }
    }
    // What follows concerns the progressive offer alone, and it runs even if the id is not in the
    // buy table.
    if (!increment)
        return;
    // Cutting off the 16 characters of the prefix restores the offer id: "sales_increment_7"
    // reports "7".
    if (const auto offers = OfferPackManager::Instance())
        offers->PaySuccessProgressive(salesId.substr(std::string_view(Sales_Increment_Prefix).size()));
    OnIncrementPaid.Raise();
    OnChanged.Raise();
}

Shared<SalesPackItem> SalesPackSystem::TryGetIncrementPack() const {
    // Null is a normal answer: there may be no manager, no current offer, or no configured item
    // for that offer's id.
    const auto offers = OfferPackManager::Instance();
    const auto current = offers ? offers->GetCurentOfferPack() : nullptr;
    if (!current)
        return nullptr;
    const std::string salesId = Sales_Increment_Prefix + current->id;
    return IncrementPackDict.ContainsKey(salesId) ? IncrementPackDict.Get(salesId) : nullptr;
}

void SalesPackSystem::CloseIncrementPack() {
    const auto found = std::ranges::find(ShowSalesPackList, SalesPackType::Increment, &SalesPackData_Base::PackType);
    if (found == ShowSalesPackList.end())
        return;
    // Taken off the view list alone. The sale stays in AllSalesPackList, so a later
    // RefreshShowList can bring it back.
    ShowSalesPackList.erase(found);
    isRemoved = true;
}

bool SalesPackSystem::isNeedMonthCardPip(bool& isWaiting) {
    std::array<bool, 3> indexList{};
    return isNeedMonthCardPip(isWaiting, indexList);
}

bool SalesPackSystem::isNeedMonthCardPip(bool& isWaiting, std::array<bool, 3>& indexList) {
    indexList = {false, false, false};
    isWaiting = false;
    // Without a month card sale on view there is no pip, whatever the cards have to collect.
    if (std::ranges::none_of(ShowSalesPackList,
                             [](const auto& pack) { return pack->PackType == SalesPackType::Monthcard; }))
        return false;
    // Until the stored mark is set, all three pips are lit without looking at the cards, and the
    // isNeedMonthPip fields keep their earlier values.
    if (!MMUtils::GetBool(monthPipStr)) {
        indexList = {true, true, true};
        return true;
    }
    isNeedMonthPip_1 = isNeedMonthPip_2 = isNeedMonthPip_3 = false;
    bool answer = false;
    // Slot 0 is the 30-day card. It needs the card's definition, and then either gems to collect
    // today or the refresh flag.
    if (PremiumCurrencyPackDefinition::GetMonthlyCardDefinition() &&
        ((DailyPass::Instance() && DailyPass::HasGemsToCollectToday()) || isRefresh30daysCard)) {
        indexList[0] = isNeedMonthPip_1 = true;
        answer = true;
    }
    // The lifetime cards count as loaded: they are products of the shop with their purchase stamps.
    std::vector<Shared<PremiumCurrencyPackDefinition>> cards = PremiumShopSystem::PermanentCardDefList();
    // Sorted by save id so that a card keeps its slot however the shop orders its list.
    std::ranges::sort(cards, {}, [](const auto& card) { return card->SaveID; });
    if (cards.empty())
        return answer;
    const auto shop = PremiumShopSystem::Instance();
    // Lifetime cards fill slots 1 and 2, hence the offset of one; cards beyond the second have no
    // pip. A card lights up when it is paid for and not yet collected today.
    for (size_t i = 0; i < 2 && i < cards.size(); ++i) {
        if (shop->HasPaidPermanentCard(cards[i]->SaveID) && !shop->HasCollectedPermanentCardToday(cards[i]->SaveID)) {
            indexList[i + 1] = true;
            (i == 0 ? isNeedMonthPip_2 : isNeedMonthPip_3) = true;
            answer = true;
        }
    }
    return answer;
}

bool SalesPackSystem::isNeedIncrementPip() const {
    if (std::ranges::none_of(ShowSalesPackList,
                             [](const auto& pack) { return pack->PackType == SalesPackType::Increment; }))
        return false;
    // The sale being on view is not enough, since the progressive offer may have no current step
    // to sell.
    const auto offers = OfferPackManager::Instance();
    if (!offers || !offers->GetCurentOfferPack())
        return false;
    return !MMUtils::GetBool(incrementPipStr);
}
