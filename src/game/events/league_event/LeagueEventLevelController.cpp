/*
 * Runs the league event's own level: tiers and their rewards, the wishing well, the goblin shop,
 * the vault of cards and the object rules that hold there. On entry the saved record is loaded
 * into fields, and timers, widgets and event bar are rebuilt from them; later changes go to the
 * fields and the record together. A coin dropped into the well starts a wish for a drawn target,
 * while a panda offers up to three to choose from. A wish ends by a server time kept in the
 * record, through a timer or on the next entry, and its end resets well, shop and highlight.
 */
#include "game/events/league_event/LeagueEventLevelController.h"

#include "engine/animation/Tweens.h"
#include "game/core/config/ConfigService.h"
#include "game/core/data/UGameFileNames.h"
#include "game/core/play/PlaySession.h"
#include "game/core/play/PlayState.h"
#include "game/core/time/TimeSystem.h"
#include "game/economy/catalog/CatalogItem.h"
#include "game/economy/currency/Currencies.h"
#include "game/economy/spend/Spend.h"
#include "game/events/live/EventBarNews.h"
#include "game/events/live/EventRewardDialog.h"
#include "game/level/LevelData.h"
#include "game/level/PlayLevel.h"
#include "game/persistence/records/player/SaveData_PlayerData.h"
#include "game/persistence/service/CampKeys.h"
#include "game/persistence/service/SaveLoad.h"
#include "game/persistence/service/ZoSaveLoad.h"
#include "game/presentation/audio/AudioManager.h"
#include "game/presentation/effects/FloatingText.h"
#include "game/presentation/effects/FloatingTextManager.h"
#include "game/sdk/bridge/ZentaSdk.h"
#include "game/services/ads/AdManager.h"
#include "game/services/analytics/EconomyReasons.h"
#include "game/services/analytics/ZoAnalyticsHelper.h"
#include "game/social/league/LeagueSystem.h"
#include "game/ui/dialogs/CommonPopupRecords.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/framework/UIPanelDataBase.h"
#include "game/ui/helpers/UIGlobal.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/world/board/Board.h"
#include "game/world/components/Component_WindCarried.h"
#include "game/world/definitions/MatchObjectDefinition.h"
#include "game/world/definitions/OnTapBehaviorDefinition.h"
#include "game/world/globals/Globals.h"
#include "game/world/loot/LootTable.h"
#include "game/world/meters/Component_ProgressMeter.h"
#include "game/world/objects/DrawnObject.h"

namespace {

constexpr const char* kWishWell = "Salon_WishingWell";
constexpr const char* kBrokenWishWell = "Salon_WishingWellbroken";
constexpr const char* kGoblinShop = "Salon_GoblinShop";
constexpr const char* kMagicCoin = "Salon_Magiccoin5";
constexpr const char* kPanda = "Salon_Panda2";
constexpr const char* kDefaultTarget = "Obj/Chain/Fruit Trees";
// Used when the target has no row in wishBaseDataDic: such a wish lasts 20 * 60 = 1200 seconds.
constexpr int kWishMinutesWithoutRow = 20;
constexpr float kWidgetScale = Component_ProgressMeter::k_KivotoWorldProgressMeterScale;

Ref<LeagueSystem> EventLeague() {
    return LeagueSystem::Instance();
}

// The objects shown for each wish target, by chain name, in order; "Stem{1..3}" stands for Stem1, Stem2 and Stem3.
constexpr std::pair<const char*, const char*> kWishRows[] = {
    {"Gloom Trees", "DevilFruitBush_{1..3} DevilFruitBush_Seeds DevilFruitBush_{4..9}"},
    {"Wood", "Wood_{1..3}"},
    {"Salon_Magiccoin", "Salon_Magiccoin{1..4}"},
    {"Salon_Bottle", "Salon_Bottle{1..3}"},
    {"Fruit Trees", "FruitBush_{1..3} FruitBush_Seeds FruitBush_{4..9} FruitBush_Seeds"},
    {"Shadow Trees", "Shadow_Tree_{1..9} Shadow_Tree_Leaf"},
    {"Bushes", "Bush_{1..4}"},
    {"Stone Bricks", "Ore_{1..8}"},
    {"Grass", "Grass_{1..7}"},
    {"Life Flowers", "FairyFlower_{1..16}"},
    {"Magic Mushrooms", "GhostMushroom_{1..9} GhostMushroom_Caps"},
    {"Dragon Trees", "AncientTree_{1..3} AncientTree_Seeds AncientTree_{4..9}"},
    {"Magic Currency", "Coin_{1..8}"},
    {"Hills", "Hill_{1..8} Element_Hills_1623"},
    {"Category_Fruit_Root",
     "Fruits_Blueberry Fruits_Strawberry Fruits_Mango Fruits_DragonFruit Fruits_Grape Fruits_Pear Fruits_Pineapple"},
    {"Salon_Shelter", "Salon_Shelter{1..4}"},
    {"Prism Flowers", "FairyTree_{1..8} FairyTree_Seeds"},
    {"Life Orbs", "MagicOrb_{1..8} MagicOrb_0"},
    {"Salon_Panda", "Salon_PandaEgg Salon_Panda1 Salon_Panda2"},
    {"Water", "Water_{1..7}"},
    {"Autumn Trees", "Autumn_Tree_{1..9} Autumn_Tree_Leaf"},
    {"Mushrooms", "Mushroom_{1..8} Mushroom_+ Mushroom_10 Mushroom_Caps"},
    {"Living Stones", "MineralBoulder_{1..9}"},
};

// The names of a row of the wish table, its ranges spelt out.
std::vector<std::string> WishRowNames(std::string_view row) {
    std::vector<std::string> names;
    for (const std::string& word : Text::Split(row, ' ', Text::RemoveEmpty)) {
        const size_t open = word.find('{');
        const size_t dots = word.find("..", open);
        // Only a word that ends in the closing brace is a range. Any other word stands as written,
        // as "Shadow_Tree_Leaf" does.
        if (open == std::string::npos || dots == std::string::npos || word.back() != '}') {
            names.push_back(word);
            continue;
        }
        // In "Wood_{1..3}" the brace is at 5 and the dots at 7, so the stem is "Wood_", the first
        // number is the one character at 6 and the last is the 11 - 7 - 3 = 1 character at 9. The
        // result is Wood_1, Wood_2 and Wood_3.
        const std::string stem = word.substr(0, open);
        // An end that is not a number throws from value(), so a mistyped range shows the first
        // time the table is used.
        const int first = Parse::Int(word.substr(open + 1, dots - open - 1)).value();
        const int last = Parse::Int(word.substr(dots + 2, word.size() - dots - 3)).value();
        for (int number = first; number <= last; ++number)
            names.push_back(Concat(stem, number));
    }
    return names;
}

const OrderedMap<std::string, std::vector<std::string>>& WishTable() {
    // Built on the first call and unchanged until the program exits, so the row pointers that
    // WishTableRow returns stay valid.
    static const OrderedMap<std::string, std::vector<std::string>> table = [] {
        OrderedMap<std::string, std::vector<std::string>> rows;
        for (const auto& [chain, row] : kWishRows)
            rows.Set(chain, WishRowNames(row));
        return rows;
    }();
    return table;
}

// The chain names whose wish targets are told by the object's chain term.
bool WishedByChainTerm(const std::string& chain) {
    // Wood, Bushes, Salon_Bottle, Salon_Shelter and Salon_Panda have a row of objects to show but
    // are not in this set, so IsWishTarget answers false for them. Category_Fruit_Root is missing
    // too, because it is decided by category.
    static const std::set<std::string> chains = {
        "Gloom Trees",  "Salon_Magiccoin", "Fruit Trees",  "Shadow Trees",   "Stone Bricks", "Grass",
        "Life Flowers", "Magic Mushrooms", "Dragon Trees", "Magic Currency", "Hills",        "Prism Flowers",
        "Life Orbs",    "Water",           "Autumn Trees", "Mushrooms",      "Living Stones"};
    return chains.contains(chain);
}

// The event's rules name objects as the event's content does. A rule's name is followed to the object it stands for,
// since several old names may lead to one object and the object's way back names only one of them.
bool IsRuleObject(const std::string& prefabName, const std::string& ruleName) {
    return prefabName == ruleName || UGameFileNames::Instance()->GetNewName(ruleName) == prefabName;
}

// "Obj/Chain/Fruit Trees" gives "Fruit Trees", the form that the wish table and windSeeds use as
// key. A target without a slash is returned whole.
std::string ChainNameOf(const std::string& target) {
    const size_t slash = target.rfind('/');
    return slash == std::string::npos ? target : target.substr(slash + 1);
}

// Timers run on the device's clock; event times are the server's.
DateTimeOffset OnDeviceClock(DateTimeOffset serverTime) {
    // With the server at 12:05 and the device at 12:00, a server time of 13:00 becomes 12:55.
    return serverTime - (TimeSystem::ServerDateTimeOffsetNow() - TimeSystem::ClientDateTimeOffsetUtcNow());
}

// Only the sprites are switched. The object itself keeps its place, so the well can be swapped
// with its broken twin again and again without creating either anew.
void ShowSprites(Ref<DrawnObject> object, bool shown) {
    if (!object || !object->m_root)
        return;
    for (const auto& sprite : object->m_root->GetComponentsInChildren<SpriteRenderer>(true))
        sprite->SetEnabled(shown);
}

void TintSprites(Ref<DrawnObject> object, Color color) {
    if (!object || !object->m_root)
        return;
    for (const auto& sprite : object->m_root->GetComponentsInChildren<SpriteRenderer>(true))
        sprite->SetColor(color);
}

// The free-card ad's spacing in seconds from "ad_event_chest", −2 when it cannot be read.
int FreeCardAdSeconds() {
    // The result −2 lies below −1, the lowest value that CanShowFreeCardAD accepts, so an
    // unreadable setting turns the ad off.
    const std::optional<Json> config = Json::TryParse(ZentaSdk::Instance()->GetRemoteConfigString("ad_event_chest"));
    if (!config || !config->IsObject() || !config->Has("cd"))
        return -2;
    return Parse::Int((*config)["cd"].AsString()).value_or(-2);
}

} // namespace

