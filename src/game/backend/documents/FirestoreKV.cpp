#include "game/backend/documents/FirestoreKV.h"

#include "game/backend/ServerManager.h"
#include "game/backend/account/FirebaseSystem.h"
#include "game/sdk/bridge/ZentaSdk.h"

void FirestoreKV_Base::GetAllKeyValue(Action<const Json&> callback) const {
    FirebaseSystem::Instance()->ReadFirestoreAsync(m_collection, [callback](const std::string& json) {
        const std::optional<Json> values = Json::TryParse(json);
        callback(values && values->IsObject() ? *values : Json::Object());
    });
}

void FirestoreKV_Base::SetKeyValue(const Json& values) const {
    if (values.Size() > 0 && ServerManager::IsCanSend())
        ZentaSdk::Instance()->VorivFirestore(m_collection, values.Dump());
}
