#pragma once

#include "game/backend/documents/ServerMessage.h"
#include "game/core/data/FogGroupID.h"
#include "game/events/live/LiveEventRO.h"

// One window of a scheduled event, as date-time texts.
struct EventOpenTime {
    std::string notice; // Empty means the start, for a one-off window.
    std::string start;
    std::string end;
    int cycle = 0; // Days; below 1 the window does not repeat.

    DateTime NoticeTime() const;
    DateTime OpenStartTime() const;
    DateTime OpenEndTime() const;
};

// One scheduled live event of "event_config".
struct EventOpenInfo {
    // Reads one entry; a missing member keeps its default.
    static EventOpenInfo Parse(const Json& entry);

    // A window shows at the server time `now`. A repeating window that matches is moved to its current cycle.
    bool InShowingTime(DateTime now);
    // The version gate passes or the entry is active.
    bool IsActive() const;
    bool InOpenTime(DateTime now) const;

    std::string event_id;
    bool active = false;
    std::vector<EventOpenTime> dates;
    std::string open_version;
    std::string open_ios;
};

// A score event of the schedule.
struct ScoreEventOpenDate {
    int cycleDays = 0;
    DateTime noticeDate;
    DateTime startDate;
    DateTime endDate;
};

struct ScoreEventOpenInfo {
    std::string eventID;
    std::string openVersion;
    std::vector<ScoreEventOpenDate> dates;
};

// The schedule of events as one game has read it: the event under way, the score event, and the records and
// configurations read of each.
struct LiveEventScheduleState {
    std::optional<EventOpenInfo> CurrentActiveEvent;
    OrderedMap<std::string, OrderedMap<std::string, Json>> EventInfoMap;
    OrderedMap<std::string, std::string> LeagueEventInfoMap;
    std::vector<ScoreEventOpenInfo> scoreEventOpenInfoList;
    std::optional<ScoreEventOpenInfo> CurrentScoreEvent;
    ScoreEventOpenDate CurrentScoreEventOpenDate;
    OrderedMap<std::string, std::string> MatchEventMap;
};

// The backend's configuration documents ("configs"): reads the live-event schedule, picks the current event, reads
// its detail document and hands it to the live-event manager; routes the other documents of the collection to the
// score, league and timed merge events; registers the newbie events; swaps the creatures of "mini" events.
class Event_Active : public CloudDocument<Event_Active> {
public:
    // The state of the game being played, as a new game's start finds it.
    static inline LiveEventScheduleState s_game;
    static void StartNewGame() { s_game = {}; }

    using Record = OrderedMap<std::string, Json>;

    static constexpr const char* CollectionName = "configs";
    static constexpr const char* Event_Config_Name = "event_config";
    static constexpr const char* league_Event_Config_Name = "event_salon_config";
    static constexpr const char* Event_Newbie = "event_newbie";
    static constexpr const char* Event_Newbie2 = "event_newbie2";
    static constexpr const char* SaveID_LastMiniEventName = "LastMiniEventName";
    static constexpr const char* SaveID_MiniReplaceTimes = "MiniReplaceTimes";
    static inline bool OPEN_EVENT_ACTIVE = true;

    std::string GetMessageName() const override { return CollectionName; }
    // Asks for the schedule.
    void Request();
    // "document id|JSON" of any document of the collection.
    void ParseCloudData(const std::string& text) override;

    // The value under `key` in the current event's detail record.
    static std::optional<Json> GetEventKey(const std::string& key);
    int GetCurrentEventKeyCloudGems(FogGroupID fogGroupId) const;
    std::optional<EventOpenInfo> GetEventOpenInfo(const std::string& eventId) const;
    void RequestTreause(bool useEventConfig, const std::string& oldVersionEventName);
    // Reads one document of the collection; its reply comes back through ParseCloudData.
    void ReadDocument(const std::string& documentId) { Read(documentId); }
    void RequestTreauseCombo(const std::vector<std::string>& ids);
    void AddFreshmanEventOpen(DateTimeOffset notice, DateTimeOffset start, DateTimeOffset end);
    void RequestFreshmanEvent(const std::string& eventId);
    void RequestLeagueEventOpenDate();
    void RequestLeagueEventConfig(const std::string& configId);
    void ResetMiniTumlinReplaceData();
    std::string TryCheckOpenEvent(DateTime time);

    // Mini-event reward swap.
    void ReadMiniTumlinForm();
    bool IsCanReplaceMiniTumlinReward();
    // Moves the swap on for a new mini event; false when the swap is off.
    bool TryRefrehMiniTumlinReward(const std::string& eventId);
    void ApplyMiniSwap(Json& row) const;

    static inline std::optional<EventOpenInfo>& CurrentActiveEvent = s_game.CurrentActiveEvent;
    static inline OrderedMap<std::string, Record>& EventInfoMap = s_game.EventInfoMap;
    static inline OrderedMap<std::string, std::string>& LeagueEventInfoMap = s_game.LeagueEventInfoMap;
    // Raised with the document of the club events' dates, and with that of a club event's configuration, as each is
    // read: the club reads them.
    static inline Event<const std::string&> OnLeagueEventDates;
    static inline Event<const std::string&> OnLeagueEventConfig;
    static inline std::vector<ScoreEventOpenInfo>& scoreEventOpenInfoList = s_game.scoreEventOpenInfoList;
    static inline std::optional<ScoreEventOpenInfo>& CurrentScoreEvent = s_game.CurrentScoreEvent;
    static inline ScoreEventOpenDate& CurrentScoreEventOpenDate = s_game.CurrentScoreEventOpenDate;
    static inline OrderedMap<std::string, std::string>& MatchEventMap = s_game.MatchEventMap;

    std::vector<EventOpenInfo> eventOpenList;
    DateTime reqServerTime;
    std::vector<std::string> MiniTumlinForm;
    bool isReadErrorInFun_ReadMiniTumlinForm = false;
    std::string lastMiniEventName;
    int miniReplaceTimes = 0;

protected:
    Json GetLocalData() override { return {}; }

private:
    void Read(const std::string& documentId);
    void EvaluateSchedule(const Json& schedule);
    void OnDetailDocument(const std::string& id, const std::string& json);
    void NormaliseWindows();
    bool m_miniIndexLoaded = false;
};
