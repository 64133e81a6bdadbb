/*
 * Moves one named JSON document between the live game and Firestore. Sending builds the document
 * through the virtual LocalDataToJson and stops if that yields null; reading goes through the
 * virtual ParseCloudData, which keeps the result in m_cloudData for derived classes. Before it
 * reads, Request also makes sure that the world listens for pushed messages.
 */
#include "game/backend/documents/ServerMessage.h"

#include "game/backend/ServerManager.h"
#include "game/backend/Snap_Message.h"
#include "game/backend/account/FirebaseSystem.h"
#include "game/core/data/DataExtensions.h"
#include "game/core/debug/DebugSetting.h"
#include "game/persistence/stores/StoreGate.h"

namespace {

// A document of the cloud's backup is a copy of the game that a restore takes whole, never beside a camp of another
// moment (docs/cloud-backup.md).
constexpr const char* kBackupReason = "the cloud's backup of the game, which a restore takes whole";

} // namespace

Json ServerMessage::DocumentToSend(const char* tag) {
    try {
        return LocalDataToJson();
    } catch (const std::exception& e) {
        DebugSetting::LogError(Concat(tag, e));
        // Callers take null as nothing to send, so a failure while building the document leaves
        // the cloud's copy as it is.
        return {};
    }
}

void ServerMessage::SendData(bool needNetwork, Action<bool> done) {
    if (needNetwork && !ServerManager::IsCanSend())
        return done(false);
    const Json document = DocumentToSend("[SendData] error");
    if (document.IsNull())
        return done(false);
    // Needs a name: a temporary would be destroyed at the end of this statement, before the upload
    // below is started.
    const StoreGate::BySet bySet(kBackupReason);
    FirebaseSystem::Instance()->SetFirestoreAsync(
        GetMessageName(), document.Dump(), [done] { done(true); }, [done] { done(false); });
}

void ServerMessage::SendAfterSave() {
    if (!ServerManager::IsCanSend())
        return;
    const Json document = DocumentToSend("[SendAfterSave] error");
    if (document.IsNull())
        return;
    FirebaseSystem::Instance()->SetFirestoreAfterSave(GetMessageName(), document.Dump());
}

void ServerMessage::InitFireStoreRegisted() {
    // Stores the current count and compares the former one with it. From -1, a first call at count
    // 0 subscribes and a second finds 0 and returns; once the count is 1, the next call subscribes
    // again.
    if (std::exchange(s_fireStoreRegisteredInWorld, Engine::WorldsEnded()) == Engine::WorldsEnded())
        return;
    Snap_Message::Listen();
}

void ServerMessage::Request(Action<bool> done) {
    // Stays false until ParseCloudData has accepted the new text, so a failed read leaves it
    // false.
    is_SyncData = false;
    InitFireStoreRegisted();
    const auto failed = [done](const std::string&) { done(false); };
    const auto parse = [this, done](const std::string& json) {
        done(Log::Guard("reading the cloud document " + GetMessageName(), [&] { ParseCloudData(json); }));
    };
    const std::string former = GetFormerMessageName();
    if (former.empty())
        return FirebaseSystem::Instance()->ReadFirestoreAsync(GetMessageName(), Bind(this, parse), failed);
    // A document that holds nothing under today's name may still stand under the former one.
    const auto parseEither = [this, parse, failed, former](const std::string& json) {
        const Json document = Json::Parse(json);
        // Only an empty object leads to the second read, which then reports to `done` in place of
        // this one. A single member is enough for today's document to be used.
        if (document.IsObject() && document.Size() == 0)
            return FirebaseSystem::Instance()->ReadFirestoreAsync(former, Bind(this, parse), failed);
        parse(json);
    };
    FirebaseSystem::Instance()->ReadFirestoreAsync(GetMessageName(), Bind(this, parseEither), failed);
}

std::string ServerMessage::FindIn(const Json& documents) const {
    const std::string former = GetFormerMessageName();
    // Here it is the presence of a name that decides, not what stands under it. With neither name
    // present the result is "{}", an empty document that still parses.
    if (!former.empty() && !documents.Has(GetMessageName()) && documents.Has(former))
        return DataExtensions::GetString(documents, former, "{}");
    return DataExtensions::GetString(documents, GetMessageName(), "{}");
}

void ServerMessage::ParseCloudData(const std::string& json) {
    m_cloudData = Json::Parse(json);
    if (!m_cloudData.IsObject())
        throw Error("The document is no JSON object");
    is_SyncData = true;
}

void ServerMessage::SendUpdate(const std::string& updateId, const Json& members) const {
    if (!ServerManager::IsCanSend())
        return;
    const StoreGate::BySet bySet(kBackupReason);
    // Only the cloud changes; m_cloudData keeps what was last read.
    FirebaseSystem::Instance()->UpdateFirestoreAsync(GetMessageName(), updateId, members.Dump());
}
