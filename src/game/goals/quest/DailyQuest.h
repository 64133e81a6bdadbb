#pragma once

#include "game/core/random/RangeI.h"

class SaveData_DailyQuest;

// One row of the ship's quest table.
struct DailyQuestData {
    // Reads a row of the remote table, keeping what was read before any fault.
    static Shared<DailyQuestData> FromRemote(const Json& row);
    // The form in which the ship pass stores the rows.
    static Shared<DailyQuestData> FromStored(const Json& row);
    Json ToStored() const;

    std::string questId;
    // Levels won, from `Min` up to but not including `Max`.
    std::optional<RangeI> levelRange;
    int weight = 0;
    std::string requestedItemId;
    std::optional<RangeI> requestItemCount;
    int rewardItemCount = 0;
    // 0 for any exchange, else the one exchange of the season that the row is for.
    int group = 0;
};

// What the ship asks for now.
struct DailyQuestActiveInfo {
    std::string questId;
    std::string questTextKey;
    std::string requestedItemId;
    int requestedItemCount = 0;
    int collectedItemCount = 0;
};

// The player's state in the ship quest.
struct DailyQuest {
    DailyQuest();
    // `format` is that of the player data, which decides how the refresh time is stored.
    DailyQuest(const Shared<SaveData_DailyQuest>& saveData, int format);
    Shared<SaveData_DailyQuest> GetSaveDataObject() const;
    std::string ToString() const;

    int numOfTimesPlayerEnteredCamp = 0;
    int numOfQuestsCompleted = 0;
    bool isEnabled = false;
    bool hasFeature = true;
    bool playerHasLookedAtQuest = false;
    DateTime lastRefreshTime;
    Shared<DailyQuestActiveInfo> activeQuestInfo;
    std::string previousQuestId;
};
