#pragma once

#include "game/persistence/records/SaveRecord.h"
#include "game/persistence/sync/ZoSyncObject.h"

class ByteArchive;
class SaveData_TimeStamp;
class SyncArchive;

NAMED_ENUM(SyncKeys_BattlePassActivity, curentLevel, curentScore, receiveNormal, receivePay, monthly, isPayGoldPass,
           NextLevelTimesDoneSoFar, PayGoldTime, ClearPayTime, hasPayLastCard_Normal, hasPayLastCard_PayGoldPass,
           ToGiveCards);

// The battle pass record's sync tree. The premium pass's three keys (12 to 14) came after the names were fixed, so
// they have none and read as their numbers.
class SyncData_BattlePassActivity : public SyncData<SyncKeys_BattlePassActivity> {
public:
    using SyncData::SyncData;
};

// The saved state of the monthly battle pass: level, claims, passes and the gift cards that wait for their month.
// Dates with an offset are kept as their "en" text; a gift card as the decimal text of its UTC ticks.
class SaveData_BattlePassActivity : public SyncForm, public BinaryForm, public StreamForm {
public:
    static constexpr int Format = 27;
    static constexpr int kPremiumIsPaidKey = 12;
    static constexpr int kPremiumPaidTimeKey = 13;
    static constexpr int kPremiumClearedTimeKey = 14;
    // The daily box travels in the sync form only.
    static constexpr int kBoxPointKey = 15;
    static constexpr int kBoxTimeKey = 16;

    SaveData_BattlePassActivity();
    explicit SaveData_BattlePassActivity(const SyncData_BattlePassActivity& syncData);

    // The text of a date with an offset as the record stores it, and back; text that does not parse is the minimum.
    static std::string DateText(const DateTimeOffset& time);
    static DateTimeOffset ParseDate(const std::string& text);

    int curentLevel = 0;
    int curentScore = 0;
    std::vector<bool> receiveNormal;
    std::vector<bool> receivePay;
    int monthly = 0;
    bool isPayGoldPass = false;
    Shared<SaveData_TimeStamp> payGoldTime;
    Shared<SaveData_TimeStamp> clearPayTime;
    int nextLevelTimesDoneSoFar = 0;
    bool hasPayLastCard_Normal = false;
    bool hasPayLastCard_PayGoldPass = false;
    std::vector<std::string> togiveCards;
    bool isPayPremiumGoldPass = false;
    DateTimeOffset payPremiumGoldPassTime = DateTimeOffset::MinValue();
    DateTimeOffset clearPremiumGoldPassTime = DateTimeOffset::MinValue();
    // Absent in records written before the box was kept here.
    std::optional<int> boxPoint;
    DateTimeOffset boxTime = DateTimeOffset::MinValue();

private:
    void VisitSync(SyncArchive& sync) override;
    void VisitBinary(ByteArchive& bytes) override;
    void VisitStream(ByteArchive& bytes) override;
    void VisitBytes(ByteArchive& bytes);
    void VisitBox(SyncArchive& sync);
    void VisitDateText(ByteArchive& bytes, DateTimeOffset& time);
};
