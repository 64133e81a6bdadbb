/*
 * Reports live-event moments such as matches, tower levels, league events and passes as named
 * analytics events. Most methods are one Send call that pairs a fixed event name with the caller's
 * values under short keys, so the choice of name and keys is the real content here. Nothing is
 * remembered between calls: whether a moment has come, or was reported before, is for the caller
 * to decide. A few methods also read the shared s_figures source, which may be unset, and a reward
 * that can carry an item goes through SendWithItem so that the item fields are added.
 */
#include "game/services/analytics/ZoAnalyticsHelper.h"

#include "game/core/play/PlayState.h"

void ZoAnalyticsHelper::event_start() {
    // Either the figures source or the live event name can be missing. Both cases end in nullopt,
    // and then nothing is sent.
    if (const auto event = s_figures ? s_figures->LiveEventName() : std::nullopt)
        Send("start_event", {{"label", *event}});
}

void ZoAnalyticsHelper::event_finish_task() {
    if (const auto event = s_figures ? s_figures->LiveEventName() : std::nullopt)
        Send("event_finish_task", {{"label", *event}});
}

// Unlike event_start, this still sends when the figures are missing. The count is then an empty
// text, which keeps an unknown number apart from a real zero, sent as "0". The label holds the
// current level, while the quest has its own key.
void ZoAnalyticsHelper::SendEventQuestEvent(Name questId) {
    const std::optional<int> goals = s_figures ? s_figures->LevelGoalsComplete() : std::nullopt;
    Send("event_quest",
         {{"quest_id", questId}, {"label", PlayState::CurrentLevelID()}, {"count", goals ? ToText(*goals) : ""}});
}

void ZoAnalyticsHelper::SendEventRewardEvent(Name eventName, Value tierId, Item item) {
    // The last argument is the item id. With an item present, item_iid goes out as 0; without one,
    // addItemFields writes -1 instead.
    SendWithItem("event_reward", {{"event_name", eventName}, {"tier_id", tierId}}, item, 0);
}

// One event name covers both outcomes, so the label is what separates a finished task from one
// that ran out of time.
void ZoAnalyticsHelper::Competition_Match_TaskFinish(Value eventId, bool isFinish) {
    Send("match_task_finish", {{"label", isFinish ? "finish" : "timeup"}, {"event", eventId}});
}

// Name and count share one field, joined by a comma: "gem" and 5 become "gem,5". A reward name
// that itself holds a comma would make the field ambiguous to split.
void ZoAnalyticsHelper::ClaimedLeagueChat_BattlePassReward(Name uid, Value leagueId, Value messageId, Name rewardName,
                                                           int rewardCount) {
    Send("league_chat_reward", {{"label", uid},
                                {"league_id", leagueId},
                                {"message_id", messageId},
                                {"reward", Concat(rewardName, ",", rewardCount)}});
}

// Goes through SendBare, while the tower counterpart TumlinsTower_FinishAllGoal uses Send with the
// same kind of label.
void ZoAnalyticsHelper::LeagueEvent_FinishAllGoal(Name levelName) {
    SendBare("league_event_finish_goals", {{"label", levelName}});
}

// The caller's name is the event name itself, not a field, so each distinct name creates a
// separate event. Track_Event_LandGems works the same way.
void ZoAnalyticsHelper::Track_Event_LandCoin(Name name) {
    Send(name);
}

void ZoAnalyticsHelper::Track_Event_LandGems(Name name, Value gems) {
    Send(name, {{"gems", gems}});
}

// The level travels under "value", because "label" is taken by the event name.
void ZoAnalyticsHelper::event_phase(Name eventName, Value level, Value tier) {
    Send("event_phase", {{"label", eventName}, {"value", level}, {"tier", tier}});
}

void ZoAnalyticsHelper::SignInReward(Value day) {
    Send("signin_reward", {{"label", day}});
}

void ZoAnalyticsHelper::FindTreasureEvent_BuyGoldPass() {
    Send("claim_gold_ticket");
}

void ZoAnalyticsHelper::FindTreasureEvent_finishLevel(Value level) {
    Send("claim_devent_phase", {{"label", level}});
}

void ZoAnalyticsHelper::FindTreasureEvent_ClaimLeaderBoard(Value eventId) {
    Send("claim_point_leaderboard_reward", {{"label", eventId}});
}

void ZoAnalyticsHelper::FindTreasureEvent_CollectedAllFreeReward() {
    Send("claim_event_all_free");
}

void ZoAnalyticsHelper::FindTreasureEvent_CollectedAllGoldPassReward() {
    Send("claim_event_all_purchase");
}

void ZoAnalyticsHelper::Event_FindTreasure_CompleteTask(Value taskIndex) {
    Send("find_treasure_complete_task", {{"complete_task_index", taskIndex}});
}

void ZoAnalyticsHelper::Competition_Match_Shop(Value eventId, Name itemName, Value cost) {
    Send("match_shop", {{"label", itemName}, {"value", cost}, {"event", eventId}});
}

void ZoAnalyticsHelper::Competition_Match_firstTask(Value eventId) {
    Send("match_first_task", {{"event", eventId}});
}

void ZoAnalyticsHelper::Competition_Match_Rank(Value eventId, Value rank) {
    Send("match_rank", {{"label", rank}, {"event", eventId}});
}