LeagueEventLevelController::LeagueEventLevelController() {
    // Both arrays are indexed by item level less one. GetEventPoint and WishMultiplier clamp to
    // the fixed last indexes 9 and 7, so a change of length here needs the same change there.
    pointArray = {1, 1, 5, 10, 22, 55, 125, 275, 550, 1110};
    pointTimesArray = {5, 6, 9, 12, 15, 18, 21, 24};
    // The keys are bare chain names, as ChainNameOf cuts them from a wish target; a key with its
    // path would not be found.
    windSeeds.Set("Life Flowers", "Suspending_Element_Seed_3");
    windSeeds.Set("Dragon Trees", "AncientTree_Leaf_Flying_Root");
    windSeeds.Set("Fruit Trees", "FruitBush_Leaf_Flying");
    blockWonderList = {"Elder_Tree_10", "Golden_Tree_11", "Green_Tree_10",  "Grass_8", "LifeTree_10",
                       "Bush_5",        "Hill_9",         "LivingStone_10", "Water_8"};
}

// --- Level, tiers and points ---

void LeagueEventLevelController::EnterLeagueEventLevel() {
    // The flag belongs to a flight into the well. Left over from an earlier stay, it would make
    // every later drop return at once.
    isDragOn = false;
    const std::string level = EventLeague()->nowLeagueEventLevelName;
    if (!level.empty())
        PlaySession::Current()->LoadLevel(level);
}

// The order matters: the record is loaded first, since everything after it works on the loaded
// fields. An overdue wish is then ended before the widgets are made, so the shop and the well come
// up in their state without a wish.
void LeagueEventLevelController::InfoAfterEnterLevel() {
    const auto league = EventLeague();
    if (!league->IsInLeagueEventLevel())
        return;
    isDragOn = false;
    league->LoadData_Event();
    Load(*league->leagueEventSaveData);
    if (isWish) {
        // A wish whose end passed while the player was elsewhere is ended now; one still running
        // gets a new timer for the time that is left.
        if (TimeSystem::ServerDateTimeOffsetNow() > lastStartWishTime)
            EndWish();
        else
            ArmWishEndTimer(lastStartWishTime);
    }
    if (isShowShop)
        SpawnShowShop();
    if (isSpanWishWellWorldUI) {
        SpanWishWellWorldUI();
        // The objects of the level know nothing of the saved highlight, so it is applied to them
        // again.
        SetHighLight(isHighLight, false);
    }
    SetWishWell(league->leagueEventSaveData->isOpenLeagueBattlePass);
    RefreshKivo_EventBar();
    if (league->leagueEventSaveData->isOpenLeagueBattlePass)
        UIManager::Instance()->AddToWaitShowList(
            MakeShared<UIPanelDataBase>("Kivo/UIPanel_LeagueBattlePass", UIShowLayer::Normal));
    // Still set when a wish ended away from this level and its panel could not be shown then. If
    // EndWish ran just above, WishTimeOver has already cleared the flag and the panel is not
    // queued twice.
    if (isNeedOpenWishEndPanel) {
        WishTimeOver();
        league->SaveData_Event();
    }
}

// Copies the record into the fields, then reads the gift table and works out the tiers. An empty
// target or an unreadable end time leaves the field as it was.
void LeagueEventLevelController::Load(const LeagueEventSaveData& record) {
    isShowShop = record.isLock_LeagueEvent_Divo_Ship;
    isSpanWishWellWorldUI = record.isLockedWishWellWorldUI;
    if (record.LeagueWishTarget && !record.LeagueWishTarget->empty()) {
        nowEventWishTarget = *record.LeagueWishTarget;
        ReflashWishArrayForUI(nowEventWishTarget);
    }
    isWish = record.IsLeagueWish;
    isHighLight = record.league_event_isHighLight;
    hasGiveGoalReward = record.hasGiveGoalReward;
    isNeedOpenWishEndPanel = record.isNeedOpenWishEndPanel;
    wishPointCount = record.LeagueEvent_wishPointCount;
    lastCollectFreeDate = record.lastCollectFreeDate;
    freeCardWatchADCount = record.freeCardWatchADCount;
    if (record.LeagueWishTargetTime) {
        if (const std::optional<DateTimeOffset> end = DateTimeOffset::TryParse(*record.LeagueWishTargetTime))
            lastStartWishTime = *end;
    }
    for (const std::optional<std::string>* candidate :
         {&record.LeagueEvent_ChoosingPet_1, &record.LeagueEvent_ChoosingPet_2, &record.LeagueEvent_ChoosingPet_3}) {
        if (!*candidate || (*candidate)->empty())
            continue;
        const std::string& text = **candidate;
        // A candidate is saved as its target, "&" and its object names joined by commas:
        // "Obj/Chain/Wood&Wood_1,Wood_2,Wood_3" gives the key "Obj/Chain/Wood" with three names.
        // Text without "&" is a key with no names. TryDragPetOnLeagueWishWell writes this form, so
        // the two must change together.
        const size_t amp = text.rfind('&');
        const std::string key = amp == std::string::npos ? text : text.substr(0, amp);
        if (!dragPetWishlist.ContainsKey(key))
            dragPetWishlist.Set(key, amp == std::string::npos ? std::vector<std::string>()
                                                              : Text::Split(text.substr(amp + 1), ','));
    }
    wishBaseDataDic.Clear();
    for (const ConfigRow& row : ConfigService::GetTable("Event_Salon_Gift")) {
        const std::string id = row.GetString("Gift_Id");
        if (wishBaseDataDic.ContainsKey(id))
            break;
        wishBaseDataDic.Set(id, LeagueEventWishBaseData(id, row.GetInt("Duration_Min"), row.GetString("Shop_Show"),
                                                        row.GetString("Save ID")));
    }
    RefreshUnlockWish();
}

