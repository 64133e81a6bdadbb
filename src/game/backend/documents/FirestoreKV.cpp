#include "game/backend/documents/FirestoreKV.h"

#include "game/backend/ServerManager.h"
#include "game/backend/account/FirebaseSystem.h"
#include "game/sdk/bridge/ZentaSdk.h"

namespace {

// The members written before uploads were allowed, by collection, the latest value of each key.
std::map<std::string, Json>& Pending() {
    static std::map<std::string, Json> pending;
    return pending;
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
    Json& waiting = Pending().try_emplace(m_collection, Json::Object()).first->second;
    for (const auto& [key, value] : values.Members())
        waiting.Set(key, value);
    if (ServerManager::IsCanSend())
        SendPending();
}

void FirestoreKV_Base::SendPending() {
    if (!ServerManager::IsCanSend())
        return;
    for (const auto& [collection, values] : std::exchange(Pending(), {}))
        ZentaSdk::Instance()->VorivFirestore(collection, values.Dump());
}

void FirestoreKV_Base::DropPending() {
    Pending().clear();
}
