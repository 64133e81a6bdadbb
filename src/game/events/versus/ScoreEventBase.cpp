/*
 * Runs a timed score event from its warm-up to the end of its results day. Server time and four
 * dates decide the phase; points feed a track of free and gold-pass rewards, and a vault sells
 * packs that add points. RefreshRun does nothing until the readiness flags are set, then replaces
 * a finished run before it works out the phase. Values live in members and are mirrored to
 * key/value entries, most of them named through Key(), so a change has to reach both. The event
 * name and start date together identify a run for the leaderboard claim.
 */
#include "game/events/versus/ScoreEventBase.h"

#include "game/backend/config/RemoteConfigSystem.h"
#include "game/core/time/TimeSystem.h"
#include "game/economy/currency/Currencies.h"
#include "game/economy/rewards/RewardPackSystem.h"
#include "game/economy/spend/Spend.h"
#include "game/events/live/Event_Active.h"
#include "game/persistence/service/CampKeys.h"
#include "game/persistence/service/SaveSet.h"
#include "game/services/analytics/EconomyReasons.h"
#include "game/services/analytics/ZoAnalyticsHelper.h"
#include "game/ui/text/ScriptLocalization.h"

namespace {

// Where these values lived before they moved into the save set; each is read from there once.
constexpr auto kScoreOldStore = CampKeys::From::KeyValueStore;

// Fallback for GetChangedReward when the remote list yields no usable word.
const std::vector<std::string> kRewardWords = {"Capricorn", "Aquarius", "Pisces", "Aries", "Taurus",   "Gemini",
                                               "Cancer",    "Leo",      "Virgo",  "Libra", "Scorpius", "Sagittarius"};

// Dates are stored as bare ticks, so the UTC kind has to be put back on reading. A missing key
// returns the fallback, which lets LoadData keep the date it already holds.
DateTime StoredUtc(const std::string& key, DateTime fallback) {
    if (!CampKeys::HasKey(key, kScoreOldStore))
        return fallback;
    return DateTime(CampKeys::GetLong(key, 0, kScoreOldStore), DateTimeKind::Utc);
}

// Accepts a JSON bool or the words true and false in any case, with spaces around them. Anything
// else, such as 1 or "yes", gives nullopt, which the caller takes as "leave the flag alone".
std::optional<bool> FlagText(const Json& value) {
    if (value.IsBool())
        return value.AsBool();
    const std::string text = Text::ToLower(Text::Trim(value.ToString()));
    if (text == "true")
        return true;
    if (text == "false")
        return false;
    return std::nullopt;
}

// Only a Local time is shifted. A Local 10:00 at UTC+2 becomes 08:00 UTC, while a time with no
// zone keeps its digits and is merely labelled UTC: 10:00 stays 10:00.
std::optional<DateTime> DateText(const Json& value) {
    const std::optional<DateTime> time = DateTime::TryParse(value.ToString());
    if (!time)
        return std::nullopt;
    return DateTime::SpecifyKind(time->Kind() == DateTimeKind::Local ? time->ToUniversalTime() : *time,
                                 DateTimeKind::Utc);
}

int DrawCount(const std::vector<int>& counts) {
    return counts.empty() ? 0 : counts[Random::Range(0, Lists::Count(counts))];
}

} // namespace

namespace ScoreClaims {

std::string ToJson(const std::vector<bool>& claims) {
    Json list = Json::Array();
    for (const bool claimed : claims)
        list.Push(claimed);
    return list.Dump();
}

// One element that isn't a bool rejects the whole list, so [true, 1] gives nullopt rather than a
// partial result. Length isn't checked here: [] parses to an empty list.
std::optional<std::vector<bool>> FromJson(const std::string& text) {
    const std::optional<Json> list = Json::TryParse(text);
    if (!list || !list->IsArray())
        return std::nullopt;
    std::vector<bool> claims;
    for (const Json& flag : list->Items()) {
        if (!flag.IsBool())
            return std::nullopt;
        claims.push_back(flag.AsBool());
    }
    return claims;
}

// Reads one character per level, and the length must equal TotalLevel. Only '1' means claimed; any
// other character counts as unclaimed, so a text starting "10x" marks just the first level.
std::optional<std::vector<bool>> FromMarks(const std::string& text) {
    if (text.size() != ScoreEventBase::TotalLevel)
        return std::nullopt;
    std::vector<bool> claims;
    for (const char mark : text)
        claims.push_back(mark == '1');
    return claims;
}

} // namespace ScoreClaims

