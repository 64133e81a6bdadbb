/*
 * Runs a limited-time party event with daily tasks, collectable points and an exchange store,
 * driven by two remote configuration texts. InitSystem picks the window that is open now, reads
 * that event's goals and store, loads the saved progress, and lets Refresh decide whether that
 * progress still belongs to this window. Player actions then come in through RegistAction and
 * RegistSpendAction, which raise task progress through AddProgress; matches can also drop points
 * directly. Finished tasks are turned into points by TryClaimReward, and BuyStoreItem spends those
 * points on rewards. The methods share the saved fields, and those that change them write them
 * back through SaveData.
 */
#include "game/events/seasonal/ChristmasPartyActivity.h"

#include "game/backend/config/RemoteConfigSystem.h"
#include "game/core/play/PlayState.h"
#include "game/core/services/ZoUtils.h"
#include "game/core/time/TimeSystem.h"
#include "game/economy/currency/Currencies.h"
#include "game/economy/rewards/RewardPackSystem.h"
#include "game/goals/actions/GameActionHandler.h"
#include "game/persistence/service/CampKeys.h"
#include "game/persistence/service/SaveSet.h"
#include "game/persistence/stores/MMUtils.h"
#include "game/services/analytics/AnalyticsUtils.h"
#include "game/ui/helpers/UIGlobal.h"
#include "game/ui/text/GuiManager.h"
#include "game/world/definitions/MatchObjectDefinition.h"
#include "game/world/globals/Globals.h"
#include "game/world/objects/DrawnObject.h"

using Oxa::Analytics::AnalyticsUtils;

namespace {

// Where these values lived before they moved into the save set; each is read from there once.
constexpr auto kPartyOldStore = CampKeys::From::KeyValueStore;
// The wallet's key for what a charge added to a task: this and the task's id.
constexpr const char* kPartySpentKey = "party/";

// The flight time grows with the distance, so particles move at the same average speed from near
// and far: 5 units take 3 seconds.
constexpr float kParticleSecondsPerUnit = 0.6f;
constexpr float kParticleScale = 100;

// "name,count": exactly two parts, both present, the second a whole number.
std::optional<GiftReward> ParseReward(const std::string& text) {
    // "candy,5" gives candy and 5, while "candy", "candy,x" and "candy,5,1" give nothing, and the
    // callers then keep the default reward.
    const std::vector<std::string> parts = Text::Split(text, ',');
    if (parts.size() != 2 || parts[0].empty() || parts[1].empty())
        return std::nullopt;
    const std::optional<int> count = Parse::Int(parts[1]);
    if (!count)
        return std::nullopt;
    return GiftReward{parts[0], *count};
}

// An integer given as a number or as its text; throws for anything else.
int ReadInteger(const Json& value) {
    if (value.IsInteger())
        return value.AsInt();
    if (const std::optional<int> parsed = Parse::Int(value.AsString()))
        return *parsed;
    // For goals and store entries this ends up in ParseEvent's catch, which stops the reading
    // there.
    throw Error("Not a whole number: " + value.Dump());
}

// A date-time of the configuration; a text without an offset is the device's local time.
DateTimeOffset ReadConfigDate(const Json& value) {
    // Empty and unreadable dates become the minimum date. An unreadable end therefore never lies
    // after its start, and ChooseEvent refuses such a window.
    const std::string text = value.AsString();
    if (text.empty())
        return DateTimeOffset::MinValue();
    return DateTimeOffset::TryParse(text).value_or(DateTimeOffset::MinValue());
}

// An empty value becomes the minimum date, which Refresh takes as "no event saved yet".
DateTimeOffset ReadStoredDate(const std::string& key) {
    const std::string text = CampKeys::GetString(key, "", kPartyOldStore);
    return text.empty() ? DateTimeOffset::MinValue() : DateTimeOffset::TryParse(text).value_or(DateTimeOffset());
}

// The round-trip format keeps the fraction of a second and the offset. Refresh tests the saved end
// for equality with the configured one, so a coarser text could read back as another end and wipe
// the player's progress.
std::string StoredDate(DateTimeOffset date) {
    return date.ToString("o");
}

// An empty requirement refuses the event, and so does a comparison that throws, after a warning.
bool VersionAllows(const std::string& required) {
    try {
        return !required.empty() && ZoUtils::CompareAppVersions("", required) >= 0;
    } catch (const std::exception& error) {
        Log::Warning(std::string("[ChristmasParty] ") + error.what());
        return false;
    }
}

// A missing or unparsable text gives an empty map, so the player starts with no progress, claims
// or purchases recorded there.
template <class Value>
OrderedMap<std::string, Value> ReadMap(const std::string& key) {
    OrderedMap<std::string, Value> map;
    const std::string text = CampKeys::GetString(key, "", kPartyOldStore);
    if (text.empty())
        return map;
    const std::optional<Json> json = Json::TryParse(text);
    if (!json)
        return map;
    for (const auto& [name, value] : json->Members())
        map.Set(name, value.template As<Value>());
    return map;
}

ChristmasPartyActivity::ChristmasTask ParseTask(const Json& json) {
    ChristmasPartyActivity::ChristmasTask task;
    task.goalID = json["GoalID"].AsString();
    // The action type may be given by name or by number. The name is tried first, and when neither
    // can be read the task keeps its default type.
    if (json.Has("Objective_Type")) {
        const Json& type = json["Objective_Type"];
        if (const auto named = EnumParse<GameActionTypeID>(type.AsString()))
            task.objectiveType = *named;
        else if (const std::optional<int> number = Parse::Int(type.AsString()))
            task.objectiveType = static_cast<GameActionTypeID>(*number);
    }
    task.targetPrefab = json["Target_Prefab"].AsString();
    if (const auto category = EnumParse<CategoryID>(json["Target_Category"].AsString()))
        task.targetCategory = *category;
    if (json.Has("Count"))
        task.count = ReadInteger(json["Count"]);
    if (const std::optional<GiftReward> reward = ParseReward(json["Reward"].AsString()))
        task.reward = *reward;
    task.desc = json["Desc"].AsString();
    task.icon = json["Icon"].AsString();
    return task;
}

// The whole "name,count" text serves as the store id, also in the saved purchase counts. "candy,5"
// and "candy,10" are thus two entries, each with its own limit, and changing the count in the
// configuration starts a new purchase count.
ChristmasPartyActivity::ChristmasStore ParseStore(const Json& json) {
    ChristmasPartyActivity::ChristmasStore store;
    store.storeID = json["Item"].AsString();
    if (const std::optional<GiftReward> item = ParseReward(store.storeID))
        store.packitem = *item;
    if (json.Has("Score_Count"))
        store.needCount = ReadInteger(json["Score_Count"]);
    if (json.Has("Limit"))
        store.limit = ReadInteger(json["Limit"]);
    return store;
}

} // namespace

