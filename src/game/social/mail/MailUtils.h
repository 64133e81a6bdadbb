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

// Mails questionnaires to the player.
class QuestionnaireManager : public SingletonClass<QuestionnaireManager> {
public:
    Routine Init() { co_return; }
    void CheckQuestionnaire() {}
};
