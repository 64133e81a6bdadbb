/*
 * Works out when a sale is open, repeats its window in cycles, and keeps each item's purchase
 * count and rewards tied to the current window. `RefreshDate` first settles the window and then
 * compares its start day with the one in each item's record: a new day resets the record, the same
 * day brings the saved rewards back into the item. `CanBuy` and `PackDefinition` rely on that
 * shared record, so they should follow a refresh. The records themselves pass to and from JSON
 * here, but are not written to storage.
 */
#include "game/economy/offers/SalesPackData.h"

#include "game/core/time/TimeSystem.h"
#include "game/economy/catalog/PremiumCurrencyPackDefinition.h"

namespace {

// A text that cannot be read becomes the earliest date. As an end it leaves the sale closed,
// because `RefreshWindow` rejects a start that is not before the end; as a start it means already
// begun.
DateTimeOffset ParseWindowText(const std::string& text) {
    return DateTimeOffset::TryParse(text).value_or(DateTimeOffset::MinValue());
}

// Entries are parted by semicolons; empty or invalid ones are dropped without losing the others.
std::vector<RewardPackItem> ReadSavedRewards(const std::string& text) {
    std::vector<RewardPackItem> rewards;
    for (const std::string& entry : Text::Split(text, ';', Text::RemoveEmpty))
        if (RewardPackItem reward = RewardPackItem::ToItem(entry); reward.IsValid())
            rewards.push_back(std::move(reward));
    return rewards;
}

} // namespace

// --- The record ---

void SalesPack_SaveData::ResetBoughtCount(DateTimeOffset date, std::optional<std::vector<RewardPackItem>> rewards) {
    // The rewards are kept with the count, so that `SyncItems` can restore what this window began
    // with. `SalesID` is left as it is.
    RewardPackItems = std::move(rewards);
    LastStartDate = date;
    BoughtCount = 0;
}

// The keys must match those that `ToSaveData` reads. The version written is the current one, not
// the `DataVersion` that was loaded.
Json SalesPack_SaveData::GetSaveDict() const {
    return Json::Object({{"version", CurrentVersion},
                         {"id", SalesID},
                         {"lastdate", LastStartDate.ToString()},
                         {"bought", BoughtCount},
                         {"rewards", RewardPackItems ? RewardPackItem::ListToString(*RewardPackItems) : ""}});
}

// Gives null for anything but an object. Within an object a number or date that cannot be read
// leaves the field's default, so one bad value does not cost the whole record.
Shared<SalesPack_SaveData> SalesPack_SaveData::ToSaveData(const Json& dict) {
    if (!dict.IsObject())
        return nullptr;
    const auto record = MakeShared<SalesPack_SaveData>();
    // Goes through text, so a number stored as a quoted string is read as well.
    const auto integer = [&](const char* key, int& field) {
        if (const auto value = Parse::Int(dict[key].ToString()))
            field = *value;
    };
    integer("version", record->DataVersion);
    integer("bought", record->BoughtCount);
    if (dict.Has("id") && !dict["id"].IsNull())
        record->SalesID = dict["id"].ToString();
    if (const auto date = DateTimeOffset::TryParse(dict["lastdate"].ToString()))
        record->LastStartDate = *date;
    if (dict.Has("rewards") && !dict["rewards"].IsNull())
        record->RewardPackItems = ReadSavedRewards(dict["rewards"].ToString());
    return record;
}

// --- An item ---

Shared<SalesPackItem> SalesPackItem::Increment(std::string title, std::string salesId, int payId, float price,
                                               int limit, std::string discount, std::vector<RewardPackItem> rewards,
                                               Shared<SalesPack_SaveData> record) {
    auto item = MakeShared<SalesPackItem>();
    item->IsPay = true;
    item->PayID = payId;
    item->Price = price;
    item->GemsCount = 0;
    item->Discount = std::move(discount);
    item->LimitCount = limit;
    item->SaveID = std::move(salesId);
    item->TitleStr = std::move(title);
    item->RewardPackItems = std::move(rewards);
    item->SaveData = std::move(record);
    return item;
}

