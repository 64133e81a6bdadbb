#include "game/app/AndroidBackPathItem.h"

#include "game/app/Game.h"
#include "game/core/config/Consts.h"
#include "game/core/debug/DebugSystem.h"
#include "game/devtools/ConsoleCommands.h"
#include "game/events/maps/WonderLandManager.h"
#include "game/events/maps/panels/UIPanel_WonderLand_Playing.h"
#include "game/goals/tips/panels/UIPanel_TomeTipDialog.h"
#include "game/goals/tutorial/UI_TutorManager.h"
#include "game/hud/area/InLevel_UIEventHandler.h"
#include "game/hud/controller/CommonUISystem.h"
#include "game/level/Level.h"
#include "game/level/LevelData.h"
#include "game/level/LevelDataManager.h"
#include "game/level/LevelStates.h"
#include "game/minigame/host/panels/UIPanel_VorivTwo.h"
#include "game/persistence/stores/MMHelper.h"
#include "game/services/promotion/DrennicUI_ResumePromotion.h"
#include "game/ui/animation/Component_Kivo_UITransition.h"
#include "game/ui/framework/PopupUIBase.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/helpers/FollowArrow.h"
#include "game/ui/text/GuiManager.h"
#include "game/world/mover/MasterObjectMover.h"

std::vector<AndroidBackPathItem> AndroidBackPathItem::BackButtonStack;

namespace {

// The follow arrow stands among the panels, but it points the way: the back key passes over it to the panel opened
// after it, or to the question whether to leave, and leaves it standing.
bool IsArrow(const Ref<Oxa::UI::UIBase>& panel) {
    return static_cast<bool>(panel.As<FollowArrow>());
}

} // namespace

bool AndroidBackPathItem::OnlyArrowsShow() {
    const auto& stack = UIManager::Instance()->Stack();
    return !stack.empty() && Lists::All(stack, [](const auto& panel) { return !panel || IsArrow(panel); });
}

void AndroidBackPathItem::AndroidBackButtonPressed() {
    if (MMHelper::IsBlockAccount() || CloseTopmostUI())
        return;

    const Shared<Level> level = Game::ActiveLevel();
    if (Game::NumAndroidBackButtonHandlersShowing > 0 || (level && !level->ActivePausers.empty()) ||
        (UIManager::Instance()->HasUIShow() && !OnlyArrowsShow()))
        return;
    ConsoleCommands::TEST_SimulateAndroidBackButtonPress = false;
    if (!level || level->State() != LevelStateID::Playing)
        return;
    CleanLastItemsIfDupesOfCurrentLocation();
    LeaveCurrentArea();
}

// True when a tip, a tutorial or a panel has taken the key.
bool AndroidBackPathItem::CloseTopmostUI() {
    // The carousel of the publisher's other apps stands over everything of the game, on a root of its own, and closes
    // as its close button closes it.
    if (const auto carousel = Scenes::FindComponent<Oxa::CrossPromotion::DrennicUI_ResumePromotion>()) {
        carousel->Close();
        return true;
    }
    // A lesson's message stands over the HUD's tips, and reads on as a tap on its shade does, once its page is up; a
    // lesson that waits for something else to be done keeps the key.
    const auto tutor = UI_TutorManager::Instance();
    if (tutor->IsCurrentTutorShowingTip()) {
        tutor->guideTomeTipDlg.As<UIPanel_TomeTipDialog>()->BackKeyPressed();
        return true;
    }
    const auto hud = CommonUISystem::Instance();
    if (hud && hud->TomeTipWindowComponent->m_transitioner->IsActive()) {
        hud->TomeTipWindowComponent->BackKeyPressed();
        return true;
    }
    if (tutor->IsTutoring())
        return true;

    const auto panels = UIManager::Instance();
    // The goal card lies under every panel, and a selection under the goal card.
    if (!panels->HasUIInStack() || OnlyArrowsShow()) {
        const auto goals = InLevel_UIEventHandler::Instance();
        return (goals && goals->CloseGoalInfoPanel()) || DropSelection();
    }
    Ref<PopupUIBase> top;
    Ref<Oxa::UI::UIBase> last;
    for (const auto& panel : panels->Stack())
        if (panel && !IsArrow(panel)) {
            top = panel.As<PopupUIBase>();
            last = panel;
        }
    // The merge garden's board is a scene of its own: leaving it goes home, as its home button does.
    if (const auto garden = last.As<UIPanel_VorivTwo>()) {
        garden->ClickHome();
        return true;
    }
    if (const auto tower = panels->GetUIByPrefabName(Consts::UIPanel_WonderLand_Playing))
        tower->GetComponent<UIPanel_WonderLand_Playing>()->BtnLevel_Reward();
    else if (top)
        top->OnBackKey();
    else
        panels->CloseUIPanel_StackFirst(1);
    return true;
}

