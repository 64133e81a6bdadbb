/*
 * Holds the state behind the achievement reports, which differs in how long it lives. The item
 * lists come from the table and are filled by ReadRemoteconfig, the counters and finished wonders
 * are saved as one text, and the times of the last passes stay in memory, so throttling starts
 * afresh with each run. Info must run before the update methods have any effect.
 */
#pragma once

#include "game/core/patterns/Singleton.h"
#include "game/goals/actions/GameActionTypeID.h"

class DrawnObject;

// Reports the player's milestones to the platform's achievements and leaderboard. Most reports are throttled.
class GoogleAchievementManager : public SingletonClass<GoogleAchievementManager> {
public:
    // How many Tumlins the player owns, as the creatures answer from the start of the program; none unanswered.
    static inline std::function<int()> OwnedTumlins;

    struct GoogleAchievementItem {
        // For wonders this is the identity that is saved, so it has to stay the same between
        // tables and differ from one wonder to the next.
        int sort = 0;
        std::string achievementID;
        // A threshold, or for a wonder its object name.
        std::string keyword;
    };

    // Load and Save name each field by hand, so a new one must be added to both or it is lost on
    // restart.
    struct GoogleAchievementData {
        std::vector<int> completedList;
        int vorivCount = 0;
        int visitFriendCount = 0;
        int eventIslandCompleteCount = 0;
    };

    static constexpr const char* SaveID = "googleachievement_data";
    // This key and the three below each hold one number, the gate that ReportThresholds compares
    // new values with.
    static constexpr const char* SaveID_TumlinNum = "googleachievement_tumlinnum";
    static constexpr const char* SaveID_TumlinPower = "googleachievement_tumlinpower";
    static constexpr const char* SaveID_Point = "googleachievement_point";
    static constexpr const char* SaveID_Star = "googleachievement_star";

    void Info();
    void Load();
    void Save();
    void ReadRemoteconfig();

    void UpdateGoogleAchievement_Monster(int current);
    // Counts the items read from the table, not the achievements reached; it is 0 before the table
    // is read.
    int MonsterAchievementCount() const { return static_cast<int>(GoogleAchieveMonsters.size()); }
    void UpdateGoogleAchievement_Point(int newPoint);
    void UpdateGoogleAchievement_Star(int newStar);
    void UpdateGoogleAchievement_Power(int now);
    void UpdateGoogleAchievement_Level(int index);
    void UpdateGoogleAchievement_Wonder(const std::string& prefabName);
    void UpdateGoogleAchievement_Voriv();
    void UpdateGoogleAchievement_VisitFriend();
    void UpdateGoogleAchievement_EventIslandComplete();
    void UpdateGoogleRank(int num);
    void ForceUpdateAchievement();

    bool isInfoSuccess = false;
    GoogleAchievementData googleAchievementData;

private:
    using Items = std::vector<GoogleAchievementItem>;

    bool CanReportAtHome(const Items& items) const;
    // Outside a full pass, only a threshold that is met exactly is reported.
    void ReportThresholds(const Items& items, const std::string& gateKey, int value, bool fullPass = true);
    // The counter must be a field of googleAchievementData, because Save writes nothing else. Each
    // counter needs its own lastPass, or one kind of event would use up another's pass.
    void ReportCounted(const Items& items, int& counter, DateTimeOffset& lastPass);
    void OnGameAction(GameActionTypeID action, Ref<DrawnObject> target);

    Items GoogleAchievePoints;
    Items GoogleAchieveStars;
    Items GoogleAchieveMonsters;
    Items googleAchievementItemsWonderList;
    Items googleAchievementItemsPowerList;
    Items googleAchievementItemsLevelList;
    Items googleAchievementItemsVorivList;
    Items googleAchievementItemsVisitList;
    Items googleAchievementItemsEventIslandList;
    // One time for each throttled kind of report; the Tumlin count has none and relies on its gate
    // alone.
    DateTimeOffset lastUpload_Point;
    DateTimeOffset lastUpload_Star;
    DateTimeOffset lastUpload_Power;
    DateTimeOffset lastUpload_Voriv;
    DateTimeOffset lastUpload_VisitFriend;
    DateTimeOffset lastUpload_EventIslandComplete;
};
