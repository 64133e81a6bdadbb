#include "game/persistence/service/SaveDamage.h"

#include "game/app/Game.h"
#include "game/app/GameStateID.h"
#include "game/persistence/stores/MMHelper.h"
#include "game/persistence/stores/MMUtils.h"
#include "game/ui/dialogs/CommonPopupRecords.h"
#include "game/ui/framework/UIEnums.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/text/ScriptLocalization.h"

void SaveDamage::NoteLoss() {
    MMUtils::SetBool(MMHelper::kSaveDamagedKey, true);
    if (!std::exchange(s_noticeWaits, true))
        Routines::Start(TellPlayer());
}

Routine SaveDamage::TellPlayer() {
    co_await Until([] { return Game::GameState == GameStateID::InLevel && !Game::IsChangingScenes; });
    s_noticeWaits = false;
    UIManager::Instance()->AddToWaitShowList(MakeShared<UIPanelData_CommonPopupSmall>(
        ScriptLocalization::Get("TaskResult/DataError"), ScriptLocalization::Get("Dialogs/SaveDamaged"), UIBtnType::Red,
        ScriptLocalization::Get("UI/Btn/OK")));
}
