/*
 * Keeps a record for each day with a purchase or a counted ad and derives payment statistics from
 * those days. A purchase or ad changes today's entry or the ad counter, and SaveDay then writes a
 * snapshot of the whole history. Loading runs the other way, from the saved records back into the
 * day map. CalcHistoryData rebuilds the static totals from the map and sends them as user
 * properties, so it has to run after a change to the days for the totals to be current.
 */
#include "game/services/analytics/UserDayAction.h"

#include "game/backend/documents/AccountDocuments.h"
#include "game/core/logging/LogUtils.h"
#include "game/persistence/records/ByteArchive.h"
#include "game/persistence/records/SyncArchive.h"
#include "game/persistence/service/ZoSaveLoad.h"
#include "game/sdk/bridge/ZentaSdk.h"

void SaveData_UserDayAction::VisitSync(SyncArchive& sync) {
    sync.Run(SyncKeys_UserDayAction::DayID, DayID, PurchaseMade, PurchasePrice, PurchaseVantelIDList);
}

void SaveData_UserDayAction::VisitBinary(ByteArchive& bytes) {
    bytes.Version(1);
    // The same visit serves reading and writing, so the order of these values is the stored layout
    // and must stay the same for existing saves.
    bytes.Values(DayID, PurchaseMade, PurchasePrice, PurchaseVantelIDList);
}

Json SaveData_UserDayAction::GetMessage() const {
    return Json::Object({{"times", PurchaseMade}, {"money", PurchasePrice}, {"purchase", PurchaseVantelIDList}});
}

Shared<SaveData_UserDayAction> SaveData_UserDayAction::Parse(const std::string& json) {
    return ParseRecord<SaveData_UserDayAction>(json, [](SaveData_UserDayAction& day, const Json& message) {
        // Reads the keys that GetMessage writes and leaves DayID at 0, which is also the id of the
        // first day, 1 January 2021.
        day.PurchaseMade = message["times"].AsInt();
        day.PurchasePrice = message["money"].AsFloat();
        day.PurchaseVantelIDList = Lists::Select(message["purchase"].Items(), std::mem_fn(&Json::ToString));
    });
}

void SaveData_UserActions::VisitSync(SyncArchive& sync) {
    sync.KeyedList(SyncKeys_UserActions::DayActions, dayActions, &SaveData_UserDayAction::DayID);
    sync.Value(SyncKeys_UserActions::LastAppopenAdNum, lastAppopenAdNum);
}

void SaveData_UserActions::VisitBinary(ByteArchive& bytes) {
    bytes.Guard(bytes.IsReading() ? "[SaveData_UserActions] Read error!" : "[SaveData_UserActions] Write error!", [&] {
        bytes.Version(1);
        bytes.Values(dayActions, lastAppopenAdNum);
    });
}

void SaveData_UserActions::Initialize() {
    // Without a saved record, the days and the counter in memory stay as they are.
    if (const auto saved = ZoSaveLoad::GetLocalUserAction())
        saved->InitFromSaveData();
}

Shared<SaveData_UserActions> SaveData_UserActions::GetSaveDataObject() {
    const auto record = MakeShared<SaveData_UserActions>();
    record->dayActions = UserDayAction::GetSaveObjList();
    record->lastAppopenAdNum = UserDayAction::last_appopen_ad_num;
    return record;
}

void SaveData_UserActions::InitFromSaveData() const {
    UserDayAction::InitSaveObjList(dayActions);
    UserDayAction::SetLastAddNum(lastAppopenAdNum);
}

OrderedMap<int, UserDayAction>& UserDayAction::DayUserDatas() {
    static OrderedMap<int, UserDayAction> days;
    return days;
}

UserDayAction& UserDayAction::Today() {
    // The index creates today's entry when it is missing. A new entry starts with a dayID of 0, so
    // the id is written each time.
    UserDayAction& day = DayUserDatas()[GetTodayID()];
    day.dayID = GetTodayID();
    return day;
}

int UserDayAction::GetTodayID() {
    // Counts whole days from midnight UTC, so the day changes at UTC midnight and not at the
    // player's: 2 January 2021 is 1 and 1 February 2021 is 31.
    return (DateTime::UtcNow() - Record_Start_Time()).Duration().Days();
}

void UserDayAction::InitSaveObjList(const Records& records) {
    // An empty list returns before the clear, so days already in memory survive and nothing is
    // recalculated.
    if (records.empty())
        return;
    DayUserDatas().Clear();
    for (const auto& record : records) {
        if (record)
            DayUserDatas().Set(record->DayID, {record->DayID, record->PurchaseMade, record->PurchasePrice,
                                               record->PurchaseVantelIDList});
    }
    CalcHistoryData();
}

Shared<SaveData_UserDayAction> UserDayAction::GetSaveDataObject() const {
    const auto record = MakeShared<SaveData_UserDayAction>();
    record->DayID = dayID;
    record->PurchaseMade = purchaseMade;
    record->PurchasePrice = purchasePrice;
    record->PurchaseVantelIDList = purchaseVantelIDList;
    return record;
}

