#pragma once

#include "game/core/patterns/Singleton.h"
#include "game/core/time/TimeStamp.h"
#include "game/goals/actions/GameActionTypeID.h"
#include "game/goals/daily/DailyGoals.h"
#include "game/persistence/records/SaveRecord.h"

class DrawnObject;
class ZoBinaryReader;
class ZoBinaryWriter;

// Keeps the day's goals and the five-step reward circle, counts actions towards them and pays them out.
class DailyGoalsManager : public Singleton<DailyGoalsManager>, public IMMKVByteStream {
public:
    // Raised as the day's tasks change what the HUD's button of them shows.
    static inline Event<> OnButtonChanged;
    // The card pack that is paid for one whose season is hidden, as the album answers from the start of the program;
    // none when the pack is paid as it is.
    static inline std::function<std::optional<std::string>(const std::string& pack)> SwappedCardPack;

    static constexpr const char* MMKV_STREAM_KEYNAME = "mk_dailytask";

    static bool IsOpen();
    static bool IsSpendActionTypeID(GameActionTypeID actionType);

    void Init();
    void Reload() { InitTodayGoals(); }

    // What a count added to the goals, each under the goal's key, which may be less than the amount where a goal stops
    // at its target: a spend's receipt keeps it, so that its refund takes exactly that back.
    using Counted = std::vector<std::pair<std::string, int>>;

    void RegistAction(GameActionTypeID actionType, Ref<DrawnObject> target);
    // Counts one of an action that names no object (a level won, a purchase of the shop), and answers what it added.
    Counted RegistActionSatisfyOnce(GameActionTypeID actionType);
    void RegistAction_CompleteFarmPanel(GameActionTypeID actionType, const std::string& rewardPrefabName);
    // Counts a charge toward the goals of its action, and answers what each goal took in.
    Counted RegistSpendAction(GameActionTypeID actionType, int expendValue);
    // A spend given back: what it added to a goal (under a key answered above) comes off again, unless the goal's
    // reward is taken.
    void TakeBackSpent(const std::string& key, int added);

    bool FinishDailyGoals(const std::string& goalId, Vec3 touchPosition);
    void FinishCompleteDaily(Vec3 position);
    // The caller charges the gems.
    void PayGemsAgainCompleteDaily(int index, Vec3 position);

    // Claimable goals first, then open ones, then claimed ones.
    std::vector<Shared<DailyGoals>> GetTodayGoals() const;
    const std::vector<DailyGoalPermanentReward>& GetPermanentCircle() const { return PermanentCircle; }
    int Count() const { return static_cast<int>(TodayGoals.size()); }
    TimeStamp GetDailyRefreshTime() const;
    bool IsStampChange() const;

    // Stores the given stream text, or the current state without one.
    void Save(const std::optional<std::string>& streamStr = std::nullopt);
    void Load();
    void WriteStream(ZoBinaryWriter& writer) override;
    void ReadStream(ZoBinaryReader& reader) override;

    std::vector<DailyGoalPermanentReward> PermanentCircle;
    std::vector<Shared<DailyGoals>> TodayGoals;
    std::optional<TimeStamp> GoalStamp;
    int CurentPermanentIndex = 0;

private:
    void InitTodayGoals();
    void StartNewDay();
    Counted AddProgress(GameActionTypeID actionType, int amount, const std::function<bool(DailyGoals&)>& accepts);
};
