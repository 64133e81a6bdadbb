#pragma once

#include "game/persistence/records/SaveRecord.h"
#include "game/persistence/sync/ZoSyncObject.h"

class ByteArchive;
class SaveData_EventCheats;
class SaveData_EventPoints;
class SyncArchive;

// Keys 10, 16 and 17 hold other fields than their names say; the stored numbers are what counts.
SYNC_KEYS(Event, EventId, EventProgress, HasUserStartedEvent, TimeOfLastFreeGacha, TimeOfEventEnd, HasTeaserBeenShown,
          HasEventStartedBeenShown, EventName, RewardIds, RewardProgressThresholds, HasUserSeenEventOverPopup,
          HasUserSeenDoubleOffer, EventAtlasName, EventIconName, hasBuyEventPack, m_rewardCounts, hasGiveGoalReward,
          hasBuyBubblePack, freeCardWatchADCount, RewardAgainAdTimes, HasRankRewards, EventType, LeaderBoardId);
SYNC_KEYS(EventChallange, LeaderboardKey, HasPlayerEnteredEvent, TimeOfEventEnd, HasPlayerReceivedFinalReward, RawJson,
          CumulativeScore);

// The player's progress in one live event that has a level of its own.
// Its points climb the event's tiers and its board: they change only through the live event's rules, by the door
// `SaveData_EventPoints` (its pickups' grant, a new run's start), and are read through `EventProgress`. The saves read
// them with the rest of the record; the tests set them through `SaveData_EventCheats`. A record is never assigned
// whole, which would set its points past those ways in, and is read afresh (`Import`, `Read`) only by the saves, with
// the player data that holds it: its forms are private bases, so that no other code reads one, nor reaches them as a
// base's. Its id and type are given when it is made and never changed after: a record renamed or retyped would take
// another event's place with its points.
class SaveData_Event : private SyncForm, private BinaryForm {
    friend class SaveData_EventCheats;
    friend class SaveData_EventPoints;
    friend class SaveData_PlayerData;

public:
    // The id of the record's event, its level name: read as text, given only as the record is made or read by the
    // saves. It is not assigned, swapped, moved or copied into, so that it stays the event whose points the record
    // holds.
    class Id {
    public:
        Id& operator=(const Id&) = delete;

        // A copy, so that no reference to the text inside is cast to a writable one.
        std::string Text() const { return m_text; }
        operator std::string() const { return m_text; }
        bool empty() const { return m_text.empty(); }
        friend bool operator==(const Id& id, const std::string& text) { return id.m_text == text; }
        friend std::string operator+(const std::string& text, const Id& id) { return text + id.m_text; }

    private:
        friend class SaveData_Event;
        explicit Id(std::string text = {}) : m_text(std::move(text)) {}
        Id(const Id&) = default;

        std::string m_text;
    };

    // The type of the record's event, by which its rules find the record: read as the optional text it is saved as,
    // given only as the record is made or read by the saves, and fixed as the id is, so that no record changed in type
    // moves its points to another event.
    class Type {
    public:
        Type& operator=(const Type&) = delete;

        // Copies, as the id's are.
        std::optional<std::string> Text() const { return m_text; }
        operator std::optional<std::string>() const { return m_text; }
        explicit operator bool() const { return m_text.has_value(); }
        std::string operator*() const { return *m_text; }
        std::string value_or(const std::string& other) const { return m_text.value_or(other); }
        friend bool operator==(const Type& type, const std::string& text) { return type.m_text == text; }

    private:
        friend class SaveData_Event;
        explicit Type(std::optional<std::string> text = {}) : m_text(std::move(text)) {}
        Type(const Type&) = default;

        std::optional<std::string> m_text;
    };

    SaveData_Event() = default;
    // A new record of the event, with no points.
    explicit SaveData_Event(std::string eventId, std::optional<std::string> eventType = std::nullopt)
        : m_eventId(std::move(eventId)), m_eventType(std::move(eventType)) {}
    SaveData_Event& operator=(const SaveData_Event&) = delete;

    // Its sync and binary forms, written as the saves and the cloud write them.
    using BinaryForm::Write;
    using ISyncObject::ExportJson;
    using SyncForm::Export;
    using SyncForm::ExportTo;

    bool IsEventOver() const;
    // The day after the end.
    bool IsEventRewardTime() const;
    // The type and the end's UTC date; empty when either is unknown.
    std::string GetPeriodsNumberKey() const;

    // Shared by all events, and kept in the key/value store.
    static int EventStartedBeenShownCount();
    static void SetEventStartedBeenShownCount(int count);
    static DateTimeOffset EventStartedBeenShownTime();
    static void SetEventStartedBeenShownTime(DateTimeOffset time);

    int EventProgress() const { return m_eventProgress; }

    Id m_eventId;
    bool m_hasUserStartedEvent = false;
    int64_t m_timeOfLastFreeGacha = 0;
    int64_t m_timeOfEventEnd = 0; // Seconds since 1970 UTC.
    bool m_hasTeaserBeenShown = false;
    bool m_hasEventStartedBeenShown = false;
    bool m_CurHasEventStartedBeenShown = false; // Never stored.
    std::string m_eventName;
    std::vector<std::string> m_rewardIds;
    std::vector<int> m_rewardCounts;
    std::vector<int> m_rewardProgressThresholds;
    bool m_hasUserSeenEventUpSellPopup = false;
    bool m_hasUserSeenDoubleOffer = false;
    std::optional<std::string> m_eventAtlasName;
    std::optional<std::string> m_eventIconName;
    bool hasBuyEventPack = false;
    bool hasBuyBubblePack = false;
    bool hasGiveGoalReward = false;
    int freeCardWatchADCount = 0;
    std::vector<int> m_rewardAgainAdTimes;
    bool m_hasRankRewards = false;
    Type m_eventType;
    std::string m_leaderBoardId;
    bool hasPayPremiumPassPack = false;

private:
    // Copied only by its own, so that no record is built anew in place of another with that one's id and points.
    SaveData_Event(const SaveData_Event&) = default;

    int m_eventProgress = 0;

    void VisitSync(SyncArchive& sync) override;
    void VisitBinary(ByteArchive& bytes) override;
    void VisitFields(ByteArchive& bytes);
};

// A retired leaderboard challenge. Old player records still hold some, which are read and dropped.
class SaveData_Event_Challenge : public SyncForm, public BinaryForm {
public:
    bool IsEventOver() const;

    std::string m_leaderboardKey;
    bool m_hasPlayerEnteredEvent = false;
    int64_t m_timeOfEventEnd = 0;
    bool m_hasPlayerReceivedFinalReward = false;
    std::string m_rawJson;
    int m_cumulativeScore = -1;

private:
    void VisitSync(SyncArchive& sync) override;
    void VisitBinary(ByteArchive& bytes) override;
};
