#pragma once

#include "game/goals/actions/GameActionTypeID.h"
#include "game/world/definitions/CategoryID.h"

// One step of the score event's task ladder. Thresholds are cumulative points.
struct FindTreasureTask {
    int needCount = 0;
    GameActionTypeID mission = GameActionTypeID::None;
    CategoryID target = CategoryID::NONE;
    int itemLevel = 0; // 0 for any level
    bool includeUpLevel = false;
    std::set<std::string> chain; // empty for any chain
    int progressScore = 0;
    bool isFinal = false; // repeats after its threshold
    std::string tip;
    std::string icon;
};

// The run's reward word, which stands in reward names for the placeholder "_tumlin1_".
using RewardWord = std::function<std::string()>;

// One tier of the reward track: a free row and a gold row, reached at a number of progress points.
struct FindTreasureReward {
    int needCount = 0;
    std::string freePrefabNameStored;
    int freeNum = 0;
    std::string goldPassPrefabNameStored;
    int goldPassNum = 0;
    RewardWord word;

    std::string freePrefabName() const;
    std::string goldPassPrefabName() const;
};

// A pack of the vault: the points it adds and its two possible rewards.
struct ScoreEventPack {
    int score = 0;
    std::string item1Stored;
    std::vector<int> count1;
    float probability1 = 0;
    std::string item2Stored;
    std::vector<int> count2;
    float probability2 = 0;
    RewardWord word;

    std::string item1() const;
    std::string item2() const;
};

// The vault of a score event: four packs sold for gems, the first free every three hours.
struct ScoreEventVault {
    static constexpr int card1CountDownSecond = 10800;
    static constexpr std::array<int, 4> eventPackCost = {8, 60, 290, 690};

    std::string EventPackName;
    std::optional<std::array<ScoreEventPack, 4>> EventPacks;
    int packCount = 0; // packs the document gave; the others are empty

    // Reads "event_pack_id" and "event_pack". Throws for more than four packs.
    void ParseVault(const Json& document, const RewardWord& word);
};

// The configuration of one score event, from its detail document.
class ActivityData_FindTreasure : public ScoreEventVault {
public:
    // Reads a detail document. Throws for a malformed one: an unknown mission or category, a bad flag or number,
    // more than four packs.
    static Shared<ActivityData_FindTreasure> Parse(const std::string& json, const RewardWord& word);
    // Replaces every placeholder of a reward name with "_", the word and "_".
    static std::string Substitute(const std::string& name, const RewardWord& word);
    // The tip term and icon of a mission.
    static std::string GetMissionTip(GameActionTypeID actionType);
    static std::string GetMissionPrefabName(GameActionTypeID actionType);

    // The current task at those points: the first one above them, or a final one already reached; none when every
    // task is reached and none repeats.
    const FindTreasureTask* CurrentTask(int points) const;
    // Copies the current task into the record's task fields.
    void ApplyCurrentTask(int points);

    std::string ID, NameKey, EventIconName;
    bool SevenDayTaskType = false;
    bool Active = false;
    GameActionTypeID MissionType = GameActionTypeID::None;
    CategoryID TargetType = CategoryID::NONE;
    int itemLevel = 0;
    bool includeUpLevel = false;
    std::set<std::string> chain;
    std::string TipLocKey;
    std::optional<std::vector<FindTreasureTask>> Tasks;
    std::optional<std::vector<FindTreasureReward>> Rewards, Rewards_Newbie;
};

// The score event's arithmetic on a run's points: completed tasks, progress points, and the places on the task
// ladder and on the reward track.
namespace FindTreasureProgress {

struct Place {
    int level = 0;
    int finished = 0;
    int target = 0;
};

// Progress points of the completed tasks; a final task counts again for each further span of its width.
int ProgressPoints(const std::vector<FindTreasureTask>& tasks, int points);
// Completed tasks among the first ten; 0 unless the track has exactly ten rows.
int CompletedTasks(const std::vector<FindTreasureTask>& tasks, int rewardRows, int points);
// The points that task `index` spans.
int TaskSpan(const std::vector<FindTreasureTask>& tasks, int index);
// The place on the reward track at those progress points.
Place OnTrack(const std::vector<FindTreasureReward>& rewards, int progressPoints);
// The place on the task ladder at those points.
Place OnLadder(const std::vector<FindTreasureTask>& tasks, int points);
// The points an object action is worth, by its level and the mission.
int ObjectValue(int level, GameActionTypeID mission);
// Points after adding `value`: an action never carries the points past the threshold of the task it completes.
int AddPoints(const std::vector<FindTreasureTask>& tasks, int rewardRows, int points, int value);
// The fill of a track of exactly ten rows, each a tenth, the row being worked on in proportion; 0 for another count.
float SliderProgress(const std::vector<FindTreasureReward>& rewards, int progressPoints);
// Whether tier `index` may be claimed: the row exists, it is reached and its flag is not yet set.
bool CanClaim(const std::vector<FindTreasureReward>* rewards, const std::vector<bool>& claims, int index,
              int progressPoints);

} // namespace FindTreasureProgress