// The entries of config->point are the sizes of the tiers, not running totals. With sizes 10, 20
// and 30 and 35 points, tier 0 takes 10 and tier 1 takes 20; the 5 left do not fill tier 2, so
// nowEventUnlockIndex is 1 and nowleft is 5. With fewer than 10 points the index is −1, no tier
// reached.
void LeagueEventLevelController::RefreshUnlockWish() {
    const auto league = EventLeague();
    if (!league->IsInLeagueEventLevel() || !league->currentEventData || !league->isOpenEvent)
        return;
    const auto config = league->currentEventData->nowEventConfig;
    if (!config)
        return;
    const int points = league->SaveData_LeagueEventPoints;
    // Inside the loop nowleft holds the sum of the tiers passed so far; when a tier is not filled,
    // it becomes the points gathered towards that tier.
    nowleft = 0;
    const int tiers = static_cast<int>(config->blocks.size());
    for (int tier = 0; tier < tiers; ++tier) {
        const int rest = points - nowleft;
        const int size = tier < static_cast<int>(config->point.size()) ? config->point[tier] : 0;
        if (rest < size) {
            nowEventUnlockIndex = tier - 1;
            nowleft = rest;
            return;
        }
        nowleft += size;
        // The list only gains targets here, each of them once, so calling this again with the same
        // points changes nothing.
        for (const std::string& target : config->blocks[tier])
            Lists::AddUnique(unlockWishList, target);
    }
    nowEventUnlockIndex = tiers - 1;
}

// The same rule as in RefreshUnlockWish, for given points and without touching any field. For
// sizes 10, 20 and 30, 35 points give 1, since 35 is below 60 but not below 30; 9 points give −1.
int LeagueEventLevelController::HighestTierReached(const LeagueEventConfig& config, int points) {
    int gathered = 0;
    const int tiers = static_cast<int>(config.blocks.size());
    for (int tier = 0; tier < tiers; ++tier) {
        gathered += tier < static_cast<int>(config.point.size()) ? config.point[tier] : 0;
        if (points < gathered)
            return tier - 1;
    }
    return tiers - 1;
}

void LeagueEventLevelController::RefreshKivo_EventBar() {
    const auto league = EventLeague();
    if (!league->IsInLeagueEventLevel() || !league->currentEventData || !league->currentEventData->nowEventConfig)
        return;
    const LeagueEventConfig& config = *league->currentEventData->nowEventConfig;
    // The old values must be taken before RefreshUnlockWish overwrites them, since the rewards and
    // the bar's movement come from the difference. On entering the level, Load has already
    // refreshed the tiers, so old and new are equal and no tier is rewarded a second time.
    const int oldLeft = nowleft;
    const int oldIndex = nowEventUnlockIndex;
    RefreshUnlockWish();
    // A bar is put up only when none stands yet.
    const bool bar = EventBarNews::BarStands() || EventBarNews::PutBarInHud();
    std::vector<ZoEventRewardTier> free;
    std::vector<ZoEventRewardTier> gold;
    for (int tier = 0; tier < static_cast<int>(config.point.size()); ++tier) {
        const int size = config.point[tier];
        free.push_back({tier, size, config.rewards[tier].name, config.rewards[tier].num, size, 0});
        gold.push_back({tier, size, config.goldRewards[tier].name, config.goldRewards[tier].num, size, 0});
    }
    const int blocks = static_cast<int>(config.blocks.size());
    // Rewards do not depend on the bar: they are given before the return for a missing one.
    GiveEventBarRewards(oldIndex, nowEventUnlockIndex);
    if (!bar)
        return;
    // Names the reward of the tier being worked on, or the empty string once there is no further
    // tier.
    EventBarNews::OnReward.Raise(nowEventUnlockIndex < blocks - 1 &&
                                         nowEventUnlockIndex + 1 < static_cast<int>(config.rewards.size())
                                     ? config.rewards[nowEventUnlockIndex + 1].name
                                     : "");
    // Indexes count from 0 and the bar from 1. An index of 1 is shown as 2 tiers reached, with the
    // size of tier 2 as the next goal; −1 is shown as 0 with the size of tier 0. At the last tier
    // the goal stays on that tier.
    const auto progress = [&](int index, int left) {
        const int next = std::min(index + 1, LeagueEventConfig::kTiers - 1);
        return ZoEventProgress{index + 1, next < static_cast<int>(config.point.size()) ? config.point[next] : 0, left,
                               ""};
    };
    EventBarNews::OnGain.Raise(progress(oldIndex, oldLeft), progress(nowEventUnlockIndex, nowleft), free,
                               league->isBuyGoldPass ? std::optional(gold) : std::nullopt);
    EventBarNews::OnCurrencyIcon.Raise(config.custom_data.event_resource_id);
    EventBarNews::OnTiersProgress.Raise(nowEventUnlockIndex + 1, LeagueEventConfig::kTiers);
}

// Start is the last tier already rewarded and is left out; end is included. From −1 to 1, tiers 0
// and 1 are given. The analytics calls are made once for the whole jump and name its highest tier,
// counted from 1.
void LeagueEventLevelController::GiveEventBarRewards(int start, int end) {
    if (start >= end)
        return;
    const auto league = EventLeague();
    const std::string level = league->nowLeagueEventLevelName;
    ZoAnalyticsHelper::LeagueEvent_GiveRewards(level, end + 1);
    if (end == 0)
        ZoAnalyticsHelper::trackActivityStart(level);
    ZoAnalyticsHelper::trackActivityStep(level, end + 1);
    if (end == 9)
        ZoAnalyticsHelper::trackActivityEnd(level);
    const auto config = league->currentEventData ? league->currentEventData->nowEventConfig : nullptr;
    if (!config)
        return;
    // Rewards with no name or no known definition are passed over. The others go to the saved
    // bring-home rewards, and the player data is saved after each one.
    const auto give = [](const GiftReward& reward) {
        if (reward.name.empty() || !MatchObjectDefinition::GetDefinition(reward.name))
            return;
        SaveLoad::AddItemToSavedBringHomeRewards(reward.name);
        ZoSaveLoad::SavePlayerData(SaveData_PlayerData::GetSaveDataObject());
    };
    for (int tier = start + 1; tier <= end && tier < static_cast<int>(config->rewards.size()); ++tier) {
        give(config->rewards[tier]);
        if (league->isBuyGoldPass)
            give(config->goldRewards[tier]);
    }
}

