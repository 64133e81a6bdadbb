/*
 * Adds a "level" field to the player record, the member record and the join request by running the
 * base's read or write first and then handling that one field, and builds the fixed join requests
 * of the two sample activities.
 */
#include "game/sdk/social/LeaderboardSamples.h"

#include "game/sdk/social/RecordFields.h"

namespace Oxa::Leaderboard::Sample {

void LeaderboardCustomPlayerData::ReadJson(const Json& json) {
    LeaderboardPlayerDataBase::ReadJson(json);
    RecordFields::ReadInt(json, "level", Level);
}

Json LeaderboardCustomPlayerData::ToJson() const {
    return LeaderboardPlayerDataBase::ToJson().Set("level", Level);
}

void LeaderboardCustomMemberData::ReadJson(const Json& json) {
    LeaderboardMemberDataBase::ReadJson(json);
    RecordFields::ReadInt(json, "level", Level);
}

Json LeaderboardCustomMemberData::ToJson() const {
    return LeaderboardMemberDataBase::ToJson().Set("level", Level);
}

// The group size comes before the score here but last in the base constructor, so the arguments
// are reordered on the way. Both are ints, so a swap would compile unnoticed.
CloudFuncParams_CustomInit::CloudFuncParams_CustomInit(std::string eventType, std::string eventID, int membersCount,
                                                       int score, std::string playerName,
                                                       std::optional<std::string> playerAvatar, int userLayer,
                                                       int level)
    : CloudFuncParams_Init(std::move(eventType), std::move(eventID), score, std::move(playerName),
                           std::move(playerAvatar), userLayer, membersCount),
      Level(level) {}

Json CloudFuncParams_CustomInit::ToJson() const {
    return CloudFuncParams_Init::ToJson().Set("level", Level);
}

Shared<CloudFuncParams_Init> SampleActivity_WeekendActivity::JoinParameters() const {
    // The five-argument constructor leaves the user layer and the members count at 0, and both are
    // still sent.
    return MakeShared<CloudFuncParams_Init>(kEventType, kEventId, 50, "player1", "avatar1");
}

Shared<CloudFuncParams_Init> SampleActivity_WeekendActivityWithCustomData::JoinParameters() const {
    return MakeShared<CloudFuncParams_CustomInit>(kEventType, kEventId, 50, 0, "player1", "avatar1", 0, 100);
}

} // namespace Oxa::Leaderboard::Sample