void ZoAnalyticsHelper::CrazyVoriv_BuyGoldPass(Value gems) {
    Send("crazy_voriv_goldpass", {{"gems", gems}});
}

void ZoAnalyticsHelper::CrazyVoriv_BuyChance(Value gems) {
    Send("crazy_voriv_chance", {{"gems", gems}});
}

void ZoAnalyticsHelper::BattlePassEvent_skipLevel(Value level) {
    Send("battlepass_skip_level", {{"label", level}});
}

// The threshold in the method name is not checked here; each call sends one event.
void ZoAnalyticsHelper::Freshman_Collected10TumlinEnergy() {
    Send("ia_starter_freeenergy");
}

void ZoAnalyticsHelper::TumlinsTree_Upgrade(Value tier) {
    Send("fairy_tree_upgrade", {{"label", tier}});
}

// No flag records that the first score was reported, so the caller must pick out the first time.
void ZoAnalyticsHelper::TumlinsTree_FirstAddScore() {
    Send("fairy_tree_first");
}

void ZoAnalyticsHelper::SeasonIsland_BuyChest(Value chestId) {
    Send("season_buy_chest", {{"label", chestId}});
}

void ZoAnalyticsHelper::SeasonIsland_FinishLevel(Value taskId) {
    Send("season_mist_finish", {{"label", taskId}});
}

// The tower events share "label" for the level number, but "value" changes meaning with the event:
// the tier here, the gem cost for a bubble and the pay id for a pack. The league event methods
// follow the same scheme with a level name.
void ZoAnalyticsHelper::TumlinsTower_GiveRewards(Value levelNumber, Value tier) {
    Send("tower_progress", {{"label", levelNumber}, {"value", tier}});
}

void ZoAnalyticsHelper::TumlinsTower_BuyBubble(Value levelNumber, Value gemsCost) {
    Send("tower_bubble", {{"label", levelNumber}, {"value", gemsCost}});
}

void ZoAnalyticsHelper::TumlinsTower_BuyPass(Value levelNumber) {
    Send("tower_pass", {{"label", levelNumber}});
}

void ZoAnalyticsHelper::TumlinsTower_BuyPack(Value levelNumber, Value payId) {
    Send("tower_pack", {{"label", levelNumber}, {"value", payId}});
}

void ZoAnalyticsHelper::TumlinsTower_UnlockLevel(Value levelNumber) {
    Send("tower_unlock", {{"label", levelNumber}});
}

void ZoAnalyticsHelper::TumlinsTower_FinishAllGoal(Value levelNumber) {
    Send("tower_finish_goals", {{"label", levelNumber}});
}

void ZoAnalyticsHelper::LeagueEvent_GiveRewards(Name levelName, Value tier) {
    Send("league_event_progress", {{"label", levelName}, {"value", tier}});
}

void ZoAnalyticsHelper::LeagueEvent_BuyPack(Name levelName, Value payId) {
    Send("league_event_pack", {{"label", levelName}, {"value", payId}});
}

void ZoAnalyticsHelper::LeagueEvent_BuyPass(Name levelName) {
    Send("league_event_pass", {{"label", levelName}});
}

void ZoAnalyticsHelper::LeagueEvent_BuyBubble(Name levelName, Value gemsCost) {
    Send("league_event_bubble", {{"label", levelName}, {"value", gemsCost}});
}

void ZoAnalyticsHelper::LeagueChest_BuyGemsChest(Value level) {
    Send("league_chest_gemschest", {{"level", level}});
}

void ZoAnalyticsHelper::Track_Event_LandRun(Value nowFloor, Value needGems) {
    Send("Land_run", {{"nowFloor", nowFloor}, {"needGems", needGems}});
}

void ZoAnalyticsHelper::Track_Event_LandQuit() {
    Send("Land_quit");
}

void ZoAnalyticsHelper::Track_Event_LandFreeEnter() {
    Send("Land_freeEnter");
}

void ZoAnalyticsHelper::Track_TumlinHouse_Buy(Value gems, Value position) {
    Send("tumlinHouse_buy", {{"gems", gems}, {"pos", position}});
}

void ZoAnalyticsHelper::Track_TumlinHouse_Enter() {
    Send("tumlinHouse_enter");
}

// The farm events spell the key "eventid", whereas the match events use "event" for their event
// id.
void ZoAnalyticsHelper::Track_Event_Farm_Unlock_ByGems(Value eventId, Value index) {
    Send("farm_unlock_bygems", {{"eventid", eventId}, {"index", index}});
}

void ZoAnalyticsHelper::Track_Event_Farm_Trade(Value eventId, Value index) {
    Send("farm_trade", {{"eventid", eventId}, {"index", index}});
}

void ZoAnalyticsHelper::SendEvent_Rui_Display() {
    Send("rui_display");
}

void ZoAnalyticsHelper::SendEvent_Rui_Claim() {
    Send("rui_claim");
}

void ZoAnalyticsHelper::SendEvent_Rui_Survey() {
    Send("rui_survey");
}

void ZoAnalyticsHelper::FlyADEvent_OpenUIPanel() {
    Send("b_ad_displayed");
}

void ZoAnalyticsHelper::FlyADEvent_WatchAD(Value type) {
    Send("b_ad_clicked", {{"label", type}});
}