// The order matters: ParseEvent needs the event id found by ChooseEvent, and Refresh compares the
// loaded end date with the chosen one, so it must come last of the four.
void ChristmasPartyActivity::InitSystem() {
    ChooseEvent(RemoteConfigSystem::GetRemoteConfig_String("holidayparty_config"));
    ParseEvent(RemoteConfigSystem::GetRemoteConfig_String("event_holidayparty"));
    LoadData();
    Refresh();
    // The flag is set on the first pass, so calling this again reloads the event without a second
    // listener, which would count each action twice.
    if (!std::exchange(addListener, true))
        GameActionHandler::OnAction.Add(
            this, [this](GameActionTypeID action, Ref<DrawnObject> target) { RegistAction(action, target); });
}

// Finds the first entry whose window is open and whose version requirement is met, and keeps its
// id and dates. If there is none, the fields are left as they were.
void ChristmasPartyActivity::ChooseEvent(const std::string& configText) {
    if (configText.empty())
        return;
    const Json config = Json::Parse(configText);
    if (!config.Has("events"))
        return;
    if (!config["events"].IsArray())
        throw Error("holidayparty_config: \"events\" is not an array");
    // Server time decides the window, not the device clock.
    const DateTimeOffset now = TimeSystem::ServerDateTimeOffsetNow();
    for (const Json& entry : config["events"].Items()) {
        if (!entry.IsObject())
            throw Error("holidayparty_config: an event is not an object");
        DateTimeOffset start;
        DateTimeOffset end;
        int cycle = 0;
        if (entry["dates"].IsArray() && entry["dates"].Size() > 0) {
            const Json& dates = entry["dates"][0];
            start = ReadConfigDate(dates["startDate"]);
            end = ReadConfigDate(dates["endDate"]);
            cycle =
                dates["cycle"].IsInteger() ? dates["cycle"].AsInt() : Parse::Int(dates["cycle"].AsString()).value_or(0);
        }
        // An entry without dates also lands here, as its start and end are still equal. This ends
        // the whole search, so later entries are not looked at.
        if (cycle < 0 || start >= end)
            break;
        // A window that has ended can only move on with a positive cycle; without one the entry is passed over.
        if (now >= end && cycle > 0) {
            // The window moves by whole periods until its end lies after now. With days 5 to 10, a
            // cycle of 7 and now at day 27, 17 / 7 gives 2, plus 1 makes 3 periods, so the window
            // becomes days 26 to 31. The added 1 also covers now falling exactly on the end, which
            // must move one period on.
            const int64_t period = static_cast<int64_t>(cycle) * TimeSpan::TicksPerDay;
            const int64_t behind = (now - end).Ticks() / period + 1;
            start = start + TimeSpan(behind * period);
            end = end + TimeSpan(behind * period);
        }
        if (start < now && now < end) {
            if (entry.Has("open_version"))
                open_version = entry["open_version"].AsString();
            if (VersionAllows(open_version) && entry.Has("event_id")) {
                event_id = entry["event_id"].AsString();
                // These are the moved dates, so each repeat of a cycling event has a new end, and
                // Refresh starts it afresh.
                startDate = start;
                endDate = end;
            }
        }
        if (!event_id.empty())
            break;
    }
}

