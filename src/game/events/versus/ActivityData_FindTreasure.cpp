/*
 * Turns a score event's detail document into a record of its task ladder, two reward tracks and
 * vault, and does the arithmetic on a run's points. Parse sorts the tasks by threshold, and the
 * progress functions rely on that order: run points give a place on the ladder and an amount of
 * progress points, and progress points give the place, the fill and the claims on the reward
 * track. Some fields read a bad value as 0 or as absent, while others throw, which abandons the
 * record as a whole. Reward names are stored raw, and the run's word is put in each time a name is
 * read.
 */
#include "game/events/versus/ActivityData_FindTreasure.h"

#include "game/ui/helpers/UIGlobal.h"

namespace {

// Both underscores belong to the placeholder, so Substitute has to put them back around the word.
constexpr char kPlaceholder[] = "_tumlin1_";
// SliderProgress gives each row a tenth of the bar, so this count and its 0.1f have to change
// together.
constexpr int kTrackRows = 10;
// Counting stops after this many tasks however long the ladder is: twelve reached tasks count as
// ten.
constexpr int kTasksCounted = 10;

// Missing and null both read as an empty text, so callers test for empty to keep a field's
// default.
std::string Text_(const Json& object, const char* key) {
    return object.Has(key) && !object[key].IsNull() ? object[key].ToString() : std::string();
}

// Numbers that the designers type: a bad one reads as 0.
int Lenient(const Json& object, const char* key) {
    if (!object.Has(key))
        return 0;
    if (object[key].IsNumber())
        return object[key].AsInt();
    return Parse::Int(Text::Trim(object[key].ToString())).value_or(0);
}

// For numbers where a silent 0 would change the meaning: an itemLevel of 0 stands for any level,
// so a mistyped one has to stop the parse.
int Strict(const std::string& text, const char* what) {
    if (const auto value = Parse::Int(Text::Trim(text)))
        return *value;
    throw std::runtime_error(Concat("not a number: ", what, " ", text));
}

// Absent or null is false, but a value that is present has to read as true or false in any letter
// case; a "1" throws.
bool StrictFlag(const Json& object, const char* key) {
    if (!object.Has(key) || object[key].IsNull())
        return false;
    if (object[key].IsBool())
        return object[key].AsBool();
    const std::string text = Text::ToLower(Text::Trim(object[key].ToString()));
    if (text == "true")
        return true;
    if (text == "false")
        return false;
    throw std::runtime_error(Concat("not a flag: ", key, " ", text));
}

template <class E>
E Member(const std::string& text, const char* what) {
    // An unknown name stops the parse instead of becoming None, so a document with a new mission
    // or category needs the enum extended first.
    if (const auto value = EnumParse<E>(text))
        return *value;
    throw std::runtime_error(Concat("unknown ", what, ": ", text));
}

// A JSON list given as a list or as the text of one.
std::optional<Json> ListOf(const Json& object, const char* key) {
    if (!object.Has(key) || object[key].IsNull())
        return std::nullopt;
    if (object[key].IsArray())
        return object[key];
    // The list may be packed as text inside the document. Blank text, or text that holds something
    // other than a list, gives the same result as a missing key.
    const std::string text = object[key].ToString();
    if (Text::Trim(text).empty())
        return std::nullopt;
    Json parsed = Json::Parse(text);
    if (!parsed.IsArray())
        return std::nullopt;
    return parsed;
}

// A bad part becomes 0 and keeps its place, so the counts after it don't shift: "1,x,3" gives 1,
// 0, 3.
std::vector<int> Counts(const std::string& text) {
    std::vector<int> counts;
    for (const std::string& part : Text::Split(text, ','))
        counts.push_back(Parse::Int(Text::Trim(part)).value_or(0));
    return counts;
}

} // namespace

std::string ActivityData_FindTreasure::Substitute(const std::string& name, const RewardWord& word) {
    // Names without the placeholder return before the word is asked for. With the word "red",
    // "egg_tumlin1_2" becomes "egg_red_2"; with no word function the two underscores stand side by
    // side.
    if (name.find(kPlaceholder) == std::string::npos)
        return name;
    return Text::Replace(name, kPlaceholder, "_" + (word ? word() : std::string()) + "_");
}

// The word is fetched at each call, so a changed word shows in the names without parsing the
// document again.
std::string FindTreasureReward::freePrefabName() const {
    return ActivityData_FindTreasure::Substitute(freePrefabNameStored, word);
}

