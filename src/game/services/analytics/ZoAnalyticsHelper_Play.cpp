/*
 * Reports play progress, economy changes, activities and screens, and supplies the item fields and
 * text conversions that such events need. Calls leave by several routes: Send or SendBare for
 * plain events, Sdk_TrackEvent for parameters built here, and AnalyticsUtils or ZentaSdk for
 * dedicated tracking calls. Currency and reason enums are turned into report texts first, so those
 * mappings decide what the receiving side sees. A separate group of methods sends nothing and only
 * adjusts counters kept in Preferences.
 */
#include "game/services/analytics/ZoAnalyticsHelper.h"

#include "game/core/play/GameStateID.h"
#include "game/core/play/PlayState.h"
#include "game/sdk/bridge/ZentaSdk.h"

namespace {

using Earn = EnumEconEarnType;
using Spend = EnumEconSpendType;

// The reasons whose text is not their name in lower case.
constexpr std::pair<Spend, const char*> kSpendTexts[] = {
    {Spend::EVENT_FINAL_ITEM, "final_item"},     {Spend::PLAY_SCORE_ATTACK, "score_attack"},
    {Spend::BOOSTER_PURCHASE, "booster"},        {Spend::SPINNER_STANDARD, "standard_spinner"},
    {Spend::SPINNER_PREMIUM, "premium_spinner"},
};

// Adds to a stored counter and never stores less than zero: with 3 stored, an amount of -5 gives
// -2, which is written back as 0. This is a read followed by a write, so two overlapping calls on
// one key could lose an addition.
void AddToCounter(const std::string& key, int amount) {
    Preferences::SetInt(key, std::max(Preferences::GetInt(key) + amount, 0));
}

std::string OrDefault(const std::string& text, const char* fallback) {
    return text.empty() ? fallback : text;
}

} // namespace

// Layers the parameters: the caller's fields first, then the common ones, then the item block. The
// result goes straight to Sdk_TrackEvent rather than through Send. The item block is written even
// when there is no item, so its keys are present in each event sent this way.
void ZoAnalyticsHelper::SendWithItem(Name event, Fields fields, Item item, int64_t itemId) {
    AnalyticsParams parameters = Collect(fields);
    addCommonFields(parameters);
    addItemFields(parameters, item, itemId);
    Sdk_TrackEvent(event, parameters);
}

// Without an item, objectName stands in for the item name and objectFID for the chain name, the
// latter only if objectName is not empty. Numbers fall back to -1 and the prefab name to an empty
// text, which tells "no item" apart from an item at level 0.
void ZoAnalyticsHelper::addItemFields(AnalyticsParams& parameters, Item item, int64_t itemId, Name objectName,
                                      Name objectFID) {
    // The default-constructed facts let the lines below read members without unwrapping an absent
    // item.
    const ItemFacts facts = item.value_or(ItemFacts());
    // Spaces are taken out of the item's name, so "Big Tree" is reported as "BigTree". The
    // fallback objectName is passed on unchanged.
    parameters.Set("item", item ? Text::Replace(facts.englishName, " ", "") : objectName);
    parameters.Set("item_level", ToText(item ? facts.level : -1));
    parameters.Set("item_fid", item                 ? Text::Replace(facts.englishChainName, " ", "")
                               : objectName.empty() ? ""
                                                    : objectFID);
    parameters.Set("item_iid", ToText(item ? itemId : -1));
    parameters.Set("item_id", item ? facts.prefabName : "");
    parameters.Set("item_co", ToText(item ? facts.chainPosition : -1));
}

// Indexes below 1 are dropped silently, as in Level_End and Level_Complete. Mind the two similar
// keys: "level_name" carries the numeric index and "levelName" the name.
void ZoAnalyticsHelper::Level_Start(int levelIndex, Name levelName) {
    if (levelIndex >= 1)
        Send("level_start", {{"level_name", levelIndex}, {"levelName", levelName}});
}

void ZoAnalyticsHelper::Level_End(int levelIndex, Name levelName, Name result, int earnStarNum) {
    if (levelIndex >= 1)
        Send("level_end",
             {{"level_name", levelIndex}, {"levelName", levelName}, {"success", result}, {"earnStarNum", earnStarNum}});
}

// The index is part of the event name, so level 7 sends "level_7_complete" with no fields, and
// each level gets an event of its own.
void ZoAnalyticsHelper::Level_Complete(int levelIndex) {
    if (levelIndex >= 1)
        Send(Format("level_{0}_complete", levelIndex));
}

// The keys "level" and "old" carry the new and old star values; the actual levels are in
// "levelOld" and "levelNew".
void ZoAnalyticsHelper::Level_Up(int starOld, int starNew, int levelOld, int levelNew, int campOld, int campNew) {
    Send("level_up", {{"level", starNew},
                      {"old", starOld},
                      {"levelOld", levelOld},
                      {"levelNew", levelNew},
                      {"campOld", campOld},
                      {"campNew", campNew}});
}