// Reads the goals and the store of the chosen event. An error is logged and ends the reading, but
// what was read before it stays in use: if the third random goal has no id, two random goals
// remain and neither the definite goals nor the store are filled.
void ChristmasPartyActivity::ParseEvent(const std::string& eventText) {
    if (eventText.empty() || event_id.empty())
        return;
    const std::optional<Json> all = Json::TryParse(eventText);
    if (!all || !all->Has(event_id))
        return;
    const Json& entry = (*all)[event_id];
    try {
        if (entry.Has("OutputProbability")) {
            const Json& chance = entry["OutputProbability"];
            if (chance.IsNumber())
                outputProbability = chance.AsFloat();
            else if (const std::optional<float> parsed = Parse::Float(chance.AsString()))
                outputProbability = *parsed;
        }
        // The current count is passed as the fallback for a missing value.
        randomTaskCount = entry["goals_random_count"].AsInt(randomTaskCount);
        tasksDict.Clear();
        randomTasksList.clear();
        definiteTasksList.clear();
        storeDict.Clear();
        // Each goal goes both into the dictionary, for lookup by id, and into its own list, from
        // which RefreshTask builds the day's tasks.
        const auto readGoals = [this, &entry](const char* member, std::vector<ChristmasTask>& list) {
            for (const Json& goal : entry[member].Items()) {
                const ChristmasTask task = ParseTask(goal);
                if (task.goalID.empty())
                    throw Error("A goal without an id");
                tasksDict.Add(task.goalID, task);
                list.push_back(task);
            }
        };
        readGoals("goals_random", randomTasksList);
        readGoals("goals_definite", definiteTasksList);
        for (const Json& item : entry["exchange_store"].Items()) {
            ChristmasStore store = ParseStore(item);
            if (store.storeID.empty())
                throw Error("A store entry without an item");
            // Taken before the entry is added, so the indexes run 0, 1, 2 in configuration order.
            store.defaultSortIndex = storeDict.Count();
            storeDict.Add(store.storeID, store);
        }
    } catch (const std::exception& error) {
        Log::Warning(std::string("[ChristmasParty] event_holidayparty stops here: ") + error.what());
    }
}

void ChristmasPartyActivity::LoadData() {
    data_startDate = ReadStoredDate(Key_StartDate);
    data_endDate = ReadStoredDate(Key_EndDate);
    data_refreshDate = ReadStoredDate(Key_RefreshDate);
    // _Score is the balance to spend. _Score_Voriv counts the points dropped by matches and
    // _Score_Store those from claimed tasks, and neither falls on a purchase: 30 dropped, 50
    // claimed and 20 spent leave a balance of 60.
    _Score = CampKeys::GetInt(Key_Score, 0, kPartyOldStore);
    _Score_Voriv = CampKeys::GetInt(Key_ScoreVoriv, 0, kPartyOldStore);
    _Score_Store = CampKeys::GetInt(Key_ScoreStore, 0, kPartyOldStore);
    data_currentTaskDict = ReadMap<int>(Key_CurrentTask);
    data_claimTaskDict = ReadMap<bool>(Key_ClaimTask);
    data_storeExchangeDict = ReadMap<int>(Key_StoreExchange);
}