ScoreEventBase::ScoreEventBase(std::string prefix, std::string analytics)
    : m_analytics(std::move(analytics)), m_prefix(std::move(prefix)) {}

// ---- readiness and phase

bool ScoreEventBase::InitSuccess() const {
    // With no open run there is no configuration to wait for, so the two config flags count only
    // while InOpenData is set. Success here therefore doesn't mean that a run is open;
    // OpenPointsActivity tests that.
    return InitSystem && InitOpenDateSuccess && (!InOpenData || (InitEventConfigSuccess && InitRemoteConfigSuccess));
}

bool ScoreEventBase::OpenPointsActivity() const {
    return InitSystem && InitOpenDateSuccess && InOpenData && InitEventConfigSuccess && InitRemoteConfigSuccess &&
           activityState != ActivityState::NoOpen;
}

// Each window includes its start and excludes its end, so no moment belongs to two phases. With
// warm-up on day 1, start on day 3, end on day 10 and results until day 11, the exact start of day
// 10 is already ShowResult and the start of day 11 is NoOpen.
ActivityState ScoreEventRun::PhaseAt(DateTime now, DateTime warmUp, DateTime start, DateTime end, DateTime resultEnd) {
    if (warmUp <= now && now < start)
        return ActivityState::WarmUp;
    if (start <= now && now < end)
        return ActivityState::InProgress;
    if (end <= now && now < resultEnd)
        return ActivityState::ShowResult;
    return ActivityState::NoOpen;
}

void ScoreEventRun::RefreshActivity_ByDateTime() {
    activityState = PhaseAt(TimeSystem::ServerUtcNow(), activityWarmUpDateTime, activityStartDateTime,
                            activityEndDateTime, activityShowResultEndDateTime);
}

bool ScoreEventBase::RefreshRun() {
    if (!(InitSystem && InitOpenDateSuccess && InOpenData && InitEventConfigSuccess && InitRemoteConfigSuccess))
        return false;
    // Restarting comes first because the phase below is worked out from the dates the run holds
    // after it.
    if (NeedGetActivityFromEventConfig_ByServerTime())
        RestartActivity();
    RefreshActivity_ByDateTime();
    int level = 0, finished = 0, target = 0;
    GetCurrentProgress(level, finished, target, false);
    return true;
}

// An empty name means no run has been taken yet. The comparison is strict: at the exact end of the
// results window the phase is already NoOpen, but the run is replaced only after that moment.
bool ScoreEventBase::NeedGetActivityFromEventConfig_ByServerTime() const {
    return currentEventNameID.empty() || TimeSystem::ServerUtcNow() > activityShowResultEndDateTime;
}

// Clearing InitSystem alone makes InitSuccess, OpenPointsActivity and RefreshRun return false
// until start-up has gone through again. Dates, points, claims and the event name stay as they
// are.
void ScoreEventRun::ResetActivityToInit() {
    InitSystem = InitOpenDateSuccess = InitEventConfigSuccess = InOpenData = false;
    CurrentLeaderBoardRank = -1;
    UID.clear();
    leaderBoardID.clear();
}

// Copies the schedule into members only; nothing is saved here. Results stay up for one day after
// the end, so an end at 08:00 on day 10 gives 08:00 on day 11. Without a current event the name
// becomes empty, which makes the next refresh ask for a run again.
void ScoreEventRun::TakeScheduledRun() {
    const ScoreEventOpenDate& window = Event_Active::CurrentScoreEventOpenDate;
    activityWarmUpDateTime = window.noticeDate;
    activityStartDateTime = window.startDate;
    activityEndDateTime = window.endDate;
    activityShowResultEndDateTime = window.endDate.AddDays(1);
    currentEventNameID = Event_Active::CurrentScoreEvent ? Event_Active::CurrentScoreEvent->eventID : "";
}

