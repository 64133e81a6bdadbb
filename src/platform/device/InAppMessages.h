#pragma once

#include "platform/Database.h"

namespace Platform {

// The publisher's messaging service, as far as one device sees it: each message of
// content/remote/inapp_messages.json is delivered once per device, in file order, as the game starts. The ids that
// were delivered are kept in the device file.
class InAppMessages {
public:
    explicit InAppMessages(Database& device);

    // Posts what this device has not had yet.
    void DeliverNew();

private:
    Database& m_device;
};

} // namespace Platform