// Writes the full state each time, so callers need not track which field changed, and then
// requests a save.
void ChristmasPartyActivity::SaveData() const {
    CampKeys::SetString(Key_StartDate, StoredDate(data_startDate));
    CampKeys::SetString(Key_EndDate, StoredDate(data_endDate));
    CampKeys::SetString(Key_RefreshDate, StoredDate(data_refreshDate));
    CampKeys::SetInt(Key_Score, _Score);
    CampKeys::SetInt(Key_ScoreVoriv, _Score_Voriv);
    CampKeys::SetInt(Key_ScoreStore, _Score_Store);
    CampKeys::SetString(Key_CurrentTask, Json(data_currentTaskDict).Dump());
    CampKeys::SetString(Key_ClaimTask, Json(data_claimTaskDict).Dump());
    CampKeys::SetString(Key_StoreExchange, Json(data_storeExchangeDict).Dump());
    SaveSet::Request();
}

// Opens or closes the event and brings the saved progress up to date. Without a chosen event or
// any goals it closes and leaves the saved data untouched.
void ChristmasPartyActivity::Refresh() {
    if (event_id.empty() || tasksDict.IsEmpty()) {
        openState = OpenState::Closed;
        return;
    }
    openState = OpenState::Opening;
    const DateTimeOffset now = TimeSystem::ServerDateTimeOffsetNow();
    // The end date identifies a run of the event. A different one means a new run, which resets
    // the points, the store purchases and the tasks.
    if (data_endDate == DateTimeOffset::MinValue() || data_endDate != endDate) {
        data_startDate = startDate;
        data_refreshDate = now;
        _Score = 0;
        _Score_Voriv = 0;
        _Score_Store = 0;
        data_endDate = endDate;
        data_storeExchangeDict.Clear();
        RefreshTask();
        SaveData();
    }
    // A new calendar day in the device's local time draws new tasks, but keeps the points and the
    // purchase counts. After a reset above, the refresh date is already now, so the tasks are not
    // drawn twice.
    if (data_refreshDate.LocalDateTime().Date() != now.LocalDateTime().Date()) {
        data_refreshDate = now;
        RefreshTask();
        SaveData();
    }
}

// Returns true only for the call that closes the event, so a caller can react to the end once.
// Claims and purchases call it first, because the open state does not change by itself when the
// time runs out.
bool ChristmasPartyActivity::CloseAtEnd() {
    if (openState != OpenState::Opening || TimeSystem::ServerDateTimeOffsetNow() < data_endDate)
        return false;
    openState = OpenState::Closed;
    return true;
}

// Starts the day's tasks at zero progress and drops the old claims. It does not save; Refresh does
// that afterwards.
void ChristmasPartyActivity::RefreshTask() {
    data_currentTaskDict.Clear();
    data_claimTaskDict.Clear();
    for (const ChristmasTask& task : definiteTasksList)
        data_currentTaskDict.Set(task.goalID, 0);
    // Drawing from a copy keeps the full list for the next day. Each drawn goal is removed, so
    // none is picked twice, and a count above the pool's size simply takes them all.
    std::vector<ChristmasTask> pool = randomTasksList;
    for (int drawn = 0; drawn < randomTaskCount && !pool.empty(); ++drawn) {
        const int index = Globals::RandomInt(0, static_cast<int>(pool.size()) - 1);
        data_currentTaskDict.Set(pool[index].goalID, 0);
        pool.erase(pool.begin() + index);
    }
}

// A category below Test or an empty prefab name means that filter is off. A filter that is on
// fails when there is no object or definition to check.
bool ChristmasPartyActivity::PassesFilters(const ChristmasTask& task, const Ref<DrawnObject>& drawnObject) const {
    if (static_cast<int>(task.targetCategory) >= static_cast<int>(CategoryID::Test) &&
        !(drawnObject && drawnObject->Definition && drawnObject->Definition->HasCategory(task.targetCategory)))
        return false;
    if (!task.targetPrefab.empty() &&
        !(drawnObject && drawnObject->Definition && drawnObject->Definition->PrefabName == task.targetPrefab))
        return false;
    return true;
}

