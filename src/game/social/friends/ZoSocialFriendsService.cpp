#include "game/social/friends/ZoSocialFriendsService.h"

#include "game/app/Consts.h"
#include "game/app/Game.h"
#include "game/backend/CloudFunctionDispatcher.h"
#include "game/backend/ServerUtils.h"
#include "game/backend/documents/LevelDocuments.h"
#include "game/core/logging/LogUtils.h"
#include "game/events/seasonal/ChristmasPartyActivity.h"
#include "game/goals/daily/DailyGoalsManager.h"
#include "game/level/Level.h"
#include "game/persistence/records/level/SaveData_Board.h"
#include "game/persistence/records/level/SaveData_FogMap.h"
#include "game/persistence/records/level/SaveData_Level.h"
#include "game/persistence/records/objects/SaveData_OwnedMonsters.h"
#include "game/persistence/stores/MMUtils.h"
#include "game/persistence/stores/ZoJson.h"
#include "game/sdk/bridge/ZentaSdk.h"
#include "game/social/friends/FriendsSystem.h"
#include "game/social/friends/ZoCamp.h"
#include "game/social/friends/ZoUserModel.h"

namespace {

constexpr const char* kVisitFunction = "social-visit_camp";

std::string TextOf(const Json& value) {
    return value.IsString() ? value.AsString() : (value.IsNull() ? "" : value.Dump());
}

// "first_session" is uploaded as Unix seconds, but older summaries hold a date text.
std::optional<TimeStamp> FirstSession(const Json& summary) {
    const std::string text = summary["first_session"].ToString();
    if (text.empty() || text == "null")
        return TimeStamp();
    if (const std::optional<uint64_t> seconds = Parse::UInt64(text))
        return TimeStamp(*seconds);
    const DateTime date = ServerUtils::ToServerUTCTime(text);
    return TimeStamp(static_cast<int64_t>((date - DateTime::UnixEpoch()).TotalSeconds()));
}

} // namespace

void ZoSocialFriendsService::RegisterRoutes() {
    static bool registered = false;
    if (std::exchange(registered, true))
        return;
    CloudFunctionDispatcher::Route(
        kVisitFunction,
        [](const std::string& json) {
            ZentaSdk::Instance()->HideProgressBar();
            OnResponseVisitCamp(json);
        },
        true);
}

void ZoSocialFriendsService::SendVisitCampRequest(const std::string& userId) {
    if (userId.empty())
        return;
    RegisterRoutes();
    // A visit counts when it is asked for, whatever the reply.
    Log::Guard("counting a visit", [] {
        DailyGoalsManager::Instance()->RegistActionSatisfyOnce(GameActionTypeID::VisitOthers);
        ChristmasPartyActivity::Instance()->RegistAction(GameActionTypeID::VisitOthers);
    });
    ZentaSdk::Instance()->CloudFunction(kVisitFunction, Json::Object({{"friend_uid", userId}}).Dump());
    ZentaSdk::Instance()->ShowProgressBar();
}

void ZoSocialFriendsService::OnResponseVisitCamp(const std::string& reply) {
    try {
        const Json envelope = reply.empty() ? Json() : Json::Parse(reply);
        if (!envelope.IsObject() || envelope["result"].AsString() != "ok" || !envelope.Has("data"))
            return;
        const Json data = envelope["data"].IsString() ? Json::Parse(envelope["data"].AsString()) : envelope["data"];
        const std::string home = TextOf(data["level_home"]);
        const std::string baseinfo = TextOf(data["baseinfo"]);
        const std::string monsters = TextOf(data["owner_monster"]);
        if (TextOf(data["daily_quest"]).empty())
            Log::Info("[OnResponseVisitCamp]dailyQuestJson is null");
        if (home.empty() || baseinfo.empty())
            return;
        const Json summary = Json::Parse(baseinfo);
        if (summary["uid"].ToString().empty()) {
            Log::Info("[OnResponseVisitCamp]user.uid is null");
            return;
        }
        auto user = MakeShared<ZoUserModel>();
        user->Id = summary["uid"].ToString();
        user->SetCampName(summary["camp_name"].IsString() ? summary["camp_name"].AsString() : "");
        user->ProfilePicUrl = summary["profile"].IsString() ? summary["profile"].AsString() : "";
        user->DragonPower = summary["camp_power"].AsInt(0);
        user->Score = summary["score"].AsInt(0);
        user->StarCount = summary["total_stars"].AsInt(0);

        const Json levelDocument = ZoJson::Deserialize(home);
        const Shared<SaveData_Level> level = SaveData_Level::Parse(levelDocument);
        if (!level)
            return;
        const Shared<SaveData_FogMap> fog = level->m_boardData ? level->m_boardData->m_fogMapData : nullptr;
        // A camp of a newer build than this one is not shown.
        if (fog && fog->mapversion > Consts::HomeMapCurrentVersion)
            return;
        Shared<SaveData_OwnedMonsters> creatures;
        if (levelDocument.Has("mk_monsters")) {
            creatures = MakeShared<SaveData_OwnedMonsters>(Level::LevelHomeID);
            if (!MMUtils::InitFromStream(creatures, levelDocument["mk_monsters"].AsString()))
                creatures = nullptr;
        } else if (!monsters.empty()) {
            creatures = Owner_Monster::ConvertUserJson(monsters);
        }
        if (!creatures) {
            Log::Info("[OnResponseVisitCamp]user_monsters is null");
            return;
        }
        const auto camp = MakeShared<ZoFriendCamp>(level, creatures, FirstSession(summary));
        FriendsSystem::LastLevelIsEvent = Game::InAnEventArea();
        Game::Instance()->LoadFriendCamp(user, camp);
    } catch (const std::exception& e) {
        LogUtils::LogErrorToSDK("OnResponseVisitCamp error!dict:" + reply, e);
    }
}
