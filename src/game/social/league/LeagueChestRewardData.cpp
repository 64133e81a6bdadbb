/*
 * Reads the two chest tables and answers questions about chest levels, random rewards and prices.
 * Both tables are flat JSON objects whose values are texts with separators of their own.
 * ParseConfig splits them into LeagueChestDict and RewardDict, and PickRandom reads the latter, so
 * it finds nothing until a parse has filled it.
 */
#include "game/social/league/LeagueChestRewardData.h"

#include "engine/app/Random.h"
#include "game/core/assets/AssetLoaderService.h"
#include "game/core/logging/LogUtils.h"

namespace {

// Throws for text that is not JSON, for an empty object and for a repeated key; ParseConfig
// catches the error and turns it into a logged false.
OrderedMap<std::string, std::string> TextMembers(const std::string& text) {
    const std::optional<Json> json = Json::TryParse(text);
    if (!json || !json->IsObject() || json->Size() == 0)
        throw Error("not an object of texts");
    OrderedMap<std::string, std::string> members;
    for (const auto& [key, value] : json->Members()) {
        if (members.ContainsKey(key))
            throw Error("the key " + key + " comes twice");
        members.Add(key, value.AsString());
    }
    return members;
}

} // namespace

void LeagueChestRewardData::ParseConfig() {
    ParseConfig(AssetLoaderService::GetTextAsset(ChestTable).value_or(""),
                AssetLoaderService::GetTextAsset(RandomTable).value_or(""));
}

bool LeagueChestRewardData::ParseConfig(const std::string& chests, const std::string& randoms) {
    json_league_chest = chests;
    json_league_chest_reward = randoms;
    // Lowered first, so an earlier success cannot hide a failed read. An error midway leaves the
    // dictionaries partly filled, so this flag, not their contents, tells whether the tables are
    // whole.
    IsInitConfigSuccess = false;
    if (chests.empty() || randoms.empty())
        return false;
    try {
        LeagueChestDict = {};
        for (const auto& [key, text] : TextMembers(chests)) {
            ItemDict = {};
            // A text such as "coin,5;gem,2" becomes coin with 5 and gem with 2. A count that is
            // not a number is stored as 0, while a missing one ends the whole parse.
            for (const std::string& piece : Text::Split(text, ';')) {
                const std::vector<std::string> parts = Text::Split(piece, ',');
                if (parts.size() < 2)
                    throw Error("the entry \"" + piece + "\" of " + key + " has no count");
                if (ItemDict.ContainsKey(parts[0]))
                    throw Error(parts[0] + " comes twice in " + key);
                ItemDict.Add(parts[0], Parse::Int(parts[1]).value_or(0));
            }
            LeagueChestDict.Add(key, ItemDict);
        }
        RewardDict = {};
        for (const auto& [type, text] : TextMembers(randoms)) {
            RewardList = Text::Split(text, ',');
            RewardDict.Add(type, RewardList);
        }
        IsInitConfigSuccess = true;
    } catch (const std::exception& error) {
        LogUtils::LogError(Concat("ParseConfig error ", error.what()));
    }
    return IsInitConfigSuccess;
}

int LeagueChestRewardData::LevelOfKey(const std::string& key) {
    const std::vector<std::string> fields = Text::Split(key, '_');
    if (fields.size() < 3)
        throw Error("The chest key " + key + " names no level");
    return Parse::IntOrThrow(fields[2]);
}

std::optional<std::string> LeagueChestRewardData::PickRandom(const std::string& rewardType) const {
    const std::vector<std::string>* names = RewardDict.Find(rewardType);
    if (!names || names->empty())
        return std::nullopt;
    return (*names)[Random::Range(0, static_cast<int>(names->size()))];
}

// With thresholds 10, 50, 20 and a total of 35, the first is reached and leaves 25, the second is
// missed, and the third is reached and leaves 5: level 3, remaining 5.
LeagueChestLevelWalk LeagueChestLevelWalk::Of(const std::vector<int>& thresholds, int total) {
    LeagueChestLevelWalk walk{.level = 0, .remaining = total};
    for (size_t index = 0; index < thresholds.size(); ++index) {
        if (walk.remaining < thresholds[index])
            continue;
        walk.level = static_cast<int>(index) + 1;
        walk.remaining -= thresholds[index];
    }
    return walk;
}

int LeagueAdvancedChestPrice(int level) {
    constexpr int kPrices[] = {40, 120, 200, 290};
    // Level 2 reads index 1 and costs 120. The range test keeps the index inside the table, and a
    // level outside 1 to 4, 0 included, costs 400.
    return level >= 1 && level <= 4 ? kPrices[level - 1] : 400;
}
