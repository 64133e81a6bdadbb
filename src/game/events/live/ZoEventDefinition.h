#pragma once

// TODO(live-events): not built yet.

NAMED_ENUM(ZoEventState, Countdown = 0, Live = 1, Finished = 2)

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
    float GetEventProgress(int) const { return 0; }
    int GetShopUnlockThreshold() const { return 0; }
    int GetOfferNotificationThreshold() const { return 0; }
    int GetGachaUnlockThreshold() const { return 0; }

    DateTime eventStart;
    DateTime eventEnd;
    int64_t StartDateTimestamp = 0;
    std::vector<std::string> rewardTiers;
};
