/*
 * Connects server replies and pushed messages to the versus and score events that handle them.
 * Register goes through tables that pair a function name with a parser; each handler turns the
 * JSON text into a Json value and calls the parser on the event's current instance. The two versus
 * events share one table, because their parsers are members of a common base, while the score
 * events need a pair of pointers per row. A pushed match or rank message is turned down, by
 * returning false, while its event isn't in progress. Registration starts from a static
 * initialiser, which hands Register to the dispatcher.
 */
#include "game/events/versus/VersusRoutes.h"

#include "game/backend/CloudFunctionDispatcher.h"
#include "game/backend/Snap_Message.h"
#include "game/core/play/PlayState.h"
#include "game/events/versus/ActivitySystem_Competition.h"
#include "game/events/versus/ActivitySystem_FindTreasure.h"
#include "game/events/versus/ActivitySystem_FindTreasureNew.h"
#include "game/events/versus/ActivitySystem_PKLevel.h"
#include "game/sdk/bridge/ZentaSdk.h"

namespace {

using VersusParser = void (MatchedEventSystem::*)(const Json&);

// hidesBar is set for replies whose requests can put up the progress bar, among them match_info,
// skip_match and claim_rewards; a reply without it leaves the bar alone.
struct VersusRoute {
    const char* function;
    VersusParser parser;
    bool hidesBar;
};

// The replies of both versus families, by the function's name without its prefix.
constexpr VersusRoute kVersusRoutes[] = {
    {"init", &MatchedEventSystem::ParseInit, false},
    {"active_match", &MatchedEventSystem::ParseActiveMatch, false},
    {"start_match", &MatchedEventSystem::ParseStartSearch, false},
    {"match_info", &MatchedEventSystem::ParseMatchInfo, true},
    {"update", &MatchedEventSystem::ParseUpdateTask, true},
    {"skip_match", &MatchedEventSystem::ParseSkipMatch, true},
    {"claim_rewards", &MatchedEventSystem::ParseClaimRewards, true},
    {"get_ranks", &MatchedEventSystem::ParseRankingList, false},
    {"claim_rank_rewards", &MatchedEventSystem::ParseClaimedLeaderBoardReward, false},
};

template <class Event>
void RouteVersusFamily(const std::string& prefix) {
    for (const VersusRoute& route : kVersusRoutes) {
        // The handler runs after the loop has ended, so it keeps copies of the row's values. With
        // the prefix "pk-" the first row becomes "pk-init".
        const VersusParser parser = route.parser;
        const bool hidesBar = route.hidesBar;
        CloudFunctionDispatcher::Route(
            prefix + route.function,
            [parser, hidesBar](const std::string& json) {
                if (hidesBar)
                    ZentaSdk::Instance()->HideProgressBar();
                MatchedEventSystem& event = *Event::Instance();
                (event.*parser)(Json::Parse(json));
            },
            true);
    }
    // A profile update's reply is accepted and dropped.
    CloudFunctionDispatcher::Route(prefix + "update_profile", [](const std::string&) {});
}

// A pushed match or place reaches an event only while its matches run; otherwise it waits.
template <class Event>
void RouteVersusMessages(const char* matchKey, const char* rankKey) {
    // Asked anew for each message, not once at registration, so the answer follows the event's
    // state.
    const auto running = [] {
        const MatchedEventSystem& event = *Event::Instance();
        return event.OpenActivityNow() && event.activityState == ActivityState::InProgress;
    };
    Snap_Message::RouteWhen(matchKey, [running](const std::string& text) {
        if (!running())
            return false;
        Event::Instance()->GetSnapMessage_Match(text);
        return true;
    });
    Snap_Message::RouteWhen(rankKey, [running](const std::string& text) {
        if (!running())
            return false;
        Event::Instance()->GetSnapMessage_Rank(text);
        return true;
    });
}

template <class Event>
using PointParser = void (Event::*)(const Json&);

// The two score events have their own parser types, so each row holds one pointer for each of
// them.
struct PointRoute {
    const char* function;
    PointParser<ActivitySystem_FindTreasure> live;
    PointParser<ActivitySystem_FindTreasureNew> weekly;
};

// The "point-" replies go to the live score event, then to the weekly one; each takes only replies of its own key (a
// reply without one, like a failed call's, reaches both). A failed call arrives as a reply that says so.
constexpr PointRoute kPointRoutes[] = {
    {"point-init", &ActivitySystem_FindTreasure::ParsePoint_Init, &ActivitySystem_FindTreasureNew::ParsePoint_Init},
    {"point-update", &ActivitySystem_FindTreasure::ParsePoint_Update,
     &ActivitySystem_FindTreasureNew::ParsePoint_Update},
    {"point-update_profile", &ActivitySystem_FindTreasure::ParsePoint_UpdateProfile,
     &ActivitySystem_FindTreasureNew::ParsePoint_UpdateProfile},
    {"point-get_ranks", &ActivitySystem_FindTreasure::ParsePoint_GetRanks,
     &ActivitySystem_FindTreasureNew::ParsePoint_GetRanks},
    {"point-claim_rewards", &ActivitySystem_FindTreasure::ParsePoint_ClaimRewards,
     &ActivitySystem_FindTreasureNew::ParsePoint_ClaimRewards},
};

void RoutePointFamily() {
    for (const PointRoute& route : kPointRoutes) {
        const auto live = route.live;
        const auto weekly = route.weekly;
        CloudFunctionDispatcher::Route(
            route.function,
            [live, weekly](const std::string& json) {
                const Json reply = Json::Parse(json);
                const auto liveEvent = ActivitySystem_FindTreasure::Instance();
                // Only the live event's key is checked here; the weekly event's parser is called
                // with each reply, whatever key it carries.
                if (!reply.Has("key") || reply["key"].ToString() == liveEvent->eventRankKey())
                    (*liveEvent.*live)(reply);
                (*ActivitySystem_FindTreasureNew::Instance().*weekly)(reply);
            },
            true);
    }
    // A reset is delivered whatever the event's state, unlike the rank message below.
    Snap_Message::Route("resetData_point", [](const std::string& text) {
        ActivitySystem_FindTreasure::Instance()->ResetFindTreasureBySnapMessage(text);
    });
    Snap_Message::RouteWhen("point_rank", [](const std::string& text) {
        const auto event = ActivitySystem_FindTreasure::Instance();
        if (!event->OpenPointsActivity() || event->activityState != ActivityState::InProgress)
            return false;
        event->ParsePointSnapMessage_RankUpdate(text);
        return true;
    });
}

} // namespace

// The prefixes keep the two versus events apart: "pk-init" reaches the competition and
// "level-init" the level event.
void VersusRoutes::Register() {
    RoutePointFamily();
    RouteVersusFamily<ActivitySystem_Competition>("pk-");
    RouteVersusFamily<ActivitySystem_PKLevel>("level-");
    RouteVersusMessages<ActivitySystem_Competition>("match", "pk_rank");
    RouteVersusMessages<ActivitySystem_PKLevel>("level_match", "level_rank");
}

namespace {

// The comma expression runs AddRoutes for its effect and yields true to initialise the constant,
// which nothing here reads. Register itself is passed as a pointer, not called.
[[maybe_unused]] const bool kVersusRouted = (CloudFunctionDispatcher::AddRoutes(&VersusRoutes::Register), true);

} // namespace
