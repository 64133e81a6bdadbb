#include "game/creatures/camp/DrawnTouchObject.h"
#include "game/economy/shop/Component_Kivo_ShopMenu.h"
#include "game/events/league_event/LeagueEventLevelController.h"
#include "game/events/live/Event_Active.h"
#include "game/events/passes/BattlePassActivity.h"
#include "game/goals/tips/Component_TomeTipObj.h"
#include "game/social/league/LeagueSystem.h"
#include "game/ui/dialogs/CommonPopupRecords.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/text/ScriptLocalization.h"

// The club hears the rules below it from the start of the program: it reads its events' documents as the live events
// read them, its chat tells of a gold pass given by a card of the month, a club event's level keeps its tip's object,
// a tap on the club's tree opens the club, and the shop hears whether a club event's level is in play.
namespace {

void ReadLeagueEventDates(const std::string& text) {
    LeagueSystem::Instance()->ParseLeagueEventOpenDate(text);
}

void ReadLeagueEventConfig(const std::string& text) {
    LeagueSystem::Instance()->ParseLeagueEventConfig(text);
}

void TellOfTheGivenGoldPass() {
    LeagueSystem::Instance()->TrySendBattlePassMessage();
}

void KeepTheEventLevelsTip(Ref<Component_TomeTipObj> tip) {
    if (LeagueSystem::Instance()->IsInLeagueEventLevel())
        LeagueEventLevelController::tipObj = tip;
}

// Until the camp's power opens the club, its warm-up; once the club has started, the club; else a notice that it is
// offline while the club starts again.
void OpenTheClubFromItsTree() {
    const auto league = LeagueSystem::Instance();
    if (!league->PowerEnoughToOpenLeague())
        return UIManager::Instance()->OpenUIPanel("Kivo/UIPanel_LeagueWarmup", UIShowLayer::Normal);
    if (league->isInitSystem)
        return UIManager::Instance()->OpenUIPanel("Kivo/UIPanel_League", UIShowLayer::Normal);
    UIManager::Show(MakeShared<UIPanelData_CommonPopupSmall>(
        ScriptLocalization::Get("Dialogs/Settings_OpenTipsButton"),
        ScriptLocalization::Get("Dialogs/Online_Connection_Warning"), UIBtnType::Green,
        ScriptLocalization::Get("UI/Btn/OK"), Action<>(), Action<>(), UIShowLayer::PopupFront));
    league->InitSystem();
}

[[maybe_unused]] const bool kLeagueHearsTheRules =
    (Event_Active::OnLeagueEventDates.Add(&ReadLeagueEventDates),
     Event_Active::OnLeagueEventConfig.Add(&ReadLeagueEventConfig),
     BattlePassActivity::OnGoldPassGivenByCard.Add(&TellOfTheGivenGoldPass),
     Component_TomeTipObj::OnStartedOnBoard.Add(&KeepTheEventLevelsTip),
     DrawnTouchObject::LeagueTreeTapped = &OpenTheClubFromItsTree,
     Component_Kivo_ShopMenu::InClubEventLevel = [] { return LeagueSystem::Instance()->IsInLeagueEventLevel(); }, true);

} // namespace
