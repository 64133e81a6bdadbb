#pragma once

// TODO(live-events): not built yet.

NAMED_ENUM(ZoEventState, Countdown = 0, Live = 1, Finished = 2)

// Where a count of event currency stands on the track.
struct ZoEventProgress {
    int level = 0;
    int pointsInCurrentTier = 0;
    int progressInCurrentTier = 0;
    std::string rewardId;
    float relativeProgressInCurrentTier() const {
        return pointsInCurrentTier > 0 ? static_cast<float>(progressInCurrentTier) / pointsInCurrentTier : 0;
    }
};

// One tier of the event bar.
struct ZoEventRewardTier {
    int level = 0;
    int scoreThreshold = 0;
    std::string rewardId;
    int rewardCount = 0;
    int pointsInTier = 0;
    int againOriginGems = 0;
};

// The event's record as the schedule gave it.
struct ZoLiveEventRO {
    struct Tier {
        std::string RewardObjectID;
        int RewardCount = 0;
    };
    struct Rewards {
        std::vector<Tier> Tiers;
    };
    std::string ID;
    Rewards RewardData;
};

// One scheduled live event.
class ZoEventDefinition {
public:
    static std::string FormatTimeSpan(TimeSpan) { return {}; }

    std::string GetID() const { return {}; }
    std::string EventName() const { return {}; }
    std::string GetEventName() const { return {}; }
    std::string GetLevelId() const { return {}; }
    std::string GetLevelType() const { return {}; }
    std::string GetEventMainIcon() const { return {}; }
    std::string GetEventBackdropSpriteName() const { return {}; }
    std::string GetEventResourceId() const { return {}; }
    ZoEventState GetEventState() const { return ZoEventState::Finished; }
    TimeSpan GetTimeUntilEventEnds() const { return {}; }
    ZoEventProgress GetEventProgress(int) const { return {}; }
    std::string GetIconPrefix() const { return {}; }
    int GetDragonPowerThreshold() const { return 0; }
    int GetShopUnlockThreshold() const { return 0; }
    int GetOfferNotificationThreshold() const { return 0; }
    int GetGachaUnlockThreshold() const { return 0; }

    DateTime eventStart;
    DateTime eventEnd;
    int64_t StartDateTimestamp = 0;
    std::vector<ZoEventRewardTier> rewardTiers;
    ZoLiveEventRO liveEventRO;
};