std::string FindTreasureReward::goldPassPrefabName() const {
    return ActivityData_FindTreasure::Substitute(goldPassPrefabNameStored, word);
}

std::string ScoreEventPack::item1() const {
    return ActivityData_FindTreasure::Substitute(item1Stored, word);
}

std::string ScoreEventPack::item2() const {
    return ActivityData_FindTreasure::Substitute(item2Stored, word);
}

// Missions without a term give an empty text, which ApplyCurrentTask then stores as the tip.
std::string ActivityData_FindTreasure::GetMissionTip(GameActionTypeID actionType) {
    switch (actionType) {
    case GameActionTypeID::Match: return "Goals/Title/Event_Match";
    case GameActionTypeID::Match5Plus: return "Goals/Title/Event_Match5Plus";
    case GameActionTypeID::Activate: return "Goals/Title/Event_Activate";
    case GameActionTypeID::HarvestFrom: return "Goals/Title/Event_Harvest";
    default: return "";
    }
}

// Covers the same four missions as GetMissionTip; a new mission needs a case in both, or it stays
// without a name here.
std::string ActivityData_FindTreasure::GetMissionPrefabName(GameActionTypeID actionType) {
    switch (actionType) {
    case GameActionTypeID::Match: return "Event_Match_Icon";
    case GameActionTypeID::Match5Plus: return "Event_Match5Plus_Icon";
    case GameActionTypeID::Activate: return "Event_Activate_Icon";
    case GameActionTypeID::HarvestFrom: return "Event_Harvest_Icon";
    default: return "";
    }
}

void ScoreEventVault::ParseVault(const Json& document, const RewardWord& word) {
    EventPackName = Text_(document, "event_pack_id");
    const auto packs = ListOf(document, "event_pack");
    if (!packs)
        return;
    // Has to come before the loop, which fills a fixed array of four slots without a bounds check.
    if (packs->Size() > 4)
        throw std::runtime_error("more than four packs");
    std::array<ScoreEventPack, 4> list;
    int i = 0;
    for (const Json& row : packs->Items()) {
        ScoreEventPack& pack = list[i++];
        pack.score = Lenient(row, "score");
        pack.item1Stored = Text_(row, "item_1");
        pack.item2Stored = Text_(row, "item_2");
        pack.count1 = Counts(Text_(row, "item_1_num"));
        pack.count2 = Counts(Text_(row, "item_2_num"));
        pack.probability1 = Parse::Float(Text_(row, "item_1_Probability")).value_or(0);
        pack.probability2 = Parse::Float(Text_(row, "item_2_Probability")).value_or(0);
        pack.word = word;
    }
    packCount = i;
    // The packs are stored only after every row is read. Without a list EventPacks stays unset,
    // which differs from a list with no rows.
    EventPacks = list;
}