// Level 1 gives 1 point, level 5 gives 22, and every level from 10 up gives 1110. Items without a
// level count as 1.
int LeagueEventLevelController::GetEventPoint(const MatchObjectDefinition& definition) const {
    const int level = definition.ItemLevel;
    if (level < 1)
        return 1;
    return pointArray[std::min(level - 1, 9)];
}

// Level 1 and anything below give 5, level 4 gives 12, and level 8 and above give 24.
int LeagueEventLevelController::WishMultiplier(int itemLevel) const {
    return pointTimesArray[std::clamp(itemLevel - 1, 0, 7)];
}

void LeagueEventLevelController::TrySetCreationPoints(int point, Ref<DrawnObject> object) {
    if (!object)
        return;
    FloatingText::CreateObjectMatchedPointsText(point, FloatingTextManager::PointsAmountNames.front(), object);
}

// Given once per event record. With no goal rewards in the configuration it returns before the
// flag is set, so a later call can still give them.
void LeagueEventLevelController::GiveGoalReward() {
    const auto league = EventLeague();
    const auto config = league->currentEventData ? league->currentEventData->nowEventConfig : nullptr;
    if (!config || config->goalRewards.empty() || hasGiveGoalReward)
        return;
    // The flag is saved before the rewards are handed out, so that a stop in between cannot lead
    // to giving them twice.
    hasGiveGoalReward = true;
    league->leagueEventSaveData->hasGiveGoalReward = true;
    league->SaveData_Event();
    for (const GiftReward& reward : config->goalRewards) {
        // A reward of 3 makes three separate entries, each with its own dialog and its own saved
        // item.
        for (int unit = 0; unit < reward.num; ++unit) {
            const auto definition = reward.name.empty() ? nullptr : MatchObjectDefinition::GetDefinition(reward.name);
            if (!definition)
                continue;
            EventRewardDialog::Queue(definition, "league_goal_reward_");
            SaveLoad::AddItemToSavedBringHomeRewards(definition->PrefabName);
        }
    }
    ZoSaveLoad::SavePlayerData(SaveData_PlayerData::GetSaveDataObject());
}

// Returns the goals completed and puts the number of all goals into total. Both are 0 while no
// level data exists.
int LeagueEventLevelController::GetStarCount(int& total) const {
    total = 0;
    if (!PlayState::CurrentLevelDataExists())
        return 0;
    const auto level = PlayLevel::CurrentLevelData();
    total = level->GoalChainTotalCount();
    return level->GoalsCompleteInAllChains();
}

// Resets the fields only; the saved record is not written here. Until the next Load,
// wishBaseDataDic is empty, so WishRow finds no row for any target.
void LeagueEventLevelController::Clear() {
    isShowShop = isSpanWishWellWorldUI = isHighLight = isWish = hasGiveGoalReward = isNeedOpenWishEndPanel = false;
    nowEventWishTarget.clear();
    wishPointCount = endedWishPointCount = 0;
    lastCollectFreeDate = 0;
    freeCardWatchADCount = 0;
    lastStartWishTime = {};
    dragPetWishlist.Clear();
    wishBaseDataDic.Clear();
    RefreshUnlockWish();
}

// --- Wishes ---

const std::vector<std::string>* LeagueEventLevelController::WishTableRow(const std::string& chainName) {
    return WishTable().Find(chainName);
}

// A target without a row in the wish table leaves the earlier names in place, so the array can
// belong to an older target.
void LeagueEventLevelController::ReflashWishArrayForUI(const std::string& target) {
    if (target.empty())
        return;
    if (const std::vector<std::string>* row = WishTableRow(ChainNameOf(target)))
        wishUITargetArray = *row;
}

// The bare chain name only picks the rule. The comparison itself uses the full term: for
// "Obj/Chain/Grass" the object's ChainLocID must be that same text. The fruit target spans several
// chains and therefore goes by category.
bool LeagueEventLevelController::IsWishTarget(Ref<DrawnObject> object) const {
    if (nowEventWishTarget.empty() || !object || !object->Definition)
        return false;
    const std::string chain = ChainNameOf(nowEventWishTarget);
    if (chain == "Category_Fruit_Root")
        return object->Definition->HasCategory(CategoryID::Fruit);
    if (WishedByChainTerm(chain))
        return object->Definition->ChainLocID() == nowEventWishTarget;
    return false;
}

const LeagueEventWishBaseData* LeagueEventLevelController::WishRow(const std::string& target) const {
    return wishBaseDataDic.Find(target);
}

// Starts a wish, or replaces the running one. The end is fixed as a server time and written to the
// record as text, which lets a later entry tell whether the wish is over however long the player
// was away.
void LeagueEventLevelController::RefreshWishTarget(const std::string& target) {
    const auto league = EventLeague();
    if (!league->IsInLeagueEventLevel())
        return;
    nowEventWishTarget = target;
    ReflashWishArrayForUI(target);
    // Set only in memory while the wish runs. The record gets this flag in EndWish, so leaving
    // during a wish does not bring up the end panel on return.
    isNeedOpenWishEndPanel = true;
    isWish = true;
    const LeagueEventWishBaseData* row = WishRow(target);
    leftWishTimeSecond = static_cast<float>((row ? row->wishTime : kWishMinutesWithoutRow) * 60);
    const DateTimeOffset end = TimeSystem::ServerDateTimeOffsetNow().AddSeconds(leftWishTimeSecond);
    auto& record = *league->leagueEventSaveData;
    record.IsLeagueWish = true;
    record.LeagueWishTarget = target;
    record.LeagueWishTargetTime = end.ToString();
    lastStartWishTime = end;
    league->SaveData_Event();
    ArmWishEndTimer(end);
}

void LeagueEventLevelController::ArmWishEndTimer(DateTimeOffset end) {
    const auto time = TimeSystem::Instance();
    // Without this the timer of a replaced wish would still fire and end the new wish early.
    if (leagueEventNextRefreshWishWellTimer)
        time->RemoveTimer(leagueEventNextRefreshWishWellTimer->TimerID);
    leagueEventNextRefreshWishWellTimer =
        time->AddTimer(OnDeviceClock(end), {}, Bind(this, &LeagueEventLevelController::OnWishTimer));
    // The widgets count down to the server time of the end.
    leagueEventNextRefreshWishWellTimer->DeadTime = end;
}

// The timer can outlast the event it was armed for. It ends the wish only while the player has a
// club and the saved event is the current one.
void LeagueEventLevelController::OnWishTimer() {
    const auto league = EventLeague();
    if (!Text::IsBlank(league->LeagueID) && league->currentEventData &&
        league->SaveData_LeagueEvent_EventID == league->currentEventData->EventID)
        EndWish();
}

void LeagueEventLevelController::RefreshWishTarget(int index) {
    if (index < 0 || index > 2)
        return;
    // After a restart the three slots are empty although the choice was already offered. They are
    // refilled in order from dragPetWishlist, which Load restored from the record.
    if (wishTargetLocalChainID[0].empty()) {
        int slot = 0;
        for (const auto& [key, names] : dragPetWishlist) {
            if (slot < 3)
                wishTargetLocalChainID[slot++] = key;
        }
    }
    RefreshWishTarget(wishTargetLocalChainID[index]);
    // A shop that already stands does not follow the wish by itself, so it is told the new item
    // here.
    if (isWish && showShop) {
        if (const LeagueEventWishBaseData* row = WishRow(nowEventWishTarget)) {
            if (const auto shop = showShop->GetComponent<ShopWidget>())
                shop->SetShowItem(row->wishShop_Show, row->saveID);
        }
    }
}

