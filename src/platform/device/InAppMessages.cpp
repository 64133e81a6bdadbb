/*
 * Posts each message of a JSON asset to the game and remembers its id in a database table, so that
 * the next start passes over it.
 */
#include "platform/device/InAppMessages.h"

#include "engine/app/NativeBridge.h"
#include "platform/device/Screens.h"

namespace Platform {

namespace {

constexpr const char* kFile = "remote/inapp_messages.json";

} // namespace

InAppMessages::InAppMessages(Database& device) : m_device(device) {
    device.Run("CREATE TABLE IF NOT EXISTS inapp_messages_delivered (id TEXT PRIMARY KEY) WITHOUT ROWID");
}

void InAppMessages::DeliverNew() {
    // A missing file counts as an empty list, but one that is present and unreadable throws.
    const std::optional<Json> messages = Json::TryParse(Assets::TryRead(kFile).value_or("[]"));
    if (!messages || !messages->IsArray())
        throw Error(std::string(kFile) + " does not hold a JSON array");
    for (const Json& message : messages->Items()) {
        const std::string id = message["id"].ToString();
        // A message without an id could not be remembered, so it is skipped. An id repeated within
        // the file is found here the second time.
        if (id.empty() || m_device.Find("SELECT id FROM inapp_messages_delivered WHERE id = ?", {id}))
            continue;
        // Recorded before it is posted: a stop in between loses the message instead of repeating
        // it.
        m_device.Run("INSERT INTO inapp_messages_delivered (id) VALUES (?)", {id});
        // The campaign is written in every language, and reaches the device in its own.
        Json delivered = message;
        for (const auto& [member, term] : {std::pair("title", "Title"), std::pair("body", "Body")})
            if (delivered.Has(member))
                delivered.Set(member, Said(Concat("Sdk/InAppMessage/", id, '/', term), delivered[member].AsString()));
        NativeBridge::Post("onInAppMessageDisplayed", delivered.Dump());
    }
}

} // namespace Platform