// ---- the key/value store

void ScoreEventBase::LoadData() {
    // Missing flags load as false and missing points as 0, but missing dates keep their current
    // values.
    IsActivityStart = CampKeys::GetBool(Key("IsActivite"), false, kScoreOldStore);
    activityWarmUpDateTime = StoredUtc(Key("NoticeDate"), activityWarmUpDateTime);
    activityStartDateTime = StoredUtc(Key("StartDate"), activityStartDateTime);
    activityEndDateTime = StoredUtc(Key("EndDate"), activityEndDateTime);
    activityShowResultEndDateTime = StoredUtc(Key("ShowResultDate"), activityShowResultEndDateTime);
    BuyGoldPass = CampKeys::GetBool(Key("BuyGoldPass"), false, kScoreOldStore);
    CurrentPoints = CampKeys::GetInt(Key("Points"), 0, kScoreOldStore);
    currentEventNameID = CampKeys::GetString(Key("eventID"), "", kScoreOldStore);
    // A broken list keeps the claims as they were.
    if (const auto free = ScoreClaims::FromJson(CampKeys::GetString(Key("FreeCollected"), "", kScoreOldStore)))
        FreeCollectedArray = *free;
    if (const auto gold = ScoreClaims::FromJson(CampKeys::GetString(Key("GoldPassCollected"), "", kScoreOldStore)))
        GoldPassCollectedArray = *gold;
    // Has to come after the name and start date are loaded, since ClaimedRun is built from both. A
    // claim stored for another run doesn't match and so counts as unclaimed.
    isClaimedLeaderBoard = !currentEventNameID.empty() && CampKeys::GetString(Key("ClaimedBoard")) == ClaimedRun();
}

void ScoreEventBase::SaveAll() {
    SaveRun();
    // Save_CurrentPoints already requests a save partway through SaveRun; this request follows the
    // last key written.
    SaveSet::Request();
}

void ScoreEventBase::SaveRun() {
    Save_IsActivityStart();
    Save_Date();
    Save_BuyGoldPass();
    Save_CurrentPoints();
    Save_FreeCollected();
    Save_GoldPassCollected();
    Save_EventName();
}

// Resets what the player earned in a run but not its name or dates, which SaveAll writes out as
// they stand. Assigning TotalLevel entries also restores the length of a claim list that was
// loaded shorter or longer. Dropping the stored word makes GetChangedReward draw a new one.
void ScoreEventBase::ClearTrackForNewRun() {
    BuyGoldPass = false;
    CurrentPoints = 0;
    CurrentLevel = 0;
    FreeCollectedArray.assign(TotalLevel, false);
    GoldPassCollectedArray.assign(TotalLevel, false);
    SaveAll();
    ForgetBoardClaim();
    leaderBoardID.clear();
    lastUpdateScore = 0;
    CampKeys::DeleteKey(kRewardWordKey);
    rewardChangeName.clear();
}

// Name and start day together, such as "abc point_20300503" for event abc starting on 3 May 2030.
// The same event run again on another day gets a different value, so an old claim can't carry
// over.
std::string ScoreEventBase::ClaimedRun() const {
    return Concat(currentEventNameID, " ", eventRankKey());
}

void ScoreEventBase::MarkBoardClaimed() {
    isClaimedLeaderBoard = true;
    CampKeys::SetString(Key("ClaimedBoard"), ClaimedRun());
    SaveSet::Request();
}

void ScoreEventBase::ForgetBoardClaim() {
    isClaimedLeaderBoard = false;
    CampKeys::DeleteKey(Key("ClaimedBoard"));
}

void ScoreEventBase::Save_IsActivityStart() {
    CampKeys::SetBool(Key("IsActivite"), IsActivityStart);
}

