#pragma once

#include "game/persistence/records/SaveRecord.h"
#include "game/persistence/sync/ZoSyncObject.h"

class ByteArchive;
class SyncArchive;

SYNC_KEYS(UserActions, DayActions, LastAppopenAdNum);
SYNC_KEYS(UserDayAction, DayID, PurchaseMade, PurchasePrice, PurchaseVantelIDList);

// One saved day of the payment history.
class SaveData_UserDayAction : public SyncForm, public BinaryForm {
public:
    // The cloud's form of a day, which does not hold the day's id.
    Json GetMessage() const;
    static Shared<SaveData_UserDayAction> Parse(const std::string& json);

    int DayID = 0;
    int PurchaseMade = 0;
    float PurchasePrice = 0;
    std::vector<std::string> PurchaseVantelIDList;

private:
    void VisitSync(SyncArchive& sync) override;
    void VisitBinary(ByteArchive& bytes) override;
};

// The saved payment history.
class SaveData_UserActions : public SyncForm, public BinaryForm {
public:
    static void Initialize();
    static Shared<SaveData_UserActions> GetSaveDataObject();
    void InitFromSaveData() const;

    std::vector<Shared<SaveData_UserDayAction>> dayActions;
    int lastAppopenAdNum = 0;

private:
    void VisitSync(SyncArchive& sync) override;
    void VisitBinary(ByteArchive& bytes) override;
};

// One day on which the player paid or watched a counted ad, and the statistics over all such days, which go to the
// SDK as user properties.
class UserDayAction {
public:
    using Records = std::vector<Shared<SaveData_UserDayAction>>;

    static DateTime Record_Start_Time() { return DateTime(2021, 1, 1, 0, 0, 0, DateTimeKind::Utc); }
    static int GetTodayID();
    static void InitSaveObjList(const Records& records);
    static Records GetSaveObjList();
    static void SetLastAddNum(int count);
    static void OnPlayAd(int rewardId);
    static void OnPurchaseSuccess(const std::string& payId, float price);
    static void OnEnterCamp() { CalcHistoryData(); }
    static void SaveDay();
    static void CalcHistoryData();
    // The statistics that the login event carries, by name.
    static OrderedMap<std::string, std::string> PaymentHistory();
    static float CalcTotalPurchase() { return calc_days_payment; }

    Shared<SaveData_UserDayAction> GetSaveDataObject() const;

    static inline int last_appopen_ad_num = 0;
    // "history" covers the days from six days ago backwards; "last" leaves today out.
    static inline int history_pay_days = 0;
    static inline int history_pay_num = 0;
    static inline float history_payment = 0;
    static inline int last_5d_active = 0;
    static inline int last_5d_pay_days = 0;
    static inline int last_5d_pay_num = 0;
    static inline float last_5d_payment = 0;
    static inline float last_30d_payment = 0;
    static constexpr int kNeverPaid = 9999;
    static inline int last_pay_days = kNeverPaid;
    static inline float calc_days_payment = 0;

    int dayID = 0;
    int purchaseMade = 0;
    float purchasePrice = 0;
    std::vector<std::string> purchaseVantelIDList;

private:
    static OrderedMap<int, UserDayAction>& DayUserDatas();
    static UserDayAction& Today();
    static void SetUserPropertys();
    void OnPurchase(const std::string& payId, float price);
    void AddToStatistics(int daysAgo) const;
};
