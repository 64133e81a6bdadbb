#include "game/sdk/bridge/ZentaSdk_Android.h"

#include "game/core/data/VarnekConsts.h"

namespace {

std::string ChatPath(const std::string& leagueID) {
    return "chats/" + leagueID;
}

} // namespace

void ZentaSdk_Android::ReadFirestore(const std::string& collectionName) {
    Call("readFirestore", {collectionName});
}

void ZentaSdk_Android::ReadFirestore(const std::string& collectionName, const std::string& docementId) {
    Call("readFirestore", {collectionName, docementId});
}

void ZentaSdk_Android::VorivFirestore(const std::string& collectionName, const std::string& jsonData) {
    Call("vorivFirestore", {collectionName, jsonData});
}

void ZentaSdk_Android::SetFirestore(const std::string& collectionName, const std::string& jsonData) {
    if (!jsonData.empty())
        Call("setFirestore", {collectionName, jsonData});
}

void ZentaSdk_Android::UpdateFirestore(const std::string& collectionName, const std::string& translationId,
                                       const std::string& jsonData) {
    Call("updateFirestore", {collectionName, translationId, jsonData});
}

void ZentaSdk_Android::DeleteFirestore(const std::string& collectionName) {
    Call("deleteFirestore", {collectionName});
}

void ZentaSdk_Android::SnapshotFirestore(const std::string& collectionName) {
    Call("snapshotFirestore", {collectionName});
}

void ZentaSdk_Android::CloudFunction(const std::string& funcName) {
    Call("cloudfunction", {funcName});
}

void ZentaSdk_Android::CloudFunction(const std::string& funcName, const std::string& funcParamsJson) {
    Call("cloudfunction", {funcName, funcParamsJson});
}

void ZentaSdk_Android::ClubSendChat(const std::string& leagueID, const std::string& json) {
    Call("sendChat", {VarnekConsts::ChatDatabaseUrl, ChatPath(leagueID), json});
}

void ZentaSdk_Android::ClubListenChat(const std::string& leagueID) {
    Call("listen", {VarnekConsts::ChatDatabaseUrl, ChatPath(leagueID)});
}

void ZentaSdk_Android::ClubSendChat(const std::string& leagueID, const std::string& json, const std::string& url) {
    Call("sendChat", {url, ChatPath(leagueID), json});
}

void ZentaSdk_Android::ClubListenChat(const std::string& leagueID, const std::string& url) {
    Call("listen", {url, ChatPath(leagueID)});
}

void ZentaSdk_Android::ClubUnlistenChat(const std::string& leagueID, const std::string& url) {
    Call("unlistenFirebaseDatabase", {url, ChatPath(leagueID)});
}

void ZentaSdk_Android::ClubDeleteChat(const std::string& leagueID, const std::string& url) {
    Call("deleteFirebaseDatabasePath", {url, ChatPath(leagueID)});
}