// Can run in the event level or away from it. The widgets and the wells are touched only inside
// the level, while the fields and the record are reset in both cases.
void LeagueEventLevelController::EndWish() {
    const auto league = EventLeague();
    if (league->IsInLeagueEventLevel()) {
        if (showShop) {
            if (const auto shop = showShop->GetComponent<ShopWidget>())
                shop->SetShowItem("", "");
        }
        if (UIPanel_CheckOrChangeTarget) {
            if (const auto panel = UIPanel_CheckOrChangeTarget->GetComponent<WishTargetWidget>())
                panel->CloseWishTargetPanel();
        }
        if (brokenWishWell) {
            ShowSprites(brokenWishWell, true);
            ShowSprites(wishWell, false);
        }
    }
    auto& record = *league->leagueEventSaveData;
    isWish = false;
    // Must be set before WishTimeOver. Inside the level that call clears it again at once;
    // elsewhere it returns early, and the flag is saved as true for InfoAfterEnterLevel to find.
    record.isNeedOpenWishEndPanel = true;
    isNeedOpenWishEndPanel = true;
    // The ended wish's points stay in the record until its panel takes them, also when the wish ends away from the
    // event level and the panel waits for the next entry.
    WishTimeOver();
    nowEventWishTarget.clear();
    // Works on wishUITargetArray, which still holds the ended wish's objects, so clearing the
    // target just before does no harm.
    SetHighLight(false, true);
    leagueEventNextRefreshWishWellTimer = nullptr;
    record.IsLeagueWish = false;
    record.LeagueEvent_ChoosingPet = false;
    record.LeagueWishTarget = "";
    record.LeagueWishTargetTime = "";
    record.LeagueEvent_ChoosingPet_1 = "";
    record.LeagueEvent_ChoosingPet_2 = "";
    record.LeagueEvent_ChoosingPet_3 = "";
    // Written here as well, since SetHighLight returns without touching the record when the player
    // is not in the event level.
    record.league_event_isHighLight = false;
    league->SaveData_Event();
}

// Hands the wish's points over: they move from the record to endedWishPointCount, and the running
// counts return to 0 for the next wish. Nothing is saved here; both callers save afterwards.
void LeagueEventLevelController::WishTimeOver() {
    const auto league = EventLeague();
    if (!league->IsInLeagueEventLevel())
        return;
    auto& record = *league->leagueEventSaveData;
    isNeedOpenWishEndPanel = false;
    record.isNeedOpenWishEndPanel = false;
    endedWishPointCount = record.LeagueEvent_wishPointCount;
    wishPointCount = 0;
    record.LeagueEvent_wishPointCount = 0;
    UIManager::Instance()->AddToWaitShowList(
        MakeShared<UIPanelDataBase>("Kivo/UIPanel_LeagueEvent_WishTimeup", UIShowLayer::Popup));
}

// Applies to the objects on the board at this moment, so ones that appear later need another call.
// With no names to show it returns without changing the flag or the record.
void LeagueEventLevelController::SetHighLight(bool isOn, bool destory) {
    const auto league = EventLeague();
    if (!league->IsInLeagueEventLevel() || wishUITargetArray.empty())
        return;
    league->leagueEventSaveData->league_event_isHighLight = isOn;
    isHighLight = isOn;
    for (const std::string& name : wishUITargetArray) {
        for (const Ref<DrawnObject>& object : DrawnObject::GetDefObject(name)) {
            if (object)
                object->Emission(isHighLight, destory);
        }
    }
    league->SaveData_Event();
}

// Icons share the prefab name with real objects and are passed over. With selectable set, the
// object must also be one the player could pick now; the well is looked up without that test. The
// result is empty when nothing fits.
Ref<DrawnObject> LeagueEventLevelController::FirstLive(const std::string& prefab, bool selectable) const {
    for (const Ref<DrawnObject>& object : DrawnObject::GetDefObject(prefab)) {
        if (object && !object->IsIcon && (!selectable || object->IsInASelectableState(true)))
            return object;
    }
    return {};
}

// Tells the player which object is needed: its translated name takes the place of "{0}" in the
// text.
void LeagueEventLevelController::ShowMissingForWell(const std::string& prefab, const std::string& nameTerm) const {
    const std::string text =
        Text::Replace(ScriptLocalization::Get("SalonEvent/Tips46"), "{0}", ScriptLocalization::Get(nameTerm));
    const auto info =
        MakeShared<UIPanelData_DrawnObjectInfo>(ScriptLocalization::Get("Dialogs/Settings_OpenTipsButton"), prefab,
                                                text, UIBtnType::Green, ScriptLocalization::Get("Script/Button_Okay"));
    UIManager::Instance()->OpenUIPanel(info, UIShowLayer::PopupFront, ShowUIType::RefreshSame);
}

// drawBelow(n) must return a number from 0 to n - 1. It is passed in, so the choice itself holds
// no randomness and the same draws give the same target.
std::string LeagueEventLevelController::DrawCoinTarget(const std::vector<std::string>& unlocked,
                                                       const LeagueEventConfig* config,
                                                       const std::function<int(int)>& drawBelow) {
    // With nothing unlocked yet, the first target of the first tier is taken, and kDefaultTarget
    // only when the configuration has none.
    if (unlocked.empty()) {
        if (config && !config->blocks.empty() && !config->blocks.front().empty())
            return config->blocks.front().front();
        return kDefaultTarget;
    }
    std::string target = unlocked[drawBelow(static_cast<int>(unlocked.size()))];
    // The second draw leaves out the last entry. With five targets and AnyTarget at the end, it
    // picks from indexes 0 to 3 and cannot meet AnyTarget again. If AnyTarget is the only one
    // unlocked, it stays.
    if (target == AnyTarget && unlocked.size() > 1)
        target = unlocked[drawBelow(static_cast<int>(unlocked.size()) - 1)];
    return target;
}

void LeagueEventLevelController::DragOnLeagueWishWell(Action<> callback) {
    const auto league = EventLeague();
    if (!league->IsInLeagueEventLevel() || isDragOn)
        return;
    const Ref<DrawnObject> coin = FirstLive(kMagicCoin, true);
    // The well counts only once its widget has been put up; before that, the drop is answered with
    // the same message as a missing coin.
    const Ref<DrawnObject> well = isSpanWishWellWorldUI ? FirstLive(kWishWell, false) : Ref<DrawnObject>();
    if (!coin || !well)
        return ShowMissingForWell(kMagicCoin, "Obj/Name/Salon_Magiccoin5");
    // Set before the flight starts and cleared by FlyIntoWell, so a second tap in the meantime is
    // ignored.
    isDragOn = true;
    AudioManager::Play(AudioManager::SFX_Divo_TapGiveButton);
    const auto config = league->currentEventData ? league->currentEventData->nowEventConfig : nullptr;
    // The wish starts here, not when the coin lands, so its time already runs during the flight.
    RefreshWishTarget(
        DrawCoinTarget(unlockWishList, config ? &*config : nullptr, [](int below) { return Random::Range(0, below); }));
    Routines::Start(this, FlyIntoWell(coin, well, true, std::move(callback)), "WishWellFlight");
}