// Adds to the current tasks with this action type and tells whether any changed; saving is left to
// the caller. A null pointer skips the filters altogether, whereas a pointer to an empty reference
// still applies them, so filtered tasks then do not count.
bool ChristmasPartyActivity::AddProgress(GameActionTypeID actionType, int amount, const Ref<DrawnObject>* drawnObject) {
    bool changed = false;
    for (const std::string& goalID : data_currentTaskDict.Keys()) {
        const ChristmasTask* task = tasksDict.Find(goalID);
        if (!task || task->objectiveType != actionType)
            continue;
        if (drawnObject && !PassesFilters(*task, *drawnObject))
            continue;
        // Progress is not capped at the task's count, so readers compare with "at least" and not
        // with "equal".
        data_currentTaskDict[goalID] += amount;
        // A spend's counts note it, so that its refund takes it back.
        Currencies::NoteCounted(kPartySpentKey + goalID, amount);
        changed = true;
    }
    return changed;
}

// Counts actions on objects, and only in the listed play states. The overload without an object
// has no such test and skips the task filters.
void ChristmasPartyActivity::RegistAction(GameActionTypeID actionType, Ref<DrawnObject> drawnObject) {
    if (PlayState::GameState != GameStateID::InLevel || !(PlayState::InLevelOrHome() || PlayState::InAnEventArea()) ||
        !IsOpen())
        return;
    // The configured probability sets how often a match drops a point. The point is saved before
    // the particle flies, so it does not depend on the animation.
    if (actionType == GameActionTypeID::Match && Globals::RandomFloat() < outputProbability) {
        ++_Score;
        ++_Score_Voriv;
        SaveData();
        if (drawnObject)
            FlyScoreParticle(drawnObject);
    }
    // The address is passed even when the reference is empty, which keeps the filters in force.
    if (AddProgress(actionType, 1, &drawnObject))
        SaveData();
}

void ChristmasPartyActivity::RegistAction(GameActionTypeID actionType) {
    if (IsOpen() && AddProgress(actionType, 1, nullptr))
        SaveData();
}

// Spending adds the amount spent, not 1, so such a task's count is a sum of currency.
void ChristmasPartyActivity::RegistSpendAction(GameActionTypeID actionType, int expendValue) {
    if (IsOpen() && AddProgress(actionType, expendValue, nullptr))
        SaveData();
}

// Undoes progress noted by AddProgress when a charge is refunded. Keys with another prefix, goals
// no longer current and goals already claimed are left alone.
void ChristmasPartyActivity::TakeBackSpent(const std::string& key, int added) {
    if (!IsOpen() || !key.starts_with(kPartySpentKey))
        return;
    const std::string goalID = key.substr(std::string_view(kPartySpentKey).size());
    if (!data_currentTaskDict.Contains(goalID) || IsClaimed(goalID))
        return;
    // The floor of zero covers a goal that restarted since the charge: with 20 now and 50 to take
    // back it ends at 0, while 120 would become 70.
    data_currentTaskDict[goalID] = std::max(0, data_currentTaskDict[goalID] - added);
    SaveData();
}

std::string ChristmasPartyActivity::ScoreItemName() const {
    if (event_id == ChineseNewYearId)
        return "NewYear_Score";
    if (event_id == FamilyDayId)
        return "FamilyDays_Score";
    return "Xmas_Score";
}

// Purely visual: the point is already counted, so a missing or hidden button just means no
// animation.
void ChristmasPartyActivity::FlyScoreParticle(const Ref<DrawnObject>& drawnObject) const {
    const Ref<SceneObject> button = HudButton ? HudButton() : nullptr;
    if (!button || !button->IsActiveInHierarchy())
        return;
    const Ref<SceneObject> particle = Globals::CreateParticlesOverUI(ScoreItemName(), button->GetComponent<Widget>());
    if (!particle)
        return;
    particle->SetLocalScale(Vec3::One() * kParticleScale);
    // The object's place is taken to the screen and then into the UI camera's world, so that both
    // ends of the path share one space.
    const Vec2 p1 = GuiManager::UICamera()
                        ->ScreenToWorldPoint(GuiManager::GetScreenPositionOfWorld(drawnObject->RootPosition()))
                        .XY();
    const Vec2 p3 = button->Position().XY();
    // The control point lies halfway across but 90% of the way up, which bends the path: from (0,
    // 0) to (4, 10) it is (2, 9).
    const Vec2 p2 = p1 + Vec2((p3.x - p1.x) * 0.5f, (p3.y - p1.y) * 0.9f);
    const float seconds = kParticleSecondsPerUnit * Vec2::Distance(p1, p3);
    particle->SetPosition(p1);
    // The callbacks run after this method has returned, so they hold copies, and they check the
    // particle because it may be destroyed before the flight ends.
    Tweens::Value(particle, 0, 1, seconds, [particle, p1, p2, p3](float t) {
        if (particle)
            particle->SetPosition(UIGlobal::Bezier(p1, p2, p3, t));
    }).OnComplete([particle] {
        if (particle)
            Destroy(particle);
    });
}

