#pragma once

#include "game/core/patterns/Singleton.h"
#include "game/events/live/ActivitySystem.h"
#include "game/goals/actions/GameActionTypeID.h"

class PremiumCurrencyPackDefinition;

// TODO(task-pass): not built yet.

// Counts the tasks of the task pass and fetches its pictures.
class NewPassManager : public SingletonClass<NewPassManager> {
public:
    void Info() {}
    void ReInfo() {}
    void DownLoadSprite() {}
    void RegistSpendAction(GameActionTypeID, int) {}
    void PaySuccessCallBack(const Shared<PremiumCurrencyPackDefinition>&) {}

    bool isReadError = true;
    bool isDownLoadBannerSprite = false;
    bool isDownLoadBgSprite = false;
    bool isOpenByOrganizeTip = false;
};
