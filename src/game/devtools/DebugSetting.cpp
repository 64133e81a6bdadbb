#include "game/devtools/DebugSetting.h"

#include "game/app/Game.h"
#include "game/backend/ServerManager.h"
#include "game/backend/documents/AccountDocuments.h"
#include "game/backend/documents/Increament_Data.h"
#include "game/backend/documents/LevelDocuments.h"
#include "game/backend/documents/Player_Backup.h"
#include "game/backend/documents/Player_BaseInfo.h"
#include "game/backend/documents/ServerMessage.h"
#include "game/core/logging/LogUtils.h"
#include "game/core/time/TimeSystem.h"
#include "game/events/live/ZoEventManager.h"
#include "game/persistence/service/ZoSaveLoad.h"
#include "game/persistence/sync/ZoSyncManager.h"
#include "game/sdk/bridge/ZentaSdk.h"
#include "game/ui/text/ScriptLocalization.h"

namespace {

// A member of the service's reply, and the cloud document that takes it.
struct ReplacedDocument {
    const char* member;
    Ref<ServerMessage> document;
    bool isRequired = true;
};

std::vector<ReplacedDocument> ReplacedDocuments() {
    return {{"baseinfo", Player_BaseInfo::Instance()},
            {"owner_monster", Owner_Monster::Instance(), false},
            {"level_home", Level_Home::Instance()},
            {"level_stats_list", Level_StatsList::Instance()},
            {"otherdata", Player_OtherActivityData::Instance()},
            {"player_event", Player_Event::Instance(), false},
            {"user_property", User_Property::Instance(), false},
            {"increament_data", Increament_Data::Instance(), false}};
}

// The token is a developer's own, so it comes from their environment and is never part of a build.
std::string UserDataAddress() {
    const auto setting = [](const char* name) {
        const char* value = std::getenv(name);
        if (!value)
            throw Error(Format("Set {0} to fetch a player's cloud data", name));
        return std::string(value);
    };
    return Concat(setting("TUMLINS_DEBUG_FUNCTIONS_URL"),
                  "mail-get_json_by_uid?firebase_uid=", Text::UrlEncode(setting("TUMLINS_DEBUG_PLAYER_UID")),
                  "&access_token=", Text::UrlEncode(setting("TUMLINS_DEBUG_ACCESS_TOKEN")));
}

// Nested objects may arrive as their JSON text.
Json AsJsonObject(const Json& value) {
    return value.IsString() ? Json::TryParse(value.AsString()).value_or(Json()) : value;
}

void ClearLocalGame() {
    Preferences::DeleteAll();
    ZoSyncManager::Instance()->ClearAllData();
    ZoSaveLoad::ClearBattlePassActivity();
    TimeSystem::ClearAllTimer();
}

void ReplaceLocalGame(const std::string& replyText) {
    const Json reply = AsJsonObject(replyText);
    if (reply.Members().size() != 1)
        return;
    const Json documents = AsJsonObject(reply.Members().front().second);
    for (const ReplacedDocument& entry : ReplacedDocuments()) {
        if ((entry.isRequired || documents.Has(entry.member)) && !AsJsonObject(documents[entry.member]).IsObject()) {
            Log::Error(Format("The player's cloud data lacks {0}; nothing was replaced", entry.member));
            return;
        }
    }

    ClearLocalGame();
    ServerManager::FirestoreRestoring = true;
    for (const ReplacedDocument& entry : ReplacedDocuments())
        entry.document->is_SyncData = false;
    Level_League::Instance()->is_SyncData = true;
    for (const ReplacedDocument& entry : ReplacedDocuments())
        if (documents.Has(entry.member))
            entry.document->ParseCloudData(documents[entry.member].ToString());
    Game::ShowScreenTransition(ScriptLocalization::Script::Load_EnteringCamp());
    Game::SetScreenTransitionProgress(0.2f);
}

} // namespace

void DebugSetting::LogError(const std::string& message) {
    LogUtils::LogErrorToSDK(message);
}

void DebugSetting::LogError(const std::exception& e, const std::string& message) {
    LogUtils::LogErrorToSDK(message, e);
}

void DebugSetting::LogWarning(const std::string& message) {
    ZentaSdk::Instance()->LogError("[Warning message]:" + message);
}

bool DebugSetting::ABEnable() {
    return Event_Active::OPEN_EVENT_ACTIVE;
}

void DebugSetting::GetUserDataFromFirestore() {
    GetData().Then(&ReplaceLocalGame);
}

Promise<std::string> DebugSetting::GetData() {
    const Promise<std::string> reply;
    Http::Get(UserDataAddress(), [reply](const HttpResponse& response) {
        if (response.IsOk())
            return reply.Resolve(response.body);
        Log::Error(response.error);
        reply.Reject(Error("ssssssssssss"));
    });
    return reply;
}