bool AndroidBackPathItem::DropSelection() {
    const auto mover = MasterObjectMover::Instance();
    if (!mover || !mover->m_activeObject)
        return false;
    mover->DeselectActiveObject();
    return true;
}

void AndroidBackPathItem::LeaveCurrentArea() {
    if (Game::InHomeCampArea())
        Game::Instance()->Quit();
    else if (Game::InAnEventArea())
        Game::Instance()->Request_LoadWorldMap();
    else if (const auto hud = InLevel_UIEventHandler::Instance())
        hud->LevelOptionsButtonClicked(false);
}

void AndroidBackPathItem::ResetAndInitStack() {
    BackButtonStack.clear();
}

void AndroidBackPathItem::AddWorldMap() {
    if (!IsLastItemWorldMap())
        Push({AndroidBackPathItemTypeID::LoadWorldMap, ""});
}

void AndroidBackPathItem::AddLevel(const std::string& levelID) {
    if (!IsLastItemLevelId(levelID))
        Push({AndroidBackPathItemTypeID::LoadLevel, levelID});
}

void AndroidBackPathItem::Push(AndroidBackPathItem item) {
    BackButtonStack.push_back(std::move(item));
    if (DebugSystem::PrintBackButtonStack)
        Log::Info("BACK BUTTON STACK:\n" + GetAsString());
}

bool AndroidBackPathItem::IsLastItemWorldMap() {
    return !BackButtonStack.empty() && BackButtonStack.back().Type == AndroidBackPathItemTypeID::LoadWorldMap;
}

bool AndroidBackPathItem::IsLastItemLevelId(const std::string& levelID) {
    return !BackButtonStack.empty() && !IsLastItemWorldMap() && BackButtonStack.back().TargetLevelID == levelID;
}

void AndroidBackPathItem::LevelJustWonOrLost(const std::string& levelID) {
    if (IsLastItemWorldMap())
        BackButtonStack.pop_back();
    for (int i = Lists::Count(BackButtonStack) - 2; i >= 0; --i) {
        const AndroidBackPathItem& item = BackButtonStack[i];
        if (item.Type == AndroidBackPathItemTypeID::LoadLevel && item.TargetLevelID == levelID)
            Lists::RemoveAt(BackButtonStack, i);
    }
}

void AndroidBackPathItem::CleanLastItemsIfDupesOfCurrentLocation() {
    for (int i = Lists::Count(BackButtonStack) - 2; i >= 0; --i) {
        const AndroidBackPathItem& item = BackButtonStack[i];
        if (item.Type != AndroidBackPathItemTypeID::LoadLevel) {
            GuiManager::ErrorMessage("Unknown type in AndroidBackPathItem::CleanLastItemsIfDupesOfCurrentLocation(): " +
                                     EnumName(item.Type));
        } else if (item.TargetLevelID == Game::CurrentLevelID()) {
            Lists::RemoveAt(BackButtonStack, i);
        } else {
            return;
        }
    }
}

std::string AndroidBackPathItem::GetAsString() {
    std::string text;
    for (size_t i = 0; i < BackButtonStack.size(); ++i) {
        const AndroidBackPathItem& item = BackButtonStack[i];
        text += Format("[{0}] - {1}", i, item.Type);
        if (const Shared<LevelData> level = LevelDataManager::Find(item.TargetLevelID))
            text += level->IsAHomeArea ? "--> ---HOME---" : "--> " + level->LevelBanner();
        text += "    ";
    }
    return text;
}
