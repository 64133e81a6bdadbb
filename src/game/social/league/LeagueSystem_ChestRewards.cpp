/*
 * Turns a tapped league chest into rewards. At start, a pair of functions is registered with the
 * tap behavior: one accepts the names of league chests and keeps the tapped object in clickChest,
 * the other reads the level from the name into tempLevel and opens the reward panel. Opening or
 * buying then rolls the contents through GetLeagueChestRewardName, which leaves its results in
 * shared fields, gives one of the two lists and destroys the kept object. A collected weekly chest
 * uses the same method with level 0 but hands over the chest itself.
 */
#include "game/core/debug/DebugSetting.h"
#include "game/economy/currency/Currencies.h"
#include "game/economy/rewards/RewardPackSystem.h"
#include "game/economy/spend/Spend.h"
#include "game/services/analytics/ZoAnalyticsHelper.h"
#include "game/social/league/LeagueSystem.h"
#include "game/ui/framework/UIEnums.h"
#include "game/ui/framework/UIManager.h"
#include "game/world/definitions/MatchObjectDefinition.h"
#include "game/world/objects/DrawnObject.h"
#include "game/world/taps/Component_OnTapBehavior.h"

namespace {

constexpr const char* kOrdinaryChest = "Salon_Box_";
constexpr const char* kAdvancedChest = "Salon_Box_Advanced_";
constexpr int kChestLevels = 5;

bool IsClubChest(const std::string& name) {
    for (int level = 1; level <= kChestLevels; ++level) {
        // Levels run from 1 to 5, so "Salon_Box_3" and "Salon_Box_Advanced_3" match, while
        // "Salon_Box_6" and a bare "Salon_Box_" do not.
        if (name == Concat(kOrdinaryChest, level) || name == Concat(kAdvancedChest, level))
            return true;
    }
    return false;
}

bool IsLiteralReward(const std::string& name) {
    // These names are rewards in themselves; other names are keys that ParseRewardDict must
    // resolve to an item.
    return name == "Tumlin_Dragon_0" || name == "Tumlin_Dragon_Nest";
}

std::vector<RewardPackItem> ItemsOf(const std::vector<std::string>& texts) {
    std::vector<RewardPackItem> items;
    for (const std::string& text : texts)
        items.push_back(RewardPackItem::ToItem(text));
    return items;
}

bool TakesChestTap(const std::string& name, Ref<DrawnObject> tapped) {
    return LeagueSystem::Instance()->CheckIsLeagueChestRewards(name, tapped);
}

// The chest's level is the last part of its name.
void OpenChestRewards(Ref<DrawnObject> chest) {
    const std::string& name = chest->Definition->PrefabName;
    // For "Salon_Box_Advanced_3" the text after the last underscore is "3". A name without an
    // underscore is parsed whole, since npos + 1 wraps to 0. Where no number is read, no panel
    // opens and tempLevel stays as it was.
    if (const std::optional<int> level = Parse::Int(name.substr(name.rfind('_') + 1))) {
        LeagueSystem::Instance()->tempLevel = *level;
        UIManager::Instance()->OpenUIPanel("Kivo/UIPanel_LeagueChestReward", UIShowLayer::Popup);
    }
}

} // namespace

AT_START_UP((Component_OnTapBehavior::Taker = {&TakesChestTap, &OpenChestRewards}, true));

bool LeagueSystem::CheckIsLeagueChestRewards(const std::string& name, Ref<DrawnObject> target) {
    clickChest = target;
    return IsClubChest(name);
}

std::optional<std::string> LeagueSystem::ParseRewardDict(const std::string& rewardType) const {
    return leagueChestRewardData.PickRandom(rewardType);
}

// Level 0 asks for the level that last week's league total reached; another value is taken as it
// is.
void LeagueSystem::GetLeagueChestRewardName(int level) {
    if (leagueChestRewardData.LeagueChestDict.empty() || leagueChestRewardData.RewardDict.empty())
        return;
    if (level != 0) {
        leagueChestLevel = level;
    } else if (lastWeeklyChestData && lastWeeklyChestData->WeeklyChestPoints_LeagueTotal > 0 &&
               !lastWeeklyChestData->ChestLevelPointsConfig.empty()) {
        const auto walk = LeagueChestLevelWalk::Of(lastWeeklyChestData->ChestLevelPointsConfig,
                                                   lastWeeklyChestData->WeeklyChestPoints_LeagueTotal);
        if (walk.level > 0)
            leagueChestLevel = walk.level;
    }
    std::vector<std::string> ordinary;
    std::vector<std::string> advanced;
    try {
        for (const auto& [key, items] : leagueChestRewardData.LeagueChestDict) {
            if (LeagueChestRewardData::LevelOfKey(key) != leagueChestLevel)
                continue;
            chestIndex = leagueChestLevel;
            for (const auto& [name, count] : items) {
                // The two draws are separate, so the ordinary and the advanced chest may hold
                // different items. The advanced count is doubled: a count of 3 gives "x,3" and
                // "y,6".
                const std::string first = IsLiteralReward(name) ? name : ParseRewardDict(name).value_or("");
                const std::string second = IsLiteralReward(name) ? name : ParseRewardDict(name).value_or("");
                ordinary.push_back(Concat(first, ",", count));
                advanced.push_back(Concat(second, ",", count * 2));
            }
            ordinaryRewardTexts = ordinary;
            advancedRewardTexts = advanced;
            leagueChestRewards = ItemsOf(ordinary);
            leagueChestRewardsAdvanced = ItemsOf(advanced);
        }
    } catch (const std::exception& error) {
        DebugSetting::LogError(Concat("[League][Chest]", error.what()));
        return;
    }
    cost = LeagueAdvancedChestPrice(chestIndex);
}

void LeagueSystem::OpenLeagueChestOrDinary() {
    GetLeagueChestRewardName(tempLevel);
    RewardPackSystem::Instance()->GiveReward(leagueChestRewards, true, ShowUIType::AddFirst);
    DestoryChestObject();
}

void LeagueSystem::BuyLeagueChestAdvanced() {
    // The price is worked out from the tapped level here, because the roll that also sets cost
    // runs later, inside the grant.
    cost = LeagueAdvancedChestPrice(tempLevel);
    if (!Currencies::CanAffordOrTip(CurrencyID::Premium, cost))
        return;
    Spend{.cost = cost,
          .reason = "league_chest",
          .grant =
              [this] {
                  GetLeagueChestRewardName(tempLevel);
                  RewardPackSystem::Instance()->GiveReward(leagueChestRewardsAdvanced, true, ShowUIType::AddFirst);
                  DestoryChestObject();
                  return true;
              }}
        .Make();
    ZoAnalyticsHelper::LeagueChest_BuyGemsChest(leagueChestLevel);
}

void LeagueSystem::DestoryChestObject() {
    if (clickChest)
        clickChest->DestroyDrawnObject();
    // Emptied so that a second call finds nothing to destroy.
    clickChest = {};
}

void LeagueSystem::GiveCollectedChest() {
    // With level 0 the roll serves to set leagueChestLevel from the weekly points; at level 4 the
    // player gets one "Salon_Box_4", not its contents.
    GetLeagueChestRewardName(0);
    RewardPackSystem::Instance()->GiveReward(RewardPackItem(Concat(kOrdinaryChest, leagueChestLevel), 1), true);
}
