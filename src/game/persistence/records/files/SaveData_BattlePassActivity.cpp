/*
 * Moves the battle pass record between its fields and its sync, binary and stream forms. The sync
 * form finds values by key, while the two byte forms share one visitor in which the order of the
 * calls is the layout. Each visitor runs for reading and writing alike, so the steps that change
 * fields are held behind IsReading. Dates with an offset pass through text in all the forms.
 */
#include "game/persistence/records/files/SaveData_BattlePassActivity.h"

#include "game/persistence/records/ByteArchive.h"
#include "game/persistence/records/SyncArchive.h"
#include "game/persistence/records/ValueRecords.h"

namespace {

// The first format that holds each group of fields.
constexpr int kTimeStampsSince = 24;
// These numbers describe data already saved, so they stay fixed when Format rises.
constexpr int kLastCardsSince = 25;
constexpr int kGiftCardsSince = 26;
constexpr int kPremiumSince = 27;

} // namespace

SaveData_BattlePassActivity::SaveData_BattlePassActivity()
    : payGoldTime(MakeShared<SaveData_TimeStamp>()), clearPayTime(MakeShared<SaveData_TimeStamp>()) {}

// Delegating first creates both stamps. Virtual calls made from this body reach this class's own
// visitors, so Import can fill the record here.
SaveData_BattlePassActivity::SaveData_BattlePassActivity(const SyncData_BattlePassActivity& syncData)
    : SaveData_BattlePassActivity() {
    Import(syncData);
}

std::string SaveData_BattlePassActivity::DateText(const DateTimeOffset& time) {
    return time.ToString();
}

DateTimeOffset SaveData_BattlePassActivity::ParseDate(const std::string& text) {
    return DateTimeOffset::TryParse(text).value_or(DateTimeOffset::MinValue());
}

void SaveData_BattlePassActivity::VisitSync(SyncArchive& sync) {
    using Keys = SyncKeys_BattlePassActivity;
    // The seven fields take keys 0 to 6 in the order of the enum, which leaves 7 and 8 for the
    // stamps below.
    sync.Run(Keys::curentLevel, curentLevel, curentScore, receiveNormal, receivePay, monthly, isPayGoldPass,
             nextLevelTimesDoneSoFar);
    // A read fills new stamp objects, so anyone still holding the old pointers keeps the old
    // times.
    if (sync.IsReading()) {
        payGoldTime = MakeShared<SaveData_TimeStamp>();
        clearPayTime = MakeShared<SaveData_TimeStamp>();
    }
    sync.Value(Keys::PayGoldTime, payGoldTime);
    sync.Value(Keys::ClearPayTime, clearPayTime);
    sync.Run(Keys::hasPayLastCard_Normal, hasPayLastCard_Normal, hasPayLastCard_PayGoldPass, togiveCards);
    sync.Value(kPremiumIsPaidKey, isPayPremiumGoldPass);
    std::string paid = DateText(payPremiumGoldPassTime);
    std::string cleared = DateText(clearPremiumGoldPassTime);
    sync.Value(kPremiumPaidTimeKey, paid);
    sync.Value(kPremiumClearedTimeKey, cleared);
    // Only a read parses the text back; a write leaves the date fields alone.
    if (sync.IsReading()) {
        payPremiumGoldPassTime = ParseDate(paid);
        clearPremiumGoldPassTime = ParseDate(cleared);
    }
    VisitBox(sync);
}

void SaveData_BattlePassActivity::VisitBox(SyncArchive& sync) {
    // Without the points key the box counts as absent and its time is left as it was.
    if (sync.IsReading() && !sync.Node().ContainsKey(kBoxPointKey)) {
        boxPoint.reset();
        return;
    }
    // An absent box is written as 0 points, so it reads back as present with 0.
    int points = boxPoint.value_or(0);
    std::string time = DateText(boxTime);
    sync.Value(kBoxPointKey, points);
    sync.Value(kBoxTimeKey, time);
    if (sync.IsReading()) {
        boxPoint = points;
        boxTime = ParseDate(time);
    }
}

void SaveData_BattlePassActivity::VisitBinary(ByteArchive& bytes) {
    // The number in the message is the Format of this code, 27, not the one found in the bytes.
    bytes.Guard(Concat("Read error SaveData_BattlePassActivity format:", Format), [&] { VisitBytes(bytes); });
}

void SaveData_BattlePassActivity::VisitStream(ByteArchive& bytes) {
    bytes.Guard(Concat("Restore error SaveData_BattlePassActivity format:", Format), [&] { VisitBytes(bytes); });
}

// The stream form leaves out the time of the last season reset.
void SaveData_BattlePassActivity::VisitBytes(ByteArchive& bytes) {
    // Must come first, because the Since tests below depend on the format it establishes.
    bytes.Version(Format);
    bytes.Values(curentLevel, curentScore, receiveNormal, receivePay, monthly, isPayGoldPass, nextLevelTimesDoneSoFar);
    if (bytes.Since(kTimeStampsSince)) {
        bytes.Value(payGoldTime);
        // Reading and writing must skip the same field, or everything after it would be read from
        // the wrong place.
        if (bytes.IsBinary())
            bytes.Value(clearPayTime);
    }
    bytes.ValuesSince(kLastCardsSince, hasPayLastCard_Normal, hasPayLastCard_PayGoldPass);
    bytes.ValuesSince(kGiftCardsSince, togiveCards);
    // Format 25, for example, yields the stamps and the last-card flags, skips the gift cards and
    // returns here with the premium fields unchanged.
    if (!bytes.Since(kPremiumSince))
        return;
    bytes.Value(isPayPremiumGoldPass);
    VisitDateText(bytes, payPremiumGoldPassTime);
    VisitDateText(bytes, clearPremiumGoldPassTime);
}

void SaveData_BattlePassActivity::VisitDateText(ByteArchive& bytes, DateTimeOffset& time) {
    std::string text = DateText(time);
    bytes.Value(text);
    if (bytes.IsReading())
        time = ParseDate(text);
}