// Passes a limit of 0, which `CanBuy` takes as no limit.
Shared<SalesPackItem> SalesPackItem::Monthcard(int payId, int gems, float price, std::string title, std::string salesId,
                                               std::vector<RewardPackItem> rewards, Shared<SalesPack_SaveData> record) {
    auto item =
        Increment(std::move(title), std::move(salesId), payId, price, 0, "", std::move(rewards), std::move(record));
    item->GemsCount = gems;
    return item;
}

// `Price` plays no part in the product of such an item: `PackDefinition` passes 0 in its place,
// and "0" for the pay id.
Shared<SalesPackItem> SalesPackItem::ForGems(int gems, std::string discount, int limit,
                                             std::vector<RewardPackItem> rewards, Shared<SalesPack_SaveData> record) {
    auto item = MakeShared<SalesPackItem>();
    item->IsPay = false;
    item->PayID = -1;
    item->Price = 99;
    item->GemsCount = gems;
    item->Discount = std::move(discount);
    item->LimitCount = limit;
    item->RewardPackItems = std::move(rewards);
    item->SaveData = std::move(record);
    return item;
}

// Starts from the gem item with 0 gems and then overwrites the three fields that make it a paid
// one. `SaveID` is not set by either, and the product takes its id from the record instead.
Shared<SalesPackItem> SalesPackItem::Paid(int payId, float price, std::string discount, int limit,
                                          std::vector<RewardPackItem> rewards, Shared<SalesPack_SaveData> record) {
    auto item = ForGems(0, std::move(discount), limit, std::move(rewards), std::move(record));
    item->IsPay = true;
    item->PayID = payId;
    item->Price = price;
    return item;
}

// A limit below 1 means no limit. With a limit of 3, a count of 2 can still buy and a count of 3
// cannot. An item without a record cannot be bought, since there is nothing to count in.
bool SalesPackItem::CanBuy() const {
    return SaveData && (LimitCount < 1 || SaveData->BoughtCount < LimitCount);
}

// Built on the first successful call and then reused, so rewards or prices changed later are not
// passed on to it. Call `RefreshDate` first, as it may replace the rewards. Null is not
// remembered: a later call tries again once the record has an id.
Shared<PremiumCurrencyPackDefinition> SalesPackItem::PackDefinition() {
    if (_packDefinition)
        return _packDefinition;
    if (!SaveData || SaveData->SalesID.empty())
        return nullptr;
    _packDefinition =
        IsPay ? PremiumCurrencyPackDefinition::Create(SaveData->SalesID, ToText(PayID), RewardPackItems, 0, Price)
              : PremiumCurrencyPackDefinition::Create(SaveData->SalesID, "0", RewardPackItems, GemsCount, 0);
    return _packDefinition;
}

// Without a list the item keeps its configured rewards; a list that is present replaces them, even
// when it is empty.
void SalesPackItem::OverrideRewardFromSaveData(const std::optional<std::vector<RewardPackItem>>& list) {
    if (list)
        RewardPackItems = *list;
}

// --- A sale ---

SalesPackData_Base::SalesPackData_Base(int sortIndex, SalesPackType type, std::string title, std::string startText,
                                       std::string endText, int cycle, bool ignoreWindow)
    : SortIndex(sortIndex),
      PackType(type),
      Title(std::move(title)),
      StartDate(ParseWindowText(startText)),
      EndDate(ParseWindowText(endText)),
      startDateStr(std::move(startText)),
      endDateStr(std::move(endText)),
      cycleDate(cycle),
      isIngoreTimeDate(ignoreWindow) {}

