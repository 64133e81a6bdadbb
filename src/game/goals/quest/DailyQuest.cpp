/*
 * Converts the quest rows and the player's quest state between their stored forms and the types in
 * memory. Remote rows have titled columns and ranges as text, while stored rows have the shape
 * that ToStored writes and FromStored reads. A range that cannot be read becomes an empty optional
 * and does not fail its row. The player's state comes in through the constructor and leaves
 * through GetSaveDataObject, which writes the refresh time in Unix seconds whatever format it was
 * read from.
 */
#include "game/goals/quest/DailyQuest.h"

#include "game/core/time/TimeStamp.h"
#include "game/persistence/records/player/DailyRecords.h"

namespace {

// Up to this format of the player data, times are in ticks since 1601.
constexpr int kLastFileTimeFormat = 18;

// Both ends must parse; one bad end discards the whole range.
std::optional<RangeI> RangeOf(const std::string& min, const std::string& max) {
    const auto low = Parse::Int(min);
    const auto high = Parse::Int(max);
    return low && high ? std::optional(RangeI(*low, *high)) : std::nullopt;
}

// The text "3,7" gives a range from 3 to 7, while "3" or "3,7,9" gives none because there must be
// exactly two parts.
std::optional<RangeI> RemoteRange(const Json& text) {
    const auto parts = Text::Split(text.ToString(), ',');
    return parts.size() == 2 ? RangeOf(parts[0], parts[1]) : std::nullopt;
}

std::optional<RangeI> StoredRange(const Json& range) {
    return RangeOf(range["Min"].ToString(), range["Max"].ToString());
}

Json RangeToJson(const std::optional<RangeI>& range) {
    return range ? Json::Object({{"Min", range->Min}, {"Max", range->Max}}) : Json();
}

DateTime ReadRefreshTime(int64_t stored, int format) {
    const DateTime fileTimeEpoch(1601, 1, 1, 0, 0, 0, DateTimeKind::Utc);
    // The upper bound keeps the sum within what a DateTime can hold. With ticks of 100
    // nanoseconds, a stored 864000000000 is one day and gives 2 January 1601.
    if (format <= kLastFileTimeFormat && stored >= 0 && stored <= DateTime::MaxTicks - fileTimeEpoch.Ticks())
        return fileTimeEpoch.AddTicks(stored);
    // Newer formats hold Unix seconds. A negative or too large value is read as 0, which is the
    // start of 1970; an old-format value refused above also ends up here.
    return DateTime::FromUnixTimeSeconds(stored >= 0 && stored < TimeStamp::DATE_MAX_VALUE ? stored : 0);
}

} // namespace

Shared<DailyQuestData> DailyQuestData::FromRemote(const Json& row) {
    // The braces fill the struct by position, so a field added or moved in DailyQuestData shifts
    // the values here and in FromStored. The 0 before the group is rewardItemCount.
    return MakeShared<DailyQuestData>(DailyQuestData{
        row["Quest ID"].ToString(), RemoteRange(row["Level Range"]), row["Weight"].AsInt(),
        row["Requested Item ID"].ToString(), RemoteRange(row["Requested Amount Range"]), 0, row["Group"].AsInt()});
}

Shared<DailyQuestData> DailyQuestData::FromStored(const Json& row) {
    return MakeShared<DailyQuestData>(DailyQuestData{row["questId"].ToString(), StoredRange(row["levelRange"]),
                                                     row["weight"].AsInt(), row["requestedItemId"].ToString(),
                                                     StoredRange(row["requestItemCount"]), 0, row["group"].AsInt()});
}

Json DailyQuestData::ToStored() const {
    return Json::Object({{"questId", questId},
                         {"levelRange", RangeToJson(levelRange)},
                         {"weight", weight},
                         {"requestedItemId", requestedItemId},
                         {"requestItemCount", RangeToJson(requestItemCount)},
                         {"rewardItemCount", rewardItemCount},
                         {"group", group}});
}

// A refresh time at the Unix epoch is saved as 0 and read back as the same moment.
DailyQuest::DailyQuest() : lastRefreshTime(DateTime::UnixEpoch()) {}

DailyQuest::DailyQuest(const Shared<SaveData_DailyQuest>& saveData, int format)
    : numOfTimesPlayerEnteredCamp(saveData->numOfTimesPlayerEnteredCamp),
      numOfQuestsCompleted(saveData->numOfQuestsCompleted),
      isEnabled(saveData->isEnabled),
      playerHasLookedAtQuest(saveData->playerHasLookedAtQuest),
      lastRefreshTime(ReadRefreshTime(saveData->lastRefreshTime, format)),
      previousQuestId(saveData->previousQuestId) {
    // Without an active quest the pointer stays null, which is how DailyQuestManager::HasQuest
    // tells that there is no request.
    if (saveData->hasActiveQuest)
        activeQuestInfo = MakeShared<DailyQuestActiveInfo>(
            DailyQuestActiveInfo{saveData->questId, saveData->questTextKey, saveData->requestedItemId,
                                 saveData->requestedItemCount, saveData->collectedItemCount});
}

Shared<SaveData_DailyQuest> DailyQuest::GetSaveDataObject() const {
    const auto data = MakeShared<SaveData_DailyQuest>();
    data->numOfTimesPlayerEnteredCamp = numOfTimesPlayerEnteredCamp;
    data->numOfQuestsCompleted = numOfQuestsCompleted;
    data->isEnabled = isEnabled;
    data->hasFeature = hasFeature;
    data->playerHasLookedAtQuest = playerHasLookedAtQuest;
    data->previousQuestId = previousQuestId;
    // Times before 1970, which the old format can hold, would come out negative: one second before
    // the epoch gives -1 and is stored as 0.
    data->lastRefreshTime = std::max<int64_t>(lastRefreshTime.ToUnixTimeSeconds(), 0);
    // The constructor goes by this flag and not by an empty id. When it is false, the request's
    // fields below keep the record's defaults.
    data->hasActiveQuest = static_cast<bool>(activeQuestInfo);
    if (activeQuestInfo) {
        data->questId = activeQuestInfo->questId;
        data->questTextKey = activeQuestInfo->questTextKey;
        data->requestedItemId = activeQuestInfo->requestedItemId;
        data->requestedItemCount = activeQuestInfo->requestedItemCount;
        data->collectedItemCount = activeQuestInfo->collectedItemCount;
    }
    return data;
}

std::string DailyQuest::ToString() const {
    // The active request appears by its id alone, or as empty text when there is none.
    return Format("NumOfTimesPlayerEnteredCamp: {0}, NumOfQuestsCompleted: {1}, IsEnabled: {2}, "
                  "PlayerHasLookedAtQuest: {3}, LastRefreshTime: {4}, ActiveQuestInfo: {5}, PreviousQuestId: {6}",
                  numOfTimesPlayerEnteredCamp, numOfQuestsCompleted, isEnabled, playerHasLookedAtQuest, lastRefreshTime,
                  activeQuestInfo ? activeQuestInfo->questId : "", previousQuestId);
}
