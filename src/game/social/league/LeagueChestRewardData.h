#pragma once

// The two tables that say what a weekly club chest holds: for each chest level its rewards, some of which are random
// types, and for each random type the concrete names it can become.
class LeagueChestRewardData {
public:
    static constexpr const char* ChestTable = "league_chests";
    static constexpr const char* RandomTable = "league_chest_rewards";

    // Reads both tables from the shipped content.
    void ParseConfig();
    // The same from the tables' texts; false, after logging, when either does not read.
    bool ParseConfig(const std::string& chests, const std::string& randoms);
    // The level of a chest key: its third field counting fields split at "_". Throws for a key with fewer fields.
    static int LevelOfKey(const std::string& key);
    // One concrete name for a random type, each of its names equally likely; none when the type has no list.
    std::optional<std::string> PickRandom(const std::string& rewardType) const;

    std::string json_league_chest;
    std::string json_league_chest_reward;
    OrderedMap<std::string, OrderedMap<std::string, int>> LeagueChestDict;
    OrderedMap<std::string, std::vector<std::string>> RewardDict;
    // The chest entry and the list of names that the reader took last.
    OrderedMap<std::string, int> ItemDict;
    std::vector<std::string> RewardList;
    bool IsInitConfigSuccess = false;
    // Kept with the tables; nothing reads it.
    std::string LeagueChestLevel;
};

// The chest levels that a club's points reach. Each threshold is tested in order and, when reached, taken off the
// points left, so a missed one does not end the walk.
struct LeagueChestLevelWalk {
    int level = 0;
    int remaining = 0;

    static LeagueChestLevelWalk Of(const std::vector<int>& thresholds, int total);
};

// The gem price of the advanced chest of a level.
int LeagueAdvancedChestPrice(int level);