// Unlike the coin, the panda starts no wish. It prepares up to three targets, and the wish begins
// when RefreshWishTarget is called with the index of the chosen one.
bool LeagueEventLevelController::TryDragPetOnLeagueWishWell(Action<> callback) {
    const auto league = EventLeague();
    if (!league->IsInLeagueEventLevel() || isDragOn) {
        isOnClickChangeTargetBtn = false;
        return false;
    }
    const Ref<DrawnObject> panda = FirstLive(kPanda, true);
    const Ref<DrawnObject> well = isSpanWishWellWorldUI ? FirstLive(kWishWell, false) : Ref<DrawnObject>();
    if (!panda || !well) {
        ShowMissingForWell(kPanda, "Obj/Name/Salon_Panda2_Plural");
        return false;
    }
    wishTargetLocalChainID = {};
    dragPetWishlist.Clear();
    // The offers below use wishUITargetArray as working space through ReflashWishArrayForUI, so
    // its present names are kept here and put back afterwards.
    const std::vector<std::string> remembered = wishUITargetArray;
    isDragOn = true;
    std::vector<std::string> pool;
    if (unlockWishList.empty())
        pool.push_back(kDefaultTarget);
    // AnyTarget is kept out, so what is offered is a definite target.
    for (const std::string& target : unlockWishList) {
        if (target != AnyTarget)
            pool.push_back(target);
    }
    std::vector<std::string> offered;
    const auto offer = [&](const std::string& entry, int slot) {
        ReflashWishArrayForUI(entry);
        // Candidates are compared by the objects they show, not by name. A second target with the
        // same list of objects is refused.
        for (const auto& [key, names] : dragPetWishlist) {
            if (names == wishUITargetArray)
                return false;
        }
        dragPetWishlist.Set(entry, wishUITargetArray);
        wishTargetLocalChainID[slot] = entry;
        offered.push_back(entry);
        return true;
    };
    if (pool.size() > 2) {
        for (int draw = 0; draw < 3 && !pool.empty(); ++draw) {
            const int pick = Random::Range(0, static_cast<int>(pool.size()));
            const std::string entry = pool[pick];
            // An offered target leaves the pool, so the next draw cannot pick it again.
            if (offer(entry, draw))
                pool.erase(pool.begin() + pick);
        }
    } else {
        // With one or two targets there is nothing to draw: they are offered in the order in which
        // they were unlocked.
        for (int slot = 0; slot < static_cast<int>(pool.size()); ++slot)
            offer(pool[slot], slot);
    }
    wishUITargetArray = remembered;
    auto& record = *league->leagueEventSaveData;
    record.LeagueEvent_ChoosingPet = true;
    std::optional<std::string>* slots[] = {&record.LeagueEvent_ChoosingPet_1, &record.LeagueEvent_ChoosingPet_2,
                                           &record.LeagueEvent_ChoosingPet_3};
    // Saved in the form that Load splits, for example "Obj/Chain/Wood&Wood_1,Wood_2,Wood_3". Slots
    // beyond the number offered are emptied, so that candidates of an earlier panda do not come
    // back on the next entry.
    for (int slot = 0; slot < 3; ++slot) {
        *slots[slot] =
            slot < static_cast<int>(offered.size())
                ? std::optional(Concat(offered[slot], "&", Text::Join(",", dragPetWishlist.At(offered[slot]))))
                : std::nullopt;
    }
    AudioManager::Play(AudioManager::SFX_Divo_TapGiveButton);
    league->SaveData_Event();
    Routines::Start(this, FlyIntoWell(panda, well, false, std::move(callback)), "WishWellFlight");
    return true;
}

// The objects and the callback are taken by value, since the routine goes on over many frames
// after its caller has returned. Either object may vanish during a wait, which is why they are
// tested again after it.
Routine LeagueEventLevelController::FlyIntoWell(Ref<DrawnObject> object, Ref<DrawnObject> well, bool isCoin,
                                                Action<> callback) {
    co_await Seconds(0.5f);
    if (!object || !object->m_root || !well) {
        // The object went before its flight: the drop ends without it.
        isDragOn = false;
        co_return;
    }
    Templates::Instantiate("ItemTrailFX", object->m_root);
    // The place is copied before the flight, so the hit effect appears there even if the well is
    // gone by then.
    const Vec3 target = well->RootPosition();
    bool arrived = false;
    Tweens::MoveToXY(object->m_root, target.XY(), 1, Space::World).SetEase(Ease::InOutCubic).OnComplete([&arrived] {
        arrived = true;
    });
    // Also stops when the object or its root is gone. Waiting for arrived alone could then go on
    // for ever, and isDragOn would block every later drop.
    while (!arrived && object && object->m_root)
        co_await NextFrame();
    if (object)
        object->DestroyDrawnObject();
    Globals::CreateFromPrefabAt("ItemHitFX", target);
    AudioManager::Play(AudioManager::SFX_Divo_ItemHitsShip);
    AudioManager::Play(AudioManager::SFX_Divo_QuestConditionComplete);
    co_await Seconds(0.5f);
    // Cleared before the callback runs, so the callback may start another drop.
    isDragOn = false;
    const auto league = EventLeague();
    // The coin is reported to the league only after the flight. One that vanished before taking
    // off returned earlier and is not counted.
    if (isCoin)
        league->UpdateLeagueEventPoint(0, 1, false);
    if (callback)
        callback();
    // What follows shows the running wish. Only the coin has started one by now; the panda still
    // waits for a choice.
    if (!isCoin)
        co_return;
    if (brokenWishWell) {
        ShowSprites(brokenWishWell, false);
        ShowSprites(wishWell, true);
    }
    // A shop made here reads the wish itself in SpawnShowShop. One that already stands has to be
    // given the new item.
    if (league->leagueEventSaveData->isLock_LeagueEvent_Divo_Ship) {
        if (!showShop)
            SpawnShowShop();
        else if (isWish) {
            if (const LeagueEventWishBaseData* row = WishRow(nowEventWishTarget)) {
                if (const auto shop = showShop->GetComponent<ShopWidget>())
                    shop->SetShowItem(row->wishShop_Show, row->saveID);
            }
        }
    }
}

// --- Vault ---

std::vector<std::optional<LeagueEventVaultCard>> LeagueEventLevelController::VaultCards() const {
    // There are four entries in every case, empty ones without a configuration, so a card's index
    // means the same to all callers.
    std::vector<std::optional<LeagueEventVaultCard>> cards(4);
    const auto league = EventLeague();
    const auto config = league->currentEventData ? league->currentEventData->nowEventConfig : nullptr;
    if (!config)
        return cards;
    const int costs[] = {card1Cost, card2Cost, card3Cost, card4Cost};
    // A prefix "X" gives the names "X_Vault_1" to "X_Vault_4". Only the first card can cost 0, and
    // only while its free collection is due; otherwise it has a price like the others.
    for (int index = 0; index < 4; ++index)
        cards[index] = LeagueEventVaultCard{Concat(config->icon_prefix, "_Vault_", index + 1), CurrencyID::Premium,
                                            index == 0 && CanCollectedFreeCard() ? 0 : costs[index]};
    return cards;
}

std::vector<std::string> LeagueEventLevelController::RefreshActivity_ColorBubble() const {
    std::vector<std::string> names;
    for (const auto& card : VaultCards())
        names.push_back(card ? card->PackPrefabName : "");
    return names;
}