// The order matters: `RefreshWindow` may move `StartDate` to a later cycle, and `SyncItems`
// decides by that date whether the counts start anew.
void SalesPackData_Base::RefreshDate() {
    RefreshWindow(TimeSystem::ServerDateTimeOffsetNow());
    SyncItems();
}

void SalesPackData_Base::RefreshWindow(DateTimeOffset now) {
    // These values stand for a sale that will not open, and the early returns below leave them so:
    // closed, with no refresh ahead.
    CanShow = false;
    NextRefreshDate = DateTimeOffset::MaxValue();
    if (StartDate >= EndDate)
        return;
    DateTimeOffset start = StartDate;
    DateTimeOffset end = EndDate;
    DateTimeOffset next;
    while (true) {
        // The next window has not begun. `StartDate` and `EndDate` keep their earlier values, so
        // the records are not reset until it opens.
        if (start > now) {
            next = start;
            break;
        }
        // The end is exclusive and the start inclusive. Only here are the moved dates stored, so
        // the next refresh starts from this window.
        if (end > now) {
            CanShow = true;
            StartDate = start;
            EndDate = end;
            next = end;
            break;
        }
        // A sale without a cycle is over for good once its end has passed.
        if (cycleDate < 1)
            return;
        // A window far in the past is moved on in whole cycles at once, to the one that ends after now.
        const double behind = (now - end).TotalDays();
        // Rounding down never jumps past an open window, and the minimum of 1 keeps the loop
        // moving. For January 1 to 4 with a cycle of 7 days, on January 30 the end lies 26 days
        // back: 3 cycles lead to January 22 to 25, and one more to January 29 to February 1, which
        // is open.
        const int cycles = std::max(1, static_cast<int>(behind / cycleDate));
        start = start.AddDays(static_cast<double>(cycles) * cycleDate);
        end = end.AddDays(static_cast<double>(cycles) * cycleDate);
    }
    NextRefreshDate = next > now ? next : DateTimeOffset::MaxValue();
}

void SalesPackData_Base::SyncItems() const {
    const DateTime startDay = StartDate.DateTime().Date();
    for (const Shared<SalesPackItem>& item : Items()) {
        if (!item || !item->SaveData)
            continue;
        // Only the dates are compared, so a start moved by some hours within its day keeps the
        // counts. On the same day the saved rewards win over the configured ones, so a
        // configuration changed during a window does not alter what is on sale.
        if (startDay != item->SaveData->LastStartDate.DateTime().Date())
            item->SaveData->ResetBoughtCount(DateTimeOffset(::DateTime::SpecifyKind(startDay, DateTimeKind::Local)),
                                             item->RewardPackItems);
        else
            item->OverrideRewardFromSaveData(item->SaveData->RewardPackItems);
    }
}

// --- The kinds ---

SalesPackData_OnePack::SalesPackData_OnePack(int sort, std::string title, std::string start, std::string end, int cycle,
                                             Shared<SalesPackItem> item)
    : SalesPackData_Base(sort, SalesPackType::OnePack, std::move(title), std::move(start), std::move(end), cycle,
                         false),
      OnePackItem(std::move(item)) {}

// The window is parsed on construction but not yet set against the clock; that takes a call to
// `RefreshDate`.
SalesPackData_PackList::SalesPackData_PackList(int sort, std::string title, std::string start, std::string end,
                                               int cycle, std::vector<Shared<SalesPackItem>> items)
    : SalesPackData_Base(sort, SalesPackType::PackList, std::move(title), std::move(start), std::move(end), cycle,
                         false),
      PackItems(std::move(items)) {}

// Null entries in the list are allowed as far as the refresh goes, since `SyncItems` passes over
// them.
SalesPackData_Store::SalesPackData_Store(int sort, std::string title, std::string start, std::string end, int cycle,
                                         std::vector<Shared<SalesPackItem>> items)
    : SalesPackData_Base(sort, SalesPackType::Store, std::move(title), std::move(start), std::move(end), cycle, false),
      StoreItems(std::move(items)) {}