// True as soon as one current task is finished but unclaimed. Saved goals that the configuration
// no longer has are passed over.
bool ChristmasPartyActivity::CanShowTip() const {
    if (!IsOpen())
        return false;
    for (const auto& [goalID, progress] : data_currentTaskDict) {
        const ChristmasTask* task = tasksDict.Find(goalID);
        if (task && !IsClaimed(goalID) && progress >= task->count)
            return true;
    }
    return false;
}

// Returns true if the goal is claimed after the call. A repeated claim also gives true, but adds
// no points again.
bool ChristmasPartyActivity::TryClaimReward(const std::string& goalID) {
    CloseAtEnd();
    if (!IsOpen())
        return false;
    if (IsClaimed(goalID))
        return true;
    const ChristmasTask* task = tasksDict.Find(goalID);
    if (!task || !data_currentTaskDict.Contains(goalID) || data_currentTaskDict.Get(goalID) < task->count)
        return false;
    // The mark is set together with the points and before the save, so a second call stops at the
    // check above. Only the reward's number is used here, not its name.
    data_claimTaskDict.Set(goalID, true);
    _Score += task->reward.num;
    _Score_Store += task->reward.num;
    SaveData();
    // The claim's mark and its points are saved before the player can act again.
    SaveSet::Request(0);
    // The value sent is the running total of claimed points, not this task's reward.
    const AnalyticsParams value{{"value", ToText(_Score_Store)}};
    AnalyticsUtils::TrackEvent("Xmas_Event_GoalsScores", value);
    if (task->objectiveType == GameActionTypeID::CurrencySpend && task->count == 2000)
        AnalyticsUtils::TrackEvent("Xmas_Event_Gems2000", value);
    if (task->objectiveType == GameActionTypeID::CurrencySpend && task->count == 400)
        AnalyticsUtils::TrackEvent("Xmas_Event_Gems400", value);
    return true;
}

// Exchanges points for a store item; refuses when the event is closed, the item unknown, its limit
// reached or the balance too low. A balance equal to the price is enough.
bool ChristmasPartyActivity::BuyStoreItem(const std::string& storeID) {
    const ChristmasStore* store = storeDict.Find(storeID);
    CloseAtEnd();
    if (!IsOpen() || !store)
        return false;
    // An item never bought has no entry yet, and its count starts at 1 with the first purchase.
    if (data_storeExchangeDict.Contains(storeID) && data_storeExchangeDict.Get(storeID) >= store->limit)
        return false;
    if (_Score < store->needCount)
        return false;
    const GiftReward item = store->packitem;
    int bought = 0;
    // The price, the purchase count and the reward belong to one exchange, so they are kept in one
    // group; moving one out could let it be saved without the others.
    SaveSet::Together([&] {
        _Score -= store->needCount;
        bought = ++data_storeExchangeDict[storeID];
        SaveData();
        RewardPackSystem::Instance()->GiveReward(RewardPackItem(item.name, item.num, "Level_Home", "ChristmasParty"));
        SaveSet::Request(0);
    });
    AnalyticsUtils::TrackEvent("Xmas_Event_TypeNum", {{"label", storeID}, {"value", ToText(bought)}});
    return true;
}

// Reports the points dropped by matches in this run, without those from claimed tasks.
void ChristmasPartyActivity::AnalyticsVoriv() const {
    if (IsOpen())
        AnalyticsUtils::TrackEvent("Xmas_Event_VorivScores", {{"value", ToText(_Score_Voriv)}});
}