// No value means that the contents cannot be told, because the card, its definition, its tap
// behaviour or its loot is missing.
std::optional<std::vector<std::string>> LeagueEventLevelController::GetPotentialRewardList(int cardIndex) const {
    const auto cards = VaultCards();
    if (cardIndex < 0 || cardIndex >= static_cast<int>(cards.size()) || !cards[cardIndex])
        return std::nullopt;
    Shared<MatchObjectDefinition> definition;
    if (!MatchObjectDefinition::TryGetValue(cards[cardIndex]->PackPrefabName, definition) || !definition->TapBehavior)
        return std::nullopt;
    const Shared<LootTable> loot = definition->TapBehavior->CreateOnTap();
    if (!loot)
        return std::nullopt;
    return loot->GetPotentialPlusLoots();
}

void LeagueEventLevelController::BuyColorBubbleCard(int cardIndex) {
    const auto cards = VaultCards();
    if (cardIndex < 0 || cardIndex >= static_cast<int>(cards.size()) || !cards[cardIndex])
        return;
    const LeagueEventVaultCard& card = *cards[cardIndex];
    // The price comes from the list made at the start of this call. The grant moves
    // lastCollectFreeDate, after which a new list would show the first card at its full price; the
    // amount charged and the amount reported stay the same this way.
    const int cost = card.BaseCost;
    const auto league = EventLeague();
    if (Currencies::CanAffordOrTip(card.CurrencyType, cost)) {
        Spend{.currency = card.CurrencyType,
              .cost = cost,
              .spendType = EnumEconSpendType::BUY_EVENTBUBBLE,
              .grant =
                  [&] {
                      UIGlobal::GiveRewardInCurrentLevel_ByNameCount(card.PackPrefabName, 1, true);
                      if (cardIndex > 0) {
                          CampKeys::SetBool("league_event_hasBuyBubblePack", true);
                      } else {
                          // Taking the first card, free or paid, restarts its countdown from the
                          // server's present time, kept as UTC ticks.
                          lastCollectFreeDate = TimeSystem::ServerDateTimeOffsetNow().UtcTicks();
                          league->leagueEventSaveData->lastCollectFreeDate = lastCollectFreeDate;
                      }
                      league->SaveData_Event();
                      return true;
                  }}
            .Make();
    }
    const std::string level = league->nowLeagueEventLevelName;
    if (cost > 0 && !level.empty()) {
        ZoAnalyticsHelper::LeagueEvent_BuyBubble(level, cost);
        ZoAnalyticsHelper::trackActivityEvent(level, "bubble", static_cast<float>(cost), false);
    }
}

// The ticks are read with a zero offset, matching the UTC ticks stored on collection. The value 0
// that Clear sets lies far in the past, so a card never collected is ready at once.
DateTimeOffset LeagueEventLevelController::GetNextFreeCardCanCollectedDateTime() const {
    return DateTimeOffset(lastCollectFreeDate, TimeSpan()).AddSeconds(card1CountDownSecond);
}

bool LeagueEventLevelController::CanCollectedFreeCard() const {
    return GetNextFreeCardCanCollectedDateTime() <= TimeSystem::ServerDateTimeOffsetNow();
}

// Called for a watched ad, it moves the last collection back instead of keeping a separate bonus.
// If the card was taken at 10:00 and is due at 18:00, the record then says 9:00 and the card is
// due at 17:00.
void LeagueEventLevelController::MinusOneHourFreeCardCanCollectedTime() {
    lastCollectFreeDate -= TimeSpan::FromHours(1).Ticks();
    ++freeCardWatchADCount;
    const auto league = EventLeague();
    league->leagueEventSaveData->lastCollectFreeDate = lastCollectFreeDate;
    league->leagueEventSaveData->freeCardWatchADCount = freeCardWatchADCount;
    league->SaveData_Event();
}

bool LeagueEventLevelController::CanShowFreeCardAD() const {
    const int interval = FreeCardAdSeconds();
    // Only values below −1 stop here, −2 for an unreadable setting among them. From −1 up, the
    // number goes to AdManager as the spacing between two ads.
    if (interval < -1)
        return false;
    return AdManager::JustifyCanWatchADNow("ADKey_TowerColorBubbleFreeCard", TimeSpan::FromSeconds(interval));
}

// --- Well, shop and world widgets ---

void LeagueEventLevelController::HealLandCell(Ref<DrawnObject> object) {
    // Ties the widgets to their objects: the goblin shop's object brings up the shop, and the
    // wishing well's brings up the well's widget.
    if (!EventLeague()->IsInLeagueEventLevel() || !object)
        return;
    const std::string name = object->GetPrefabName();
    if (name.empty())
        return;
    if (const Ref<SceneObject> ring = object->HighLightRing()) {
        for (const auto& sprite : ring->GetComponentsInChildren<SpriteRenderer>(true))
            sprite->SetColor({1, 1, 0.5f, 1});
    }
    if (name == kGoblinShop && !showShop)
        SpawnShowShop();
    if (name == kWishWell) {
        SpanWishWellWorldUI();
        if (brokenWishWell)
            TintSprites(brokenWishWell, Color(1, 0.5f, 0.5f, 1));
    }
}

// A point 1.1 units above the first object of that name which is not an icon, or the zero vector
// when there is none.
Vec3 LeagueEventLevelController::OverObject(const std::string& prefab) {
    for (const Ref<DrawnObject>& object : DrawnObject::GetDefObject(prefab)) {
        if (object && !object->IsIcon)
            return object->RootPosition() + Vec3(0, 1.1f, 0);
    }
    return {};
}

void LeagueEventLevelController::SpanWishWellWorldUI() {
    const auto league = EventLeague();
    if (!league->IsInLeagueEventLevel())
        return;
    // The flag is saved before the test for a standing widget, so that InfoAfterEnterLevel puts
    // the widget up again on the next entry.
    league->leagueEventSaveData->isLockedWishWellWorldUI = true;
    isSpanWishWellWorldUI = true;
    league->SaveData_Event();
    // At most one of the two widgets is put up here: the one for dropping a coin while there is no
    // wish, the one for the target while a wish runs.
    if (UI_DragCoinIntoWishWell || UIPanel_CheckOrChangeTarget)
        return;
    if (!isWish) {
        if (SpawnCoinWidget)
            UI_DragCoinIntoWishWell = SpawnCoinWidget();
        return;
    }
    if (SpawnWishTarget)
        UIPanel_CheckOrChangeTarget = SpawnWishTarget(wishUITargetArray);
}

void LeagueEventLevelController::SpawnShowShop() {
    // A shop that already stands is only made visible again, and none is made while the wish is
    // AnyTarget.
    if (showShop || !EventLeague()->IsInLeagueEventLevel() || nowEventWishTarget == AnyTarget) {
        if (showShop)
            showShop->SetActive(true);
        return;
    }
    const auto league = EventLeague();
    // Makes the next entry build the shop again, since Load copies this flag into isShowShop.
    league->leagueEventSaveData->isLock_LeagueEvent_Divo_Ship = true;
    league->SaveData_Event();
    isShowShop = true;
    showShop = Templates::Instantiate("Kivo/UIPanel_LeagueEventShopWorldUI", Board::InWorldUIRoot());
    showShop->SetLocalScale(Vec3(1.1f * kWidgetScale, 1.1f * kWidgetScale, 1));
    showShop->SetPosition(OverObject(kGoblinShop));
    const auto shop = showShop->GetComponent<ShopWidget>();
    shop->Info(isWish);
    if (isWish) {
        if (const LeagueEventWishBaseData* row = WishRow(nowEventWishTarget))
            shop->SetShowItem(row->wishShop_Show, row->saveID);
    }
}