// Builds a fresh record, so a throw halfway leaves the caller's earlier record untouched.
Shared<ActivityData_FindTreasure> ActivityData_FindTreasure::Parse(const std::string& json, const RewardWord& word) {
    const Json document = Json::Parse(json);
    auto record = MakeShared<ActivityData_FindTreasure>();
    record->ID = Text_(document, "id");
    record->NameKey = Text_(document, "name");
    record->EventIconName = Text_(document, "icon_name");
    record->TipLocKey = Text_(document, "tip");
    record->SevenDayTaskType = StrictFlag(document, "sevenDayTaskType");
    // Unlike the strict flags this never throws: any text other than exactly "true", or none,
    // leaves the event inactive.
    record->Active = Text_(document, "active") == "true";
    if (const std::string mission = Text_(document, "mission"); !mission.empty())
        record->MissionType = Member<GameActionTypeID>(mission, "mission");
    if (const std::string target = Text_(document, "target"); !target.empty())
        record->TargetType = Member<CategoryID>(target, "target");

    // Without a task list Tasks stays unset and CurrentTask finds nothing.
    if (const auto tasks = ListOf(document, "tasks")) {
        std::vector<FindTreasureTask> list;
        for (const Json& row : tasks->Items()) {
            FindTreasureTask task;
            task.needCount = Lenient(row, "points");
            task.progressScore = Lenient(row, "progressPoint");
            if (const std::string mission = Text_(row, "mission"); !mission.empty())
                task.mission = Member<GameActionTypeID>(mission, "mission");
            if (const std::string target = Text_(row, "target"); !target.empty())
                task.target = Member<CategoryID>(target, "target");
            if (const std::string level = Text_(row, "itemLevel"); !level.empty())
                task.itemLevel = Strict(level, "itemLevel");
            task.includeUpLevel = StrictFlag(row, "includeUpLevel");
            task.isFinal = StrictFlag(row, "isFinal");
            const std::string chain = Text_(row, "chain");
            // A comma list gives one key per part, so "a,b" matches either chain, and a repeated
            // key is kept once.
            if (chain.find(',') != std::string::npos) {
                for (const std::string& key : Text::Split(chain, ','))
                    task.chain.insert(key);
            } else if (!chain.empty()) {
                task.chain.insert(chain);
            }
            task.tip = Text_(row, "tip");
            task.icon = Text_(row, "icon");
            list.push_back(std::move(task));
        }
        // CurrentTask, ProgressPoints and CompletedTasks stop at the first task not reached, and
        // spans are differences between neighbours, so thresholds have to rise. Equal thresholds
        // keep the document's order.
        std::stable_sort(list.begin(), list.end(),
                         [](const auto& a, const auto& b) { return a.needCount < b.needCount; });
        record->Tasks = std::move(list);
    }

    if (const auto rewards = ListOf(document, "rewards")) {
        std::vector<FindTreasureReward> normal, newbie;
        // Each document row gives one tier to both tracks, with the same threshold but its own
        // items and amounts.
        for (const Json& row : rewards->Items()) {
            const int point = Lenient(row, "point");
            normal.push_back({point, UIGlobal::TryGetSeasonItemNowPrefab(Text_(row, "free_item")),
                              Lenient(row, "free_num"), UIGlobal::TryGetSeasonItemNowPrefab(Text_(row, "item")),
                              Lenient(row, "num"), word});
            newbie.push_back({point, UIGlobal::TryGetSeasonItemNowPrefab(Text_(row, "free_item_newbie")),
                              Lenient(row, "free_num_newbie"),
                              UIGlobal::TryGetSeasonItemNowPrefab(Text_(row, "item_newbie")),
                              Lenient(row, "num_newbie"), word});
        }
        std::stable_sort(normal.begin(), normal.end(),
                         [](const auto& a, const auto& b) { return a.needCount < b.needCount; });
        record->Rewards = std::move(normal);
        record->Rewards_Newbie = std::move(newbie);
    }

    record->ParseVault(document, word);
    return record;
}

// With thresholds 10 and 30, 10 points already give the second task. At 45 points the result is
// null, unless the second is final. A final task ends the search wherever it stands, so tasks
// sorted after it are never current. The pointer leads into Tasks and is valid only while that
// list is unchanged.
const FindTreasureTask* ActivityData_FindTreasure::CurrentTask(int points) const {
    if (!Tasks)
        return nullptr;
    for (const FindTreasureTask& task : *Tasks)
        if (task.needCount > points || task.isFinal)
            return &task;
    return nullptr;
}

void ActivityData_FindTreasure::ApplyCurrentTask(int points) {
    const FindTreasureTask* task = CurrentTask(points);
    // With no current task the fields keep what the document or an earlier task put there.
    if (!task)
        return;
    MissionType = task->mission;
    TargetType = task->target;
    itemLevel = task->itemLevel;
    includeUpLevel = task->includeUpLevel;
    chain = task->chain;
    EventIconName = task->icon;
    // The tip comes from the mission, not from the task's own tip text.
    TipLocKey = GetMissionTip(task->mission);
}

