#pragma once

#include "game/core/patterns/Singleton.h"

// TODO(mail): not built yet.

// One gift of a mail.
struct GiftItem {
    std::string GetPrefabName() const { return {}; }

    int num = 0;
};

// A mail that carries gifts.
struct Mail_Reward {
    std::vector<GiftItem> gift;
};

// Fetches mail and marks it.
class MailUtils {
public:
    static void RequestMailInfo() {}
    static bool SetReceived(const Shared<Mail_Reward>&) { return false; }
};