// Writes ticks without their kind; StoredUtc reads them back as UTC, so the members must hold UTC
// times. The OpenDate entry is removed if present, as LoadData doesn't read it.
void ScoreEventBase::Save_Date() {
    if (CampKeys::HasKey(Key("OpenDate"), kScoreOldStore))
        CampKeys::DeleteKey(Key("OpenDate"));
    CampKeys::SetLong(Key("NoticeDate"), activityWarmUpDateTime.Ticks());
    CampKeys::SetLong(Key("StartDate"), activityStartDateTime.Ticks());
    CampKeys::SetLong(Key("EndDate"), activityEndDateTime.Ticks());
    CampKeys::SetLong(Key("ShowResultDate"), activityShowResultEndDateTime.Ticks());
}

void ScoreEventBase::Save_BuyGoldPass() {
    CampKeys::SetBool(Key("BuyGoldPass"), BuyGoldPass);
}

// Unlike the other single-value savers, this one also requests the save, so a caller that changes
// points needs no further call.
void ScoreEventBase::Save_CurrentPoints() {
    CampKeys::SetInt(Key("Points"), CurrentPoints);
    SaveSet::Request();
}

void ScoreEventBase::Save_FreeCollected() {
    CampKeys::SetString(Key("FreeCollected"), ScoreClaims::ToJson(FreeCollectedArray));
}

void ScoreEventBase::Save_GoldPassCollected() {
    CampKeys::SetString(Key("GoldPassCollected"), ScoreClaims::ToJson(GoldPassCollectedArray));
}

void ScoreEventBase::Save_EventName() {
    CampKeys::SetString(Key("eventID"), currentEventNameID);
}

// Overwrites the run from a JSON message. Each field is optional, and a flag, date, number or
// claim list that can't be read leaves the current value in place. A message that isn't an object
// returns before anything changes.
void ScoreEventBase::ResetFindTreasureBySnapMessage(const std::string& json) {
    try {
        const std::optional<Json> message = Json::TryParse(json);
        if (!message || !message->IsObject())
            return;
        const Json& m = *message;
        if (const auto active = m.Has("active") ? FlagText(m["active"]) : std::nullopt)
            IsActivityStart = *active;
        const std::pair<const char*, DateTime*> dates[] = {{"warm_up", &activityWarmUpDateTime},
                                                           {"start", &activityStartDateTime},
                                                           {"end", &activityEndDateTime},
                                                           {"showResult", &activityShowResultEndDateTime}};
        for (const auto& [name, field] : dates)
            if (const auto time = m.Has(name) ? DateText(m[name]) : std::nullopt)
                *field = *time;
        if (m.Has("eventName"))
            currentEventNameID = m["eventName"].ToString();
        if (const auto pass = m.Has("buy_goldpass") ? FlagText(m["buy_goldpass"]) : std::nullopt)
            BuyGoldPass = *pass;
        if (const auto points = m.Has("points") ? Parse::Int(Text::Trim(m["points"].ToString())) : std::nullopt)
            CurrentPoints = *points;
        // Claims arrive here as a string of marks, not as the JSON list used in storage, hence
        // FromMarks.
        if (const auto free =
                m.Has("free_collect") ? ScoreClaims::FromMarks(m["free_collect"].ToString()) : std::nullopt)
            FreeCollectedArray = *free;
        if (const auto gold =
                m.Has("goldpass_collect") ? ScoreClaims::FromMarks(m["goldpass_collect"].ToString()) : std::nullopt)
            GoldPassCollectedArray = *gold;
        // Saved before StartAgain so that the stored values already match the message. The board
        // claim and cached scores belong to the replaced state, and the readiness flags are
        // cleared so that start-up runs from the beginning.
        SaveAll();
        ForgetBoardClaim();
        leaderBoardID.clear();
        lastUpdateScore = 0;
        CurrentLevel = 0;
        ResetActivityToInit();
        StartAgain();
    } catch (const std::exception& e) {
        Log::Warning(Concat("[ResetFindTreasureBySnapMessage] ", e.what()));
    }
}

// ---- the track

bool ScoreEventBase::IsFreeCanCollect(int index) const {
    return FindTreasureProgress::CanClaim(TrackRows(), FreeCollectedArray, index, TrackProgress());
}

