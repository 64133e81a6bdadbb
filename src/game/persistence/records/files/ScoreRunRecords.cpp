/*
 * Moves a score event's run between the record and its sync form, its binary form and a cloud
 * document. The two visitors work in both directions and carry the open date through a local text,
 * which is turned back into a date only on a read. FromOtherData goes one way, building a new
 * record from JSON, and gives back either a complete record or none.
 */
#include "game/persistence/records/files/ScoreRunRecords.h"

#include "game/persistence/records/ByteArchive.h"
#include "game/persistence/records/SyncArchive.h"

namespace {

// Spaces around the number are ignored. Falling back to the minimum date lets a damaged text load
// without an exception.
DateTime FromTickText(const std::string& text) {
    return DateTime(Parse::Int64(Text::Trim(text)).value_or(DateTime::MinValue().Ticks()));
}

} // namespace

void ScoreRunRecord::VisitSync(SyncArchive& sync) {
    using Keys = SyncKeys_Activity_FindTreasure;
    sync.Value(Keys::IsActivityStart, IsActivityStart);
    // Filled from the field before the visit, because a write takes its value from here.
    std::string opened = ToText(playerOpenActivityDateTime.Ticks());
    sync.Value(Keys::playerOpenActivityDateTime, opened);
    if (sync.IsReading())
        playerOpenActivityDateTime = FromTickText(opened);
    // Only the first key is named; the fields must stand in the order of SYNC_KEYS from
    // CurrentPoints on.
    sync.Run(Keys::CurrentPoints, CurrentPoints, BuyGoldPass, FreeCollectedArray, GoldPassCollectedArray);
}

void ScoreRunRecord::VisitBinary(ByteArchive& bytes) {
    // Writes kWrittenFormat, which is 1, and not Format, which is 3. A record that states less
    // than 1 leaves the fields as they are.
    if (bytes.Version(kWrittenFormat) < 1)
        return;
    bytes.Value(IsActivityStart);
    std::string opened = ToText(playerOpenActivityDateTime.Ticks());
    bytes.Value(opened);
    if (bytes.IsReading())
        playerOpenActivityDateTime = FromTickText(opened);
    bytes.Values(CurrentPoints, BuyGoldPass, FreeCollectedArray, GoldPassCollectedArray);
}

Shared<SaveData_Activity_FindTreasure> SaveData_Activity_FindTreasure::FromOtherData(const Json& document) {
    if (!document.Has("points") || !document.Has("is_buy_goldpass"))
        return {};
    try {
        auto record = MakeShared<SaveData_Activity_FindTreasure>();
        record->IsActivityStart = document["is_start"].AsBool();
        // A date that cannot be parsed leaves the field at its default and the rest of the record
        // still loads.
        if (const auto opened = DateTime::TryParse(document["open_time"].ToString()))
            record->playerOpenActivityDateTime = DateTime::SpecifyKind(*opened, DateTimeKind::Utc);
        record->CurrentPoints = document["points"].AsInt();
        record->BuyGoldPass = document["is_buy_goldpass"].AsBool();
        // An entry that is no array, or an empty one, leaves the claims untouched.
        const auto flags = [&](const char* key, std::vector<bool>& claims) {
            if (document[key].IsArray() && document[key].Size() > 0) {
                claims.clear();
                for (const Json& flag : document[key].Items())
                    claims.push_back(flag.AsBool());
            }
        };
        flags("free_collected", record->FreeCollectedArray);
        flags("goldpass_collected", record->GoldPassCollectedArray);
        return record;
    } catch (const std::exception& e) {
        // A conversion that throws at any point discards the whole record, so the caller gets null
        // and not a half-filled run.
        Log::Warning(Concat("[OnSync otherdata]SaveData_Activity_FindTreasure error! ", e.what()));
        return {};
    }
}