UserDayAction::Records UserDayAction::GetSaveObjList() {
    return Lists::Select(DayUserDatas().Values(), std::mem_fn(&UserDayAction::GetSaveDataObject));
}

void UserDayAction::SetLastAddNum(int count) {
    // Reports the saved count, then restarts the counter: a saved 3 is sent as 3, and the next
    // counted ad makes the counter 1.
    ZentaSdk::Instance()->SetUserProperty("last_appopen_ad_num", ToText(count));
    last_appopen_ad_num = 0;
}

void UserDayAction::OnPlayAd(int rewardId) {
    if (rewardId != 1)
        return;
    ++last_appopen_ad_num;
    // The first counted ad of a day creates the day's entry, which later counts as an active day
    // even without a purchase. The recalculation also moves the day windows on. Later ads only
    // raise the counter and save.
    if (!DayUserDatas().ContainsKey(GetTodayID())) {
        Today();
        CalcHistoryData();
    }
    SaveDay();
}

void UserDayAction::OnPurchaseSuccess(const std::string& payId, float price) {
    try {
        Today().OnPurchase(payId, price);
        // Sent after OnPurchase, so the day already holds this purchase.
        User_Property::SendDayData(Today());
    } catch (const std::exception& e) {
        LogUtils::LogErrorToSDK("OnPurchaseSuccess error!", e);
    }
}

void UserDayAction::OnPurchase(const std::string& payId, float price) {
    // The three fields change before the recalculation that reads them. SetUserPropertys logs its
    // own exceptions, so a failed property does not keep the purchase from being saved.
    purchaseVantelIDList.push_back(payId);
    ++purchaseMade;
    purchasePrice += price;
    CalcHistoryData();
    SaveDay();
}

void UserDayAction::SaveDay() {
    ZoSaveLoad::SetLocalUserAction(SaveData_UserActions::GetSaveDataObject());
}

void UserDayAction::CalcHistoryData() {
    // All totals start again from zero and are rebuilt from the map, so repeated calls never count
    // a day twice.
    history_pay_days = history_pay_num = last_5d_active = last_5d_pay_days = last_5d_pay_num = 0;
    history_payment = last_5d_payment = last_30d_payment = calc_days_payment = 0;
    // Starts high because std::min pulls it down; a player without a paid day keeps 9999.
    last_pay_days = kNeverPaid;
    const int today = GetTodayID();
    for (const auto& [dayId, day] : DayUserDatas()) {
        // Leaves out days ahead of today, as when the clock was set back, so daysAgo is never
        // negative.
        if (dayId <= today)
            day.AddToStatistics(today - dayId);
    }
    SetUserPropertys();
}

// With today at 100, day 97 with 2 purchases for 7 adds 1 active day, 1 paying day, 2 purchases
// and 7 to the five-day totals, and makes last_pay_days 3. Day 80 with 1 purchase for 5 goes to
// the history totals. The 30-day total spans both and becomes 12.
void UserDayAction::AddToStatistics(int daysAgo) const {
    const bool inLastFiveDays = daysAgo >= 1 && daysAgo <= 5;
    calc_days_payment += purchasePrice;
    if (inLastFiveDays)
        ++last_5d_active;
    // A day with only ads ends here: it can count as active, but not as a paying day.
    if (purchaseMade < 1 || purchasePrice <= 0)
        return;

    last_pay_days = std::min(last_pay_days, daysAgo);
    if (daysAgo >= 1 && daysAgo <= 30)
        last_30d_payment += purchasePrice;
    if (inLastFiveDays) {
        ++last_5d_pay_days;
        last_5d_pay_num += purchaseMade;
        last_5d_payment += purchasePrice;
    } else if (daysAgo > 5) {
        // Today, at 0 days ago, enters neither group; its payments reach only calc_days_payment
        // and last_pay_days.
        ++history_pay_days;
        history_pay_num += purchaseMade;
        history_payment += purchasePrice;
    }
}

OrderedMap<std::string, std::string> UserDayAction::PaymentHistory() {
    return {
        {"history_pay_days", ToText(history_pay_days)}, {"history_pay_num", ToText(history_pay_num)},
        {"history_payment", ToText(history_payment)},   {"last_5d_active", ToText(last_5d_active)},
        {"last_5d_pay_days", ToText(last_5d_pay_days)}, {"last_5d_pay_num", ToText(last_5d_pay_num)},
        {"last_5d_payment", ToText(last_5d_payment)},
    };
}

void UserDayAction::SetUserPropertys() {
    try {
        // PaymentHistory builds a new map, so the two entries added here reach the user properties
        // but not the login event.
        OrderedMap<std::string, std::string> properties = PaymentHistory();
        properties.Set("last_pay_days", ToText(last_pay_days));
        properties.Set("last_30d_payment", ToText(last_30d_payment));
        for (const auto& [name, value] : properties)
            ZentaSdk::Instance()->SetUserProperty(name, value);
    } catch (const std::exception& e) {
        LogUtils::LogErrorToSDK("SetUserPropertys error!", e);
    }
}
