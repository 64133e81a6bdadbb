#include "platform/device/InAppMessages.h"

#include "engine/app/NativeBridge.h"

namespace Platform {

namespace {

constexpr const char* kFile = "remote/inapp_messages.json";

} // namespace

InAppMessages::InAppMessages(Database& device) : m_device(device) {
    device.Run("CREATE TABLE IF NOT EXISTS inapp_messages_delivered (id TEXT PRIMARY KEY) WITHOUT ROWID");
}

void InAppMessages::DeliverNew() {
    const std::optional<Json> messages = Json::TryParse(Assets::TryRead(kFile).value_or("[]"));
    if (!messages || !messages->IsArray())
        throw Error(std::string(kFile) + " does not hold a JSON array");
    for (const Json& message : messages->Items()) {
        const std::string id = message["id"].ToString();
        if (id.empty() || m_device.Find("SELECT id FROM inapp_messages_delivered WHERE id = ?", {id}))
            continue;
        m_device.Run("INSERT INTO inapp_messages_delivered (id) VALUES (?)", {id});
        NativeBridge::Post("onInAppMessageDisplayed", message.Dump());
    }
}

} // namespace Platform
