#pragma once

#include "game/economy/rewards/RewardPackItem.h"

// One window of the mini-game's event, as the window document gives it.
struct VorivTwoActivityOpen {
    DateTimeOffset notice;
    DateTimeOffset start;
    DateTimeOffset end;
    // Days between occurrences; below 1 means no repeat.
    int cycle = 0;

    bool IsValid() const { return start < end && notice <= start; }
};

// One event of the window document: its own document, its two text assets and its windows.
struct VorivTwoActivityConfig {
    std::string event_config;
    std::string goal_config;
    std::string map_config;
    std::vector<VorivTwoActivityOpen> dateList;
};

// The window document "mergetwo2" of the collection "configs".
struct VorivTwoActivityConfigs {
    static constexpr const char* kDocument = "mergetwo2";

    std::vector<VorivTwoActivityConfig> events;

    // Nothing for a text that is not a JSON object, or whose members have the wrong shape.
    static std::optional<VorivTwoActivityConfigs> TryParse(std::string_view text);
};

NAMED_ENUM(ConfigStatus, None = 0, Ok = 1, Fail = 2)

// One level of the event pass: two free rewards and two gold ones.
struct EventConfig1Reward {
    std::string normalItem1Name;
    int normalItem1Num = 0;
    std::string normalItem1Target;
    std::string normalItem2Name;
    int normalItem2Num = 0;
    std::string normalItem2Target;
    std::string goldItemName;
    int goldItemNum = 0;
    std::string goldItemTarget;
    std::string goldItem2Name;
    int goldItem2Num = 0;
    std::string goldItem2Target;
};

// The event pass of one event.
struct BPConfig {
    // The purchase of the gold track is known by this prefix.
    static constexpr const char* kPassId = "voriv2event";

    std::string id;
    std::string name;
    std::string icon_prefix;
    int pay_id = 0;
    std::vector<EventConfig1Reward> rewardPackItems;
};

// One rotating pack of the event.
struct PackConfig {
    // Seconds on offer.
    int time = 0;
    int pay_id = 0;
    std::vector<RewardPackItem> rewardPackItems;
};

// The event's own document: its pass and its two packs.
class ActivityEventConfig1 {
public:
    void ParseConfig(const std::string& json);
    bool IsSuccess() const { return Status == ConfigStatus::Ok; }

    Shared<BPConfig> bpConfig;
    std::string pack1_ID;
    Shared<PackConfig> packConfig1;
    std::string pack2_ID;
    Shared<PackConfig> packConfig2;
    ConfigStatus Status = ConfigStatus::None;
};