// With open set, the well may not be on the board yet, so the check is made a second later and
// repeated. Without it, there is one check at once.
void LeagueEventLevelController::SetWishWell(bool open) {
    if (open) {
        const auto time = TimeSystem::Instance();
        // Removing the earlier timer keeps a single series of checks running, however often this
        // is called.
        if (leagueEventRefreshWishWellTimer)
            time->RemoveTimer(leagueEventRefreshWishWellTimer->TimerID);
        leagueEventRefreshWishWellTimer =
            time->AddTimer(TimeSystem::ClientDateTimeOffsetUtcNow().AddSeconds(1), {}, Bind(this, [this] {
                               // While the well is missing, the call arms itself for another
                               // second. The series ends when the well is found or the player
                               // leaves the event level.
                               if (!FirstLive(kWishWell, false)) {
                                   if (EventLeague()->IsInLeagueEventLevel())
                                       SetWishWell(true);
                               } else if (!brokenWishWell) {
                                   MakeBrokenWell();
                               }
                           }));
        return;
    }
    if (FirstLive(kWishWell, false) && !brokenWishWell)
        MakeBrokenWell();
}

// Puts a broken twin in the well's place and shows exactly one of the two: the whole well during a
// wish, the broken one otherwise. FlyIntoWell and EndWish later swap them through the two
// references set here.
void LeagueEventLevelController::MakeBrokenWell() {
    const Ref<DrawnObject> well = FirstLive(kWishWell, false);
    if (!well)
        return;
    const Ref<DrawnObject> broken = DrawnObject::Create(kBrokenWishWell);
    if (!broken)
        return;
    // The twin is made again on each entry, so it is kept out of the saved board, where copies
    // would otherwise pile up.
    broken->Definition->Saves = false;
    // The small step in depth keeps the two wells from lying in the same plane.
    broken->m_root->SetPosition(well->RootPosition() + Vec3(0, 0, -0.01f));
    wishWell = well;
    brokenWishWell = broken;
    ShowSprites(wishWell, isWish);
    ShowSprites(brokenWishWell, !isWish);
}

// --- Object rules ---

bool LeagueEventLevelController::ChangeOutputInLegueEvent(const std::string& output, std::string& replacement) const {
    // Emptied first, so the text is empty whenever the answer is false.
    replacement.clear();
    if (!EventLeague()->IsInLeagueEventLevel())
        return false;
    // Coins 1 to 5 keep their number. From 6 up they all become Salon_Magiccoin5, the coin that
    // the wishing well takes.
    static const OrderedMap<std::string, std::string> coins = {
        {"Magic_Coin_1_Root", "Salon_Magiccoin1"}, {"Magic_Coin_2_Root", "Salon_Magiccoin2"},
        {"Magic_Coin_3_Root", "Salon_Magiccoin3"}, {"Magic_Coin_4_Root", "Salon_Magiccoin4"},
        {"Magic_Coin_5_Root", "Salon_Magiccoin5"}, {"Magic_Coin_6_Root", "Salon_Magiccoin5"},
        {"Magic_Coin_7_Root", "Salon_Magiccoin5"}, {"Magic_Coin_8_Root", "Salon_Magiccoin5"},
        {"Magic_Coin_9_Root", "Salon_Magiccoin5"}};
    if (const std::string* found = coins.Find(output)) {
        replacement = *found;
        return true;
    }
    return false;
}

// Stones 1 to 4 give shelter 1, stones 5 to 8 shelter 2, and stones 9 and 10 shelter 3.
// LivingStone_6 therefore gives Salon_Shelter2. Each number goes through IsRuleObject, so a stone
// that has been renamed is still recognised.
std::optional<std::string> LeagueEventLevelController::StoneShelter(const std::string& prefabName) {
    for (int number = 1; number <= 10; ++number) {
        if (IsRuleObject(prefabName, Concat("LivingStone_", number)))
            return number <= 4 ? "Salon_Shelter1" : number <= 8 ? "Salon_Shelter2" : "Salon_Shelter3";
    }
    return std::nullopt;
}

bool LeagueEventLevelController::ChangeHarvestOutputInLegueEvent(const std::string& output,
                                                                 std::string& replacement) const {
    replacement.clear();
    if (!EventLeague()->IsInLeagueEventLevel())
        return false;
    if (const std::optional<std::string> shelter = StoneShelter(output)) {
        replacement = *shelter;
        return true;
    }
    return false;
}

// Adds one extra object beside the result of a match. Merged shelters bring the next panda stage,
// living stones bring a shelter by the rule of StoneShelter.
void LeagueEventLevelController::MatchInLegueEvent(Ref<DrawnObject> object) {
    if (!object)
        return;
    const std::string name = object->GetPrefabName();
    std::string extra;
    if (IsRuleObject(name, "Salon_Shelter2"))
        extra = "Salon_PandaEgg";
    else if (IsRuleObject(name, "Salon_Shelter3"))
        extra = "Salon_Panda1";
    else if (IsRuleObject(name, "Salon_Shelter4") || IsRuleObject(name, "Salon_Shelter5"))
        extra = "Salon_Panda2";
    else if (!IsRuleObject(name, "LivingStone_10"))
        extra = StoneShelter(name).value_or("");
    if (!extra.empty())
        DrawnObject::CreateAtPointAndSwoopToFreeCell(extra, object->RootPosition().XY());
}

bool LeagueEventLevelController::IsBlockTobeWonderItem(const std::string& name) const {
    // The list is walked with IsRuleObject, since a plain text search would miss objects whose
    // name has changed.
    return EventLeague()->IsInLeagueEventLevel() && !name.empty() &&
           Lists::Any(blockWonderList, [&](const std::string& rule) { return IsRuleObject(name, rule); });
}

// Works only during a wish. False means that nothing was created.
bool LeagueEventLevelController::TryCreateFloatingItem(float speed, const std::string&) {
    if (!EventLeague()->IsInLeagueEventLevel() || !isWish || windSeeds.Count() == 0)
        return false;
    std::string seed;
    // A wish for one of the three chains in windSeeds brings that chain's own seed; a wish for any
    // other chain gets one of the three at random.
    if (const std::string* own = windSeeds.Find(ChainNameOf(nowEventWishTarget)))
        seed = *own;
    else {
        // Counts down to the drawn entry, as the map is walked in order: a pick of 1 passes the
        // first seed, reaches 0 at the second and takes it. After that the number is negative and
        // matches no more.
        int pick = Random::Range(0, windSeeds.Count());
        for (const auto& [chain, name] : windSeeds) {
            if (pick-- == 0)
                seed = name;
        }
    }
    const Ref<DrawnObject> item = DrawnObject::Create(seed);
    if (!item)
        return false;
    item->Object()->AddComponent<Component_WindCarried>()->Init(speed);
    Globals::RemoveShadows(item);
    return true;
}

bool LeagueEventLevelController::BuyShopObject(const std::string& objectName, int cost,
                                               const ShopMenu_ItemDefinition* row) {
    // Without a row, or with one whose price does not rise, an empty tag and a rise of 0 are
    // passed, so the purchase carries no price increase.
    const bool rises = row && row->HasPermaCostIncrement();
    return Spend{.cost = cost,
                 .spendType = EnumEconSpendType::BUY_EVENTBUBBLE,
                 .costRiseTag = rises ? row->PermaIncrementTag : "",
                 .costRise = rises ? row->PermaCostIncrement : 0,
                 .grant =
                     [&objectName] {
                         UIGlobal::GiveRewardInCurrentLevel_ByNameCount(objectName, 1, true);
                         return true;
                     }}
        .Make();
}
