#pragma once

#include "game/backend/config/RemotePack.h"
#include "game/core/data/GiftReward.h"
#include "game/core/data/RewardLine.h"
#include "game/services/ads/ADShopSystem.h"
#include "game/services/ads/FlyADSystem.h"

// The typed remote values, each with its built-in default.
class RemoteConfig {
public:
    struct DupeAdLimit {
        int probability = 0; // Percent.
        int limit = 0;
    };
    using Table = OrderedMap<std::string, Json>;
    using Parser = Action<const std::string&>;
    // The seven days of the come-back gift, each a list of rewards.
    using RetentionRewards = std::array<std::vector<GiftReward>, 7>;

    static bool IsUseDefault() { return true; }
    // Ends with "/"; empty while no asset host is set.
    static std::string AssetUriBasePath();
    static int FirestoreSaveInterval(); // Seconds.
    static int BubbleNumLimit();
    static DupeAdLimit GetDumpADLimit();
    static bool IsDotCompleteLevel(int levelIndex);
    static bool IsDisplayUserLayerPack();
    // Old template names to new ones.
    static OrderedMap<std::string, std::string> GetConvertPrefabNames();
    static std::string GetFogChestJson();
    static std::string GetFogChestRewardJson();
    static bool TryGetCloudLevelShopTagDict(const std::string& levelId, std::vector<std::string>& tags);
    // Empty for a group that is absent or empty.
    static std::string TryGetGroupRewardRandom(const std::string& groupName);

    // The balloon ads' settings of the camp, event levels and normal levels; none when absent or unreadable.
    static Shared<FlyADSystem::FlyADData> TryGetFlyADReward_InGarden();
    static Shared<FlyADSystem::FlyADData> TryGetFlyADReward_InEvent();
    static Shared<FlyADSystem::FlyADData> TryGetFlyADReward_InNormalLevel();
    // "display_ad_float_level" is 1; kept once it has been read.
    static bool TryGet_DisplayAdFloatLevel();
    // The ad shop's task list and the pool that the day's tasks are drawn from; empty when absent.
    static ADShopSystem::TaskDict TryGetADShopDict();
    static ADShopSystem::TaskDict TryGetADShopRandomDict();
    static Table TryGetSignInRewardDict();
    static int TryGet_DisplayADBottle();
    static int TryGet_DisplayADChest();
    static int AD_bottle(); // Seconds between two bottles.
    static GiftReward ADReward_bottle();
    static GiftReward ADReward_BoatTotalReward();

    // Adds a parser of a key's value. Every new value of the key is handed once to each of its parsers.
    static void AddParser(const std::string& key, Parser parser);
    // The key's value as last stored. Asking first stores a value that is new and not empty and hands it to the
    // key's parsers, so the parsed tables are ready when this returns; an empty answer never replaces a stored value.
    static std::string TryGetRemoteConfig(const std::string& key);
    // A new configuration has arrived: every key that has parsers is asked again.
    static void OnConfigurationChanged();

    // "retention_offer": members "1" to "7", each "name,count;name,count". None when the key is absent.
    static std::optional<RetentionRewards> TryGet_DisplayRetentionReward();
    // "display_retention_offer" is 2.
    static bool TryGet_IsDisplayRetentionOffer();
    static std::string TryGetRetentionDesc();
    // "Value3DayPack2", the 3-day value pack's windows; kept for the run from the first read that finds it, "" while
    // it is absent.
    static std::string TryGet_SuperThreeDayPackJson();
    // The pass prices of the live event, as JSON texts; empty when not configured.
    static std::string TryGet_EventPass();
    static std::string TryGet_MiniEventPass();

    // The versus events' values. A table's first non-empty value is kept for the run and handed to every parser
    // that asks for it, so both versus events get the tables that they share; an empty value is asked again.
    using TableParser = Action<const std::string&>;
    static std::string TryGet_PK_OpenDate(TableParser parseCB);
    static std::string TryGet_PK_Level_OpenDate(TableParser parseCB);
    static std::string TryGet_PK_match_rewards(TableParser parseCB);
    static std::string TryGet_PK_skip_match(TableParser parseCB);
    static std::string TryGet_PK_ranking_rewards(TableParser parseCB);
    static std::string TryGet_PK_leaderboard_rewards(TableParser parseCB);
    static std::string TryGet_PK_shop(TableParser parseCB);
    // "pk_pack": {"pay_id", "usd", "gems", "rewards": ["name,count", ...]}; none when absent or unreadable.
    static std::optional<RemotePack> TryGetPKPackDefinition();
    // "pack_minievent": the pack offered after the score event's first and last free rewards.
    static std::optional<RemotePack> TryGetFindTreasurePack();
    // The score event's values.
    static std::string TryGet_Point_Rank_Reward(TableParser parseCB);
    static int TryGet_EventFreeCard(); // ads that may bring the vault's free card closer, a day
    // "tower_open_limit": the home creature power from which the crawl tower opens; 100 when absent or below 10.
    static int GetTumlinsTowerOpenLimit();
    // The battle pass's last cards: the free side's and the gold side's offer.
    enum class BattlePassLastPayType { Bill = 0, Gems = 1 };
    struct BattlePassLastPayOffer {
        bool isGoldPass = false;
        BattlePassLastPayType payType = BattlePassLastPayType::Bill;
        int gemsCost = 0;
        std::string payID;
        // Index month - 1; an entry may be absent. Empty when the offer names no items.
        std::vector<std::optional<RewardLine>> rewardItems;
    };
    // The app version that the battle pass of the month needs, as text; empty when none is set.
    static std::string BattlePassMonthlyVersion(int month);
    // Empty when "battle_pass_offer" is absent.
    static std::vector<BattlePassLastPayOffer> TryGetBattlePassLastPayOffer();
};
