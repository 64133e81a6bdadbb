#include "game/backend/documents/FirestoreKV.h"

#include "game/backend/ServerManager.h"
#include "game/backend/account/FirebaseSystem.h"
#include "game/core/patterns/Singleton.h"
#include "game/persistence/service/SaveSet.h"
#include "game/persistence/stores/StoreGate.h"
#include "game/sdk/bridge/ZentaSdk.h"

namespace {

using Members = std::map<std::string, Json>;

// The members of each collection, the latest value of each key: those whose save is not on disk yet, and those on disk
// that wait for uploads to be allowed.
struct WaitingMembers {
    Members unsaved;
    Members pending;
};

Members& Unsaved() {
    return WorldInstance<WaitingMembers>().unsaved;
}

Members& Pending() {
    return WorldInstance<WaitingMembers>().pending;
}

void MergeInto(Members& into, const std::string& collection, const Json& values) {
    Json& waiting = into.try_emplace(collection, Json::Object()).first->second;
    for (const auto& [key, value] : values.Members())
        waiting.Set(key, value);
}

} // namespace

void FirestoreKV_Base::GetAllKeyValue(Action<const Json&> callback) const {
    FirebaseSystem::Instance()->ReadFirestoreAsync(m_collection, [callback](const std::string& json) {
        const std::optional<Json> values = Json::TryParse(json);
        callback(values && values->IsObject() ? *values : Json::Object());
    });
}

void FirestoreKV_Base::SetKeyValue(const Json& values) const {
    if (values.Size() == 0 || ServerManager::FirestoreRestoring)
        return;
    if (Unsaved().empty()) {
        // What is merged until the next save of the set begins goes to the cloud once that save is on disk.
        SaveSet::AfterNextSave([] {
            return [saved = std::exchange(Unsaved(), {})] {
                for (const auto& [collection, members] : saved)
                    MergeInto(Pending(), collection, members);
                SendPending();
            };
        });
    }
    MergeInto(Unsaved(), m_collection, values);
}

void FirestoreKV_Base::SendPending() {
    if (!ServerManager::IsCanSend())
        return;
    const StoreGate::BySet bySet("values whose save of the set is on disk, copied to their documents");
    for (const auto& [collection, values] : std::exchange(Pending(), {})) {
        StoreGate::Write(StoreGate::Store::CloudDocument, collection);
        ZentaSdk::Instance()->VorivFirestore(collection, values.Dump());
    }
}

void FirestoreKV_Base::DropPending() {
    Unsaved().clear();
    Pending().clear();
}