void ZoAnalyticsHelper::Post_Score(Value score) {
    Send("post_score", {{"level", "10000"}, {"score", score}});
}

void ZoAnalyticsHelper::SendStartLevelEvent(bool isHomeLevel, bool newGame, Name level, int levelWon,
                                            int /*levelPlayed*/, int totalLevelsPlayed, int /*coins*/, int /*gems*/,
                                            int /*stone*/, bool isSecret, bool isChallenge) {
    // The home level wins over a new game: when both flags are set, the type is "camp".
    const char* type = isHomeLevel ? "camp" : newGame ? "newg" : "midg";
    Send("start", {{"type", type},
                   {"level", level},
                   {"level_index", levelWon},
                   {"game_index", totalLevelsPlayed},
                   {"secret", isSecret},
                   {"challenge", isChallenge}});
}

// The reward is reported whether or not it was taken; "taken" holds the difference. A currency
// that getCurrencyStrValue does not list goes out as an empty text.
void ZoAnalyticsHelper::SendLevelRewardEvent(Name levelId, Item item, int64_t itemId, bool takeHome,
                                             CurrencyID currency, int price) {
    SendWithItem(
        "level_reward",
        {{"level", levelId}, {"taken", takeHome}, {"currency", getCurrencyStrValue(currency)}, {"price", price}}, item,
        itemId);
}

void ZoAnalyticsHelper::SendRewardClaimEvent(Name items, Name step) {
    Send("claim_rewards", {{"payload", items}, {"step", step}});
}

void ZoAnalyticsHelper::Unlock_land(Value fogGroup, int unlockCellCount, int lockCellCount) {
    Send("unlock_land", {{"label", fogGroup}, {"value", unlockCellCount}, {"catalog", lockCellCount}});
}

void ZoAnalyticsHelper::Fog_stay(Value fogGroup, Value stayMinutes, int unlockCellCount) {
    Send("fog_stay", {{"label", fogGroup}, {"value", stayMinutes}, {"progress", unlockCellCount}});
}

void ZoAnalyticsHelper::Tutorial_Begin() {
    Send("tutorial_begin");
}

void ZoAnalyticsHelper::Tutorial_Complete() {
    Send("tutorial_complete");
}

void ZoAnalyticsHelper::buy_baby_clothes(CurrencyID currency, int gold, Name clothes) {
    Send("buy_baby_clothes", {{"type", getCurrencyStrValue(currency)}, {"value", gold}, {"label", clothes}});
}

// The sign picks the event and also stays in the value: a change of -30 sends "spend_premium" with
// value -30. A zero change sends nothing.
void ZoAnalyticsHelper::Update_Currency_Premium(int change, Name reason) {
    if (change != 0)
        SendBare(change > 0 ? "earn_premium" : "spend_premium",
                 {{"value", change}, {"source", reason}, {"virtual_currency_name", "gem"}, {"roleId", PlayerId()}});
}

std::string ZoAnalyticsHelper::ConvertEarnType(EnumEconEarnType earnType) {
    if (earnType == Earn::BUY_STONE)
        return "stone";
    if (earnType == Earn::CRM_CODE_REDEEM)
        return "redeemed_code";
    // This comparison depends on the order of the enum. Reasons up to and including CRM_OFFER are
    // lowered, later ones keep the case of their name, so inserting or moving an enumerator can
    // change the reported text.
    return earnType <= Earn::CRM_OFFER ? Text::ToLower(EnumName(earnType)) : EnumName(earnType);
}

// The exception table is searched first and the lowered enum name is the fallback, so a new spend
// reason needs a table entry only if its text differs from that.
std::string ZoAnalyticsHelper::ConvertSpendType(EnumEconSpendType spendType) {
    for (const auto& [type, text] : kSpendTexts) {
        if (type == spendType)
            return text;
    }
    return Text::ToLower(EnumName(spendType));
}

// Report texts differ from the enum names in places: Emblems becomes "coin" and Premium becomes
// "gem". Currencies outside the list yield an empty text rather than an error.
std::string ZoAnalyticsHelper::getCurrencyStrValue(CurrencyID currency) {
    switch (currency) {
    case CurrencyID::Emblems: return "coin";
    case CurrencyID::Stone: return "stone";
    case CurrencyID::Premium: return "gem";
    case CurrencyID::Energy: return "energy";
    case CurrencyID::Life: return "hearts";
    case CurrencyID::Rewarded: return "rewarded";
    default: return "";
    }
}

// Keeps one stored counter per currency, with the enum name as part of the key. Renaming an
// enumerator would therefore start a new counter and leave the old total behind.
void ZoAnalyticsHelper::UpdateEconSpend(CurrencyID currency, int count) {
    AddToCounter("EconSpend" + EnumName(currency), count);
}

void ZoAnalyticsHelper::UpdateGetChestCount(int addNum) {
    AddToCounter("GetChestCount", addNum);
}

