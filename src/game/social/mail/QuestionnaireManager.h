#pragma once

#include "game/core/patterns/Singleton.h"

// TODO(mail): not built yet.

// Mails questionnaires to the player.
class QuestionnaireManager : public SingletonClass<QuestionnaireManager> {
public:
    Routine Init() { co_return; }
    void CheckQuestionnaire() {}
};