// Gold rewards use the same rows and progress as the free ones but have their own claim list, and
// none can be claimed without the pass.
bool ScoreEventBase::IsGoldPassCanCollect(int index) const {
    return BuyGoldPass && FindTreasureProgress::CanClaim(TrackRows(), GoldPassCollectedArray, index, TrackProgress());
}

// True when at least one reward is waiting to be collected on either track, not when one has
// already been taken.
bool ScoreEventBase::HasRewardCollected() const {
    for (int i = 0; i < TotalLevel; ++i)
        if (IsFreeCanCollect(i) || IsGoldPassCanCollect(i))
            return true;
    return false;
}

float ScoreEventBase::CalculateSliderProgress() const {
    const auto* rows = TrackRows();
    return rows ? FindTreasureProgress::SliderProgress(*rows, TrackProgress()) : 0;
}

// Already owning the pass counts as success and charges nothing.
bool ScoreEventBase::TryBuyGoldPass() {
    if (BuyGoldPass)
        return true;
    if (!Currencies::CanAffordOrTip(CurrencyID::Premium, GoldPassCost()))
        return false;
    Spend{.cost = GoldPassCost(),
          .spendType = EnumEconSpendType::BUY_GOLDPASS,
          .grant =
              [this] {
                  BuyGoldPass = true;
                  Save_BuyGoldPass();
                  return true;
              }}
        .Make();
    ZoAnalyticsHelper::FindTreasureEvent_BuyGoldPass();
    ZoAnalyticsHelper::trackActivityEvent(m_analytics, "pass", static_cast<float>(GoldPassCost()), false);
    // Owning the pass can make gold rewards claimable at once for progress already made.
    ShowClaimMarker();
    return true;
}

// ---- the vault

bool ScoreEventBase::TryBuyEventPack(int index) {
    const ScoreEventVault* config = Vault();
    // A missing pack cannot be bought: its card is hidden. Nor can points be bought once the run has ended.
    if (!config || index < 0 || !config->EventPacks || index >= config->packCount ||
        activityState != ActivityState::InProgress)
        return false;
    // Pack 0 is free once its wait is over and costs its listed price before that. The price is
    // fixed before the spend because the grant restarts the wait, and the same figure goes to
    // analytics.
    const int price = index == 0 && CanCollectedFreeCard() ? 0 : ScoreEventVault::eventPackCost[index];
    if (!Currencies::CanAffordOrTip(CurrencyID::Premium, price))
        return false;
    // The pack's price, its points and what it gave are saved together, before the player can act again.
    Spend{.cost = price,
          .spendType = EnumEconSpendType::POINT_EVENTPACK,
          .grant =
              [&] {
                  const ScoreEventPack& pack = (*config->EventPacks)[index];
                  CurrentPoints += pack.score;
                  Save_CurrentPoints();
                  std::vector<RewardPackItem> rewards;
                  // Points are certain, but each item has its own roll, so a pack can give both,
                  // one or neither. With probabilities of 0.5 and 0.5, both come about one time in
                  // four.
                  if (Random::Range(0.0f, 1.0f) <= pack.probability1 && !pack.item1().empty())
                      rewards.emplace_back(pack.item1(), DrawCount(pack.count1));
                  if (Random::Range(0.0f, 1.0f) <= pack.probability2 && !pack.item2().empty())
                      rewards.emplace_back(pack.item2(), DrawCount(pack.count2));
                  std::erase_if(rewards, [](const RewardPackItem& item) { return !item.IsValid(); });
                  RewardPackSystem::Instance()->GiveReward(rewards, true, ShowUIType::AddFirst,
                                                           ScriptLocalization::Get(config->EventPackName), false,
                                                           Bind(&Owner(), [this] { RefreshIcon(); }));
                  // A paid purchase of pack 0 restarts the wait too, not just a free one.
                  if (index == 0)
                      SaveData_FreeCardCanCollectedDateTime();
                  return true;
              }}
        .Make();
    // Packs are numbered from 1 in analytics, so index 0 is reported as pack_1.
    ZoAnalyticsHelper::trackActivityEvent(m_analytics + "_pack", Concat("pack_", index + 1), static_cast<float>(price),
                                          false);
    return true;
}