void ZoAnalyticsHelper::OpenChestBoxOneDayTrackEvent(int addNum) {
    AddToCounter(Key_OpenChestOneDay, addNum);
}

// The label is the parameter key here, not a value: label "quest" with value 3 gives quest=3.
// Whether it is empty is passed on as the last argument.
void ZoAnalyticsHelper::trackMainLine(Name label, Value value) {
    Sdk_TrackEvent("track_main_line", {{label, value.text}}, label.empty());
}

void ZoAnalyticsHelper::trackActivityStart(Name label) {
    Sdk_TrackEvent("track_activity_start", {{"event_name", label}}, label.empty());
}

// This overload goes through AnalyticsUtils instead of Sdk_TrackEvent, so adding a catalog also
// changes the route. An empty label drops the call, but an empty catalog is passed on.
void ZoAnalyticsHelper::trackActivityStart(Name label, Name catalog) {
    if (!label.empty())
        AnalyticsUtils::TrackActivityStart(label, catalog);
}

void ZoAnalyticsHelper::trackActivityStep(Name label, int step) {
    Sdk_TrackEvent("track_activity_step", {{"event_name", label}, {"step", ToText(step)}}, label.empty());
}

void ZoAnalyticsHelper::trackActivityEnd(Name label) {
    Sdk_TrackEvent("track_activity_end", {{"event_name", label}}, label.empty());
}

void ZoAnalyticsHelper::trackActivityEvent(Name label, Name catalog, float value, bool iap) {
    if (!label.empty() && !catalog.empty())
        AnalyticsUtils::TrackActivityEvent(label, catalog, value, iap);
}

void ZoAnalyticsHelper::trackDailyTask(Name goalId) {
    Sdk_TrackEvent("daily_task", {{"goal_id", goalId}}, goalId.empty());
}

void ZoAnalyticsHelper::trackCollectCardGetCard(Name cardName) {
    SendBare("collect_card_get_card", {{"card_name", cardName}});
}

void ZoAnalyticsHelper::trackCollectCardGetGroupReward(Name groupName) {
    SendBare("collect_card_complete_group", {{"collect_card_group_name", groupName}});
}

void ZoAnalyticsHelper::trackCollectCardGetAllReward() {
    SendBare("collect_card_complete_all", {});
}

void ZoAnalyticsHelper::recordCoreAction(Name label, int increment) {
    if (!label.empty())
        AnalyticsUtils::RecordCoreAction(label, increment);
}

void ZoAnalyticsHelper::commitCoreAction(Name label) {
    if (!label.empty())
        AnalyticsUtils::CommitCoreAction(label);
}

// Empty names are replaced by "default" and "defaultid" rather than dropping the call, so the
// amount is still recorded. earnVirtualCurrency does the same.
void ZoAnalyticsHelper::spendVirtualCurrency(Name currency, Name itemId, int value, int currentValue) {
    AnalyticsUtils::SpendVirtualCurrency(OrDefault(currency, "default"), OrDefault(itemId, "defaultid"), value,
                                         currentValue, "");
}

void ZoAnalyticsHelper::earnVirtualCurrency(Name currency, Name itemId, int value, int currentValue) {
    AnalyticsUtils::EarnVirtualCurrency(OrDefault(currency, "default"), OrDefault(itemId, "defaultid"), value,
                                        currentValue);
}

void ZoAnalyticsHelper::trackScreenStart(Name levelName) {
    if (!levelName.empty())
        AnalyticsUtils::TrackScreenStart(levelName);
}

void ZoAnalyticsHelper::trackScreenEnd(Name levelName) {
    if (!levelName.empty())
        AnalyticsUtils::TrackScreenEnd(levelName);
}

// Reports the current amounts, not changes, of three currencies. Each has a text in
// getCurrencyStrValue; a currency added here needs one too, or it would be recorded under an empty
// name.
void ZoAnalyticsHelper::RecordVirtualCurrency() {
    for (const CurrencyID currency : {CurrencyID::Premium, CurrencyID::Emblems, CurrencyID::Stone})
        ZentaSdk::Instance()->RecordVirtualCurrency(getCurrencyStrValue(currency), CurrencyAmount(currency));
}

// An empty text means that the figures source is unset, that it knows no scene, or that the scene
// is not listed below.
std::string ZoAnalyticsHelper::GetCurrentScreenId() {
    const std::optional<SceneID> scene = s_figures ? s_figures->CurrentScene() : std::nullopt;
    if (!scene)
        return "";
    switch (*scene) {
    case SceneID::APP_LOADER: return "app_loader";
    case SceneID::GAME_LOADER: return "game_loader";
    case SceneID::SCENE_SWITCH: return "scene_switch";
    // Home and ordinary levels share one scene, so PlayState has to tell them apart.
    case SceneID::Scene_Level: return PlayState::InAHomeArea() ? "in_camp" : "in_game";
    case SceneID::Scene_WorldMap: return "map";
    default: return "";
    }
}