namespace FindTreasureProgress {

// Thresholds 10, 30 and a final 50 with scores 1, 2 and 3 at 95 points: the first two give 3. The
// final span is 20 and (95 - 30) / 20 is 3 whole spans, which give 9, so the sum is 12.
int ProgressPoints(const std::vector<FindTreasureTask>& tasks, int points) {
    int sum = 0;
    int previous = 0;
    bool first = true;
    for (const FindTreasureTask& task : tasks) {
        if (points < task.needCount)
            break;
        const int span = task.needCount - previous;
        // A final task needs one before it with a lower threshold; otherwise it counts once, as any other.
        if (task.isFinal && !first && span > 0)
            sum += task.progressScore * ((points - previous) / span);
        else
            sum += task.progressScore;
        // Moved on only after the span is used, so that each span runs from the threshold before.
        previous = task.needCount;
        first = false;
    }
    return sum;
}

// Any track length other than ten gives 0, which also switches off the cap in AddPoints.
int CompletedTasks(const std::vector<FindTreasureTask>& tasks, int rewardRows, int points) {
    if (rewardRows != kTrackRows)
        return 0;
    int done = 0;
    for (int i = 0; i < std::min(Lists::Count(tasks), kTasksCounted); ++i) {
        if (tasks[i].needCount > points)
            break;
        ++done;
    }
    return done;
}

// The first task spans from 0. With thresholds 10 and 30, index 1 gives 20; an index outside the
// ladder gives 0.
int TaskSpan(const std::vector<FindTreasureTask>& tasks, int index) {
    if (index < 0 || index >= Lists::Count(tasks))
        return 0;
    return index == 0 ? tasks[0].needCount : tasks[index].needCount - tasks[index - 1].needCount;
}

namespace {

// The row of rising thresholds that `points` stands in, how far into it and the row's span. Past the last threshold
// the place is one past the last row, measured from that row's start; `laps` counts it instead as the part of one
// more lap of the last row.
template <class Row>
Place PlaceAmong(const std::vector<Row>& rows, int points, bool laps) {
    // Stays all zero for an empty list or for negative points.
    Place place;
    int previous = 0;
    for (int i = 0; i < Lists::Count(rows); ++i) {
        const int need = rows[i].needCount;
        const int span = need - previous;
        // A threshold belongs to the next row: with 10 and 30, 10 points are row 1 with 0 of 20
        // done. A row with no width is passed over.
        if (previous <= points && points < need)
            place = {i, points - previous, span};
        // At 45 points with thresholds 10 and 30 the level is 2 of span 20, with 35 finished, or
        // 15 when laps count. The span test keeps the remainder from dividing by zero.
        if (i == Lists::Count(rows) - 1 && points >= need)
            place = {Lists::Count(rows), laps && span > 0 ? (points - previous) % span : points - previous, span};
        previous = need;
    }
    return place;
}

} // namespace

// The track has no laps, so past the last tier the finished part can exceed the target.
Place OnTrack(const std::vector<FindTreasureReward>& rewards, int progressPoints) {
    return PlaceAmong(rewards, progressPoints, false);
}

Place OnLadder(const std::vector<FindTreasureTask>& tasks, int points) {
    // The empty test has to come first, as back() on an empty vector is undefined.
    return PlaceAmong(tasks, points, !tasks.empty() && tasks.back().isFinal);
}

int ObjectValue(int level, GameActionTypeID mission) {
    static constexpr int kActivate[] = {1, 1, 1, 2, 2, 2, 3, 3};
    static constexpr int kOther[] = {1, 2, 2, 3, 4, 5, 6, 7};
    // Levels below 2 use the first column and levels above 9 the last. Level 5 is column 3, worth
    // 2 for Activate and 3 for other missions; level 12 is worth 3 and 7.
    const int row = std::clamp(level, 2, 9) - 2;
    return mission == GameActionTypeID::Activate ? kActivate[row] : kOther[row];
}

// With thresholds 10 and 30 on a ten-row track, 8 points plus 5 give 10, not 13: the rest is
// dropped. Even a value that would pass both thresholds stops at 10, so one action completes at
// most one counted task. Past the counted tasks the full value is added.
int AddPoints(const std::vector<FindTreasureTask>& tasks, int rewardRows, int points, int value) {
    const int before = CompletedTasks(tasks, rewardRows, points);
    const int after = points + value;
    if (CompletedTasks(tasks, rewardRows, after) != before && before < Lists::Count(tasks))
        return tasks[before].needCount;
    return after;
}

float SliderProgress(const std::vector<FindTreasureReward>& rewards, int progressPoints) {
    if (Lists::Count(rewards) != kTrackRows)
        return 0;
    // With tiers at 10, 20 and so on, 15 points fill one whole tenth and half of the next, 0.15.
    float fill = 0;
    int previous = 0;
    for (const FindTreasureReward& row : rewards) {
        if (row.needCount <= progressPoints)
            fill += 0.1f;
        else if (previous < progressPoints)
            fill += 0.1f * std::clamp(static_cast<float>(progressPoints - previous) /
                                          static_cast<float>(row.needCount - previous),
                                      0.0f, 1.0f);
        previous = row.needCount;
    }
    return fill;
}

bool CanClaim(const std::vector<FindTreasureReward>* rewards, const std::vector<bool>& claims, int index,
              int progressPoints) {
    // The null and range tests stand before the lookups they protect. A claim list shorter than
    // the track refuses the tiers it has no flag for.
    return rewards && index >= 0 && index < Lists::Count(claims) && index < Lists::Count(*rewards) && !claims[index] &&
           progressPoints >= (*rewards)[index].needCount;
}

} // namespace FindTreasureProgress