// Reads the stored time once and then relies on the member. With nothing stored the time is the
// minimum value, so the first free card is available immediately.
void ScoreEventBase::RefreshFreeCardCanCollectedDateTime() {
    if (loadNextCollectFreeDateTimeData)
        return;
    loadNextCollectFreeDateTimeData = true;
    const std::string key = Key("CanCollectFreeDate");
    nextCollectFreeDateTime = CampKeys::HasKey(key, kScoreOldStore)
                                  ? DateTimeOffset(CampKeys::GetLong(key, 0, kScoreOldStore), TimeSpan())
                                  : DateTimeOffset::MinValue();
}

void ScoreEventBase::SaveData_FreeCardCanCollectedDateTime() {
    // Marks the time as loaded so that a later refresh can't replace the new value with a stored
    // one.
    loadNextCollectFreeDateTimeData = true;
    nextCollectFreeDateTime = DateTimeOffset(TimeSystem::ServerUtcNow().Ticks(), TimeSpan())
                                  .AddSeconds(ScoreEventVault::card1CountDownSecond);
    CampKeys::SetLong(Key("CanCollectFreeDate"), nextCollectFreeDateTime.Ticks());
}

void ScoreEventBase::MinusOneHourFreeCardCanCollectedTime() {
    // The stored time must be loaded first; otherwise the hour would come off an unloaded value,
    // which would then be saved.
    RefreshFreeCardCanCollectedDateTime();
    nextCollectFreeDateTime = nextCollectFreeDateTime.AddHours(-1);
    CampKeys::SetLong(Key("CanCollectFreeDate"), nextCollectFreeDateTime.Ticks());
}

// Both sides are UTC ticks, and the card is free from the exact moment the wait ends.
bool ScoreEventBase::CanCollectedFreeCard() {
    RefreshFreeCardCanCollectedDateTime();
    return nextCollectFreeDateTime.Ticks() <= TimeSystem::ServerUtcNow().Ticks();
}

DateTime ScoreEventBase::GetNextFreeCardCanCollectedDateTime() {
    RefreshFreeCardCanCollectedDateTime();
    return DateTime(nextCollectFreeDateTime.Ticks(), DateTimeKind::Utc);
}

// ---- the leaderboard

std::string ScoreEventBase::eventRankKey() const {
    // Built from the start day alone, so the hour doesn't matter. ClaimedRun uses it too: moving
    // the start to another day makes an earlier claim stop matching.
    return "point_" + activityStartDateTime.ToString("yyyyMMdd");
}

// A reply with no result field counts as success; if the field is there, it must be exactly "ok".
bool ScoreEventBase::ReplyOk(const Json& reply) {
    return !reply.Has("result") || reply["result"].ToString() == "ok";
}

// ---- the run's word

std::string ScoreEventBase::GetChangedReward() {
    // Looks in memory, then in storage, and draws only when both are empty. The drawn word is
    // stored, so it stays the same across restarts until ClearTrackForNewRun deletes it.
    try {
        if (rewardChangeName.empty())
            rewardChangeName = CampKeys::GetString(kRewardWordKey, "", CampKeys::From::KeyValueStore);
        if (!rewardChangeName.empty())
            return rewardChangeName;
        std::vector<std::string> words;
        const std::string remote = RemoteConfigSystem::GetRemoteConfig_String("dailydeals_tumlin");
        // Empty entries are skipped, so a remote value that isn't an array, or holds only empty
        // words, falls through to the built-in list. That also ensures the draw below has
        // something to pick from.
        if (const std::optional<Json> list = Json::TryParse(remote); list && list->IsArray())
            for (const Json& word : list->Items())
                if (!word.ToString().empty())
                    words.push_back(word.ToString());
        if (words.empty())
            words = kRewardWords;
        rewardChangeName = words[Random::Range(0, Lists::Count(words))];
        CampKeys::SetString(kRewardWordKey, rewardChangeName);
        return rewardChangeName;
    } catch (const std::exception&) {
        // Callers get an empty word instead of an exception, so they must be ready for one.
        return "";
    }
}
